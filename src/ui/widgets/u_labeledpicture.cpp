/*
 * Draws named texts over the SVG picture, scaled with the size at which the picture is shown.
 * m_order keeps the names in the order they first appeared, which is the drawing order, and
 * m_labels holds each name's place, size and text.
 */
#include "widgets/u_labeledpicture.h"

#include <QPainter>
#include <QSvgRenderer>

void TLabeledPicture::AddLabel(const QString& _name, const QPointF& _at, qreal _pointSize)
{
    if (!m_labels.contains(_name))
        m_order << _name;
    tLabel& l = m_labels[_name];
    l.At = _at;
    l.PointSize = _pointSize;
    update();
}

void TLabeledPicture::SetText(const QString& _name, const QString& _text)
{
    // A name set before AddLabel gets a label at (0, 0) with size 13 until AddLabel places it.
    m_labels[_name].Text = _text;
    if (!m_order.contains(_name))
        m_order << _name;
    update();
}

void TLabeledPicture::paintEvent(QPaintEvent* _event)
{
    TSvgPicture::paintEvent(_event);
    const QRectF r = PictureRect();
    const QSizeF design = sizeHint();
    if (r.isEmpty() || design.isEmpty())
        return;
    // A design width of 400 shown at 600 gives a scale of 1.5, so size 13 becomes 20 px and a
    // label at (100, 50) is centred 150, 75 from the picture's corner.
    const qreal scale = r.width() / design.width();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x20, 0x20, 0x20));
    for (const QString& name : m_order) {
        const tLabel& l = m_labels[name];
        if (l.Text.isEmpty())
            continue;
        QFont f = font();
        // Pixels, not points: the text keeps its place in the artwork at every screen resolution.
        f.setPixelSize(std::max(6, qRound(l.PointSize * scale)));
        p.setFont(f);
        const QPointF c(r.left() + l.At.x() * scale, r.top() + l.At.y() * scale);
        const qreal w = p.fontMetrics().horizontalAdvance(l.Text) + 4;
        const qreal h = p.fontMetrics().height();
        p.drawText(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), Qt::AlignCenter, l.Text);
    }
}
