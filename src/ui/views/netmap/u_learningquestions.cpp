#include "views/netmap/u_learningquestions.h"

#include "dialogs/u_dlg_message.h"

namespace {
const QString kLF = QStringLiteral("\n");
} // namespace

bool TLearningQuestions::AskKeepProposedMode(tModeProposal _proposal)
{
    if (_proposal == tModeProposal::Bridge)
        //% "The Device recognized Bridge mode as the best Operation mode."
        return TfrmMessage::Confirm(qtTrId("frm_OpenNetlist.IDS_0") + kLF +
                                    //% "Yes = Continue with Bridge Mode"
                                    qtTrId("frm_OpenNetlist.IDS_1") + kLF +
                                    //% "No = Continue with Gateway Mode"
                                    qtTrId("frm_OpenNetlist.IDS_2"));
    //% "The Device recognized Gateway mode as the best Operation mode."
    return TfrmMessage::Confirm(qtTrId("frm_OpenNetlist.IDS_3") + kLF +
                                //% "Yes = Continue with Gateway Mode"
                                qtTrId("frm_OpenNetlist.IDS_4") + kLF +
                                //% "No = Continue with Bridge Mode"
                                qtTrId("frm_OpenNetlist.IDS_5"));
}

bool TLearningQuestions::AskReconfigure()
{
    //% "The Device is already configured. Do you really want to reconfigure the Device and overwrite your
    // previous settings?"
    return TfrmMessage::Confirm(qtTrId("frm_OpenNetlist.IDS_6") + kLF +
                                //% "Yes = Starts the Learning mode again and enables the best Settings"
                                qtTrId("frm_OpenNetlist.IDS_7") + kLF +
                                //% "No = Skip Learning mode and stay with your settings"
                                qtTrId("frm_OpenNetlist.IDS_8"));
}

bool TLearningQuestions::AskAddTraffic()
{
    //% "There is already Network traffic stored in this Project. Would you like to add the new Network
    // traffic ?"
    return TfrmMessage::Confirm(qtTrId("frm_OpenNetlist.IDS_9"));
}

bool TLearningQuestions::ReportDownload(tNetDataDownloadResult _result)
{
    switch (_result) {
    case tNetDataDownloadResult::Stored:
    case tNetDataDownloadResult::Added:
        return true;
    case tNetDataDownloadResult::NoData:
        //% "There are no Network data stored on the Device."
        TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_10"), mtInformation, mbOK);
        return false;
    case tNetDataDownloadResult::DownloadFailed:
        //% "Could not read the Network traffic from the Device."
        TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_11"), mtError, mbOK);
        return false;
    case tNetDataDownloadResult::WriteFailed:
        //% "The Network traffic could not be stored in the Project."
        TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_12"), mtError, mbOK);
        return false;
    case tNetDataDownloadResult::NotConnected:
        //% "The Device is not connected."
        TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_13"), mtInformation, mbOK);
        return false;
    case tNetDataDownloadResult::NoProject:
    case tNetDataDownloadResult::Busy:
        return false;
    }
    return false;
}

bool TLearningQuestions::DeleteNetworkData(tProjectSession& _session)
{
    //% "Do you really want to delete the Networkdata?"
    if (!TfrmMessage::Confirm(qtTrId("frm_OpenNetlist.IDS_14"), mbNo))
        return false;
    switch (_session.DeleteNetworkData()) {
    case tNetDataDeleteResult::Deleted:
        return true;
    case tNetDataDeleteResult::DeleteFailed:
        //% "The Network data could not be deleted."
        TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_15"), mtError, mbOK);
        return false;
    case tNetDataDeleteResult::NoProject:
    case tNetDataDeleteResult::Busy:
        return false;
    }
    return false;
}

void TLearningQuestions::WarnNothingLearned()
{
    //% "There are no learned Network data on the Device. You can skip the Mapview and follow with the Device
    // settings."
    TfrmMessage::MessageDLG(qtTrId("frm_OpenNetlist.IDS_16"), mtWarning, mbOK);
}
