#pragma once
// The bar above a rule grid: Add, Delete, Move up and Move down within reach at any window width
// (the grid's own add/delete column may lie beyond its right edge), the filter box ("any field" or
// "field:text", tGridFilter) and "go to rule". The buttons are the grid's own actions, so they are
// enabled as the menu entries are. The learned-connections list has the same bar without buttons
// and with "go to entry" (tGridBarTarget).

#include <QList>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QAction;
class QLineEdit;
class QToolButton;
class TRuleGrid;

// What a bar works on.
struct tGridBarTarget
{
    QAbstractItemView* View = nullptr; // Ctrl+F and Ctrl+G work while it has the focus
    QList<QAction*> Buttons;
    std::function<void(const QString&)> SetFilter;
    // Shows item _number; false when there is none.
    std::function<bool(int _number)> GoTo;
    // Why there is no item _typed (the message shown when GoTo fails).
    std::function<QString(const QString& _typed)> NoSuchItem;
    const char* GoToTrId = nullptr; // "Go to rule"
};

class TRuleGridBar : public QWidget
{
    Q_OBJECT
public:
    explicit TRuleGridBar(TRuleGrid* _grid, QWidget* _parent = nullptr);
    TRuleGridBar(tGridBarTarget _target, const QString& _name, QWidget* _parent = nullptr);

    QLineEdit* FilterBox() const { return filter; }
    QLineEdit* GoToBox() const { return goTo; }
    // The filter is _text now (the list cleared it to show an item).
    void ShowFilter(const QString& _text);

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    void GoTo();

    tGridBarTarget target;
    QLineEdit* filter;
    QLineEdit* goTo;
};
