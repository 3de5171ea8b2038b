#pragma once
// One whole project "Plant" (admin "adminpass1", operator "operpass12", factoryreset without a
// password, no viewer), made once (kx_made_projects.h); every test works on its own copy of the
// projects folder.

#include "kx_made_projects.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kxtest {

inline constexpr const char* kPlantAdminPW = "adminpass1";
inline constexpr const char* kPlantOperPW = "operpass12";

inline tProjectRecipe PlantRecipe()
{
    tProjectRecipe r;
    r.AdminPW = QString::fromLatin1(kPlantAdminPW);
    r.OperatorPW = QString::fromLatin1(kPlantOperPW);
    return r;
}

class tPlantProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projects = dir.path() + QStringLiteral("/projects");
        QDir(projects).removeRecursively(); // a case of a table starts afresh
        ASSERT_TRUE(tMadeProjects::CopyInto(projects, {PlantRecipe()}));
    }

    QTemporaryDir dir;
    QString projects;
};

} // namespace kxtest
