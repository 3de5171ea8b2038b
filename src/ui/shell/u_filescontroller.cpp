#include "shell/u_filescontroller.h"

#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "shell/u_main_messages.h"
#include "store/u_container.h"
#include "store/u_importexport.h"
#include "widgets/u_filedialog.h"

#include <QDir>
#include <QFileInfo>

namespace {
using kxmain::ShowError;
const QString kProjectExt = QStringLiteral("kxp");
const QString kConfigExt = QStringLiteral("cfg");

// The filter of a file dialog: the kind of file and its extension.
QString FileFilter(const char* _filterId, const QString& _ext)
{
    return qtTrId(_filterId) + QStringLiteral(" (*.") + _ext + QLatin1Char(')');
}

} // namespace

TFilesController::TFilesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host)
{}

QString TFilesController::ChooseExportFile(const char* _captionId, const char* _filterId, const QString& _ext,
                                           const char* _overwriteId)
{
    const QString name = m_ctx.State.vSelectedContainer;
    const QString dir = m_transferDir.isEmpty() ? QDir::homePath() : m_transferDir;
    QString file = TFileDialog::GetSaveFileName(m_host.Widget(), qtTrId(_captionId),
                                                dir + QLatin1Char('/') + name + QLatin1Char('.') + _ext,
                                                FileFilter(_filterId, _ext));
    if (file.isEmpty())
        return QString();
    // The default extension, as the save dialog of the platform does not add one.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + _ext;
    m_transferDir = QFileInfo(file).absolutePath();
    if (QFileInfo::exists(file) &&
        TfrmMessage::MessageDLG(qtTrId(_overwriteId), mtConfirmation, mbYesNo, 0, mbYes) != mrYes)
        return QString();
    return file;
}

QString TFilesController::ChooseImportFile(const char* _captionId, const char* _filterId, const QString& _ext)
{
    const QString dir = m_transferDir.isEmpty() ? QDir::homePath() : m_transferDir;
    const QString file =
        TFileDialog::GetOpenFileName(m_host.Widget(), qtTrId(_captionId), dir, FileFilter(_filterId, _ext));
    if (!file.isEmpty())
        m_transferDir = QFileInfo(file).absolutePath();
    return file;
}

void TFilesController::ExportProject()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    const QString name = m_ctx.Store.Container.at(idx)->Name;
    // "Export Project" / "Project file" / "This Project file already exists. Do you want to overwrite?"
    const QString file = ChooseExportFile("frmMain.IDS_31", "frmMain.IDS_29", kProjectExt, "frmMain.IDS_24");
    if (file.isEmpty())
        return;
    if (m_ctx.Store.ExportContainer(file, name) != ecExported)
        // "The file could not be written: "
        ShowError(qtTrId("frmMain.IDS_35") + QDir::toNativeSeparators(file));
}

void TFilesController::ImportProject()
{
    // "Import Project"
    const QString file = ChooseImportFile("frmMain.IDS_32", "frmMain.IDS_29", kProjectExt);
    if (file.isEmpty())
        return;
    QString name;
    switch (m_ctx.Store.ImportContainer(file, name)) {
    case icImported:
        m_host.ReloadContainers();
        m_host.StatusUpdateContainerButtonBar();
        break;
    case icFileMissing:
        break;
    case icAlreadyExists:
        // "This Project " name " already exists. If you want to Import it, delete the current one."
        ShowError(qtTrId("frmMain.IDS_26") + name + qtTrId("frmMain.IDS_27"));
        break;
    case icCannotWrite:
        // "The Project could not be imported: the projects folder cannot be written."
        ShowError(qtTrId("frmMain.IDS_38"));
        break;
    default:
        // No name.cnt, a broken or unsafe archive, too much data, or an unusable name.
        // "This Project file seems to be corrupted or not a Project file for this application. ..."
        ShowError(qtTrId("frmMain.IDS_25"));
        break;
    }
}

void TFilesController::ExportConfig()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    tProjectRecord& c = *m_ctx.Store.Container[idx];
    // "Export Configuration" / "Configuration file" / "This Configuration file already exists. ..."
    const QString file = ChooseExportFile("frmMain.IDS_33", "frmMain.IDS_30", kConfigExt, "frmMain.IDS_28");
    if (file.isEmpty())
        return;
    // Online with edits going to the device, the device's configuration is the one that counts.
    const tLiveSettings& live = c.Settings.System.LiveSettings;
    tSettings& settings = live.connected && live.changemode.Contains(conline) ? c.OnlineSettings : c.Settings;
    const int r = m_ctx.Store.ExportConfig(m_ctx.State.Folders.Projects, c.Name, settings, file);
    if (r == ecfgUnencodable)
        //% "The configuration was not exported: a value holds a character the configuration cannot
        // store (%1)."
        ShowError(qtTrId("frmMain.IDS_452").arg(DescribeUnencodable(settings.System)));
    else if (r != ecfgExported)
        ShowError(qtTrId("frmMain.IDS_35") + QDir::toNativeSeparators(file));
}

void TFilesController::ImportConfig()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    // Only who may change the configuration may replace it (the entry is disabled for the others).
    const QString user = m_host.ProjectUser(idx);
    if (user != QLatin1String("admin") && user != QLatin1String("operator")) {
        //% "Your User may not change the Configuration of this Project. Import is aborted."
        ShowError(qtTrId("frmMain.IDS_53"));
        return;
    }
    // "Import Configuration"
    const QString file = ChooseImportFile("frmMain.IDS_34", "frmMain.IDS_30", kConfigExt);
    if (file.isEmpty())
        return;
    tProjectRecord& c = *m_ctx.Store.Container[idx];
    switch (m_ctx.Store.ImportConfig(m_ctx.State.Folders.Projects, c.Name, c.Settings, file)) {
    case icfgNotPermitted:
        ShowError(qtTrId("frmMain.IDS_53"));
        break;
    case icfgImported:
        // Saved: the snapshot the views restore from is the imported configuration.
        c.Settings.Backup = c.Settings.System;
        m_host.StatusUpdateContainerButtonBar();
        break;
    case icfgFileMissing:
        break;
    case icfgNotAConfig:
        // "This file is not a Configuration file of this Project. Import is aborted."
        ShowError(qtTrId("frmMain.IDS_36"));
        break;
    default:
        // "The imported Configuration could not be saved to the Project."
        ShowError(qtTrId("frmMain.IDS_37"));
        break;
    }
}
