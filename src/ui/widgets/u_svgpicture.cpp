/*
 * Renders an icon-set SVG scaled to fit the widget, with its proportions kept and centred.
 * SetImage loads the resource, and PictureRect gives the area that paintEvent draws into.
 */
#include "widgets/u_svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

TSvgPicture::TSvgPicture(QWidget* _parent) : QWidget(_parent), m_renderer(new QSvgRenderer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TSvgPicture::~TSvgPicture() = default;

void TSvgPicture::SetImage(const QString& _name)
{
    m_image = _name;
    m_renderer->load(QStringLiteral(":/icons/") + _name + QStringLiteral(".svg"));
    updateGeometry();
    update();
}

QRectF TSvgPicture::PictureRect() const
{
    if (!m_renderer->isValid())
        return QRectF();
    QSizeF s = m_renderer->defaultSize();
    // A 100×50 picture in a 300×300 widget becomes 300×150, placed at y 75.
    s.scale(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - s.width()) / 2.0, (height() - s.height()) / 2.0), s);
}

QSize TSvgPicture::sizeHint() const
{
    // With no valid image the hint stays 200×100.
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(200, 100);
}

void TSvgPicture::paintEvent(QPaintEvent*)
{
    if (!m_renderer->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&p, PictureRect());
}
