// List positions: writes, reads, inserts, moves and removals by position on lists of every value
// class, the single attribute that ignores the index, and whole-list reads and writes.

#include "KVRIKpvParm.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRLiteral.h"
#include "KVRPlatformFixture.h"
#include <climits>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using Access = KVRISpecAttrAccess*;
using Set = KVRISpecAttrSet*;
using Key = KVRISpecAttrKey*;

// DeclareLateType, CatalogKey and Make are each given this name, so a key from KeyOf matches an
// attribute of the features that the tests build.
constexpr const char* kType = "TestStoreLists";

// SetUp runs this before each test. Every value class yields two attributes, a single one such as
// "Int" and a list "Ints", so the same probe can test both by adding an "s".
void DeclareListsType()
{
    std::vector<AttrDecl> attrs;
    // These names are a contract with the code below: Probes repeats them as its attr strings, and
    // several tests spell out forms such as "Objs" or "Bools".
    const std::vector<std::pair<std::string, AttrClass>> classes = {{"Obj", AttrClass::Obj},
                                                                    {"Int", AttrClass::Int},
                                                                    {"Bool", AttrClass::Bool},
                                                                    {"Real", AttrClass::Real},
                                                                    {"Str", AttrClass::Str}};
    for (const auto& [name, cls] : classes) {
        attrs.push_back(AttrDecl{name, cls, false, true, 1, ""});
        // Apart from the name, only the third field differs from the line before: true makes the
        // attribute a list.
        attrs.push_back(AttrDecl{name + "s", cls, true, true, 1, ""});
    }
    KVRPlatformTest::DeclareLateType(kType, "WFXGeom", std::move(attrs));
}

Key KeyOf(const std::string& attr) { return kvr::CatalogKey(kType, attr.c_str()); }

// One value class as positional writes and reads see it. Tokens 'A', 'B' and 'N' stand for values of
// the class and '-' for the unvalued default; `render` tells what a read of each gives.
struct ClassProbe {
    const char* name;
    std::string attr; // the single attribute; the list is attr + "s"
    // Puts a value in place through the fixture instead of the call under test. On a list,
    // repeated calls add at the end, so planting A and then B gives "AB".
    std::function<void(const KVRISpecObject_var&, const std::string&, char)> plant;
    // Every write gets both interfaces and uses the one its probe is about, which lets the tests
    // loop over all probes with one call.
    std::function<HRESULT(Access, Set, Key, char, int)> write;
    // Results come back as text so that objects, numbers and strings can all be compared the same
    // way.
    std::function<std::string(Access, Set, Key, int)> read;
    // Must format a value exactly as `read` does, since the tests compare the two texts directly.
    std::function<std::string(char)> render;
};

// The comma goes in front of a part once there is text before it, so "a", "b", "n" become "a,b,n"
// and an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ",") + p;
    return out;
}

// Both the expected and the actual reals go through here, so they are compared in the same form.
// The %g format drops trailing zeros: 2.5 gives "2.5" and 0.0 gives "0".
std::string RealText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Gives each test a declared type and a handful of distinct features known by one-letter tokens. A
// test makes a feature of the type, plants a starting list, calls the store, then reads the result
// back as tokens or text to compare with a short pattern.
class StoreListsTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        // The base goes first so that the type declaration and the Make calls find the platform it
        // prepares.
        KVRPlatformFixture::SetUp();
        DeclareListsType();
        // A, B and C usually fill the starting lists, while N is mostly the newcomer or the value
        // that is not held. Each is a separate feature, so identity alone tells them apart.
        for (const char token : {'A', 'B', 'C', 'N'})
            objects_[token] = Make("WFXPoint");
    }
    void TearDown() override
    {
        // Drops the handles while the platform is still up. Left to the destructor, they would be
        // released only after the base TearDown had run.
        objects_.clear();
        KVRPlatformFixture::TearDown();
    }

    // The feature a token stands for; '0' and '-' are the null handle.
    KVRISpecObject_var Obj(char token) const
    {
        // Uses find because operator[] would add an entry for an unknown token, and could not be
        // called in a const method.
        const auto it = objects_.find(token);
        return it == objects_.end() ? KVRISpecObject_var() : it->second;
    }
    // The reverse of Obj, except that every null comes back as '0', even one asked for as '-'. A
    // feature outside the map gives '?', which no expected pattern contains, so the comparison
    // fails visibly.
    char TokenOf(const KVRISpecObject_var& o) const
    {
        if (!o) return '0';
        for (const auto& [token, object] : objects_)
            if (object == o) return token;
        return '?';
    }
    // The object list as tokens, entry by entry through the attribute set.
    std::string Objects(Set set, const std::string& attr) const
    {
        // Positions start at 1. A null entry still takes a place, so "N0" means two entries with
        // the second one null, and an attribute without values gives an empty string.
        std::string out;
        for (int i = 1; i <= set->GetValueCount(KeyOf(attr)); ++i)
            out += TokenOf(set->GetSpecObject(KeyOf(attr), i));
        return out;
    }
    void PlantObjects(const KVRISpecObject_var& feature, const std::string& attr,
                      const std::string& tokens) const
    {
        // Entries are added in the order of the tokens, and '0' plants a real null entry: "A0B"
        // makes a list of three. An empty string plants nothing, so the attribute stays unvalued.
        for (const char t : tokens)
            KVRPlatformTest::PlantObject(feature, attr, Obj(t));
    }

    // Objects appear twice because both the access and the set interface can write them; the other
    // classes go through access only. The object lambdas capture this, so the probes must not
    // outlive the test that asked for them.
    std::vector<ClassProbe> Probes() const
    {
        // The default of an object attribute is null, which TokenOf reports as '0', so '-' has to
        // be rendered that way too.
        const auto objectRender = [](char c) { return std::string(1, c == '-' ? '0' : c); };
        const auto plantObject = [this](const KVRISpecObject_var& f, const std::string& a, char c) {
            KVRPlatformTest::PlantObject(f, a, Obj(c));
        };
        // Being static, these tables can be used by the lambdas below without a capture. A lookup
        // with at() throws on a token that has no entry, such as 'C', so patterns for the probes
        // may use only A, B, N and '-'.
        static const std::map<char, int> ints = {{'A', 1}, {'B', 2}, {'N', 9}, {'-', 0}};
        static const std::map<char, double> reals = {{'A', 1.5}, {'B', 2.5}, {'N', 9.5}, {'-', 0.0}};
        static const std::map<char, std::string> strs = {{'A', "a"}, {'B', "b"}, {'N', "n"}, {'-', ""}};
        // Two values only: A and B are both FALSE, which still tells every write pattern apart.
        static const std::map<char, KVRBoolean> bools = {
            {'A', FALSE}, {'B', FALSE}, {'N', TRUE}, {'-', FALSE}};
        return {
            {"access SetSpecObject", "Obj", plantObject,
             [this](Access a, Set, Key k, char c, int i) { return a->SetSpecObject(k, Obj(c).get(), i); },
             [this](Access a, Set, Key k, int i) {
                 // The access getter gives a raw pointer, so Adopt turns it into the handle that
                 // TokenOf expects; the set getter needs no such step.
                 return std::string(1, TokenOf(KVRISpecObject_var::Adopt(a->GetSpecObject(k, i))));
             },
             objectRender},
            {"set SetSpecObject", "Obj", plantObject,
             [this](Access, Set s, Key k, char c, int i) { return s->SetSpecObject(k, Obj(c), i); },
             [this](Access, Set s, Key k, int i) { return std::string(1, TokenOf(s->GetSpecObject(k, i))); },
             objectRender},
            {"SetInteger", "Int",
             [](const KVRISpecObject_var& f, const std::string& a, char c) {
                 KVRPlatformTest::PlantInteger(f, a, ints.at(c));
             },
             [](Access a, Set, Key k, char c, int i) { return a->SetInteger(k, ints.at(c), i); },
             [](Access a, Set, Key k, int i) { return std::to_string(a->GetInteger(k, i)); },
             [](char c) { return std::to_string(ints.at(c)); }},
            {"SetBoolean", "Bool",
             [](const KVRISpecObject_var& f, const std::string& a, char c) {
                 KVRPlatformTest::PlantBoolean(f, a, bools.at(c) != FALSE);
             },
             [](Access a, Set, Key k, char c, int i) { return a->SetBoolean(k, bools.at(c), i); },
             [](Access a, Set, Key k, int i) { return std::to_string(int{a->GetBoolean(k, i)}); },
             [](char c) { return std::to_string(int{bools.at(c)}); }},
            {"SetReal", "Real",
             [](const KVRISpecObject_var& f, const std::string& a, char c) {
                 KVRPlatformTest::PlantReal(f, a, reals.at(c));
             },
             [](Access a, Set, Key k, char c, int i) { return a->SetReal(k, reals.at(c), i); },
             [](Access a, Set, Key k, int i) { return RealText(a->GetReal(k, i)); },
             [](char c) { return RealText(reals.at(c)); }},
            {"SetString", "Str",
             [](const KVRISpecObject_var& f, const std::string& a, char c) {
                 KVRPlatformTest::PlantString(f, a, strs.at(c));
             },
             [](Access a, Set, Key k, char c, int i) { return a->SetString(k, strs.at(c), i); },
             [](Access a, Set, Key k, int i) { return a->GetString(k, i).str(); },
             [](char c) { return strs.at(c); }},
        };
    }

    // Builds the expected text for a pattern of tokens. "ABN" becomes "1.5,2.5,9.5" for reals, and
    // "NB" becomes "1,0" for booleans.
    static std::string Render(const ClassProbe& p, const std::string& pattern)
    {
        std::vector<std::string> parts;
        for (const char c : pattern)
            parts.push_back(p.render(c));
        return Join(parts);
    }
    // Counts through access even for the probe that reads through the set. Reading up to the
    // stored count, not the expected one, makes an entry too many or too few show up in the text.
    static std::string ReadAll(const ClassProbe& p, Access a, Set s, Key k)
    {
        std::vector<std::string> parts;
        for (int i = 1; i <= a->GetValueCount(k); ++i)
            parts.push_back(p.read(a, s, k, i));
        return Join(parts);
    }

    // Filled by SetUp for A, B, C and N. The null tokens '0' and '-' deliberately have no entry,
    // which is how Obj turns them into null handles.
    std::map<char, KVRISpecObject_var> objects_;
};

TEST_F(StoreListsTest, WritesByPositionAppendAtZeroAndPastTheEndAndReplaceInside)
{
    struct Row {
        int index;
        HRESULT hr;
        const char* after; // the list planted as "AB"
    };
    // With n = 2 entries, 1 and 2 replace, while 0 and n + 1 = 3 both append. Positions -1 and 4
    // are refused and the list stays as planted.
    const std::vector<Row> rows = {
        {-1, E_FAIL, "AB"}, {0, S_OK, "ABN"}, {1, S_OK, "NB"},
        {2, S_OK, "AN"},    {3, S_OK, "ABN"}, {4, E_FAIL, "AB"},
    };
    for (const auto& probe : Probes()) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(probe.name) + " at " + std::to_string(row.index));
            // A new feature for every row, so that no write can shift the positions the next row
            // counts on.
            const auto feature = Make(kType);
            const KVRISpecAttrAccess_var access(feature);
            const KVRISpecAttrSet_var set(feature);
            const std::string list = probe.attr + "s";
            probe.plant(feature, list, 'A');
            probe.plant(feature, list, 'B');

            EXPECT_EQ(probe.write(access.get(), set.get(), KeyOf(list), 'N', row.index), row.hr);
            // Checked for the refused rows as well: E_FAIL must also mean that nothing was
            // written.
            EXPECT_EQ(ReadAll(probe, access.get(), set.get(), KeyOf(list)), Render(probe, row.after));
        }
    }
}

TEST_F(StoreListsTest, WritesByPositionBuildAnUnvaluedList)
{
    for (const auto& probe : Probes()) {
        SCOPED_TRACE(probe.name);
        const auto feature = Make(kType);
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        const Key list = KeyOf(probe.attr + "s");

        // With n = 0 the append position is 1, so 2 is already out of range.
        EXPECT_EQ(probe.write(access.get(), set.get(), list, 'N', 2), E_FAIL)
            << "past n + 1 of an empty list";
        // The refused write must not leave the attribute valued.
        EXPECT_EQ(access->IsValuated(list), FALSE);
        // Each of these three writes goes to n + 1 as the list grows from 0 to 3 entries, so all
        // of them append.
        EXPECT_EQ(probe.write(access.get(), set.get(), list, 'A', 1), S_OK);
        EXPECT_EQ(probe.write(access.get(), set.get(), list, 'B', 2), S_OK);
        EXPECT_EQ(probe.write(access.get(), set.get(), list, 'N', 3), S_OK);
        EXPECT_EQ(ReadAll(probe, access.get(), set.get(), list), Render(probe, "ABN"));
    }
}

TEST_F(StoreListsTest, ReadsByPositionTakeOneToNAndGiveTheDefaultElsewhere)
{
    struct Row {
        int index;
        char token;
    };
    // Position 0 appends on a write but reads nothing. N is planted second because its boolean is
    // TRUE, whereas A's is FALSE like the default, so for booleans only N can prove that a stored
    // entry was read.
    const std::vector<Row> rows = {{-1, '-'}, {0, '-'}, {1, 'A'}, {2, 'N'}, {3, '-'}, {1000, '-'}};
    for (const auto& probe : Probes()) {
        // One feature serves all the rows here, since they only read.
        const auto feature = Make(kType);
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        const std::string list = probe.attr + "s";
        probe.plant(feature, list, 'A');
        probe.plant(feature, list, 'N');
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(probe.name) + " read at " + std::to_string(row.index));
            EXPECT_EQ(probe.read(access.get(), set.get(), KeyOf(list), row.index), probe.render(row.token));
        }
    }
}

TEST_F(StoreListsTest, SingleAttributesIgnoreTheIndex)
{
    for (const auto& probe : Probes()) {
        // On a list, -5 and 9 would be refused and 0 would append; a single attribute has to treat
        // them all alike.
        for (const int index : {-5, 0, 1, 2, 9}) {
            for (const bool planted : {false, true}) {
                SCOPED_TRACE(std::string(probe.name) + " at " + std::to_string(index) +
                             (planted ? " over a value" : " on an unvalued attribute"));
                const auto feature = Make(kType);
                const KVRISpecAttrAccess_var access(feature);
                const KVRISpecAttrSet_var set(feature);
                // Starting from A shows that the write replaces an existing value, as the read
                // below must give N.
                if (planted) probe.plant(feature, probe.attr, 'A');

                EXPECT_EQ(probe.write(access.get(), set.get(), KeyOf(probe.attr), 'N', index), S_OK);
                // The count must stay 1 even at index 0 over an existing value, where a list would
                // grow to 2.
                EXPECT_EQ(access->GetValueCount(KeyOf(probe.attr)), 1);
                // Reads ignore the index too: 0 and 4 give the value, where a list of one would
                // give the default.
                for (const int at : {0, 1, 4})
                    EXPECT_EQ(probe.read(access.get(), set.get(), KeyOf(probe.attr), at), probe.render('N'));
            }
        }
    }
}

// RemoveSpecObject goes through access and the others through the set. RemoveValue and
// RemoveSpecObject take no position, so their rows carry a 0 that is used only in the trace text.
enum class Op { Before, After, Replace, RemoveAt, Place, RemoveValue, RemoveSpecObject };

const char* OpName(Op op)
{
    switch (op) {
    case Op::Before:
        return "InsertValueBefore";
    case Op::After:
        return "InsertValueAfter";
    case Op::Replace:
        return "ReplaceValueAt";
    case Op::RemoveAt:
        return "RemoveValueAt";
    case Op::Place:
        return "PlaceValueAt";
    case Op::RemoveValue:
        return "RemoveValue";
    case Op::RemoveSpecObject:
        return "RemoveSpecObject";
    }
    // Reached only by a value that is none of the enumerators, as each case returns by itself.
    return "?";
}

TEST_F(StoreListsTest, EditsByPositionFollowThePositionTable)
{
    struct Row {
        Op op;
        const char* before;
        char value;
        int position;
        HRESULT hr;
        const char* after;
    };
    // For n entries, InsertValueBefore takes 1 to n + 1, InsertValueAfter 0 to n + 1,
    // ReplaceValueAt 1 to n + 1, and RemoveValueAt and PlaceValueAt 1 to n. InsertValueAfter at n
    // and at n + 1 both append: on "AB", 2 and 3 give "ABN". The INT_MAX row matters because a
    // range check that first computed position + 1 would overflow. Removal by value takes out the
    // first match only, so "ABA" without A is "BA", and a null entry can be removed like any
    // other.
    const std::vector<Row> rows = {
        {Op::Before, "AB", 'N', -1, E_FAIL, "AB"},
        {Op::Before, "AB", 'N', 0, E_FAIL, "AB"},
        {Op::Before, "AB", 'N', 1, S_OK, "NAB"},
        {Op::Before, "AB", 'N', 2, S_OK, "ANB"},
        {Op::Before, "AB", 'N', 3, S_OK, "ABN"},
        {Op::Before, "AB", 'N', 4, E_FAIL, "AB"},
        {Op::Before, "", 'N', 1, S_OK, "N"},
        {Op::After, "AB", 'N', -1, E_FAIL, "AB"},
        {Op::After, "AB", 'N', 0, S_OK, "NAB"},
        {Op::After, "AB", 'N', 1, S_OK, "ANB"},
        {Op::After, "AB", 'N', 2, S_OK, "ABN"},
        {Op::After, "AB", 'N', 3, S_OK, "ABN"},
        {Op::After, "AB", 'N', 4, E_FAIL, "AB"},
        {Op::After, "AB", 'N', INT_MAX, E_FAIL, "AB"},
        {Op::After, "", 'N', 0, S_OK, "N"},
        {Op::After, "", 'N', 1, S_OK, "N"},
        {Op::Replace, "AB", 'N', -1, E_FAIL, "AB"},
        {Op::Replace, "AB", 'N', 0, E_FAIL, "AB"},
        {Op::Replace, "AB", 'N', 1, S_OK, "NB"},
        {Op::Replace, "AB", 'N', 2, S_OK, "AN"},
        {Op::Replace, "AB", 'N', 3, S_OK, "ABN"},
        {Op::Replace, "AB", 'N', 4, E_FAIL, "AB"},
        {Op::RemoveAt, "AB", '-', -1, E_FAIL, "AB"},
        {Op::RemoveAt, "AB", '-', 0, E_FAIL, "AB"},
        {Op::RemoveAt, "AB", '-', 1, S_OK, "B"},
        {Op::RemoveAt, "AB", '-', 2, S_OK, "A"},
        {Op::RemoveAt, "AB", '-', 3, E_FAIL, "AB"},
        {Op::RemoveAt, "", '-', 1, E_FAIL, ""},
        {Op::Place, "ABC", 'A', 0, E_FAIL, "ABC"},
        {Op::Place, "ABC", 'A', 1, S_OK, "ABC"},
        {Op::Place, "ABC", 'A', 3, S_OK, "BCA"},
        {Op::Place, "ABC", 'C', 1, S_OK, "CAB"},
        {Op::Place, "ABC", 'B', 3, S_OK, "ACB"},
        {Op::Place, "ABC", 'A', 4, E_FAIL, "ABC"},
        {Op::Place, "ABC", 'N', 1, E_FAIL, "ABC"},
        {Op::RemoveValue, "ABA", 'A', 0, S_OK, "BA"},
        {Op::RemoveValue, "ABA", 'B', 0, S_OK, "AA"},
        {Op::RemoveValue, "AB", 'N', 0, E_FAIL, "AB"},
        {Op::RemoveValue, "A0B", '0', 0, S_OK, "AB"},
        {Op::RemoveSpecObject, "ABA", 'A', 0, S_OK, "BA"},
        {Op::RemoveSpecObject, "AB", 'N', 0, E_FAIL, "AB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(OpName(row.op)) + "(" + row.value + ", " + std::to_string(row.position) +
                     ") on " + row.before);
        const auto feature = Make(kType);
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        PlantObjects(feature, "Objs", row.before);
        const Key key = KeyOf("Objs");
        // Null for '0' and '-'. The RemoveValueAt rows carry '-' because that call takes no value.
        const KVRISpecObject_var v = Obj(row.value);

        HRESULT hr = S_OK;
        switch (row.op) {
        case Op::Before:
            hr = set->InsertValueBefore(key, v, row.position);
            break;
        case Op::After:
            hr = set->InsertValueAfter(key, v, row.position);
            break;
        case Op::Replace:
            hr = set->ReplaceValueAt(key, v, row.position);
            break;
        case Op::RemoveAt:
            hr = set->RemoveValueAt(key, row.position);
            break;
        case Op::Place:
            // Moves an entry the list already holds, and the position counts in the finished list:
            // A to 3 in "ABC" gives "BCA", not "BAC". A value that is not held, such as N, is
            // refused and not inserted.
            hr = set->PlaceValueAt(key, v, row.position);
            break;
        case Op::RemoveValue:
            hr = set->RemoveValue(key, v);
            break;
        case Op::RemoveSpecObject:
            // Access takes a raw pointer where the set takes a handle, yet the rows expect the
            // same outcome from both ways of removing.
            hr = access->RemoveSpecObject(key, v.get());
            break;
        }
        EXPECT_EQ(hr, row.hr);
        // Compared after failures too, so a refused edit must leave every entry in its place.
        EXPECT_EQ(Objects(set.get(), "Objs"), row.after);
    }
}

TEST_F(StoreListsTest, LocateGivesTheFirstPositionByIdentity)
{
    struct Row {
        const char* list;
        char value;
        int position;
    };
    // The first match wins, so A in "ABA" is at 1 and not 3. Positions start at 1, which leaves 0
    // free to mean "not found", also for an empty list. Null can be located as well: it is at 2 in
    // "A0B".
    const std::vector<Row> rows = {
        {"ABA", 'A', 1}, {"ABA", 'B', 2}, {"ABA", 'N', 0}, {"A0B", '0', 2}, {"", 'A', 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("locate ") + row.value + " in " + row.list);
        const auto feature = Make(kType);
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        PlantObjects(feature, "Objs", row.list);

        EXPECT_EQ(set->LocateValue(KeyOf("Objs"), Obj(row.value)), row.position);
        // Both interfaces must give the same position for the same list.
        EXPECT_EQ(access->LocateSpecObject(KeyOf("Objs"), Obj(row.value).get()), row.position);
    }
}

// The steps share one feature and build on each other, so their order matters: write A, replace it
// with B, fail to remove A, then remove B.
TEST_F(StoreListsTest, SingleAttributeEditsWriteOrUnsetTheOneValue)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);
    const KVRISpecAttrSet_var set(feature);
    const Key key = KeyOf("Obj");

    // Position 7 would be refused on an empty list, but here it just sets the value.
    EXPECT_EQ(set->InsertValueBefore(key, Obj('A'), 7), S_OK);
    EXPECT_EQ(Objects(set.get(), "Obj"), "A");
    EXPECT_EQ(set->ReplaceValueAt(key, Obj('B'), 0), S_OK) << "the index is ignored on a single attribute";
    EXPECT_EQ(Objects(set.get(), "Obj"), "B");
    EXPECT_EQ(set->LocateValue(key, Obj('B')), 1);
    EXPECT_EQ(set->RemoveValue(key, Obj('A')), E_FAIL) << "A is not held";
    EXPECT_EQ(Objects(set.get(), "Obj"), "B");
    EXPECT_EQ(set->RemoveValue(key, Obj('B')), S_OK);
    // Taking out the one value held makes the attribute unvalued again.
    EXPECT_EQ(access->IsValuated(key), FALSE);
}

TEST_F(StoreListsTest, IntegerAndStringListsAreCopiedInAndOut)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);

    KVRRawCollint ints;
    ints.Append(0);
    ints.Append(3);
    // An integer list goes into a boolean attribute here: 0 reads back as FALSE and 3 as TRUE.
    // ASSERT is used because the reads below mean nothing if this write fails.
    ASSERT_EQ(access->SetIntegerList(KeyOf("Bools"), &ints), S_OK);
    ints.Append(5); // the store took a copy
    // Still 2, although the caller's list now has three entries.
    EXPECT_EQ(access->GetValueCount(KeyOf("Bools")), 2);
    EXPECT_EQ(access->GetBoolean(KeyOf("Bools"), 1), FALSE);
    EXPECT_EQ(access->GetBoolean(KeyOf("Bools"), 2), TRUE) << "integers and booleans share one class";
    {
        // The caller owns the list it gets back, so each result goes straight into a unique_ptr
        // that frees it.
        const std::unique_ptr<KVRRawCollint> first(access->GetIntegerList(KeyOf("Bools")));
        const std::unique_ptr<KVRRawCollint> second(access->GetIntegerList(KeyOf("Bools")));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first, second) << "each read gives a new list";
        (*first)[1] = 42;
        // The 42 written into the first list must not show up in the second. The stored value is
        // checked after the block, once both lists are gone.
        EXPECT_EQ((*second)[1], 0);
        EXPECT_EQ(first->Size(), 2);
    }
    EXPECT_EQ(access->GetInteger(KeyOf("Bools"), 1), 0);

    KVRListValKVRUnicodeString strs;
    strs.Append("x");
    strs.Append("y");
    ASSERT_EQ(access->SetStringList(KeyOf("Strs"), &strs), S_OK);
    // Emptying the caller's list must not touch the stored strings; "x" and "y" are read back
    // below.
    strs.RemoveAll();
    const std::unique_ptr<KVRListValKVRUnicodeString> read(access->GetStringList(KeyOf("Strs")));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Size(), 2);
    EXPECT_EQ((*read)[2].str(), "y");
    EXPECT_EQ(access->GetString(KeyOf("Strs"), 1).str(), "x");
}

TEST_F(StoreListsTest, WholeListWritesReplaceTheListAndRefuseWhatCannotFit)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);
    const KVRISpecAttrSet_var set(feature);
    PlantObjects(feature, "Objs", "ABC");

    KVRListValKVRISpecObject_var objects;
    objects.Append(Obj('N'));
    // A null handle counts as an entry and is stored, not skipped.
    objects.Append(KVRISpecObject_var());
    ASSERT_EQ(set->SetSpecObjectList(KeyOf("Objs"), objects), S_OK);
    // "N0" rather than "ABCN0": the three planted entries are replaced, not added to.
    EXPECT_EQ(Objects(set.get(), "Objs"), "N0");

    KVRRawCollint one;
    one.Append(6);
    // Copying first gives two the values 6 and 7 while one keeps its single 6.
    KVRRawCollint two = one;
    two.Append(7);
    EXPECT_EQ(access->SetIntegerList(KeyOf("Int"), &one), S_OK) << "one value fits a single attribute";
    EXPECT_EQ(access->GetInteger(KeyOf("Int")), 6);
    // Two values cannot fit a single attribute, so the write is refused and the earlier 6 remains.
    EXPECT_EQ(access->SetIntegerList(KeyOf("Int"), &two), E_FAIL);
    EXPECT_EQ(access->GetInteger(KeyOf("Int")), 6);
    // A null list pointer is an error, not a way to clear the attribute, which stays unvalued.
    EXPECT_EQ(access->SetIntegerList(KeyOf("Ints"), nullptr), E_FAIL);
    EXPECT_EQ(access->SetStringList(KeyOf("Strs"), nullptr), E_FAIL);
    EXPECT_EQ(access->IsValuated(KeyOf("Ints")), FALSE);
    EXPECT_EQ(access->SetIntegerList(KeyOf("Objs"), &two), E_FAIL) << "integers into an object list";
    // The refused integer write must leave the earlier object list whole.
    EXPECT_EQ(Objects(set.get(), "Objs"), "N0");
}

TEST_F(StoreListsTest, ListReadsAsAnInterfaceKeepTheEntriesThatAnswerIt)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);
    // The literal is the one entry that answers IID_KVRIKpvParm, while the planted point does not,
    // so the filter has something to keep and something to drop.
    const kvr::SpecFeature_var literal = kvr::MakeLiteral(container_.get(), kvr::Magnitude::Length, 4.0, "L");
    PlantObjects(feature, "Objs", "A0");
    // The list is now A, null, literal: three entries, which the reads below filter in different
    // ways.
    KVRPlatformTest::PlantObject(feature, "Objs", KVRBaseUnknown_var(literal.get()));

    const std::unique_ptr<KVRListValKVRBaseUnknown_var> parms(
        access->GetSpecObjectListAs(KeyOf("Objs"), IID_KVRIKpvParm));
    ASSERT_NE(parms, nullptr);
    // Entries that do not answer are left out, not returned as nulls, so the literal moves from
    // position 3 to 1.
    ASSERT_EQ(parms->Size(), 1);
    // Pointers to different interfaces of one object need not be equal, so the entry is taken back
    // to its identity before it is compared with the literal.
    EXPECT_EQ(KVRIdentity((*parms)[1].get()), literal.get());
    EXPECT_EQ(KVRIKpvParm_var((*parms)[1])->GetValueObject()->ToReal(), 4.0);

    const std::unique_ptr<KVRListValKVRBaseUnknown_var> objects(
        access->GetSpecObjectListAs(KeyOf("Objs"), IID_KVRISpecObject));
    ASSERT_NE(objects, nullptr);
    // Both the point and the literal answer this interface, which leaves out only the null.
    EXPECT_EQ(objects->Size(), 2) << "the null entry answers nothing";

    // The unfiltered read keeps all three entries, with the null still at position 2, so positions
    // match those in the store.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> all(access->GetSpecObjectList(KeyOf("Objs"), 0));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Size(), 3);
    EXPECT_EQ((*all)[2], NULL_var);
}

} // namespace
