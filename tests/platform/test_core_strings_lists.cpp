// Platform strings and 1-based lists.

#include "KVRLists.h"
#include "KVRUnicodeString.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CoreStringTest = KVRLeakCheckedTest;
using CoreListTest = KVRLeakCheckedTest;

// Positions are zero-based here, unlike in the lists below, and -1 means not found.
TEST_F(CoreStringTest, SearchSubStringFirstOrLastFromStart)
{
    const KVRUnicodeString text("abcabc");
    struct Case {
        const char* sought;
        int start;
        int mode;
        int expected;
    };
    // "bc" stands at 1 and 4. Mode 1 gives the first match at or after the start, so a start of 2
    // gives 4. Mode 2 gives the last match if it is not before the start, so 4 still gives 4 but 5
    // gives -1. A negative start counts as 0, and one past the end finds nothing.
    const Case cases[] = {
        {"bc", 0, 1, 1},  {"bc", 2, 1, 4},  {"bc", 5, 1, -1},    {"bc", 0, 2, 4},       {"bc", 4, 2, 4},
        {"bc", 5, 2, -1}, {"abc", 1, 2, 3}, {"zz", 0, 1, -1},    {"zz", 0, 2, -1},      {"abc", -3, 1, 0},
        {"c", 7, 1, -1},  {"c", 7, 2, -1},  {"abcabc", 0, 2, 0}, {"abcabcd", 0, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sought) + " from " + std::to_string(c.start) + " mode " +
                     std::to_string(c.mode));
        EXPECT_EQ(text.SearchSubString(c.sought, c.start, c.mode), c.expected);
    }
    EXPECT_EQ(text.SearchSubString("c"), 2) << "defaults: from the start, first occurrence";
}

TEST_F(CoreStringTest, SubStringIsClampedToTheText)
{
    const KVRUnicodeString text("abcdef");
    struct Case {
        int start;
        int length;
        const char* expected;
    };
    // A length that runs over the end is cut, so 2,10 gives "cdef". A start at or after the end,
    // or a length of zero or less, gives an empty text. A negative start becomes 0 without
    // shortening the length, so -2,2 gives "ab".
    for (const Case c : {Case{0, 3, "abc"}, Case{2, 10, "cdef"}, Case{5, 1, "f"}, Case{6, 1, ""},
                         Case{9, 2, ""}, Case{3, 0, ""}, Case{3, -1, ""}, Case{-2, 2, "ab"}}) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.length));
        EXPECT_EQ(text.SubString(c.start, c.length).str(), c.expected);
    }
}

TEST_F(CoreStringTest, ConvertToNumNeedsTheWholeTextToBeANumber)
{
    struct IntCase {
        const char* text;
        int converted;
        int value;
    };
    // "12abc" and "3.5" begin with a valid integer but have text left over, so they are refused.
    // 99999999999 does not fit a 32-bit int and is refused as well, not wrapped or cut.
    for (const IntCase c : {IntCase{"42", 1, 42}, IntCase{"-7", 1, -7}, IntCase{"0", 1, 0},
                            IntCase{"", 0, -1}, IntCase{"abc", 0, -1}, IntCase{"12abc", 0, -1},
                            IntCase{"3.5", 0, -1}, IntCase{"99999999999", 0, -1}}) {
        SCOPED_TRACE(c.text);
        // Starts at -1, which none of the convertible cases yields, so a write on failure would
        // show.
        int value = -1;
        EXPECT_EQ(KVRUnicodeString(c.text).ConvertToNum(&value, "%d"), c.converted);
        EXPECT_EQ(value, c.value) << "untouched when nothing converted";
    }

    struct DoubleCase {
        const char* text;
        int converted;
        double value;
    };
    for (const DoubleCase c :
         {DoubleCase{"3.5", 1, 3.5}, DoubleCase{"-1e3", 1, -1000.0}, DoubleCase{"", 0, -1.0},
          DoubleCase{"2.5mm", 0, -1.0}, DoubleCase{"x", 0, -1.0}}) {
        SCOPED_TRACE(c.text);
        double value = -1.0;
        EXPECT_EQ(KVRUnicodeString(c.text).ConvertToNum(&value), c.converted);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(CoreStringTest, ReplaceSubStringChangesTheFirstOccurrenceOnly)
{
    KVRUnicodeString text("a-b-c");
    EXPECT_EQ(text.ReplaceSubString("-", "+"), 1);
    EXPECT_EQ(text.str(), "a+b-c");
    // The replacement contains the sought text, yet only one exchange is made: the new text is not
    // searched again.
    EXPECT_EQ(text.ReplaceSubString("-", "--"), 1);
    EXPECT_EQ(text.str(), "a+b--c");
    EXPECT_EQ(text.ReplaceSubString("x", "y"), 0);
    // An empty search text matches nothing, although it could be said to occur everywhere.
    EXPECT_EQ(text.ReplaceSubString("", "y"), 0);
    EXPECT_EQ(text.str(), "a+b--c");
    EXPECT_EQ(text.ReplaceSubString("a+b--c", ""), 1);
    EXPECT_TRUE(text.IsNull());
}

TEST_F(CoreStringTest, BuildFromNumFormatsLikePrintf)
{
    // The old content shows that each call replaces the text and does not append to it.
    KVRUnicodeString text("old");
    text.BuildFromNum(42);
    EXPECT_EQ(text.str(), "42");
    text.BuildFromNum(7, "%03d");
    EXPECT_EQ(text.str(), "007");
    // A null format falls back to the default one.
    text.BuildFromNum(-3, nullptr);
    EXPECT_EQ(text.str(), "-3");
    text.BuildFromNum(2.5);
    EXPECT_EQ(text.str(), "2.5");
    text.BuildFromNum(1.0 / 3.0, "%.2f");
    EXPECT_EQ(text.str(), "0.33");
}

TEST_F(CoreStringTest, NullTextAndBasicOperations)
{
    EXPECT_TRUE(KVRUnicodeString().IsNull());
    EXPECT_TRUE(KVRUnicodeString(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_FALSE(KVRUnicodeString(" ").IsNull());

    KVRString text("Ex");
    text.Append("tru");
    text += "de";
    const KVRString joined = text + ".1";
    EXPECT_STREQ(joined.ConvertToChar(), "Extrude.1");
    EXPECT_EQ(joined.GetLengthInChar(), 9);
    EXPECT_TRUE(joined == KVRString("Extrude.1"));
    EXPECT_TRUE(joined != text);
    // "Extrude" is the beginning of "Extrude.1", and the shorter text sorts first.
    EXPECT_TRUE(text < joined);
}

TEST_F(CoreListTest, PositionsAreOneBased)
{
    KVRRawCollint list;
    for (const int v : {10, 20, 30})
        list.Append(v);
    EXPECT_EQ(list[1], 10);
    EXPECT_EQ(list[3], 30);

    // From 10,20,30 the inserts give 5,10,20,30, then 5,10,15,20,30, and finally 40 at the end.
    // Size() + 1 is a valid position for inserting and means append.
    list.InsertAt(1, 5);
    list.InsertAt(3, 15);
    list.InsertAt(list.Size() + 1, 40);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{5, 10, 15, 20, 30, 40}));

    // Each removal moves the later entries down, so the order matters: 5 goes, then 40, and
    // position 2 of 10,15,20,30 is then 15.
    list.RemovePosition(1);
    list.RemovePosition(list.Size());
    list.RemovePosition(2);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{10, 20, 30}));
    list[2] = 21;
    EXPECT_EQ(list[2], 21);

    list.RemoveAll();
    EXPECT_EQ(list.Size(), 0);
}

TEST_F(CoreListTest, OutOfRangePositionsThrowIndexError)
{
    KVRRawCollint list;
    list.Append(1);
    list.Append(2);
    const KVRRawCollint& constList = list;
    KVRRawCollint empty;
    struct Case {
        const char* what;
        std::function<void()> use;
    };
    // With two entries, reading and removing accept 1 to 2 but inserting accepts 1 to 3. That is
    // why InsertAt is tried with 4 while the others already fail at 3.
    const Case cases[] = {
        {"[0]", [&] { (void)list[0]; }},
        {"[3]", [&] { (void)list[3]; }},
        {"[-1]", [&] { (void)list[-1]; }},
        {"const [3]", [&] { (void)constList[3]; }},
        {"empty [1]", [&] { (void)empty[1]; }},
        {"InsertAt(0)", [&] { list.InsertAt(0, 9); }},
        {"InsertAt(4)", [&] { list.InsertAt(4, 9); }},
        {"RemovePosition(0)", [&] { list.RemovePosition(0); }},
        {"RemovePosition(3)", [&] { list.RemovePosition(3); }},
        {"empty RemovePosition(1)", [&] { empty.RemovePosition(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.use();
            ADD_FAILURE() << "no error thrown";
        } catch (const KVRError::ThrowSmartPtr& caught) {
            ASSERT_NE(caught.get(), nullptr);
            EXPECT_TRUE(caught->IsAKindOf("KVRIndexError"));
        }
        // Checked after every case, so the range check has to come before any change to the list.
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2})) << "list unchanged";
    }
}

class Feature : public KVRBaseUnknown {};

KVRBaseUnknown_var New() { return KVRBaseUnknown_var::Adopt(new Feature()); }

// The extension holds a reference to the feature for as long as it lives, which the counts below
// must include.
KVRBaseUnknown_var ExtensionOf(const KVRBaseUnknown_var& feature)
{
    KVRBaseUnknown_var extension = New();
    extension->SetImpl(feature.get());
    return extension;
}

TEST_F(CoreListTest, LocateComparesIdentityFromAPosition)
{
    const KVRBaseUnknown_var feature = New();
    const KVRBaseUnknown_var other = New();
    KVRListValKVRBaseUnknown_var list;
    // The list becomes other, an extension of feature, other, null. Locate gives a 1-based
    // position and 0 for not found.
    list.Append(other);
    list.Append(ExtensionOf(feature));
    list.Append(other);
    list.Append(nullptr);

    EXPECT_EQ(list.Locate(feature), 2) << "an extension of the feature is the feature";
    EXPECT_EQ(list.Locate(ExtensionOf(feature)), 2);
    EXPECT_EQ(list.Locate(other), 1);
    // The search includes its start position: from 2 or 3 it finds the entry at 3. A start below 1
    // counts as 1, and one past the end finds nothing.
    EXPECT_EQ(list.Locate(other, 2), 3);
    EXPECT_EQ(list.Locate(other, 3), 3);
    EXPECT_EQ(list.Locate(other, 4), 0);
    EXPECT_EQ(list.Locate(other, 0), 1);
    EXPECT_EQ(list.Locate(other, -5), 1);
    EXPECT_EQ(list.Locate(other, 99), 0);
    EXPECT_EQ(list.Locate(nullptr), 4) << "null entries are allowed and found";
    EXPECT_EQ(list.Locate(New()), 0);

    KVRListValKVRUnicodeString names;
    names.Append("Pad.1");
    names.Append("Pocket.1");
    EXPECT_EQ(names.Locate("Pocket.1"), 2);
    // Texts are compared whole, so the beginning of an entry is not found.
    EXPECT_EQ(names.Locate("Pocket"), 0);
}

TEST_F(CoreListTest, RemoveTakesOutEveryEntryTheOtherListHolds)
{
    const KVRBaseUnknown_var a = New();
    const KVRBaseUnknown_var b = New();
    const KVRBaseUnknown_var c = New();
    KVRListValKVRBaseUnknown_var list;
    for (const auto& v : {a, b, a, c, b})
        list.Append(v);
    KVRListValKVRBaseUnknown_var gone;
    gone.Append(ExtensionOf(a));
    gone.Append(b);
    gone.Append(New()); // not in the list

    // Both a entries go because gone holds an extension of a, and both b entries go by their own
    // identity. That makes 4 and leaves only c; the unrelated entry in gone matches nothing.
    EXPECT_EQ(list.Remove(gone), 4);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list[1].get(), c.get());
    EXPECT_EQ(list.Remove(gone), 0);
    // The two references are the handle a and the binding of the extension that gone still holds.
    EXPECT_EQ(a->RefCount(), 2u) << "removed entries give their references back (one is gone's extension)";
}

TEST_F(CoreListTest, ListsAndTheirCopiesHoldReferences)
{
    const KVRBaseUnknown_var object = New();
    const long lists = kvr::LiveCount(KVRLiveCategory::List);
    {
        KVRListValKVRBaseUnknown_var list;
        list.Append(object);
        list.InsertAt(1, object);
        // One for the handle and one for each of the two entries, although they are the same
        // object.
        EXPECT_EQ(object->RefCount(), 3u);
        {
            const KVRListValKVRBaseUnknown_var copy = list;
            // The copy takes a reference for each of its entries, so 3 becomes 5, and it counts as
            // a live list of its own.
            EXPECT_EQ(object->RefCount(), 5u);
            EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::List), lists + 2);
        }
        KVRListValKVRBaseUnknown_var appended;
        // Appending a list adds its entries one by one. The count goes from 3 to 5, and the
        // removal below brings it to 4.
        appended.Append(list);
        EXPECT_EQ(appended.Size(), 2);
        list.RemovePosition(1);
        EXPECT_EQ(object->RefCount(), 4u);
    }
    EXPECT_EQ(object->RefCount(), 1u);
    EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::List), lists);
}

TEST_F(CoreListTest, RemoveDuplicatesKeepsFirstOccurrencesAndCountsTheRest)
{
    struct Case {
        std::vector<int> given;
        int removed;
        std::vector<int> kept;
    };
    // In 3,1,3,2,1,3 the second 3, the second 1 and the last 3 are dropped, which gives 3 removed
    // and keeps 3,1,2 in their first order, not sorted.
    const Case cases[] = {
        {{}, 0, {}},
        {{1, 2, 3}, 0, {1, 2, 3}},
        {{3, 1, 3, 2, 1, 3}, 3, {3, 1, 2}},
        {{7, 7, 7}, 2, {7}},
    };
    for (const Case& c : cases) {
        KVRRawCollint list;
        for (const int v : c.given)
            list.Append(v);
        EXPECT_EQ(list.RemoveDuplicates(), c.removed);
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), c.kept);
    }

    KVRRawColldouble values;
    // 1e-12 is far above the spacing of doubles near 1, so the second value is a different number.
    // Only the third entry repeats exactly, and three values stay.
    for (const double v : {1.0, 1.0 + 1e-12, 1.0, 2.0})
        values.Append(v);
    EXPECT_EQ(values.RemoveDuplicates(), 1) << "only exact repeats";
    EXPECT_EQ(values.Size(), 3);
}

} // namespace
