// The system views on a project in memory (offline): time, syslog, network learning, operation
// mode, device information, the device page and the start page. What each stores for empty or
// unreadable input, who may edit, the bridge level's note, the device page's variants, and the
// screenshots in both languages.
#include "../support/kx_gui_support.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_deviceinfo.h"
#include "views/u_cv_devicemain.h"
#include "views/u_cv_netlist.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_start.h"
#include "views/u_cv_syslog.h"
#include "views/u_cv_time.h"
#include "views/u_diag_device.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString. Every expected text and typed value here goes through it,
// so non-ASCII text such as the dash on the diagnosis labels compares exactly as the views produce
// it.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// Holds one project in the offline store and a single slot for the view under test. Show fills
// that slot and replaces its view only when a different class is asked for.
class SystemViews : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        // The connection settings start from their defaults, so the device page's expectations
        // rest on known values rather than on whatever the project held.
        AddProject([](tSetSystem& s) { s.LocalSettings.ConnectSets.SetDefault(); });
        // The local settings (the connection's) are stored at once too.
        applyLocalChanges = true;
    }
    void TearDown() override
    {
        // The view was built with a pointer to the fixture's store, so it is destroyed here,
        // before the base teardown runs.
        view.reset();
        tOfflineViewTest::TearDown();
    }

    // The view of class T shown as the main window shows it: an edit is applied at once.
    template <typename T> T* Show()
    {
        // A view that already is a T is kept and shown again, so repeated Show<T>() calls refill
        // the same widget. The callback passed as the second argument takes a name and yields null
        // for every name.
        if (!qobject_cast<T*>(view.get()))
            view = std::make_unique<T>(&store, [](const QString&) { return nullptr; });
        // A failed show is reported, but the test goes on and the cast below still returns the
        // object.
        EXPECT_TRUE(ShowView(view.get()));
        // The branch above leaves only a T in the slot, which is why static_cast is enough here.
        return static_cast<T*>(view.get());
    }
    // Finds a child control of the current view by its object name.
    template <typename T> T* C(const char* _name) { return Ctl<T>(view.get(), _name); }

    // Owns the one view that is shown at a time. Show replaces it and TearDown releases it.
    std::unique_ptr<TfrmViewBase> view;
};

} // namespace

TEST_F(SystemViews, TimeZoneListHoldsTheDevicesZonesInOrder)
{
    const QStringList& zones = TfrmTime::Timezones();
    ASSERT_EQ(zones.size(), 86);
    EXPECT_EQ(zones.first(), S("Pacific/Honolulu"));
    EXPECT_EQ(zones.at(7), S("Europe/Paris"));
    EXPECT_EQ(zones.at(34), S("Etc/GMT-13"));
    EXPECT_EQ(zones.at(77), S("zone.tab"));
    EXPECT_EQ(zones.last(), S("Universal"));
    // A set drops repeated names, so equal sizes show that each of the 86 entries is unique.
    EXPECT_EQ(QSet<QString>(zones.begin(), zones.end()).size(), 86);
    Show<TfrmTime>();
    EXPECT_EQ(C<QComboBox>("cbxTimezone")->count(), 86);
    // The combo box is filled from the same list, and the project's stored zone selects its entry,
    // which with this project is index 7.
    EXPECT_EQ(C<QComboBox>("cbxTimezone")->currentText(), S("Europe/Paris"));
}

TEST_F(SystemViews, TimeViewFillsAndStoresWithItsDefaults)
{
    // A value that is not a number, to see what the interval field shows and what a later Discard
    // brings back.
    System().Time.NTP.interval.value = S("x");
    Show<TfrmTime>();
    // Date and time are split out of the project's default time, which is stored as
    // "yyyy-MM-dd/hh:mm:ss" (see the check further down).
    EXPECT_EQ(C<QDateEdit>("edtDate")->date(), QDate(2017, 5, 20));
    EXPECT_EQ(C<QTimeEdit>("edtTime")->time(), QTime(15, 30, 0));
    EXPECT_EQ(C<QLineEdit>("edtInterval")->text(), S("2")); // not a number shows the default

    // Only digits can be typed.
    C<QLineEdit>("edtRetries")->clear();
    // keyClicks sends each character as a key. The field drops 'a' and '-', so "12" remains, and
    // Return ends the editing, which stores the value at once.
    QTest::keyClicks(C<QLineEdit>("edtRetries"), S("1a-2"));
    QTest::keyClick(C<QLineEdit>("edtRetries"), Qt::Key_Return);
    EXPECT_EQ(C<QLineEdit>("edtRetries")->text(), S("12"));
    EXPECT_EQ(System().Time.NTP.retry.value, S("12"));

    // An emptied field stores its default: 2 for the interval and 3 for the retries. A number is
    // stored as typed.
    const struct
    {
        const char* Field;
        const char* Typed;
        const char* Stored; // interval, retries
    } cases[] = {{"edtInterval", "24", "24"}, {"edtInterval", "", "2"}, {"edtRetries", "", "3"}};
    for (const auto& c : cases) {
        TypeText(C<QLineEdit>(c.Field), S(c.Typed));
        // Reads the stored value that belongs to the widget just edited.
        const QString stored =
            S(c.Field) == S("edtInterval") ? System().Time.NTP.interval.value : System().Time.NTP.retry.value;
        EXPECT_EQ(stored, S(c.Stored)) << c.Field << " '" << c.Typed << "'";
    }
    // Enabling is applied and logged first, so the "from" side of the server's log line already
    // reads "active". That line lists enable, server, interval and retries, with the interval back
    // at 2 after the empty case above.
    C<QCheckBox>("cbxEnable")->setChecked(true);
    TypeText(C<QLineEdit>("edtServer"), S("ntp.example"));
    EXPECT_EQ(System().Time.NTP.enable.value, S("active"));
    EXPECT_EQ(Lines(capplyed).last(),
              S("Time changed from active,pool.ntp.org,2,3 to active,ntp.example,2,3"));
    C<QComboBox>("cbxTimezone")->setCurrentText(S("Asia/Tokyo"));
    C<QTimeEdit>("edtTime")->setTime(QTime(8, 5, 9));
    EXPECT_EQ(System().Time.Timeset.Zone.value, S("Asia/Tokyo"));
    // Only the time part changes: the date 2017-05-20 is kept and 08:05:09 replaces 15:30:00 in
    // the joined "date/time" value.
    EXPECT_EQ(System().Time.Timeset.Default.value, S("2017-05-20/08:05:09"));

    // Discard goes back to the state before the first edit.
    cancel();
    // Discard brings back the snapshot taken before the first edit, including the unreadable
    // interval "x". A single discard line is logged for the Time area.
    EXPECT_EQ(System().Time.NTP.server.value, S("pool.ntp.org"));
    EXPECT_EQ(System().Time.NTP.interval.value, S("x"));
    EXPECT_EQ(Lines(cunchanged), QStringList{S("Discard settings from Time")});
}

TEST_F(SystemViews, UnreadableDefaultTimeAndUnknownZone)
{
    System().Time.Timeset.Default.value = S("sometime");
    System().Time.Timeset.Zone.value = S("Mars/Olympus");
    Show<TfrmTime>();
    // The current date and time is shown, and stored by the next apply.
    const QDate today = QDate::currentDate();
    // The view and the test each read today's date separately, so the check allows one day of
    // difference in case midnight falls between the two reads.
    EXPECT_LE(qAbs(C<QDateEdit>("edtDate")->date().daysTo(today)), 1);
    // An unknown zone selects no entry, so nothing in the list replaces it on apply.
    EXPECT_EQ(C<QComboBox>("cbxTimezone")->currentIndex(), -1);
    TypeText(C<QLineEdit>("edtServer"), S("ntp.example"));
    EXPECT_EQ(System().Time.NTP.server.value, S("ntp.example"));
    // Any apply writes the shown date back, so the unreadable default is replaced by a value that
    // starts with the date edit's date in "yyyy-MM-dd/" form.
    EXPECT_TRUE(System().Time.Timeset.Default.value.startsWith(
        C<QDateEdit>("edtDate")->date().toString(S("yyyy-MM-dd/"))))
        << System().Time.Timeset.Default.value.toStdString();
    // A zone the list does not know survives the apply.
    EXPECT_EQ(System().Time.Timeset.Zone.value, S("Mars/Olympus"));
}

TEST_F(SystemViews, SyslogOfflineStoresAtOnceAndAnEmptyPortIs514)
{
    Show<TfrmSyslog>();
    // The server's own Apply button exists for online use. Offline it stays hidden and the address
    // is stored as soon as it is set.
    EXPECT_TRUE(C<QToolButton>("tbtnApplyServer")->isHidden());
    C<TZQIPEdit>("edtServerIP")->SetIPAddress(S("192.168.0.20"));
    // Offline there is no button to wait for.
    EXPECT_TRUE(C<QToolButton>("tbtnApplyServer")->isHidden());
    EXPECT_EQ(System().Syslog.values.server.value, S("192.168.0.20"));
    TypeText(C<QLineEdit>("edtPort"), S("6514"));
    // Typing 6514 and then emptying the field stores the default 514, not the earlier number.
    TypeText(C<QLineEdit>("edtPort"), QString());
    EXPECT_EQ(System().Syslog.values.port.value, S("514"));
    C<QComboBox>("cbxProtocol")->setCurrentIndex(1);
    // Level index 4 is stored as "4" and shown as "Warning". Protocol index 1 is stored as TCP.
    C<QComboBox>("cnbLevel")->setCurrentIndex(4);
    C<QCheckBox>("cbxEnable")->setChecked(true);
    // The log line lists enable, server, port, protocol and level. Only the enable part differs,
    // because the other edits were logged before this one.
    EXPECT_EQ(Lines(capplyed).last(),
              S("Syslog changed from off,192.168.0.20,514,TCP,4 to on,192.168.0.20,514,TCP,4"));
    EXPECT_EQ(C<QComboBox>("cnbLevel")->currentText(), S("Warning"));
}

TEST_F(SystemViews, AHalfTypedSyslogServerIsNeitherStoredNorSavedOffline)
{
    Show<TfrmSyslog>();
    TZQIPEdit* server = C<TZQIPEdit>("edtServerIP");
    server->SetIPAddress(S("192.168.0.20"));
    ASSERT_EQ(System().Syslog.values.server.value, S("192.168.0.20"));
    TfrmMessage::ClearCalls();
    // Clearing the last octet leaves an incomplete address. The store keeps the last whole
    // address, and no message appears while typing.
    server->Field(3)->clear();
    // Said when the page is saved or left, not while typing.
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
    EXPECT_EQ(System().Syslog.values.server.value, S("192.168.0.20"));
    // The answer is queued before CheckPage so that the modal message returns at once.
    TfrmMessage::QueueAnswer(mrOk);
    // CheckPage refuses while the address is incomplete and shows exactly one message naming the
    // reason.
    EXPECT_FALSE(view->CheckPage());
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls()[0].Message, S("The Syslog Server IP Address is incomplete."));
    // Filling the octet again completes the address, which is stored at once, and the page check
    // then passes.
    server->Field(3)->setText(S("21"));
    EXPECT_EQ(System().Syslog.values.server.value, S("192.168.0.21"));
    EXPECT_TRUE(view->CheckPage());
}

TEST_F(SystemViews, NetlistStoresModeAndLimit)
{
    Show<TfrmNetlist>();
    EXPECT_TRUE(C<QCheckBox>("cbxEnable")->isChecked());
    ASSERT_EQ(C<QComboBox>("cbxCaptureMode")->count(), 10);
    EXPECT_EQ(C<QComboBox>("cbxCaptureMode")->itemText(3), S("Mode 3"));
    C<QComboBox>("cbxCaptureMode")->setCurrentIndex(3);
    EXPECT_EQ(System().NetCap.values.level.value, S("3"));
    EXPECT_EQ(Lines(capplyed).last(), S("NetCap changed from on,0,100 to on,3,100"));
    TypeText(C<QLineEdit>("edtListlimit"), S("500"));
    TypeText(C<QLineEdit>("edtListlimit"), QString());
    EXPECT_EQ(System().NetCap.values.listlimit.value, S("100"));
    QTest::keyClicks(C<QLineEdit>("edtListlimit"), S("2x5"));
    QTest::keyClick(C<QLineEdit>("edtListlimit"), Qt::Key_Return);
    EXPECT_EQ(System().NetCap.values.listlimit.value, S("25"));
}

// The service pages refuse what the device cannot use: a service switched on without a server, a
// port outside 1..65535, a list limit beyond its range, a server name with a blank. The refused
// value is not stored, the message names the field and why, and the field stays marked with the
// reason until it is edited.
TEST_F(SystemViews, ServicePagesRefuseWhatTheDeviceCannotUse)
{
    // Each case has a name, an edit that shows a view and makes the refused change, a reader of
    // the stored value, the value expected to remain, the control expected to be marked, and the
    // expected message, which also becomes that control's tooltip.
    const struct
    {
        const char* Name;
        std::function<void()> Edit;
        std::function<QString()> Stored;
        const char* Kept;
        const char* Field;
        const char* Message;
    } cases[] = {
        {"syslog on without a server",
         [this] {
             Show<TfrmSyslog>();
             C<QCheckBox>("cbxEnable")->setChecked(true);
         },
         [this] { return System().Syslog.values.enable.value; }, "off", "edtServerIP",
         "Server IP-Address: the service is switched on, so it needs a server."},
        {"syslog port 0",
         [this] {
             Show<TfrmSyslog>();
             TypeText(C<QLineEdit>("edtPort"), S("0"));
         },
         [this] { return System().Syslog.values.port.value; }, "514", "edtPort",
         "Port must be a whole number from 1 to 65535."},
        {"syslog port above 65535",
         [this] {
             Show<TfrmSyslog>();
             TypeText(C<QLineEdit>("edtPort"), S("70000"));
         },
         [this] { return System().Syslog.values.port.value; }, "514", "edtPort",
         "Port must be a whole number from 1 to 65535."},
        {"syslog server part above 255",
         [this] {
             Show<TfrmSyslog>();
             C<TZQIPEdit>("edtServerIP")->SetIPAddress(S("10.0.0.999"));
         },
         [this] { return System().Syslog.values.server.value; }, "0.0.0.0", "edtServerIP",
         "Server IP-Address is not an IPv4 address: four parts from 0 to 255, such as 192.168.0.10."},
        {"NTP on without a server",
         [this] {
             // The NTP server is emptied before the view is shown, so that switching NTP on finds
             // no server.
             System().Time.NTP.server.value.clear();
             Show<TfrmTime>();
             C<QCheckBox>("cbxEnable")->setChecked(true);
         },
         [this] { return System().Time.NTP.enable.value; }, "inactive", "edtServer",
         "Server: the service is switched on, so it needs a server."},
        {"NTP server with a blank",
         [this] {
             Show<TfrmTime>();
             TypeText(C<QLineEdit>("edtServer"), S("pool ntp.org"));
         },
         [this] { return System().Time.NTP.server.value; }, "pool.ntp.org", "edtServer",
         "Server is not a host name or an address: it holds a blank or a character the configuration cannot "
         "hold."},
        {"list limit beyond its range",
         [this] {
             Show<TfrmNetlist>();
             TypeText(C<QLineEdit>("edtListlimit"), S("9999999"));
         },
         [this] { return System().NetCap.values.listlimit.value; }, "100", "edtListlimit",
         "Listlimit must be a whole number from 1 to 100000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the default device areas and the admin user, so the panel is
        // editable. The backup is set equal to the current state, so every Kept value is a
        // default.
        SetDefaultDeviceAreas(System());
        System().LiveSettings.user = S("admin");
        Backup() = System();
        TfrmMessage::ClearCalls();
        // One OK is queued for the refusal message. Clearing the queue after the edit keeps any
        // unused answer from reaching the next case.
        TfrmMessage::QueueAnswer(mrOk);
        c.Edit();
        TfrmMessage::ClearQueue();
        EXPECT_EQ(c.Stored(), S(c.Kept));
        EXPECT_EQ(Messages(), QStringList{S(c.Message)});
        QWidget* field = C<QWidget>(c.Field);
        EXPECT_TRUE(IsFieldMarked(field));
        EXPECT_EQ(field->toolTip(), S(c.Message));
    }
}

// Every text field of a view refuses, as it is typed, a character the configuration cannot hold:
// the character is not taken, the message names the field and the character, the field is marked,
// and what is stored holds only what was taken.
TEST_F(SystemViews, TextFieldsRefuseCharactersTheConfigurationCannotHold)
{
    // U+010A lies outside Latin-1, which the expected message names as what the configuration can
    // hold.
    const QChar bad(0x010A);
    const struct
    {
        const char* Name;
        std::function<QLineEdit*()> ShowField;
        std::function<QString()> Stored;
        const char* Caption;
    } cases[] = {
        {"device name",
         [this] {
             Show<TfrmDeviceinfo>();
             return C<QLineEdit>("edtName");
         },
         [this] { return System().Device.Name.value; }, "Name"},
        {"NTP server",
         [this] {
             Show<TfrmTime>();
             return C<QLineEdit>("edtServer");
         },
         [this] { return System().Time.NTP.server.value; }, "Server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QLineEdit* field = c.ShowField();
        field->clear();
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        // The text "Halle", the refused character, then "8" is sent as key presses that carry only
        // text and no key code, so the field's filter sees each character itself.
        for (const QChar ch : QString(S("Halle") + bad + S("8"))) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(field, &press);
        }
        // A text field writes when its editing ends.
        Q_EMIT field->editingFinished();
        Settle();
        TfrmMessage::ClearQueue();
        // The refused character is dropped while the characters on both sides of it are taken, so
        // the field and the store both hold "Halle8".
        EXPECT_EQ(field->text(), S("Halle8"));
        EXPECT_EQ(c.Stored(), S("Halle8"));
        EXPECT_EQ(Messages(), QStringList{S(c.Caption) + S(": the character U+010A \"") + bad +
                                          S("\" cannot be stored in the configuration: it holds Latin-1 "
                                            "characters without control characters only. The character was "
                                            "not taken.")});
        EXPECT_TRUE(IsFieldMarked(field));
    }
}

TEST_F(SystemViews, WhoMayEdit)
{
    // Admin marks the five admin-only views and Start marks the start page. The device page is
    // expected to be enabled for every user, the viewer included.
    const struct
    {
        const char* User;
        bool Admin; // the admin-only views
        bool Start; // admin and operator
    } cases[] = {{"admin", true, true}, {"operator", false, true}, {"viewer", false, false}};
    for (const auto& c : cases) {
        System().LiveSettings.user = S(c.User);
        // Each lambda shows a different class, so each one replaces the previous view in the
        // fixture's single slot.
        for (auto show : std::initializer_list<std::function<TfrmViewBase*()>>{
                 [this] { return Show<TfrmTime>(); }, [this] { return Show<TfrmSyslog>(); },
                 [this] { return Show<TfrmNetlist>(); }, [this] { return Show<TfrmOperationmode>(); },
                 [this] {
                     return Show<TfrmDeviceinfo>();
                 }}) {
            TfrmViewBase* v = show();
            // The main panel's enabled state carries the user's right to edit that view.
            EXPECT_EQ(v->MainPanel()->isEnabled(), c.Admin) << c.User << " " << v->objectName().toStdString();
        }
        EXPECT_EQ(Show<TfrmStart>()->MainPanel()->isEnabled(), c.Start) << c.User;
        EXPECT_TRUE(Show<TfrmDeviceMain>()->MainPanel()->isEnabled()) << c.User;
    }
}

TEST_F(SystemViews, OperationModeReportsTheNewModeOnce)
{
    System().Mode.value = S("bridge");
    Show<TfrmOperationmode>();
    EXPECT_TRUE(C<QRadioButton>("rbtnBridgemode")->isChecked());
    C<QRadioButton>("rbtnGatewaymode")->setChecked(true);
    EXPECT_FALSE(C<QRadioButton>("rbtnBridgemode")->isChecked());
    EXPECT_EQ(System().Mode.value, S("gateway"));
    // Checking one radio button unchecks the other, yet one change report and one applied line
    // result.
    EXPECT_EQ(Lines(cchanged).size(), 1u);
    EXPECT_EQ(Lines(capplyed), QStringList{S("Settings changed to gateway")});
    cancel();
    // Discard restores the mode and checks the bridge button again on the view that is still
    // shown.
    EXPECT_EQ(System().Mode.value, S("bridge"));
    EXPECT_TRUE(C<QRadioButton>("rbtnBridgemode")->isChecked());
}

TEST_F(SystemViews, DeviceInfoLevelsNoteAndBothAreas)
{
    System().Mode.value = S("bridge");
    System().Network.Bridge.IP.value = S("0.0.0.0");
    System().Device.CFGLevelBridge.value = S("operator");
    Show<TfrmDeviceinfo>();
    EXPECT_TRUE(C<QGroupBox>("gbxGatewaymode")->isHidden());
    EXPECT_FALSE(C<QGroupBox>("gbxBridgemode")->isHidden());
    EXPECT_FALSE(C<QComboBox>("cbxCFGLevelBridge")->isEnabled());
    EXPECT_FALSE(C<QLabel>("lblNoBridgeIPAssigned")->isHidden());
    // The stored level "operator" is shown as the entry "operator and viewer".
    EXPECT_EQ(C<QComboBox>("cbxCFGLevelBridge")->currentText(), S("operator and viewer"));

    System().Network.Bridge.IP.value = S("10.0.0.1");
    System().Network.Bridge.MASK.value = S("255.0.0.0");
    System().Mode.value = S("gateway");
    System().Device.CFGLevelLAN.value = S("factoryreset"); // no place in the list
    // The same view is shown again and refilled from the changed project: gateway mode hides the
    // bridge group.
    Show<TfrmDeviceinfo>();
    EXPECT_TRUE(C<QGroupBox>("gbxBridgemode")->isHidden());
    // "factoryreset" has no entry, so nothing is selected and the LAN combo is disabled, while the
    // WAN combo stays editable.
    EXPECT_EQ(C<QComboBox>("cbxCFGLevelLAN")->currentIndex(), -1);
    EXPECT_FALSE(C<QComboBox>("cbxCFGLevelLAN")->isEnabled());
    EXPECT_TRUE(C<QComboBox>("cbxCFGLevelWAN")->isEnabled());

    const tSetDevice before = System().Device;
    const QString configured = System().ExtraSets.Configured.value;
    TypeText(C<QLineEdit>("edtName"), S("gate-1"));
    // WAN entry 3 is stored as "viewer". The LAN value is untouched by this edit and survives the
    // apply.
    C<QComboBox>("cbxCFGLevelWAN")->setCurrentIndex(3);
    C<QCheckBox>("cbxServiceAccess")->toggle();
    EXPECT_EQ(System().Device.Name.value, S("gate-1"));
    EXPECT_EQ(System().Device.CFGLevelWAN.value, S("viewer"));
    EXPECT_EQ(System().Device.CFGLevelLAN.value, S("factoryreset")); // kept
    const QStringList lines = Lines(capplyed);
    // Each of the three edits logs one line: the first is for the name, and the last is for
    // service access in the SysAdmin settings area.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith(S("Device changed from ") + before.Name.value + S(",")))
        << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith(S("SysAdmin Settings changed from ")));
    // Discard restores both areas to the state when the view was first shown.
    cancel();
    EXPECT_EQ(System().Device.Name.value, before.Name.value);
    EXPECT_EQ(System().Device.CFGLevelWAN.value, before.CFGLevelWAN.value);
    EXPECT_EQ(System().ExtraSets.Configured.value, configured);
    EXPECT_EQ(System().ExtraSets.Serviceaccess.value, Backup().ExtraSets.Serviceaccess.value);
    EXPECT_FALSE(System().Device.Status.Changed);
    EXPECT_FALSE(System().ExtraSets.Status.Changed);
    EXPECT_EQ(Lines(cunchanged).size(), 2);
}

TEST_F(SystemViews, DevicePageVariants)
{
    tConnSettings& cs = System().LocalSettings.ConnectSets;
    System().Device.Version.value = S("3.1.0");
    // With no firmware version in the connection settings, the label falls back to the device's
    // own version, 3.1.0.
    cs.FirmwareVersion.value.clear();
    cs.IF2Connect.value = S("USB");
    cs.User2Connect.value = S("admin");
    cs.Remember.value = S("no");
    Show<TfrmDeviceMain>();
    EXPECT_EQ(C<QLabel>("lblFirmwareVersion")->text(), S("3.1.0"));
    // The connection line joins the interface and the user: "USB with admin".
    EXPECT_EQ(C<QLabel>("lblConnectInfo")->text(), S("USB with admin"));
    EXPECT_TRUE(C<QLabel>("lblFactoryResetText")->isHidden());

    cs.FirmwareVersion.value = S("3.2.1");
    store.Container.at(0)->Diag.System.Bootbank.value = S("B");
    Show<TfrmDeviceMain>();
    // Once the connection holds a firmware version, that version is shown together with container
    // 0's boot bank: "3.2.1, Bootbank B".
    EXPECT_EQ(C<QLabel>("lblFirmwareVersion")->text(), S("3.2.1, Bootbank B"));

    C<QCheckBox>("cbxConnectUseThisSettings")->setChecked(true);
    // Local settings are applied at once here (applyLocalChanges), so the box stores "yes" and
    // logs one local line.
    EXPECT_EQ(cs.Remember.value, S("yes"));
    EXPECT_EQ(Lines(clocalapplyed), QStringList{S("Local settings changed")});

    // As the factory-reset user, the page shows only the limitation note and hides the device and
    // connection groups.
    System().LiveSettings.user = S("factoryreset");
    Show<TfrmDeviceMain>();
    EXPECT_FALSE(C<QLabel>("lblFactoryResetText")->isHidden());
    EXPECT_EQ(C<QLabel>("lblFactoryResetText")->text(),
              S("Access is limited to Factory reset Access level!"));
    EXPECT_TRUE(C<QGroupBox>("gbxDeviceInfo")->isHidden());
    EXPECT_TRUE(C<QGroupBox>("gbxConnectInformation")->isHidden());
}

// A project that never met its device (a new one: its diag.cfg holds only the option words) shows
// no values on the Diagnosis page: no uptime of 0 s and no time of a last update.
TEST_F(SystemViews, DiagnosisPageWithoutDeviceDataShowsDashes)
{
    tDiag& diag = store.Container.at(0)->Diag;
    // Gives the options the values a new project holds, so no device data is present.
    diag.System.Options.SetNewProjectValues();
    Show<TfrmDiagDevice>();
    // Each of the six labels shows a dash, not a zero or an empty time.
    for (const char* label : {"lblUptime", "lblCPU", "lblClock", "lblMemory", "lblLastUpdate", "lblSerial"})
        EXPECT_EQ(C<QLabel>(label)->text(), S("–")) << label;

    diag.Syslive.Uptime.datetime = S("61.00");
    Show<TfrmDiagDevice>();
    // An uptime of 61 seconds is shown as 1 minute and 1 second: "1 m 1 s".
    EXPECT_EQ(C<QLabel>("lblUptime")->text(), S("1 m 1 s"));
}

TEST_F(SystemViews, StartPageRequestsTheMenuEntry)
{
    Show<TfrmStart>();
    const struct
    {
        const char* Button;
        int Menu;
        const char* Node;
    } cases[] = {{"btnQuickSetup", 2, "Quick Setup"}, {"btnAdvanced", 100, "Operationmode"}};
    for (const auto& c : cases) {
        // Cleared before each click, so that exactly one report per click can be counted.
        reports.clear();
        C<QPushButton>(c.Button)->click();
        EXPECT_EQ(System().LocalSettings.TempSets.SetMenu, c.Menu) << c.Button;
        EXPECT_EQ(System().LocalSettings.TempSets.SetMenuByText, S(c.Node)) << c.Button;
        ASSERT_EQ(reports.size(), 1u);
        // The single report carries the menu-change action, which asks the main window to move to
        // the requested menu.
        EXPECT_TRUE(reports.front().Actions.Contains(cChangeMenu));
    }
}

// Every view in English and German at a usual window size, as the pictures of docs/screenshots
// show them.
class SystemPictures : public SystemViews
{
protected:
    // Paints every picture; writes them into _dir unless it is empty.
    void Run(const QString& _dir);
};

void SystemPictures::Run(const QString& _dir)
{
    // Gateway mode and filled connection values give the pictures populated pages rather than
    // placeholders.
    System().Mode.value = S("gateway");
    System().LocalSettings.ConnectSets.FirmwareVersion.value = S("3.2.1");
    System().LocalSettings.ConnectSets.Serialnum.value = S("KX-000123");
    System().LocalSettings.ConnectSets.IF2Connect.value = S("USB");
    System().LocalSettings.ConnectSets.User2Connect.value = S("admin");
    const struct
    {
        const char* File;
        std::function<TfrmViewBase*()> Make;
        const char* Probe; // a label whose text differs by language
    } views[] = {
        {"time", [this] { return Show<TfrmTime>(); }, "lblTimezone"},
        {"syslog", [this] { return Show<TfrmSyslog>(); }, "lblLevel"},
        {"netlearn", [this] { return Show<TfrmNetlist>(); }, "lblListlimit"},
        {"opmode", [this] { return Show<TfrmOperationmode>(); }, "lblGatewaymode"},
        {"deviceinfo", [this] { return Show<TfrmDeviceinfo>(); }, "cbxCFGLevelLANLabel"},
        {"devicepage", [this] { return Show<TfrmDeviceMain>(); }, "lblFirmwareCaption"},
        {"start", [this] { return Show<TfrmStart>(); }, "lblAdvanced"},
    };
    // The host window is shown so that the views are laid out and painted for real.
    host.show();
    for (const auto& v : views) {
        QString english;
        // English runs first and its probe text is remembered. German must then differ, or the
        // view counts as untranslated.
        for (const char* lang : {"EN", "DE"}) {
            SetLanguage(S(lang));
            // In the German pass Show finds a view of the same class and reuses it, so the
            // translation has to reach an existing widget.
            TfrmViewBase* shown = v.Make();
            // A fixed size makes the pictures comparable from run to run.
            shown->resize(1000, 600);
            Settle();
            const QString probe = Ctl<QLabel>(shown, v.Probe)->text();
            if (english.isEmpty())
                english = probe;
            else
                EXPECT_NE(probe, english) << v.File << " not translated";
            // The file name joins the view and the language, for example "time-en.png". With the
            // empty folder of ViewsAreTranslated, only the language check counts.
            Picture(shown, _dir, S(v.File) + S("-") + S(lang).toLower() + S(".png"));
        }
    }
    // English is restored so that later tests see English texts.
    SetLanguage(S("EN"));
}

TEST_F(SystemPictures, ViewsAreTranslated)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(SystemPictures, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    // Run with the folder named by the environment, so each picture is written there.
    Run(ScreenshotDir());
}
