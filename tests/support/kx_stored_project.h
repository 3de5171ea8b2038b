#pragma once
// A project on disk for tests: its folder with only name.cnt (as the store finds projects), and
// such a project read into a store.

#include "project/u_container_record.h"
#include "store/u_container.h"

#include <QString>
#include <memory>

namespace kxtest {

// The folder _projects/_name with its name.cnt; false when either could not be written.
bool AddProjectFolder(const QString& _projects, const QString& _name);

// The project _name made as above in _projects and read into _store with the other projects
// there; null when it could not be made or read.
std::shared_ptr<tContainer> AddStoredProject(TfrmContainer& _store, const QString& _projects,
                                             const QString& _name);

} // namespace kxtest
