// The unified line diff: exact output for the shapes a hunk can take (checked against GNU diff's
// -u output), and random lists whose diff GNU patch must apply cleanly and whose number of
// changed lines must match GNU diff's minimal one.
#include "settings/u_linediff.h"
#include "support/kx_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Lines(const char* _text)
{
    // The final piece after the last newline is dropped: "x\ny\n" gives two lines, and "" (which
    // splits into one empty piece) gives none.
    QStringList l = S(_text).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

TEST(UnifiedDiff, HunkShapes)
{
    const struct
    {
        const char* Name;
        const char* A;
        const char* B;
        // The number of unchanged lines shown around each change. With 3, two changes that have
        // six equal lines between them share a hunk (3 + 3); with seven between them, the diff
        // splits into two hunks.
        int Context;
        const char* Expected;
    } cases[] = {
        {"equal", "x\ny\n", "x\ny\n", 3, ""},
        {"both empty", "", "", 3, ""},
        {"all added", "", "x\ny\n", 3, "--- A\n+++ B\n@@ -0,0 +1,2 @@\n+x\n+y\n"},
        {"all removed", "x\ny\n", "", 3, "--- A\n+++ B\n@@ -1,2 +0,0 @@\n-x\n-y\n"},
        {"one line each", "x\n", "y\n", 3, "--- A\n+++ B\n@@ -1 +1 @@\n-x\n+y\n"},
        {"context trimmed to three", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nX\n6\n7\n8\n9\n", 3,
         "--- A\n+++ B\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+X\n 6\n 7\n 8\n"},
        {"appended, no context", "1\n2\n3\n", "1\n2\n3\n4\n", 0, "--- A\n+++ B\n@@ -3,0 +4 @@\n+4\n"},
        {"prepended, no context", "1\n2\n3\n", "0\n1\n2\n3\n", 0, "--- A\n+++ B\n@@ -0,0 +1 @@\n+0\n"},
        {"removed, no context", "1\n2\n3\n", "1\n3\n", 0, "--- A\n+++ B\n@@ -2 +1,0 @@\n-2\n"},
        {"six apart share a hunk", "a\n1\n2\n3\n4\n5\n6\nb\n", "A\n1\n2\n3\n4\n5\n6\nB\n", 3,
         "--- A\n+++ B\n@@ -1,8 +1,8 @@\n-a\n+A\n 1\n 2\n 3\n 4\n 5\n 6\n-b\n+B\n"},
        {"seven apart split", "a\n1\n2\n3\n4\n5\n6\n7\nb\n", "A\n1\n2\n3\n4\n5\n6\n7\nB\n", 3,
         "--- A\n+++ B\n@@ -1,4 +1,4 @@\n-a\n+A\n 1\n 2\n 3\n@@ -6,4 +6,4 @@\n 5\n 6\n 7\n-b\n+B\n"},
        {"removals before additions", "p\nx\ny\nq\n", "p\nu\nv\nq\n", 1,
         "--- A\n+++ B\n@@ -1,4 +1,4 @@\n p\n-x\n-y\n+u\n+v\n q\n"},
        {"a moved line", "a\nb\nc\n", "b\nc\na\n", 0, "--- A\n+++ B\n@@ -1 +0,0 @@\n-a\n@@ -3,0 +3 @@\n+a\n"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(UnifiedDiff(Lines(t.A), Lines(t.B), S("A"), S("B"), t.Context), S(t.Expected)) << t.Name;
}

TEST(UnifiedDiff, ACaseChangeOrTrailingBlankIsADifference)
{
    // Lines are compared exactly, with no case folding and no trimming of trailing blanks.
    EXPECT_FALSE(UnifiedDiff(L({"rule 0"}), L({"Rule 0"}), S("A"), S("B")).isEmpty());
    EXPECT_FALSE(UnifiedDiff(L({"rule 0"}), L({"rule 0 "}), S("A"), S("B")).isEmpty());
}

bool WriteLines(const QString& _path, const QStringList& _lines)
{
    QFile f(_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString& l : _lines)
        f.write(l.toUtf8() + '\n');
    return true;
}

// GNU patch applies the diff to _a exactly (no fuzz, no offset), and the diff changes as few lines
// as GNU diff --minimal does.
TEST(UnifiedDiff, GnuPatchAppliesRandomDiffsAndTheyAreMinimal)
{
    const QString diffTool = QStandardPaths::findExecutable(QStringLiteral("diff"));
    const QString patchTool = QStandardPaths::findExecutable(QStringLiteral("patch"));
    // findExecutable searches PATH; an empty result skips the test rather than failing it.
    if (diffTool.isEmpty() || patchTool.isEmpty())
        GTEST_SKIP() << "GNU diff or patch is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fa = dir.filePath(QStringLiteral("a.txt"));
    const QString fb = dir.filePath(QStringLiteral("b.txt"));
    const QString fd = dir.filePath(QStringLiteral("d.diff"));
    const QString fo = dir.filePath(QStringLiteral("out.txt"));
    // A fixed seed makes the 120 rounds repeat exactly on every run.
    QRandomGenerator rnd(20240611);
    // A five-word alphabet forces many equal lines. " commit" starts with a blank, the same first
    // character a context line has in the diff.
    const QStringList words = L({"a", "b", "c", "d", " commit"});
    for (int round = 0; round < 120; ++round) {
        QStringList a, b;
        // bounded(0, 14) gives 0 to 13 lines, so empty sides occur.
        const int n = rnd.bounded(0, 14), m = rnd.bounded(0, 14);
        for (int i = 0; i < n; ++i)
            a << words.at(rnd.bounded(int(words.size())));
        for (int i = 0; i < m; ++i)
            b << words.at(rnd.bounded(int(words.size())));
        const int context = rnd.bounded(0, 4);
        const QString ours = UnifiedDiff(a, b, S("a.txt"), S("b.txt"), context);
        ASSERT_TRUE(WriteLines(fa, a) && WriteLines(fb, b));

        QProcess gnu;
        // --minimal makes GNU diff find the fewest changes; -U sets the same context as ours.
        gnu.start(diffTool, {QStringLiteral("--minimal"), QStringLiteral("-U%1").arg(context), fa, fb});
        ASSERT_TRUE(gnu.waitForFinished());
        const QStringList theirs = QString::fromUtf8(gnu.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QStringList mine = ours.split(QLatin1Char('\n'));
        const auto count = [](const QStringList& _l, QChar _c) {
            qsizetype k = 0;
            for (const QString& l : _l)
                k += l.startsWith(_c) && !l.startsWith(QString(3, _c)) ? 1 : 0;
            return k;
        };
        // Only the counts are compared, because several minimal diffs can exist for the same pair.
        EXPECT_EQ(count(mine, QLatin1Char('-')), count(theirs, QLatin1Char('-'))) << ours.toStdString();
        EXPECT_EQ(count(mine, QLatin1Char('+')), count(theirs, QLatin1Char('+'))) << ours.toStdString();
        // The output is empty exactly when the lists are equal; equal pairs then skip patching.
        EXPECT_EQ(ours.isEmpty(), a == b);
        if (a == b)
            continue;

        QFile d(fd);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(ours.toUtf8());
        d.close();
        // Removing the old output keeps a failed patch from leaving the previous round's file to
        // be compared.
        QFile::remove(fo);
        QProcess patch;
        patch.start(patchTool,
                    {QStringLiteral("-F0"), QStringLiteral("-o"), fo, QStringLiteral("-i"), fd, fa});
        ASSERT_TRUE(patch.waitForFinished());
        EXPECT_EQ(patch.exitCode(), 0) << ours.toStdString() << patch.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(patch.readAllStandardOutput());
        // patch reports on standard output when a hunk applied at a shifted line.
        EXPECT_FALSE(out.contains(QStringLiteral("offset"))) << out.toStdString();
        QFile o(fo);
        ASSERT_TRUE(o.open(QIODevice::ReadOnly));
        QStringList got = QString::fromUtf8(o.readAll()).split(QLatin1Char('\n'));
        // The file ends with a newline, so split leaves one empty last piece; an empty b splits
        // into [""] and ends up empty too.
        got.removeLast();
        EXPECT_EQ(got, b) << ours.toStdString();
    }
}

} // namespace
