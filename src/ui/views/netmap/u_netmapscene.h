#pragma once
// The graph of the learned-connections map: WAN hosts in a column on the left, LAN hosts on the
// right, the device with its two filter boxes in the middle, and lines drawn as two halves (host to
// device, device to host). Items carry their names ("device_left_3", "line_right_7") so the page
// finds them again; the page decides everything and is told about clicks, pointing, drags and
// drops through the callbacks.

#include "learning/u_netmap.h"

#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <functional>

class QAbstractButton;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class TNetMapHostBox;
class TNetMapLineHalf;

// What a host box shows.
struct tMapHostLabel
{
    QString IP;
    QString MAC;
};

class TNetMapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit TNetMapScene(QObject* _parent = nullptr);

    // Where the two halves of a line meet: at the device (device view) or at a filter box.
    enum class tMeet
    {
        Device,
        WANLANBox,
        LANWANBox
    };

    // The buttons shown in the filter boxes (the scene takes them over): per direction the switch of
    // the filter mode and the host filter button.
    void SetDeviceButtons(QAbstractButton* _switchWANLAN, QAbstractButton* _hostWANLAN,
                          QAbstractButton* _switchLANWAN, QAbstractButton* _hostLANWAN);
    // Removes every host box and line and makes one box per host; the map grows to hold them.
    void SetHosts(const QList<tMapHostLabel>& _wan, const QList<tMapHostLabel>& _lan);
    void ClearLines();
    // Line _k from host _a through the meeting point to host _b; _slot of _slots spreads the lines
    // that meet at the same place.
    void AddLine(int _k, tMapHost _a, tMapHost _b, tMeet _meet, int _slot, int _slots, const QColor& _colour);

    QGraphicsItem* Named(const QString& _name) const { return m_named.value(_name); }
    int HostCount(bool _wan) const;
    QList<int> Lines() const { return m_lineIds; }
    QColor LineColour(int _k) const;
    bool LineThick(int _k) const;
    // Whether a host box is filled (highlighted) / has the selected border.
    bool BoxHighlighted(tMapHost _host) const;
    bool BoxSelected(tMapHost _host) const;

    // Every box without fill and with a dotted border, every line thin.
    void ResetHighlights();
    void HighlightBox(tMapHost _host, bool _selected);
    void SetLineThick(int _k, bool _thick);
    void SetLineColour(int _k, const QColor& _colour);
    // Both halves of _k thick, every other line thin.
    void ThickenOnly(int _k);
    // _dir 0 WAN > LAN, 1 LAN > WAN.
    void SetFilterBoxVisible(int _dir, bool _visible);
    QRectF DeviceRect() const;

    // ---- what the page is told
    std::function<void(tMapHost)> HostClicked;
    std::function<void(int)> LineHovered;
    std::function<void(int _k, bool _left, QPoint _screen)> LineClicked;
    std::function<void(QPoint _screen)> EmptyClicked; // the free area of a line column
    std::function<bool(tMapHost)> DragStarting;       // true: the host may be dragged
    std::function<bool(tMapHost)> DragOver;           // true: a drop onto this host is accepted
    std::function<void(tMapHost)> Dropped;

    static QString HostName(tMapHost _host, const char* _part = "");
    // The pointer entered a half of line _k.
    void LineEntered(int _k);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* _event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* _event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* _event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* _event) override;

private:
    void Layout();
    QPointF HostPort(tMapHost _host) const;
    QPointF MeetPoint(tMeet _meet, bool _leftSide, int _slot, int _slots) const;
    void Name(QGraphicsItem* _item, const QString& _name);
    TNetMapHostBox* Box(tMapHost _host) const;
    TNetMapLineHalf* Half(int _k, bool _left) const;

    QList<TNetMapHostBox*> m_wan, m_lan;
    QList<int> m_lineIds;
    QHash<QString, QGraphicsItem*> m_named;
    QGraphicsRectItem* m_device = nullptr;
    QGraphicsRectItem* m_filter[2] = {nullptr, nullptr};
    QGraphicsSimpleTextItem* m_filterCaption[2] = {nullptr, nullptr};
    qreal m_height = 0;
};

// The view of the map: scrolls, and zooms with Ctrl and the wheel, Ctrl++ / Ctrl+- / Ctrl+0 and the
// page's zoom buttons. Every zoom goes through ScaleTo, which holds the bounds: up to 400 %, down to
// 10 % or, for a map too tall even for that, as far as the whole map takes to fit the view.
class TNetMapView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr qreal kMaxZoom = 4.0;
    static constexpr qreal kMinZoom = 0.1;
    // A new map too big for the view opens fitted, but not smaller than this.
    static constexpr qreal kReadableZoom = 0.5;
    static constexpr qreal kStep = 1.25;

    explicit TNetMapView(QWidget* _parent = nullptr);
    qreal ZoomLevel() const { return transform().m11(); }
    // The scale at which the whole scene rect fits the viewport.
    qreal FitScale() const;
    qreal MinZoom() const;
    // Multiplies the scale by _factor, within the bounds.
    void Zoom(qreal _factor);
    void ScaleTo(qreal _scale);
    void ZoomIn() { Zoom(kStep); }
    void ZoomOut() { Zoom(1 / kStep); }
    void FitToWindow();
    void ResetZoom() { ScaleTo(1.0); }
    // A newly filled map: fitted when it does not fit at 100 % (not below kReadableZoom), else
    // 100 %, centred on _centre. Until the user zooms or scrolls, a resize applies this again, so
    // a map filled before the page is laid out still opens right.
    void OpenMap(const QPointF& _centre);
    // The scene point in the middle of the viewport.
    QPointF ViewCentre() const;

signals:
    void ZoomChanged(qreal _scale);

protected:
    void wheelEvent(QWheelEvent* _event) override;
    void keyPressEvent(QKeyEvent* _event) override;
    void resizeEvent(QResizeEvent* _event) override;

private:
    void ApplyOpening();
    void SetScale(qreal _scale);

    bool m_opening = false;
    QPointF m_openCentre;
};
