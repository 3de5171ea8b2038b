#pragma once
// "Which rule decides this packet?": source, destination, protocol, ports and MACs in, for each
// direction the rule that decides (highlighted in its grid) or the mode, after the translation of
// port forwarding or NAT when the packet meets one first (analysis/u_packettrace.h).

#include "analysis/u_packettrace.h"

#include <QGroupBox>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPacketTracer : public QGroupBox
{
    Q_OBJECT
public:
    // _system: the configuration as the page shows it (unapplied rule edits too); _highlight: shows
    // rule _rule (-1: none) of direction _dir (0 WAN > LAN, 1 LAN > WAN).
    TPacketTracer(std::function<tSetSystem()> _system, std::function<void(int _dir, int _rule)> _highlight,
                  QWidget* _parent = nullptr);

    void SetPacket(const tPacketText& _packet);
    // Traces the packet in both directions and shows the outcome.
    void Trace();
    const tTrace& Result(int _dir) const { return results[_dir]; }
    QLabel* ResultLabel() const { return lblResult; }

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    tPacketText Packet() const;

    std::function<tSetSystem()> system;
    std::function<void(int, int)> highlight;
    QLineEdit* edtSrcIP;
    QLineEdit* edtSrcPort;
    QLineEdit* edtDstIP;
    QLineEdit* edtDstPort;
    QLineEdit* edtSrcMAC;
    QLineEdit* edtDstMAC;
    QComboBox* cbxProtocol;
    QPushButton* btnTrace;
    QLabel* lblResult;
    QList<QLabel*> captions;
    tTrace results[2];
    bool traced = false;
};
