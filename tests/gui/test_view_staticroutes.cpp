// The static routes view on a project in memory (offline): the gateway check of the add button,
// network and mask never checked, routes stored at once with their log line, discard, the
// addresses of the picture, and the screenshots.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_staticroutes.h"
#include "widgets/u_labeledpicture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

enum
{
    kNet = 1,
    kMask = 2,
    kGateway = 3
};

class StaticroutesView : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        AddProject([](tSetSystem& s) { SetGateway(s, "192.168.0.1", "10.10.0.10", "255.255.0.0"); });
        view = std::make_unique<TfrmStaticroutes>(&store, [](const QString&) { return nullptr; });
    }
    void TearDown() override
    {
        view.reset();
        tOfflineViewTest::TearDown();
    }
    void Show() { ASSERT_TRUE(ShowView(view.get())); }
    TRuleGridModel& M() { return *view->Grid()->GridModel(); }
    // The new-rule row filled and added; true when it became a route.
    bool Add(const char* _net, const char* _mask, const char* _gateway)
    {
        const int before = M().RuleCount();
        M().SetText(M().NewRow(), kNet, S(_net));
        M().SetText(M().NewRow(), kMask, S(_mask));
        M().SetText(M().NewRow(), kGateway, S(_gateway));
        TfrmMessage::QueueAnswer(mrOk);
        view->Grid()->AddRule();
        TfrmMessage::ClearQueue();
        return M().RuleCount() == before + 1;
    }

    std::unique_ptr<TfrmStaticroutes> view;
};

} // namespace

// The gateway must lie in the WAN network (10.10.0.10/255.255.0.0); the network is written with its
// network address under a mask whose ones stand together. A refusal names the column and why.
TEST_F(StaticroutesView, AddChecksTheGatewayTheNetworkAndTheMask)
{
    const struct
    {
        const char *Net, *Mask, *Gateway;
        bool Added;
        const char* Refused; // the message after "New rule, column "
    } cases[] = {
        {"172.20.0.0", "255.255.0.0", "10.10.255.254", true, ""},
        {"0.0.0.0", "0.0.0.0", "10.10.0.1", true, ""}, // the default route
        {"172.20.0.0", "255.255.0.0", "10.10.255.255", false,
         "\"Gateway\": \"10.10.255.255\" is not in the network of the WAN interface"},
        {"172.20.0.0", "255.255.0.0", "10.11.0.1", false, "\"Gateway\": \"10.11.0.1\" is not in the network"},
        {"172.20.0.0", "255.255.0.0", "", false, "\"Gateway\": \"\" is not in the network"},
        {"172.20.0.0", "255.255.0.0", "ANY", false, "\"Gateway\": \"ANY\" is not an IPv4 address."},
        {"172.20.0.0", "255.0.255.0", "10.10.0.1", false,
         "\"Netmask\": \"255.0.255.0\" is not a subnet mask: its ones stand together from the left"},
        {"172.20.0.5", "255.255.0.0", "10.10.0.1", false,
         "\"Network\": \"172.20.0.5\" is a host address, not a network: a network is written with its "
         "network "
         "address (all host bits zero), here 172.20.0.0."},
    };
    Show();
    int routes = 0;
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Gateway);
        TfrmMessage::ClearCalls();
        EXPECT_EQ(Add(t.Net, t.Mask, t.Gateway), t.Added);
        routes += t.Added ? 1 : 0;
        EXPECT_EQ(TfrmMessage::Calls().size(), t.Added ? 0 : 1);
        if (!t.Added && !TfrmMessage::Calls().isEmpty()) {
            EXPECT_TRUE(
                TfrmMessage::Calls().first().Message.startsWith(S("New rule, column ") + S(t.Refused)))
                << Shown();
        }
        EXPECT_EQ(System().Staticroutes.RuleCount(), routes);
    }
    EXPECT_EQ(System().Staticroutes.List.at(1).NetMask.value, S("0.0.0.0"));
    EXPECT_TRUE(applied.contains(S("Settings changed in Static Routes")));
    // The Delete key empties nothing in this grid.
    view->Grid()->setCurrentIndex(M().index(0, kGateway));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(view->Grid(), &del);
    EXPECT_EQ(M().Text(0, kGateway), S("10.10.255.254"));

    cancel();
    EXPECT_EQ(System().Staticroutes.RuleCount(), 0);
    EXPECT_EQ(discarded, QStringList{S("Discard settings from Static Routes")});
}

// The picture: the WAN and LAN addresses around the device, the first route's gateway and network.
TEST_F(StaticroutesView, PictureShowsTheFirstRoute)
{
    Show();
    TLabeledPicture* pic = view->Picture();
    const QStringList names{S("lblWAN"),  S("lblWAN1"), S("lblWAN2"), S("lblWAN3"), S("lblWAN4"),
                            S("lblLAN1"), S("lblLAN2"), S("lblLAN3"), S("lblLAN4")};
    auto texts = [&] {
        QStringList out;
        for (const QString& n : names)
            out << pic->Text(n);
        return out;
    };
    EXPECT_EQ(texts(), (QStringList{S("10.10.0.10"), S("10.10.0.11"), S("10.10.0.12"), S("10.10.0.13"),
                                    S("-"), S("192.168.0.2"), S("192.168.0.3"), S("-"), S("-")}));
    ASSERT_TRUE(Add("172.20.0.0", "255.255.0.0", "10.10.0.1"));
    ASSERT_TRUE(Add("172.30.0.0", "255.255.0.0", "10.10.0.2"));
    EXPECT_EQ(texts().mid(4), (QStringList{S("10.10.0.1"), S("192.168.0.2"), S("192.168.0.3"),
                                           S("172.20.0.1"), S("172.20.0.2")}));
}

// The view in English and German as the pictures of docs/screenshots show it.
class StaticroutesPictures : public StaticroutesView
{
protected:
    // Paints both pictures; writes them into _dir unless it is empty.
    void Run(const QString& _dir)
    {
        Show();
        Add("172.20.0.0", "255.255.0.0", "10.10.0.1");
        Add("192.168.100.0", "255.255.255.0", "10.10.200.254");
        host.show();
        view->resize(1000, 600);
        for (const char* lang : {"EN", "DE"}) {
            SetLanguage(S(lang));
            Settle();
            EXPECT_EQ(M().headerData(kGateway, Qt::Horizontal).toString(), S("Gateway"));
            Picture(view.get(), _dir, S("staticroutes-") + S(lang).toLower() + S(".png"));
        }
    }
};

TEST_F(StaticroutesPictures, ViewPaintsInBothLanguages)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(StaticroutesPictures, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}
