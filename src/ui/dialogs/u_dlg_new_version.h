#pragma once
// "New Version": a text with a clickable link (simple HTML) above Yes and No. Used for a newer
// program, a newer firmware on the server, and an old firmware on the device after connecting.
//
// Test seam: while answers are queued (QueueAnswer), MessageBox shows nothing; it records the text
// in Calls() and returns the first queued answer.

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class Tfrm_dlg_new_version;
}

class Tfrm_dlg_new_version : public QDialog
{
    Q_OBJECT
public:
    explicit Tfrm_dlg_new_version(QWidget* _parent = nullptr);
    ~Tfrm_dlg_new_version() override;

    // Shows _html modally; true when closed with Yes.
    static bool MessageBox(const QString& _html, QWidget* _parent = nullptr);
    // The link as the texts carry it: <A href="url">label</A>, the URL escaped for HTML.
    static QString Link(const QString& _url, const QString& _label);

    static void QueueAnswer(bool _yes);
    static void ClearQueue();
    static const QStringList& Calls();
    static void ClearCalls();

protected:
    void changeEvent(QEvent* _event) override;

private:
    std::unique_ptr<Ui::Tfrm_dlg_new_version> ui;
};
