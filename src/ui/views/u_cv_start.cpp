/*
 * A start page with two enlarged bold buttons; each stores a menu number and node key in the
 * shared temporary settings and reports cChangeMenu so the entry is opened elsewhere. It has no
 * areas and stores nothing.
 */
#include "views/u_cv_start.h"

#include "ui_u_cv_start.h"
#include "widgets/u_translate.h"

#include <QPushButton>

TfrmStart::TfrmStart(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmStart>())
{
    setObjectName(QStringLiteral("frmStart"));
    SetUpForm(*ui, "frmStart.Caption");
    for (QPushButton* b : {ui->btnQuickSetup, ui->btnAdvanced}) {
        QFont bf = b->font();
        // Scales the current size, e.g. 9 pt becomes 10.8 pt.
        bf.setPointSizeF(bf.pointSizeF() * 1.2);
        bf.setBold(true);
        b->setFont(bf);
    }
    RetranslateTexts(this);
    connect(ui->btnQuickSetup, &QPushButton::clicked, this, &TfrmStart::btnQuickSetupClick);
    connect(ui->btnAdvanced, &QPushButton::clicked, this, &TfrmStart::btnAdvancedClick);
}

TfrmStart::~TfrmStart() = default;

void TfrmStart::RequestMenu(int _menu, const QString& _nodeKey)
{
    tTempSets& t = System().LocalSettings.TempSets;
    t.SetMenu = _menu;
    t.SetMenuByText = _nodeKey;
    // The report carries an empty text, so the target must be in TempSets before it is sent.
    Report(tActionChanges{cChangeMenu}, QString());
}

void TfrmStart::btnQuickSetupClick()
{
    RequestMenu(2, QStringLiteral("Quick Setup"));
}

void TfrmStart::btnAdvancedClick()
{
    RequestMenu(100, QStringLiteral("Operationmode"));
}

void TfrmStart::Cancel()
{
    // Nothing to restore: Cancel only asks for a panel status refresh.
    Report(tActionChanges{cUpdatePanelStatus}, QString());
}
