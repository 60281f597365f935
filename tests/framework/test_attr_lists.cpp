// List getters (both walks), count and element access, and the list editors with and without the
// position check, against a list attribute holding a, b (and a null entry where a row says so).

#include "test_attr_support.h"

#include <string>
#include <vector>

namespace {

using namespace KVRPylAttr;

// Rows are short strings such as "a-b", which the fixture turns into a Ratio list on a WFXAffinity
// and turns back into a string after the call. Each test plants through KVRPlatformTest, binds the
// feature, calls the KVRPylAttr accessor on the bound object and compares names. The stored list
// is read back directly from the platform, so the check does not depend on the getters being
// tested. The four points live from SetUp to TearDown and are shared by planting, by the expected
// values and by the calls.
class FrameworkAttrListFixture : public FrameworkAttrFixture {
protected:
    void SetUp() override
    {
        FrameworkAttrFixture::SetUp();
        a_ = Make("WFXPoint", "a");
        b_ = Make("WFXPoint", "b");
        c_ = Make("WFXPoint", "c");
        x_ = Make("WFXPoint", "x");
    }
    // The handles are dropped before the base TearDown runs, the mirror of SetUp, so the fixture
    // holds no feature of its own while the base cleans up.
    void TearDown() override
    {
        a_ = b_ = c_ = x_ = nullptr;
        FrameworkAttrFixture::TearDown();
    }

    // An affinity whose ratio list holds the named entries; '-' plants a null entry.
    KVRISpecObject_var AffinityHolding(const std::string& entries)
    {
        // Each PlantObject call adds one entry at the end, so "a-b" gives three entries with a
        // null at position 2. An empty string runs no iteration and leaves Ratio never set, which
        // is not the same as an empty list.
        auto feature = Make("WFXAffinity");
        for (const char e : entries)
            KVRPlatformTest::PlantObject(feature, "Ratio", KVRBaseUnknown_var(e == '-' ? nullptr : Named(e)));
        return feature;
    }
    // Any character other than a, b or c yields x_, so a mistyped letter in a row shows up as x
    // and not as an error.
    KVRISpecObject_var Named(char name) const
    {
        switch (name) {
        case 'a':
            return a_;
        case 'b':
            return b_;
        case 'c':
            return c_;
        default:
            return x_;
        }
    }
    // The list's entries by name, '-' for a null one.
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        // One character per entry keeps the order and the length visible: a, null, b gives "a-b".
        // This relies on the one-letter names given in SetUp.
        std::string names;
        for (const auto& e : list)
            names += e ? e->GetFeatureName().str() : "-";
        return names;
    }
    static std::string Stored(const KVRISpecObject_var& feature)
    {
        // Reads positions 1 to Count through KVRPlatformTest and not through GetList, so it still
        // works on a feature whose access is denied or throws.
        std::string names;
        for (int i = 1; i <= KVRPlatformTest::Count(feature, "Ratio"); ++i) {
            const auto e = KVRPlatformTest::Object(feature, "Ratio", i);
            names += e ? e->GetFeatureName().str() : "-";
        }
        return names;
    }

    KVRISpecObject_var a_, b_, c_, x_;
};

class FrameworkAttrListGetterTest : public FrameworkAttrListFixture {};
class FrameworkAttrListCountTest : public FrameworkAttrListFixture {};
class FrameworkAttrListEditorTest : public FrameworkAttrListFixture {};

// The two expected strings include the c that the caller's list starts with. A planted value of ""
// means a list that is set but empty, while nullptr leaves the attribute untouched.
struct GetterRow {
    const char* what;
    const char* planted; // nullptr: never set
    Fault fault;
    const char* plainForm;
    const char* byCount;
};

// Both walks return S_OK even when nothing can be read, and then leave the list as it was. They
// differ only on a null entry: with "a-b" planted the plain walk gives "cab" and the walk by count
// gives "ca-b", which keeps positions in step with the store.
TEST_F(FrameworkAttrListGetterTest, AppendsToTheCallersListInBothWalks)
{
    // The caller's list already holds c.
    const std::vector<GetterRow> rows = {
        {"a, a null entry, b: the plain walk skips the null", "a-b", Fault::None, "cab", "ca-b"},
        {"empty list", "", Fault::None, "c", "c"},
        {"never set", nullptr, Fault::None, "c", "c"},
        {"no access", "ab", Fault::NoAccess, "c", "c"},
        {"query throws", "ab", Fault::AccessThrows, "c", "c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = row.planted ? AffinityHolding(row.planted) : Make("WFXAffinity");
        // AffinityHolding("") has planted nothing at this point, so the empty list needs its own
        // call. Without it this row would repeat the never-set one.
        if (row.planted && !*row.planted) KVRPlatformTest::PlantEmptyList(feature, "Ratio");
        Arm(feature, row.fault, "WFXAffinity", "Ratio");
        const auto ext = Bind(feature);

        // Starting with c tells appending from replacing: a getter that cleared the list first
        // would give "ab" where "cab" is expected.
        KVRListValKVRISpecObject_var plain;
        plain.Append(c_);
        EXPECT_EQ(GetList(ext.get(), WFX_KEY(Affinity, Ratio), plain), S_OK);
        EXPECT_EQ(Names(plain), row.plainForm);

        // A second list is needed because the getters append; reusing the first would mix both
        // results.
        KVRListValKVRISpecObject_var byCount;
        byCount.Append(c_);
        EXPECT_EQ(GetListByCount(ext.get(), WFX_KEY(Affinity, Ratio), byCount), S_OK);
        EXPECT_EQ(Names(byCount), row.byCount);
    }
}

TEST_F(FrameworkAttrListCountTest, CountAndElementAt)
{
    const auto feature = AffinityHolding("a-b");
    const auto ext = Bind(feature);
    // 9 is neither the true count nor 0, so a count left unwritten is noticed.
    int count = 9;
    EXPECT_EQ(GetCount(ext.get(), WFX_KEY(Affinity, Ratio), count), S_OK);
    EXPECT_EQ(count, 3);

    // The handle never starts at the expected answer. It goes in as c and must come out as b, then
    // goes in as b and must come out null for the planted null entry at position 2, still with
    // S_OK.
    KVRISpecObject_var at = c_;
    EXPECT_EQ(GetAt(ext.get(), WFX_KEY(Affinity, Ratio), 3, at), S_OK);
    EXPECT_EQ(at, b_) << "positions are 1-based";
    EXPECT_EQ(GetAt(ext.get(), WFX_KEY(Affinity, Ratio), 2, at), S_OK);
    EXPECT_FALSE(at);

    // Access is withdrawn after Bind and the same bound object is used again, so the accessors
    // must ask for access on each call and not rely on an earlier answer.
    KVRPlatformTest::SetNoAttrAccess(feature, true);
    // Both outputs are reset to values that differ from the expected 0 and null, which proves that
    // the accessors write them without access instead of leaving the caller's.
    count = 9;
    at = c_;
    EXPECT_EQ(GetCount(ext.get(), WFX_KEY(Affinity, Ratio), count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(GetAt(ext.get(), WFX_KEY(Affinity, Ratio), 1, at), S_OK);
    EXPECT_FALSE(at);
}

enum class Op { Append, InsertBefore, InsertAfter, Replace, RemoveAt, RemoveAll };

// Lets a table row pick the editor by value. Append and RemoveAll ignore the position, and
// RemoveAt and RemoveAll ignore the value, so rows give 0 and x there without effect.
HRESULT Edit(Op op, const KVRBaseUnknown* ext, const KVRISpecObject_var& value, int position, Marks marks)
{
    const Key key = WFX_KEY(Affinity, Ratio);
    switch (op) {
    case Op::Append:
        return Append(ext, key, value, marks);
    case Op::InsertBefore:
        return InsertBefore(ext, key, value, position, marks);
    case Op::InsertAfter:
        return InsertAfter(ext, key, value, position, marks);
    case Op::Replace:
        return Replace(ext, key, value, position, marks);
    case Op::RemoveAt:
        return RemoveAt(ext, key, position, marks);
    case Op::RemoveAll:
        return RemoveAll(ext, key, marks);
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enumeration. A new Op needs its own case, or its rows get E_FAIL from here.
    return E_FAIL;
}

TEST_F(FrameworkAttrListEditorTest, MarksTable)
{
    // An empty marks field asks for the plain editor. The position is 1-based and refers to the
    // list before the edit: inserting before 2 and inserting after 1 both turn "ab" into "axb".
    struct Row {
        const char* what;
        Op op;
        Marks marks;
        int position;
        Fault fault;
        HRESULT hr;
        const char* after; // the list holds a, b before; x is the value written
    };
    // With the check, InsertBefore cannot reach the end of the list, since 3 is out of range for
    // two entries. InsertAfter at 2 or Append does that, both giving "abx".
    const Marks checks = ChecksPosition();
    const std::vector<Row> rows = {
        {"append", Op::Append, {}, 0, Fault::None, S_OK, "abx"},
        {"insert before 1", Op::InsertBefore, {}, 1, Fault::None, S_OK, "xab"},
        {"insert before 2", Op::InsertBefore, {}, 2, Fault::None, S_OK, "axb"},
        {"insert after 1", Op::InsertAfter, {}, 1, Fault::None, S_OK, "axb"},
        {"replace 2", Op::Replace, {}, 2, Fault::None, S_OK, "ax"},
        {"remove 1", Op::RemoveAt, {}, 1, Fault::None, S_OK, "b"},
        {"remove all", Op::RemoveAll, {}, 0, Fault::None, S_OK, ""},
        // Without the check the store's refusal of a position is the result.
        {"plain insert before 0", Op::InsertBefore, {}, 0, Fault::None, E_FAIL, "ab"},
        {"plain remove 3", Op::RemoveAt, {}, 3, Fault::None, E_FAIL, "ab"},
        {"plain, refused write", Op::Append, {}, 0, Fault::RefusedWrites, E_FAIL, "ab"},
        {"plain, no access", Op::Append, {}, 0, Fault::NoAccess, E_FAIL, "ab"},
        {"plain remove all, no access", Op::RemoveAll, {}, 0, Fault::NoAccess, E_FAIL, "ab"},
        {"plain, query throws", Op::InsertBefore, {}, 1, Fault::AccessThrows, E_FAIL, "ab"},
        {"plain, no attribute set", Op::Append, {}, 0, Fault::NoAttrSet, E_FAIL, "ab"},
        {"plain, attribute set query throws", Op::Append, {}, 0, Fault::AttrSetThrows, E_FAIL, "ab"},
        // The check: 1..count pass, 0 and count + 1 fail and change nothing.
        {"checks, insert before 0", Op::InsertBefore, checks, 0, Fault::None, E_FAIL, "ab"},
        {"checks, insert before 3", Op::InsertBefore, checks, 3, Fault::None, E_FAIL, "ab"},
        {"checks, insert after 0", Op::InsertAfter, checks, 0, Fault::None, E_FAIL, "ab"},
        {"checks, insert after 3", Op::InsertAfter, checks, 3, Fault::None, E_FAIL, "ab"},
        {"checks, replace 0", Op::Replace, checks, 0, Fault::None, E_FAIL, "ab"},
        {"checks, replace 3", Op::Replace, checks, 3, Fault::None, E_FAIL, "ab"},
        {"checks, remove 0", Op::RemoveAt, checks, 0, Fault::None, E_FAIL, "ab"},
        {"checks, remove 3", Op::RemoveAt, checks, 3, Fault::None, E_FAIL, "ab"},
        {"checks, insert after 2", Op::InsertAfter, checks, 2, Fault::None, S_OK, "abx"},
        {"checks, remove 2", Op::RemoveAt, checks, 2, Fault::None, S_OK, "a"},
        {"checks, replace 1", Op::Replace, checks, 1, Fault::None, S_OK, "xb"},
        {"checks, append takes no position", Op::Append, checks, 0, Fault::None, S_OK, "abx"},
        {"checks, remove all takes no position", Op::RemoveAll, checks, 0, Fault::None, S_OK, ""},
        {"checks, no access", Op::InsertBefore, checks, 1, Fault::NoAccess, E_FAIL, "ab"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row edits a new feature, so the list is "ab" again whatever the row before did to
        // it.
        const auto feature = AffinityHolding("ab");
        NextRow();
        Arm(feature, row.fault, "WFXAffinity", "Ratio");
        const auto ext = Bind(feature);

        EXPECT_EQ(Edit(row.op, ext.get(), x_, row.position, row.marks), row.hr);
        EXPECT_EQ(Stored(feature), row.after);
        // In this table "ab" is the outcome of the failing rows and of no successful one. The
        // write count adds what the names cannot show, that the list was not changed and then put
        // back. A future successful row that ends in "ab" would be held to zero writes too.
        if (std::string(row.after) == "ab") {
            EXPECT_EQ(StoreWrites(), 0) << "changes nothing";
        }
    }
}

} // namespace
