/*
 * Fills the device diagnosis page and keeps a traffic history per interface. After each answered
 * fetch, Fetched adds the received and sent counters of the five ports to their histories.
 * FillControls writes the project's diagnosis data into labels, marks and group titles. m_ports,
 * m_traffic and the caption ids are all indexed by tPort, and Interface maps each tPort to its
 * diag interface, so a group always shows one interface. Both paths call TrafficOfShownProject
 * first, so a history never mixes two projects.
 */
#include "views/u_diag_device.h"

#include "diagnostics/u_diag.h"
#include "diagnostics/u_diagformat.h"
#include "i18n/u_language.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "ui_u_diag_device.h"
#include "widgets/u_translate.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace {
// The device's own word for a link; compared as the device prints it, whatever the display language.
const QString kConnected = QStringLiteral("connected");

// Indexed by tPort, so the order must match the enum and m_ports; the ids are translated at fill
// time, so each refill follows the current language.
const char* const kCaptionIds[] = {
    //% "WAN Interface"
    QT_TRID_NOOP("frmDiagDevice.IDS_0"),
    //% "LAN 1 Interface"
    QT_TRID_NOOP("frmDiagDevice.IDS_3"),
    //% "LAN 2 Interface"
    QT_TRID_NOOP("frmDiagDevice.IDS_2"),
    //% "LAN 3 Interface"
    QT_TRID_NOOP("frmDiagDevice.IDS_1"),
    //% "USB Interface"
    QT_TRID_NOOP("frmDiagDevice.IDS_4"),
};

// Shows an en dash for a value the device did not report, so a missing field never reads as blank.
QString Dash(const QString& _text)
{
    return _text.isEmpty() ? QStringLiteral("–") : _text;
}
} // namespace

TfrmDiagDevice::TfrmDiagDevice(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmDiagPage(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmDiagDevice>())
{
    setObjectName(QStringLiteral("frmDiagDevice"));
    SetUpForm(*ui, "frmDiagDevice.Caption");
    SetCountdownBar(ui->pgbTimer);
    // Each row follows the field order of tPortControls, and its index is the tPort value.
    m_ports = {
        {{ui->gbxWAN, ui->shpWANLink, ui->lblWANLink, ui->lblWANIP, ui->lblWANTraffic, ui->grfWAN},
         {ui->gbxLAN1, ui->shpLAN1Link, ui->lblLAN1Link, ui->lblLAN1IP, ui->lblLAN1Traffic, ui->grfLAN1},
         {ui->gbxLAN2, ui->shpLAN2Link, ui->lblLAN2Link, ui->lblLAN2IP, ui->lblLAN2Traffic, ui->grfLAN2},
         {ui->gbxLAN3, ui->shpLAN3Link, ui->lblLAN3Link, ui->lblLAN3IP, ui->lblLAN3Traffic, ui->grfLAN3},
         {ui->gbxUSB, ui->shpUSBLink, ui->lblUSBLink, ui->lblUSBIP, ui->lblUSBTraffic, ui->grfUSB}}};
    // Each graph keeps a pointer into m_traffic. The array never moves, and SetTrafficSpanMs
    // assigns its elements in place, so the pointers stay valid for the page's life.
    for (int p = 0; p < pCount; ++p)
        m_ports[p].Graph->SetHistory(&m_traffic[p]);
    const auto legend = [](QLabel* _l, const QColor& _c) {
        _l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(_c.name()));
    };
    legend(ui->lblLegendRx, TTrafficGraph::RxColor());
    legend(ui->lblLegendTx, TTrafficGraph::TxColor());
    SetMark(ui->shpDI1, false);
    SetMark(ui->shpDI2, false);
    // Started once; its elapsed milliseconds time-stamp every traffic sample, so samples are
    // spaced by real time between fetches.
    m_clock.start();
    RetranslateTexts(this);
}

TfrmDiagDevice::~TfrmDiagDevice() = default;

// A null mark reads as unlit; the state comes from the "lit" property that SetMark stores, not
// from the style sheet.
bool TfrmDiagDevice::MarkLit(const QLabel* _mark)
{
    return _mark && _mark->property("lit").toBool();
}

void TfrmDiagDevice::SetMark(QLabel* _mark, bool _lit)
{
    _mark->setProperty("lit", _lit);
    _mark->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080; border-radius: 7px;")
            .arg(_lit ? QStringLiteral("#22b14c") : QStringLiteral("#ffffff")));
}

// WAN, LAN 1, LAN 2 and LAN 3 are Ether0, Ether3, Ether2 and Ether1; pUSB and any other value fall
// to USB0.
const tDGInterfaceGlobal& TfrmDiagDevice::Interface(tPort _port) const
{
    const tDGInterface& i = Project()->Diag.Interfaces;
    switch (_port) {
    case pWAN:
        return i.Ether0;
    case pLAN1:
        return i.Ether3;
    case pLAN2:
        return i.Ether2;
    case pLAN3:
        return i.Ether1;
    default:
        return i.USB0;
    }
}

tDiagRefreshResult TfrmDiagDevice::Fetch(tProjectSession& _session)
{
    return _session.RefreshDiag();
}

// Replacing each history discards every sample taken so far, while the graphs keep pointing at the
// same elements.
void TfrmDiagDevice::SetTrafficSpanMs(qint64 _ms)
{
    for (tTrafficHistory& h : m_traffic)
        h = tTrafficHistory(_ms);
}

void TfrmDiagDevice::TrafficOfShownProject()
{
    // The history belongs to one project: another one shown starts it anew.
    const QString name = ProjectName();
    // The same project name keeps the history going; a new name, an empty one included, clears the
    // samples of every port once.
    if (name == m_trafficProject)
        return;
    for (tTrafficHistory& h : m_traffic)
        h.Clear();
    m_trafficProject = name;
}

void TfrmDiagDevice::Fetched()
{
    TrafficOfShownProject();
    const qint64 now = m_clock.elapsed();
    for (int p = 0; p < pCount; ++p) {
        const tDGInterfaceGlobal& i = Interface(tPort(p));
        m_traffic[p].Add(now, i.RX.packets, i.TX.packets);
    }
}

void TfrmDiagDevice::FillControls()
{
    if (!ValidProject())
        return;
    const tDiag& d = Project()->Diag;
    ui->lblSerial->setText(Dash(d.System.Serialnum.value));
    //% "Bootbank "
    ui->lblFirmware->setText(Dash(d.System.Version.value) + QLatin1Char('\n') +
                             qtTrId("frmDiagDevice.IDS_5") + Dash(d.System.Bootbank.value));
    // Only the exact text "1" lights an input; an empty or any other value shows it off.
    SetMark(ui->shpDI1, d.Syslive.DIn1.value == QLatin1String("1"));
    SetMark(ui->shpDI2, d.Syslive.DIn2.value == QLatin1String("1"));
    // No uptime read is no uptime, not "0 s".
    ui->lblUptime->setText(d.Syslive.Uptime.datetime.isEmpty() ? Dash(QString())
                                                               : GetUptime(d.Syslive.Uptime.datetime));
    ui->lblCPU->setText(d.Syslive.Cpuload.value.isEmpty() ? Dash(QString())
                                                          : d.Syslive.Cpuload.value + QStringLiteral(" %"));
    ui->lblClock->setText(Dash(d.Clock.DateTime.value));
    const tDGMemInfoGlobal& free = d.MemInfo.Free;
    const tDGMemInfoGlobal& total = d.MemInfo.Total;
    // Free memory with its unit, then the total when known: free 120 MB and total 256 MB give "120
    // MB of 256 MB", and no free value with that total gives "– of 256 MB".
    QString memory = free.num.isEmpty() ? Dash(QString()) : free.num + QLatin1Char(' ') + free.scale;
    if (!total.num.isEmpty())
        //% " of "
        memory += qtTrId("frmDiagDevice.IDS_6") + total.num + QLatin1Char(' ') + total.scale;
    ui->lblMemory->setText(memory);
    // In the chosen language's format, not the system's.
    ui->lblLastUpdate->setText(d.FileTime.isValid() ? DiagFileAgeText(d.FileTime, LanguageLocale())
                                                    : Dash(d.FileAge));

    // Checked here as well as in Fetched, so a refill for another project clears the old curves
    // before the graphs repaint, even without a fetch.
    TrafficOfShownProject();
    for (int p = 0; p < pCount; ++p) {
        const tDGInterfaceGlobal& i = Interface(tPort(p));
        tPortControls& c = m_ports[p];
        // An interface the device did not report has no address to name.
        c.Group->setTitle(i.MAC.value.isEmpty() ? qtTrId(kCaptionIds[p])
                                                : qtTrId(kCaptionIds[p]) + QStringLiteral(" (") +
                                                      i.MAC.value + QLatin1Char(')'));
        // An exact match against the device's word; any other state, an empty one included, counts
        // as no link.
        const bool link = i.State.value == kConnected;
        SetMark(c.Mark, link);
        //% "Link up"
        const QString up = qtTrId("frmDiagDevice.IDS_7");
        //% "No link"
        const QString down = qtTrId("frmDiagDevice.IDS_8");
        c.Link->setText(link ? up : down);
        // Shown as address/mask; without an address a mask alone is not shown.
        c.IP->setText(i.IP.Address.isEmpty() ? Dash(QString()) : i.IP.Address + QLatin1Char('/') + i.IP.Mask);
        //% "Rx: "
        const QString rx = qtTrId("frmDiagDevice.IDS_9");
        //% "Tx: "
        const QString tx = qtTrId("frmDiagDevice.IDS_11");
        //% " (dropped: "
        const QString dropped = qtTrId("frmDiagDevice.IDS_10");
        // Received and sent on lines of their own: read at a glance, and narrow enough for the group.
        c.Traffic->setText(rx + GetByteUnit(i.RX.packets) + dropped + Dash(i.RX.dropped) +
                           QStringLiteral(")\n") + tx + GetByteUnit(i.TX.packets) + dropped +
                           Dash(i.TX.dropped) + QLatin1Char(')'));
        c.Graph->update();
    }
}

// Only with a project bound; rebuilding the texts through Refill picks up the translated captions
// and the date format of the new language.
void TfrmDiagDevice::Retranslate()
{
    if (ValidProject())
        Refill();
}
