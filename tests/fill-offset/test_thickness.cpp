// The thickness every feature of the framework and every fillet answers: parameters added and
// published on their first write, values made into literals, the orientation that reads 2 until
// it is first written, and refused writes that leave the feature as it was.

#include "KVRIParmPublisher.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXThickness.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::AttrCodes;
using KVRPlatformTest::DynamicCodes;
using KVRPlatformTest::Published;
using Parms = std::vector<KVRIKpvParm_var>;

// Runs each test once per type name in the instantiation, through the thickness interface that the
// feature answers. SetUp makes the feature and skips types that are not declared. Writes go
// through the interface, and their effects are then looked up where they land: the attribute added
// to the feature, the publisher's list, the parameter's access level and the number of live
// literals. The table tests on parameters make a new feature per row, while the orientation test
// lets its writes build on one another.
class ThicknessTest : public KVRModuleFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        feature_ = Make(GetParam());
        // The fillet's own late type comes with the fillet's catalog rows.
        if (!feature_) GTEST_SKIP() << GetParam() << " is not declared";
        thickness_ = KVRIWFXThickness_var(feature_);
        ASSERT_TRUE(thickness_) << GetParam() << " does not answer the thickness";
    }
    // GoogleTest calls this even when SetUp skipped or failed, so the handles may already be null.
    // They are released before the base tears down, because as members they would otherwise keep
    // their references until the fixture is destroyed.
    void TearDown() override
    {
        thickness_ = nullptr;
        feature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    KVRIKpvParm_var Literal(double value, const char* name)
    {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_));
        return factory->CreateLengthLiteral(value, name);
    }
    // Reads 4 on a parameter that the setter has levelled and 0 on one it left alone.
    static int Level(const KVRIKpvParm_var& parm) { return parm->GetAccessLevel(); }
    // Reads the attribute from the store, past the thickness getters, so a test can check which
    // object is held.
    KVRIKpvParm_var Held(const char* name) const
    {
        return KVRIKpvParm_var(KVRPlatformTest::Object(feature_, name));
    }
    // Drops the result and starts from 0, a value these tests never expect back, so a getter that
    // wrote nothing would be noticed.
    int Orientation()
    {
        int orientation = 0;
        thickness_->GetThicknessOrientation(orientation);
        return orientation;
    }

    KVRISpecObject_var feature_;
    KVRIWFXThickness_var thickness_;
};

INSTANTIATE_TEST_SUITE_P(EveryFeatureAndFillet, ThicknessTest,
                         ::testing::Values("WFXPoint", "WFXFillet", "Fillet"));

TEST_P(ThicknessTest, AFeatureThatNeverHadOne)
{
    // A non-null handle goes in, so the null that comes out is the getter's doing. The three
    // getters treat the caller's variable differently when they fail: the parameter is cleared,
    // the value stays at 7.0 and the orientation is set to 2.
    KVRIKpvParm_var parm = Literal(1.0, "Other");
    EXPECT_EQ(thickness_->GetThickness1(parm), E_FAIL);
    EXPECT_FALSE(parm) << "cleared";
    double value = 7.0;
    EXPECT_EQ(thickness_->GetThickness2Value(value), E_FAIL);
    EXPECT_EQ(value, 7.0);
    int orientation = 0;
    EXPECT_EQ(thickness_->GetThicknessOrientation(orientation), E_FAIL);
    EXPECT_EQ(orientation, 2);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(thickness_->SetThickness1(Literal(1.0, "T")), E_FAIL);
    EXPECT_EQ(thickness_->SetThickness1Value(1.0), E_FAIL);
    EXPECT_EQ(thickness_->SetThicknessOrientation(1), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    // The setters add their attribute on demand, so a setter that failed for want of access must
    // not have left one behind.
    for (const char* name : {"Thickness1", "Thickness2", "ThicknessOrientation"})
        EXPECT_EQ(DynamicCodes(feature_, name), std::nullopt) << name;
}

TEST_P(ThicknessTest, AValueMakesALiteralPublishedOnce)
{
    KVRPlatformTest::AttachParmPublisher(feature_);
    ASSERT_EQ(thickness_->SetThickness1Value(2.5), S_OK);
    // The first write adds the attribute to the feature; before it there are no codes to read, as
    // the untouched Thickness2 still shows at the end.
    EXPECT_EQ(DynamicCodes(feature_, "Thickness1"), (AttrCodes{23, 1}));
    const KVRIKpvParm_var literal = Held("Thickness1");
    ASSERT_TRUE(literal);
    EXPECT_EQ(literal->GetName().str(), "Thickness1");
    EXPECT_EQ(*kvr::LiteralMagnitude(literal.get()), kvr::Magnitude::Coordinate);
    EXPECT_EQ(Level(literal), 4);
    EXPECT_EQ(Published(feature_), Parms{literal});
    double value = 0.0;
    EXPECT_EQ(thickness_->GetThickness1Value(value), S_OK);
    EXPECT_EQ(value, 2.5);

    // The second value goes into the literal already held: 2.5 becomes 4.0 in the same object, so
    // whoever refers to that literal sees the new value and the publisher has nothing to add.
    ASSERT_EQ(thickness_->SetThickness1Value(4.0), S_OK);
    EXPECT_EQ(Held("Thickness1"), literal) << "updated, not replaced";
    EXPECT_EQ(thickness_->GetThickness1Value(value), S_OK);
    EXPECT_EQ(value, 4.0);
    EXPECT_EQ(Published(feature_), Parms{literal}) << "published once";
    EXPECT_EQ(DynamicCodes(feature_, "Thickness2"), std::nullopt) << "the twin untouched";
}

TEST_P(ThicknessTest, ParameterWrites)
{
    struct Row {
        const char* what;
        // What the row arranges: a publisher attached to the feature, a parameter stored
        // beforehand, and a null handle passed in place of a parameter.
        bool publisher, before, nullWritten;
        // What the row expects of the parameter passed in: added to the publisher's list, and
        // raised to access level 4.
        bool publishedNew, levelled;
    };
    const std::vector<Row> rows = {
        {"first parameter", true, false, false, true, true},
        {"a replacing parameter: neither published nor levelled", true, true, false, false, false},
        {"null on a fresh feature: written, nothing published", true, false, true, false, false},
        {"no publisher: levelled, not published", false, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const KVRISpecObject_var feature = Make(GetParam());
        const KVRIWFXThickness_var thickness(feature);
        if (row.publisher) KVRPlatformTest::AttachParmPublisher(feature);
        const KVRIKpvParm_var first = Literal(1.0, "First");
        if (row.before) {
            ASSERT_EQ(thickness->SetThickness2(first), S_OK);
        }
        // Taken after the optional first write, because that write publishes its own parameter. In
        // the replacing row the list is {first} both before and after.
        const Parms publishedBefore = Published(feature);
        const KVRIKpvParm_var given = row.nullWritten ? KVRIKpvParm_var() : Literal(3.0, "Given");

        EXPECT_EQ(thickness->SetThickness2(given), S_OK);
        EXPECT_EQ(DynamicCodes(feature, "Thickness2"), (AttrCodes{23, 1}));
        // Starts as first, so in the null row the getter has to overwrite it. An attribute holding
        // null reads S_OK with a null handle, whereas one never added reads E_FAIL.
        KVRIKpvParm_var read = first;
        EXPECT_EQ(thickness->GetThickness2(read), S_OK);
        EXPECT_EQ(read, given);
        if (given) {
            EXPECT_EQ(Level(given), row.levelled ? 4 : 0);
        }
        Parms expected = publishedBefore;
        if (row.publishedNew) expected.push_back(given);
        EXPECT_EQ(Published(feature), expected);
        // Replacing a parameter only lets go of it; the setter must not delete an object that it
        // was given.
        EXPECT_FALSE(KVRPlatformTest::IsDeleted(KVRISpecObject_var(first))) << "nothing deleted";
        double value = 0.0;
        // The value getter needs a parameter to ask, so the null row fails here although the
        // parameter getter has just succeeded.
        EXPECT_EQ(thickness->GetThickness2Value(value), given ? S_OK : E_FAIL);
    }
}

// A value that nothing comes to hold is no success; a refused write leaves nothing published, no
// attribute added for it and no literal made for it.
TEST_P(ThicknessTest, ValuesAndParametersNotStored)
{
    struct Row {
        const char* what;
        bool attributeBefore; // holding null
        // The first two are the faults to arm; parameter chooses SetThickness1 over
        // SetThickness1Value as the call under test.
        bool noFactory, refused, parameter;
    };
    const std::vector<Row> rows = {
        {"value, no factory", false, true, false, false},
        {"value, no factory, attribute holding null", true, true, false, false},
        {"value, refused write of the added attribute", false, false, true, false},
        {"value, refused write", true, false, true, false},
        {"parameter, refused write of the added attribute", false, false, true, true},
        {"parameter, refused write", true, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const KVRISpecObject_var feature = Make(GetParam());
        const KVRIWFXThickness_var thickness(feature);
        KVRPlatformTest::AttachParmPublisher(feature);
        if (row.attributeBefore) {
            // Writing null is what makes the attribute exist without a parameter in it.
            ASSERT_EQ(thickness->SetThickness1(nullptr), S_OK);
        }
        // Made while the factory is still on and before the count, so it is part of the baseline
        // and a literal left over from the failed call would stand out.
        const KVRIKpvParm_var given = Literal(3.0, "Given");
        const int literals = KVRPlatformTest::LiveFeatures(container_, "KvpLength");
        if (row.refused) {
            // Two refusals cover the two starting points: the first acts on an attribute already
            // there, the second on one that the setter adds during the call.
            KVRPlatformTest::SetRefuseWrites(feature, "Thickness1", true);
            KVRPlatformTest::SetRefuseWritesWhenAdded(feature, "Thickness1");
        }
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, row.noFactory);

        EXPECT_EQ(row.parameter ? thickness->SetThickness1(given) : thickness->SetThickness1Value(3.0),
                  E_FAIL);
        // The container is shared by the rows, and the next one needs the factory again for its
        // own literal.
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        // An attribute added for the failed write is taken away again, while one that was there
        // before stays and still holds null.
        EXPECT_EQ(DynamicCodes(feature, "Thickness1").has_value(), row.attributeBefore);
        EXPECT_EQ(KVRPlatformTest::StateOf(feature, "Thickness1"), row.attributeBefore
                                                                       ? KVRPlatformTest::State::ValuedNull
                                                                       : KVRPlatformTest::State::Unvalued);
        EXPECT_EQ(Published(feature), Parms{});
        // A parameter that was not stored must keep its level, so levelling may not outlast a
        // refused write.
        EXPECT_EQ(Level(given), 0);
        EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, "KvpLength"), literals) << "no literal left";
    }
}

TEST_P(ThicknessTest, OrientationWrittenEveryTime)
{
    // The writes are counted in the journal below, which needs the store traced.
    KVRPlatformTest::TraceStore(true);
    struct Write {
        const char* what;
        bool invert;
        // set is the argument of a plain write and is ignored in the invert rows; stored is what
        // the attribute must hold afterwards.
        int set, stored;
    };
    // The order matters, since the rows share one feature and each starts from the value the last
    // one left: unset, 1, -1, 1, 1, -1, 1, 1. Setting keeps -1 and turns other values into 1, so 5
    // and 0 both store 1.
    const std::vector<Write> writes = {
        {"invert without one: 2 becomes 1", true, 0, 1},
        {"invert 1", true, 0, -1},
        {"invert -1", true, 0, 1},
        {"set 1 again: written", false, 1, 1},
        {"set -1", false, -1, -1},
        {"set 5 stores 1", false, 5, 1},
        {"set 0 stores 1", false, 0, 1},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(w.invert ? thickness_->InvertThicknessOrientation()
                           : thickness_->SetThicknessOrientation(w.set),
                  S_OK);
        // Exactly one write per call, even when 1 is set over 1: the setter does not compare with
        // the stored value first.
        EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 1);
        EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ThicknessOrientation"), w.stored);
        EXPECT_EQ(Orientation(), w.stored);
    }
    EXPECT_EQ(DynamicCodes(feature_, "ThicknessOrientation"), (AttrCodes{28, 1}));

    // The setter would store 1 for 0, so the 0 has to be planted. Inverting works on the value as
    // read: 0 reads 1, and 1 inverts to -1.
    KVRPlatformTest::PlantInteger(feature_, "ThicknessOrientation", 0);
    EXPECT_EQ(Orientation(), 1) << "anything but -1 reads 1";
    EXPECT_EQ(thickness_->InvertThicknessOrientation(), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ThicknessOrientation"), -1);

    KVRPlatformTest::SetRefuseWrites(feature_, "ThicknessOrientation", true);
    EXPECT_EQ(thickness_->SetThicknessOrientation(1), E_FAIL) << "the store's result";
    EXPECT_EQ(thickness_->InvertThicknessOrientation(), E_FAIL) << "the setter's result";
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ThicknessOrientation"), -1);

    // Needs a feature without the attribute, so that the refusal meets one just added. Taking it
    // away again keeps the feature in its never-written state.
    const KVRISpecObject_var fresh = Make(GetParam());
    KVRPlatformTest::SetRefuseWritesWhenAdded(fresh, "ThicknessOrientation");
    EXPECT_EQ(KVRIWFXThickness_var(fresh)->InvertThicknessOrientation(), E_FAIL);
    EXPECT_EQ(DynamicCodes(fresh, "ThicknessOrientation"), std::nullopt) << "the attribute added for it went";
}

} // namespace
