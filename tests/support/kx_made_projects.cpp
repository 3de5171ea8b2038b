/*
 * Builds each distinct project once through TfrmContainer::AddContainer in its own temporary
 * folder and caches it for the rest of the test program, keyed by every field of the recipe. Made
 * fills and reads the cache; CopyInto copies the cached folders into a test's projects folder with
 * CopyTree, so tests never touch the shared originals.
 */
#include "kx_made_projects.h"

#include "kx_files.h"
#include "store/u_container.h"

#include <QTemporaryDir>
#include <map>
#include <memory>

namespace kxtest {

namespace {

QString Key(const tProjectRecipe& _r)
{
    // Joining with a NUL character keeps adjacent fields from running together: ("ab","c") and
    // ("a","bc") give different keys.
    return QStringList{_r.Name, _r.Description, _r.AdminPW, _r.ViewerPW, _r.OperatorPW, _r.FactoryPW}.join(
        QChar(0));
}

// Left for the end of the program: the folders go with the program's static objects.
std::map<QString, std::unique_ptr<QTemporaryDir>>& Cache()
{
    static std::map<QString, std::unique_ptr<QTemporaryDir>> made;
    return made;
}

} // namespace

QString tMadeProjects::Made(const tProjectRecipe& _recipe)
{
    // operator[] inserts an empty pointer on the first lookup; when making fails it stays empty,
    // so the next call for the same recipe tries again.
    std::unique_ptr<QTemporaryDir>& dir = Cache()[Key(_recipe)];
    if (!dir) {
        auto fresh = std::make_unique<QTemporaryDir>();
        TfrmContainer store;
        if (!fresh->isValid() ||
            store.AddContainer(fresh->path(), _recipe.Name, _recipe.Description, _recipe.AdminPW,
                               _recipe.ViewerPW, _recipe.OperatorPW, _recipe.FactoryPW, nullptr) != 1)
            return QString();
        dir = std::move(fresh);
    }
    return dir->path() + QLatin1Char('/') + _recipe.Name;
}

bool tMadeProjects::CopyInto(const QString& _projects, const QList<tProjectRecipe>& _recipes)
{
    for (const tProjectRecipe& r : _recipes) {
        const QString made = Made(r);
        if (made.isEmpty() || !CopyTree(made, _projects + QLatin1Char('/') + r.Name))
            return false;
    }
    // The projects folder is made at the end as well, so an empty recipe list still leaves it in
    // place.
    return QDir().mkpath(_projects);
}

} // namespace kxtest
