/*
 * Shows and edits the device's time settings: the NTP switch, server, poll interval and retries,
 * the zone from a fixed list, and the default date and time. FillControls writes the System().Time
 * record into the controls. ReadControls checks the NTP server first and only then writes every
 * control back into that record. ValuesText gives the NTP part as one comma-separated line. The
 * check box, zone list and date and time edits call ControlChanged, the three text fields are
 * handed to WatchText under the Time area, and ControlChanged passes a change to SettingsChanged
 * unless blockchange is set.
 */
#include "views/u_cv_time.h"

#include "ui_u_cv_time.h"
#include "views/u_servicefields.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
// The only area this view lists in Areas, and the one its text fields are watched under.
const QString kTime = QStringLiteral("Time");

// "2017-05-20/15:30:00": the date, anything that is not a digit, the time.
bool ReadDefault(const QString& _text, QDateTime& _out)
{
    // The pattern takes a year of 1 to 4 digits, then month, day, hour, minute and second of 1 or
    // 2 digits, any run of non-digits between date and time, and blanks around;
    // "2017-05-20/15:30:00" gives 2017, 5, 20, 15, 30 and 0.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\D+(\\d{1,2}):(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = re.match(_text);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // A number the pattern allows but the calendar does not, such as month 13 or hour 25, makes
    // QDate or QTime invalid, so the text is refused and _out stays untouched.
    if (!d.isValid() || !t.isValid())
        return false;
    _out = QDateTime(d, t);
    return true;
}
} // namespace

// Built once on the first call; the zone list is filled from it in the same order, so an index in
// the list is an index here.
const QStringList& TfrmTime::Timezones()
{
    static const QStringList zones = {
        "Pacific/Honolulu",
        "Pacific/Noumea",
        "GMT",
        "Australia/Sydney",
        "Australia/Brisbane",
        "Australia/Adelaide",
        "Australia/Darwin",
        "Europe/Paris",
        "Europe/London",
        "Europe/Moscow",
        "America/Chicago",
        "America/Caracas",
        "America/Anchorage",
        "America/Denver",
        "America/Los_Angeles",
        "America/New_York",
        "America/Sao_Paulo",
        "Asia/Hong_Kong",
        "Asia/Dubai",
        "Asia/Karachi",
        "Asia/Tokyo",
        "Asia/Dhaka",
        "GMT0",
        "UCT",
        "NZ",
        "HST",
        "GB",
        "GMT-0",
        "UTC",
        "PRC",
        "W-SU",
        "EST",
        "GMT+0",
        "CET",
        "Etc/GMT-13",
        "Etc/GMT",
        "Etc/GMT-6",
        "Etc/GMT+3",
        "Etc/GMT+6",
        "Etc/GMT+7",
        "Etc/GMT+9",
        "Etc/GMT+12",
        "Etc/GMT-2",
        "Etc/GMT0",
        "Etc/UCT",
        "Etc/GMT-12",
        "Etc/GMT+11",
        "Etc/GMT-10",
        "Etc/GMT+1",
        "Etc/GMT-0",
        "Etc/UTC",
        "Etc/GMT-3",
        "Etc/GMT-7",
        "Etc/GMT+10",
        "Etc/GMT+0",
        "Etc/GMT-11",
        "Etc/Zulu",
        "Etc/GMT+2",
        "Etc/Greenwich",
        "Etc/GMT-9",
        "Etc/GMT+4",
        "Etc/GMT-5",
        "Etc/GMT+5",
        "Etc/GMT-14",
        "Etc/GMT-4",
        "Etc/GMT+8",
        "Etc/Universal",
        "Etc/GMT-8",
        "Etc/GMT-1",
        "Zulu",
        "Greenwich",
        "WET",
        "EST5EDT",
        "ROK",
        "ROC",
        "MST7MDT",
        "PST8PDT",
        "zone.tab",
        "CST6CDT",
        "Africa/Cairo",
        "iso3166.tab",
        "MET",
        "NZ-CHAT",
        "EET",
        "MST",
        "Universal",
    };
    return zones;
}

TfrmTime::TfrmTime(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmTime>())
{
    setObjectName(QStringLiteral("frmTime"));
    SetUpForm(*ui, "frmTime.Caption");
    // Added in list order so that FillControls can turn a stored zone into a list index with
    // indexOf.
    ui->cbxTimezone->addItems(Timezones());
    ui->cbxTimezone->setMaxVisibleItems(20);
    // The same formats ReadControls uses to write the default time back.
    ui->edtDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    ui->edtTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // Only digits can be typed; an emptied field means the area's default.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    // Each validator is parented to its edit, which deletes it.
    for (QLineEdit* e : {ui->edtInterval, ui->edtRetries})
        e->setValidator(new QRegularExpressionValidator(digits, e));
    RetranslateTexts(this);

    connect(ui->cbxEnable, &QCheckBox::toggled, this, &TfrmTime::ControlChanged);
    for (QLineEdit* e : {ui->edtServer, ui->edtInterval, ui->edtRetries})
        WatchText(e, kTime);
    connect(ui->cbxTimezone, &QComboBox::currentIndexChanged, this, &TfrmTime::ControlChanged);
    connect(ui->edtDate, &QDateEdit::dateChanged, this, &TfrmTime::ControlChanged);
    connect(ui->edtTime, &QTimeEdit::timeChanged, this, &TfrmTime::ControlChanged);
}

TfrmTime::~TfrmTime() = default;

QStringList TfrmTime::Areas() const
{
    return {kTime};
}

bool TfrmTime::MayEdit() const
{
    return ProjectUserName() == QLatin1String("admin");
}

void TfrmTime::ControlChanged()
{
    if (blockchange)
        return;
    SettingsChanged();
}

void TfrmTime::FillControls()
{
    const tSetTime& t = System().Time;
    // A zone read from a device that the list does not know leaves the list without a selection.
    ui->cbxTimezone->setCurrentIndex(Timezones().indexOf(t.Timeset.Zone.value));
    QDateTime when;
    // A default that ReadDefault refuses, for example an empty text or "2017-13-01/10:00:00",
    // shows the current date and time instead, and the next ReadControls writes those back.
    if (!ReadDefault(t.Timeset.Default.value, when))
        when = QDateTime::currentDateTime();
    ui->edtDate->setDate(when.date());
    ui->edtTime->setTime(when.time());
    // The stored texts are read through GetFromString, so the fields show the number that type
    // reads, not the stored text itself.
    ui->edtInterval->setText(QString::number(tSetNTPInterval::GetFromString(t.NTP.interval.value)));
    ui->edtRetries->setText(QString::number(tSetNTPRetry::GetFromString(t.NTP.retry.value)));
    ui->edtServer->setText(t.NTP.server.value);
    ui->cbxEnable->setChecked(tSetNTPEnable::GetFromString(t.NTP.enable.value));
}

bool TfrmTime::ReadControls()
{
    // The check runs on a copy of the NTP values with only the server and the switch taken from
    // the controls; a refused server returns before anything is written, so System().Time stays as
    // it was.
    tSetNTPVals ntp = System().Time.NTP;
    ntp.server.value = ui->edtServer->text();
    ntp.enable.value = tSetNTPEnable::GetFromBool(ui->cbxEnable->isChecked());
    if (const tServiceCheck bad = CheckNTP(ntp))
        return RefuseServiceField(ui->edtServer, bad);
    ClearFieldMark(ui->edtServer);
    tSetTime& t = System().Time;
    // Without a selection the stored zone stays: it may be one the list does not know.
    if (ui->cbxTimezone->currentIndex() >= 0)
        t.Timeset.Zone.value = ui->cbxTimezone->currentText();
    // Written as "yyyy-MM-dd/HH:mm:ss", a form ReadDefault reads again, for example
    // "2017-05-20/15:30:00".
    t.Timeset.Default.value = ui->edtDate->date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') +
                              ui->edtTime->time().toString(QStringLiteral("HH:mm:ss"));
    // The typed digits go through GetFromString and back through GetFromInt, so the stored text is
    // in that type's own form rather than the raw field text.
    t.NTP.interval.value =
        tSetNTPInterval::GetFromInt(tSetNTPInterval::GetFromString(ui->edtInterval->text()));
    t.NTP.retry.value = tSetNTPRetry::GetFromInt(tSetNTPRetry::GetFromString(ui->edtRetries->text()));
    t.NTP.server.value = ui->edtServer->text();
    t.NTP.enable.value = tSetNTPEnable::GetFromBool(ui->cbxEnable->isChecked());
    return true;
}

QString TfrmTime::ValuesText() const
{
    // Only the four NTP values, in the order switch, server, interval, retries; the zone and the
    // default time are not part of this line.
    const tSetNTPVals& n = System().Time.NTP;
    return QStringList{n.enable.value, n.server.value, n.interval.value, n.retry.value}.join(
        QLatin1Char(','));
}

QString TfrmTime::ChangeLine(const QString& _old, const QString& _new) const
{
    //% "Time changed from "
    return qtTrId("frmTime.IDS_3") + _old +
           //% " to "
           qtTrId("frmTime.IDS_4") + _new;
}

QString TfrmTime::DiscardLine(const QString& _area) const
{
    // One line for the whole view, since Time is its only area.
    Q_UNUSED(_area);
    //% "Discard settings from Time"
    return qtTrId("frmTime.IDS_0");
}
