// The history page on real projects (key storages on disk): the list newest first and its filters,
// the unified and side-by-side difference against the project, between two snapshots, for one area
// and against another project's newest snapshot, in English and German; the restore button by the
// user's rights and a restore that changes the project and is recorded; a damaged snapshot told,
// not shown.
#include "../support/kx_gui_support.h"
#include "../support/kx_made_projects.h"
#include "dialogs/u_dlg_message.h"
#include "history/u_history.h"
#include "history/u_snapshotdiff.h"
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_history.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

tProjectRecipe Project(const char* _name)
{
    tProjectRecipe r;
    r.Name = S(_name);
    r.FactoryPW = S("factpass1");
    return r;
}

class HistoryView : public tOfflineViewTest
{
public:
    static void SetUpTestSuite() { InstallProjectRecords(); }
    // Two projects made once (the keys take time) and copied for every test.
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        projects = data.Path() + S("/projects");
        ASSERT_TRUE(tMadeProjects::CopyInto(projects, {Project("p1"), Project("p2")}));
        store.SetProjectsPath(projects);
        store.LoadContainers(projects, nullptr);
        ASSERT_EQ(store.GetContainerIdxByName(S("p1")), 0);
        for (const char* name : {"p1", "p2"})
            ASSERT_EQ(store.OpenContainer(S(name), S("adminpass1"), S("admin")), 1);
        // Snapshot 1: the device's syslog server differed; 2: it held the project (by the operator).
        const QStringList project = ProjectConfigLines(System());
        tSetSystem old = System();
        old.Syslog.values.server.value = S("10.9.9.9");
        oldLines = ProjectConfigLines(old);
        Record("p1", tSnapshotOperation::Online, S("admin"), oldLines);
        Record("p1", tSnapshotOperation::Upload, S("operator"), project);
        tSetSystem other = System();
        other.Time.Timeset.Zone.value = S("Europe/Vienna");
        Record("p2", tSnapshotOperation::Backup, S("admin"), ProjectConfigLines(other));
    }
    void TearDown() override
    {
        view.reset();
        tOfflineViewTest::TearDown();
    }
    void Record(const char* _project, tSnapshotOperation _op, const QString& _user, const QStringList& _lines)
    {
        const std::shared_ptr<tProjectRecord> r = store.FindRecord(S(_project));
        tSnapshotInfo info;
        info.Operation = _op;
        info.User = _user;
        info.Areas = SnapshotDifferingAreas(_lines, r->Settings.System);
        ASSERT_EQ(tHistoryStore(projects, S(_project), &r->SettingsStorage).Record(info, _lines),
                  tHistoryWrite::Written);
    }

    TfrmHistory* Show()
    {
        if (!view)
            view = std::make_unique<TfrmHistory>(&store, [](const QString&) { return nullptr; });
        EXPECT_TRUE(ShowView(view.get()));
        return view.get();
    }
    template <typename T> T* C(const char* _name) { return Ctl<T>(view.get(), _name); }
    QStringList Ids()
    {
        QStringList ids;
        for (const tSnapshotInfo& s : view->Shown())
            ids << s.Id;
        return ids;
    }
    // Selects the rows of the snapshots _ids.
    void Select(const QStringList& _ids)
    {
        QTableWidget* t = C<QTableWidget>("tgrdSnapshots");
        t->clearSelection();
        for (int row = 0; row < t->rowCount(); ++row)
            if (_ids.contains(t->item(row, 0)->text()))
                t->selectionModel()->select(t->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString Diff() { return C<QPlainTextEdit>("memDiff")->toPlainText(); }

    tTempDataFolder data;
    QString projects;
    QStringList oldLines;
    std::unique_ptr<TfrmHistory> view;
};

} // namespace

TEST_F(HistoryView, ListsFiltersAndComparesInBothLanguages)
{
    struct tCase
    {
        const char* Language;
        const char* OperationHeader;
        const char* UploadText;
        const char* Equal;
    };
    for (const tCase& lang :
         {tCase{"EN", "Operation", "Upload", "Both hold the same configuration."},
          tCase{"DE", "Vorgang", "Übertragen", "Beide enthalten dieselbe Konfiguration."}}) {
        SCOPED_TRACE(lang.Language);
        SetLanguage(S(lang.Language));
        view.reset();
        Show();
        QTableWidget* t = C<QTableWidget>("tgrdSnapshots");
        EXPECT_EQ(Ids(), (QStringList{S("2"), S("1")}));
        EXPECT_EQ(t->horizontalHeaderItem(2)->text(), S(lang.OperationHeader));
        EXPECT_EQ(t->item(0, 2)->text(), S(lang.UploadText));
        EXPECT_EQ(t->item(1, 5)->text(), S("Syslog"));

        // Filters: by operation, by user, both back to all.
        QComboBox* op = C<QComboBox>("cbxOperation");
        op->setCurrentIndex(op->findData(S("upload")));
        EXPECT_EQ(Ids(), QStringList{S("2")});
        op->setCurrentIndex(0);
        QComboBox* user = C<QComboBox>("cbxUser");
        user->setCurrentIndex(user->findData(S("admin")));
        EXPECT_EQ(Ids(), QStringList{S("1")});
        user->setCurrentIndex(0);

        // One snapshot against the project: the syslog server it held is the difference.
        Select({S("1")});
        EXPECT_TRUE(Diff().contains(S("10.9.9.9"))) << Diff().toStdString();
        EXPECT_TRUE(Diff().startsWith(S("--- 1\n"))) << Diff().toStdString();
        // For one area only: another area shows no difference.
        QComboBox* area = C<QComboBox>("cbxArea");
        area->setCurrentIndex(area->findData(S("Time")));
        EXPECT_EQ(Diff(), S(lang.Equal));
        area->setCurrentIndex(area->findData(S("Syslog")));
        EXPECT_TRUE(Diff().contains(S("10.9.9.9")));
        area->setCurrentIndex(0);
        // Side by side: the changed line stands beside its new text.
        C<QRadioButton>("rbtnSideBySide")->setChecked(true);
        QTableWidget* sbs = C<QTableWidget>("tgrdSideBySide");
        int changed = -1;
        for (int row = 0; row < sbs->rowCount(); ++row)
            if (sbs->item(row, 0)->text().contains(S("10.9.9.9")))
                changed = row;
        ASSERT_GE(changed, 0);
        EXPECT_FALSE(sbs->item(changed, 1)->text().contains(S("10.9.9.9")));
        EXPECT_NE(sbs->item(changed, 0)->background(), sbs->item(0, 0)->background());
        C<QRadioButton>("rbtnUnified")->setChecked(true);
        // Two snapshots: the older on the left.
        Select({S("1"), S("2")});
        EXPECT_TRUE(Diff().startsWith(S("--- 1\n+++ 2\n"))) << Diff().toStdString();
        EXPECT_TRUE(Diff().contains(S("10.9.9.9")));
        // Against the newest snapshot of the other open project: its time zone differs.
        Select({S("2")});
        QComboBox* compare = C<QComboBox>("cbxCompare");
        compare->setCurrentIndex(1);
        EXPECT_EQ(C<QComboBox>("cbxOtherProject")->currentText(), S("p2"));
        EXPECT_TRUE(Diff().contains(S("Europe/Vienna"))) << Diff().toStdString();
        EXPECT_FALSE(Diff().contains(S("10.9.9.9")));
        compare->setCurrentIndex(0);
    }
}

TEST_F(HistoryView, RestoreFollowsTheRightsAndIsRecorded)
{
    const struct
    {
        const char* User;
        bool Enabled;
    } rights[] = {{"admin", true}, {"operator", true}, {"viewer", false}};
    for (const auto& r : rights) {
        System().LiveSettings.user = S(r.User);
        view.reset();
        Show();
        Select({S("1")});
        EXPECT_EQ(C<QPushButton>("btnRestore")->isEnabled(), r.Enabled) << r.User;
    }
    // The operator may not write the syslog area: told, nothing changed.
    System().LiveSettings.user = S("operator");
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    view->btnRestoreClick();
    EXPECT_NE(System().Syslog.values.server.value, S("10.9.9.9"));
    ASSERT_EQ(TfrmMessage::Calls().size(), 2u);
    EXPECT_TRUE(TfrmMessage::Calls().at(1).Message.contains(S("may not change")));

    System().LiveSettings.user = S("admin");
    view.reset();
    Show();
    Select({S("1")});
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    C<QPushButton>("btnRestore")->click();
    EXPECT_EQ(System().Syslog.values.server.value, S("10.9.9.9"));
    // Saved: the project's files hold it too.
    tSettings read;
    read.SettingsStore = &store.Container.at(0)->SettingsStorage;
    ASSERT_EQ(store.LoadSettingsFromFile(projects, S("p1"), read, S("settings.cfg")), 1);
    EXPECT_EQ(read.System.Syslog.values.server.value, S("10.9.9.9"));
    // Recorded, and the page shows it.
    EXPECT_EQ(Ids(), (QStringList{S("3"), S("2"), S("1")}));
    EXPECT_EQ(view->Shown().first().Operation, tSnapshotOperation::Restore);
    EXPECT_EQ(view->Shown().first().Note, S("1"));
}

TEST_F(HistoryView, ADamagedSnapshotIsToldAndNotShown)
{
    const QString folder = projects + S("/p1/history");
    QList<tSnapshotInfo> list;
    ASSERT_EQ(tHistoryStore(projects, S("p1"), &store.Container.at(0)->SettingsStorage).List(list),
              tHistoryList::Listed);
    const QString file = folder + S("/") + list.first().Content + S(".snap");
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    bytes[40] = char(bytes.at(40) ^ 1);
    ASSERT_TRUE(WriteFileAtomic(file, bytes));
    Show();
    Select({S("1")});
    EXPECT_TRUE(Diff().isEmpty());
    EXPECT_TRUE(C<QLabel>("lblStatus")->text().contains(S("damaged")))
        << C<QLabel>("lblStatus")->text().toStdString();
    // The other snapshot still compares.
    Select({S("2")});
    EXPECT_EQ(Diff(), S("Both hold the same configuration."));
}
