#pragma once
// Whole projects made once per test program and copied into each test's own folder: making one
// generates RSA keys for every user and the settings, which takes a while. A project is known by
// what it is made of, so suites (and tests) asking for the same one share a single making.

#include <QList>
#include <QString>

namespace kxtest {

// What a project is made of: the arguments of TfrmContainer::AddContainer. A user whose password is
// empty is made as AddContainer makes it then (no viewer or operator; factoryreset without key).
struct tProjectRecipe
{
    QString Name = QStringLiteral("Plant");
    QString Description = QStringLiteral("Line 4");
    QString AdminPW = QStringLiteral("adminpass1");
    QString ViewerPW;
    QString OperatorPW;
    QString FactoryPW;
};

class tMadeProjects
{
public:
    // The folder of the project made from _recipe, made at the first call; empty when it could not
    // be made. Read it only: every test shares it.
    static QString Made(const tProjectRecipe& _recipe);
    // Copies of the projects made from _recipes in the projects folder _projects (made when
    // missing), each in the folder of its name; false when one could not be made or copied.
    static bool CopyInto(const QString& _projects, const QList<tProjectRecipe>& _recipes);
};

} // namespace kxtest
