#include "u_demohint.h"

#include "u_demo.h"

#include <QEvent>

TDemoHint::TDemoHint(int _port, QWidget* _parent) : QLabel(_parent), m_port(_port)
{
    setObjectName(QStringLiteral("lblDemoHint"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    Retranslate();
}

void TDemoHint::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QLabel::changeEvent(_event);
}

void TDemoHint::Retranslate()
{
    //% "Demo: open project \"%1\" with password %2 (user admin); simulated device on 127.0.0.1:%3"
    setText(qtTrId("frmDemo.IDS_1")
                .arg(QLatin1String(kDemoProject), QLatin1String(kDemoPassword), QString::number(m_port)));
    //% "The demo runs on its own data folder with a simulated zqKORVEX (kxdevice), which ends with the
    // program."
    setToolTip(qtTrId("frmDemo.IDS_2"));
}

QString DemoFailureText(tDemoResult _result, const QString& _dataDir)
{
    QString why;
    switch (_result) {
    case tDemoResult::NoFolders:
        //% "the demo data folder %1 cannot be created."
        why = qtTrId("frmDemo.IDS_4").arg(_dataDir);
        break;
    case tDemoResult::CreateFailed:
        //% "the project \"Demo\" could not be created."
        why = qtTrId("frmDemo.IDS_5");
        break;
    case tDemoResult::SettingsFailed:
        //% "the demo's files in %1 cannot be written."
        why = qtTrId("frmDemo.IDS_6").arg(_dataDir);
        break;
    case tDemoResult::DeviceFailed:
    case tDemoResult::Started:
        //% "the simulated device (%1) did not start."
        why = qtTrId("frmDemo.IDS_7").arg(QStringLiteral("kxdevice"));
        break;
    }
    //% "The demo could not be started: %1\nThe program starts without the simulated device."
    return qtTrId("frmDemo.IDS_3").arg(why);
}
