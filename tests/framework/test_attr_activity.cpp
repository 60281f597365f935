// Activity flags: the test against 1, the plain write, and the mode switch helper that turns on
// only the valued attributes of the new mode, in the order given.

#include "test_attr_support.h"

#include <string>
#include <vector>

namespace {

using namespace KVRPylAttr;

// Exercises the three activity helpers on a WFXTranslate feature: reading a flag, writing one, and
// turning on those keys of a list whose attributes hold something. Flags and objects are planted
// in the store, the helpers are called through the extension that Bind returns, and the outcome is
// read from the store's flags, write counts and journal.
class FrameworkAttrActivityTest : public FrameworkAttrFixture {};

TEST_F(FrameworkAttrActivityTest, IsActiveComparesWithOne)
{
    struct Row {
        int flag;
        Fault fault;
        bool active;
    };
    // The flag 2 reads inactive because the test is equality with 1, not non-zero. Without access
    // even a planted 1 reads inactive.
    const std::vector<Row> rows = {{1, Fault::None, true},
                                   {0, Fault::None, false},
                                   {2, Fault::None, false},
                                   {1, Fault::NoAccess, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "flag " << row.flag << ", " << FaultName(row.fault));
        const auto feature = Make("WFXTranslate");
        KVRPlatformTest::PlantActivity(feature, "Distance", row.flag);
        Arm(feature, row.fault, "WFXTranslate", "Distance");
        EXPECT_EQ(IsActive(Bind(feature).get(), WFX_KEY(Translate, Distance)), row.active);
    }
}

TEST_F(FrameworkAttrActivityTest, SetActivityWritesTheFlag)
{
    const auto feature = Make("WFXTranslate");
    const auto ext = Bind(feature);
    EXPECT_EQ(SetActivity(ext.get(), WFX_KEY(Translate, Distance), 0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "Distance"), 0);

    // The flag is 0 from the write above, so a 1 getting through without access would show.
    KVRPlatformTest::SetNoAttrAccess(feature, true);
    EXPECT_EQ(SetActivity(ext.get(), WFX_KEY(Translate, Distance), 1), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "Distance"), 0);
}

TEST_F(FrameworkAttrActivityTest, ActivateValuedTurnsOnTheValuedKeysInOrder)
{
    const auto feature = Make("WFXTranslate");
    // Planting sets the flags without counting as a write, which is why the counts below can be 0
    // for attributes planted here.
    for (const char* attr : {"Distance", "Direction", "FirstPoint", "SecondPoint"})
        KVRPlatformTest::PlantActivity(feature, attr, 0);
    KVRPlatformTest::PlantObject(feature, "SecondPoint", KVRBaseUnknown_var(Make("WFXPoint")));
    KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(Make("WFXPoint")));
    const auto ext = Bind(feature);

    // Direction holds nothing and is passed over, so the three keys give two writes: SecondPoint,
    // then Distance.
    ActivateValued(ext.get(), {WFX_KEY(Translate, SecondPoint), WFX_KEY(Translate, Direction),
                               WFX_KEY(Translate, Distance)});
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "SecondPoint"), 1);
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "Distance"), 1);
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "Direction"), 0);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "Direction"), 0);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "FirstPoint"), 0) << "not named";

    // The first argument of a store.write entry is the attribute's name, so this collects the
    // names in the order of writing.
    std::vector<std::string> order;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write") order.push_back(e.args.front());
    EXPECT_EQ(order, (std::vector<std::string>{"SecondPoint", "Distance"}));

    KVRPlatformTest::SetNoAttrAccess(feature, true);
    ActivateValued(ext.get(), {WFX_KEY(Translate, SecondPoint)});
    // The count is still the 1 from the call above; the call without access added none.
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "SecondPoint"), 1) << "nothing without access";
}

} // namespace
