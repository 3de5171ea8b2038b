/*
 * Turns successive byte-counter readings into per-second receive and send rates and plots them.
 * tTrafficHistory::Add keeps the last good reading as a baseline, appends one rate per valid step
 * and trims rates older than the span. TTrafficGraph holds a pointer to that history and repaints
 * when SetHistory is called.
 */
#include "widgets/u_trafficgraph.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
bool ReadCounter(const QString& _text, quint64& _value)
{
    bool ok = false;
    // Text that is not an unsigned number, such as an empty reading, fails.
    _value = _text.trimmed().toULongLong(&ok);
    return ok;
}
} // namespace

void tTrafficHistory::Add(qint64 _atMs, const QString& _rxBytes, const QString& _txBytes)
{
    quint64 rx = 0;
    quint64 tx = 0;
    if (!ReadCounter(_rxBytes, rx) || !ReadCounter(_txBytes, tx)) {
        // The next good reading then only sets a new baseline.
        m_havePrevious = false;
        return;
    }
    // Equal or earlier times are skipped, so seconds is never zero. Example: rx 1000 at 0 ms, then
    // 3000 at 2000 ms, gives 1000 B/s stamped 2000.
    if (m_havePrevious && _atMs > m_prevAt && rx >= m_prevRx && tx >= m_prevTx) {
        const double seconds = double(_atMs - m_prevAt) / 1000.0;
        m_rates.append({_atMs, double(rx - m_prevRx) / seconds, double(tx - m_prevTx) / seconds});
    }
    m_havePrevious = true;
    m_prevAt = _atMs;
    m_prevRx = rx;
    m_prevTx = tx;
    // With the default 300000 ms span, a reading at 400000 ms drops rates stamped before 100000.
    const qint64 oldest = _atMs - m_spanMs;
    m_rates.erase(std::remove_if(m_rates.begin(), m_rates.end(),
                                 [oldest](const tTrafficRate& _r) { return _r.AtMs < oldest; }),
                  m_rates.end());
}

void tTrafficHistory::Clear()
{
    m_havePrevious = false;
    m_rates.clear();
}

TTrafficGraph::TTrafficGraph(QWidget* _parent) : QWidget(_parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TTrafficGraph::SetHistory(const tTrafficHistory* _history)
{
    m_history = _history;
    update();
}

QColor TTrafficGraph::RxColor()
{
    return QColor(0x1f, 0x6f, 0xc5);
}

QColor TTrafficGraph::TxColor()
{
    return QColor(0xe0, 0x7b, 0x10);
}

QString TTrafficGraph::RateText(double _bytesPerSecond)
{
    static const char* const units[] = {"B/s", "kB/s", "MB/s", "GB/s"};
    int u = 0;
    double v = _bytesPerSecond;
    // 1536 gives 1.5 kB/s. Exactly 1024 stays 1024.0 B/s because the test is strict, and values
    // beyond GB/s stay in GB/s.
    while (v > 1024.0 && u < 3) {
        v /= 1024.0;
        ++u;
    }
    return QLocale().toString(v, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[u]);
}

void TTrafficGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on whole pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(frame, palette().base());
    p.setPen(palette().mid().color());
    p.drawRect(frame);
    if (!m_history || m_history->Rates().isEmpty())
        return;

    const QVector<tTrafficRate>& rates = m_history->Rates();
    // Starting at 1 keeps the divisor above zero when every rate is 0.
    double top = 1.0;
    for (const tTrafficRate& r : rates)
        top = std::max({top, r.Rx, r.Tx});
    // The newest reading sits at the right edge; the span fills the width.
    const qint64 end = rates.last().AtMs;
    const double span = double(m_history->SpanMs());
    // The 12-pixel top margin leaves room for the scale text.
    const QRectF area = frame.adjusted(2, 12, -2, -2);
    const auto at = [&](qint64 _t, double _v) {
        return QPointF(area.right() - double(end - _t) / span * area.width(),
                       area.bottom() - _v / top * area.height());
    };
    for (const bool rx : {true, false}) {
        QPainterPath path;
        for (int i = 0; i < rates.size(); ++i) {
            const QPointF pt = at(rates[i].AtMs, rx ? rates[i].Rx : rates[i].Tx);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(rx ? RxColor() : TxColor(), 1.5));
        // A path holding one point draws nothing, so a lone rate is shown as a dot.
        if (rates.size() == 1)
            p.drawEllipse(path.currentPosition(), 1.5, 1.5);
        else
            p.drawPath(path);
    }
    // The scale: the highest rate of the span.
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    p.setFont(f);
    p.setPen(palette().text().color());
    p.drawText(frame.adjusted(4, 1, -4, 0), Qt::AlignLeft | Qt::AlignTop, RateText(top));
}
