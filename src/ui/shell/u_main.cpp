#include "shell/u_main.h"

#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_dlg_progress.h"
#include "dialogs/u_newcontainer.h"
#include "dialogs/u_pw_prompt.h"
#include "i18n/u_language.h"
#include "project/u_container_record.h"
#include "shell/u_changescontroller.h"
#include "shell/u_enablingcontroller.h"
#include "shell/u_eventlogpanel.h"
#include "shell/u_filescontroller.h"
#include "shell/u_main_messages.h"
#include "shell/u_main_questions.h"
#include "shell/u_mainmenu.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "shell/u_transfercontroller.h"
#include "shell/u_treecontroller.h"
#include "shell/u_updatescontroller.h"
#include "shell/u_wizardcontroller.h"
#include "store/u_container.h"
#include "ui_u_main.h"
#include "views/u_viewregistry.h"
#include "views/u_wizardhost.h"
#include "widgets/u_placeholder.h"
#include "widgets/u_translate.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace {

// The window's handlers as the wizard's transfer page needs them.
class tMainWizardHost final : public tWizardHost
{
public:
    explicit tMainWizardHost(TfrmMain& _main) : m_main(_main) {}

    tGoOnlineResult ConnectAndGetOnline(const QString& _project) override
    {
        return m_main.Online()->ConnectAndGetOnline(Idx(_project), true);
    }
    tDownloadResult DownloadForSetup(const QString& _project) override
    {
        return m_main.Transfers()->DownloadFromDevice(Idx(_project), true, false, true);
    }
    tUploadResult UploadToDevice(const QString& _project) override
    {
        return m_main.Transfers()->UploadToDevice(Idx(_project), false);
    }
    tGoOfflineResult DisConnectFromDevice(const QString& _project) override
    {
        return m_main.Online()->DisConnectFromDevice(Idx(_project));
    }
    void SaveProject(const QString& _project) override
    {
        static_cast<tMainHost&>(m_main).SaveProjectChanges(Idx(_project));
    }
    void ShowDeviceOverview(const QString& _project) override
    {
        const int idx = Idx(_project);
        if (idx < 0)
            return;
        // The project node is selected in code (not asked again), so tree and page agree.
        if (QTreeWidgetItem* node = m_main.Tree()->FindByKey(_project))
            m_main.Tree()->setCurrentItem(node);
        m_main.ShowContainerOnPanel(idx, 0, 0);
        m_main.StatusUpdateContainerButtonBar();
    }
    QString UsbStatusText() const override { return m_main.Online()->UsbStatusText(); }
    bool OfferUsbDriver() const override { return m_main.Online()->DisplayInstallUSBDriverButton; }
    void InstallUSBDriver() override { m_main.Online()->InstallUSBDriver(); }

private:
    // The project's place in the list now, -1 when it left it (the handlers refuse that).
    int Idx(const QString& _project) const { return m_main.Store()->GetContainerIdxByName(_project); }

    TfrmMain& m_main;
};

} // namespace

TfrmMain::TfrmMain(TfrmContainer* _store, const QStringList& _args, QWidget* _parent)
    : QMainWindow(_parent), ui(std::make_unique<Ui::TfrmMain>()), m_store(_store), m_args(_args)
{
    // The texts of the windows come from the tables of the current language.
    SetLanguage(CurrentLanguage());
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMain"));

    BuildMainMenu(this, menuBar());
    pmContainer = BuildProjectPopupMenu(this);
    tbMain = BuildMainToolBar(this);
    addToolBar(Qt::TopToolBarArea, tbMain);

    pnlBottom = new TfrmEventLogPanel(ui->splMain);
    ui->splMain->addWidget(pnlBottom);
    ui->splMain->setStretchFactor(0, 1);
    pnlBottom->SetLogs(&m_events);
    pnlBottom->AttachSplitter(ui->splMain);

    ui->splTop->setStretchFactor(0, 0);
    ui->splTop->setStretchFactor(1, 1);
    ui->splTop->setSizes({270, 900});
    ui->lblNoProject->setStyleSheet(QStringLiteral("color: palette(mid);"));
    QFont f = ui->lblDescription->font();
    f.setBold(true);
    ui->lblDescription->setFont(f);

    lblUSBStatus = new QLabel(this);
    lblUSBStatus->setObjectName(QStringLiteral("lblUSBStatus"));
    pbActivity = new QProgressBar(this);
    pbActivity->setObjectName(QStringLiteral("pbActivity"));
    pbActivity->setRange(0, 10);
    pbActivity->setValue(0);
    pbActivity->setTextVisible(false);
    pbActivity->setFixedSize(110, 12);
    statusBar()->addWidget(lblUSBStatus, 1);
    statusBar()->addPermanentWidget(pbActivity);

    // The dialogs live as long as the window; the progress window is the store's progress sink.
    frm_OpenProject = new Tfrm_OpenProject(m_store, this);
    m_sessions = std::make_unique<TProjectSessions>(*m_store, [this](tProjectSession& _session) {
        // Queued: the loss is told from the window's own event loop, not from inside the watch.
        connect(
            &_session, &tProjectSession::ConnectionLost, this,
            [this, name = _session.Name()] { m_online->DeviceConnectionLost(name); }, Qt::QueuedConnection);
        return std::make_unique<TfrmMainQuestions>(*this, frm_Passwordprompt, _session);
    });
    // While a device command waits the window paints and its timers run, but no click or key gets
    // through: it would only meet the busy gate, or start a dialogue the person did not see coming.
    // The input is kept and handled once the command is done.
    m_sessions->SetPump(DeviceWaitPump);
    frm_OpenProject->IsConnected = [this](const QString& _name) {
        const int idx = m_store->GetContainerIdxByName(_name);
        return idx >= 0 && (m_sessions->IsConnected(_name) ||
                            m_store->Container.at(idx)->Settings.System.LiveSettings.connected);
    };
    frmNewContainer = new TfrmNewContainer(m_store, this);
    frmProgress = new TfrmProgress(m_store, this);
    frmDLGConnect = new TfrmDLGConnect(StoreProjectSettings(m_store), this);
    frm_Passwordprompt = new Tfrm_Passwordprompt(this);

    m_placeholder = new TfrmPlaceholder(this);
    m_placeholder->hide();
    m_viewKeeper = new QWidget(this);
    m_viewKeeper->hide();

    MakeControllers();
    TProjectTree* tree = Tree();
    tree->OnBeforeSelect = [this](QTreeWidgetItem* _node) {
        bool can = true;
        m_tree->tvContainer2BeforeExpandNode(_node, can);
        return can;
    };
    tree->OnBeforeExpand = [this, tree](QTreeWidgetItem* _node) {
        bool can = true;
        m_tree->tvContainer2BeforeExpandNode(_node, can);
        // Expanding a page node shows its page: the node becomes the selected one too, so tree
        // and content never disagree (selected in code, not asked again).
        if (can && TProjectTree::ProjectName(_node) == vSelectedContainer && tree->currentItem() != _node &&
            TProjectTree::MenuId(_node) == vSelectedMenu && TProjectTree::Level(_node) == vSelectedMenuLevel)
            tree->setCurrentItem(_node);
        return can;
    };

    // Every project node shows whether its device is connected, and how.
    tree->StatusDotColor = [this](const QString& _name) {
        return m_enabling->ProjectStatusColor(_name);
    };
    // The project pop-up menu on a right click, for the selected project (the click selects
    // nothing: selecting asks for passwords and leaves pages, which a menu must not do).
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& _at) { pmContainer->popup(tree->viewport()->mapToGlobal(_at)); });
    // The activity bar shows only while the selected project is connected.
    pbActivity->hide();

    ResetSelection();
    // Starts folded; unfolding restores the panel's designed height.
    pnlBottom->btnPnlBottomPullDownUpClick();
    // Tool-tips carry their ids (see BuildMainToolBar); Qt shows them without a switch.
    BetaFlag = HasBetaFlag(m_args);
    MinPasswordLength = 8;
    Retranslate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::MakeControllers()
{
    const tMainContext ctx{*m_store, *m_sessions, m_events, *this};
    tMainHost& host = *this;
    m_enabling = new TEnablingController(ctx, host, this, Tree(), tbMain, pbActivity, this);
    m_changes = new TChangesController(ctx, host, this);
    m_tree = new TTreeController(ctx, host, Tree(), this);
    m_tree->OpenDialog = frm_OpenProject;
    m_tree->NewDialog = frmNewContainer;
    m_online = new TOnlineController(ctx, host, lblUSBStatus, pbActivity, this);
    m_online->ConnectDialog = frmDLGConnect;
    m_transfers = new TTransferController(ctx, host, *m_online, this);
    m_transfers->ConnectDialog = frmDLGConnect;
    m_updates = new TUpdatesController(ctx, host, this);
    m_updates->ConnectDialog = frmDLGConnect;
    m_updates->Progress = frmProgress;
    m_files = new TFilesController(ctx, host, this);
    m_wizard =
        new TWizardController(ctx, host, ui->pnlWizardButtons, ui->btnWizardBack, ui->btnWizardNext, this);
    m_wizardHost = std::make_unique<tMainWizardHost>(*this);
    m_wizard->WizardHost = m_wizardHost.get();
}

void TfrmMain::DeviceWaitPump()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

TProjectTree* TfrmMain::Tree() const
{
    return ui->tvContainer2;
}

QWidget* TfrmMain::ContentArea() const
{
    return ui->pnlContent;
}

void TfrmMain::showEvent(QShowEvent* _event)
{
    QMainWindow::showEvent(_event);
    if (!m_shown)
        FormShow();
}

void TfrmMain::FormShow()
{
    if (m_shown)
        return;
    m_shown = true;
    Folders = tDataFolders::FromMain(ResolveDataFolder(m_args));
    bool settingsExisted = false;
    for (const QString& failed : CreateDataFolders(Folders, &settingsExisted))
        kxmain::ShowInfo(qtTrId("frmMain.IDS_0") + failed);
    // Folders and files of older versions (or made under a permissive umask) may be readable by every
    // local user; from now on they are the owner's alone.
    const tTightenReport tightened = TightenDataFolders(Folders);

    SetContentVisible(false);
    if (QDir(Folders.Projects).exists()) {
        m_store->LoadContainers(Folders.Projects, m_tree->DeviceMessageCallback());
        m_tree->LoadContainersToTreeView();
        StatusUpdateContainerButtonBar();
    }

    if (QDir(Folders.Settings).exists()) {
        m_store->LoadPRGSettings(Folders.Settings);
        if (!settingsExisted)
            m_store->SavePRGSettings(Folders.Settings);
    }
    SetLanguage(m_store->PrgSettings.Language);
    // The tables are in place now; do not wait for the posted language events.
    Retranslate();
    m_updates->CheckSWUpdate = m_store->PrgSettings.AutoUpdate;

    m_events.LoadEvents(Folders.Events);
    LogTightenedRights(tightened);
    m_online->StartTimers();

    // The new-project dialog comes up over the main window once that is on the screen.
    if (m_store->ContainerCount == 0)
        QTimer::singleShot(0, this, [this] {
            if (m_store->ContainerCount == 0)
                m_tree->NewContainer();
        });
}

void TfrmMain::LogTightenedRights(const tTightenReport& _report)
{
    if (_report.Changed > 0)
        //% "Access to %1 files and folders in the data folder %2 was restricted to the owner."
        m_events.AddLoggingRow(QString(),
                               qtTrId("frmMain.IDS_PrivateRights").arg(_report.Changed).arg(Folders.Main));
    if (!_report.Failed.isEmpty())
        //% "Access to %1 files and folders in the data folder could not be restricted to the owner, among
        // them %2."
        m_events.AddLoggingRow(
            QString(),
            qtTrId("frmMain.IDS_PrivateRightsFailed").arg(_report.Failed.size()).arg(_report.Failed.first()));
}

bool TfrmMain::FormCloseQuery()
{
    bool unsaved = false;
    for (int i = 0; i < m_store->Container.size() && !unsaved; ++i)
        unsaved = ProjectHasUnsavedChanges(i);
    if (unsaved) {
        const int answer =
            TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_12"), mtConfirmation, mbYesNoCancel, 0, mbYes);
        if (answer == mrCancel)
            return false;
        // Every changed project is saved through the change report, as its Save button would.
        bool saved = true;
        if (answer == mrYes)
            for (int i = 0; i < m_store->Container.size(); ++i)
                if (ProjectHasUnsavedChanges(i))
                    saved = SaveProjectChanges(i) && saved;
        // Edits that could not be saved are not dropped by closing anyway: the person decides.
        //% "Not every Project could be saved. Close the program anyway and lose those changes?"
        if (!saved &&
            TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_60"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
            return false;
    }
    if (!vSelectedContainer.isEmpty())
        mITContainer_CloseClick();
    m_events.SaveEvents(Folders.Events);
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* _event)
{
    // A second close while the question is open must not ask again; nor may the window go while a
    // device operation is running (its waits let this event through).
    if (m_closing || m_sessions->AnyBusy()) {
        _event->ignore();
        return;
    }
    m_closing = true;
    const bool canClose = !m_shown || FormCloseQuery();
    m_closing = false;
    if (!canClose) {
        _event->ignore();
        return;
    }
    m_online->StopTimers();
    _event->accept();
}

void TfrmMain::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(_event);
}

void TfrmMain::Retranslate()
{
    RetranslateTexts(this);
    UpdateStrings();
}

void TfrmMain::UpdateStrings()
{
    Tree()->UpdateStrings();
    ShowEmptyHints();
    if (!vSelectedContainer.isEmpty())
        ShowDescription();
}

void TfrmMain::ShowDescription()
{
    const int idx = SelectedProjectIndex();
    if (idx < 0)
        return;
    QString text = qtTrId("frmMain.IDS_19") + m_store->Container.at(idx)->Name;
    const QString serial = ProjectSerial(idx);
    if (!serial.isEmpty())
        text += QStringLiteral(" (#: ") + serial + QLatin1Char(')');
    text += qtTrId("frmMain.IDS_21") + ProjectUser(idx);
    ui->lblDescription->setText(text);
}

void TfrmMain::ShowEmptyHints()
{
    const bool none = Tree()->topLevelItemCount() == 0;
    //% "There is no Project yet. Create one with File › New."
    const QString create = qtTrId("frmMain.IDS_235");
    Tree()->SetEmptyHint(create);
    ui->lblNoProject->setText(none ? create : qtTrId("frmMain.IDS_23"));
}

void TfrmMain::SetContentVisible(bool _visible)
{
    ui->pnlContentPanel->setVisible(_visible);
    ui->lblNoProject->setVisible(!_visible);
}

int TfrmMain::SelectedProjectIndex() const
{
    return vSelectedContainer.isEmpty() ? -1 : m_store->GetContainerIdxByName(vSelectedContainer);
}

void TfrmMain::ClearContent()
{
    ResetSelection();
    ui->lblDescription->clear();
    DetachView();
    SetContentVisible(false);
}

void TfrmMain::CallBackDeviceMessage(const QString& _device, const QString& _text)
{
    m_events.AddDeviceRow(_device, _text);
}

void TfrmMain::ControlForm(bool _enable)
{
    for (const char* name : {"mnuFile", "mnuEdit"})
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(name)))
            m->menuAction()->setEnabled(_enable);
    ui->pnlNavigation->setEnabled(_enable);
    tbMain->setEnabled(_enable);
    ui->pnlContentPanel->setEnabled(_enable);
}

void TfrmMain::HostView(QWidget* _view)
{
    if (_view == m_hosted)
        return;
    DetachView();
    if (!_view)
        return;
    _view->setParent(ui->pnlContent);
    ui->lytContent->addWidget(_view);
    _view->show();
    m_hosted = _view;
}

void TfrmMain::DetachView()
{
    if (!m_hosted)
        return;
    LeaveHostedView();
    ui->lytContent->removeWidget(m_hosted);
    m_hosted->hide();
    m_hosted->setParent(m_viewKeeper);
    m_hosted = nullptr;
}

void TfrmMain::ShowContainerOnPanel(int _idx, int _level, int _menuidx)
{
    if (_idx < 0 || _idx >= m_store->Container.size())
        return;
    // A page the user may not open shows the device overview (the factory-reset user sees no other).
    if (!PageOpenTo(_menuidx, ProjectUser(_idx)))
        _menuidx = 0;
    SetContentVisible(true);
    // The selection holds the project by name; its place in the list is looked up at each use.
    vSelectedContainer = m_store->Container.at(_idx)->Name;
    vSelectedMenu = _menuidx;
    vSelectedMenuLevel = _level;

    ShowDescription();
    // Back and Next belong to the wizard's pages alone; the wizard shows them again.
    m_wizard->HideButtons();

    // The diagnostic pages poll only while shown; the page about to be shown starts its own again.
    if (m_views)
        m_views->StopDiagnosticTimers();
    ShowPage(_menuidx);
}

void TfrmMain::ShowPage(int _menuidx)
{
    if (_menuidx == 2) {
        m_wizard->ShowWizard();
        return;
    }
    const tPageDef* page = FindPage(_menuidx);
    if (!page) {
        DetachView();
        return;
    }
    ShowPageOf(QString::fromLatin1(page->View.Class), page->Mode, page->CaptionId);
}

void TfrmMain::ShowPageOf(const QString& _view, int _mode, const char* _captionId)
{
    if (ShowView(_view, _mode))
        return;
    // Views take their place here as they are built; until then the page shows its name.
    m_placeholder->SetPage(QString::fromLatin1(_captionId));
    m_placeholder->setProperty("view", _view);
    HostView(m_placeholder);
}
