#include "project/u_container_record.h"

#include "project/u_logincredentials.h"

tContainer::tContainer()
{
    UseStorageForLogin(SSH, UserStorage);
}

namespace {

std::shared_ptr<tProjectRecord> MakeContainer(TfrmContainer& _store, const QString& _folder,
                                              const TCB_deviceMessage& _devicemessage)
{
    auto c = std::make_shared<tContainer>();
    c->SSH.DeviceMessage = _devicemessage;
    // The device's host key is remembered per project.
    c->SSH.HostKeyFolder = _folder;
    // The connection's long commands report to the store's progress window; they name their
    // texts by key ("SSH.Uploading"), the connection's table translates them.
    TfrmContainer* store = &_store;
    c->SSH.Progress.Show = [store](int _max, const QString& _titleKey, const QString& _unitKey) {
        auto text = [](const QString& _key) {
            return _key.isEmpty() ? QString() : qtTrId(_key.toLatin1().constData());
        };
        store->ShowProgress(0, _max, 0, text(_titleKey), text(_unitKey));
    };
    c->SSH.Progress.Update = [store](int _position) {
        store->UpdateProgress(_position);
    };
    c->SSH.Progress.Hide = [store] {
        store->HideProgress();
    };
    return c;
}

// Every program that can reach a project's connection links this file (the lookups below), so the
// store makes connection-carrying records from its first list on.
[[maybe_unused]] const bool g_installed = (InstallProjectRecords(), true);

} // namespace

void InstallProjectRecords()
{
    TfrmContainer::SetRecordFactory(&MakeContainer);
}

std::shared_ptr<tContainer> FindContainer(const TfrmContainer& _store, const QString& _name)
{
    return std::dynamic_pointer_cast<tContainer>(_store.FindRecord(_name));
}

tContainer* ContainerOf(const TfrmContainer& _store, const QString& _name)
{
    return FindContainer(_store, _name).get();
}

tContainer* ContainerOf(const TfrmContainer& _store, int _idx)
{
    if (_idx < 0 || _idx >= _store.Container.size())
        return nullptr;
    return dynamic_cast<tContainer*>(_store.Container.at(_idx).get());
}

bool IsProjectConnected(const TfrmContainer& _store, const QString& _name)
{
    const tContainer* c = ContainerOf(_store, _name);
    return c && c->SSH.Connected;
}

void DisconnectProject(const TfrmContainer& _store, const QString& _name)
{
    tContainer* c = ContainerOf(_store, _name);
    if (c && c->SSH.Connected)
        c->SSH.DisConnect();
}
