#pragma once
// The project store: the list of projects found in the projects folder, the program settings
// and the state of the progress window.

#include "store/u_prgsettings.h"
#include "store/u_progress.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A connection's log line for the event log: (device, text).
using TCB_deviceMessage = std::function<void(const QString& _device, const QString& _text)>;

// One project in memory. Only Name is known until the project is opened.
struct tContainer
{
    QString Name;
    TCB_deviceMessage DeviceMessage;
};

class TfrmContainer : public QObject
{
    Q_OBJECT
public:
    explicit TfrmContainer(QObject* _parent = nullptr);
    ~TfrmContainer() override;

    QList<std::shared_ptr<tContainer>> Container;
    int ContainerCount = 0;
    tPRGSettings PrgSettings;
    bool CancelCreating = false;
    bool ShowFormWhileProgress = false;
    QString FProgressToptext;
    QString FProgressText;

    // The folder that holds one folder per project.
    void SetProjectsPath(const QString& _path) { m_projectsPath = _path; }
    QString ProjectsPath() const { return m_projectsPath; }

    // Rebuilds the list from the folders of _mainpath that hold a name.cnt; true when at least one
    // project was added.
    bool LoadContainers(const QString& _mainpath, const TCB_deviceMessage& _devicemessage);
    int GetContainerIdxByName(const QString& _name) const;
    // Names of the sub-folders of the projects folder that hold a name.cnt, in file-system order.
    QStringList GetContainerList() const;
    QString ContainerPath(const QString& _name) const { return m_projectsPath + QLatin1Char('/') + _name; }

    void SetProgressSink(IProgressSink* _sink) { m_sink = _sink; }
    void ShowProgress(int _type, int _max, int _init, const QString& _toptext, const QString& _progrestext);
    void UpdateProgress(int _value);
    void HideProgress();
    void LoadPRGSettings(const QString& _settingsFolder);
    bool SavePRGSettings(const QString& _settingsFolder) const;

protected:
    // Appends a project when its folder exists and the name is not empty.
    bool AddToList(const QString& _path, const QString& _name, const TCB_deviceMessage& _devicemessage);

private:
    QString m_projectsPath;
    IProgressSink* m_sink = nullptr;
    int m_progressMax = 0;
};
