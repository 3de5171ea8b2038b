// kxctl list: what the project folders tell without opening them; with --unlock each project is
// also opened, in parallel, for its device name and whether its configuration can be read.
#include "project/u_container_record.h"
#include "u_clisecrets.h"
#include "u_kxctl.h"

#include <QJsonArray>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// What opening one project told.
struct tUnlocked
{
    QString Name;
    bool Opened = false;
    bool Damaged = false; // its configuration (or its key storage) cannot be read
    QString Device;
};

// Opens every project of _names as _user, each in a store of its own (a store is not shared
// between threads), on as many threads as the machine has cores.
void UnlockAll(const QString& _projects, std::vector<tUnlocked>& _results, const QString& _user,
               const QString& _password)
{
    std::atomic<size_t> next{0};
    const auto work = [&] {
        TfrmContainer store;
        store.SetProjectsPath(_projects);
        store.LoadContainers(_projects, nullptr);
        for (size_t i = next++; i < _results.size(); i = next++) {
            tUnlocked& u = _results[i];
            const tOpenResult r = tProjectSession(store, u.Name, nullptr).Open(_user, _password);
            u.Opened = r == tOpenResult::Opened;
            u.Damaged = r == tOpenResult::StorageDamaged || r == tOpenResult::UsersUnreadable;
            if (const std::shared_ptr<tProjectRecord> rec = store.FindRecord(u.Name); rec && u.Opened) {
                u.Damaged = rec->ConfigDamaged;
                if (!rec->ConfigDamaged)
                    u.Device = rec->Settings.System.Device.Name.value;
            }
        }
    };
    const size_t threads =
        std::min<size_t>(_results.size(), size_t(std::max(1, QThread::idealThreadCount())));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

} // namespace

int tKxCtl::CmdList()
{
    const bool unlock = m_args.Flags.contains(S("--unlock"));
    std::vector<tUnlocked> unlocked;
    if (unlock) {
        tSecretRequest request;
        request.File = m_args.Value(S("--password-file"));
        request.Env = "KXCTL_PASSWORD";
        //% "Password of %1 for the projects:"
        request.Prompt = qtTrId("kxctl.IDS_206").arg(User());
        QString password;
        // Without any source the empty password is tried, as for one project.
        if (ReadSecret(request, password) == tSecretSource::Unreadable)
            return Fail(qtTrId("kxctl.IDS_26").arg(request.File), tCliError::Password);
        for (const std::shared_ptr<tProjectRecord>& r : std::as_const(m_store.Container))
            if (r->State == tProjectState::Whole) {
                tUnlocked u;
                u.Name = r->Name;
                unlocked.push_back(u);
            }
        UnlockAll(m_folders.Projects, unlocked, User(), password);
        WipeSecret(password);
    }

    QJsonArray projects;
    for (const std::shared_ptr<tProjectRecord>& r : std::as_const(m_store.Container)) {
        tSettings local;
        m_store.LoadLocalSettingsFromFile(m_folders.Projects, r->Name, local, S("local.cfg"));
        const tConnSettings& cs = local.System.LocalSettings.ConnectSets;
        QJsonObject o;
        o.insert(S("name"), r->Name);
        o.insert(S("users"), QJsonArray::fromStringList(m_store.GetContainerUserList(r->Name)));
        o.insert(S("serial"), cs.Serialnum.value);
        o.insert(S("firmware"), cs.FirmwareVersion.value);
        o.insert(S("complete"), r->State == tProjectState::Whole);
        // The device's name lives in the protected configuration: known only when unlocked.
        o.insert(S("device"), QString());
        for (const tUnlocked& u : unlocked)
            if (u.Name == r->Name) {
                o.insert(S("unlocked"), u.Opened);
                o.insert(S("damaged"), u.Damaged);
                o.insert(S("device"), u.Device);
            }
        projects.append(o);
    }
    m_jsonArray = projects;
    for (const QJsonValue& v : std::as_const(projects)) {
        const QJsonObject o = v.toObject();
        QStringList users;
        for (const QJsonValue& u : o.value(S("users")).toArray())
            users << u.toString();
        const auto orDash = [](const QString& _s) {
            return _s.isEmpty() ? S("-") : _s;
        };
        QString marks;
        if (!o.value(S("complete")).toBool())
            marks += S("\tincomplete");
        if (o.value(S("damaged")).toBool())
            marks += S("\tdamaged");
        else if (o.contains(S("unlocked")) && !o.value(S("unlocked")).toBool())
            marks += S("\tlocked");
        Out(S("%1\tusers=%2\tdevice=%3\tserial=%4\tfirmware=%5%6")
                .arg(o.value(S("name")).toString(), users.join(QLatin1Char(',')),
                     orDash(o.value(S("device")).toString()), orDash(o.value(S("serial")).toString()),
                     orDash(o.value(S("firmware")).toString()), marks));
    }
    return cExitOk;
}
