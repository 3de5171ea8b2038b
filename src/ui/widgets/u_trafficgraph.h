#pragma once
// The traffic of one interface over the last minutes: bytes per second received and sent, taken
// from successive readings of the device's byte counters, and a small widget that draws them.

#include <QVector>
#include <QWidget>

struct tTrafficRate
{
    qint64 AtMs = 0; // when the later of the two readings was taken
    double Rx = 0;   // bytes per second
    double Tx = 0;
};

class tTrafficHistory
{
public:
    explicit tTrafficHistory(qint64 _spanMs = 5 * 60 * 1000) : m_spanMs(_spanMs) {}

    // A counter reading at _atMs. The rate comes from the previous reading; a counter that went
    // back (the device restarted, the counter wrapped) or a missing reading gives no rate for that
    // step, so a reset never shows as a huge spike. Rates older than the span are dropped.
    void Add(qint64 _atMs, const QString& _rxBytes, const QString& _txBytes);
    void Clear();
    const QVector<tTrafficRate>& Rates() const { return m_rates; }
    qint64 SpanMs() const { return m_spanMs; }

private:
    qint64 m_spanMs;
    bool m_havePrevious = false;
    qint64 m_prevAt = 0;
    quint64 m_prevRx = 0;
    quint64 m_prevTx = 0;
    QVector<tTrafficRate> m_rates;
};

class TTrafficGraph : public QWidget
{
    Q_OBJECT
public:
    explicit TTrafficGraph(QWidget* _parent = nullptr);

    void SetHistory(const tTrafficHistory* _history);
    static QColor RxColor();
    static QColor TxColor();
    // "1.5 kB/s" with the locale's decimal separator.
    static QString RateText(double _bytesPerSecond);

    QSize sizeHint() const override { return {180, 44}; }
    QSize minimumSizeHint() const override { return {120, 34}; }

protected:
    void paintEvent(QPaintEvent* _event) override;

private:
    const tTrafficHistory* m_history = nullptr;
};
