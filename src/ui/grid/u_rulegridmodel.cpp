#include "grid/u_rulegridmodel.h"

#include "io/u_textfile.h"
#include "net/u_iptools.h"

#include <QBrush>
#include <QHash>
#include <algorithm>

namespace {

const QString& AnyText()
{
    static const QString any = QStringLiteral("ANY");
    return any;
}

bool IsAny(const QString& _text)
{
    return _text.compare(AnyText(), Qt::CaseInsensitive) == 0;
}

// The text a check box column holds for checked and unchecked ("active", "inactive").
QString CheckText(const tRuleColumnInfo& _info, bool _checked)
{
    const size_t i = _checked ? 0 : 1;
    return i < _info.Choices.size() ? QString::fromLatin1(_info.Choices[i].Text) : QString();
}

// "address/prefix" or "address/mask" as the network's address and mask; false for other text.
bool SplitNetwork(const QString& _text, uint32_t& _address, uint32_t& _mask)
{
    const qsizetype slash = _text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    _address = IPToInt(_text.left(slash));
    const QString net = _text.mid(slash + 1);
    if (net.contains(QLatin1Char('.'))) {
        _mask = IPToInt(net);
    } else {
        const int prefix = net.toInt();
        _mask = prefix <= 0 ? 0u : ~uint32_t(0) << (32 - std::min(prefix, 32));
    }
    return true;
}

} // namespace

TRuleGridModel::TRuleGridModel(QObject* _parent) : QAbstractTableModel(_parent) {}

bool TRuleGridModel::Load(const IRuleGridSource& _source)
{
    std::vector<const tRuleColumnInfo*> newInfos;
    for (int c = 0; c < _source.ColumnCount(); ++c)
        newInfos.push_back(&_source.Column(c));
    const bool sameColumns = newInfos == infos;
    if (!sameColumns) {
        infos = newInfos;
        activeColumn = -1;
        hasKey = false;
        for (int c = 1; c <= FieldCount(); ++c) {
            hasKey = hasKey || Info(c).Key;
            if (Info(c).Editor == tCellEditor::Check && activeColumn < 0)
                activeColumn = c;
        }
    }
    codec = _source.Codec();
    const int fields = FieldCount();
    const int count = _source.RuleCount();
    std::vector<QString> loaded(size_t(count + 1) * size_t(fields), QString());
    // The defaults are looked up once per column, not once per cell.
    std::vector<QString> defaults(fields);
    for (int c = 1; c <= fields; ++c)
        defaults[c - 1] = DefaultText(c);
    for (int r = 0; r < count; ++r) {
        for (int c = 1; c <= fields; ++c) {
            QString& cell = loaded[size_t(r) * size_t(fields) + size_t(c - 1)];
            cell = _source.Cell(r, c - 1);
            if (c == activeColumn)
                cell = CheckText(Info(c), cell.compare(CheckText(Info(c), true), Qt::CaseInsensitive) == 0);
            else if (cell.isEmpty())
                cell = defaults[c - 1];
        }
    }
    // The same rules as shown (the page shown again): the view keeps its place, its selection and
    // what can be undone; only the new-rule row starts afresh.
    if (sameColumns && count == rules && fields > 0 &&
        std::equal(loaded.begin(), loaded.end() - fields, cells.begin())) {
        FillNewRow();
        RowChanged(rules);
        return false;
    }
    beginResetModel();
    cells = std::move(loaded);
    rules = count;
    FillNewRow();
    if (filtered)
        CollectShown();
    endResetModel();
    return true;
}

QString TRuleGridModel::Prepared(int _column, const QString& _text) const
{
    if (_column == activeColumn)
        return CheckText(Info(_column),
                         _text.compare(CheckText(Info(_column), true), Qt::CaseInsensitive) == 0);
    return _text.isEmpty() ? DefaultText(_column) : _text;
}

void TRuleGridModel::Apply(IRuleGridSource& _source) const
{
    while (_source.RuleCount() > rules)
        _source.RemoveRule(_source.RuleCount() - 1);
    while (_source.RuleCount() < rules)
        _source.InsertRule(_source.RuleCount());
    for (int r = 0; r < rules; ++r) {
        for (int c = 1; c <= FieldCount(); ++c) {
            const QString& text = Text(r, c);
            _source.SetCell(r, c - 1, text.isEmpty() && Info(c).Any ? AnyText() : text);
        }
    }
}

void TRuleGridModel::SetNetworks(const tRuleGridNetworks& _networks)
{
    networks = _networks;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

QString TRuleGridModel::DefaultText(int _column) const
{
    const tRuleColumnInfo& info = Info(_column);
    // Address, MAC and port cells stay empty and show "ANY"; Apply stores it.
    // A comment column stays empty and only shows its caption: the caption is in the interface's
    // language, and stored data must not depend on it.
    if ((info.Editor != tCellEditor::Text && info.Editor != tCellEditor::List) || info.EmptyShowsHeader)
        return QString();
    return info.EmptyShows ? QString::fromLatin1(info.EmptyShows) : QString();
}

void TRuleGridModel::FillNewRow()
{
    for (int c = 1; c <= FieldCount(); ++c)
        cells[Slot(rules, c)] = c == activeColumn ? CheckText(Info(c), false) : DefaultText(c);
}

void TRuleGridModel::SetText(int _row, int _column, const QString& _text)
{
    QString& cell = cells[Slot(_row, _column)];
    cell = _text.isEmpty() ? DefaultText(_column) : _text;
    // The row colour may follow the Active cell, so the whole row is repainted.
    RowChanged(_row);
}

void TRuleGridModel::RowChanged(int _row)
{
    const QModelIndex first = CellIndex(_row, 0);
    if (first.isValid())
        Q_EMIT dataChanged(first, index(first.row(), columnCount() - 1));
}

bool TRuleGridModel::IsActive(int _row) const
{
    return activeColumn > 0 &&
           Text(_row, activeColumn).compare(CheckText(Info(activeColumn), true), Qt::CaseInsensitive) == 0;
}

QString TRuleGridModel::ActiveText(bool _active) const
{
    return activeColumn > 0 ? CheckText(Info(activeColumn), _active) : QString();
}

void TRuleGridModel::SetActive(int _row, bool _active)
{
    if (activeColumn > 0 && IsActive(_row) != _active)
        SetText(_row, activeColumn, CheckText(Info(activeColumn), _active));
}

bool TRuleGridModel::InNetwork(const tRuleColumnInfo& _info, const QString& _text) const
{
    const bool wan = _info.Side == tNetSide::WAN;
    const QString& net = wan ? networks.WANIP : networks.LANIP;
    const QString& mask = wan ? networks.WANMask : networks.LANMask;
    // A network lies in the interface's network when it is that network or a part of it; it is
    // written with its network address, which no host may use, so it is not tested as a host.
    uint32_t address = 0;
    uint32_t bits = 0;
    if (SplitNetwork(_text, address, bits)) {
        const uint32_t ifMask = IPToInt(mask);
        return (bits & ifMask) == ifMask && (address & ifMask) == (IPToInt(net) & ifMask);
    }
    // A range lies in the network when both its ends do.
    const qsizetype dash = _text.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        return IsIPInNetwork(net, mask, _text.left(dash)) && IsIPInNetwork(net, mask, _text.mid(dash + 1));
    return IsIPInNetwork(net, mask, _text);
}

int TRuleGridModel::RepeatedRule(int _row) const
{
    if (!hasKey)
        return -1;
    for (int r = 0; r < std::min(_row, rules); ++r) {
        bool same = true;
        for (int c = 1; c <= FieldCount() && same; ++c) {
            if (Info(c).Key)
                same = Text(r, c).compare(Text(_row, c), Qt::CaseInsensitive) == 0;
        }
        if (same)
            return r;
    }
    return -1;
}

tInvalidCell TRuleGridModel::CellCheck(int _row, int _column, bool _networks) const
{
    const tRuleColumnInfo& info = Info(_column);
    const QString& text = Text(_row, _column);
    const QString mask = info.MaskColumn >= 0 ? Text(_row, info.MaskColumn + 1) : QString();
    const tCellFault fault = CellFault(info, text, mask);
    if (fault != tCellFault::None)
        return {_row, _column, fault};
    if (info.Key && !text.isEmpty()) {
        const int same = RepeatedRule(_row);
        if (same >= 0)
            return {_row, _column, tCellFault::Duplicate, same};
    }
    // Bridge mode lifts the network rule, not the address rule: a malformed address is never stored.
    if (!_networks || info.Editor != tCellEditor::IPv4 || info.Side == tNetSide::None ||
        networks.AllAddressesValid)
        return {};
    if (info.Any && (text.isEmpty() || IsAny(text)))
        return {};
    // An address of a side must be given (an empty cell of a column without "ANY" lies nowhere).
    if (text.isEmpty() || !InNetwork(info, text))
        return {_row, _column, tCellFault::NotInNetwork};
    return {};
}

bool TRuleGridModel::NewRowAddressesValid() const
{
    for (int c = 1; c <= FieldCount(); ++c) {
        if (IsAddress(c) && Info(c).Side != tNetSide::None && !CellValid(NewRow(), c))
            return false;
    }
    return true;
}

tInvalidCell TRuleGridModel::FirstInvalidCell(int _first, int _last, bool _networks) const
{
    for (int r = std::max(_first, 0); r <= _last && r <= rules; ++r) {
        for (int c = 1; c <= FieldCount(); ++c) {
            if (const tInvalidCell bad = CellCheck(r, c, _networks))
                return bad;
        }
    }
    return {};
}

QString TRuleGridModel::FaultText(const tInvalidCell& _cell) const
{
    const tRuleColumnInfo& info = Info(_cell.Column);
    return FaultText(_cell.Column, Text(_cell.Row, _cell.Column),
                     info.MaskColumn >= 0 ? Text(_cell.Row, info.MaskColumn + 1) : QString(), _cell.Fault,
                     _cell.SameAs);
}

QString TRuleGridModel::FaultText(int _column, const QString& _text, const QString& _mask, tCellFault _fault,
                                  int _sameAs) const
{
    const tRuleColumnInfo& info = Info(_column);
    const QString& text = _text;
    switch (_fault) {
    case tCellFault::NotPort:
        //% "is not a port: a port is 1 to 65535 or ANY."
        return qtTrId("frmRuleGrid.IDS_6");
    case tCellFault::NotPortRange:
        //% "is not a port or a port range: ports are 1 to 65535 or ANY, a range is written first-last."
        return qtTrId("frmRuleGrid.IDS_7");
    case tCellFault::PortRangeReversed:
        //% "is not a port range in order: both ends 1 to 65535, the first not above the last."
        return qtTrId("frmRuleGrid.IDS_8");
    case tCellFault::NotIPv4:
        //% "is not an IPv4 address."
        return qtTrId("frmRuleGrid.IDS_9");
    case tCellFault::NotIPv4Range:
        //% "is not an IPv4 address, a network (address/prefix or address/mask) or an address range
        // first-last."
        return qtTrId("frmRuleGrid.IDS_10");
    case tCellFault::NotMAC:
        //% "is not a MAC address: six hexadecimal pairs separated by - or :."
        return qtTrId("frmRuleGrid.IDS_11");
    case tCellFault::NotChoice: {
        QStringList choices;
        for (const tRuleChoice& ch : info.Choices)
            choices << QString::fromLatin1(ch.Text);
        //% "is not one of: %1."
        return qtTrId("frmRuleGrid.IDS_12").arg(choices.join(QStringLiteral(", ")));
    }
    case tCellFault::NotConfigText:
        //% "holds the character %1, which the configuration cannot hold (Latin-1 characters
        // without control characters only)."
        return qtTrId("frmRuleGrid.IDS_13").arg(DescribeCharAt(text, FirstNonConfigChar(text)));
    case tCellFault::NotMask:
        //% "is not a subnet mask: its ones stand together from the left, as in 255.255.255.0 (not
        // 255.0.255.0)."
        return qtTrId("frmRuleGrid.IDS_14");
    case tCellFault::HostBitsSet: {
        // The network the person probably meant, written with its network address.
        QString meant;
        uint32_t address = 0;
        uint32_t bits = 0;
        if (SplitNetwork(text, address, bits))
            meant = IntToIP(address & bits) + text.mid(text.indexOf(QLatin1Char('/')));
        else if (info.MaskColumn >= 0)
            meant = GetNetworkIP(text, _mask);
        //% "is a host address, not a network: a network is written with its network address (all
        // host bits zero), here %1."
        return qtTrId("frmRuleGrid.IDS_15").arg(meant);
    }
    case tCellFault::NotInNetwork: {
        const bool wan = info.Side == tNetSide::WAN;
        const QString& ip = wan ? networks.WANIP : networks.LANIP;
        const QString& mask = wan ? networks.WANMask : networks.LANMask;
        //% "is not in the network of the %1 interface (%2/%3)."
        return qtTrId("frmRuleGrid.IDS_16")
            .arg(wan ? QStringLiteral("WAN") : QStringLiteral("LAN"), GetNetworkIP(ip, mask), mask);
    }
    case tCellFault::Duplicate:
        //% "repeats rule %1: the same rule may stand only once."
        return qtTrId("frmRuleGrid.IDS_17").arg(_sameAs + 1);
    case tCellFault::None:
        break;
    }
    return QString();
}

QString TRuleGridModel::InvalidMessage(const tInvalidCell& _cell) const
{
    const QString column = ColumnHeader(Info(_cell.Column));
    const QString& text = Text(_cell.Row, _cell.Column);
    const QString shown = text.isEmpty() ? CellShown(Info(_cell.Column), text) : text;
    const QString why = FaultText(_cell);
    return IsRuleRow(_cell.Row)
               //% "Rule %1, column \"%2\": \"%3\" %4 Please correct it; nothing was stored or sent."
               ? qtTrId("frmRuleGrid.IDS_4").arg(QString::number(_cell.Row + 1), column, shown, why)
               //% "New rule, column \"%1\": \"%2\" %3 Please correct it before adding the line."
               : qtTrId("frmRuleGrid.IDS_5").arg(column, shown, why);
}

QString TRuleGridModel::StartAddress(int _column) const
{
    switch (Info(_column).Side) {
    case tNetSide::WAN:
        if (!networks.StartWANIP.isEmpty())
            return GetNetworkIP(networks.StartWANIP, networks.StartWANMask);
        return GetNetworkIP(networks.WANIP, networks.WANMask);
    case tNetSide::LAN:
        if (!networks.StartLANIP.isEmpty())
            return GetNetworkIP(networks.StartLANIP, networks.StartLANMask);
        return GetNetworkIP(networks.LANIP, networks.LANMask);
    case tNetSide::None:
        break;
    }
    return QStringLiteral("0.0.0.0");
}

void TRuleGridModel::AddNewRow()
{
    if (filtered) {
        ++rules;
        cells.resize(size_t(rules + 1) * infos.size());
        FillNewRow();
        Refilter();
        return;
    }
    // The new-rule row is already in place as the last row; it becomes a rule and a fresh one
    // is appended.
    beginInsertRows(QModelIndex(), rules + 1, rules + 1);
    ++rules;
    cells.resize(size_t(rules + 1) * infos.size());
    FillNewRow();
    endInsertRows();
    Q_EMIT dataChanged(index(rules - 1, 0), index(rules - 1, columnCount() - 1));
}

void TRuleGridModel::RemoveRule(int _row)
{
    if (IsRuleRow(_row))
        RemoveRules({_row});
}

QStringList TRuleGridModel::RowCells(int _row) const
{
    QStringList out;
    out.reserve(FieldCount());
    for (int c = 1; c <= FieldCount(); ++c)
        out << Text(_row, c);
    return out;
}

void TRuleGridModel::SetRowCells(int _row, const QStringList& _cells)
{
    for (int c = 1; c <= FieldCount() && c <= _cells.size(); ++c)
        cells[Slot(_row, c)] = Prepared(c, _cells.at(c - 1));
    RowChanged(_row);
}

QStringList TRuleGridModel::NewRowDefaults() const
{
    QStringList out;
    for (int c = 1; c <= FieldCount(); ++c)
        out << (c == activeColumn ? CheckText(Info(c), false) : DefaultText(c));
    return out;
}

void TRuleGridModel::InsertRules(int _at, const std::vector<QStringList>& _rows)
{
    if (_rows.empty() || _at < 0 || _at > rules)
        return;
    const int n = int(_rows.size());
    const size_t fields = infos.size();
    const bool plain = !filtered;
    if (plain)
        beginInsertRows(QModelIndex(), _at, _at + n - 1);
    cells.insert(cells.begin() + qsizetype(size_t(_at) * fields), size_t(n) * fields, QString());
    rules += n;
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= FieldCount(); ++c)
            cells[Slot(_at + i, c)] = Prepared(c, _rows[size_t(i)].value(c - 1));
    if (!plain) {
        Refilter();
        return;
    }
    endInsertRows();
    // The rule numbers below have moved down.
    Q_EMIT dataChanged(index(_at + n, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

void TRuleGridModel::RemoveRules(const std::vector<int>& _rows)
{
    if (_rows.empty())
        return;
    const size_t fields = infos.size();
    const bool plain = !filtered;
    // From the end, one run of neighbouring rules at a time.
    size_t end = _rows.size();
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && _rows[begin - 1] == _rows[begin] - 1)
            --begin;
        const int first = _rows[begin];
        const int last = _rows[end - 1];
        if (IsRuleRow(first) && IsRuleRow(last)) {
            if (plain)
                beginRemoveRows(QModelIndex(), first, last);
            const auto from = cells.begin() + qsizetype(size_t(first) * fields);
            cells.erase(from, from + qsizetype(size_t(last - first + 1) * fields));
            rules -= last - first + 1;
            if (plain)
                endRemoveRows();
        }
        end = begin;
    }
    if (!plain) {
        Refilter();
        return;
    }
    // The rule numbers below have moved up.
    if (_rows.front() < rowCount())
        Q_EMIT dataChanged(index(_rows.front(), 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

void TRuleGridModel::Reorder(int _first, const std::vector<int>& _order)
{
    const int n = int(_order.size());
    if (n == 0 || _first < 0 || _first + n > rules)
        return;
    const size_t fields = infos.size();
    std::vector<QString> moved(size_t(n) * fields);
    for (int i = 0; i < n; ++i)
        for (size_t c = 0; c < fields; ++c)
            moved[size_t(i) * fields + c] = std::move(cells[size_t(_order[size_t(i)]) * fields + c]);
    std::move(moved.begin(), moved.end(), cells.begin() + qsizetype(size_t(_first) * fields));
    if (filtered) {
        Refilter();
        return;
    }
    Q_EMIT dataChanged(index(_first, 0), index(_first + n - 1, columnCount() - 1));
}

QString TRuleGridModel::RuleLine(int _row) const
{
    return codec ? codec->Line(RowCells(_row), _row) : QString();
}

QString TRuleGridModel::KeyOf(const QStringList& _cells) const
{
    QString key;
    for (int c = 1; c <= FieldCount(); ++c)
        if (Info(c).Key)
            key += _cells.value(c - 1).toLower() + QChar(0x1F);
    return key;
}

tPastedRules TRuleGridModel::ReadRules(const QString& _text) const
{
    tPastedRules out;
    if (!codec)
        return out;
    // The keys of the rules there are, to find a pasted rule that repeats one.
    QHash<QString, int> keys;
    if (hasKey)
        for (int r = 0; r < rules; ++r)
            keys.insert(KeyOf(RowCells(r)), r);
    const QStringList lines = _text.split(QLatin1Char('\n'));
    QStringList rowCells;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString word = line.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
        if (word.isEmpty() || word == QLatin1String("!") || word == QLatin1String("commit"))
            continue;
        if (!codec->Read(line, rowCells)) {
            out.Line = i + 1;
            //% "Line %1 of the pasted text is not a rule of this list (a rule line begins with \"%2\"):
            //\"%3\". Nothing was pasted."
            out.Reason =
                qtTrId("frmRuleGrid.IDS_21").arg(QString::number(i + 1), codec->RuleWord(), line.trimmed());
            return out;
        }
        QStringList prepared;
        for (int c = 1; c <= FieldCount(); ++c)
            prepared << Prepared(c, rowCells.value(c - 1));
        for (int c = 1; c <= FieldCount(); ++c) {
            const tRuleColumnInfo& info = Info(c);
            const QString mask = info.MaskColumn >= 0 ? prepared.value(info.MaskColumn) : QString();
            tCellFault fault = CellFault(info, prepared.at(c - 1), mask);
            int same = -1;
            if (fault == tCellFault::None && info.Key && hasKey) {
                const auto it = keys.constFind(KeyOf(prepared));
                if (it != keys.constEnd()) {
                    fault = tCellFault::Duplicate;
                    same = it.value();
                }
            }
            if (fault == tCellFault::None)
                continue;
            const QString& text = prepared.at(c - 1);
            out.Line = i + 1;
            const QString why =
                same < rules ? FaultText(c, text, mask, fault, same)
                             //% "repeats line %1 of the pasted text: the same rule may stand only once."
                             : qtTrId("frmRuleGrid.IDS_22").arg(same - rules + 1);
            //% "Line %1 of the pasted text, column \"%2\": \"%3\" %4 Nothing was pasted."
            out.Reason = qtTrId("frmRuleGrid.IDS_23")
                             .arg(QString::number(i + 1), ColumnHeader(info),
                                  text.isEmpty() ? CellShown(info, text) : text, why);
            return out;
        }
        if (hasKey)
            keys.insert(KeyOf(prepared), rules + i);
        out.Rows.push_back(prepared);
    }
    return out;
}

int TRuleGridModel::rowCount(const QModelIndex& _parent) const
{
    return _parent.isValid() || infos.empty() ? 0 : ShownRuleCount() + 1;
}

int TRuleGridModel::columnCount(const QModelIndex& _parent) const
{
    return _parent.isValid() || infos.empty() ? 0 : FieldCount() + 2;
}

QVariant TRuleGridModel::data(const QModelIndex& _index, int _role) const
{
    const int row = RuleOf(_index);
    const int column = _index.column();
    if (!_index.isValid() || row < 0 || row > rules)
        return QVariant();
    if (column == 0) {
        if (_role == Qt::DisplayRole)
            return row == rules ? QStringLiteral(">>") : QString::number(row + 1);
        if (_role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if ((_role == Qt::DecorationRole || _role == Qt::ToolTipRole) && row < rules && rowDecoration)
            return rowDecoration(row, _role);
        return QVariant();
    }
    if (!IsField(column))
        return QVariant();
    switch (_role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (column == activeColumn)
            return QVariant();
        const QString& text = Text(row, column);
        if (_role == Qt::DisplayRole && text.isEmpty())
            return CellShown(Info(column), text);
        return text;
    }
    case Qt::CheckStateRole:
        if (column == activeColumn)
            return IsActive(row) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::BackgroundRole:
        return Background(row, column);
    case Qt::ToolTipRole: {
        if (column == activeColumn)
            return QVariant();
        // The reason stays on the red cell until it is corrected; any other cell shows its whole
        // text (a long comment is cut off in the cell).
        if (const tInvalidCell bad = CellCheck(row, column))
            return FaultText(bad);
        const QString& text = Text(row, column);
        const QString whole = text.isEmpty() ? CellShown(Info(column), text) : text;
        return whole.isEmpty() ? QVariant() : QVariant(whole);
    }
    default:
        return QVariant();
    }
}

QVariant TRuleGridModel::Background(int _row, int _column) const
{
    if (_row < rules) {
        if (!CellValid(_row, _column))
            return QBrush(rulegridcolors::Invalid());
        return QBrush(IsActive(_row) ? rulegridcolors::Active() : rulegridcolors::Inactive());
    }
    const tRuleColumnInfo& info = Info(_column);
    const bool white = Text(_row, _column).isEmpty() || info.Editor == tCellEditor::Text ||
                       (info.Editor == tCellEditor::IPv4 && CellValid(_row, _column));
    return white ? QVariant(QBrush(rulegridcolors::NewRow())) : QVariant();
}

bool TRuleGridModel::setData(const QModelIndex& _index, const QVariant& _value, int _role)
{
    const int row = RuleOf(_index);
    if (!_index.isValid() || !IsField(_index.column()) || row < 0 || row > rules)
        return false;
    if (_role == Qt::CheckStateRole && _index.column() == activeColumn) {
        SetActive(row, _value.toInt() == Qt::Checked);
        Q_EMIT ActiveToggled(row);
        return true;
    }
    if (_role != Qt::EditRole || _index.column() == activeColumn)
        return false;
    SetText(row, _index.column(), _value.toString());
    return true;
}

QVariant TRuleGridModel::headerData(int _section, Qt::Orientation _orientation, int _role) const
{
    if (_orientation != Qt::Horizontal || _role != Qt::DisplayRole || _section < 0 ||
        _section > ButtonColumn())
        return QAbstractTableModel::headerData(_section, _orientation, _role);
    if (_section == 0)
        return qtTrId(RuleNumberHeaderId());
    if (_section == ButtonColumn())
        return qtTrId(RuleButtonsHeaderId());
    return ColumnHeader(Info(_section));
}

Qt::ItemFlags TRuleGridModel::flags(const QModelIndex& _index) const
{
    if (!_index.isValid())
        return Qt::NoItemFlags;
    const int column = _index.column();
    if (column == 0 || column == ButtonColumn())
        return Qt::ItemIsEnabled;
    if (column == activeColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void TRuleGridModel::Retranslate()
{
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TRuleGridModel::SetRowDecoration(tRowDecoration _decoration)
{
    rowDecoration = std::move(_decoration);
    RowDecorationChanged();
}

void TRuleGridModel::RowDecorationChanged()
{
    if (rules > 0)
        Q_EMIT dataChanged(index(0, 0), index(rules - 1, 0), {Qt::DecorationRole, Qt::ToolTipRole});
}
