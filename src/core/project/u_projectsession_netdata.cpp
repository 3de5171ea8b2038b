// The learned traffic: downloading it from the device into the project's list files, and
// deleting those files.
#include "device/u_netlists.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"

#include <QFile>

namespace {

// The list files, in the order Netlist, WAN in, LAN in, MACs. The first three are probed for
// stored data, and DeleteNetworkData removes all four.
const char* const kListFiles[] = {"netlist.txt", "netlist_wanin.txt", "netlist_lanin.txt",
                                  "netlist_macs.txt"};

} // namespace

// Empty when there is no project, so callers must not build paths on it unchecked.
QString tProjectSession::ProjectFolder() const
{
    return Find() ? Folder() + QLatin1Char('/') + m_name : QString();
}

tNetDataDownloadResult tProjectSession::DownloadNetworkData(const std::function<bool()>& _askAdd)
{
    if (m_busy)
        return tNetDataDownloadResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tNetDataDownloadResult::NoProject;
    tSSHFunc& ssh = c->SSH;
    // A command already running on the connection counts as busy too.
    if (ssh.CommInProcess)
        return tNetDataDownloadResult::Busy;
    // Needs both the SSH connection and the project's live connected flag.
    if (!ssh.Connected || !c->Settings.System.LiveSettings.connected)
        return tNetDataDownloadResult::NotConnected;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    if (!ssh.DownloadNetlists())
        return tNetDataDownloadResult::DownloadFailed;

    const QString folder = ProjectFolder() + QLatin1Char('/');
    const tNetLists& got = ssh.NetLists;
    // Asked once, at the first kind of traffic that is both new and stored already.
    const bool stored =
        (IsListValid(got.Netlist.get()) && TestListFile(folder + QLatin1String(kListFiles[0]))) ||
        (IsListValid(got.WAN_IN.get()) && TestListFile(folder + QLatin1String(kListFiles[1]))) ||
        (IsListValid(got.LAN_IN.get()) && TestListFile(folder + QLatin1String(kListFiles[2])));
    // The question is asked only when some stored file would be touched. A missing callback, or a
    // no, means replace. A new MAC list alone never asks: with only MACs valid, add stays false.
    const bool add = stored && _askAdd && _askAdd();
    // Since stored already implies a valid list, this is reached only when none of the four lists
    // came valid.
    if (!stored && !IsListValid(got.Netlist.get()) && !IsListValid(got.WAN_IN.get()) &&
        !IsListValid(got.LAN_IN.get()) && !IsListValid(got.MACs.get()))
        return tNetDataDownloadResult::NoData;

    const QString mainpath = Folder();
    bool written = true;
    // A list the device sent empty writes nothing and keeps its file.
    if (IsListValid(got.Netlist.get()))
        written = ssh.SaveNetlistToFile(mainpath, m_name, add) && written;
    if (IsListValid(got.WAN_IN.get()))
        written = ssh.SaveNetlistWANInToFile(mainpath, m_name, add) && written;
    if (IsListValid(got.LAN_IN.get()))
        written = ssh.SaveNetlistLANInToFile(mainpath, m_name, add) && written;
    if (IsListValid(got.MACs.get()))
        written = ssh.SaveNetlistMACsToFile(mainpath, m_name, add) && written;
    if (!written)
        return tNetDataDownloadResult::WriteFailed;
    // Added means the new data was added to the stored files; Stored means the files were replaced
    // or newly written.
    return add ? tNetDataDownloadResult::Added : tNetDataDownloadResult::Stored;
}

tNetDataDeleteResult tProjectSession::DeleteNetworkData()
{
    if (m_busy)
        return tNetDataDeleteResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tNetDataDeleteResult::NoProject;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    const QString folder = ProjectFolder() + QLatin1Char('/');
    bool removed = true;
    for (const char* name : kListFiles) {
        QFile f(folder + QLatin1String(name));
        // A file that does not exist counts as deleted. A failed remove makes the result
        // DeleteFailed, but the loop still tries the remaining files.
        if (f.exists() && !f.remove())
            removed = false;
    }
    tNetLists& lists = c->SSH.NetLists;
    // The downloaded lists are emptied in memory too, skipping any that were never allocated.
    for (std::unique_ptr<QStringList>* l : {&lists.Netlist, &lists.WAN_IN, &lists.LAN_IN, &lists.MACs})
        if (*l)
            (*l)->clear();
    return removed ? tNetDataDeleteResult::Deleted : tNetDataDeleteResult::DeleteFailed;
}
