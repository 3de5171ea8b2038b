// kxmanager: the desktop configuration manager for the zqKORVEX.
#include "dialogs/u_dlg_message.h"
#include "io/u_secrets.h"
#include "net/u_adapterinfo.h"
#include "project/u_container_record.h"
#include "shell/u_main.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "u_demo.h"
#include "u_demohint.h"
#include "widgets/u_icons.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char* argv[])
{
    // Passwords and unlocked keys live in this process's memory.
    DisableCoreDumps();
#ifdef Q_OS_UNIX
    // The program's own files get 0600 / 0700 explicitly; this covers what libraries create for it.
    ::umask(077);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kxmanager"));
    QApplication::setApplicationDisplayName(QStringLiteral("zqKORVEX Manager"));
    QApplication::setOrganizationName(QStringLiteral("zqKORVEX"));
    QApplication::setDesktopFileName(QStringLiteral("kxmanager"));
    QApplication::setWindowIcon(KxIcon(QStringLiteral("kxmanager")));

    QStringList args = QApplication::arguments();
    // The demo: its own data folder and a kxdevice that lives as long as this process.
    std::unique_ptr<tDemo> demo;
    tDemoResult demoResult = tDemoResult::Started;
    if (TakeDemoOption(args)) {
        demo = std::make_unique<tDemo>();
        demoResult = demo->Start(ResolveDataFolder(args),
                                 QApplication::applicationDirPath() + QStringLiteral("/kxdevice"));
    }

    // Which local adapter stands for the device's USB network (simulator, demonstrations).
    SetUsbAdapterSetting(ResolveUsbAdapter(args));

    // The main window first; the others exist before it is shown and live until the end. The
    // main window makes its dialogs, among them the progress window that the store reports to.
    // Every project the store lists carries its device connection.
    InstallProjectRecords();
    TfrmContainer store;
    TfrmMain frmMain(&store, args);
    TfrmMessage frmMessage(&frmMain);
    if (demo && demoResult == tDemoResult::Started)
        frmMain.statusBar()->addPermanentWidget(new TDemoHint(demo->Port(), &frmMain));

    // Starts at its designed size, but never larger than the screen.
    if (const QScreen* screen = frmMain.screen()) {
        const QSize avail = screen->availableSize();
        frmMain.resize(frmMain.size().boundedTo(avail));
    }
    frmMain.show();
    if (demo && demoResult != tDemoResult::Started)
        TfrmMessage::MessageDLG(DemoFailureText(demoResult, ResolveDataFolder(args)), mtError, mbOK);
    return app.exec();
}
