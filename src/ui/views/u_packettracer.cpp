/*
 * A group box in which the user enters a packet and traces it through the firewall configuration
 * in both directions. Each trace takes the configuration from the system callback. Packet reads
 * the fields trimmed, and TracePacket runs once for WAN to LAN and once for LAN to WAN. The
 * highlight callback then marks the deciding rule of each direction. Retranslate sets every
 * caption and rebuilds the result text from the stored results, so a language change re-renders an
 * earlier trace.
 */
#include "views/u_packettracer.h"

#include "analysis/u_analysistexts.h"
#include "settings/u_settings.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TPacketTracer::TPacketTracer(std::function<tSetSystem()> _system, std::function<void(int, int)> _highlight,
                             QWidget* _parent)
    : QGroupBox(_parent), system(std::move(_system)), highlight(std::move(_highlight))
{
    setObjectName(QStringLiteral("gbxPacketTracer"));
    auto* lyt = new QGridLayout(this);
    // The placeholders only hint at the format; an empty field is traced as empty text.
    const auto edit = [this](const char* _name, const char* _placeholder) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(_name));
        e->setPlaceholderText(QLatin1String(_placeholder));
        return e;
    };
    edtSrcIP = edit("edtTraceSrcIP", "10.10.0.5");
    edtSrcPort = edit("edtTraceSrcPort", "40000");
    edtDstIP = edit("edtTraceDstIP", "192.168.0.10");
    edtDstPort = edit("edtTraceDstPort", "443");
    edtSrcMAC = edit("edtTraceSrcMAC", "ANY");
    edtDstMAC = edit("edtTraceDstMAC", "ANY");
    cbxProtocol = new QComboBox(this);
    cbxProtocol->setObjectName(QStringLiteral("cbxTraceProtocol"));
    cbxProtocol->addItems({QStringLiteral("TCP"), QStringLiteral("UDP"), QStringLiteral("ICMP")});
    btnTrace = new QPushButton(this);
    btnTrace->setObjectName(QStringLiteral("btnTrace"));
    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblTraceResult"));
    lblResult->setWordWrap(true);
    lblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Captions are added in this order, then the protocol one, which is the order of the ids in
    // Retranslate; the two must stay in step.
    const QList<QWidget*> fields = {edtSrcIP, edtSrcPort, edtSrcMAC, edtDstIP, edtDstPort, edtDstMAC};
    for (int i = 0; i < fields.size(); ++i) {
        auto* caption = new QLabel(this);
        captions << caption;
        // Three fields per row, each caption above its field: i 0 to 2 take rows 0 and 1, i 3 to 5
        // take rows 2 and 3, in column i % 3.
        lyt->addWidget(caption, i / 3 * 2, i % 3);
        lyt->addWidget(fields[i], i / 3 * 2 + 1, i % 3);
    }
    auto* protoCaption = new QLabel(this);
    captions << protoCaption;
    lyt->addWidget(protoCaption, 0, 3);
    lyt->addWidget(cbxProtocol, 1, 3);
    lyt->addWidget(btnTrace, 3, 3);
    lyt->addWidget(lblResult, 4, 0, 1, 4);
    connect(btnTrace, &QPushButton::clicked, this, &TPacketTracer::Trace);
    Retranslate();
}

void TPacketTracer::SetPacket(const tPacketText& _p)
{
    edtSrcIP->setText(_p.SrcIP);
    edtSrcPort->setText(_p.SrcPort);
    edtDstIP->setText(_p.DstIP);
    edtDstPort->setText(_p.DstPort);
    edtSrcMAC->setText(_p.SrcMAC);
    edtDstMAC->setText(_p.DstMAC);
    // Selects the matching protocol item; a protocol not in the list leaves the current choice.
    cbxProtocol->setCurrentText(_p.Protocol);
}

tPacketText TPacketTracer::Packet() const
{
    tPacketText p;
    p.SrcIP = edtSrcIP->text().trimmed();
    p.SrcPort = edtSrcPort->text().trimmed();
    p.DstIP = edtDstIP->text().trimmed();
    p.DstPort = edtDstPort->text().trimmed();
    p.SrcMAC = edtSrcMAC->text().trimmed();
    p.DstMAC = edtDstMAC->text().trimmed();
    p.Protocol = cbxProtocol->currentText();
    return p;
}

void TPacketTracer::Trace()
{
    // Fetched once, so both directions see the same configuration.
    const tSetSystem s = system();
    const tPacketText p = Packet();
    results[0] = TracePacket(s, tTraceDirection::WAN2LAN, p);
    results[1] = TracePacket(s, tTraceDirection::LAN2WAN, p);
    traced = true;
    for (int dir : {0, 1})
        highlight(dir, results[dir].Result == tTraceResult::Ok ? results[dir].Rule : -1);
    Retranslate();
}

void TPacketTracer::Retranslate()
{
    //% "Packet tracer: which rule decides this packet?"
    setTitle(qtTrId("RuleAnalysis.IDS_60"));
    const char* ids[] = {
        //% "Source IP"
        QT_TRID_NOOP("RuleAnalysis.IDS_61"),
        //% "Source Port"
        QT_TRID_NOOP("RuleAnalysis.IDS_62"),
        //% "Source MAC"
        QT_TRID_NOOP("RuleAnalysis.IDS_63"),
        //% "Destination IP"
        QT_TRID_NOOP("RuleAnalysis.IDS_64"),
        //% "Dest. Port"
        QT_TRID_NOOP("RuleAnalysis.IDS_65"),
        //% "Destination MAC"
        QT_TRID_NOOP("RuleAnalysis.IDS_66"),
        //% "Protocol"
        QT_TRID_NOOP("RuleAnalysis.IDS_67"),
    };
    for (int i = 0; i < captions.size(); ++i)
        captions[i]->setText(qtTrId(ids[i]));
    //% "Trace"
    btnTrace->setText(qtTrId("RuleAnalysis.IDS_68"));
    // Before the first trace the result stays empty rather than showing two blank directions.
    if (!traced) {
        lblResult->clear();
        return;
    }
    lblResult->setText(
        QStringLiteral("WAN > LAN: %1\nLAN > WAN: %2").arg(TraceText(results[0]), TraceText(results[1])));
}

void TPacketTracer::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QGroupBox::changeEvent(_event);
}
