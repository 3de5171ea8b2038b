#pragma once
// A picture with texts drawn into it at places given in the picture's own coordinates (its SVG
// view box), so texts and artwork grow and shrink together with the window and never drift apart.

#include "widgets/u_svgpicture.h"

#include <QHash>
#include <QPointF>
#include <QStringList>

class TLabeledPicture : public TSvgPicture
{
    Q_OBJECT
public:
    using TSvgPicture::TSvgPicture;

    // A text named _name centred at _at (picture coordinates) with _pointSize at the picture's own
    // size.
    void AddLabel(const QString& _name, const QPointF& _at, qreal _pointSize = 13);
    void SetText(const QString& _name, const QString& _text);
    QString Text(const QString& _name) const { return m_labels.value(_name).Text; }
    QStringList Labels() const { return m_order; }

protected:
    void paintEvent(QPaintEvent* _event) override;

private:
    struct tLabel
    {
        QPointF At;
        qreal PointSize = 13;
        QString Text;
    };
    QHash<QString, tLabel> m_labels;
    QStringList m_order;
};
