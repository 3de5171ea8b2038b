/*
 * Writes a minimal project folder to disk and reloads a TfrmContainer from the projects folder to
 * find it.
 */
#include "kx_stored_project.h"

#include "io/u_textfile.h"

#include <QDir>

namespace kxtest {

bool AddProjectFolder(const QString& _projects, const QString& _name)
{
    const QString folder = _projects + QLatin1Char('/') + _name;
    // Only a FileParamWrite result of 2 counts as success; mkpath also succeeds when the folder
    // already exists.
    return QDir().mkpath(folder) && FileParamWrite(folder + QStringLiteral("/name.cnt"), _name) == 2;
}

std::shared_ptr<tContainer> AddStoredProject(TfrmContainer& _store, const QString& _projects,
                                             const QString& _name)
{
    if (!AddProjectFolder(_projects, _name))
        return nullptr;
    // LoadContainers rereads every project under _projects, not only the new one, before
    // FindContainer looks up _name.
    _store.LoadContainers(_projects, nullptr);
    return FindContainer(_store, _name);
}

} // namespace kxtest
