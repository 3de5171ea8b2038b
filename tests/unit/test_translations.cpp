// Every text id the code uses exists in the English and the German table of its window, every
// translation is filled in, and both languages of a window hold the same ids.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// Holds one .ts file as ReadTs read it: translations keyed by message id, plus each problem found
// while reading, which the first test reports as failures.
struct tTable
{
    QHash<QString, QString> Texts; // id -> translation
    // Readable problem texts; a file that cannot be opened leaves Texts empty and adds a single
    // entry here.
    QStringList Problems;
};

// Reads the message ids and translations with a streaming XML reader. The id of the latest message
// element is kept in id and paired with the next translation element, so each translation is
// recorded under the id of the message before it.
tTable ReadTs(const QString& _path)
{
    tTable t;
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly)) {
        t.Problems << QStringLiteral("cannot read ") + _path;
        return t;
    }
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            if (id.isEmpty())
                t.Problems << QStringLiteral("message without id");
        } else if (xml.name() == QLatin1String("translation")) {
            // Any non-empty type attribute is reported, so a translation passes only when it
            // carries no type at all.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            if (!type.isEmpty())
                t.Problems << id + QStringLiteral(" is marked ") + type;
            if (text.trimmed().isEmpty())
                t.Problems << id + QStringLiteral(" has an empty translation");
            // A repeated id is reported, and the later text replaces the earlier one in Texts.
            if (t.Texts.contains(id))
                t.Problems << id + QStringLiteral(" appears twice");
            t.Texts.insert(id, text);
        }
    }
    // A malformed file still returns what was read before the error, with the reader's message
    // added to the problems.
    if (xml.hasError())
        t.Problems << xml.errorString();
    return t;
}

QString TranslationsDir()
{
    // KX_SOURCE_DIR is joined to the path by literal concatenation at compile time, so it must
    // expand to a string literal.
    return QStringLiteral(KX_SOURCE_DIR "/share/translations");
}

// window name -> table, per language suffix ("_en" / "_de").
QHash<QString, tTable> ReadAll(const QString& _suffix)
{
    QHash<QString, tTable> all;
    const QDir dir(TranslationsDir());
    for (const QString& f :
         dir.entryList({QStringLiteral("*") + _suffix + QStringLiteral(".ts")}, QDir::Files)) {
        // Strips the suffix and the three characters of ".ts": "main_en.ts" has size 10 and "_en"
        // size 3, so left(4) gives "main".
        const QString window = f.left(f.size() - _suffix.size() - 3);
        all.insert(window, ReadTs(dir.filePath(f)));
    }
    return all;
}

// Ids the sources use: arguments of the text functions, ids in the trId properties of .ui files,
// and any string literal "<window>.<key>" of a window that has a table.
QSet<QString> UsedIds(const QSet<QString>& _windows)
{
    // Captures the first quoted argument of the listed calls; one leading argument without quotes,
    // parentheses or semicolons may come first, so SetTrId(label, "w.k") yields "w.k".
    static const QRegularExpression call(QStringLiteral(
        R"re((?:qtTrId|QT_TRID_NOOP|SetTrId|SetTrTab|SetTrTitle|SetTrToolTip)\s*\((?:[^"();]*,\s*)?"([^"]+)")re"));
    static const QRegularExpression uiProp(QStringLiteral(
        R"re(<property name="tr(?:Id|Tab|Title|ToolTip)" stdset="0">\s*<string>([^<]+)</string>)re"));
    // Matches any literal of two identifier parts joined by one dot; because it matches far more
    // than ids, only hits whose first part names a window are kept below.
    static const QRegularExpression literal(QStringLiteral(R"re("([A-Za-z_]\w*)\.([A-Za-z_]\w*)")re"));
    QSet<QString> ids;
    QDirIterator it(QStringLiteral(KX_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Source files that cannot be opened are skipped without a failure.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // Ids from calls and .ui properties are kept whatever their prefix, so one naming no
        // window still reaches the lookup in the second test and fails there.
        for (const auto& re : {call, uiProp}) {
            auto m = re.globalMatch(text);
            while (m.hasNext())
                ids.insert(m.next().captured(1));
        }
        auto m = literal.globalMatch(text);
        while (m.hasNext()) {
            const auto hit = m.next();
            if (_windows.contains(hit.captured(1)))
                ids.insert(hit.captured(1) + QLatin1Char('.') + hit.captured(2));
        }
    }
    return ids;
}
} // namespace

TEST(Translations, TablesAreCompleteAndPaired)
{
    const auto en = ReadAll(QStringLiteral("_en"));
    const auto de = ReadAll(QStringLiteral("_de"));
    // With no tables every later loop would run zero times and the test would pass, so an empty
    // English set stops it.
    ASSERT_FALSE(en.isEmpty());
    for (const auto* lang : {&en, &de})
        for (auto it = lang->cbegin(); it != lang->cend(); ++it)
            for (const QString& p : it.value().Problems)
                ADD_FAILURE() << it.key().toStdString() << ": " << p.toStdString();

    // The union of both languages' windows, so a table present in only one language is caught by
    // the asserts below.
    QSet<QString> windows;
    for (const QString& w : en.keys())
        windows.insert(w);
    for (const QString& w : de.keys())
        windows.insert(w);
    for (const QString& w : windows) {
        // ASSERT ends the whole test at the first window lacking a table, so later windows go
        // unchecked in that run.
        ASSERT_TRUE(en.contains(w)) << w.toStdString() << " has no English table";
        ASSERT_TRUE(de.contains(w)) << w.toStdString() << " has no German table";
        const auto enIds = QSet<QString>(en[w].Texts.keyBegin(), en[w].Texts.keyEnd());
        const auto deIds = QSet<QString>(de[w].Texts.keyBegin(), de[w].Texts.keyEnd());
        for (const QString& id : enIds - deIds)
            ADD_FAILURE() << id.toStdString() << " is missing in " << w.toStdString() << "_de.ts";
        for (const QString& id : deIds - enIds)
            ADD_FAILURE() << id.toStdString() << " is missing in " << w.toStdString() << "_en.ts";
        // An id lives in the table of its window.
        for (const QString& id : enIds)
            EXPECT_TRUE(id.startsWith(w + QLatin1Char('.'))) << id.toStdString() << " in " << w.toStdString();
    }
}

TEST(Translations, EveryUsedIdHasBothLanguages)
{
    const auto en = ReadAll(QStringLiteral("_en"));
    const auto de = ReadAll(QStringLiteral("_de"));
    // Only windows with an English table count, so a literal whose prefix has only a German table
    // is not collected.
    QSet<QString> windows;
    for (const QString& w : en.keys())
        windows.insert(w);
    const QSet<QString> used = UsedIds(windows);
    // An empty set would mean the scan found nothing and the loop below would pass without
    // checking anything.
    ASSERT_FALSE(used.isEmpty());
    for (const QString& id : used) {
        const QString window = id.section(QLatin1Char('.'), 0, 0);
        // value() returns an empty table for an unknown window, so an id whose prefix has no table
        // fails here: "main.title" is looked up under "main".
        EXPECT_TRUE(en.value(window).Texts.contains(id)) << id.toStdString() << " has no English text";
        EXPECT_TRUE(de.value(window).Texts.contains(id)) << id.toStdString() << " has no German text";
    }
}
