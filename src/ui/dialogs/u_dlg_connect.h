#pragma once
// The connect dialog: through which of the device's interfaces to connect. It offers the
// interfaces the project's configuration allows, judges from the computer's own adapters whether
// the device can be reached that way (re-judged once a second while open), shows the address that
// will be used and stores the choice in the project's connection settings. A remembered choice
// for the same user skips the dialog.
//
// The dialog reaches a project's settings only through ProjectSettings (name -> settings, null
// when there is no such project, looked up at each use) and the adapters only through AdapterSource, so it
// does not depend on where the projects are kept, and tests hand in both.

#include "net/u_adapterinfo.h"
#include "settings/u_settings_core.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class TfrmDLGConnect;
}
class QTimer;
class TfrmContainer;
struct tSettings;

// The settings of project _project, null when there is none.
using tProjectSettingsSource = std::function<tSettings*(const QString& _project)>;
// Reads the computer's adapters; false when they cannot be read.
using tAdapterListSource = std::function<bool(tNetworkInterfaceList& _list)>;

// The project's own settings (not the device's copy) from the project store's list.
tProjectSettingsSource StoreProjectSettings(TfrmContainer* _store);

class TfrmDLGConnect : public QDialog
{
    Q_OBJECT
public:
    // What CheckNW_IFonSelDevice judged.
    enum tIFState : int
    {
        ifNoLocalAdapter = -1, // no local adapter in the device's network
        ifNoUsbDevice = 0,     // nothing of the device's on the USB
        ifUsbNoAddress = 1,    // the USB device is there but has not given an address yet
        ifReachable = 2,       // the device can be reached
    };

    explicit TfrmDLGConnect(tProjectSettingsSource _projects, QWidget* _parent = nullptr);
    ~TfrmDLGConnect() override;

    void SetProjectSource(tProjectSettingsSource _projects) { m_projects = std::move(_projects); }
    // Defaults to GetAdapterList.
    void SetAdapterSource(tAdapterListSource _adapters) { m_adapters = std::move(_adapters); }

    // The main window's entry point: true means connect with the stored connection settings
    // (ConnectSets of project _project). Reports clocalsaved through _cb_settingschanged when the
    // choice is to be remembered.
    bool SelectConnect(const QString& _project, const TCB_settings_changed& _cb_settingschanged);
    // Reads the adapters into vNetworkInterfaceList; a failed read keeps the previous list.
    void LoadNetworkIF();
    // Judges interface _seldevice ("USB", "LAN", "WAN", "WAN/LAN") against the adapters, sets the
    // status labels and returns a tIFState.
    int CheckNW_IFonSelDevice(const QString& _seldevice);

    // The project judged, by name.
    QString vProject;
    TCB_settings_changed changed;
    tNetworkInterfaceList vNetworkInterfaceList;
    int vSelectAdapter = -1; // index into vNetworkInterfaceList of the usable adapter

protected:
    void changeEvent(QEvent* _event) override;
    void done(int _result) override;

private:
    void btnOKClick();
    void btnCancelClick();
    void timerUpdateIFTimer();
    void FillUsers(const tSettings& _settings);
    void FillInterfaces(const tSettings& _settings);
    void Preselect(const tSettings& _settings);
    tSettings* Settings() const;

    std::unique_ptr<Ui::TfrmDLGConnect> ui;
    QTimer* timerUpdateIF;
    tProjectSettingsSource m_projects;
    tAdapterListSource m_adapters;
};
