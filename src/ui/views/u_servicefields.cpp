#include "views/u_servicefields.h"

#include "dialogs/u_dlg_message.h"
#include "widgets/u_fieldcheck.h"

#include <QApplication>
#include <QWidget>

QString ServiceFaultText(const tServiceCheck& _check, const QString& _caption)
{
    switch (_check.Fault) {
    case tServiceFault::NotAddress:
        //% "%1 is not an IPv4 address: four parts from 0 to 255, such as 192.168.0.10."
        return qtTrId("frmFieldCheck.IDS_3").arg(_caption);
    case tServiceFault::NoServer:
        //% "%1: the service is switched on, so it needs a server."
        return qtTrId("frmFieldCheck.IDS_4").arg(_caption);
    case tServiceFault::NotHostName:
        //% "%1 is not a host name or an address: it holds a blank or a character the configuration
        // cannot hold."
        return qtTrId("frmFieldCheck.IDS_5").arg(_caption);
    case tServiceFault::OutOfRange:
        //% "%1 must be a whole number from %2 to %3."
        return qtTrId("frmFieldCheck.IDS_6").arg(_caption).arg(_check.Min).arg(_check.Max);
    case tServiceFault::None:
        break;
    }
    return QString();
}

bool RefuseServiceField(QWidget* _field, const tServiceCheck& _check)
{
    const QString text = ServiceFaultText(_check, FieldCaption(_field));
    MarkInvalidField(_field, text);
    // While the person types in the field, the mark says it; a message box would break the typing.
    const QWidget* focus = QApplication::focusWidget();
    if (!(focus && (focus == _field || _field->isAncestorOf(focus))))
        TfrmMessage::MessageDLG(text, mtError, mbOK);
    return false;
}
