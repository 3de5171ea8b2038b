// The token and block rules that every configuration area reads and writes by.
#include "settings/u_settings_core.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// One row of the tokenizer table: a name streamed on failure, the input line and the tokens it
// must split into.
struct TokenCase
{
    const char* name;
    QString line;
    QStringList tokens;
};

class Tokenize : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P(Tokenize, SplitsAsTheTextRulesSay)
{
    EXPECT_EQ(TokenizeLine(GetParam().line), GetParam().tokens) << GetParam().name;
}

// The rows pin down these rules. Space and control codes such as 1, 2, 9, 13 and 31 separate
// tokens, and runs of them count as one separator. Code 0 does not separate. A quote at the start
// of a token opens a quoted token, in which two quotes in a row give one quote. A quoted token
// with no closing quote runs to the end of the line. A quote inside a plain token is an ordinary
// character. Text right after a closing quote starts the next token.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tokenize,
    ::testing::Values(
        TokenCase{"empty", S(""), {}}, TokenCase{"only separators", S(" \t \x01\x1f "), {}},
        TokenCase{"plain", S("mode gateway"), {S("mode"), S("gateway")}},
        TokenCase{"runs of separators", S("\t  mode\x01\x02gateway \r"), {S("mode"), S("gateway")}},
        TokenCase{"quoted with space",
                  S("description \"Automation Firewall\""),
                  {S("description"), S("Automation Firewall")}},
        TokenCase{"quoted single space", S("description \" \""), {S("description"), S(" ")}},
        TokenCase{"empty quotes", S("name \"\""), {S("name"), S("")}},
        TokenCase{"doubled quote", S("name \"a\"\"b\""), {S("name"), S("a\"b")}},
        TokenCase{"only a doubled quote", S("\"\"\"\""), {S("\"")}},
        TokenCase{"doubled quote at the end", S("x \"ab\"\"\""), {S("x"), S("ab\"")}},
        TokenCase{
            "missing closing quote runs to line end", S("name \"abc  def  "), {S("name"), S("abc  def  ")}},
        TokenCase{"lone quote", S("name \""), {S("name"), S("")}},
        TokenCase{"control chars inside quotes stay", S("x \"a\tb\""), {S("x"), S("a\tb")}},
        TokenCase{"quote inside a plain token is a character", S("a\"b c"), {S("a\"b"), S("c")}},
        TokenCase{"text after the closing quote is the next token", S("\"x\"y z"), {S("x"), S("y"), S("z")}},
        TokenCase{"keyword case kept", S("NAME Box"), {S("NAME"), S("Box")}},
        TokenCase{"8-bit and wide characters", S("name Zürich€"), {S("name"), S("Zürich€")}},
        TokenCase{"code 0 is not a separator",
                  QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"),
                  {QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")}},
        TokenCase{"bang", S(" ! "), {S("!")}}));

// GetToken counts tokens after the quotes are resolved, so index 1 of `a "b c" d` is "b c". An
// index below zero or past the last token gives a null QString.
TEST(TokenizeLimits, StopsAfterMaxTokensAndReadsEmptyBeyondTheEnd)
{
    EXPECT_EQ(TokenizeLine(S("a b c d"), 2), (QStringList{S("a"), S("b")}));
    EXPECT_TRUE(TokenizeLine(S("a b"), 0).isEmpty());
    EXPECT_EQ(GetToken(S("a \"b c\" d"), 1), S("b c"));
    EXPECT_EQ(GetToken(S("a b"), 2), QString());
    EXPECT_EQ(GetToken(S("a b"), -1), QString());
    EXPECT_EQ(GetToken(QString(), 0), QString());
}

// IsBlockEnd compares the whole line with "!", so surrounding blanks disqualify it. LineHoldsItem
// looks at the first token, so "!x" still counts as an item.
TEST(ConfigLines, OnlyAnExactBangEndsABlock)
{
    EXPECT_TRUE(IsBlockEnd(S("!")));
    for (const char* line : {" !", "! ", "!!", "", "\t!", "!x"})
        EXPECT_FALSE(IsBlockEnd(S(line))) << line;

    // At top level anything whose first token is "!" carries no item, nor does an empty line.
    for (const char* line : {"!", " !", "! comment", "", "   \t"})
        EXPECT_FALSE(LineHoldsItem(S(line))) << line;
    for (const char* line : {"mode bridge", "!x", " extra-sets"})
        EXPECT_TRUE(LineHoldsItem(S(line))) << line;
}

TEST(ConfigLines, BlockReaderStopsOnBangOrAtTheEnd)
{
    const QStringList list{S("blk"), S(" a 1"), S(" !"), S(""), S("b"), S("!"), S("after")};
    int count = 0;
    QStringList keys;
    EXPECT_TRUE(ReadBlockLines(count, list, [&](const QStringList& _t) { keys << _t.value(0); }));
    EXPECT_EQ(count, 5); // on the closing "!"
    EXPECT_EQ(keys, (QStringList{S("a"), S("!"), QString(), S("b")}));

    // Without a closing "!", reading stops at the end of the list, and the count equals the list
    // size.
    const QStringList open{S("blk"), S(" a"), S(" b")};
    count = 0;
    EXPECT_TRUE(ReadBlockLines(count, open, [](const QStringList&) {}));
    EXPECT_EQ(count, 3); // at the end of the list

    // A header followed directly by "!" passes no lines and gives false, with the count left on
    // the "!".
    const QStringList bare{S("blk"), S("!")};
    count = 0;
    EXPECT_FALSE(ReadBlockLines(count, bare, [](const QStringList&) {}));
    EXPECT_EQ(count, 1);
}

// The first call fills t with two tokens. The failing calls leave it empty, so a cursor outside
// the list clears the output.
TEST(ConfigLines, CursorOutsideTheListGivesNoTokens)
{
    const QStringList list{S("mode gateway")};
    QStringList t;
    EXPECT_TRUE(TokensAtCursor(0, list, t));
    EXPECT_FALSE(TokensAtCursor(1, list, t));
    EXPECT_FALSE(TokensAtCursor(-1, list, t));
    EXPECT_TRUE(t.isEmpty());
}

TEST(ConfigLines, LineLoopOffersOnlyItemLinesAndHonoursCursorMoves)
{
    const QStringList list{S("!"), S("a"), S(""), S("skip-next"), S("hidden"), S("b")};
    QStringList seen;
    // The callback gets the index by reference, and the loop continues from whatever index the
    // callback leaves. Here "skip-next" advances to index 4, so "hidden" is never offered. The "!"
    // at 0 and the empty line at 2 are skipped because they hold no item.
    ForEachConfigLine(list, [&](int& _count) {
        seen << list.at(_count);
        if (list.at(_count) == S("skip-next"))
            ++_count;
    });
    EXPECT_EQ(seen, (QStringList{S("a"), S("skip-next"), S("b")}));
}

TEST(ConfigWrite, QuotedValuesReadBackWholeAndStayOnOneLine)
{
    struct
    {
        QString value;
        QString written;
    } cases[] = {
        {S("Automation Firewall"), S("\"Automation Firewall\"")},
        {S(""), S("\"\"")},
        {S("a\"b"), S("\"a\"\"b\"")},
        {S(" lead and trail "), S("\" lead and trail \"")},
    };
    for (const auto& c : cases) {
        // QuoteValue always quotes and doubles inner quotes, and GetToken returns the exact value,
        // including an empty value and leading or trailing blanks.
        EXPECT_EQ(QuoteValue(c.value), c.written);
        EXPECT_EQ(GetToken(S("x ") + QuoteValue(c.value), 1), c.value);
    }
    // A line end is written as it is, never as another character: the check of the written text
    // refuses it, so it can neither start a line of its own nor come back as a space.
    const QString broken = S("name ") + QuoteValue(S("two\r\nlines\n!"));
    EXPECT_EQ(broken, S("name \"two\r\nlines\n!\""));
    tConfigTextFault fault;
    EXPECT_EQ(CheckConfigText({S("!"), broken}, &fault), tConfigTextResult::Unencodable);
    EXPECT_EQ(fault.Line, 1);
    EXPECT_EQ(fault.Pos, 9);
    // OneLineValue turns the line feed into a space, so the text stays on one line.
    EXPECT_EQ(OneLineValue(S("off\nmode gateway")), S("off mode gateway"));
}

TEST(ConfigWrite, PositionalValuesKeepTheirPlace)
{
    // Each value reads back in its place: an empty one before a filled one, a blank, a leading
    // quote are quoted; a trailing empty one stays empty as before, so existing lines are unchanged.
    struct
    {
        std::initializer_list<QString> values;
        const char* written;
    } cases[] = {
        {{S("pool.ntp.org"), S("2"), S("3"), S("active")}, "ntp peer pool.ntp.org 2 3 active"},
        {{S(""), S("5"), S(""), S("active")}, "ntp peer \"\" 5 \"\" active"},
        {{S("my server"), S("\"x"), S("a\"b"), S("active")}, "ntp peer \"my server\" \"\"\"x\" a\"b active"},
        {{S("1"), S(""), S("")}, "ntp peer 1  "},
    };
    for (const auto& c : cases) {
        // Values are written by position. An empty value before a later one, or a value with a
        // blank or a leading quote, is quoted. A quote in the middle, as in a"b, stays plain.
        // Trailing empty values stay unquoted, as in "ntp peer 1  ".
        const QString line = ValuesLine(S("ntp peer"), c.values);
        EXPECT_EQ(line, S(c.written));
        const QStringList tokens = TokenizeLine(line);
        // Tokens 0 and 1 are "ntp" and "peer". For missing trailing tokens, value() gives an empty
        // QString, which matches the empty values.
        int k = 2;
        for (const QString& v : c.values)
            EXPECT_EQ(tokens.value(k++), v) << c.written;
    }
}

// Bit n stands for ordinal n. coffline and conline give bits 0 and 1 (3), and cchanged and
// cChangeMenu give bits 3 and 9.
TEST(EnumSets, BitsFollowTheOrdinals)
{
    tChangemodes both{coffline, conline};
    EXPECT_EQ(both.ToBits(), 3u);
    EXPECT_EQ(tChangemodes(conline).ToBits(), 2u);
    EXPECT_TRUE(tChangemodes().IsEmpty());
    both.Exclude(coffline);
    EXPECT_FALSE(both.Contains(coffline));
    EXPECT_TRUE(both.Contains(conline));

    tActionChanges a{cchanged, cChangeMenu};
    EXPECT_TRUE(a.Contains(cChangeMenu));
    EXPECT_FALSE(a.Contains(csaved));
    EXPECT_EQ(a.ToBits(), (1u << 3) | (1u << 9));
    EXPECT_EQ(a | tActionChanges(csaved), (tActionChanges{cchanged, cChangeMenu, csaved}));
}

} // namespace
