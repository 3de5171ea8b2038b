#pragma once
// The picture of the NAT and port forwarding views: the WAN side, the device and the LAN side,
// with three example mappings drawn as lines from a WAN address to a LAN address. The texts are
// the view's (actual addresses or examples); the picture only places them on the artwork and
// scales them with it.

#include "widgets/u_svgpicture.h"

#include <array>

class QPlainTextEdit;

class TNatPicture : public TSvgPicture
{
    Q_OBJECT
public:
    explicit TNatPicture(QWidget* _parent = nullptr);

    // The device's WAN and LAN addresses (lblWAN, lblLAN).
    void SetDevice(const QString& _wan, const QString& _lan);
    // Mapping _k (0..2): the WAN end and the LAN end (lblWANk, lblLANk, k = 1..3).
    void SetMapping(int _k, const QString& _wan, const QString& _lan);

    const QString& WANText() const { return wan; }
    const QString& LANText() const { return lan; }
    const QString& WANText(int _k) const { return wans.at(size_t(_k)); }
    const QString& LANText(int _k) const { return lans.at(size_t(_k)); }

protected:
    void paintEvent(QPaintEvent* _event) override;

private:
    QString wan, lan;
    std::array<QString, 3> wans, lans;
};

// Fills the mapping list beside the picture with _lines, wide enough to show each line whole.
void ShowMapList(QPlainTextEdit* _list, const QStringList& _lines);
