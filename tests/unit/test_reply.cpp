// Reply assembly of the device dialogue, fed chunk by chunk without a network.
#include "device/u_replyassembler.h"

#include <gtest/gtest.h>

namespace {

const QString kErase = QStringLiteral("\x1b[1D\x1b[J");

// Feeds _text in chunks of _size characters, as text or (_bytes) as the Latin-1 bytes the session
// reads; returns whether the reply completed, and checks that it completed only with the last chunk.
bool FeedInChunks(tReplyAssembler& _a, const QString& _text, int _size, bool _bytes = false)
{
    for (int at = 0; at < _text.size(); at += _size) {
        EXPECT_FALSE(_a.IsComplete()) << "completed early at " << at << " with chunk size " << _size;
        if (_bytes)
            _a.Feed(QLatin1StringView(_text.mid(at, _size).toLatin1()));
        else
            _a.Feed(_text.mid(at, _size));
    }
    return _a.IsComplete();
}

struct ReplyCase
{
    const char* name;
    const char* command; // without CR; nullptr: no command (nothing to echo)
    const char* reply;   // as the device sends it
    QStringList response;
    const char* error;
    bool valid;
    const char* prompt;
    bool masked = false; // sent with NoCommandLog (a password): not echoed
};

void PrintTo(const ReplyCase& _c, std::ostream* _os)
{
    *_os << _c.name;
}

class ReplyTable : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(ReplyTable, EveryChunkSizeGivesTheSameReply)
{
    const ReplyCase& c = GetParam();
    const QString reply = QString::fromUtf8(c.reply);
    for (int size = 1; size <= reply.size(); ++size)
        for (bool bytes : {false, true}) {
            tReplyAssembler a;
            a.Begin(c.command ? QString::fromUtf8(c.command) + QLatin1Char('\r') : QString(), !c.masked);
            ASSERT_TRUE(FeedInChunks(a, reply, size, bytes))
                << c.name << " size " << size << " bytes " << bytes;
            EXPECT_EQ(a.LastResponse, c.response) << c.name << " size " << size << " bytes " << bytes;
            EXPECT_EQ(a.LastError, QString::fromUtf8(c.error)) << c.name;
            EXPECT_EQ(a.LastReturnValid, c.valid) << c.name;
            EXPECT_EQ(a.LastReturn, QString::fromUtf8(c.prompt)) << c.name;
            EXPECT_EQ(a.PromptLine, a.LastReturn);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTable,
    ::testing::Values(
        ReplyCase{"echo and one line",
                  "show cpu",
                  "show cpu\r\ncpuload 3\r\nkx# ",
                  {"cpuload 3"},
                  "",
                  true,
                  "kx# "},
        ReplyCase{"syntax error",
                  "shwo",
                  "shwo\r\nfirst\r\nSyntax error: unknown command\r\nkx# ",
                  {"first", "Syntax error: unknown command"},
                  "Syntax error: unknown command",
                  false,
                  "kx# "},
        ReplyCase{"err line",
                  "mode x",
                  "mode x\r\n[err] invalid mode\r\nkx(config)# ",
                  {"[err] invalid mode"},
                  "invalid mode",
                  false,
                  "kx(config)# "},
        ReplyCase{"bare err",
                  "mode x",
                  "mode x\r\n[err]\r\nkx(config)# ",
                  {"[err]"},
                  "[err]",
                  false,
                  "kx(config)# "},
        ReplyCase{"prompt only", nullptr, "kx# ", {}, "", true, "kx# "},
        ReplyCase{"bare CR", "", "\r\nkx# ", {}, "", true, "kx# "},
        ReplyCase{"echo only", "!", "!\r\nkx(config)# ", {}, "", true, "kx(config)# "},
        ReplyCase{"lone LF lines", "show x", "show x\r\na\nb\r\nkx# ", {"a", "b"}, "", true, "kx# "},
        ReplyCase{
            "output lines holding the prompt mark",
            "show running-config",
            "show running-config\r\ndescription \"a# b\"\r\nauth admin\r\n key \"ssh-rsa AAAA x)# \"\r\n"
            " rule 0 1.1.1.1 2.2.2.2 \"[err] Syntax Welcome\" active\r\n!\r\nkx# ",
            {"description \"a# b\"", "auth admin", " key \"ssh-rsa AAAA x)# \"",
             " rule 0 1.1.1.1 2.2.2.2 \"[err] Syntax Welcome\" active", "!"},
            "",
            true,
            "kx# "},
        ReplyCase{"erase and bells mixed in",
                  "show x",
                  "show x\r\nab\x1b[1D\x1b[Jc\x07\nd\x07\r\n\x07kx(config)# ",
                  {"ac", "d"},
                  "",
                  true,
                  "kx(config)# "},
        ReplyCase{"reset prompt", "", "\r\nkx(reset)# ", {}, "", true, "kx(reset)# "},
        // Late replies to earlier lines (a Ctrl-C answered after its wait) before the echo.
        ReplyCase{"late replies before the echo",
                  "show diag",
                  "^C\r\nkx# ^C\r\nkx# show diag\r\nmeminfo 1\r\nkx# ",
                  {"meminfo 1"},
                  "",
                  true,
                  "kx# "},
        ReplyCase{"late error before the echo",
                  "name x",
                  "[err] line rejected\r\nkx(config)# name x\r\nkx(config)# ",
                  {},
                  "",
                  true,
                  "kx(config)# "},
        ReplyCase{"bare CR after a late reply", "", "^C\r\nkx# \r\nkx# ", {}, "", true, "kx# "},
        ReplyCase{"echo after a prompt cut by the drain",
                  "write",
                  "# write\r\nok\r\nkx# ",
                  {"ok"},
                  "",
                  true,
                  "kx# "},
        // A password is not echoed: its reply keeps every word, also one that equals it.
        ReplyCase{"masked: the password is a word of the reply",
                  "short",
                  "\r\nPassword too short\r\nkx(config-auth-admin)# ",
                  {"Password too short"},
                  "",
                  true,
                  "kx(config-auth-admin)# ",
                  true},
        ReplyCase{"masked: a changed password read as changed",
                  "changed.",
                  "\r\nPassword changed.\r\nkx(config-auth-admin)# ",
                  {"Password changed."},
                  "",
                  true,
                  "kx(config-auth-admin)# ",
                  true},
        ReplyCase{"masked: the reply begins with the password",
                  "Bad",
                  "Bad\r\n[err] rejected\r\nkx(config-auth-admin)# ",
                  {"Bad", "[err] rejected"},
                  "rejected",
                  false,
                  "kx(config-auth-admin)# ",
                  true}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return "case" + std::to_string(info.index); });

TEST(Reply, EraseSequenceRemovesOneCharacter)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("show cpu\r"));
    a.Feed(QStringLiteral("show cpx"));
    a.Feed(kErase);
    a.Feed(QStringLiteral("u\r\ncpuload 3\r\nkx# "));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_EQ(a.LastResponse, QStringList{"cpuload 3"});

    // Inside a chunk, split over two chunks, and with nothing collected yet.
    tReplyAssembler b;
    b.Begin(QString());
    b.Feed(kErase + QStringLiteral("abX") + kErase.left(3));
    b.Feed(kErase.mid(3) + QStringLiteral("c\r\nkx# "));
    ASSERT_TRUE(b.IsComplete());
    EXPECT_EQ(b.LastResponse, QStringList{"abc"});
}

TEST(Reply, EraseJoinedTextIsNoNewSequenceInAnyChunking)
{
    // Removing "b" and its erase joins "\x1b[" with "1D\x1b[J": literal text, not a second erase.
    const QString text = QStringLiteral("x\x1b[b") + kErase + QStringLiteral("1D\x1b[Jy\r\nkx# ");
    const QString expected = QStringLiteral("x\x1b[1D\x1b[Jy\r\nkx# ");
    for (int size = 1; size <= text.size(); ++size) {
        tReplyAssembler a;
        a.Begin(QString());
        for (int at = 0; at < text.size(); at += size)
            a.Feed(text.mid(at, size));
        EXPECT_EQ(a.Collected(), expected) << "chunk size " << size;
    }
}

TEST(Reply, BellCharactersAreDropped)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("show cpu\r"));
    a.Feed(QStringLiteral("show cpu\r\n"));
    a.Feed(QString(QChar(0x07)));
    a.Feed(QStringLiteral("cpu\x07load 3\r\n\x07kx# \x07"));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_EQ(a.LastResponse, QStringList{"cpuload 3"});
    EXPECT_EQ(a.LastReturn, QStringLiteral("kx# "));
}

TEST(Reply, PromptSplitBetweenChunksCompletesOnlyWithItsBlank)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("write\r"));
    a.Feed(QStringLiteral("write\r\nDone\r\nkx#"));
    EXPECT_FALSE(a.IsComplete());
    a.Feed(QStringLiteral(" "));
    EXPECT_TRUE(a.IsComplete());
    EXPECT_EQ(a.LastResponse, QStringList{"Done"});
}

TEST(Reply, OutputLineWithPromptMarkDoesNotComplete)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("show messages\r"));
    a.Feed(QStringLiteral("show messages\r\nroot# rebooted\r\n"));
    EXPECT_FALSE(a.IsComplete());
    a.Feed(QStringLiteral("password: changed\r\npasswd: ok\r\n"));
    EXPECT_FALSE(a.IsComplete());
    a.Feed(QStringLiteral("kx# "));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_EQ(a.LastResponse.size(), 3);
}

TEST(Reply, PasswordPromptCompletesInTheLastLine)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("chpasswd\r"));
    a.Feed(QStringLiteral("chpasswd\r\nOld pass"));
    EXPECT_FALSE(a.IsComplete());
    a.Feed(QStringLiteral("word: "));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_TRUE(a.LastReturnValid);
    EXPECT_TRUE(a.PromptLine.contains(QLatin1String("Old password:")));
    EXPECT_TRUE(a.LastResponse.isEmpty());
}

TEST(Reply, WelcomeCompletesOnlyWhileWaitingForTheBanner)
{
    const QString banner = QStringLiteral("Welcome to kx\r\nSerialnumber [A1]\r\n");
    tReplyAssembler plain;
    plain.Begin(QString());
    plain.Feed(banner);
    EXPECT_FALSE(plain.IsComplete());

    tReplyAssembler login;
    login.SetBannerWait(true);
    login.Begin(QString());
    login.Feed(banner);
    ASSERT_TRUE(login.IsComplete());
    EXPECT_EQ(login.PromptLine, banner);
    login.Feed(QStringLiteral("Version [2.1]\r\nkx# "));
    EXPECT_TRUE(login.PromptLine.contains(QLatin1String("Version [2.1]")));
}

TEST(Reply, ErrorLineIsOnlyTheOneBeforeThePrompt)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("show x\r"));
    a.Feed(QStringLiteral("show x\r\n[err] early\r\nlate\r\nkx# "));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_TRUE(a.LastError.isEmpty());
    EXPECT_TRUE(a.LastReturnValid);
}

TEST(ReplyEcho, WithoutItsEchoNoTextAnswersTheCommand)
{
    // A prompt that belongs to an earlier line never completes this one, however it is chunked.
    struct
    {
        const char* command;
        const char* text;
    } cases[] = {
        {"show diag", "^C\r\nkx# "},
        {"", "^C\r\nkx# "},                             // a bare CR: its echo is a line break
        {"show diag", "^C\r\nkx# xshow diag\r\nkx# "},  // not the echo: more before it
        {"write", "out\r\nwrite\r\nkx# "},              // an output line, not after a prompt
        {"show diag", "show diag"},                     // its line break has not arrived
        {"chpasswd", "^C\r\nkx# Old password: "},       // a password question needs it too
        {"show info", "show cpu\r\ncpuload 3\r\nkx# "}, // another command's reply
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        for (int size = 1; size <= text.size(); ++size) {
            tReplyAssembler a;
            a.Begin(QString::fromUtf8(c.command) + QLatin1Char('\r'));
            for (int at = 0; at < text.size(); at += size)
                a.Feed(text.mid(at, size));
            EXPECT_FALSE(a.IsComplete()) << c.command << " / " << c.text << " size " << size;
            EXPECT_FALSE(a.LastReturnValid) << c.command;
        }
    }
}

TEST(ReplyEcho, CtrlCAndMaskedLines)
{
    // Ctrl-C is echoed as "^C", also on a line of its own after an aborted password question.
    for (const char* text : {"^C\r\nkx# ", "\r\n^C\r\nkx(config-auth-admin)# "}) {
        tReplyAssembler a;
        a.Begin(QStringLiteral("\x03"));
        a.Feed(QString::fromUtf8(text));
        EXPECT_TRUE(a.IsComplete()) << text;
    }
    // A password is not echoed: its reply needs no echo, while the same text does not answer a
    // line that is echoed.
    const QString reply = QStringLiteral("\r\nNew password: ");
    tReplyAssembler masked;
    masked.Begin(QStringLiteral("secret\r"), false);
    masked.Feed(reply);
    ASSERT_TRUE(masked.IsComplete());
    EXPECT_EQ(masked.PromptLine, reply);
    tReplyAssembler echoed;
    echoed.Begin(QStringLiteral("secret\r"));
    echoed.Feed(reply);
    EXPECT_FALSE(echoed.IsComplete());
}

TEST(ReplyEcho, TextBeforeTheEchoIsSetAside)
{
    tReplyAssembler a;
    a.Begin(QStringLiteral("chpasswd\r"));
    a.Feed(QStringLiteral("^C\r\nkx(config-auth-admin)# chp"));
    EXPECT_TRUE(a.Stale().isEmpty()); // not known before the echo is whole
    a.Feed(QStringLiteral("asswd\r\nOld password: "));
    ASSERT_TRUE(a.IsComplete());
    EXPECT_EQ(a.Stale(), QStringLiteral("^C\r\nkx(config-auth-admin)# "));
    EXPECT_EQ(a.PromptLine, QStringLiteral("chpasswd\r\nOld password: "));
    EXPECT_EQ(a.LastReturn, a.PromptLine);

    // An erase that reaches back into the echo makes it no echo any more.
    tReplyAssembler b;
    b.Begin(QStringLiteral("write\r"));
    b.Feed(QStringLiteral("write\r"));
    b.Feed(kErase + QStringLiteral("x\r\nkx# "));
    EXPECT_FALSE(b.IsComplete());
}

} // namespace
