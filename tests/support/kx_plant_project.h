#pragma once
// One whole project "Plant" (admin "adminpass1", operator "operpass12", factoryreset without a
// password, no viewer), made once per test suite because the keys take time; every test works on
// its own copy of the projects folder.

#include "kx_files.h"
#include "store/u_container.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kxtest {

inline constexpr const char* kPlantAdminPW = "adminpass1";
inline constexpr const char* kPlantOperPW = "operpass12";

class tPlantProjectTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_made = new QTemporaryDir;
        TfrmContainer store;
        ASSERT_EQ(store.AddContainer(s_made->path(), QStringLiteral("Plant"), QStringLiteral("Line 4"),
                                     QString::fromLatin1(kPlantAdminPW), QString(),
                                     QString::fromLatin1(kPlantOperPW), QString(), nullptr),
                  1);
    }
    static void TearDownTestSuite()
    {
        delete s_made;
        s_made = nullptr;
    }
    void SetUp() override
    {
        projects = dir.path() + QStringLiteral("/projects");
        QDir(projects).removeRecursively(); // a case of a table starts afresh
        ASSERT_TRUE(CopyTree(s_made->path(), projects));
    }

    static inline QTemporaryDir* s_made = nullptr;
    QTemporaryDir dir;
    QString projects;
};

} // namespace kxtest
