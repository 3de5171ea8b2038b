#pragma once
// What the Quick Setup transfer page asks of the window that hosts it: the window's own online
// handlers (connect, download, upload, disconnect, save), which run through the project's session
// and tell their failures themselves, and the USB status the window watches. The page never runs a
// device dialogue of its own. The page names its project; the window finds it in its list at each
// call, as the list may change while the page waits.

#include <QString>

enum class tGoOnlineResult;
enum class tGoOfflineResult;
enum class tUploadResult;
enum class tDownloadResult;

class tWizardHost
{
public:
    virtual ~tWizardHost() = default;
    // Connect and go online without the difference question (the device's copy is taken).
    virtual tGoOnlineResult ConnectAndGetOnline(const QString& _project) = 0;
    // The device's configuration into the project, saved without asking; the project's users,
    // device name and description stay.
    virtual tDownloadResult DownloadForSetup(const QString& _project) = 0;
    // Upload without the window's own flash question (the page writes the flash itself).
    virtual tUploadResult UploadToDevice(const QString& _project) = 0;
    virtual tGoOfflineResult DisConnectFromDevice(const QString& _project) = 0;
    // The Save button: the project's configuration and local settings.
    virtual void SaveProject(const QString& _project) = 0;
    // The device overview of the project, and the command states brought up to date.
    virtual void ShowDeviceOverview(const QString& _project) = 0;
    // The status bar's USB text, and whether the USB driver installation is to be offered.
    virtual QString UsbStatusText() const = 0;
    virtual bool OfferUsbDriver() const = 0;
    virtual void InstallUSBDriver() = 0;
};
