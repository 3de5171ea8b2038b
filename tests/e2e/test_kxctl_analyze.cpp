// kxctl analyze on projects with known findings and without, in text and JSON, and its failures.
#include "../support/kx_kxctl.h"
#include "settings/u_settings_io.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace kxtest;

const QString kProject = QStringLiteral("Plant");
const QMap<QString, QString> kEnglish = {{QStringLiteral("KXCTL_LANG"), QStringLiteral("EN")}};

// Builds a WAN > LAN rule in which MACs, source port and destination IP are ANY, the rule is
// active with option NONE, and only source, destination port, protocol and action vary, so any
// analyzer finding comes from those four fields.
tPFItem Rule(const char* _src, const char* _dport, const char* _proto, const char* _action)
{
    tPFItem r;
    r.SrcMAC.value = r.DstMAC.value = r.SrcPort.value = QStringLiteral("ANY");
    r.SrcIP.value = QLatin1String(_src);
    r.DstIP.value = QStringLiteral("ANY");
    r.DstPort.value = QLatin1String(_dport);
    r.Protocol.value = QLatin1String(_proto);
    r.Filter.value = QLatin1String(_action);
    r.Active.value = QStringLiteral("active");
    r.Option.value = QStringLiteral("NONE");
    return r;
}

class KxctlAnalyze : public ::testing::Test
{
protected:
    // Every command passes --password-file through On, so the password file must exist before
    // "new" creates the project in this fixture's own temporary directory.
    void SetUp() override
    {
        QFile pw(PwFile());
        ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
        pw.write("secret123\n");
        pw.close();
        ASSERT_EQ(On(QStringLiteral("new")).Code, 0);
    }

    // The project's packet filter replaced through a configuration file.
    void SetRules(const QList<tPFItem>& _wanlan, const char* _lanwanMode = "white")
    {
        // Round trip: export the whole configuration, parse it, swap the filter rules, write it
        // back and import it, so all other settings keep their exported values.
        const QString cfg = m_dir.filePath(QStringLiteral("p.cfg"));
        ASSERT_EQ(On(QStringLiteral("export-config"), {cfg}).Code, 0);
        QFile f(cfg);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        tSetSystem s;
        // The file is read and rewritten as Latin-1 lines, with a trailing newline added when
        // writing.
        ReadSettingsFromList(QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')), s);
        f.close();
        // Clearing before appending leaves exactly the given rules in their given order, so the
        // 1-based rule numbers in findings are positions in _wanlan.
        s.Packetfilter.WAN2LAN.ClearRules();
        for (const tPFItem& r : _wanlan)
            s.Packetfilter.WAN2LAN.AppendRule(r);
        // LAN > WAN is emptied and gets only a mode, "white" unless the caller gives one.
        s.Packetfilter.LAN2WAN.ClearRules();
        s.Packetfilter.LAN2WAN.Mode.value = QLatin1String(_lanwanMode);
        QStringList lines;
        WriteSettingsToList(s, lines);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n');
        f.close();
        const tKxctlRun r = On(QStringLiteral("import-config"), {cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
    }

    // Argument order is command, project, extra arguments, then --password-file, run against the
    // data folder inside the temporary directory with English messages.
    tKxctlRun On(const QString& _cmd, const QStringList& _more = {}) const
    {
        return RunKxctl(m_dir.filePath(QStringLiteral("data")),
                        QStringList{_cmd, kProject} + _more +
                            QStringList{QStringLiteral("--password-file"), PwFile()},
                        kEnglish);
    }
    QString PwFile() const { return m_dir.filePath(QStringLiteral("pw")); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(KxctlAnalyze, KnownFindingsArePrintedAndExitOne)
{
    SetRules({Rule("10.0.0.0/24", "ANY", "ANY", "DROP"), Rule("10.0.0.5", "80", "TCP", "ACCEPT"),
              Rule("ANY", "ANY", "TCP", "ACCEPT")},
             "off"); // a filter that is off but holds no rule: nothing to say
    tKxctlRun r = On(QStringLiteral("analyze"));
    // Exit code 1 means the analysis ran and reported findings.
    EXPECT_EQ(r.Code, 1) << Show(r);
    // SkipEmptyParts drops the empty piece after the trailing newline.
    const QStringList lines = r.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("WAN > LAN rule 2: Shadowed by rule 1: it can never take effect."),
                     QStringLiteral("WAN > LAN rule 3: Partly shadowed by rule 1 with another action: the "
                                    "order matters."),
                     QStringLiteral("WAN > LAN rule 3: Always open: it accepts any source to any "
                                    "destination and port.")}))
        << Show(r);

    r = On(QStringLiteral("analyze"), {QStringLiteral("--json")});
    EXPECT_EQ(r.Code, 1) << Show(r);
    // In JSON the two texts about rule 3 form one finding, so there are two findings against three
    // text lines.
    const QJsonObject o = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("project")).toString(), kProject);
    const QJsonArray findings = o.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 2) << Show(r);
    const QJsonObject shadowed = findings.at(0).toObject();
    EXPECT_EQ(shadowed.value(QStringLiteral("direction")).toString(), QStringLiteral("wan-lan"));
    EXPECT_EQ(shadowed.value(QStringLiteral("rule")).toInt(), 2);
    EXPECT_EQ(shadowed.value(QStringLiteral("class")).toString(), QStringLiteral("shadowed"));
    // causes holds the numbers of the rules that produce the shadowing, here only rule 1.
    EXPECT_EQ(shadowed.value(QStringLiteral("causes")).toArray(), QJsonArray{1});
    const QJsonObject open = findings.at(1).toObject();
    // Rule 3 carries the "correlated" class with the always_open flag set, and both of its texts
    // sit in one entry.
    EXPECT_EQ(open.value(QStringLiteral("class")).toString(), QStringLiteral("correlated"));
    EXPECT_TRUE(open.value(QStringLiteral("always_open")).toBool());
    EXPECT_EQ(open.value(QStringLiteral("texts")).toArray().size(), 2);
}

TEST_F(KxctlAnalyze, WithoutFindingsExitZeroAndFailuresHaveTheirOwnCode)
{
    // A single ACCEPT from one host has nothing above it to overlap and does not accept every
    // source, so the analysis finds nothing.
    SetRules({Rule("10.0.0.5", "80", "TCP", "ACCEPT")});
    tKxctlRun r = On(QStringLiteral("analyze"));
    EXPECT_EQ(r.Code, 0) << Show(r);
    // With no findings stdout stays empty and the message goes to stderr instead.
    EXPECT_TRUE(r.Out.trimmed().isEmpty()) << Show(r);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("No findings"))) << Show(r);

    // Called directly, without --password-file, on a project that does not exist.
    r = RunKxctl(m_dir.filePath(QStringLiteral("data")),
                 {QStringLiteral("analyze"), QStringLiteral("Elsewhere"), QStringLiteral("--json")},
                 kEnglish);
    // Failures use exit code 3, distinct from 1 for findings, and with --json the error is still
    // JSON on stdout, with a code string.
    EXPECT_EQ(r.Code, 3) << Show(r);
    EXPECT_EQ(QJsonDocument::fromJson(r.Out.toUtf8())
                  .object()
                  .value(QStringLiteral("error"))
                  .toObject()
                  .value(QStringLiteral("code"))
                  .toString(),
              QStringLiteral("no-project"))
        << Show(r);

    // A wrong password makes the analysis fail as well, with the same exit code 3.
    QFile pw(PwFile());
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pw.write("wrong\n");
    pw.close();
    r = On(QStringLiteral("analyze"));
    EXPECT_EQ(r.Code, 3) << Show(r);
}
