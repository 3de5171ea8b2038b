#pragma once
// What a project session asks the person in front of the program. Core never shows anything: the
// main window answers with its message dialogs, kxctl with its options, tests with queued answers.

#include <QList>
#include <QString>
#include <QStringList>

// The ways out of differing copies after going online.
enum class tDifferChoice
{
    Cancel,    // leave the device again; nothing is copied
    Upload,    // the project's settings go to the device
    Download,  // the device's settings replace the project's (online and offline)
    StayOnline // work on the device's settings only; the project is reloaded from its files when leaving
};

// Why the session offers to save the device's running configuration to its flash.
enum class tFlashQuestion
{
    AfterUpload,        // the project was uploaded completely
    AfterPartialUpload, // uploaded except the areas the user may not write
    OnlineChanged       // leaving a device whose settings were changed online and not saved
};

class IProjectQuestions
{
public:
    virtual ~IProjectQuestions() = default;
    // The device password of _user for this login; false when the person cancelled.
    virtual bool AskPassword(const QString& _user, QString& _password) = 0;
    // The device refused the key of _user although the project's keys were written to it: try the
    // device password instead?
    virtual bool AskUseDevicePassword(const QString& _user) = 0;
    // The device shows another host key than the one remembered for this project (SHA-256
    // fingerprints): trust the presented one from now on?
    virtual bool AskTrustHostKey(const QString& _known, const QString& _presented) = 0;
    // The project and the device differ in _areas (names as in ChangeAreas()). _allowed lists the
    // choices the project's user may take (Cancel is always possible and not listed).
    virtual tDifferChoice AskDifferChoice(const QStringList& _areas,
                                          const QList<tDifferChoice>& _allowed) = 0;
    // Save the device's running configuration to its flash?
    virtual bool AskSaveToFlash(tFlashQuestion _why) = 0;
    // A download changed the project: save it now?
    virtual bool AskSaveDownload() = 0;
};
