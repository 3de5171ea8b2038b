#pragma once
// The main window's project files in and out: export and import of whole projects (.kxp) and of
// configurations (.cfg), the file dialogs starting in the folder of the last file chosen.

#include "shell/u_mainhost.h"

#include <QObject>

class TFilesController : public QObject
{
    Q_OBJECT
public:
    TFilesController(const tMainContext& _ctx, tMainHost& _host, QObject* _parent = nullptr);

    // Export › Project and Export › Configuration of the selected project.
    void ExportProject();
    void ExportConfig();
    // Import › Project (a new project in the list) and Import › Configuration (into the selected one).
    void ImportProject();
    void ImportConfig();

private:
    // The file chosen in a save dialog with the default extension added; empty on Cancel or when
    // the user refused to overwrite an existing file (_overwriteId: the question).
    QString ChooseExportFile(const char* _captionId, const char* _filterId, const QString& _ext,
                             const char* _overwriteId);
    QString ChooseImportFile(const char* _captionId, const char* _filterId, const QString& _ext);

    tMainContext m_ctx;
    tMainHost& m_host;
    // The folder of the last file chosen for import or export.
    QString m_transferDir;
};
