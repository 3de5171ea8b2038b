#include "dialogs/u_dlg_prg_settings.h"

#include "dialogs/u_dlg_message.h"
#include "i18n/u_language.h"
#include "store/u_container.h"
#include "ui_u_dlg_prg_settings.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// Positions in the language choice.
constexpr int kEnglish = 0;
constexpr int kGerman = 1;
} // namespace

Tfrm_PRG_Settings::Tfrm_PRG_Settings(TfrmContainer* _store, const QString& _settingsFolder, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::Tfrm_PRG_Settings>()), m_store(_store),
      m_settingsFolder(_settingsFolder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frm_PRG_Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->cbLanguage->addItems({QString(), QString()});
    connect(ui->cbLanguage, &QComboBox::currentIndexChanged, this, [this] { cbLanguageChange(); });
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Retranslate();
}

Tfrm_PRG_Settings::~Tfrm_PRG_Settings() = default;

void Tfrm_PRG_Settings::SetLanguage(const QString& _lang)
{
    ui->cbLanguage->setCurrentIndex(_lang == QLatin1String("DE") ? kGerman : kEnglish);
}

QString Tfrm_PRG_Settings::GetLanguage() const
{
    return ui->cbLanguage->currentIndex() == kGerman ? QStringLiteral("DE") : QStringLiteral("EN");
}

bool Tfrm_PRG_Settings::ShowSettings()
{
    const tPRGSettings& s = m_store->PrgSettings;
    ui->cbAutoUpdate->setChecked(s.AutoUpdate);
    {
        // Showing the stored choice must not switch the screen: after a cancelled switch the
        // program stays in the language on screen until the user chooses again.
        const QSignalBlocker block(ui->cbLanguage);
        SetLanguage(s.Language);
    }
    ui->cbAutoUpdate->setFocus();
    return exec() == QDialog::Accepted;
}

void Tfrm_PRG_Settings::cbLanguageChange()
{
    ::SetLanguage(GetLanguage());
}

void Tfrm_PRG_Settings::btnOKClick()
{
    tPRGSettings& s = m_store->PrgSettings;
    const tPRGSettings stored = s;
    s.AutoUpdate = ui->cbAutoUpdate->isChecked();
    s.Language = GetLanguage();
    // What is stored is also what is on screen, also when the choice was only shown, not made.
    if (CurrentLanguage() != s.Language)
        ::SetLanguage(s.Language);
    if (!m_store->SavePRGSettings(m_settingsFolder)) {
        // Not stored, so not in use either: the program goes on with the settings it has stored.
        s = stored;
        if (CurrentLanguage() != s.Language)
            ::SetLanguage(s.Language);
        //% "The Program Settings could not be saved in %1."
        TfrmMessage::MessageDLG(qtTrId("frm_PRG_Settings.IDS_2").arg(m_settingsFolder), mtError, mbOK);
        reject();
        return;
    }
    accept();
}

void Tfrm_PRG_Settings::Retranslate()
{
    RetranslateTexts(this);
    //% "English"
    ui->cbLanguage->setItemText(kEnglish, qtTrId("frm_PRG_Settings.IDS_0"));
    //% "German"
    ui->cbLanguage->setItemText(kGerman, qtTrId("frm_PRG_Settings.IDS_1"));
}

void Tfrm_PRG_Settings::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}
