#pragma once
// The bar above a rule grid: Add, Delete, Move up and Move down within reach at any window width
// (the grid's own add/delete column may lie beyond its right edge), the filter box ("any field" or
// "field:text") and "go to rule". The buttons are the grid's own actions, so they are enabled as
// the menu entries are.

#include <QWidget>

class QLineEdit;
class QToolButton;
class TRuleGrid;

class TRuleGridBar : public QWidget
{
    Q_OBJECT
public:
    explicit TRuleGridBar(TRuleGrid* _grid, QWidget* _parent = nullptr);

    QLineEdit* FilterBox() const { return filter; }
    QLineEdit* GoToBox() const { return goTo; }

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    void GoTo();

    TRuleGrid* grid;
    QLineEdit* filter;
    QLineEdit* goTo;
};
