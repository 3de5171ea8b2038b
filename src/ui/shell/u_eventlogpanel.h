#pragma once
// The bottom panel of the main window: the "Logging" and "Device" event logs, and the fold button
// that folds the panel to its header (height 25) and back to the remembered height.

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmEventLogPanel;
}
class QSplitter;
class QTableView;
class TEventLogModel;
class tEventLogs;

class TfrmEventLogPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FoldedHeight = 25;
    static constexpr int DefaultHeight = 180;

    explicit TfrmEventLogPanel(QWidget* _parent = nullptr);
    ~TfrmEventLogPanel() override;

    void SetLogs(tEventLogs* _logs);
    // The panel is the last widget of _splitter, which sets its height.
    void AttachSplitter(QSplitter* _splitter);

    // Fold button: folds to 25 (remembering the height) or restores the remembered height.
    void btnPnlBottomPullDownUpClick();
    void SetPanelHeight(int _height);
    // The height the panel has, or will have once the window is laid out.
    int PanelHeight() const;
    // Name of the fold button's image ("menupullup" or "menupulldown").
    QString FoldImage() const { return m_foldImage; }

    // Height of the panel before it was folded.
    int pnlBottomHeightSaved = DefaultHeight;

protected:
    void changeEvent(QEvent* _event) override;
    void resizeEvent(QResizeEvent* _event) override;
    bool eventFilter(QObject* _watched, QEvent* _event) override;

private:
    void SetFoldImage(const QString& _name);
    void ApplyPendingHeight();
    void SplitterMoved();
    void SetupTable(QTableView* _view, TEventLogModel* _model);

    std::unique_ptr<Ui::TfrmEventLogPanel> ui;
    QSplitter* m_splitter = nullptr;
    TEventLogModel* m_logging = nullptr;
    TEventLogModel* m_device = nullptr;
    QString m_foldImage;
    int m_pendingHeight = -1;
};
