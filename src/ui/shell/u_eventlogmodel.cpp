/*
 * Shows one event log as a flat table, with m_rows counting how many of the log's rows views have
 * been told about. Appends are announced as an insert of every new row past m_rows. Drops are
 * announced as a removal from the top, begun on the about-to signal and ended on the dropped
 * signal. Any other change is announced as a full reset.
 */
#include "shell/u_eventlogmodel.h"

#include "log/u_eventlog.h"
#include "widgets/u_translate.h"

TEventLogModel::TEventLogModel(tEventLog* _log, const QStringList& _headerIds, QObject* _parent)
    : QAbstractTableModel(_parent), m_log(_log), m_headerIds(_headerIds), m_rows(int(_log->Rows().size()))
{
    connect(m_log, &tEventLog::RowAppended, this, &TEventLogModel::LogRowAppended);
    connect(m_log, &tEventLog::Reset, this, &TEventLogModel::LogReset);
    connect(m_log, &tEventLog::RowsAboutToBeDropped, this, &TEventLogModel::LogRowsAboutToBeDropped);
    connect(m_log, &tEventLog::RowsDropped, this, &TEventLogModel::LogRowsDropped);
}

int TEventLogModel::rowCount(const QModelIndex& _parent) const
{
    return _parent.isValid() ? 0 : m_rows;
}

int TEventLogModel::columnCount(const QModelIndex& _parent) const
{
    return _parent.isValid() ? 0 : m_log->FieldCount();
}

QVariant TEventLogModel::data(const QModelIndex& _index, int _role) const
{
    // Rows are bounded by the announced count, not by the log's size; the tool-tip role returns
    // the same text as the cell.
    if (!_index.isValid() || _index.row() >= m_rows || (_role != Qt::DisplayRole && _role != Qt::ToolTipRole))
        return QVariant();
    const QStringList& row = m_log->Rows().at(_index.row());
    // A row shorter than the field count shows empty text in its missing cells.
    return _index.column() < row.size() ? row.at(_index.column()) : QString();
}

QVariant TEventLogModel::headerData(int _section, Qt::Orientation _orientation, int _role) const
{
    if (_role != Qt::DisplayRole)
        return QVariant();
    if (_orientation == Qt::Horizontal)
        return _section >= 0 && _section < m_headerIds.size() ? TrId(m_headerIds.at(_section)) : QString();
    // Vertical captions number the rows from 1.
    return _section + 1;
}

void TEventLogModel::Retranslate()
{
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TEventLogModel::LogRowAppended(int _row)
{
    // The log has already grown; announce every row not yet known.
    Q_UNUSED(_row);
    const int n = int(m_log->Rows().size());
    // A log that did not grow past the announced count has changed some other way, and only a full
    // reset brings the views back in line.
    if (n <= m_rows) {
        LogReset();
        return;
    }
    beginInsertRows(QModelIndex(), m_rows, n - 1);
    m_rows = n;
    endInsertRows();
}

void TEventLogModel::LogReset()
{
    beginResetModel();
    m_rows = int(m_log->Rows().size());
    endResetModel();
}

void TEventLogModel::LogRowsAboutToBeDropped(int _count)
{
    // The rows this model has announced are the log's first ones; only those can leave it.
    const int n = std::min(_count, m_rows);
    if (n <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, n - 1);
    m_rows -= n;
    m_removing = true;
}

void TEventLogModel::LogRowsDropped()
{
    // m_removing pairs each beginRemoveRows with exactly one endRemoveRows; a dropped signal whose
    // about-to signal removed nothing ends nothing.
    if (!m_removing)
        return;
    m_removing = false;
    endRemoveRows();
}
