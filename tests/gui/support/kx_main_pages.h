#pragma once
// Selecting a page of a project in the main window's tree as a click does it.

#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "views/u_viewbase.h"

#include <QString>
#include <gtest/gtest.h>

// The node _key (the project's name and the page's: "p1Access") selected as a click selects it;
// the view the content area hosts then as a View, null when it hosts none of that class.
template <typename View = TfrmViewBase> View* SelectPage(TfrmMain& _w, const QString& _key)
{
    QTreeWidgetItem* node = _w.Tree()->FindByKey(_key);
    EXPECT_TRUE(node) << _key.toStdString();
    if (!node)
        return nullptr;
    EXPECT_TRUE(_w.Tree()->OnBeforeSelect(node));
    _w.Tree()->setCurrentItem(node);
    return qobject_cast<View*>(_w.HostedView());
}

// The class of the view the content area shows (the placeholder names the view it stands for);
// empty when it shows none.
inline QString HostedName(const TfrmMain& _w)
{
    QWidget* v = _w.HostedView();
    if (!v)
        return QString();
    const QString wanted = v->property("view").toString();
    return wanted.isEmpty() ? QString::fromLatin1(v->metaObject()->className()) : wanted;
}
