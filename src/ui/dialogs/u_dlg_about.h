#pragma once
// The About window: program name and version, the libraries the program runs on with their
// versions and licences, and the program data folder in use.

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* _parent = nullptr);
    ~TfrmAbout() override;

    // Fills the window for the data folder _dataFolder and shows it modally.
    void ShowAbout(const QString& _dataFolder);
    // Fills the window without showing it.
    void SetDataFolder(const QString& _dataFolder);

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    void FillLibraries();

    std::unique_ptr<Ui::TfrmAbout> ui;
};
