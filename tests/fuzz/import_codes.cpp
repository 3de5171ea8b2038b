// Every seed of the import corpus gives its own result code: the crafted archives are refused for
// the reason they were made for, not by an earlier check that happens to catch them too.
#include "fuzz_import.h"
#include "store/u_importexport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

TEST(ImportCorpus, EverySeedGivesItsResultCode)
{
    const std::map<QString, int> expected = {
        {QStringLiteral("project.kxp"), icImported},
        {QStringLiteral("valid.kxp"), icImported},
        {QStringLiteral("dos_made.kxp"), icImported},
        {QStringLiteral("entries_valid.kxe"), icImported},
        {QStringLiteral("existing.kxp"), icAlreadyExists},
        {QStringLiteral("badname.kxp"), icInvalidName},
        {QStringLiteral("entries_badname.kxe"), icInvalidName},
        {QStringLiteral("noname.kxp"), icNotAProject},
        {QStringLiteral("empty.kxp"), icNotAProject},
        {QStringLiteral("truncated.kxp"), icBrokenArchive},
        {QStringLiteral("file_as_folder.kxp"), icBrokenArchive},
        {QStringLiteral("encrypted.kxp"), icBrokenArchive},
        {QStringLiteral("bad_crc.kxp"), icBrokenArchive},
        {QStringLiteral("traversal.kxp"), icUnsafeEntry},
        {QStringLiteral("traversal_nested.kxp"), icUnsafeEntry},
        {QStringLiteral("entries_traversal.kxe"), icUnsafeEntry},
        {QStringLiteral("backslash.kxp"), icUnsafeEntry},
        {QStringLiteral("absolute.kxp"), icUnsafeEntry},
        {QStringLiteral("drive.kxp"), icUnsafeEntry},
        {QStringLiteral("symlink.kxp"), icUnsafeEntry},
        {QStringLiteral("entries_symlink.kxe"), icUnsafeEntry},
        {QStringLiteral("device.kxp"), icUnsafeEntry},
        // The same name twice in the central directory: libzip's consistency check refuses the
        // archive when it is opened. The same path under two spellings passes it and is refused by
        // the import's own check.
        {QStringLiteral("duplicate.kxp"), icBrokenArchive},
        {QStringLiteral("duplicate_slash.kxp"), icUnsafeEntry},
        {QStringLiteral("bomb_declared.kxp"), icTooLarge},
        {QStringLiteral("bomb_ratio.kxp"), icTooLarge},
    };
    const QDir corpus(QStringLiteral(KX_IMPORT_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        // A new seed needs its line above.
        const auto it = expected.find(f);
        ASSERT_NE(it, expected.end());
        QFile file(corpus.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(FuzzImportInput(file.readAll()), it->second);
    }
    for (const auto& [name, code] : expected)
        EXPECT_TRUE(files.contains(name)) << name.toStdString() << " is missing from the corpus";
}
