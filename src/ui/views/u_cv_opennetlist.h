#pragma once
// The learned-connections page: the hosts and connections the device learned, as a map (WAN hosts
// left, LAN hosts right, the device with its two filter boxes in the middle) and as a list whose
// action is editable. Decisions on the map go at once into the project's packet-filter rules
// (MakeNetList2Rules); the two packet filter pages own those rules and apply or discard them for
// this page. Shown as a Quick Setup step (display mode 0: learning first) or as a project page
// (display mode 1: plain display). docs/learning.md, "The learned-connections page".

#include "learning/u_netlist_model.h"
#include "views/u_learnedstep.h"
#include "views/u_viewbase.h"

#include <functional>
#include <memory>

namespace Ui {
class Tfrm_OpenNetlist;
}
class QMenu;
class QToolButton;
class TfrmPacketfilter;
class TfrmPacketfilterMain;
class TNetMapScene;
class TNetlistGrid;
class TRuleGridBar;
struct tMapHost;

class Tfrm_OpenNetlist : public TfrmViewBase, public tLearnedStep
{
    Q_OBJECT
public:
    Tfrm_OpenNetlist(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~Tfrm_OpenNetlist() override;

    // The packet filter pages whose rules this page changes (the program's instances); without
    // them the page makes its own.
    void SetPacketfilterPages(std::function<TfrmPacketfilterMain*()> _main,
                              std::function<TfrmPacketfilter*()> _rules);

    // ---- tLearnedStep (the Quick Setup wizard)
    int LearnedResult() const override { return m_learnedResult; }
    bool MakeNetList2Rules() override;

    // The list tab's "Ignore MAC Address for the Ruleset": kept for the program's run, read by the
    // packet filter view when it makes rules from learned traffic.
    static bool IgnoreMACForRules();

    void ApplyPending() override;
    void Cancel() override;
    void LeavePage() override;

    // ---- view state (-1: nothing)
    int ViewMode = 0; // 0 device view, 1 connection view
    int FSelectedLine = -1;
    int FSelectedLineID = -1;
    int FSelectedLineWANID = -1;
    int FSelectedLineLANID = -1;
    int FDragedWANID = -1;
    int FDragedLANID = -1;

    const tNetlistModel& Model() const { return m_model; }
    TNetMapScene* Scene() const { return m_scene; }
    TNetlistGrid* Grid() const;
    TRuleGridBar* ListBar() const { return m_listBar; }
    QToolButton* SwitchButton(int _dir) const { return m_switch[_dir]; }
    QToolButton* HostButton(int _dir) const { return m_hostButton[_dir]; }

    // ---- what the map's controls do (the buttons and the scene call these)
    void ShowDeviceView();
    void ShowConnectionView();
    void SelectHost(tMapHost _host);
    void PointAtLine(int _k);
    void ClickLine(int _k, bool _left, QPoint _screen);
    // The action menu's choice for connection FSelectedLineID: "ACCEPT", "DROP" or "REJECT".
    void ChooseAction(const QString& _action);
    // _dir 0 WAN > LAN, 1 LAN > WAN.
    void HostFilterButtonClick(int _dir);
    void FilterSwitchClick(int _dir);
    bool HostDragStarting(tMapHost _host);
    bool HostDragOver(tMapHost _target) const;
    void HostDropped(tMapHost _target);
    void DownloadClick();
    void DeleteClick();
    // The action menu as it would open (built, not shown), for the connection FSelectedLineID.
    QMenu* ActionMenu() const { return m_menu; }
    QString PositionText() const;

protected:
    QStringList Areas() const override;
    void SetVariables() override;
    void FillControls() override {}
    QString DiscardLine(const QString& _area) const override;
    bool MayEdit() const override { return true; }
    void AfterShow() override;
    void Retranslate() override;

private:
    bool MayChange() const;
    void BindPacketfilterPages();
    void SetUpModel();
    void ShowModeLabels();
    void BuildHosts();
    void UpdateSwitches();
    void UpdateHostButton(int _dir, int _state);
    void DrawDeviceLines();
    void DrawConnectionLines(tMapHost _host);
    // MakeNetList2Rules and the change reports of the packet filter pages.
    void RulesFollow();
    void TabChanged(int _index);
    // The list tab's actions (an edit in progress included) into the list and its derived lists.
    void TakeListActions();
    // The Edit menu's Undo and Redo are the list's.
    void ClaimEditMenu();
    QString ProjectFolder() const;
    void OpenActionMenu(QPoint _screen);
    void SelectFirstHost();
    void ShowZoom(qreal _scale);

    std::unique_ptr<Ui::Tfrm_OpenNetlist> ui;
    tNetlistModel m_model;
    TNetMapScene* m_scene;
    QMenu* m_menu;
    TRuleGridBar* m_listBar;
    QToolButton* m_switch[2];
    QToolButton* m_hostButton[2];
    int m_hostState[2] = {0, 0};
    int m_learnedResult = 0;
    int m_lastTab = 0;
    // The next BuildHosts shows a map filled anew (project shown, learned, downloaded, reloaded):
    // it opens at its opening zoom; any other redraw keeps the user's zoom and place.
    bool m_newMap = true;
    std::function<TfrmPacketfilterMain*()> m_pfMain;
    std::function<TfrmPacketfilter*()> m_pfRules;
    std::unique_ptr<TfrmPacketfilterMain> m_ownMain;
    std::unique_ptr<TfrmPacketfilter> m_ownRules;
    TCB_ApplyCancel m_pfApply[2], m_pfCancel[2];
};
