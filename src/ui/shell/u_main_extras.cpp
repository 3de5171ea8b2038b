// Extras › Settings and Help › About of the main window.
#include "dialogs/u_dlg_about.h"
#include "dialogs/u_dlg_prg_settings.h"
#include "shell/u_main.h"

void TfrmMain::mITExtras_SettingsClick()
{
    Tfrm_PRG_Settings dlg(m_store, Folders.Settings, this);
    dlg.ShowSettings();
}

void TfrmMain::mITHelp_AboutClick()
{
    TfrmAbout dlg(this);
    dlg.ShowAbout(Folders.Main);
}
