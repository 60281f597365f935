// The by-name data-model services: appends at the end of a list, removals by identity and by
// position, the size, single reads; a single attribute taking one value; absent names and refused
// writes changing nothing.

#include "KVRPlatformFixture.h"
#include "KVRVXNDataModelServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using DM = KVRVXNDataModelServices;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Name of the late type that SetUp declares and the tested feature is made from. It carries one
// single and one list attribute, and the services reach both by name, with positions counted from
// 1.
constexpr const char* kType = "TestDataModelServices";

class DataModelServicesTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        // The two declarations differ, apart from the name, in the third field: true makes Many a
        // list, false makes One a single attribute. The type has to be declared before Make can
        // build a feature of it.
        KVRPlatformTest::DeclareLateType(kType, "WFXGeom",
                                         {AttrDecl{"One", AttrClass::Obj, false, false, 1, ""},
                                          AttrDecl{"Many", AttrClass::Obj, true, false, 1, ""}});
        feature_ = Make(kType);
        a_ = Make("WFXPoint");
        b_ = Make("WFXPoint");
    }
    void TearDown() override
    {
        // The handles let go before the base fixture tears down, so that none of these objects is
        // still held at that point.
        feature_ = a_ = b_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    // Reads the whole list back through the services themselves, one position at a time. The
    // checks are EXPECT because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    std::vector<KVRISpecObject_var> Many() const
    {
        int size = -1;
        EXPECT_EQ(DM::GetListAttrSize(size, "Many", feature_), S_OK);
        std::vector<KVRISpecObject_var> entries;
        for (int i = 1; i <= size; ++i) {
            KVRISpecObject_var entry;
            EXPECT_EQ(DM::GetSpecObject(entry, "Many", feature_, i), S_OK);
            entries.push_back(entry);
        }
        return entries;
    }

    KVRISpecObject_var feature_, a_, b_;
};

TEST_F(DataModelServicesTest, ListEditsAppendAndRemoveByIdentityOrPosition)
{
    EXPECT_TRUE(Many().empty()) << "unvalued: size 0";
    ASSERT_EQ(DM::SetSpecObject(a_, "Many", feature_, 0, 0), S_OK);
    ASSERT_EQ(DM::SetSpecObject(b_, "Many", feature_, 0, 0), S_OK);
    // The list holds two entries here, so position 3 is the first free one and appends, just as
    // position 0 does.
    ASSERT_EQ(DM::SetSpecObject(a_, "Many", feature_, 3, 0), S_OK) << "n + 1 appends";
    ASSERT_EQ(DM::SetSpecObject(nullptr, "Many", feature_, 0, 0), S_OK);
    // With a, b, a and null the list has four entries. Position 5 would still append; 6 would
    // leave a gap and is refused.
    EXPECT_EQ(DM::SetSpecObject(b_, "Many", feature_, 6, 0), E_FAIL);
    EXPECT_EQ(Many(), (std::vector<KVRISpecObject_var>{a_, b_, a_, nullptr}));

    // The object is listed at positions 1 and 3, and one call takes away the first alone: a, b, a,
    // null becomes b, a, null.
    EXPECT_EQ(DM::RemoveSpec(a_, "Many", feature_), S_OK) << "the first one";
    EXPECT_EQ(Many(), (std::vector<KVRISpecObject_var>{b_, a_, nullptr}));
    EXPECT_EQ(DM::RemoveSpec(feature_, "Many", feature_), E_FAIL) << "not listed";
    // Three entries are left, so valid positions are 1 to 3. For removal 0 has no special meaning,
    // although it appends in SetSpecObject.
    for (const int position : {0, 4, -1})
        EXPECT_EQ(DM::RemoveAtPosition("Many", feature_, position), E_FAIL) << position;
    // The last entry goes first, so the second removal does not depend on positions that have
    // moved: b, a, null becomes b, a and then a.
    EXPECT_EQ(DM::RemoveAtPosition("Many", feature_, 3), S_OK);
    EXPECT_EQ(DM::RemoveAtPosition("Many", feature_, 1), S_OK);
    EXPECT_EQ(Many(), (std::vector{a_}));
    // Starts out holding an object, to show that a failed read clears its output and does not
    // leave the old value in it.
    KVRISpecObject_var read = b_;
    EXPECT_EQ(DM::GetSpecObject(read, "Many", feature_, 2), E_FAIL);
    EXPECT_FALSE(read);
    EXPECT_EQ(StateOf(feature_, "Many"), State::Valued);
}

TEST_F(DataModelServicesTest, ASingleAttributeHoldsOneValue)
{
    KVRISpecObject_var read = b_;
    EXPECT_EQ(DM::GetSpecObject(read, "One", feature_, 0), E_FAIL);
    EXPECT_FALSE(read);
    EXPECT_EQ(DM::RemoveSpec(nullptr, "One", feature_), E_FAIL) << "nothing held";
    ASSERT_EQ(DM::SetSpecObject(a_, "One", feature_, 0, 0), S_OK);
    // The second write replaces the first value, so the size stays at 1.
    ASSERT_EQ(DM::SetSpecObject(b_, "One", feature_, 0, 0), S_OK);
    int size = 0;
    EXPECT_EQ(DM::GetListAttrSize(size, "One", feature_), S_OK);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(DM::GetSpecObject(read, "One", feature_, 5), S_OK) << "the position is not looked at";
    EXPECT_EQ(read, b_);
    // Removal by position is for lists: a single attribute refuses it even at position 1, while
    // RemoveSpec works when given the object held.
    EXPECT_EQ(DM::RemoveAtPosition("One", feature_, 1), E_FAIL);
    EXPECT_EQ(DM::RemoveSpec(a_, "One", feature_), E_FAIL) << "not the one held";
    EXPECT_EQ(DM::RemoveSpec(b_, "One", feature_), S_OK);
    EXPECT_EQ(StateOf(feature_, "One"), State::Unvalued);
}

TEST_F(DataModelServicesTest, AbsentNamesAndRefusedWritesChangeNothing)
{
    ASSERT_EQ(DM::SetSpecObject(a_, "Many", feature_, 0, 0), S_OK);
    // A value the service would not produce here, which shows that a failed size query leaves its
    // output alone, whereas GetSpecObject clears its own.
    int size = 7;
    EXPECT_EQ(DM::GetListAttrSize(size, "Misspelt", feature_), E_FAIL);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(DM::SetSpecObject(a_, "Misspelt", feature_, 0, 0), E_FAIL);
    EXPECT_FALSE(KVRPlatformTest::DynamicCodes(feature_, "Misspelt")) << "no attribute made";
    EXPECT_EQ(DM::SetSpecObject(a_, "Many", nullptr, 0, 0), E_FAIL);
    EXPECT_EQ(DM::RemoveSpec(a_, "", feature_), E_FAIL);

    // While writes are refused, adding and both kinds of removal fail, and the list still holds
    // the one entry put in at the start.
    KVRPlatformTest::SetRefuseWrites(feature_, "Many", true);
    EXPECT_EQ(DM::SetSpecObject(b_, "Many", feature_, 0, 0), E_FAIL);
    EXPECT_EQ(DM::RemoveSpec(a_, "Many", feature_), E_FAIL);
    EXPECT_EQ(DM::RemoveAtPosition("Many", feature_, 1), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Many", false);
    EXPECT_EQ(Many(), (std::vector{a_}));
}

} // namespace
