#pragma once
// The device password prompt: asks for the password a device user logs in with. What becomes of
// the password is the caller's business.

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class Tfrm_Passwordprompt;
}

class Tfrm_Passwordprompt : public QDialog
{
    Q_OBJECT
public:
    explicit Tfrm_Passwordprompt(QWidget* _parent = nullptr);
    ~Tfrm_Passwordprompt() override;

    // true on OK (also Enter); then PW holds the typed password.
    bool GetPW(const QString& _user);

    QString User;
    QString PW;
    QString PWMethod;

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();

    std::unique_ptr<Ui::Tfrm_Passwordprompt> ui;
};
