// The device commands of tSSHFunc: short fixed dialogues whose replies fill project files.
#include "device/u_sshfunc.h"
#include "io/u_devicetext.h"

namespace {

// Sets a flag for the lifetime of a command and clears it on every way out.
struct tBusy
{
    // With _on false neither the constructor nor the destructor touches the flag, so the guard can
    // be made conditional without a second code path.
    tBusy(bool& _flag, bool _on) : flag(_flag), on(_on)
    {
        if (on)
            flag = true;
    }
    ~tBusy()
    {
        if (on)
            flag = false;
    }
    bool& flag;
    bool on;
};

// A substring test over every line: true as soon as one line contains _text, false for an empty
// list.
bool HasLine(const QStringList& _lines, const QString& _text)
{
    for (const QString& line : _lines)
        if (line.contains(_text))
            return true;
    return false;
}

} // namespace

// Joins with forward slashes, e.g. ("proj", "dev", "diag.cfg") gives "proj/dev/diag.cfg".
QString tSSHFunc::ProjectFile(const QString& _mainpath, const QString& _name, const QString& _file) const
{
    return _mainpath + QLatin1Char('/') + _name + QLatin1Char('/') + _file;
}

// Send resets ReceiveTimeout to 10000 for every line, so a _timeout of 0 means a 10 s wait, and a
// positive one replaces it for this reply only. The result is LastReturnValid as Receive's wait
// left it.
bool tSSHFunc::Exchange(const QString& _cmd, int _timeout)
{
    if (!Connected || Send(_cmd) != 1)
        return false;
    if (_timeout > 0)
        ReceiveTimeout = _timeout;
    Receive();
    return LastReturnValid;
}

bool tSSHFunc::CMDHello()
{
    tBusy busy(CommInProcess, true);
    // An empty command goes out as a bare CR, so the reply is just the device's prompt; success
    // means the device answers at all.
    return Rollback() == 1 && Exchange(QString(), 0);
}

bool tSSHFunc::CMDWrite()
{
    return Rollback() == 1 && Exchange(QStringLiteral("write"), 0);
}

bool tSSHFunc::CMDFactoryReset()
{
    tBusy busy(CommInProcess, true);
    // A complete reply is not enough: one output line must also contain the device's confirmation,
    // otherwise false.
    return Rollback() == 1 && Exchange(QStringLiteral("reset"), 0) &&
           HasLine(LastResponse, QStringLiteral("Done - Please reboot"));
}

bool tSSHFunc::CMDReboot()
{
    tBusy busy(CommInProcess, true);
    return Rollback() == 1 && Exchange(QStringLiteral("reboot"), 0) &&
           HasLine(LastResponse, QStringLiteral("The system is going down for reboot NOW!"));
}

bool tSSHFunc::CMDFWUpdateSRC(const QString& _dlpath, const QString& _versiontype, const QString& _fwextion)
{
    Q_UNUSED(_fwextion);
    tBusy busy(CommInProcess, true);
    if (Progress.Show)
        Progress.Show(1, QString::fromLatin1(kTextUploading), QString::fromLatin1(kTextDataSets));
    // The device is left in configuration mode here; the next command's Rollback sends "exit"
    // until the prompt no longer ends in ")# ".
    bool ok = Rollback() == 1 && Exchange(QStringLiteral("config"), 0);
    if (Progress.Update)
        Progress.Update(1);
    if (ok) {
        ok = Exchange(QStringLiteral("update-src swu ") + _dlpath + QLatin1Char(' ') + _versiontype, 0);
        if (Progress.Update)
            Progress.Update(2);
    }
    // Hide runs on every outcome, so the progress window closes after a failed step too.
    if (Progress.Hide)
        Progress.Hide();
    return ok;
}

bool tSSHFunc::CMDFWUpdate(const QString& _name, const QString& _fwextion)
{
    tBusy busy(CommInProcess, true);
    if (BusyCursor)
        BusyCursor(true);
    // A firmware update gets two minutes. ok is computed before the cursor is reset, so the busy
    // cursor ends on success and failure alike.
    const bool ok = Rollback() == 1 && Exchange(QStringLiteral("update ") + _name + _fwextion, 120000);
    if (BusyCursor)
        BusyCursor(false);
    return ok;
}

bool tSSHFunc::SaveRunningConfigToFile(const QString& _mainpath, const QString& _name)
{
    Q_UNUSED(_mainpath);
    Q_UNUSED(_name);
    // Only the reply is read, with a 20 s wait; it stays in LastResponse and the reply fields.
    return Rollback() == 1 && Exchange(QStringLiteral("show running-config"), 20000);
}

bool tSSHFunc::SaveReplyToFile(const QString& _cmd, const QString& _path)
{
    tBusy busy(CommInProcess, true);
    // A failed read never touches the file.
    return Rollback() == 1 && Exchange(_cmd, 20000) && WriteDeviceTextFile(_path, LastResponse);
}

bool tSSHFunc::SaveDiagToFile(const QString& _mainpath, const QString& _name)
{
    return SaveReplyToFile(QStringLiteral("show diag"),
                           ProjectFile(_mainpath, _name, QStringLiteral("diag.cfg")));
}

bool tSSHFunc::SaveMessagesToFile(const QString& _mainpath, const QString& _name)
{
    return SaveReplyToFile(QStringLiteral("show messages"),
                           ProjectFile(_mainpath, _name, QStringLiteral("msg.txt")));
}

bool tSSHFunc::SaveInfoToFile(const QString& _mainpath, const QString& _name)
{
    tBusy busy(CommInProcess, true);
    // One Rollback serves all three commands, which run at the same prompt one after another.
    if (Rollback() != 1)
        return false;
    QStringList lines;
    for (const char* cmd : {"show info", "show cpu", "show users"}) {
        // Any failed command returns before the write, so info.cfg is never written with only part
        // of the three replies.
        if (!Exchange(QString::fromLatin1(cmd), 5000))
            return false;
        lines += LastResponse;
    }
    // The file holds the three outputs in command order: info, cpu, users.
    return WriteDeviceTextFile(ProjectFile(_mainpath, _name, QStringLiteral("info.cfg")), lines);
}

bool tSSHFunc::DownloadNetlists()
{
    if (!Connected)
        return false;
    tBusy busy(CommInProcess, true);
    struct
    {
        const char* cmd;
        // References into NetLists, so the last loop can replace or clear each list in place.
        std::unique_ptr<QStringList>& list;
        tNetListKind kind;
    } steps[] = {{"show netlearn-list", NetLists.Netlist, tNetListKind::Connections},
                 {"show netlearn-list wan in", NetLists.WAN_IN, tNetListKind::WANLAN},
                 {"show netlearn-list wan out", NetLists.WAN_OUT, tNetListKind::WANLAN},
                 {"show netlearn-list lan in", NetLists.LAN_IN, tNetListKind::WANLAN},
                 {"show netlearn-list lan out", NetLists.LAN_OUT, tNetListKind::WANLAN},
                 {"show macs", NetLists.MACs, tNetListKind::MACs}};
    if (Progress.Show)
        Progress.Show(7, QString::fromLatin1(kTextDownloadingNetworkData),
                      QString::fromLatin1(kTextDataSets));
    // The lists belong together: they are taken only when every one arrived.
    QStringList got[std::size(steps)];
    bool result = Rollback() == 1;
    for (size_t number = 0; result && number < std::size(steps); ++number) {
        if (Send(QString::fromLatin1(steps[number].cmd)) != 1) {
            result = false;
            break;
        }
        // Set after Send, which would otherwise reset it to 10000.
        ReceiveTimeout = 20000;
        if (Progress.Update)
            Progress.Update(static_cast<int>(number) + 1);
        Receive();
        // A failed reply still has its lines gathered into got, but result is now false, so the
        // loop ends and the final loop discards them.
        result = LastReturnValid;
        for (const QString& line : LastResponse) {
            // A blank line carries no entry; kept, it would make the file look empty.
            const QString normal = NormaliseNetListLine(line, steps[number].kind);
            if (!normal.isEmpty())
                got[number].append(normal);
        }
    }
    for (size_t number = 0; number < std::size(steps); ++number) {
        // A failed download leaves no lists, so no file can be written from an incomplete or an
        // earlier one.
        if (result)
            steps[number].list = std::make_unique<QStringList>(got[number]);
        else
            steps[number].list.reset();
    }
    if (Progress.Hide)
        Progress.Hide();
    return result;
}

bool tSSHFunc::SaveNetlistToFile(const QString& _mainpath, const QString& _name, bool _add)
{
    // After a failed DownloadNetlists this pointer is null, as every list was reset.
    return SaveNetListFile(NetLists.Netlist.get(),
                           ProjectFile(_mainpath, _name, QStringLiteral("netlist.txt")), _add, false);
}

bool tSSHFunc::SaveNetlistWANInToFile(const QString& _mainpath, const QString& _name, bool _add)
{
    return SaveNetListFile(NetLists.WAN_IN.get(),
                           ProjectFile(_mainpath, _name, QStringLiteral("netlist_wanin.txt")), _add, true);
}

bool tSSHFunc::SaveNetlistLANInToFile(const QString& _mainpath, const QString& _name, bool _add)
{
    return SaveNetListFile(NetLists.LAN_IN.get(),
                           ProjectFile(_mainpath, _name, QStringLiteral("netlist_lanin.txt")), _add, true);
}

bool tSSHFunc::SaveNetlistMACsToFile(const QString& _mainpath, const QString& _name, bool _add)
{
    return SaveNetListFile(NetLists.MACs.get(),
                           ProjectFile(_mainpath, _name, QStringLiteral("netlist_macs.txt")), _add, true);
}
