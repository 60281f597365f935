// Tensions at a blend's limits, over every type and stored count: which entries the editors write,
// the names of the parameters made from plain values, what the value getter appends, and lists
// shorter than the type asks for.

#include "KVRBlendFixture.h"

#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;

// A limit holds a type and a list of values, and the type decides how many values count: one for
// type 2, two for types 3 and 4, none for 1 and 0. The tests cross every type with zero to three
// stored values.
class BlendTensionsTest : public KVRBlendFixture {
protected:
    // n stored tension literals x1..xn on limit `number`, valued 0.1, 0.2, ...
    void Stored(int number, int n)
    {
        // Each planted object is added to the end of the list, so n = 2 leaves "x1=0.1 x2=0.2".
        for (int k = 1; k <= n; ++k)
            PlantObject(LimitOf(number), "TensionValues", Real(k / 10.0, "x" + std::to_string(k)));
    }
    // Fresh limits with type `type` (unvalued for -1) and n stored values on limit 2.
    void Prepare(int type, int n)
    {
        FreshLimits();
        // Left unvalued for -1, so that a type found after a setter must have been written by it.
        if (type >= 0) PlantInteger(LimitOf(2), "TensionType", type);
        Stored(2, n);
    }
};

// The expected tables below are indexed by position in this array, so type 0 uses the last row; a
// change of order has to be made in the tables too.
const int kTypes[] = {1, 2, 3, 4, 0};

TEST_F(BlendTensionsTest, SetTensionWritesOrAppendsWhatTheTypeHolds)
{
    const KVRIKpvParm_var a = Real(5, "a"), b = Real(6, "b");
    KVRListValKVRISpecObject_var given;
    given.Append(KVRISpecObject_var(a));
    given.Append(KVRISpecObject_var(b));
    // By type, then by stored count 0..3.
    const std::vector<std::vector<std::string>> expected = {
        {"", "x1=0.1", "x1=0.1 x2=0.2", "x1=0.1 x2=0.2 x3=0.3"},   // 1: no value written
        {"a=5", "a=5", "a=5 x2=0.2", "a=5 x2=0.2 x3=0.3"},         // 2: the first
        {"a=5 b=6", "a=5 b=6", "a=5 b=6", "x1=0.1 x2=0.2 x3=0.3"}, // 3: both, unless more are stored
        {"a=5 b=6", "a=5 b=6", "a=5 b=6", "x1=0.1 x2=0.2 x3=0.3"}, // 4
        {"", "x1=0.1", "x1=0.1 x2=0.2", "x1=0.1 x2=0.2 x3=0.3"},   // 0
    };
    // For type 3 with one stored value, a replaces x1 and b is appended, giving "a=5 b=6". With
    // three stored the list stays as it is, yet the call succeeds and the type is written.
    for (int t = 0; t < 5; ++t)
        for (int n = 0; n <= 3; ++n) {
            SCOPED_TRACE("type " + std::to_string(kTypes[t]) + ", " + std::to_string(n) + " stored");
            Prepare(-1, n);
            EXPECT_EQ(interface_->SetTension(2, kTypes[t], given), S_OK);
            EXPECT_EQ(Integer(LimitOf(2), "TensionType"), kTypes[t]);
            // The entry itself is exchanged for the given parameter, so its name changes with it:
            // x1=0.1 becomes a=5.
            EXPECT_EQ(Tensions(2), expected[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)]);
            EXPECT_EQ(Tensions(1), "") << "the other limit";
        }
}

TEST_F(BlendTensionsTest, SetTensionValuesNamesWhatItMakesAfterTheLimit)
{
    KVRRawColldouble values;
    values.Append(0.5);
    values.Append(2.0);
    // Unlike SetTension, this setter changes the value inside a stored literal, so x1 keeps its
    // name and becomes x1=0.5. Only missing entries are made and named, and with three stored the
    // first two are still changed.
    const std::vector<std::vector<std::string>> expected = {
        {"", "x1=0.1", "x1=0.1 x2=0.2", "x1=0.1 x2=0.2 x3=0.3"},
        {"EndLimStartTension=0.5", "x1=0.5", "x1=0.5 x2=0.2", "x1=0.5 x2=0.2 x3=0.3"},
        {"EndLimStartTension=0.5 EndLimEndTension=2", "x1=0.5 EndLimEndTension=2", "x1=0.5 x2=2",
         "x1=0.5 x2=2 x3=0.3"},
        {"EndLimStartTension=0.5 EndLimEndTension=2", "x1=0.5 EndLimEndTension=2", "x1=0.5 x2=2",
         "x1=0.5 x2=2 x3=0.3"},
        {"", "x1=0.1", "x1=0.1 x2=0.2", "x1=0.1 x2=0.2 x3=0.3"},
    };
    for (int t = 0; t < 5; ++t)
        for (int n = 0; n <= 3; ++n) {
            SCOPED_TRACE("type " + std::to_string(kTypes[t]) + ", " + std::to_string(n) + " stored");
            Prepare(-1, n);
            EXPECT_EQ(interface_->SetTensionValues(2, kTypes[t], values), S_OK);
            EXPECT_EQ(Integer(LimitOf(2), "TensionType"), kTypes[t]);
            EXPECT_EQ(Tensions(2), expected[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)]);
        }
    FreshLimits();
    // The same call on limit 1 shows that the first part of the name follows the limit and the
    // second the place in the list.
    EXPECT_EQ(interface_->SetTensionValues(1, 3, values), S_OK);
    EXPECT_EQ(Tensions(1), "StartLimStartTension=0.5 StartLimEndTension=2");
}

TEST_F(BlendTensionsTest, AListShorterThanTheTypeAsksIsRefusedBeforeAnyWrite)
{
    KVRListValKVRISpecObject_var one;
    one.Append(KVRISpecObject_var(Real(5, "a")));
    KVRRawColldouble single, none;
    single.Append(0.5);
    // A known type and value are stored first, so that a refused call which wrote either of them
    // would be noticed.
    PlantInteger(LimitOf(1), "TensionType", 1);
    Stored(1, 1);
    for (int type : {3, 4}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(interface_->SetTension(1, type, one), E_FAIL);
        EXPECT_EQ(interface_->SetTensionValues(1, type, single), E_FAIL);
    }
    // Type 2 needs one value, so an empty list is already too short.
    EXPECT_EQ(interface_->SetTension(1, 2, KVRListValKVRISpecObject_var()), E_FAIL);
    EXPECT_EQ(interface_->SetTensionValues(1, 2, none), E_FAIL);
    EXPECT_EQ(Integer(LimitOf(1), "TensionType"), 1) << "the type is not written either";
    EXPECT_EQ(Tensions(1), "x1=0.1");

    // Enough for the type: a longer list is fine, and types without values need none.
    EXPECT_EQ(interface_->SetTension(1, 2, one), S_OK);
    // Going from type 2 back to type 1 rewrites only the type; the value a=5 stays in the list
    // although type 1 holds none.
    EXPECT_EQ(interface_->SetTensionValues(1, 1, none), S_OK);
    EXPECT_EQ(Integer(LimitOf(1), "TensionType"), 1);
    EXPECT_EQ(Tensions(1), "a=5");
}

TEST_F(BlendTensionsTest, TensionEditsThatCannotReachTheListWriteNothing)
{
    KVRRawColldouble values;
    values.Append(0.5);
    // Type 2 has a value to write and fails before the type is stored, while type 1 never needs
    // the list and goes through with the same fault set.
    KVRPlatformTest::SetNoAttrSet(LimitOf(1), true);
    EXPECT_EQ(interface_->SetTensionValues(1, 2, values), E_FAIL);
    EXPECT_FALSE(Valued(LimitOf(1), "TensionType"));
    EXPECT_EQ(interface_->SetTensionValues(1, 1, values), S_OK) << "no value to write";
    EXPECT_EQ(Integer(LimitOf(1), "TensionType"), 1);

    KVRPlatformTest::SetRefuseWrites(LimitOf(2), "TensionValues", true);
    EXPECT_EQ(interface_->SetTensionValues(2, 2, values), E_FAIL) << "the store's refusal";
    // The refusal covers the TensionValues attribute alone, so the type of the same limit can
    // still be written.
    EXPECT_EQ(interface_->SetTensionType(2, 4), S_OK);
    EXPECT_EQ(Integer(LimitOf(2), "TensionType"), 4);
}

// Values the type asks for but the list lacks are read as 1.0: type 3 with only x1 stored gives
// 0.1 and 1.0. Stored values beyond the type are left out.
TEST_F(BlendTensionsTest, GetTensionValuesAppendsWhatTheTypeHolds)
{
    // Limit 1 holds type 3 with values 0.1 and 0.2 throughout; limit 2 varies.
    const std::vector<std::vector<std::vector<double>>> expected = {
        {{}, {}, {}, {}},
        {{1.0}, {0.1}, {0.1}, {0.1}},
        {{1.0, 1.0}, {0.1, 1.0}, {0.1, 0.2}, {0.1, 0.2}},
        {{1.0, 1.0}, {0.1, 1.0}, {0.1, 0.2}, {0.1, 0.2}},
        {{}, {}, {}, {}},
    };
    for (int t = 0; t < 5; ++t)
        for (int n = 0; n <= 3; ++n) {
            SCOPED_TRACE("type " + std::to_string(kTypes[t]) + ", " + std::to_string(n) + " stored");
            Prepare(kTypes[t], n);
            PlantInteger(LimitOf(1), "TensionType", 3);
            Stored(1, 2);
            // -7 is no type used here, so both entries must have been written by the getter,
            // including the 0 that makes the whole call fail.
            int types[2] = {-7, -7};
            KVRRawColldouble first, second;
            KVRRawColldouble* lists[2] = {&first, &second};
            EXPECT_EQ(interface_->GetTensionValues(types, lists), kTypes[t] == 0 ? E_FAIL : S_OK);
            EXPECT_EQ(types[0], 3);
            EXPECT_EQ(types[1], kTypes[t]);
            EXPECT_EQ(std::vector<double>(first.begin(), first.end()), (std::vector<double>{0.1, 0.2}));
            EXPECT_EQ(std::vector<double>(second.begin(), second.end()),
                      expected[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)]);

            // No list for limit 2: limit 1 is still delivered.
            first.RemoveAll();
            // A null list is no error for this getter; the result still depends only on the types,
            // whereas GetTensions fails on one.
            lists[1] = nullptr;
            EXPECT_EQ(interface_->GetTensionValues(types, lists), kTypes[t] == 0 ? E_FAIL : S_OK);
            EXPECT_EQ(first.Size(), 2);
        }
}

TEST_F(BlendTensionsTest, NothingIsReportedWhenTheLimitsCannotBeRead)
{
    Stored(1, 2);
    PlantInteger(LimitOf(1), "TensionType", 3);
    KVRRawColldouble first, second;
    KVRRawColldouble* lists[2] = {&first, &second};
    int types[2] = {3, 2};

    // With the list's key unresolved both getters stop without appending anything, but only
    // GetTensionValues reports it as a failure.
    KVRPlatformTest::SetKeyUnresolvable("WFXBlendLimit", "TensionValues", true);
    EXPECT_EQ(interface_->GetTensionValues(types, lists), E_FAIL);
    KVRListValKVRISpecObject_var a, b;
    KVRListValKVRISpecObject_var* parameters[2] = {&a, &b};
    EXPECT_EQ(interface_->GetTensions(types, parameters), S_OK) << "an unresolved key stops the read";
    KVRPlatformTest::SetKeyUnresolvable("WFXBlendLimit", "TensionValues", false);

    WithoutEndLimit();
    EXPECT_EQ(interface_->GetTensionValues(types, lists), E_FAIL);
    EXPECT_EQ(interface_->GetTensions(types, parameters), E_FAIL);
    // Limit 2 is gone and never had a type, so a default would read 1; the 2 is the one the caller
    // put in.
    EXPECT_EQ(interface_->GetTensionTypes(types), S_OK);
    EXPECT_EQ(types[0], 3);
    EXPECT_EQ(types[1], 2) << "the caller's types are not worked on";
    // Summed over all the failing and stopped calls above, so a single value appended by any of
    // them shows here.
    EXPECT_EQ(first.Size() + second.Size() + a.Size() + b.Size(), 0) << "no default pair reported";
}

TEST_F(BlendTensionsTest, GetTensionsAppendsTheStoredParametersOfEachLimit)
{
    Stored(1, 2);
    Stored(2, 1);
    PlantInteger(LimitOf(2), "TensionType", 2);
    // Adds a null as the second entry of limit 2, behind x1.
    PlantObject(LimitOf(2), "TensionValues", KVRISpecObject_var());
    KVRListValKVRISpecObject_var a, b;
    KVRListValKVRISpecObject_var* lists[2] = {&a, &b};
    int types[2] = {0, 0};
    EXPECT_EQ(interface_->GetTensions(types, lists), S_OK);
    EXPECT_EQ(types[0], 1) << "unvalued";
    EXPECT_EQ(types[1], 2);
    // Limit 1 reads as type 1, which holds no values, yet both parameters are delivered:
    // GetTensions reports what is stored and does not cut the list to the type.
    EXPECT_EQ(a.Size(), 2);
    EXPECT_EQ(b.Size(), 1) << "a null entry is skipped";

    lists[0] = nullptr;
    b.RemoveAll();
    // The missing list makes the call fail, but limit 2 must not be skipped because of it.
    EXPECT_EQ(interface_->GetTensions(types, lists), E_FAIL);
    EXPECT_EQ(b.Size(), 1) << "the other limit is still read";

    // 9 is overwritten in both entries, with the default 1 for the unvalued limit.
    types[0] = types[1] = 9;
    EXPECT_EQ(interface_->GetTensionTypes(types), S_OK);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 2);
}

} // namespace
