// The users area: the four auth blocks, their key line and converters.
#include "settings/u_settings.h"
#include "support/kx_area.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {

// Joins the four fields with "|" so one comparison covers name, enabled state, method and key. An
// empty key leaves a trailing "|".
QString UserText(const tSetUser& _u)
{
    return QStringList{_u.name.value, _u.enabled.value, _u.authmethod.value, _u.key.value}.join(
        QLatin1Char('|'));
}

} // namespace

TEST(Users, DefaultText)
{
    QStringList out;
    // Four blocks come out in a fixed order: admin, operator, viewer, factoryreset. Each has a
    // header, method, active and key line and a closing "!", and an empty key is written as " no
    // key".
    Defaulted<tSetUserVals>().WriteToList(out);
    EXPECT_EQ(out, L({"auth admin",        " method key", " active on",  " no key", "!",
                      "auth operator",     " method key", " active off", " no key", "!",
                      "auth viewer",       " method key", " active off", " no key", "!",
                      "auth factoryreset", " method pw",  " active on",  " no key", "!"}));
}

TEST(Users, Reader)
{
    struct
    {
        QStringList list;
        const char* admin;
        const char* operator_;
        const char* factoryreset;
    } cases[] = {
        // The operator block leaves admin alone although admin's reader sees it first.
        {L({"auth operator", " method PW", " active ON", " key \"ssh-rsa AAAA op@host\"", "!"}),
         "admin|on|key|", "operator|ON|pw|ssh-rsa AAAA op@host", "factoryreset|on|pw|"},
        {L({"AUTH Admin", " key \"k1\"", " no key", " unknown x", " active off", "!"}), "admin|off|key|k1",
         "operator|off|key|", "factoryreset|on|pw|"},
        // Empty values are not taken.
        {L({"auth admin", " method", " active", " key \"\"", "!"}), "admin|on|key|", "operator|off|key|",
         "factoryreset|on|pw|"},
        {L({"auth factoryreset", " method key", "!", "auth admin", " method pw", "!"}), "admin|on|pw|",
         "operator|off|key|", "factoryreset|on|key|"},
        {L({"auth", " method pw", "!", "auth root", " method pw", "!", "auth admins", " method pw", "!"}),
         "admin|on|key|", "operator|off|key|", "factoryreset|on|pw|"},
        // Key with spaces and a doubled quote.
        {L({"auth admin", " key \"a \"\"b\"\" c\"", "!"}), "admin|on|key|a \"b\" c", "operator|off|key|",
         "factoryreset|on|pw|"},
    };
    for (const auto& c : cases) {
        const std::string what = c.list.join(S("|")).toStdString();
        // The expectations show that fields not named in the list keep the defaults. Header word
        // and user name match in any letter case ("AUTH Admin"). A method read as "PW" is held as
        // "pw", while an active value keeps its case ("ON"). Empty values, unknown keywords, " no
        // key" after a key, and names such as "auth", "root" or "admins" change nothing.
        const tSetUserVals u = ReadArea<tSetUserVals>(c.list);
        EXPECT_EQ(UserText(u.values.admin), S(c.admin)) << what;
        EXPECT_EQ(UserText(u.values.operator_), S(c.operator_)) << what;
        EXPECT_EQ(UserText(u.values.factoryreset), S(c.factoryreset)) << what;
        EXPECT_EQ(UserText(u.values.viewer), S("viewer|off|key|")) << what;
    }

    tSetUser admin = Defaulted<tSetUserVals>().values.admin;
    int count = 0;
    // A block for another user is declined without moving the count. A matching block leaves the
    // count on its closing "!" at index 2.
    EXPECT_FALSE(admin.ReadFromList(count, L({"auth viewer", " method pw", "!"})));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(admin.ReadFromList(count, L({"auth admin", " method pw", "!"})));
    EXPECT_EQ(count, 2);
}

TEST(Users, KeyLine)
{
    struct
    {
        const char* key;
        const char* line;
    } cases[] = {
        {"", " no key"},
        {"\n", " no key"},
        {"\r\n", " no key"},
        {"\nssh-rsa AAAA u@h", " key \"ssh-rsa AAAA u@h\""},
        {"ssh-rsa AAAA u@h\n", " key \"ssh-rsa AAAA u@h\""},
        {"ssh-rsa AAAA u@h\r\n", " key \"ssh-rsa AAAA u@h\""},
        // Only the first line feed goes (the key file's line end); a second one stays, and the
        // check of the whole text refuses it rather than make it a space.
        {"a\nb\nc", " key \"ab\nc\""},
        {"say \"x\"", " key \"say \"\"x\"\"\""},
    };
    for (const auto& c : cases) {
        // Each case writes the viewer block. Its five lines are header, method, active, key and
        // "!", so index 3 is the key line. A key that is only a line end is written as " no key",
        // and a CR LF ending goes as a whole.
        tSetUser u = Defaulted<tSetUserVals>().values.viewer;
        u.key.value = S(c.key);
        const QStringList out = Written(u);
        ASSERT_EQ(out.size(), 5);
        EXPECT_EQ(out.at(3), S(c.line)) << c.key;
    }
    EXPECT_EQ(tSetUserKey::WithoutFirstLineFeed(S("a\nb\n")), S("ab\n"));
    EXPECT_EQ(tSetUserKey::WithoutFirstLineFeed(S("abc")), S("abc"));
}

TEST(Users, KeyRoundTrip)
{
    tSetUserVals u = Defaulted<tSetUserVals>();
    u.values.operator_.key.value = S("ssh-rsa AAAAB3Nza \"quoted\" comment\n");
    u.values.operator_.enabled.value = S("on");
    QStringList first;
    u.WriteToList(first);
    const tSetUserVals back = ReadArea<tSetUserVals>(first);
    // The key's final line feed is dropped on writing, so the value read back lacks it. Writing
    // that value again yields the same text as the first write.
    EXPECT_EQ(back.values.operator_.key.value, S("ssh-rsa AAAAB3Nza \"quoted\" comment"));
    QStringList second;
    back.WriteToList(second);
    EXPECT_EQ(second, first);
}

TEST(Users, ConvertersAndLookup)
{
    // String converters match exactly and in lower case. An unknown method string gives index 0,
    // and an index outside 0 and 1 gives "key".
    EXPECT_EQ(tSetUserEnabled::GetFromBool(true), S("on"));
    EXPECT_EQ(tSetUserEnabled::GetFromBool(false), S("off"));
    EXPECT_TRUE(tSetUserEnabled::GetFromString(S("on")));
    EXPECT_FALSE(tSetUserEnabled::GetFromString(S("ON"))); // a value read in capitals stays off
    EXPECT_EQ(tSetUserAuthmethod::GetFromIndex(0), S("key"));
    EXPECT_EQ(tSetUserAuthmethod::GetFromIndex(1), S("pw"));
    EXPECT_EQ(tSetUserAuthmethod::GetFromIndex(7), S("key"));
    EXPECT_EQ(tSetUserAuthmethod::GetFromString(S("key")), 0);
    EXPECT_EQ(tSetUserAuthmethod::GetFromString(S("pw")), 1);
    EXPECT_EQ(tSetUserAuthmethod::GetFromString(S("PW")), 0);

    tSetUserVals u = Defaulted<tSetUserVals>();
    // Find matches exact, case-sensitive user names: "operator" finds the operator_ field, while
    // "Admin" and an empty name find nothing.
    ASSERT_NE(u.values.Find(S("factoryreset")), nullptr);
    EXPECT_EQ(u.values.Find(S("factoryreset")), &u.values.factoryreset);
    EXPECT_EQ(u.values.Find(S("operator")), &u.values.operator_);
    EXPECT_EQ(u.values.Find(S("Admin")), nullptr);
    EXPECT_EQ(u.values.Find(QString()), nullptr);
    EXPECT_EQ(u.values.admin.ReadOnline(nullptr), 0);
}
