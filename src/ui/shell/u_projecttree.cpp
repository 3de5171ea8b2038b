/*
 * A tree widget that lists every project with the page table's nodes below it, keeping each node's
 * menu id, project, lookup key, caption id and icon names in item data roles. LoadProjects
 * rebuilds everything and fills the key index that FindByKey reads; UpdateStrings translates the
 * captions again from the stored ids. The window plugs in OnBeforeSelect and OnBeforeExpand, which
 * the mouse, keyboard and cursor handlers ask before Qt acts, and StatusDotColor, which drawRow
 * uses to paint a coloured dot on each project row. An empty tree paints a hint text instead.
 */
#include "shell/u_projecttree.h"

#include "shell/u_pages.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Column 0 holds the caption and icon and takes the spare width; column 1 is a fixed 26-pixel
// column for the 18-pixel status icon.
TProjectTree::TProjectTree(QWidget* _parent) : QTreeWidget(_parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIconSize(QSize(18, 18));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    header()->resizeSection(1, 26);
}

QTreeWidgetItem* TProjectTree::AddNode(QTreeWidgetItem* _parent, const QString& _caption,
                                       const QString& _captionId, const QString& _project,
                                       const QString& _key, int _menuId, const QString& _icon)
{
    auto* node = _parent ? new QTreeWidgetItem(_parent) : new QTreeWidgetItem(this);
    node->setText(0, _caption);
    node->setData(0, roleMenuId, _menuId);
    node->setData(0, roleProject, _project);
    node->setData(0, roleKey, _key);
    node->setData(0, roleCaptionId, _captionId);
    SetIcon(node, _icon);
    // The first node with a key wins: a later node with the same key stays in the tree but
    // FindByKey does not return it. A key is the project name plus the page key, so project "A"
    // and page "Start" give "AStart"; a project node's key is the bare name.
    if (!m_byKey.contains(_key))
        m_byKey.insert(_key, node);
    return node;
}

void TProjectTree::SetProjectCaption(QTreeWidgetItem* _node)
{
    const QString name = ProjectName(_node);
    // Only the incomplete flag that LoadProjects stored decides; a complete project shows its
    // plain name, and any earlier tooltip is cleared.
    if (!IsIncomplete(_node)) {
        _node->setText(0, name);
        _node->setToolTip(0, QString());
        return;
    }
    //% " (damaged)"
    _node->setText(0, name + qtTrId("frmMain.IDS_54"));
    //% "This Project was not created completely or parts of it are missing. It cannot be opened."
    _node->setToolTip(0, qtTrId("frmMain.IDS_55"));
}

bool TProjectTree::IsIncomplete(const QTreeWidgetItem* _node)
{
    return _node && _node->data(0, roleIncomplete).toBool();
}

void TProjectTree::LoadProjects(const QStringList& _names, const QStringList& _incomplete)
{
    // Painting is off while every node is rebuilt, so the widget repaints once at the end.
    setUpdatesEnabled(false);
    clear();
    // The index holds pointers to the items clear() just deleted, so it is emptied with them.
    m_byKey.clear();
    for (const QString& name : _names) {
        QTreeWidgetItem* project =
            AddNode(nullptr, name, QString(), name, name, 0, QStringLiteral("bmpItem_locked"));
        project->setData(0, roleIncomplete, _incomplete.contains(name));
        SetProjectCaption(project);
        // The project's name spans the status column too.
        project->setFirstColumnSpanned(true);
        QHash<QString, QTreeWidgetItem*> bySuffix;
        for (const tPageDef& d : Pages()) {
            // The project node's own page has no node of its own.
            if (d.Level == 0)
                continue;
            const QString suffix = QString::fromLatin1(d.Key);
            // A row below level 1 finds its parent by the parent's Key among the nodes already
            // made for this project, so the table must list every parent before its children;
            // "SNAT" (1031) hangs under the node stored for "NAT" (103). A Parent key not yet
            // stored gives nullptr, and AddNode then makes a top-level node.
            QTreeWidgetItem* parent = d.Level == 1 ? project : bySuffix.value(QString::fromLatin1(d.Parent));
            bySuffix.insert(suffix, AddNode(parent, qtTrId(d.CaptionId), QString::fromLatin1(d.CaptionId),
                                            name, name + suffix, d.MenuId, QString::fromLatin1(d.Icon)));
        }
    }
    setUpdatesEnabled(true);
}

QTreeWidgetItem* TProjectTree::FindByKey(const QString& _key) const
{
    return m_byKey.value(_key, nullptr);
}

void TProjectTree::UpdateStrings()
{
    // The iterator visits every node, collapsed ones included.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const QString id = (*it)->data(0, roleCaptionId).toString();
        // Project nodes have no caption id: they show the project's name (and the damaged label).
        if (!id.isEmpty())
            (*it)->setText(0, TrId(id));
        else if (!(*it)->parent())
            SetProjectCaption(*it);
    }
}

int TProjectTree::MenuId(const QTreeWidgetItem* _node)
{
    // -1 for a null node, which differs from 0, the project node's menu id.
    return _node ? _node->data(0, roleMenuId).toInt() : -1;
}

QString TProjectTree::ProjectName(const QTreeWidgetItem* _node)
{
    return _node ? _node->data(0, roleProject).toString() : QString();
}

QString TProjectTree::Key(const QTreeWidgetItem* _node)
{
    return _node ? _node->data(0, roleKey).toString() : QString();
}

QString TProjectTree::IconName(const QTreeWidgetItem* _node)
{
    return _node ? _node->data(0, roleIcon).toString() : QString();
}

QString TProjectTree::StatusIconName(const QTreeWidgetItem* _node)
{
    return _node ? _node->data(1, roleStatusIcon).toString() : QString();
}

// Counts the ancestors: a project node is 0, Start 1, Quick Setup 2 and SNAT 3, the same as
// tPageDef's Level.
int TProjectTree::Level(const QTreeWidgetItem* _node)
{
    int level = 0;
    for (const QTreeWidgetItem* p = _node ? _node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

QTreeWidgetItem* TProjectTree::ProjectNode(QTreeWidgetItem* _node)
{
    while (_node && _node->parent())
        _node = _node->parent();
    return _node;
}

namespace {
// The icon drawn alike on a selected row: the style's selection tint would wash the blue lines of
// the lock (and the status icons) into the highlight.
QIcon RowIcon(const QString& _name, int _size)
{
    if (_name.isEmpty())
        return QIcon();
    const QIcon source = KxIcon(_name);
    QIcon icon;
    // Pixmaps at scale 1 and 2 give high-DPI screens a sharp image, and each one is registered for
    // Normal, Selected and Active so that every mode uses the same picture.
    for (const qreal scale : {1.0, 2.0}) {
        const QPixmap pm = source.pixmap(QSize(_size, _size), scale);
        icon.addPixmap(pm, QIcon::Normal);
        icon.addPixmap(pm, QIcon::Selected);
        icon.addPixmap(pm, QIcon::Active);
    }
    return icon;
}
} // namespace

void TProjectTree::SetIcon(QTreeWidgetItem* _node, const QString& _icon)
{
    if (!_node)
        return;
    // The name is kept in the item because a QIcon cannot report it; IconName and StatusIconName
    // read it back.
    _node->setData(0, roleIcon, _icon);
    _node->setIcon(0, RowIcon(_icon, iconSize().width()));
}

void TProjectTree::SetStatusIcon(QTreeWidgetItem* _node, const QString& _icon)
{
    if (!_node)
        return;
    _node->setData(1, roleStatusIcon, _icon);
    _node->setIcon(1, RowIcon(_icon, iconSize().width()));
}

void TProjectTree::SetEmptyHint(const QString& _text)
{
    m_emptyHint = _text;
    viewport()->update();
}

void TProjectTree::drawRow(QPainter* _painter, const QStyleOptionViewItem& _option,
                           const QModelIndex& _index) const
{
    QTreeWidget::drawRow(_painter, _option, _index);
    const QTreeWidgetItem* node = itemFromIndex(_index);
    // Only top-level project rows get a dot, and only when StatusDotColor is set and returns a
    // valid colour for that project.
    if (!node || node->parent() || !StatusDotColor)
        return;
    const QColor color = StatusDotColor(ProjectName(node));
    if (!color.isValid())
        return;
    // 12 by 12 at the right end of the row: from 16 to 4 left of the edge, 6 to 18 below the top.
    const QRect row = _option.rect;
    const QRect dot(viewport()->width() - 16, row.top() + (row.height() - 12) / 2, 12, 12);
    _painter->save();
    _painter->setRenderHint(QPainter::Antialiasing);
    _painter->setPen(color.darker(130));
    _painter->setBrush(color);
    _painter->drawEllipse(dot);
    _painter->restore();
}

void TProjectTree::paintEvent(QPaintEvent* _event)
{
    QTreeWidget::paintEvent(_event);
    // The hint shows only when the tree has no rows and a hint is set; it is drawn 12 pixels in
    // from each edge and word-wrapped.
    if (topLevelItemCount() > 0 || m_emptyHint.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyHint);
}

// The position in a depth-first walk over all nodes, collapsed ones included: the first project is
// 0 and its Start node 1. Gives -1 for null or for a node not in this tree.
int TProjectTree::NodeRow(const QTreeWidgetItem* _node) const
{
    if (!_node)
        return -1;
    int row = 0;
    for (QTreeWidgetItemIterator it(const_cast<TProjectTree*>(this)); *it; ++it, ++row)
        if (*it == _node)
            return row;
    return -1;
}

void TProjectTree::ExpandAll(QTreeWidgetItem* _node)
{
    if (!_node)
        return;
    _node->setExpanded(true);
    for (int i = 0; i < _node->childCount(); ++i)
        ExpandAll(_node->child(i));
}

void TProjectTree::CollapseAll(QTreeWidgetItem* _node)
{
    if (!_node)
        return;
    // Children collapse before the node itself, the reverse of ExpandAll's order.
    for (int i = 0; i < _node->childCount(); ++i)
        CollapseAll(_node->child(i));
    _node->setExpanded(false);
}

bool TProjectTree::AskSelect(QTreeWidgetItem* _node)
{
    // No question is asked for null, for the node that is already current, or when no handler is
    // set; otherwise the handler's answer decides.
    if (!_node || _node == currentItem() || !OnBeforeSelect)
        return true;
    return OnBeforeSelect(_node);
}

bool TProjectTree::AskExpand(QTreeWidgetItem* _node)
{
    // No question for a node already expanded or without children, so collapsing a node never
    // asks.
    if (!_node || _node->isExpanded() || _node->childCount() == 0 || !OnBeforeExpand)
        return true;
    return OnBeforeExpand(_node);
}

void TProjectTree::mousePressEvent(QMouseEvent* _event)
{
    QTreeWidgetItem* node = itemAt(_event->position().toPoint());
    if (node && _event->button() == Qt::LeftButton) {
        const QModelIndex idx = indexFromItem(node);
        // Left of the item's rectangle sits the branch arrow, which only expands or collapses.
        const bool onBranch = _event->position().toPoint().x() < visualRect(idx).x();
        if (onBranch ? !AskExpand(node) : !AskSelect(node))
            return;
    }
    QTreeWidget::mousePressEvent(_event);
}

void TProjectTree::mouseDoubleClickEvent(QMouseEvent* _event)
{
    QTreeWidgetItem* node = itemAt(_event->position().toPoint());
    // A double click expands the node (setExpandsOnDoubleClick), so it asks only the expand
    // handler.
    if (node && !AskExpand(node))
        return;
    QTreeWidget::mouseDoubleClickEvent(_event);
}

void TProjectTree::keyPressEvent(QKeyEvent* _event)
{
    QTreeWidgetItem* node = currentItem();
    switch (_event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
    case Qt::Key_Asterisk:
        // Right, Plus and Asterisk expand the current node, so they ask first; other keys pass
        // through, and arrow moves are checked in moveCursor.
        if (node && !node->isExpanded() && !AskExpand(node))
            return;
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(_event);
}

void TProjectTree::focusInEvent(QFocusEvent* _event)
{
    // Qt makes the first node current when the tree gets the focus without one; that would open
    // (ask the password of) the first project merely because the window was activated.
    m_inFocusIn = true;
    QTreeWidget::focusInEvent(_event);
    m_inFocusIn = false;
}

QModelIndex TProjectTree::moveCursor(CursorAction _action, Qt::KeyboardModifiers _modifiers)
{
    // While focusInEvent runs with no current node, an invalid index stops Qt from making the
    // first node current.
    if (m_inFocusIn && !currentIndex().isValid())
        return QModelIndex();
    const QModelIndex next = QTreeWidget::moveCursor(_action, _modifiers);
    QTreeWidgetItem* node = itemFromIndex(next);
    // A keyboard move to another node asks the select handler; a refusal keeps the cursor where it
    // was.
    if (node && node != currentItem() && !AskSelect(node))
        return currentIndex();
    return next;
}
