#pragma once
// The "List" tab of the learned-connections page: one row per learned entry; only the action is
// editable (a choice of "Ignore", "DROP", "REJECT", "ACCEPT"), and its cell is coloured by it.

#include "learning/u_netlist_model.h"

#include <QTableWidget>

class TNetlistGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum tColumn
    {
        colNr,
        colAction,
        colSrcMAC,
        colSrcIP,
        colSrcPort,
        colDirection,
        colDstMAC,
        colDstIP,
        colDstPort,
        colProtocol,
        colTraffic,
        colFrames,
        colFromRules,
        colComment,
        colCount
    };

    explicit TNetlistGrid(QWidget* _parent = nullptr);

    void Fill(const QList<tNetlist>& _list);
    // Every row's action and number back into _list; rows beyond it are left out.
    void ReadBack(QList<tNetlist>& _list) const;
    // The column captions in the current language.
    void WriteHeaders();
    // Sets the action of _row as the editor does (for the list's own editor and for tests).
    void SetAction(int _row, const QString& _action);
    QString Action(int _row) const;
    // Ends a cell edit in progress, taking (_take) or dropping what was chosen.
    void EndEditing(bool _take);

    static QColor ActionColour(const QString& _action);
    static const QStringList& Actions();

private:
    void Colour(int _row);
};
