/*
 * Draws the connections map as a graphics scene and shows it in a zooming view. TNetMapScene keeps
 * the device box with its two filter boxes, one column of host boxes per side placed by Layout,
 * and lines of two TNetMapLineHalf items meeting at the device or a filter box; the device, filter
 * boxes, host boxes with picture and label, and line halves are each named in m_named, through
 * which lines are found, restyled and deleted. SetHosts clears the lines, so lines are added after
 * it. Presses, hovers and drags go to the page's callbacks, each of which may be unset.
 * TNetMapView sends scale changes through SetScale's bounds and reapplies the opening fit on
 * resize until the user zooms or scrolls.
 */
#include "views/netmap/u_netmapscene.h"

#include "widgets/u_icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBrush>
#include <QDrag>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainterPathStroker>
#include <QPen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Pixel layout: columns far enough apart for the lines to fan out, boxes tall enough for one line
// of text with room between them, so labels never touch however many hosts there are.
constexpr qreal kMargin = 24;
constexpr qreal kBoxW = 210;
constexpr qreal kBoxH = 30;
constexpr qreal kPitch = 40;
// Horizontal room between a host column and the device, where the line halves curve.
constexpr qreal kGap = 200;
constexpr qreal kDeviceW = 250;
constexpr qreal kDeviceH = 340;
constexpr qreal kFilterH = 120;
constexpr qreal kIcon = 24;
constexpr qreal kThin = 1.4;
constexpr qreal kThick = 3.6;
// Item data key under which Name stores each item's name, read back when host boxes are removed.
constexpr int kNameKey = 0;
// Drag format that marks the dragged data as a host name; drags without it are refused.
const char* const kMime = "application/x-kx-maphost";

const QColor kBoxBorder(0x60, 0x6F, 0x80);
const QColor kHighlight(0xFF, 0xF6, 0xB8);

// Left edge of the device: 24 + 210 + 200 = 434; LANX adds 250 + 200 to give 884 for the LAN
// column.
qreal DeviceX()
{
    return kMargin + kBoxW + kGap;
}
qreal LANX()
{
    return DeviceX() + kDeviceW + kGap;
}

} // namespace

// ---- items -------------------------------------------------------------------------------------

class TNetMapHostBox : public QGraphicsRectItem
{
public:
    // The box sits at its own origin and Layout moves it. Box, picture and label all carry the IP
    // and MAC tip, so whichever child is under the pointer shows it.
    TNetMapHostBox(TNetMapScene* _scene, tMapHost _host, const tMapHostLabel& _label)
        : m_scene(_scene), m_host(_host)
    {
        setRect(0, 0, kBoxW, kBoxH);
        setZValue(2);
        const QString tip = _label.IP + QLatin1Char('\n') + _label.MAC;
        setToolTip(tip);
        picture = new QGraphicsPixmapItem(KxPixmap(QStringLiteral("item_Monitor_24"), int(kIcon)), this);
        picture->setPos(4, (kBoxH - kIcon) / 2);
        picture->setToolTip(tip);
        // Only the picture accepts drops, matching DropTarget, which wants a pixmap item.
        picture->setAcceptDrops(true);
        label = new QGraphicsSimpleTextItem(this);
        const QFontMetrics fm(label->font());
        // The label gets the width left after icon and padding: 210 − 24 − 14 = 172 px.
        label->setText(fm.elidedText(_label.IP, Qt::ElideRight, int(kBoxW - kIcon - 14)));
        label->setPos(kIcon + 9, (kBoxH - fm.height()) / 2);
        label->setToolTip(tip);
        SetLook(false, false);
    }

    // Stores both flags for BoxHighlighted and BoxSelected; selected gives a solid 2.5 px border,
    // otherwise a dotted 1 px one, and highlighted fills the box.
    void SetLook(bool _highlighted, bool _selected)
    {
        highlighted = _highlighted;
        selected = _selected;
        QPen pen(kBoxBorder, _selected ? 2.5 : 1.0, _selected ? Qt::SolidLine : Qt::DotLine);
        setPen(pen);
        setBrush(_highlighted ? QBrush(kHighlight) : QBrush(Qt::NoBrush));
    }

    tMapHost Host() const { return m_host; }
    QGraphicsPixmapItem* picture;
    QGraphicsSimpleTextItem* label;
    bool highlighted = false;
    bool selected = false;

private:
    TNetMapScene* m_scene;
    tMapHost m_host;
};

class TNetMapLineHalf : public QGraphicsPathItem
{
public:
    TNetMapLineHalf(int _k, bool _left, const QPointF& _from, const QPointF& _to) : k(_k), left(_left)
    {
        // Control points halfway across make an S-curve that leaves and arrives horizontally: from
        // (234, 100) to (434, 300), dx = 100 and the controls are (334, 100) and (334, 300).
        QPainterPath p(_from);
        const qreal dx = (_to.x() - _from.x()) / 2;
        p.cubicTo(_from + QPointF(dx, 0), _to - QPointF(dx, 0), _to);
        setPath(p);
        setAcceptHoverEvents(true);
        setZValue(1);
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent* _event) override
    {
        if (auto* s = qobject_cast<TNetMapScene*>(scene()))
            s->LineEntered(k);
        QGraphicsPathItem::hoverEnterEvent(_event);
    }
    QPainterPath shape() const override
    {
        // A thin line is hard to point at: it answers a few pixels around it.
        QPainterPathStroker s;
        // The hit area is a 7 px band around the path, whatever the pen width.
        s.setWidth(7);
        return s.createStroke(path());
    }
    void SetLook(const QColor& _colour, bool _thick)
    {
        colour = _colour;
        thick = _thick;
        QPen pen(_colour, _thick ? kThick : kThin);
        pen.setCapStyle(Qt::RoundCap);
        setPen(pen);
        // A thick half rises to 1.5: above thin lines at 1, below host boxes at 2 and the device
        // at 3.
        setZValue(_thick ? 1.5 : 1);
    }

    int k;
    bool left;
    QColor colour;
    bool thick = false;
};

// ---- the scene ---------------------------------------------------------------------------------

TNetMapScene::TNetMapScene(QObject* _parent) : QGraphicsScene(_parent)
{
    m_device = addRect(0, 0, kDeviceW, kDeviceH, QPen(QColor(0x2B, 0x5C, 0x8A), 2),
                       QBrush(QColor(0xEE, 0xF3, 0xF8)));
    m_device->setZValue(3);
    Name(m_device, QStringLiteral("device"));
    auto* logo = new QGraphicsPixmapItem(KxPixmap(QStringLiteral("bmpItem_firewall"), 32), m_device);
    logo->setPos(12, 10);
    auto* title = new QGraphicsSimpleTextItem(QStringLiteral("zqKORVEX"), m_device);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    title->setPos(52, 14);
    const char* captions[2] = {"WAN > LAN", "LAN > WAN"};
    for (int dir = 0; dir < 2; ++dir) {
        // Filter boxes are children of the device: WAN > LAN at y 60, LAN > WAN at 340 − 120 − 20
        // = 200, in device coordinates.
        const qreal y = dir == 0 ? 60 : kDeviceH - kFilterH - 20;
        m_filter[dir] = new QGraphicsRectItem(20, y, kDeviceW - 40, kFilterH, m_device);
        m_filter[dir]->setPen(QPen(QColor(0x2B, 0x5C, 0x8A), 1.2));
        m_filter[dir]->setBrush(QColor(0xFF, 0xFF, 0xFF));
        Name(m_filter[dir], dir == 0 ? QStringLiteral("filter_wanlan") : QStringLiteral("filter_lanwan"));
        m_filterCaption[dir] = new QGraphicsSimpleTextItem(QString::fromLatin1(captions[dir]), m_filter[dir]);
        m_filterCaption[dir]->setPos(30, y + 8);
    }
    Layout();
}

// Builds item names from side, part and index: WAN host 3 with part "img_" gives
// "device_left_img_3", with no part "device_left_3".
QString TNetMapScene::HostName(tMapHost _host, const char* _part)
{
    return (_host.WAN ? QStringLiteral("device_left_") : QStringLiteral("device_right_")) +
           QLatin1String(_part) + QString::number(_host.Index);
}

void TNetMapScene::Name(QGraphicsItem* _item, const QString& _name)
{
    // The name goes into both the item's data and m_named; a second item with the same name
    // replaces the first in m_named.
    _item->setData(kNameKey, _name);
    m_named.insert(_name, _item);
}

void TNetMapScene::SetDeviceButtons(QAbstractButton* _switchWANLAN, QAbstractButton* _hostWANLAN,
                                    QAbstractButton* _switchLANWAN, QAbstractButton* _hostLANWAN)
{
    // Each direction's two buttons go into a clear holder widget, shown through a proxy that is a
    // child of that filter box, so they move and hide with it.
    QAbstractButton* buttons[2][2] = {{_switchWANLAN, _hostWANLAN}, {_switchLANWAN, _hostLANWAN}};
    for (int dir = 0; dir < 2; ++dir) {
        auto* holder = new QWidget;
        holder->setAttribute(Qt::WA_TranslucentBackground);
        auto* lay = new QHBoxLayout(holder);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(16);
        for (QAbstractButton* b : buttons[dir]) {
            b->setIconSize(QSize(32, 32));
            b->setFixedSize(56, 56);
            lay->addWidget(b);
        }
        auto* proxy = new QGraphicsProxyWidget(m_filter[dir]);
        proxy->setWidget(holder);
        const QRectF r = m_filter[dir]->rect();
        // Centred across the box, 40 px below its top: two 56 px buttons with 16 px spacing make
        // 128, so x = 20 + (210 − 128) / 2 = 61.
        proxy->setPos(r.left() + (r.width() - holder->sizeHint().width()) / 2, r.top() + 40);
    }
}

void TNetMapScene::Layout()
{
    // The height follows the taller column but never drops below the device's: 12 hosts give 12 ×
    // 40 + 48 = 528, 3 hosts give 340 + 48 = 388.
    const int rows = int(std::max(m_wan.size(), m_lan.size()));
    m_height = std::max(rows * kPitch + 2 * kMargin, kDeviceH + 2 * kMargin);
    m_device->setPos(DeviceX(), (m_height - kDeviceH) / 2);
    for (const QList<TNetMapHostBox*>* column : {&m_wan, &m_lan}) {
        const qreal x = column == &m_wan ? kMargin : LANX();
        // A short column stands in the middle, level with the device.
        const qreal top = (m_height - column->size() * kPitch) / 2 + (kPitch - kBoxH) / 2;
        // For 5 boxes in a 528 px scene, top = (528 − 200) / 2 + 5 = 169.
        for (int i = 0; i < column->size(); ++i)
            column->at(i)->setPos(x, top + i * kPitch);
    }
    // The width is fixed by the columns: 884 + 210 + 24 = 1118.
    setSceneRect(0, 0, LANX() + kBoxW + kMargin, m_height);
}

void TNetMapScene::SetHosts(const QList<tMapHostLabel>& _wan, const QList<tMapHostLabel>& _lan)
{
    // Lines go first, as they were laid out against the old boxes. Deleting a box deletes its
    // picture and label too, so their names are dropped beforehand.
    ClearLines();
    for (TNetMapHostBox* b : std::as_const(m_wan) + m_lan) {
        m_named.remove(b->data(kNameKey).toString());
        m_named.remove(b->picture->data(kNameKey).toString());
        m_named.remove(b->label->data(kNameKey).toString());
        delete b;
    }
    m_wan.clear();
    m_lan.clear();
    for (bool wan : {true, false}) {
        const QList<tMapHostLabel>& labels = wan ? _wan : _lan;
        for (int i = 0; i < labels.size(); ++i) {
            const tMapHost h{wan, i};
            auto* b = new TNetMapHostBox(this, h, labels.at(i));
            addItem(b);
            Name(b, HostName(h));
            Name(b->picture, HostName(h, "img_"));
            Name(b->label, HostName(h, "label_"));
            (wan ? m_wan : m_lan) << b;
        }
    }
    Layout();
}

void TNetMapScene::ClearLines()
{
    // Both halves are found by name; take removes the entry, and a missing one yields null, which
    // delete ignores.
    for (int k : std::as_const(m_lineIds))
        for (bool left : {true, false}) {
            const QString name =
                (left ? QStringLiteral("line_left_") : QStringLiteral("line_right_")) + QString::number(k);
            delete m_named.take(name);
        }
    m_lineIds.clear();
}

QPointF TNetMapScene::HostPort(tMapHost _host) const
{
    const TNetMapHostBox* b = Box(_host);
    if (!b)
        return {};
    const QPointF p = b->pos();
    // WAN boxes connect at the middle of their right edge, LAN boxes at the middle of their left;
    // an unknown host gives (0, 0).
    return _host.WAN ? QPointF(p.x() + kBoxW, p.y() + kBoxH / 2) : QPointF(p.x(), p.y() + kBoxH / 2);
}

QPointF TNetMapScene::MeetPoint(tMeet _meet, bool _leftSide, int _slot, int _slots) const
{
    QRectF r = m_device->sceneBoundingRect().adjusted(1, 12, -1, -12);
    if (_meet != tMeet::Device)
        r = m_filter[_meet == tMeet::WANLANBox ? 0 : 1]->sceneBoundingRect().adjusted(0, 6, 0, -6);
    // Slots are spread evenly, with _slots below 1 taken as 1: 3 slots over a 100 px height
    // starting at 0 lie at 25, 50 and 75. The point is on the left edge for a WAN host, the right
    // for a LAN host.
    const qreal y = r.top() + r.height() * (_slot + 1) / (std::max(_slots, 1) + 1);
    return {_leftSide ? r.left() : r.right(), y};
}

void TNetMapScene::AddLine(int _k, tMapHost _a, tMapHost _b, tMeet _meet, int _slot, int _slots,
                           const QColor& _colour)
{
    // Both hosts need a box; otherwise no half is drawn and _k is not recorded.
    if (!Box(_a) || !Box(_b))
        return;
    const tMapHost ends[2] = {_a, _b};
    for (int half = 0; half < 2; ++half) {
        const tMapHost h = ends[half];
        const QPointF host = HostPort(h);
        const QPointF meet = MeetPoint(_meet, h.WAN, _slot, _slots);
        // Half 0 runs from _a to the meeting point, half 1 from there to _b, each side chosen by
        // that host's WAN flag; the names go by half, not by side.
        auto* line = half == 0 ? new TNetMapLineHalf(_k, true, host, meet)
                               : new TNetMapLineHalf(_k, false, meet, host);
        line->SetLook(_colour, false);
        addItem(line);
        Name(line, (half == 0 ? QStringLiteral("line_left_") : QStringLiteral("line_right_")) +
                       QString::number(_k));
    }
    m_lineIds << _k;
}

TNetMapHostBox* TNetMapScene::Box(tMapHost _host) const
{
    const QList<TNetMapHostBox*>& c = _host.WAN ? m_wan : m_lan;
    // An index outside the column gives null, which every caller here checks.
    return _host.Index >= 0 && _host.Index < c.size() ? c.at(_host.Index) : nullptr;
}

TNetMapLineHalf* TNetMapScene::Half(int _k, bool _left) const
{
    return static_cast<TNetMapLineHalf*>(m_named.value(
        (_left ? QStringLiteral("line_left_") : QStringLiteral("line_right_")) + QString::number(_k)));
}

int TNetMapScene::HostCount(bool _wan) const
{
    return int((_wan ? m_wan : m_lan).size());
}

QColor TNetMapScene::LineColour(int _k) const
{
    // Both halves always share colour and thickness, so the left one answers; an unknown line
    // gives an invalid colour or false.
    const TNetMapLineHalf* h = Half(_k, true);
    return h ? h->colour : QColor();
}

bool TNetMapScene::LineThick(int _k) const
{
    const TNetMapLineHalf* h = Half(_k, true);
    return h && h->thick;
}

bool TNetMapScene::BoxHighlighted(tMapHost _host) const
{
    const TNetMapHostBox* b = Box(_host);
    return b && b->highlighted;
}

bool TNetMapScene::BoxSelected(tMapHost _host) const
{
    const TNetMapHostBox* b = Box(_host);
    return b && b->selected;
}

void TNetMapScene::ResetHighlights()
{
    for (TNetMapHostBox* b : std::as_const(m_wan) + m_lan)
        b->SetLook(false, false);
    for (int k : std::as_const(m_lineIds))
        SetLineThick(k, false);
}

void TNetMapScene::HighlightBox(tMapHost _host, bool _selected)
{
    // Selected stays once set: only ResetHighlights clears it.
    if (TNetMapHostBox* b = Box(_host))
        b->SetLook(true, _selected || b->selected);
}

void TNetMapScene::SetLineThick(int _k, bool _thick)
{
    // Changes thickness and keeps the colour; SetLineColour does the reverse.
    for (bool left : {true, false})
        if (TNetMapLineHalf* h = Half(_k, left))
            h->SetLook(h->colour, _thick);
}

void TNetMapScene::SetLineColour(int _k, const QColor& _colour)
{
    for (bool left : {true, false})
        if (TNetMapLineHalf* h = Half(_k, left))
            h->SetLook(_colour, h->thick);
}

void TNetMapScene::ThickenOnly(int _k)
{
    for (int k : std::as_const(m_lineIds))
        SetLineThick(k, k == _k);
}

void TNetMapScene::SetFilterBoxVisible(int _dir, bool _visible)
{
    m_filter[_dir]->setVisible(_visible);
}

QRectF TNetMapScene::DeviceRect() const
{
    return m_device->sceneBoundingRect();
}

namespace {
tMapHost HostOfItem(QGraphicsItem* _item)
{
    // Walks up the parents, so a click on a picture or label finds its box; no box gives a default
    // tMapHost.
    for (QGraphicsItem* i = _item; i; i = i->parentItem())
        if (auto* b = dynamic_cast<TNetMapHostBox*>(i))
            return b->Host();
    return {};
}
} // namespace

void TNetMapScene::mousePressEvent(QGraphicsSceneMouseEvent* _event)
{
    QGraphicsItem* item = itemAt(_event->scenePos(), QTransform());
    if (auto* line = dynamic_cast<TNetMapLineHalf*>(item)) {
        // Left or right button on a line half reports the line, the half and the screen point, and
        // the event stops here.
        if (_event->button() == Qt::LeftButton || _event->button() == Qt::RightButton) {
            if (LineClicked)
                LineClicked(line->k, line->left, _event->screenPos());
            _event->accept();
            return;
        }
    }
    const tMapHost host = HostOfItem(item);
    if (host.IsValid() && _event->button() == Qt::LeftButton) {
        if (HostClicked)
            HostClicked(host);
        auto* box = Box(host);
        // A drag starts only at the host's picture.
        if (box && item == box->picture && DragStarting && DragStarting(host)) {
            auto* drag = new QDrag(_event->widget());
            auto* mime = new QMimeData;
            mime->setData(QLatin1String(kMime), HostName(host).toUtf8());
            drag->setMimeData(mime);
            drag->setPixmap(box->picture->pixmap());
            // exec runs until the drop ends; the data is the host's name from HostName.
            drag->exec(Qt::LinkAction);
        }
        _event->accept();
        return;
    }
    if (!item && EmptyClicked) {
        const qreal x = _event->scenePos().x();
        // Empty space counts only inside the two line gaps: x between 234 and 434 or between 684
        // and 884; x = 300 reports, x = 100 falls through.
        const bool lineColumn =
            (x > kMargin + kBoxW && x < DeviceX()) || (x > DeviceX() + kDeviceW && x < LANX());
        if (lineColumn) {
            EmptyClicked(_event->screenPos());
            _event->accept();
            return;
        }
    }
    QGraphicsScene::mousePressEvent(_event);
}

namespace {
// The host whose picture is under a drag, when the drag carries a host.
tMapHost DropTarget(QGraphicsScene* _scene, QGraphicsSceneDragDropEvent* _event)
{
    // Only a pixmap item with a host box above it counts, which is a host's picture; other items
    // and other drag formats give an invalid host.
    if (!_event->mimeData()->hasFormat(QLatin1String(kMime)))
        return {};
    QGraphicsItem* item = _scene->itemAt(_event->scenePos(), QTransform());
    const tMapHost host = HostOfItem(item);
    auto* picture = dynamic_cast<QGraphicsPixmapItem*>(item);
    return picture && host.IsValid() ? host : tMapHost{};
}
} // namespace

void TNetMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* _event)
{
    // Any drag carrying a host is taken at entry so that move events follow; the target is judged
    // per move.
    _event->setAccepted(_event->mimeData()->hasFormat(QLatin1String(kMime)));
}

void TNetMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* _event)
{
    const tMapHost target = DropTarget(this, _event);
    // DragOver is asked on every move, with the link action set only when it agrees.
    const bool ok = target.IsValid() && DragOver && DragOver(target);
    if (ok)
        _event->setDropAction(Qt::LinkAction);
    _event->setAccepted(ok);
}

void TNetMapScene::dropEvent(QGraphicsSceneDragDropEvent* _event)
{
    const tMapHost target = DropTarget(this, _event);
    if (target.IsValid() && DragOver && DragOver(target) && Dropped) {
        _event->setDropAction(Qt::LinkAction);
        _event->accept();
        Dropped(target);
        return;
    }
    _event->ignore();
}

void TNetMapScene::LineEntered(int _k)
{
    if (LineHovered)
        LineHovered(_k);
}

// ---- the view ----------------------------------------------------------------------------------

TNetMapView::TNetMapView(QWidget* _parent) : QGraphicsView(_parent)
{
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::NoDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setAcceptDrops(true);
    // Once the user scrolls, a resize no longer brings the opening place back.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { m_opening = false; });
}

// maximumViewportSize is the room without scroll bars. With 800 × 600 of room and the 1118 × 528
// scene: min(792 / 1118, 592 / 528) = min(0.708, 1.12) = 0.708; never below 0.001.
qreal TNetMapView::FitScale() const
{
    const QRectF r = sceneRect();
    if (r.width() <= 0 || r.height() <= 0)
        return 1.0;
    // The viewport as it is without scroll bars: a fitted map needs none. A few pixels spare keep
    // the outer boxes off the frame.
    constexpr qreal kSpare = 8;
    const QSize room = maximumViewportSize();
    return std::max(std::min((room.width() - kSpare) / r.width(), (room.height() - kSpare) / r.height()),
                    0.001);
}

qreal TNetMapView::MinZoom() const
{
    // Usually 0.1; lower only when even the fit needs less, e.g. a fit of 0.05.
    return std::min(kMinZoom, FitScale());
}

void TNetMapView::SetScale(qreal _scale)
{
    // Clamped from MinZoom to kMaxZoom; a scale that barely differs from the present one changes
    // nothing and emits no signal.
    const qreal s = std::clamp(_scale, MinZoom(), kMaxZoom);
    if (qFuzzyCompare(s, ZoomLevel()))
        return;
    setTransform(QTransform::fromScale(s, s));
    emit ZoomChanged(s);
}

void TNetMapView::ScaleTo(qreal _scale)
{
    m_opening = false;
    SetScale(_scale);
}

void TNetMapView::Zoom(qreal _factor)
{
    ScaleTo(ZoomLevel() * _factor);
}

void TNetMapView::FitToWindow()
{
    ScaleTo(FitScale());
    centerOn(sceneRect().center());
}

void TNetMapView::OpenMap(const QPointF& _centre)
{
    m_opening = true;
    m_openCentre = _centre;
    ApplyOpening();
}

void TNetMapView::ApplyOpening()
{
    const qreal fit = FitScale();
    // Calls SetScale, not ScaleTo, so the opening mode lasts. A fit of 0.708 is used as is, 0.3 is
    // raised to 0.5, and 1.4 gives 100 %.
    SetScale(fit < 1.0 ? std::max(fit, kReadableZoom) : 1.0);
    centerOn(m_openCentre);
}

QPointF TNetMapView::ViewCentre() const
{
    // The exact middle (QRect::center rounds down), so that centerOn gives the same place back.
    return mapToScene(viewport()->rect()).boundingRect().center();
}

void TNetMapView::wheelEvent(QWheelEvent* _event)
{
    if (_event->modifiers() & Qt::ControlModifier) {
        // Each wheel event multiplies or divides the scale by 1.15, whatever the size of its
        // delta.
        Zoom(_event->angleDelta().y() > 0 ? 1.15 : 1 / 1.15);
        _event->accept();
        return;
    }
    QGraphicsView::wheelEvent(_event);
}

void TNetMapView::keyPressEvent(QKeyEvent* _event)
{
    if (_event->modifiers() & Qt::ControlModifier) {
        switch (_event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: // "+" without Shift on many layouts
            ZoomIn();
            _event->accept();
            return;
        case Qt::Key_Minus:
            ZoomOut();
            _event->accept();
            return;
        case Qt::Key_0:
            ResetZoom();
            _event->accept();
            return;
        default:
            break;
        }
    }
    QGraphicsView::keyPressEvent(_event);
}

void TNetMapView::resizeEvent(QResizeEvent* _event)
{
    // The base resize runs first, so FitScale reads the new viewport size.
    QGraphicsView::resizeEvent(_event);
    if (m_opening)
        ApplyOpening();
}
