#pragma once
// A view shown offline as the main window shows it, on a project in memory: the store with the
// project "p1", the host widget, the view's apply and cancel, and every report the view sends.
#include "../../support/kx_gui_support.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "views/u_viewbase.h"

#include <functional>
#include <memory>
#include <vector>

struct tViewReport
{
    int Idx;
    tActionChanges Actions;
    QString Text;
};

class tOfflineViewTest : public tGuiTest
{
protected:
    // The project "p1" with every device area at its defaults, _fill's settings on top, the admin
    // logged in, and its backup and device copies equal to it, so nothing counts as changed.
    tContainer& AddProject(const std::function<void(tSetSystem&)>& _fill = {})
    {
        auto c = std::make_shared<tContainer>();
        c->Name = QStringLiteral("p1");
        tSetSystem& s = c->Settings.System;
        SetDefaultDeviceAreas(s);
        if (_fill)
            _fill(s);
        s.LiveSettings.user = QStringLiteral("admin");
        c->Settings.Backup = s;
        c->OnlineSettings.System = s;
        store.Container.append(c);
        store.ContainerCount = 1;
        return *c;
    }
    // Gateway mode with one LAN interface _lanIP/255.255.255.0 and the WAN interface _wanIP/_wanMask.
    static void SetGateway(tSetSystem& _s, const char* _lanIP, const char* _wanIP, const char* _wanMask)
    {
        _s.Mode.value = QStringLiteral("gateway");
        _s.Network.LAN.IFCount = 1;
        _s.Network.LAN.IntF[0].IP.value = QString::fromUtf8(_lanIP);
        _s.Network.LAN.IntF[0].MASK.value = QStringLiteral("255.255.255.0");
        _s.Network.WAN.IP.value = QString::fromUtf8(_wanIP);
        _s.Network.WAN.MASK.value = QString::fromUtf8(_wanMask);
    }

    tSetSystem& System() { return store.Container.at(0)->Settings.System; }
    tSetSystem& Backup() { return store.Container.at(0)->Settings.Backup; }

    // Shows _view in display mode _mode for the project: each report is recorded (the applied
    // and discarded lines also by themselves) and an edit is applied at once, as the main window
    // does; a local edit too when applyLocalChanges is set.
    bool ShowView(TfrmViewBase* _view, int _mode = 0)
    {
        return _view->ShowContent(
            &host, _mode, store.Container.at(0)->Name,
            [this](const QString& _project, tActionChanges _a, const QString& _text) {
                reports.push_back({store.GetContainerIdxByName(_project), _a, _text});
                if (_a.Contains(capplyed))
                    applied << _text;
                if (_a.Contains(cunchanged))
                    discarded << _text;
                const bool edited =
                    _a.Contains(cchanged) || (applyLocalChanges && _a.Contains(clocalchanged));
                if (edited && apply)
                    apply();
            },
            apply, cancel);
    }
    // The texts of the reports of kind _kind, in order.
    QStringList Lines(tActionChange _kind) const
    {
        QStringList out;
        for (const tViewReport& r : reports)
            if (r.Actions.Contains(_kind))
                out << r.Text;
        return out;
    }

    TfrmContainer store;
    QWidget host;
    TfrmViewBase::TCB_ApplyCancel apply;
    TfrmViewBase::TCB_ApplyCancel cancel;
    bool applyLocalChanges = false;
    std::vector<tViewReport> reports;
    QStringList applied, discarded;
};
