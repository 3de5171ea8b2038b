#pragma once
// The program's message dialog: every question, error and information of every window goes
// through TfrmMessage::MessageDLG.
//
// Test seam: while answers are queued (QueueAnswer), MessageDLG shows nothing; it records the
// call in Calls() and returns the first queued answer.

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class TfrmMessage;
}
class QPushButton;

// The line break inside a message text (the dialog shows it as one).
inline const QString kCrLf = QStringLiteral("\r\n");

// _DlgType
enum tMsgDlgType : int
{
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3
};

// Buttons of _DlgButtons (a set: or them together) and _DefaultButton.
enum tMsgDlgBtn : int
{
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8
};
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr int mbOKCancel = mbOK | mbCancel;

// Results.
enum tModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7
};

class TfrmMessage : public QDialog
{
    Q_OBJECT
public:
    struct tCall
    {
        QString Message;
        int DlgType = 0;
        int DlgButtons = 0;
        int DefaultButton = 0;
    };

    explicit TfrmMessage(QWidget* _parent = nullptr);
    ~TfrmMessage() override;

    // The one message window; made on first use when the program did not create it.
    static TfrmMessage* Instance();

    // Shows _message modally and returns the result of the pressed button (mrYes, mrNo, mrOk,
    // mrCancel). Closing the window counts as Cancel. _helpCtx is not used.
    static int MessageDLG(const QString& _message, int _DlgType, int _DlgButtons, int _helpCtx = 0,
                          int _DefaultButton = mbOK);

    // The two everyday forms: a Yes/No question (true for Yes) and a note with OK.
    static bool Confirm(const QString& _message, int _DefaultButton = mbYes);
    static void Inform(const QString& _message);

    static void QueueAnswer(int _result);
    static void ClearQueue();
    static const QList<tCall>& Calls();
    static void ClearCalls();

    // The caption of a dialog type ("Warning", "Error", "Information", "Confirmation").
    static QString TypeCaption(int _DlgType);
    // The image name of a dialog type.
    static QString TypeImage(int _DlgType);

protected:
    void changeEvent(QEvent* _event) override;

private:
    int Execute(const QString& _message, int _DlgType, int _DlgButtons, int _DefaultButton);
    QPushButton* Button(int _btn) const;
    void Retranslate();

    std::unique_ptr<Ui::TfrmMessage> ui;
    int m_type = mtInformation;
};
