// The page table: its rows form one tree, name areas that exist and views that are made as the
// class they name. A slip here would not fail loudly elsewhere: a wrong parent key puts the node at
// the top of the tree, a misspelt area never marks a node, a wrong class shows the placeholder.
#include "../support/kx_gui_support.h"
#include "settings/u_change_areas.h"
#include "shell/u_pages.h"
#include "shell/u_wizardpages.h"
#include "store/u_container.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

class PageTable : public tGuiTest
{
};

TEST_F(PageTable, RowsFormOneTreeOverKnownAreas)
{
    QSet<int> ids;
    QSet<QString> keys;
    QHash<QString, int> levelOf; // key → level of the rows seen so far
    int projectRows = 0;
    for (const tPageDef& p : Pages()) {
        SCOPED_TRACE(p.MenuId);
        EXPECT_FALSE(ids.contains(p.MenuId));
        ids << p.MenuId;
        ASSERT_NE(p.CaptionId, nullptr);
        EXPECT_EQ(FindPage(p.MenuId), &p);
        for (const QStringList* areas : {&p.Areas, &p.Marks})
            for (const QString& a : *areas)
                EXPECT_NE(FindChangeArea(a), nullptr) << a.toStdString();
        if (p.Level == 0) {
            ++projectRows;
            continue;
        }
        const QString key = QString::fromLatin1(p.Key);
        EXPECT_FALSE(keys.contains(key)) << p.Key;
        keys << key;
        // The parent stands above (a parent is set before its children) one level up.
        const QString parent = QString::fromLatin1(p.Parent);
        EXPECT_EQ(parent.isEmpty() ? 0 : levelOf.value(parent, -1), p.Level - 1) << p.Key;
        levelOf.insert(key, p.Level);
    }
    EXPECT_EQ(projectRows, 1);
    EXPECT_EQ(Pages().first().MenuId, 0);
    EXPECT_EQ(FindPage(7), nullptr);
}

TEST_F(PageTable, EveryViewIsMadeAsTheClassItIsListedUnder)
{
    TfrmContainer store;
    QWidget keeper;
    const QHash<QString, TViewRegistry::tMaker> makers = PageViewMakers();
    for (const tPageDef& p : Pages())
        if (p.View.Class) {
            EXPECT_TRUE(makers.contains(QString::fromLatin1(p.View.Class))) << p.MenuId;
        }
    for (auto it = makers.constBegin(); it != makers.constEnd(); ++it) {
        std::unique_ptr<TfrmViewBase> view(it.value()(&store, {}, &keeper));
        ASSERT_TRUE(view) << it.key().toStdString();
        EXPECT_EQ(QString::fromLatin1(view->metaObject()->className()), it.key());
    }
}

// The wizard's pages show views the page table makes: the tree's pages' views, and the wizard row's
// own step views (no list beside the table).
TEST_F(PageTable, EveryViewOfTheWizardComesFromThePageTable)
{
    const QHash<QString, TViewRegistry::tMaker> makers = PageViewMakers();
    QSet<QString> wizardViews;
    for (int page = kWizardFirstPage; page <= kWizardLastPage; ++page)
        if (const tWizardPageDef* p = FindWizardPage(page))
            wizardViews << QString::fromLatin1(p->View);
    EXPECT_EQ(wizardViews.size(), 10);
    for (const QString& view : std::as_const(wizardViews))
        EXPECT_TRUE(makers.contains(view)) << view.toStdString();
    QSet<QString> steps;
    for (const tPageDef& p : Pages())
        for (const tPageView& v : p.StepViews)
            steps << QString::fromLatin1(v.Class);
    EXPECT_EQ(steps, (QSet<QString>{QStringLiteral("TfrmWZ_Setupmode"), QStringLiteral("TfrmWZ_NAT"),
                                    QStringLiteral("TfrmWZ_Transfer")}));
    EXPECT_EQ(FindPage(2)->StepViews.size(), 3);
}

// The factory-reset user opens the device overview alone; everyone else every page.
TEST_F(PageTable, RightsByUser)
{
    struct tCase
    {
        int Menu;
        const char* User;
        bool Open;
    };
    const tCase cases[] = {{0, "factoryreset", true},     {1, "factoryreset", false},
                           {1042, "factoryreset", false}, {7, "factoryreset", false},
                           {1042, "viewer", true},        {2, "admin", true},
                           {7, "operator", true}};
    for (const tCase& c : cases)
        EXPECT_EQ(PageOpenTo(c.Menu, QString::fromLatin1(c.User)), c.Open) << c.Menu << " " << c.User;
}
