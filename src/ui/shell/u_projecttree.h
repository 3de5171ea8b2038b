#pragma once
// The project tree of the main window: one locked project node per project with its page nodes
// below, as the page table (u_pages.h) places them. Every node carries its menu id, the project name and a
// lookup key (project name + key suffix; the project node's key is the bare name). Moves the user makes with
// mouse or keyboard ask OnBeforeSelect / OnBeforeExpand first and are dropped when refused; moves made in
// code (setCurrentItem, expandItem) do not ask.

#include <QColor>
#include <QHash>
#include <QTreeWidget>
#include <functional>

class TProjectTree : public QTreeWidget
{
    Q_OBJECT
public:
    enum tRole : int
    {
        roleMenuId = Qt::UserRole,
        roleProject,
        roleKey,
        roleCaptionId,
        roleIcon,
        roleStatusIcon,
        roleIncomplete, // on project nodes: the project folder is not whole (labelled "damaged")
    };

    explicit TProjectTree(QWidget* _parent = nullptr);

    // The colour of the status dot at the right end of a project node's row; an invalid colour
    // draws none.
    std::function<QColor(const QString& _project)> StatusDotColor;
    // Painted in the empty tree: how to make the first project.
    void SetEmptyHint(const QString& _text);
    QString EmptyHint() const { return m_emptyHint; }

    // Return true to let the move go ahead.
    std::function<bool(QTreeWidgetItem*)> OnBeforeSelect;
    std::function<bool(QTreeWidgetItem*)> OnBeforeExpand;

    // Clears the tree and adds every project with its page nodes, in list order. The projects in
    // _incomplete carry a "damaged" label after their name and a tool-tip saying why.
    void LoadProjects(const QStringList& _names, const QStringList& _incomplete = QStringList());
    static bool IsIncomplete(const QTreeWidgetItem* _node);
    // The first node with that key, or nullptr.
    QTreeWidgetItem* FindByKey(const QString& _key) const;
    // Sets every page node's caption again from its caption id (after a language switch).
    void UpdateStrings();

    static int MenuId(const QTreeWidgetItem* _node);
    static QString ProjectName(const QTreeWidgetItem* _node);
    static QString Key(const QTreeWidgetItem* _node);
    static QString IconName(const QTreeWidgetItem* _node);
    static QString StatusIconName(const QTreeWidgetItem* _node);
    // 0 for a project node.
    static int Level(const QTreeWidgetItem* _node);
    // The project node above _node (or _node itself).
    static QTreeWidgetItem* ProjectNode(QTreeWidgetItem* _node);

    void SetIcon(QTreeWidgetItem* _node, const QString& _icon);
    void SetStatusIcon(QTreeWidgetItem* _node, const QString& _icon);
    // Position of _node among all nodes in tree order (-1 for nullptr).
    int NodeRow(const QTreeWidgetItem* _node) const;
    // _node with all its descendants.
    void ExpandAll(QTreeWidgetItem* _node);
    void CollapseAll(QTreeWidgetItem* _node);

protected:
    void drawRow(QPainter* _painter, const QStyleOptionViewItem& _option,
                 const QModelIndex& _index) const override;
    void paintEvent(QPaintEvent* _event) override;
    void mousePressEvent(QMouseEvent* _event) override;
    void mouseDoubleClickEvent(QMouseEvent* _event) override;
    void keyPressEvent(QKeyEvent* _event) override;
    void focusInEvent(QFocusEvent* _event) override;
    QModelIndex moveCursor(CursorAction _action, Qt::KeyboardModifiers _modifiers) override;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* _parent, const QString& _caption, const QString& _captionId,
                             const QString& _project, const QString& _key, int _menuId, const QString& _icon);
    // The caption of a project node: its name, and the damaged label when it is incomplete.
    static void SetProjectCaption(QTreeWidgetItem* _node);
    bool AskSelect(QTreeWidgetItem* _node);
    bool AskExpand(QTreeWidgetItem* _node);

    QHash<QString, QTreeWidgetItem*> m_byKey;
    bool m_inFocusIn = false;
    QString m_emptyHint;
};
