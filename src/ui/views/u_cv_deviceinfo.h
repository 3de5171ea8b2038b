#pragma once
// The device information view: the device's name and description, which user level may configure
// it through each interface, and the two "SysAdmin Settings" flags. The device record and the flags
// are separate areas with their own snapshot, write and log line. Only the admin edits, and while
// connected only over USB (a lower access level could lock out the very connection).

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmDeviceinfo;
}
class QComboBox;

class TfrmDeviceinfo : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmDeviceinfo(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmDeviceinfo() override;

    // The name, description or a level was edited (device area).
    void SettingsChangedDevice();
    // A SysAdmin flag was edited (extra-sets area).
    void SettingsChangedES();
    void ApplyPending() override;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    bool MayEdit() const override;
    void Retranslate() override;

private:
    // _list shows level _value; a level without a place there leaves it empty and disabled.
    void ShowLevel(QComboBox* _list, const QString& _value, bool _usable);
    QString DeviceText() const;
    QString ExtraSetsText() const;

    std::unique_ptr<Ui::TfrmDeviceinfo> ui;
};
