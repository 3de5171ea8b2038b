#pragma once
// Table model over one event log; follows its appended rows, the oldest rows leaving memory, and
// resets.

#include <QAbstractTableModel>
#include <QStringList>

class tEventLog;

class TEventLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // _headerIds: text ids of the column captions, one per field of the log.
    TEventLogModel(tEventLog* _log, const QStringList& _headerIds, QObject* _parent = nullptr);

    int rowCount(const QModelIndex& _parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& _parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& _index, int _role = Qt::DisplayRole) const override;
    QVariant headerData(int _section, Qt::Orientation _orientation,
                        int _role = Qt::DisplayRole) const override;

    // Column captions of the current language.
    void Retranslate();

private:
    void LogRowAppended(int _row);
    void LogReset();
    void LogRowsAboutToBeDropped(int _count);
    void LogRowsDropped();

    tEventLog* m_log;
    QStringList m_headerIds;
    int m_rows = 0;
    bool m_removing = false;
};
