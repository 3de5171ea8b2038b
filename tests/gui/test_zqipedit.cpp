// The address edit: writing and reading the address in its three modes, its change reports and
// typing into its fields.
#include "../support/kx_gui_support.h"
#include "settings/u_rulecolumns.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_zqipedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using tType = TZQIPEdit::tIPAddressType;

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

class ZQIPEditTest : public tGuiTest
{
};
} // namespace

TEST_F(ZQIPEditTest, StartsAsIPv4ZeroAndRebuildsFieldsPerMode)
{
    const struct
    {
        tType Type;
        int Fields;
        const char* Empty;
    } cases[] = {{tType::IPv6, 8, "0000:0000:0000:0000:0000:0000:0000:0000"},
                 {tType::Mac, 6, "00-00-00-00-00-00"},
                 {tType::IPv4, 4, "0.0.0.0"}};
    TZQIPEdit e;
    EXPECT_EQ(e.IPAddressType(), tType::IPv4);
    EXPECT_EQ(e.IPAddress(), S("0.0.0.0"));
    for (const auto& c : cases) {
        e.SetIPAddress(S("1.2.3.4"));
        e.SetIPAddressType(c.Type);
        EXPECT_EQ(e.FieldCount(), c.Fields);
        EXPECT_EQ(e.IPAddress(), S(c.Empty));
    }
}

TEST_F(ZQIPEditTest, WriteAndReadTable)
{
    const struct
    {
        tType Type;
        const char* Write;
        const char* Read;
    } cases[] = {
        // IPv4: parts from the left, missing ones "0", extra ones dropped.
        {tType::IPv4, "192.168.1.254", "192.168.1.254"},
        {tType::IPv4, "10.1", "10.1.0.0"},
        {tType::IPv4, "1.2.3.4.5.6", "1.2.3.4"},
        {tType::IPv4, "192..0.1", "192..0.1"},
        {tType::IPv4, "1.2.3.", "1.2.3."},
        // Invalid parts stay visible as written, so the address check rejects them.
        {tType::IPv4, "300.1.1.1", "300.1.1.1"},
        {tType::IPv4, "1000.a.1.1", "1000.a.1.1"},
        // No separator, or one at the start: every field gets the empty-field text.
        {tType::IPv4, "192168", "0.0.0.0"},
        {tType::IPv4, "", "0.0.0.0"},
        {tType::IPv4, ".1.2.3", "0.0.0.0"},
        // IPv6: padded to four hex digits, upper case.
        {tType::IPv6, "fe80:0:0:0:21a:2bff:fe3c:1", "FE80:0000:0000:0000:021A:2BFF:FE3C:0001"},
        {tType::IPv6, "2001:db8", "2001:0DB8:0000:0000:0000:0000:0000:0000"},
        {tType::IPv6, "fe80::1", "FE80:0000:0001:0000:0000:0000:0000:0000"},
        {tType::IPv6, "2001", "0000:0000:0000:0000:0000:0000:0000:0000"},
        {tType::IPv6, ":1:2", "0000:0000:0000:0000:0000:0000:0000:0000"},
        // MAC: padded to two.
        {tType::Mac, "00-1a-2b-3c-4d-5e", "00-1A-2B-3C-4D-5E"},
        {tType::Mac, "0-1-2", "00-01-02-00-00-00"},
        {tType::Mac, "00-11-22-33-44-55-66", "00-11-22-33-44-55"},
        {tType::Mac, "00:11:22:33:44:55", "00-00-00-00-00-00"},
    };
    for (const auto& c : cases) {
        TZQIPEdit e;
        e.SetIPAddressType(c.Type);
        e.SetIPAddress(S(c.Write));
        EXPECT_EQ(e.IPAddress(), S(c.Read)) << c.Write;
    }
}

TEST_F(ZQIPEditTest, WritingTheAddressAgainAfterTypingRestoresTheFields)
{
    const struct
    {
        tType Type;
        const char* Stored;
        int Field;
        const char* Typed;
        const char* Shown;
    } cases[] = {
        {tType::IPv4, "10.0.0.1", 3, "5", "10.0.0.5"},
        {tType::IPv4, "10.0.0.1", 1, "", "10..0.1"},
        {tType::IPv6, "FE80:0000:0000:0000:0000:0000:0000:0001", 7, "2",
         "FE80:0000:0000:0000:0000:0000:0000:2"},
        {tType::Mac, "00-11-22-33-44-55", 0, "A", "A-11-22-33-44-55"},
    };
    for (const auto& c : cases) {
        TZQIPEdit e;
        e.SetIPAddressType(c.Type);
        e.SetIPAddress(S(c.Stored));
        QLineEdit* f = e.Field(c.Field);
        f->selectAll();
        if (*c.Typed)
            QTest::keyClicks(f, S(c.Typed));
        else
            QTest::keyClick(f, Qt::Key_Delete);
        ASSERT_EQ(e.IPAddress(), S(c.Shown)) << c.Stored;

        // A view's Cancel writes the stored address back: the typed one must not stay.
        QSignalSpy changes(&e, &TZQIPEdit::OnChange);
        e.SetIPAddress(S(c.Stored));
        EXPECT_EQ(e.IPAddress(), S(c.Stored));
        EXPECT_EQ(changes.count(), 1) << c.Stored;
    }
}

TEST_F(ZQIPEditTest, OnChangeOncePerChangedWriteAndPerTypedKey)
{
    TZQIPEdit e;
    QSignalSpy changes(&e, &TZQIPEdit::OnChange);
    e.SetIPAddress(S("192.168.0.1"));
    EXPECT_EQ(changes.count(), 1);
    // The same address, or one that fills the fields the same way, changes nothing.
    e.SetIPAddress(S("192.168.0.1"));
    e.SetIPAddress(S("192.168.0.1.7"));
    EXPECT_EQ(changes.count(), 1);

    // The listener sees the whole new address, never a half-written one.
    QStringList seen;
    QObject::connect(&e, &TZQIPEdit::OnChange, [&] { seen << e.IPAddress(); });
    e.SetIPAddress(S("10.20.30.40"));
    EXPECT_EQ(seen, QStringList{S("10.20.30.40")});

    changes.clear();
    e.Field(3)->selectAll();
    QTest::keyClicks(e.Field(3), S("7"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(e.IPAddress(), S("10.20.30.7"));
}

TEST_F(ZQIPEditTest, TypingFillsFieldsAndMovesOn)
{
    TZQIPEdit e;
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const struct
    {
        tType Type;
        const char* Keys;
        const char* Read;
    } cases[] = {
        // A full field moves on; "." in a field with a value moves on, in an empty one it is ignored.
        {tType::IPv4, "192.168.1.20", "192.168.1.20"},
        {tType::IPv4, "10.0.0.1", "10.0.0.1"},
        // Letters are not taken.
        {tType::IPv4, "1x2.3.4.5", "12.3.4.5"},
        {tType::IPv6, "fe80-0001", "FE80:0001:0000:0000:0000:0000:0000:0000"},
        {tType::Mac, "001a2b3c4d5e", "00-1A-2B-3C-4D-5E"},
        {tType::Mac, "1-2-", "1-2-00-00-00-00"},
    };
    for (const auto& c : cases) {
        e.SetIPAddressType(c.Type);
        e.SetIPAddress(QString()); // every field at its empty-field text
        e.Field(0)->setFocus();
        e.Field(0)->selectAll();
        for (const QChar ch : S(c.Keys))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        EXPECT_EQ(e.IPAddress(), S(c.Read)) << c.Keys;
    }
}

// A part typed above 255 is not turned into another number: it stays as typed, its field is marked
// with the reason and keeps the cursor, and the address read fails every address check; the next
// edit of the field takes the mark away.
TEST_F(ZQIPEditTest, AnOctetAbove255StaysVisibleAndMarked)
{
    TZQIPEdit e;
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.SetIPAddress(S("10.1.2.3"));
    QLineEdit* f1 = e.Field(1);
    f1->setFocus();
    f1->selectAll();
    QTest::keyClicks(f1, S("999"));
    EXPECT_EQ(e.IPAddress(), S("10.999.2.3"));
    EXPECT_FALSE(IsIPv4Text(e.IPAddress()));
    EXPECT_TRUE(IsFieldMarked(f1));
    EXPECT_TRUE(f1->toolTip().contains(S("999"))) << f1->toolTip().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f1);
    // Corrected: the mark goes, and a full valid part moves on as before.
    f1->selectAll();
    QTest::keyClicks(f1, S("199"));
    EXPECT_FALSE(IsFieldMarked(f1));
    EXPECT_TRUE(f1->toolTip().isEmpty());
    EXPECT_EQ(e.IPAddress(), S("10.199.2.3"));
    EXPECT_EQ(QApplication::focusWidget(), e.Field(2));
}

TEST_F(ZQIPEditTest, LeftAndRightCrossFieldBorders)
{
    TZQIPEdit e;
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.SetIPAddress(S("192.168.1.5"));
    QLineEdit* f0 = e.Field(0);
    QLineEdit* f1 = e.Field(1);
    f0->setFocus();
    f0->setCursorPosition(3);
    QTest::keyClick(f0, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), f1);
    EXPECT_EQ(f1->cursorPosition(), 0);
    QTest::keyClick(f1, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), f0);
    EXPECT_EQ(f0->cursorPosition(), 3);
    // Not at the end of a full field: Right stays in the field.
    f0->setCursorPosition(1);
    QTest::keyClick(f0, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), f0);
    // A field that is not full does not pass Right on either.
    QLineEdit* f3 = e.Field(3);
    f3->setFocus();
    f3->setCursorPosition(1);
    QTest::keyClick(f3, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), f3);
    QTest::keyClick(f3, Qt::Key_Left);
    QTest::keyClick(f3, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), e.Field(2));
}
