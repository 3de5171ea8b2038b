// The simulator's command line, driven without SSH; replies are read with the session's own
// reply assembly.
#include "cli_engine.h"
#include "device/u_replyassembler.h"
#include "io/u_textfile.h"
#include "sim_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CliEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works without its
        // temporary directory.
        ASSERT_TRUE(m_dir.isValid());
        Boot();
    }
    // Replaces the state with a new one read from the same directory, which acts as a reboot: what
    // the old state saved there is what the new one starts from. The tests drop every engine made
    // on the old state before calling this, and configuration files such as running.cfg or
    // startup.cfg are seeded before it so the new state reads them.
    void Boot()
    {
        m_state = std::make_unique<SimState>(m_dir.path());
        QString err;
        // The ASSERT returns from Boot alone; the failure is recorded with Init's message.
        ASSERT_TRUE(m_state->Init(err)) << err.toStdString();
    }
    std::unique_ptr<CliEngine> Login(const QString& _user = QStringLiteral("admin"),
                                     const QString& _iface = QStringLiteral("usb"), const SimFaults& _f = {})
    {
        // The faults default to none; FaultsRejectAndDrop is the test that passes any.
        auto e = std::make_unique<CliEngine>(*m_state, _user, _iface, _f);
        // Start's output is kept as the banner: it ends in the first prompt when the login is
        // allowed, and carries the refusal text when the interface's access level keeps the user
        // out. Login returns the engine either way, so callers check Closed.
        m_banner = QString::fromUtf8(e->Start());
        return e;
    }
    // One command and its reply, as the session sees it.
    tReplyAssembler Send(CliEngine& _e, const QString& _cmd)
    {
        // Begin tells the assembler which echo comes before the reply, so the reply lines are told
        // apart from the echoed command. It gets the same text, CR included, that is typed.
        tReplyAssembler a;
        a.Begin(_cmd + QLatin1Char('\r'));
        // The command goes out as Latin-1 and the reply is read back as Latin-1, one byte per
        // character both ways. Only what this one Feed call returns reaches the assembler, so a
        // reply cut off by a dropped session stays incomplete.
        a.Feed(QString::fromLatin1(_e.Feed((_cmd + QLatin1Char('\r')).toLatin1())));
        return a;
    }
    void Seed(const QString& _file, const QStringList& _lines)
    {
        // Each line ends in a line feed, so {"A1"} becomes "A1\n"; the text is written as UTF-8
        // and replaces any file of that name, as running.cfg is replaced once per case in the
        // access-level test.
        QString text;
        for (const QString& l : _lines)
            text += l + QLatin1Char('\n');
        ASSERT_TRUE(WriteFileAtomic(m_dir.filePath(_file), text.toUtf8()));
    }
    // Cuts one block out of shown configuration lines: from the first line equal to _head through
    // the next "!" line. For {"name x","!","syslog"," active on","!"} and "syslog", at is 2 and
    // end is 4, so mid(2, 3) gives the last three lines. A missing head gives an empty list, which
    // then fails the comparison with the expected block.
    QStringList Block(const QStringList& _config, const QString& _head)
    {
        const int at = _config.indexOf(_head);
        if (at < 0)
            return {};
        const int end = _config.indexOf(QStringLiteral("!"), at);
        return _config.mid(at, end - at + 1);
    }

    // Declared before m_state, so the state is destroyed before the directory and its files are
    // removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SimState> m_state;
    // Set by each Login; the tests read it right after the Login whose banner they check.
    QString m_banner;
};

TEST_F(CliEngineTest, BannerCarriesSerialAndVersionThenPrompt)
{
    // serial.txt and version.txt are seeded after SetUp's boot, with no new Boot, and the banner
    // must still show both.
    Seed(QStringLiteral("serial.txt"), {"A1"});
    Seed(QStringLiteral("version.txt"), {"2.1"});
    auto e = Login();
    EXPECT_TRUE(m_banner.contains(QLatin1String("Welcome")));
    EXPECT_TRUE(m_banner.contains(QLatin1String("Serialnumber [A1]")));
    EXPECT_TRUE(m_banner.contains(QLatin1String("Version [2.1]")));
    EXPECT_TRUE(m_banner.endsWith(QLatin1String("zqKORVEX# ")));
    EXPECT_FALSE(e->Closed());
}

TEST_F(CliEngineTest, ConfigurationLinesShowInRunningConfig)
{
    auto e = Login();
    // The quoted values carry pieces that look like a prompt end, an error mark, the word Syntax
    // and the banner's Welcome; they must come back unchanged in the running configuration and
    // must not end or fail a reply early.
    const QStringList lines = {"config",
                               "syslog",
                               " active on",
                               " server 10.0.0.9 514 TCP",
                               "!",
                               "description \"Line # 7 )# [err] Syntax Welcome\"",
                               "!",
                               "nat-simple",
                               " rule 0 1.1.1.1 2.2.2.2 \"a# b\" active ",
                               " rule 1 1.1.1.2 2.2.2.3 \"c\" active ",
                               "commit",
                               "!"};
    // Every line, block openers and "!" included, must give a complete reply with no error.
    for (const QString& l : lines) {
        const tReplyAssembler r = Send(*e, l);
        ASSERT_TRUE(r.IsComplete()) << l.toStdString();
        ASSERT_TRUE(r.LastReturnValid) << l.toStdString() << ": " << r.LastError.toStdString();
    }
    EXPECT_EQ(Send(*e, QStringLiteral("exit")).LastReturn, QStringLiteral("zqKORVEX# "));
    const tReplyAssembler show = Send(*e, QStringLiteral("show running-config"));
    ASSERT_TRUE(show.LastReturnValid);
    // The shown syslog block has " level 0", which was never typed, so the running configuration
    // lists the level although it was not set here. In nat-simple the rules keep their trailing
    // space, and "commit", typed without indent, is shown indented like the rules.
    EXPECT_EQ(Block(show.LastResponse, QStringLiteral("syslog")),
              (QStringList{"syslog", " active on", " level 0", " server 10.0.0.9 514 TCP", "!"}));
    EXPECT_TRUE(
        show.LastResponse.contains(QStringLiteral("description \"Line # 7 )# [err] Syntax Welcome\"")));
    EXPECT_EQ(Block(show.LastResponse, QStringLiteral("nat-simple")),
              (QStringList{"nat-simple", " rule 0 1.1.1.1 2.2.2.2 \"a# b\" active ",
                           " rule 1 1.1.1.2 2.2.2.3 \"c\" active ", " commit", "!"}));
}

TEST_F(CliEngineTest, RulesAreAddressedByPosition)
{
    auto e = Login();
    for (const char* l : {"config", "ip-route", " route 0 10.1.0.0 255.255.0.0 1.1.1.1 \"a\" active",
                          " route 1 10.2.0.0 255.255.0.0 1.1.1.1 \"b\" active",
                          " route 2 10.3.0.0 255.255.0.0 1.1.1.1 \"c\" active", " commit", "!",
                          // Delete the first: every later route moves up, the last position goes.
                          "ip-route", " route 0 10.2.0.0 255.255.0.0 1.1.1.1 \"b\" active",
                          " route 1 10.3.0.0 255.255.0.0 1.1.1.1 \"c\" active", " no route 2", "commit", "!"})
        ASSERT_TRUE(Send(*e, QString::fromLatin1(l)).LastReturnValid) << l;
    Send(*e, QStringLiteral("exit"));
    // The expected block holds two routes and one " commit", so the resent positions replaced the
    // old routes and the third route is gone.
    EXPECT_EQ(Block(Send(*e, QStringLiteral("show running-config")).LastResponse, QStringLiteral("ip-route")),
              (QStringList{"ip-route", " route 0 10.2.0.0 255.255.0.0 1.1.1.1 \"b\" active",
                           " route 1 10.3.0.0 255.255.0.0 1.1.1.1 \"c\" active", " commit", "!"}));
    Send(*e, QStringLiteral("config"));
    for (const char* l : {"ip-route", " no route all", " commit", "!"})
        ASSERT_TRUE(Send(*e, QString::fromLatin1(l)).LastReturnValid) << l;
    Send(*e, QStringLiteral("exit"));
    // After "no route all" the block shows that line itself in place of routes.
    EXPECT_EQ(Block(Send(*e, QStringLiteral("show running-config")).LastResponse, QStringLiteral("ip-route")),
              (QStringList{"ip-route", " no route all", " commit", "!"}));
}

TEST_F(CliEngineTest, RejectedLinesGiveErrorLines)
{
    auto e = Login();
    // The cases run in order on one session: "config" and "syslog" change the mode and the
    // rejected lines leave it as it was, so " colour red" is judged inside the syslog block and "
    // active on" after it still passes. An empty errorStart means the line must be accepted.
    struct
    {
        const char* line;
        const char* errorStart;
    } cases[] = {{"shwo", "Syntax"},
                 {"config", ""},
                 {"configlevel-lan everybody", "invalid access level"},
                 {"mode router", "invalid mode"},
                 {"frobnicate", "Syntax"},
                 {"syslog", ""},
                 {" colour red", "Syntax"},
                 {" active on", ""}};
    for (const auto& c : cases) {
        const tReplyAssembler r = Send(*e, QString::fromLatin1(c.line));
        ASSERT_TRUE(r.IsComplete()) << c.line;
        if (*c.errorStart)
            EXPECT_TRUE(r.LastError.startsWith(QString::fromLatin1(c.errorStart))) << c.line;
        else
            EXPECT_TRUE(r.LastError.isEmpty()) << c.line;
        // LastReturnValid must be false exactly for the lines that get an error line.
        EXPECT_EQ(r.LastReturnValid, QByteArray(c.errorStart).isEmpty()) << c.line;
    }
    // An empty line returns just the prompt of the current mode, which is still the syslog block
    // after the rejected line.
    EXPECT_EQ(Send(*e, QString()).LastReturn, QStringLiteral("zqKORVEX(config-syslog)# "));
}

TEST_F(CliEngineTest, CtrlCKeepsTheModeAndExitLeavesIt)
{
    auto e = Login();
    Send(*e, QStringLiteral("config"));
    Send(*e, QStringLiteral("interface ethernet 1"));
    tReplyAssembler r;
    // Begin gets no command because this input ends in Ctrl-C (0x03) rather than a CR; the prompt
    // after it shows the interface mode was kept.
    r.Begin(QString());
    r.Feed(QString::fromUtf8(e->Feed("half typed\x03")));
    EXPECT_EQ(r.LastReturn, QStringLiteral("zqKORVEX(config-interface-ethernet-1)# "));
    // Each exit leaves one level: from the interface to config, then from config to the top.
    EXPECT_EQ(Send(*e, QStringLiteral("exit")).LastReturn, QStringLiteral("zqKORVEX(config)# "));
    EXPECT_EQ(Send(*e, QStringLiteral("exit")).LastReturn, QStringLiteral("zqKORVEX# "));
}

TEST_F(CliEngineTest, EraseAndBellWhileTyping)
{
    auto e = Login();
    // The input starts with an erase (0x7f) on an empty line, which answers with a bell (0x07);
    // the second erase removes the typed x by moving back one column and clearing to the end of
    // the line, and the u then makes the line read "show cpu".
    const QByteArray out = e->Feed("\x7fshow cpx\x7fu\r");
    EXPECT_TRUE(out.startsWith("\x07show cpx\x1b[1D\x1b[Ju\r\n"));
    tReplyAssembler a;
    // The assembler is given the command as it finally reads and must still find the reply behind
    // the raw echo with its bell and escape sequences.
    a.Begin(QStringLiteral("show cpu\r"));
    a.Feed(QString::fromUtf8(out));
    ASSERT_TRUE(a.LastReturnValid);
    EXPECT_TRUE(a.LastResponse.join(QLatin1Char(' ')).contains(QLatin1String("cpuload")));
}

TEST_F(CliEngineTest, AccessLevelOfTheInterfaceDecides)
{
    // Each row gives the access level written for the LAN interface, the user who logs in over it,
    // and whether that login must succeed.
    struct
    {
        const char* level;
        const char* user;
        bool allowed;
    } cases[] = {{"off", "admin", false},          {"admin", "admin", true},
                 {"admin", "viewer", true},        {"operator", "admin", false},
                 {"operator", "operator", true},   {"viewer", "operator", false},
                 {"admin", "factoryreset", false}, {"factoryreset", "factoryreset", true}};
    for (const auto& c : cases) {
        // Each case writes its own running.cfg and boots anew, so a login sees only that case's
        // level.
        Seed(QStringLiteral("running.cfg"),
             {QStringLiteral("configlevel-lan ") + QLatin1String(c.level), "!"});
        Boot();
        auto e = Login(QString::fromLatin1(c.user), QStringLiteral("lan"));
        // A refused login leaves the session closed, and only then must the banner carry both
        // "[err]" and "not allowed to login".
        EXPECT_EQ(!e->Closed(), c.allowed) << c.level << " " << c.user;
        EXPECT_EQ(m_banner.contains(QLatin1String("[err]")) &&
                      m_banner.contains(QLatin1String("not allowed to login")),
                  !c.allowed);
    }
}

TEST_F(CliEngineTest, FactoryResetUserHasItsPromptAndFewCommands)
{
    auto e = Login(QStringLiteral("factoryreset"));
    // The factoryreset user gets a prompt ending in "(reset)# "; "config" is refused, while
    // "reset" answers with the reboot notice.
    EXPECT_TRUE(m_banner.endsWith(QLatin1String("(reset)# ")));
    EXPECT_FALSE(Send(*e, QStringLiteral("config")).LastReturnValid);
    const tReplyAssembler r = Send(*e, QStringLiteral("reset"));
    ASSERT_TRUE(r.LastReturnValid);
    EXPECT_TRUE(r.LastResponse.contains(QStringLiteral("Done - Please reboot")));
}

TEST_F(CliEngineTest, WriteKeepsChangesOverRebootAndResetRestoresFactory)
{
    auto e = Login();
    // The gateway mode is saved by write before bridge is set, so only bridge is unsaved when the
    // reboot comes.
    for (const char* l : {"config", "mode gateway", "exit", "write", "config", "mode bridge", "exit"})
        ASSERT_TRUE(Send(*e, QString::fromLatin1(l)).LastReturnValid) << l;
    const tReplyAssembler reboot = Send(*e, QStringLiteral("reboot"));
    EXPECT_TRUE(reboot.LastResponse.contains(QStringLiteral("The system is going down for reboot NOW!")));
    EXPECT_TRUE(e->Closed());
    // The closed engine is dropped before Boot replaces the state it was made on.
    e.reset();
    Boot();
    e = Login();
    // After the reboot the running configuration holds the saved gateway mode, not the unsaved
    // bridge.
    EXPECT_TRUE(Send(*e, QStringLiteral("show running-config"))
                    .LastResponse.contains(QStringLiteral("mode gateway")));
    Send(*e, QStringLiteral("reset"));
    Send(*e, QStringLiteral("reboot"));
    // This Login runs on the same SimState with no Boot in between; after reset and reboot its
    // running configuration must show mode bridge.
    e = Login();
    EXPECT_TRUE(
        Send(*e, QStringLiteral("show running-config")).LastResponse.contains(QStringLiteral("mode bridge")));
}

TEST_F(CliEngineTest, PasswordChangeDialogue)
{
    auto e = Login();
    Send(*e, QStringLiteral("config"));
    Send(*e, QStringLiteral("auth admin"));
    // Passwords are not echoed; the session sends them masked, without waiting for an echo.
    const auto step = [&](const char* _in, bool _secret) {
        // Begin's second argument is false for secrets, so the assembler does not wait for an
        // echo; the checks look into Collected(), which holds the dialogue's prompts such as "New
        // password:".
        tReplyAssembler a;
        a.Begin(QString::fromLatin1(_in) + QLatin1Char('\r'), !_secret);
        a.Feed(QString::fromUtf8(e->Feed(QByteArray(_in) + '\r')));
        EXPECT_TRUE(a.IsComplete()) << _in;
        return a.Collected();
    };
    EXPECT_TRUE(step("chpasswd", false).contains(QLatin1String("Old password:")));
    EXPECT_TRUE(step("admin", true).contains(QLatin1String("New password:")));
    // The second "admin" answers the new-password prompt, and its reply must not contain the
    // password.
    EXPECT_FALSE(step("admin", true).contains(QLatin1String("admin"))); // never echoed
    // A rejected password: four empty lines bring the prompt back.
    QString last;
    for (int i = 0; i < 4; ++i)
        last = step("", true);
    EXPECT_TRUE(last.endsWith(QLatin1String("(config-auth-admin)# ")));
    // The dialogue did not finish, so the stored password is still "admin".
    EXPECT_TRUE(m_state->CheckPassword(QStringLiteral("admin"), QStringLiteral("admin")));

    step("chpasswd", false);
    step("admin", true);
    // Old password "admin", then the new one twice: the first asks for re-entry, and the matching
    // second changes it.
    EXPECT_TRUE(step("Lab-Secret-42", true).contains(QLatin1String("Re-enter new password:")));
    EXPECT_TRUE(step("Lab-Secret-42", true).contains(QLatin1String("passwd: password changed.")));
    EXPECT_TRUE(m_state->CheckPassword(QStringLiteral("admin"), QStringLiteral("Lab-Secret-42")));
    EXPECT_TRUE(Send(*e, QStringLiteral("no pw-hash")).LastReturnValid);
    // After "no pw-hash" the password "admin" is accepted again.
    EXPECT_TRUE(m_state->CheckPassword(QStringLiteral("admin"), QStringLiteral("admin")));
}

TEST_F(CliEngineTest, UserLevelsLimitConfiguration)
{
    // The USB access level is written into running.cfg and booted before the operator logs in over
    // usb.
    Seed(QStringLiteral("running.cfg"), {"configlevel-usb factoryreset", "!"});
    Boot();
    auto e = Login(QStringLiteral("operator"));
    Send(*e, QStringLiteral("config"));
    EXPECT_EQ(Send(*e, QStringLiteral("syslog")).LastError, QStringLiteral("permission denied"));
    EXPECT_TRUE(Send(*e, QStringLiteral("filter-wanlan")).LastReturnValid);
    EXPECT_TRUE(Send(*e, QStringLiteral(" mode black")).LastReturnValid);
    // "!" closes the filter block, so auth admin is tried at the config level.
    Send(*e, QStringLiteral("!"));
    EXPECT_EQ(Send(*e, QStringLiteral("auth admin")).LastError, QStringLiteral("permission denied"));
}

TEST_F(CliEngineTest, FaultsRejectAndDrop)
{
    SimFaults f;
    // With RejectConfigLine 2 and "config" not counted, "mode gateway" passes, the first "mode
    // bridge" is refused, and the same line sent again is accepted.
    f.RejectConfigLine = 2;
    auto e = Login(QStringLiteral("admin"), QStringLiteral("usb"), f);
    Send(*e, QStringLiteral("config"));
    EXPECT_TRUE(Send(*e, QStringLiteral("mode gateway")).LastReturnValid);
    EXPECT_FALSE(Send(*e, QStringLiteral("mode bridge")).LastReturnValid);
    EXPECT_TRUE(Send(*e, QStringLiteral("mode bridge")).LastReturnValid);

    SimFaults d;
    // With DropAfterLines 2, the first "show cpu" gets its whole reply, the second is cut off and
    // the session ends closed.
    d.DropAfterLines = 2;
    // The assignment replaces the first session; the new one carries only the drop setting.
    e = Login(QStringLiteral("admin"), QStringLiteral("usb"), d);
    EXPECT_TRUE(Send(*e, QStringLiteral("show cpu")).LastReturnValid);
    EXPECT_FALSE(Send(*e, QStringLiteral("show cpu")).IsComplete());
    EXPECT_TRUE(e->Closed());
}

TEST_F(CliEngineTest, SeededConfigurationAndShowFiles)
{
    // startup.cfg holds a name with "# " inside its quotes and an admin key whose text looks like
    // a prompt, an error mark and banner words; after Boot both must be read whole.
    Seed(QStringLiteral("startup.cfg"), {"name \"lab# 1\"", "!", "auth admin", " method key", " active on",
                                         " key \"ssh-rsa AAAAB3 x)# [err] Syntax Welcome\"", "!"});
    Seed(QStringLiteral("show-netlearn-list-wan-in.txt"), {"1,a=1,b=2"});
    Boot();
    auto e = Login();
    // The prompt is made from the name without "#" and the space: "lab# 1" shows as "lab1# ".
    EXPECT_TRUE(m_banner.endsWith(QLatin1String("lab1# "))) << m_banner.toStdString();
    EXPECT_EQ(m_state->UserKey(QStringLiteral("admin")),
              QStringLiteral("ssh-rsa AAAAB3 x)# [err] Syntax Welcome"));
    // The file seeded as show-netlearn-list-wan-in.txt backs "show netlearn-list wan in"; its one
    // line comes back as the whole reply.
    EXPECT_EQ(Send(*e, QStringLiteral("show netlearn-list wan in")).LastResponse, QStringList{"1,a=1,b=2"});
    const tReplyAssembler r = Send(*e, QStringLiteral("show running-config"));
    // The running configuration begins with the name block from startup.cfg, with its quotes and
    // "# " kept.
    EXPECT_EQ(r.LastResponse.mid(0, 2), (QStringList{"name \"lab# 1\"", "!"}));
}

} // namespace
