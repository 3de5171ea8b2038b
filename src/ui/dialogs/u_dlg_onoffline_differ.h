#pragma once
// The difference dialog: after going online, when the project and the device differ, it asks
// how to proceed — upload the project, download the device's settings into the project, or stay
// online with the device's settings. It only asks: the project session carries out the answer
// (the copies, the upload, the change and connect mode), so the dialog changes nothing itself.
//
// Besides the three choices it lists the differing areas and shows, for the selected one, the
// device's and the project's configuration lines as a unified diff, so the person sees what each
// choice would change. Both come from the session's planning functions, which touch neither copy.
//
// Test seam: while answers are queued (QueueAnswer), Ask shows nothing; it records the call in
// Calls() and returns the first queued answer.

#include "project/u_projectquestions.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmDLGDifferSettings;
}
class tProjectSession;

class TfrmDLGDifferSettings : public QDialog
{
    Q_OBJECT
public:
    struct tCall
    {
        QStringList Areas;
        QList<tDifferChoice> Allowed;
    };

    explicit TfrmDLGDifferSettings(QWidget* _parent = nullptr);
    ~TfrmDLGDifferSettings() override;

    // The main window's entry: shows the dialog modally over _parent for _session's project, which
    // differs from its device in _areas (names as in ChangeAreas()). Only the choices in _allowed
    // can be pressed; Cancel, Escape and the window frame give tDifferChoice::Cancel.
    static tDifferChoice Ask(QWidget* _parent, tProjectSession& _session, const QStringList& _areas,
                             const QList<tDifferChoice>& _allowed);
    // The same on this instance.
    tDifferChoice Select(tProjectSession& _session, const QStringList& _areas,
                         const QList<tDifferChoice>& _allowed);

    // The readable name of an area ("Packetfilter.WAN2LAN" -> "Packet filter WAN > LAN") in the
    // current language; an unknown name is returned as it is.
    static QString AreaCaption(const QString& _area);

    static void QueueAnswer(tDifferChoice _choice);
    static void ClearQueue();
    static const QList<tCall>& Calls();
    static void ClearCalls();

protected:
    void changeEvent(QEvent* _event) override;

private:
    void btnTransferOff2OnlineClick();
    void btnTransferOn2OfflineClick();
    void btnTransferStayOnlineClick();
    void btnCancelClick();
    void lstAreasCurrentRowChanged(int _row);
    void Choose(tDifferChoice _choice);
    void FillAreas();
    void ShowAreaDiff();
    void Retranslate();

    std::unique_ptr<Ui::TfrmDLGDifferSettings> ui;
    tProjectSession* m_session = nullptr;
    QStringList m_areas;
    QList<tDifferChoice> m_allowed;
    tDifferChoice m_choice = tDifferChoice::Cancel;
};
