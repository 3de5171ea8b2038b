// The layer rule, read from the source tree: which folder of src/core may include which, no widget
// header in core, and the windows never drive the device session themselves.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The core folders a folder must not include.
struct tLayerRule
{
    // The folder under src/core whose .h and .cpp files, subfolders included, are checked for
    // includes; a core folder with no rule here is only checked for widget headers.
    const char* Folder;
    // Compared exactly and case-sensitively with the first path part of a quoted include, so
    // "device/x.h" is a breach of "device" and "devices/x.h" is not.
    QStringList Forbidden;
};

const std::vector<tLayerRule>& Rules()
{
    // Built once and kept for the process. A folder absent from a list may be included: project
    // may include device and store, as the allowed cases of EachBreachIsFound show.
    static const std::vector<tLayerRule> rules = {
        {"store", {"device", "project", "learning", "analysis", "history"}},
        {"settings", {"device", "store", "project", "learning", "analysis"}},
        {"device", {"store", "settings", "project", "learning", "analysis"}},
        {"updates", {"device", "settings", "project", "learning", "analysis"}},
        {"diagnostics", {"device", "store", "project", "learning", "updates", "analysis"}},
        {"project", {"learning"}},
        {"history", {"device", "project", "learning", "analysis"}},
        {"learning", {"store", "project"}},
        // The rule analysis reads settings only: below the project, above the settings.
        {"analysis", {"device", "store", "project", "learning", "updates", "history"}},
        {"io",
         {"crypto", "settings", "store", "device", "project", "diagnostics", "learning", "net", "updates",
          "log", "i18n", "analysis", "history"}},
    };
    // The order here sets the order of the include breaches in the output.
    return rules;
}

// The text without comments and string literals, so a message key such as "SSH.Uploading" or a
// remark about an include does not count.
QString CodeOnly(const QString& _text)
{
    // Each match is a line comment, a block comment (dot spans newlines through the option) or a
    // double-quoted string with escapes. The string alternative starts at the quote, so a "//"
    // inside a string is consumed with the string and does not begin a comment.
    static const QRegularExpression noise(QStringLiteral(R"(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*")"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // A copy is needed because replace works in place and _text is const.
    QString code = _text;
    // Each match becomes one blank, so `auto k = "SSH.Uploading"; // c.SSH.Connect` keeps only
    // `auto k =  ;` and its neighbours, and no session call is left to match.
    return code.replace(noise, QStringLiteral(" "));
}

QString ReadAll(const QString& _path)
{
    QFile f(_path);
    // An unreadable file reads as empty, which matches nothing and so reports no breach.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList SourceFiles(const QString& _folder)
{
    QStringList files;
    // Recurses into subfolders. A folder that does not exist yields no files, which lets the
    // breach test plant a single folder in an otherwise empty tree.
    QDirIterator it(_folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iteration order depends on the file system; sorting keeps the report and the expected
    // lists stable.
    files.sort();
    return files;
}

// Every breach of the rule under _src (a tree shaped like src/), one line each.
QStringList LayerViolations(const QString& _src)
{
    // MultilineOption lets ^ anchor every line. Blanks may precede and follow the #, as in `  #
    // include "store/u_container.h"`, which captures "store". Angle-bracket includes and quoted
    // includes with no slash never match.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")"),
                                            QRegularExpression::MultilineOption);
    // Only angle-bracket includes are matched. The trailing \b accepts both <QLabel> and
    // <QtWidgets/QLabel>, but not a longer name that merely starts with one of these.
    static const QRegularExpression widgets(
        QStringLiteral(R"(^\s*#\s*include\s*<(QtWidgets|QtGui|QWidget|QDialog|QMessageBox|QApplication|)"
                       R"(QMainWindow|QAbstractButton|QPushButton|QLabel|QLineEdit|QFileDialog)\b)"),
        QRegularExpression::MultilineOption);
    // Matches SSH reached through . or -> (blanks allowed), as in c->SSH.Connect, or the name
    // tSSHFunc anywhere. The \b stops a member such as .SSHFunc from matching.
    static const QRegularExpression sessionCall(QStringLiteral(R"((\.|->)\s*SSH\b|\btSSHFunc\b)"));

    QStringList out;
    const QString core = _src + QStringLiteral("/core");
    for (const tLayerRule& rule : Rules())
        for (const QString& file : SourceFiles(core + QLatin1Char('/') + QLatin1String(rule.Folder))) {
            // The include scans read the raw text and do not use CodeOnly, unlike the ui scan
            // below.
            auto it = include.globalMatch(ReadAll(file));
            while (it.hasNext()) {
                const QString target = it.next().captured(1);
                if (rule.Forbidden.contains(target))
                    out << QStringLiteral("%1 includes %2").arg(QDir(_src).relativeFilePath(file), target);
            }
        }
    // This covers all of core, including folders with no rule such as log and net. match stops at
    // the first hit, so each file is reported at most once.
    for (const QString& file : SourceFiles(core))
        if (widgets.match(ReadAll(file)).hasMatch())
            out << QStringLiteral("%1 includes a widget header").arg(QDir(_src).relativeFilePath(file));
    // Comments and string literals are stripped first, so message keys and remarks that mention
    // SSH do not count.
    for (const QString& file : SourceFiles(_src + QStringLiteral("/ui")))
        if (sessionCall.match(CodeOnly(ReadAll(file))).hasMatch())
            out << QStringLiteral("%1 drives the device session").arg(QDir(_src).relativeFilePath(file));
    // The breaches come in this order: includes rule by rule, then widget headers, then session
    // calls.
    return out;
}

bool Plant(const QString& _path, const QByteArray& _text)
{
    // The result of mkpath is not checked; if it fails, the open below fails and Plant returns
    // false.
    QDir().mkpath(QFileInfo(_path).path());
    QFile f(_path);
    // True only when the file opens and every byte of _text is written.
    return f.open(QIODevice::WriteOnly) && f.write(_text) == _text.size();
}

} // namespace

TEST(Layers, SourceTreeKeepsTheRule)
{
    // KX_SOURCE_DIR must expand to a string literal, because it is pasted in front of "/src".
    const QString src = QStringLiteral(KX_SOURCE_DIR "/src");
    // A wrong path would make every folder empty and the check would pass with nothing to check;
    // this guard stops that.
    ASSERT_TRUE(QDir(src + QStringLiteral("/core/store")).exists()) << src.toStdString();
    const QStringList found = LayerViolations(src);
    // On failure, every breach is printed, one per line.
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(Layers, EachBreachIsFound)
{
    struct tCase
    {
        const char* File;
        QByteArray Text;
        const char* Expected; // empty: allowed
    };
    // Each case plants exactly one file, so its expected result is either empty or a single line.
    const std::vector<tCase> cases = {
        {"core/store/u_a.cpp", "#include \"device/u_sshfunc.h\"\n", "core/store/u_a.cpp includes device"},
        {"core/store/u_a.h", "#include \"project/u_container_record.h\"\n",
         "core/store/u_a.h includes project"},
        {"core/settings/u_a.cpp", "#include \"device/u_sshfunc.h\"\n",
         "core/settings/u_a.cpp includes device"},
        {"core/settings/u_a.cpp", "  #  include \"store/u_container.h\"\n",
         "core/settings/u_a.cpp includes store"},
        {"core/device/u_a.cpp", "#include \"store/u_keystorage.h\"\n", "core/device/u_a.cpp includes store"},
        {"core/device/u_a.cpp", "#include \"settings/u_sender.h\"\n",
         "core/device/u_a.cpp includes settings"},
        {"core/io/u_a.cpp", "#include \"crypto/u_crypto.h\"\n", "core/io/u_a.cpp includes crypto"},
        {"core/updates/u_a.cpp", "#include \"device/u_sshfunc.h\"\n", "core/updates/u_a.cpp includes device"},
        {"core/diagnostics/u_a.cpp", "#include \"store/u_container.h\"\n",
         "core/diagnostics/u_a.cpp includes store"},
        {"core/diagnostics/u_a.h", "#include \"device/u_sshfunc.h\"\n",
         "core/diagnostics/u_a.h includes device"},
        {"core/learning/u_a.cpp", "#include \"project/u_projectsession.h\"\n",
         "core/learning/u_a.cpp includes project"},
        {"core/project/u_a.cpp", "#include \"learning/u_learning.h\"\n",
         "core/project/u_a.cpp includes learning"},
        {"core/settings/u_a.cpp", "#include \"learning/u_learning.h\"\n",
         "core/settings/u_a.cpp includes learning"},
        {"core/settings/u_a.cpp", "#include \"analysis/u_ruleanalysis.h\"\n",
         "core/settings/u_a.cpp includes analysis"},
        {"core/analysis/u_a.cpp", "#include \"project/u_projectsession.h\"\n",
         "core/analysis/u_a.cpp includes project"},
        {"core/analysis/u_a.cpp", "#include \"store/u_container.h\"\n",
         "core/analysis/u_a.cpp includes store"},
        {"core/log/u_a.cpp", "#include <QWidget>\n", "core/log/u_a.cpp includes a widget header"},
        {"core/net/u_a.h", "#include <QtWidgets/QLabel>\n", "core/net/u_a.h includes a widget header"},
        {"ui/shell/u_a.cpp", "void f() { c->SSH.Connect(u, m, h, p); }\n",
         "ui/shell/u_a.cpp drives the device session"},
        {"ui/views/u_a.cpp", "void f() { c.SSH.CMDWrite(); }\n",
         "ui/views/u_a.cpp drives the device session"},
        {"ui/views/u_a.cpp", "tSSHFunc* s = nullptr;\n", "ui/views/u_a.cpp drives the device session"},
        // Allowed: the downward includes, a message key, a remark.
        {"core/store/u_a.cpp", "#include \"settings/u_settings.h\"\n#include \"io/u_textfile.h\"\n", ""},
        {"core/updates/u_a.cpp", "#include \"store/u_prgsettings.h\"\n#include \"io/u_textfile.h\"\n", ""},
        {"core/project/u_a.cpp", "#include \"device/u_sshfunc.h\"\n#include \"store/u_container.h\"\n", ""},
        {"core/store/u_a.h", "#include \"diagnostics/u_diag.h\"\n", ""},
        {"core/diagnostics/u_a.cpp",
         "#include \"settings/u_settings_core.h\"\n#include \"io/u_textfile.h\"\n", ""},
        {"core/learning/u_a.cpp", "#include \"settings/u_pf.h\"\n#include \"device/u_netlists.h\"\n", ""},
        {"core/analysis/u_a.cpp", "#include \"settings/u_pf.h\"\n#include \"net/u_iptools.h\"\n", ""},
        {"core/project/u_a.cpp", "#include \"analysis/u_ruleanalysis.h\"\n", ""},
        {"ui/shell/u_a.cpp", "auto k = \"SSH.Uploading\"; // never c.SSH.Connect here\n", ""},
    };
    for (const tCase& c : cases) {
        // A fresh root for each case, removed at the end of the iteration, so cases that reuse a
        // path such as core/settings/u_a.cpp never see one another.
        QTemporaryDir root;
        // ASSERT ends the whole test if a file cannot be planted, because a missing file would
        // read as a clean pass.
        ASSERT_TRUE(Plant(root.filePath(QLatin1String(c.File)), c.Text));
        const QStringList expected =
            QByteArray(c.Expected).isEmpty() ? QStringList() : QStringList{QLatin1String(c.Expected)};
        // The whole list is compared, so an extra breach fails as surely as a missing one.
        EXPECT_EQ(LayerViolations(root.path()), expected) << c.File << ": " << c.Text.toStdString();
    }
}
