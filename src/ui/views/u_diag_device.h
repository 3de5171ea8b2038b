#pragma once
// The device diagnosis page: identity and firmware, digital inputs, uptime, CPU load, clock, free
// memory, and per interface its address, link, traffic counters and a graph of the traffic over
// the last minutes. Refreshed from "show diag" while shown and connected (TfrmDiagPage).

#include "views/u_diag_page.h"
#include "widgets/u_trafficgraph.h"

#include <QElapsedTimer>
#include <array>
#include <memory>

namespace Ui {
class TfrmDiagDevice;
}
class QGroupBox;
class QLabel;
struct tDGInterfaceGlobal;

class TfrmDiagDevice : public TfrmDiagPage
{
    Q_OBJECT
public:
    TfrmDiagDevice(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmDiagDevice() override;

    // The interfaces shown, in the order of their groups: WAN (Ether0), LAN 1 (Ether3), LAN 2
    // (Ether2), LAN 3 (Ether1), USB (USB0).
    enum tPort
    {
        pWAN,
        pLAN1,
        pLAN2,
        pLAN3,
        pUSB,
        pCount
    };
    const tTrafficHistory& Traffic(tPort _port) const { return m_traffic[_port]; }
    // How far back the graphs reach (5 minutes); the history starts anew. Tests shorten it.
    void SetTrafficSpanMs(qint64 _ms);
    // Whether a mark (shpDI1, shpWANLink, …) is lit.
    static bool MarkLit(const QLabel* _mark);

protected:
    tDiagRefreshResult Fetch(tProjectSession& _session) override;
    void Fetched() override;
    void FillControls() override;
    void Retranslate() override;

private:
    struct tPortControls
    {
        QGroupBox* Group;
        QLabel* Mark;
        QLabel* Link;
        QLabel* IP;
        QLabel* Traffic;
        TTrafficGraph* Graph;
    };
    const tDGInterfaceGlobal& Interface(tPort _port) const;
    static void SetMark(QLabel* _mark, bool _lit);
    void TrafficOfShownProject();

    std::unique_ptr<Ui::TfrmDiagDevice> ui;
    std::array<tPortControls, pCount> m_ports{};
    std::array<tTrafficHistory, pCount> m_traffic;
    QElapsedTimer m_clock;
    // The project the traffic history belongs to.
    QString m_trafficProject;
};
