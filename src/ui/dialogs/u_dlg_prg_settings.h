#pragma once
// The program settings dialog: the update check at start and the display language. Choosing a
// language switches the whole program at once; OK stores both settings in the settings folder.

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class Tfrm_PRG_Settings;
}
class TfrmContainer;

class Tfrm_PRG_Settings : public QDialog
{
    Q_OBJECT
public:
    // _settingsFolder: where OK stores the settings (the data folder's settings folder).
    Tfrm_PRG_Settings(TfrmContainer* _store, const QString& _settingsFolder, QWidget* _parent = nullptr);
    ~Tfrm_PRG_Settings() override;

    // Shows the store's program settings; true when the user pressed OK and they were saved. A
    // language chosen and then cancelled stays on screen for this run but is not stored.
    bool ShowSettings();

    // The language choice: "German" for "DE", "English" otherwise. Changing the choice switches the
    // display language, so the main window's start-up can apply the stored language through it.
    void SetLanguage(const QString& _lang);
    // "DE" when "German" is chosen, else "EN".
    QString GetLanguage() const;

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    void cbLanguageChange();
    void btnOKClick();

    std::unique_ptr<Ui::Tfrm_PRG_Settings> ui;
    TfrmContainer* m_store;
    QString m_settingsFolder;
};
