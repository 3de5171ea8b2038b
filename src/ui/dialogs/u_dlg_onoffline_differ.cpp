/*
 * Asks, in a modal dialog, how to settle the differences between a project and its device, and
 * returns the choice without acting on it. Ask either answers from the static test queue or builds
 * a dialog and calls Select. Select stores the session, the areas and the allowed choices, enables
 * one button per allowed choice and fills the area list. Selecting a row makes ShowAreaDiff ask
 * the session for that area's diff and colour it line by line. The transfer buttons go through
 * Choose, which accepts only a choice in m_allowed, and m_session is set only while exec runs.
 */
#include "dialogs/u_dlg_onoffline_differ.h"

#include "project/u_projectsession.h"
#include "ui_u_dlg_onoffline_differ.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QFontDatabase>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

QList<tDifferChoice>& DifferAnswers()
{
    static QList<tDifferChoice> answers;
    return answers;
}

QList<TfrmDLGDifferSettings::tCall>& DifferCallLog()
{
    static QList<TfrmDLGDifferSettings::tCall> calls;
    return calls;
}

// Pairs an area name as the session spells it with the translation id of its caption. QT_TRID_NOOP
// only marks the id; AreaCaption translates it at lookup time, so a language change takes effect
// on the next lookup.
struct tAreaCaption
{
    const char* Area;
    const char* Id;
};

// The areas in the order of the configuration text.
const tAreaCaption kAreaCaptions[] = {
    //% "Device name and access"
    {"Device", QT_TRID_NOOP("frmDLGDifferSettings.IDS_0")},
    //% "Extra settings"
    {"ExtraSets", QT_TRID_NOOP("frmDLGDifferSettings.IDS_1")},
    //% "Syslog"
    {"Syslog", QT_TRID_NOOP("frmDLGDifferSettings.IDS_2")},
    //% "Network learning"
    {"NetCap", QT_TRID_NOOP("frmDLGDifferSettings.IDS_3")},
    //% "Time"
    {"Time", QT_TRID_NOOP("frmDLGDifferSettings.IDS_4")},
    //% "Operation mode"
    {"Mode", QT_TRID_NOOP("frmDLGDifferSettings.IDS_5")},
    //% "Users"
    {"Users", QT_TRID_NOOP("frmDLGDifferSettings.IDS_6")},
    //% "Interfaces"
    {"Network", QT_TRID_NOOP("frmDLGDifferSettings.IDS_7")},
    //% "Source NAT"
    {"NAT.SNAT", QT_TRID_NOOP("frmDLGDifferSettings.IDS_8")},
    //% "1:1 NAT"
    {"NAT.SimpleNAT", QT_TRID_NOOP("frmDLGDifferSettings.IDS_9")},
    //% "Network NAT"
    {"NAT.NetworkNAT", QT_TRID_NOOP("frmDLGDifferSettings.IDS_10")},
    //% "Port forwarding WAN > LAN"
    {"NAT.DNAT.WAN2LAN", QT_TRID_NOOP("frmDLGDifferSettings.IDS_11")},
    //% "Port forwarding LAN > WAN"
    {"NAT.DNAT.LAN2WAN", QT_TRID_NOOP("frmDLGDifferSettings.IDS_12")},
    //% "Packet filter WAN > LAN"
    {"Packetfilter.WAN2LAN", QT_TRID_NOOP("frmDLGDifferSettings.IDS_13")},
    //% "Packet filter LAN > WAN"
    {"Packetfilter.LAN2WAN", QT_TRID_NOOP("frmDLGDifferSettings.IDS_14")},
    //% "Static routes"
    {"Staticroutes", QT_TRID_NOOP("frmDLGDifferSettings.IDS_15")},
};

// Colours that read on light and dark backgrounds alike.
QTextCharFormat LineFormat(const QString& _line)
{
    // The "---" and "+++" header tests come before the single "-" and "+" tests because headers
    // start with those characters too; in the other order, headers would be coloured as removed or
    // added lines.
    QTextCharFormat f;
    if (_line.startsWith(QLatin1String("---")) || _line.startsWith(QLatin1String("+++")))
        f.setFontWeight(QFont::Bold);
    else if (_line.startsWith(QLatin1String("@@")))
        f.setForeground(QColor(0x3a, 0x7b, 0xd5));
    else if (_line.startsWith(QLatin1Char('-')))
        f.setForeground(QColor(0xc0, 0x39, 0x2b));
    else if (_line.startsWith(QLatin1Char('+')))
        f.setForeground(QColor(0x1e, 0x8e, 0x3e));
    // Context lines keep the default format and so the editor's own colours.
    return f;
}

} // namespace

TfrmDLGDifferSettings::TfrmDLGDifferSettings(QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TfrmDLGDifferSettings>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDLGDifferSettings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A fixed-width font keeps the columns of the diff lines aligned.
    ui->memDiff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // With stretch factors 1 and 3, the second pane of the splitter takes three times as much of
    // any extra width as the first.
    ui->splDiff->setStretchFactor(0, 1);
    ui->splDiff->setStretchFactor(1, 3);
    connect(ui->btnTransferOff2Online, &QPushButton::clicked, this, [this] { btnTransferOff2OnlineClick(); });
    connect(ui->btnTransferOn2Offline, &QPushButton::clicked, this, [this] { btnTransferOn2OfflineClick(); });
    connect(ui->btnTransferStayOnline, &QPushButton::clicked, this, [this] { btnTransferStayOnlineClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(ui->lstAreas, &QListWidget::currentRowChanged, this,
            [this](int _row) { lstAreasCurrentRowChanged(_row); });
    RetranslateTexts(this);
}

TfrmDLGDifferSettings::~TfrmDLGDifferSettings() = default;

tDifferChoice TfrmDLGDifferSettings::Ask(QWidget* _parent, tProjectSession& _session,
                                         const QStringList& _areas, const QList<tDifferChoice>& _allowed)
{
    if (!DifferAnswers().isEmpty()) {
        // The log keeps the areas and allowed choices, so the call can be inspected without a
        // window.
        DifferCallLog().append({_areas, _allowed});
        return DifferAnswers().takeFirst();
    }
    TfrmDLGDifferSettings dlg(_parent);
    return dlg.Select(_session, _areas, _allowed);
}

tDifferChoice TfrmDLGDifferSettings::Select(tProjectSession& _session, const QStringList& _areas,
                                            const QList<tDifferChoice>& _allowed)
{
    m_session = &_session;
    m_areas = _areas;
    m_allowed = _allowed;
    // Reset so that a reused instance never returns an earlier choice.
    m_choice = tDifferChoice::Cancel;

    ui->btnTransferOff2Online->setEnabled(_allowed.contains(tDifferChoice::Upload));
    ui->btnTransferOn2Offline->setEnabled(_allowed.contains(tDifferChoice::Download));
    ui->btnTransferStayOnline->setEnabled(_allowed.contains(tDifferChoice::StayOnline));
    // With no areas, the list and the diff pane are hidden and only the buttons remain.
    ui->splDiff->setVisible(!_areas.isEmpty());
    FillAreas();
    ui->btnCancel->setFocus(Qt::OtherFocusReason);

    const int result = exec();
    // m_session points at the caller's session, which is only guaranteed for this call. Clearing
    // it makes a later ShowAreaDiff, for example on a language change, show nothing.
    m_session = nullptr;
    // Any rejection, whether Escape, the frame or Cancel, maps to Cancel whatever m_choice holds.
    return result == QDialog::Accepted ? m_choice : tDifferChoice::Cancel;
}

QString TfrmDLGDifferSettings::AreaCaption(const QString& _area)
{
    // A linear, case-sensitive search over the 16 entries.
    for (const tAreaCaption& c : kAreaCaptions)
        if (_area == QLatin1String(c.Area))
            return qtTrId(c.Id);
    // An unknown name, such as "VPN", is shown unchanged.
    return _area;
}

void TfrmDLGDifferSettings::Choose(tDifferChoice _choice)
{
    // A disabled button cannot be clicked; this keeps a choice outside the list from slipping
    // through a programmatic click as well.
    if (!m_allowed.contains(_choice))
        return;
    m_choice = _choice;
    accept();
}

void TfrmDLGDifferSettings::btnTransferOff2OnlineClick()
{
    Choose(tDifferChoice::Upload);
}

void TfrmDLGDifferSettings::btnTransferOn2OfflineClick()
{
    Choose(tDifferChoice::Download);
}

void TfrmDLGDifferSettings::btnTransferStayOnlineClick()
{
    Choose(tDifferChoice::StayOnline);
}

void TfrmDLGDifferSettings::btnCancelClick()
{
    m_choice = tDifferChoice::Cancel;
    reject();
}

void TfrmDLGDifferSettings::FillAreas()
{
    // Remembers the selection so that a refill after a language change keeps it; qMax turns -1 (no
    // selection, as on the first fill) into 0.
    const int row = qMax(0, ui->lstAreas->currentRow());
    // Blocks currentRowChanged during the clear and refill, so the diff is rebuilt once at the end
    // rather than for every change.
    const QSignalBlocker block(ui->lstAreas);
    ui->lstAreas->clear();
    for (const QString& area : m_areas) {
        auto* item = new QListWidgetItem(AreaCaption(area), ui->lstAreas);
        // The raw area name goes to the session, because the shown text is translated.
        item->setData(Qt::UserRole, area);
        item->setToolTip(area);
    }
    if (!m_areas.isEmpty())
        ui->lstAreas->setCurrentRow(qMin(row, int(m_areas.size()) - 1));
    ShowAreaDiff();
}

void TfrmDLGDifferSettings::lstAreasCurrentRowChanged(int)
{
    ShowAreaDiff();
}

void TfrmDLGDifferSettings::ShowAreaDiff()
{
    ui->memDiff->clear();
    const QListWidgetItem* item = ui->lstAreas->currentItem();
    // Outside Select, or with no row selected, the pane stays empty.
    if (!m_session || !item)
        return;
    //% "Device"
    const QString device = qtTrId("frmDLGDifferSettings.IDS_16");
    //% "Project"
    const QString project = qtTrId("frmDLGDifferSettings.IDS_17");
    const QString diff = m_session->AreaDiff(item->data(Qt::UserRole).toString(), device, project);
    if (diff.isEmpty()) {
        //% "The configuration lines of this area are the same on both sides; it differs in values that
        //% the configuration text does not show."
        ui->memDiff->setPlainText(qtTrId("frmDLGDifferSettings.IDS_18"));
        return;
    }
    QStringList lines = diff.split(QLatin1Char('\n'));
    // A diff that ends with a newline splits into a trailing empty string; dropping it avoids an
    // empty last block.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QTextCursor cursor(ui->memDiff->document());
    for (int i = 0; i < lines.size(); ++i) {
        // A block is inserted between lines, not after each one, so no empty block is left at the
        // end.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines.at(i), LineFormat(lines.at(i)));
    }
    // Moves the view back to the top after the inserts left the cursor at the end.
    ui->memDiff->moveCursor(QTextCursor::Start);
}

void TfrmDLGDifferSettings::Retranslate()
{
    RetranslateTexts(this);
    // The list texts come from AreaCaption, so the list is rebuilt to pick up the new language;
    // the current row is kept by FillAreas.
    FillAreas();
}

void TfrmDLGDifferSettings::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}

void TfrmDLGDifferSettings::QueueAnswer(tDifferChoice _choice)
{
    DifferAnswers().append(_choice);
}

void TfrmDLGDifferSettings::ClearQueue()
{
    DifferAnswers().clear();
}

const QList<TfrmDLGDifferSettings::tCall>& TfrmDLGDifferSettings::Calls()
{
    return DifferCallLog();
}

void TfrmDLGDifferSettings::ClearCalls()
{
    DifferCallLog().clear();
}
