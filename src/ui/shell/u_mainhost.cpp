/*
 * Gives tMainContext its lookups between the selected project's name and its place in the store's
 * list, and gives tMainHost's virtual services bodies that do nothing. These bodies give answers
 * that lead a controller no further: false, an empty user, a NoProject result or Cancel. Page
 * readiness, page input and saving answer true.
 */
#include "shell/u_mainhost.h"

#include "project/u_projectsession.h"
#include "store/u_container.h"

int tMainContext::SelectedIdx() const
{
    // The place is found from the name at each call, so it follows a list that has changed since
    // the selection was made.
    return State.vSelectedContainer.isEmpty() ? -1 : Store.GetContainerIdxByName(State.vSelectedContainer);
}

bool tMainContext::Valid(int _idx) const
{
    return _idx >= 0 && _idx < Store.Container.size();
}

QString tMainContext::NameAt(int _idx) const
{
    // Valid is checked first because at() on a place outside the list is not allowed.
    return Valid(_idx) ? Store.Container.at(_idx)->Name : QString();
}

bool tMainHost::GetUserAndPW(const QString&, QString&, QString&)
{
    return false;
}

tOpenResult tMainHost::OpenContainer(const QString&, const QString&, const QString&)
{
    return tOpenResult::NoProject;
}

bool tMainHost::ProjectHasUnsavedChanges(int) const
{
    return false;
}

bool tMainHost::SaveProjectChanges(int)
{
    return true;
}

bool tMainHost::StartsWithQuickSetup(int) const
{
    return false;
}

QString tMainHost::ProjectUser(int) const
{
    return QString();
}

bool tMainHost::PageInputValid(int) const
{
    return true;
}

bool tMainHost::CheckFirmwareAfterConnect(int)
{
    return false;
}

tDifferChoice tMainHost::AskDifferChoice(tProjectSession&, const QStringList&, const QList<tDifferChoice>&)
{
    return tDifferChoice::Cancel;
}

void tMainHost::ShowContainerOnPanel(int, int, int) {}

bool tMainHost::HostedPageReady(int, bool)
{
    return true;
}

void tMainHost::ControlForm(bool) {}

tGoOfflineResult tMainHost::DisConnectFromDevice(int)
{
    return tGoOfflineResult::NoProject;
}

tUploadResult tMainHost::RunUpload(int, bool, tUploadMode)
{
    return tUploadResult::NoProject;
}

void tMainHost::ShowFlashResult(const QString&, const tProjectSession&) {}

void tMainHost::CallBackDeviceMessage(const QString&, const QString&) {}
void tMainHost::CallBackSettingsChanged(int, tActionChanges, const QString&) {}
