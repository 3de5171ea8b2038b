/*
 * Hosts the two event-log tables in tabs above a fold button, inside a splitter that sets the
 * panel's height. A requested height is kept in m_pendingHeight until the splitter is visible and
 * has a size. The event filter on the splitter applies it on the splitter's first Resize or Show.
 * Folding remembers the height in pnlBottomHeightSaved and swaps the button image, and dragging
 * the splitter open resets that image.
 */
#include "shell/u_eventlogpanel.h"

#include "log/u_eventlog.h"
#include "shell/u_eventlogmodel.h"
#include "ui_u_eventlogpanel.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <memory>

TfrmEventLogPanel::TfrmEventLogPanel(QWidget* _parent)
    : QWidget(_parent), ui(std::make_unique<Ui::TfrmEventLogPanel>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("pnlBottom"));
    // The splitter may fold the panel down to its header.
    setMinimumHeight(FoldedHeight);
    ui->pcEventLog->setCurrentWidget(ui->tsLogging);
    QFont f = ui->lblEventLogging->font();
    f.setBold(true);
    ui->lblEventLogging->setFont(f);
    connect(ui->btnPnlBottomPullDownUp, &QToolButton::clicked, this,
            &TfrmEventLogPanel::btnPnlBottomPullDownUpClick);
    SetFoldImage(QStringLiteral("menupulldown"));
    RetranslateTexts(this);
}

TfrmEventLogPanel::~TfrmEventLogPanel() = default;

void TfrmEventLogPanel::SetupTable(QTableView* _view, TEventLogModel* _model)
{
    _view->setModel(_model);
    _view->setSelectionBehavior(QAbstractItemView::SelectRows);
    _view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _view->setAlternatingRowColors(true);
    _view->setWordWrap(false);
    _view->verticalHeader()->setVisible(false);
    _view->verticalHeader()->setDefaultSectionSize(_view->fontMetrics().height() + 6);
    _view->horizontalHeader()->setStretchLastSection(true);
    _view->horizontalHeader()->setHighlightSections(false);
    // The date column fits a time stamp of this system's format.
    const int dateWidth = _view->fontMetrics().horizontalAdvance(tEventLog::Timestamp()) + 24;
    // Every column but the last gets a fixed width, and the last stretches. The date column takes
    // at least 140, so a time stamp 130 wide gives it 154.
    for (int c = 0; c + 1 < _model->columnCount(); ++c)
        _view->setColumnWidth(c, c == 0 ? qMax(140, dateWidth) : 130);
    // The log opens at its newest row and follows new rows while the user looks at the end; one
    // who scrolled up stays where he is. Followed by the scroll range, not by inserted rows: the
    // rows loaded at start, and those of a page not shown yet, get their range only when the page
    // is laid out.
    QScrollBar* bar = _view->verticalScrollBar();
    // One flag is shared by both handlers and lives as long as either connection; both connections
    // are tied to _view and end with it.
    auto atEnd = std::make_shared<bool>(true);
    connect(bar, &QScrollBar::rangeChanged, _view, [bar, atEnd](int, int _max) {
        if (*atEnd)
            bar->setValue(_max);
    });
    connect(bar, &QScrollBar::valueChanged, _view,
            [bar, atEnd](int _value) { *atEnd = _value >= bar->maximum(); });
}

void TfrmEventLogPanel::SetLogs(tEventLogs* _logs)
{
    // Logging has four captioned columns and Device three; a column past its caption list shows an
    // empty caption.
    m_logging =
        new TEventLogModel(&_logs->Logging,
                           {QStringLiteral("frmMain.colDateTime"), QStringLiteral("frmMain.colUser"),
                            QStringLiteral("frmMain.colDevice"), QStringLiteral("frmMain.colMessage")},
                           this);
    m_device = new TEventLogModel(&_logs->Device,
                                  {QStringLiteral("frmMain.colDateTime"), QStringLiteral("frmMain.colDevice"),
                                   QStringLiteral("frmMain.colMessage")},
                                  this);
    SetupTable(ui->tvLogging, m_logging);
    SetupTable(ui->tvDevice, m_device);
}

void TfrmEventLogPanel::AttachSplitter(QSplitter* _splitter)
{
    m_splitter = _splitter;
    // The panel cannot be dragged shut, and it takes no share when the window grows.
    m_splitter->setCollapsible(m_splitter->indexOf(this), false);
    m_splitter->setStretchFactor(m_splitter->indexOf(this), 0);
    connect(m_splitter, &QSplitter::splitterMoved, this, &TfrmEventLogPanel::SplitterMoved);
    // The filter lets a height set before the splitter was shown or sized take effect on its first
    // Resize or Show.
    m_splitter->installEventFilter(this);
}

int TfrmEventLogPanel::PanelHeight() const
{
    // A height still waiting for layout counts as the panel's height, so folding before the window
    // shows (as the main window's constructor does) acts on the requested height.
    return m_pendingHeight >= 0 ? m_pendingHeight : height();
}

void TfrmEventLogPanel::SetPanelHeight(int _height)
{
    // Heights under FoldedHeight are raised to it.
    m_pendingHeight = qMax(int(FoldedHeight), _height);
    ApplyPendingHeight();
}

void TfrmEventLogPanel::ApplyPendingHeight()
{
    // Until the splitter is visible and sized the height stays pending, and eventFilter retries
    // it.
    if (m_pendingHeight < 0 || !m_splitter || m_splitter->height() <= 0 || !m_splitter->isVisible())
        return;
    const int idx = m_splitter->indexOf(this);
    QList<int> sizes = m_splitter->sizes();
    int total = 0;
    for (int s : sizes)
        total += s;
    if (total <= 0)
        return;
    // At least 50 pixels are left for the other widgets, which share the rest evenly. With sizes
    // 600 and 200, a pending 180 gives 180 to the panel and 620 to the other; a pending 900 gives
    // 750 and 50.
    const int want = qMin(m_pendingHeight, total - 50);
    // Cleared only once applied, so a later splitter resize does not undo the user's dragging.
    m_pendingHeight = -1;
    for (int i = 0; i < sizes.size(); ++i)
        if (i != idx)
            sizes[i] = (total - want) / qMax(1, int(sizes.size()) - 1);
    sizes[idx] = want;
    m_splitter->setSizes(sizes);
}

bool TfrmEventLogPanel::eventFilter(QObject* _watched, QEvent* _event)
{
    if (_watched == m_splitter && (_event->type() == QEvent::Resize || _event->type() == QEvent::Show))
        ApplyPendingHeight();
    return QWidget::eventFilter(_watched, _event);
}

void TfrmEventLogPanel::btnPnlBottomPullDownUpClick()
{
    const int h = PanelHeight();
    // Any height other than exactly FoldedHeight counts as unfolded: that height is remembered and
    // the panel folds.
    if (h != FoldedHeight) {
        pnlBottomHeightSaved = h;
        SetPanelHeight(FoldedHeight);
        SetFoldImage(QStringLiteral("menupullup"));
    } else {
        SetPanelHeight(pnlBottomHeightSaved);
        SetFoldImage(QStringLiteral("menupulldown"));
    }
}

void TfrmEventLogPanel::SplitterMoved()
{
    // A drag that opens a folded panel turns the button back to folding; a drag down to exactly
    // the folded height leaves the image unchanged.
    if (height() != FoldedHeight)
        SetFoldImage(QStringLiteral("menupulldown"));
}

void TfrmEventLogPanel::SetFoldImage(const QString& _name)
{
    m_foldImage = _name;
    ui->btnPnlBottomPullDownUp->setIcon(KxIcon(_name));
}

void TfrmEventLogPanel::resizeEvent(QResizeEvent* _event)
{
    QWidget::resizeEvent(_event);
    // Folded, only the header row is shown.
    ui->pcEventLog->setVisible(height() > FoldedHeight + 10);
}

void TfrmEventLogPanel::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        // Column captions are re-read in the new language; the models exist only after SetLogs.
        if (m_logging)
            m_logging->Retranslate();
        if (m_device)
            m_device->Retranslate();
    }
    QWidget::changeEvent(_event);
}
