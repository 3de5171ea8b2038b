/*
 * Fills the About dialog with the program name, its version, the list of used libraries and the
 * data folder. The constructor builds a read-only library table. Retranslate sets the column
 * captions again on every language change. ShowAbout sets the folder and runs the dialog modally.
 */
#include "dialogs/u_dlg_about.h"

#include "program/u_programinfo.h"
#include "ui_u_dlg_about.h"
#include "widgets/u_pagetitle.h"
#include "widgets/u_translate.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>

TfrmAbout::TfrmAbout(QWidget* _parent) : QDialog(_parent), ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    EmphasizeTitle(ui->lblProgramName);
    ui->lblProgramName->setText(ProgramName());
    // The version is shown with a leading "V", as in V1.2.3.
    ui->lblVersion->setText(QLatin1Char('V') + ProgramVersion());
    ui->tblLibraries->verticalHeader()->hide();
    ui->tblLibraries->horizontalHeader()->setStretchLastSection(true);
    // The table only displays data: cells can be neither edited nor selected.
    ui->tblLibraries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tblLibraries->setSelectionMode(QAbstractItemView::NoSelection);
    FillLibraries();
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    Retranslate();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FillLibraries()
{
    const QList<tLibraryInfo> libs = UsedLibraries();
    ui->tblLibraries->setColumnCount(3);
    // One row per library from UsedLibraries, in that list's order. The table takes ownership of
    // each new item.
    ui->tblLibraries->setRowCount(int(libs.size()));
    for (int r = 0; r < libs.size(); ++r) {
        ui->tblLibraries->setItem(r, 0, new QTableWidgetItem(libs[r].Name));
        ui->tblLibraries->setItem(r, 1, new QTableWidgetItem(libs[r].Version));
        ui->tblLibraries->setItem(r, 2, new QTableWidgetItem(libs[r].Licence));
    }
}

void TfrmAbout::SetDataFolder(const QString& _dataFolder)
{
    // Shows the folder with the platform's separators, so backslashes on Windows.
    ui->lblDataFolder->setText(QDir::toNativeSeparators(_dataFolder));
}

void TfrmAbout::ShowAbout(const QString& _dataFolder)
{
    SetDataFolder(_dataFolder);
    // The Close button has focus, so Enter or Space dismisses the dialog.
    ui->btnClose->setFocus();
    exec();
}

void TfrmAbout::Retranslate()
{
    RetranslateTexts(this);
    // The header captions are set here rather than in the form, because changeEvent calls this
    // again after a language switch.
    ui->tblLibraries->setHorizontalHeaderLabels({
        //% "Library"
        qtTrId("frmAbout.IDS_0"),
        //% "Version"
        qtTrId("frmAbout.IDS_1"),
        //% "Licence"
        qtTrId("frmAbout.IDS_2"),
    });
    // The captions differ in length between the languages ("Bibliothek").
    ui->tblLibraries->resizeColumnsToContents();
}

void TfrmAbout::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}
