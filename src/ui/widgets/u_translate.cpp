/*
 * Translates controls from text ids held in dynamic properties. The Set functions store an id and
 * apply its text at once. RetranslateTexts later reads each stored id again for a root and its
 * descendants and applies the current translation.
 */
#include "widgets/u_translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace {
const char* const kTrId = "trId";
const char* const kTrTab = "trTab";
const char* const kTrTitle = "trTitle";
const char* const kTrToolTip = "trToolTip";

// Objects of any other type are left unchanged.
void ApplyText(QObject* _obj, const QString& _text)
{
    if (auto* m = qobject_cast<QMenu*>(_obj))
        m->setTitle(_text);
    else if (auto* a = qobject_cast<QAction*>(_obj))
        a->setText(_text);
    else if (auto* b = qobject_cast<QAbstractButton*>(_obj))
        b->setText(_text);
    else if (auto* l = qobject_cast<QLabel*>(_obj))
        l->setText(_text);
    else if (auto* g = qobject_cast<QGroupBox*>(_obj))
        g->setTitle(_text);
}

void ApplyTab(QObject* _page, const QString& _text)
{
    auto* page = qobject_cast<QWidget*>(_page);
    if (!page || !page->parentWidget())
        return;
    // A tab page sits in the tab widget's internal stack.
    auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    if (!tabs)
        return;
    // A widget that is not one of the tab widget's pages gets -1 and is left alone.
    const int i = tabs->indexOf(page);
    if (i >= 0)
        tabs->setTabText(i, _text);
}

void Retranslate1(QObject* _obj)
{
    // Each property is applied on its own, so one object can carry several.
    QVariant v = _obj->property(kTrId);
    if (v.isValid())
        ApplyText(_obj, TrId(v.toString()));
    v = _obj->property(kTrTab);
    if (v.isValid())
        ApplyTab(_obj, TrId(v.toString()));
    v = _obj->property(kTrTitle);
    if (v.isValid())
        if (auto* w = qobject_cast<QWidget*>(_obj))
            w->setWindowTitle(TrId(v.toString()));
    v = _obj->property(kTrToolTip);
    if (v.isValid()) {
        // QAction is not a QWidget, so it needs its own branch.
        if (auto* a = qobject_cast<QAction*>(_obj))
            a->setToolTip(TrId(v.toString()));
        else if (auto* w = qobject_cast<QWidget*>(_obj))
            w->setToolTip(TrId(v.toString()));
    }
}
} // namespace

QString TrId(const QString& _id)
{
    return qtTrId(_id.toUtf8().constData());
}

void SetTrId(QObject* _obj, const char* _id)
{
    _obj->setProperty(kTrId, QString::fromUtf8(_id));
    ApplyText(_obj, qtTrId(_id));
}

void SetTrTab(QObject* _page, const char* _id)
{
    _page->setProperty(kTrTab, QString::fromUtf8(_id));
    ApplyTab(_page, qtTrId(_id));
}

void SetTrTitle(QObject* _obj, const char* _id)
{
    _obj->setProperty(kTrTitle, QString::fromUtf8(_id));
    // Reapplies every stored property of the object, not just the title.
    Retranslate1(_obj);
}

void SetTrToolTip(QObject* _obj, const char* _id)
{
    _obj->setProperty(kTrToolTip, QString::fromUtf8(_id));
    Retranslate1(_obj);
}

void RetranslateTexts(QObject* _root)
{
    if (!_root)
        return;
    Retranslate1(_root);
    // findChildren searches all levels by default, so nested controls are covered too.
    for (QObject* o : _root->findChildren<QObject*>())
        Retranslate1(o);
}
