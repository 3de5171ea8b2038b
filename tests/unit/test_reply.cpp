// Reply assembly of the device dialogue, fed chunk by chunk without a network.
#include "device/u_replyassembler.h"

#include <gtest/gtest.h>

namespace {

const QString kErase = QStringLiteral("\x1b[1D\x1b[J");

// Feeds _text in chunks of _size characters; returns whether the reply completed, and checks
// that it completed only with the last chunk.
bool FeedInChunks(tReplyAssembler& _a, const QString& _text, int _size)
{
    for (int at = 0; at < _text.size(); at += _size) {
        EXPECT_FALSE(_a.IsComplete()) << "completed early at " << at << " with chunk size " << _size;
        _a.Feed(_text.mid(at, _size));
    }
    return _a.IsComplete();
}

struct ReplyCase
{
    const char* name;
    const char* command; // without CR
    const char* reply;   // as the device sends it
    QStringList response;
    const char* error;
    bool valid;
    const char* prompt;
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
    for (int size = 1; size <= reply.size(); ++size) {
        tReplyAssembler a;
        a.Begin(QString::fromUtf8(c.command) + QLatin1Char('\r'));
        ASSERT_TRUE(FeedInChunks(a, reply, size)) << c.name << " size " << size;
        EXPECT_EQ(a.LastResponse, c.response) << c.name << " size " << size;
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
        ReplyCase{"prompt only", "", "kx# ", {}, "", true, "kx# "},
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
        ReplyCase{"reset prompt", "", "\r\nkx(reset)# ", {}, "", true, "kx(reset)# "}),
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

} // namespace
