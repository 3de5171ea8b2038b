#pragma once
// Stand-in for a page whose view does not exist yet: shows the page's name.

#include <QWidget>

class QLabel;

class TfrmPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPlaceholder(QWidget* _parent = nullptr);

    // _captionId: text id of the page's name, e.g. "frmMain.strcMenuL2_2Interfaces".
    void SetPage(const QString& _captionId);
    QString PageCaptionId() const { return m_captionId; }
    QString PageTitle() const;

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();

    QString m_captionId;
    QLabel* lblTitle;
    QLabel* lblHint;
};
