// The bead: every attribute by name, the applicability of "W" and "R1" following the type and that of
// the fillet radius following the fillet activity, switched only once what decides it is stored.

#include "KVRIWFXBead.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::SetRefuseWrites;
using KVRPlatformTest::SetToolKitNameAbsent;

// The bead's parameters are literals made by the test and kept in dims_ and radius_, so a test can
// look at a parameter's access level and inapplicable flag after a call. They start at "1/0",
// which is neither "applies" nor "does not apply", and so show whether the bead switched them at
// all.
class BeadTest : public KVRFeatureFixture<KVRIWFXBead> {
protected:
    BeadTest() : KVRFeatureFixture("WFXBead") {}

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        // The literals come from a factory reached through feature_, so the base set-up has to run
        // first. They are not yet stored on the bead.
        for (std::size_t i = 0; i < kDimensions.size(); ++i)
            dims_[i] = Literal(kDimensions[i]);
        radius_ = Literal("FilletRadius");
    }
    void TearDown() override
    {
        // The parameter handles are released before the base class tears down.
        dims_ = {};
        radius_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    KVRIKpvParm_var Literal(const std::string& name)
    {
        KVRIKpvParm_var literal =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_))
                ->CreateLengthLiteral(1.0, name.c_str());
        literal->SetAccessLevel(1); // neither level the bead gives
        return literal;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void StoreDimensions()
    {
        ASSERT_EQ(interface_->SetParameters(dims_[0], dims_[1], dims_[2], dims_[3], dims_[4], dims_[5]),
                  S_OK);
    }
    // "level/inapplicable" of a parameter: "3/0" applies, "0/1" does not.
    static std::string Applicability(const KVRIKpvParm_var& p)
    {
        return std::to_string(p->GetAccessLevel()) + "/" + std::to_string(p->IsInapplicable());
    }
    // "W R1" as their applicabilities.
    std::string WR1() const { return Applicability(dims_[1]) + " " + Applicability(dims_[2]); }
    void Untouched()
    {
        // The loop copies handles, not parameters, so the resets reach the parameters themselves.
        // H, R2, A1 and A2 are left out and keep the level Literal gave them.
        for (const auto& p : {dims_[1], dims_[2], radius_}) {
            p->SetAccessLevel(1);
            p->SetInapplicable(FALSE);
        }
    }
    int Writes(const std::string& attr) const
    {
        // Only events since the last ClearJournal are counted, and store writes are recorded only
        // while TraceStore is on.
        int n = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && !e.args.empty() && e.args[0] == attr) ++n;
        return n;
    }

    // The order is that of the SetParameters arguments and of the indexes in dims_: W is 1 and R1
    // is 2, which WR1 relies on.
    static constexpr std::array<const char*, 6> kDimensions = {"H", "W", "R1", "R2", "A1", "A2"};
    std::array<KVRIKpvParm_var, 6> dims_;
    KVRIKpvParm_var radius_;
};

TEST_F(BeadTest, TypeSwitchesWAndR1AndTheStoredTypeSwitchesAgain)
{
    // W and R1 must be stored for SetType to have something to switch.
    StoreDimensions();
    KVRPlatformTest::TraceStore(true);
    struct Step {
        int type;
        HRESULT hr;
        int typeWrites;
        std::string wr1;
        int reads;
    };
    // Type 1 turns W off and R1 on, and type 2 the reverse. The steps build on one another: the
    // new type is compared with the type as read, so after the stored 3, which reads as 0, setting
    // 0 gives S_FALSE and leaves 3 in the store.
    const std::vector<Step> steps = {
        {1, S_OK, 1, "0/1 3/0", 1},    {2, S_OK, 1, "3/0 0/1", 2},
        {2, S_FALSE, 0, "3/0 0/1", 2}, // switched again from "untouched"
        {3, S_OK, 1, "1/0 1/0", 0},    // written, switches neither, reads as 0
        {0, S_FALSE, 0, "1/0 1/0", 0}, // a stored 3 reads as 0: nothing to write
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "type " << step.type);
        // Resetting before each step makes the applicabilities show the effect of this call alone.
        Untouched();
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(interface_->SetType(step.type), step.hr);
        EXPECT_EQ(Writes("Type"), step.typeWrites);
        EXPECT_EQ(WR1(), step.wr1);
        // 9 is no value the getter is expected to give, so a getter that wrote nothing would show.
        int type = 9;
        EXPECT_EQ(interface_->GetType(type), S_OK);
        EXPECT_EQ(type, step.reads);
    }
    EXPECT_EQ(Integer(feature_, "Type"), 3);
    // The two texts are joined without a space: "1/0" and "1/0" make "1/01/0".
    EXPECT_EQ(Applicability(dims_[0]) + Applicability(dims_[3]), "1/01/0") << "H and R2 never switched";
}

TEST_F(BeadTest, AFreshBeadReadsTypeZeroAndItsFirstTypeIsWritten)
{
    int type = 9;
    EXPECT_EQ(interface_->GetType(type), S_OK);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(interface_->SetType(1), S_OK) << "nothing to switch yet";
    EXPECT_EQ(Integer(feature_, "Type"), 1);
}

// A type that cannot be read or written is the call's failure, and neither parameter is switched.
TEST_F(BeadTest, ATypeThatCannotBeReadOrWrittenSwitchesNothing)
{
    StoreDimensions();
    // The type is planted in the store, and Untouched then wipes any switching done so far, so a
    // change in W or R1 can only come from the failing calls.
    PlantInteger(feature_, "Type", 1);
    Untouched();
    SetRefuseWrites(feature_, "Type", true);
    EXPECT_EQ(interface_->SetType(2), E_FAIL);
    EXPECT_EQ(Integer(feature_, "Type"), 1);
    EXPECT_EQ(WR1(), "1/0 1/0");
    SetRefuseWrites(feature_, "Type", false);

    SetToolKitNameAbsent("Type", true);
    EXPECT_EQ(interface_->SetType(2), E_FAIL);
    int type = 9;
    EXPECT_EQ(interface_->GetType(type), E_FAIL);
    // The failed read still sets the output, from 9 to 0.
    EXPECT_EQ(type, 0);
    SetToolKitNameAbsent("Type", false);
    EXPECT_EQ(WR1(), "1/0 1/0");
    EXPECT_EQ(Integer(feature_, "Type"), 1);
}

// The given W and R1 are switched by the stored type, each once it is stored; every write is made
// and the first failure returned.
TEST_F(BeadTest, ParametersAreAllWrittenAndSwitchedByTheStoredType)
{
    // Planting the type bypasses SetType, which leaves the switching to SetParameters.
    PlantInteger(feature_, "Type", 2);
    // A null W is no failure: the attribute reads as null and the literal in dims_[1] is not
    // touched.
    EXPECT_EQ(interface_->SetParameters(dims_[0], KVRIKpvParm_var(), dims_[2], dims_[3], dims_[4], dims_[5]),
              S_OK);
    EXPECT_EQ(Applicability(dims_[2]), "0/1") << "R1 does not apply to type 2";
    EXPECT_EQ(Applicability(dims_[1]), "1/0");
    EXPECT_FALSE(Object(feature_, "W"));

    Untouched();
    SetRefuseWrites(feature_, "H", true);
    SetRefuseWrites(feature_, "R1", true);
    // A second literal is needed for R1, since writing dims_[2] again would look the same whether
    // refused or accepted.
    const KVRIKpvParm_var otherR1 = Literal("R1b");
    EXPECT_EQ(interface_->SetParameters(dims_[0], dims_[1], otherR1, dims_[3], dims_[4], dims_[5]), E_FAIL);
    EXPECT_EQ(Applicability(dims_[1]), "3/0") << "W stored and switched";
    EXPECT_EQ(Applicability(otherR1), "1/0") << "R1 refused: not switched";
    EXPECT_EQ(KVRIKpvParm_var(Object(feature_, "W")), dims_[1]);
    EXPECT_EQ(KVRIKpvParm_var(Object(feature_, "A2")), dims_[5]) << "the writes after a refusal are made";
    EXPECT_EQ(KVRIKpvParm_var(Object(feature_, "R1")), dims_[2]);

    // a2 starts on another literal, so finding dims_[5] in it shows that the getter wrote it.
    KVRIKpvParm_var h, w, r1, r2, a1, a2 = otherR1;
    EXPECT_EQ(interface_->GetParameters(h, w, r1, r2, a1, a2), S_OK);
    EXPECT_EQ(h, dims_[0]) << "the refused write left the one before";
    EXPECT_EQ(w, dims_[1]);
    EXPECT_EQ(a2, dims_[5]);
}

TEST_F(BeadTest, OrientationStoresAnyValueAndReadsPlusOneUnlessMinusOne)
{
    KVRPlatformTest::TraceStore(true);
    struct Step {
        int value;
        int writes;
        int reads;
    };
    // A write is skipped when the value as read already matches. 5 is stored but reads as 1, so
    // the later 1 writes nothing and 5 stays in the store.
    const std::vector<Step> steps = {{-1, 1, -1}, {-1, 0, -1}, {5, 1, 1}, {1, 0, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(interface_->SetOrientation(step.value), S_OK);
        EXPECT_EQ(Writes("Orientation"), step.writes);
        int read = 0;
        EXPECT_EQ(interface_->GetOrientation(read), S_OK);
        EXPECT_EQ(read, step.reads);
    }
    EXPECT_EQ(Integer(feature_, "Orientation"), 5);

    SetToolKitNameAbsent("Orientation", true);
    EXPECT_EQ(interface_->SetOrientation(-1), E_FAIL);
    SetToolKitNameAbsent("Orientation", false);
    EXPECT_EQ(Integer(feature_, "Orientation"), 5);
}

TEST_F(BeadTest, TrimSupportOffSwitchesTheFilletOffAndOnLeavesIt)
{
    ASSERT_EQ(interface_->SetFilletRadius(radius_), S_OK);
    ASSERT_EQ(interface_->SetFilletActivity(TRUE), S_OK);
    EXPECT_EQ(Applicability(radius_), "3/0");

    EXPECT_EQ(interface_->SetTrimSupport(FALSE), S_OK);
    // 7 is neither TRUE nor FALSE, so both getters must write their output.
    KVRBoolean trim = 7, fillet = 7;
    EXPECT_EQ(interface_->GetTrimSupport(trim), S_OK);
    EXPECT_EQ(interface_->GetFilletActivity(fillet), S_OK);
    EXPECT_EQ(trim, FALSE);
    EXPECT_EQ(fillet, FALSE);
    EXPECT_EQ(Applicability(radius_), "0/1");

    EXPECT_EQ(interface_->SetTrimSupport(TRUE), S_OK);
    interface_->GetTrimSupport(trim);
    interface_->GetFilletActivity(fillet);
    EXPECT_EQ(trim, TRUE);
    EXPECT_EQ(fillet, FALSE) << "left as it was";

    // A refused trim write is the call's result and leaves the fillet on.
    interface_->SetFilletActivity(TRUE);
    // The fillet is on again here, so switching it off in spite of the refused trim write would
    // show in the activity and in the radius.
    SetRefuseWrites(feature_, "TrimSupport", true);
    EXPECT_EQ(interface_->SetTrimSupport(FALSE), E_FAIL);
    EXPECT_EQ(Integer(feature_, "FilletActivity"), 1);
    EXPECT_EQ(Applicability(radius_), "3/0");
    // A refused fillet write is not the trim's.
    SetRefuseWrites(feature_, "TrimSupport", false);
    // SetTrimSupport returns the result of the trim write only, so S_OK does not tell that the
    // fillet went off as well.
    SetRefuseWrites(feature_, "FilletActivity", true);
    EXPECT_EQ(interface_->SetTrimSupport(FALSE), S_OK);
    EXPECT_EQ(Integer(feature_, "TrimSupport"), 0);
}

TEST_F(BeadTest, FilletRadiusFollowsTheActivityOnceStored)
{
    // The activity was never set and counts as off, so the radius is stored but marked
    // inapplicable.
    EXPECT_EQ(interface_->SetFilletRadius(radius_), S_OK) << "while off";
    EXPECT_EQ(Applicability(radius_), "0/1");
    KVRIKpvParm_var read;
    EXPECT_EQ(interface_->GetFilletRadius(read), S_OK);
    EXPECT_EQ(read, radius_);

    // A refused activity write is the call's failure: the radius stays as it was.
    Untouched();
    SetRefuseWrites(feature_, "FilletActivity", true);
    EXPECT_EQ(interface_->SetFilletActivity(TRUE), E_FAIL);
    EXPECT_EQ(Applicability(radius_), "1/0");
    SetRefuseWrites(feature_, "FilletActivity", false);
    EXPECT_EQ(interface_->SetFilletActivity(TRUE), S_OK);
    EXPECT_EQ(Applicability(radius_), "3/0");

    // A refused radius is not switched.
    const KVRIKpvParm_var other = Literal("Other");
    SetRefuseWrites(feature_, "FilletRadius", true);
    EXPECT_EQ(interface_->SetFilletRadius(other), E_FAIL);
    EXPECT_EQ(Applicability(other), "1/0");
    SetRefuseWrites(feature_, "FilletRadius", false);
    // The fillet is still on from the step above, so the new radius applies as soon as it is
    // stored.
    EXPECT_EQ(interface_->SetFilletRadius(other), S_OK);
    EXPECT_EQ(Applicability(other), "3/0");
}

TEST_F(BeadTest, FeaturesAndDirectionsByName)
{
    const KVRISpecObject_var profile = Make("WFXPoint", "P");
    EXPECT_EQ(interface_->SetProfile(profile), S_OK);
    EXPECT_EQ(interface_->SetSupport(profile), S_OK);
    KVRISpecObject_var read;
    EXPECT_EQ(interface_->GetProfile(read), S_OK);
    EXPECT_EQ(read, profile);

    const KVRIWFXDirection_var direction(Make("WFXDirection", "D"));
    EXPECT_EQ(interface_->SetProjectionDir(direction), S_OK);
    EXPECT_EQ(interface_->SetDraftDir(direction), S_OK);
    KVRIWFXDirection_var dir;
    EXPECT_EQ(interface_->GetDraftDir(dir), S_OK);
    EXPECT_EQ(dir, direction);
    // dir still holds D from the read above. The read of a point succeeds but leaves the handle
    // null, so a caller has to test the handle as well as the result.
    KVRPlatformTest::PlantObject(feature_, "ProjectionDir", KVRBaseUnknown_var(profile));
    EXPECT_EQ(interface_->GetProjectionDir(dir), S_OK);
    EXPECT_FALSE(dir) << "a point is no direction";
}

// Absent names: the tool kit's failure, integers 0, booleans FALSE, handles null, but the profile
// and the support, which leave the caller's handle to the tool kit.
TEST_F(BeadTest, AbsentNamesReadAsNothingAndFail)
{
    for (const char* name :
         {"Profile", "Support", "ProjectionDir", "DraftDir", "Type", "Orientation", "TrimSupport",
          "FilletActivity", "FilletRadius", "H", "W", "R1", "R2", "A1", "A2"})
        SetToolKitNameAbsent(name, true);
    const KVRISpecObject_var caller = Make("WFXPoint", "caller");
    // Both handles start on a known feature, to show that the failing getters leave them alone.
    KVRISpecObject_var profile = caller, support = caller;
    EXPECT_EQ(interface_->GetProfile(profile), E_FAIL);
    EXPECT_EQ(interface_->GetSupport(support), E_FAIL);
    EXPECT_EQ(profile, caller);
    EXPECT_EQ(support, caller);

    KVRIWFXDirection_var dir(Make("WFXDirection", "D"));
    EXPECT_EQ(interface_->GetDraftDir(dir), E_FAIL);
    EXPECT_FALSE(dir);
    KVRBoolean trim = TRUE, fillet = TRUE;
    EXPECT_EQ(interface_->GetTrimSupport(trim), E_FAIL);
    EXPECT_EQ(interface_->GetFilletActivity(fillet), E_FAIL);
    EXPECT_EQ(trim, FALSE);
    EXPECT_EQ(fillet, FALSE);
    // Orientation is the exception among the integers: the failing read turns 0 into 1, its
    // default.
    int orientation = 0;
    EXPECT_EQ(interface_->GetOrientation(orientation), E_FAIL);
    EXPECT_EQ(orientation, 1);
    KVRIKpvParm_var radius = radius_, h = radius_, w, r1, r2, a1, a2;
    EXPECT_EQ(interface_->GetFilletRadius(radius), E_FAIL);
    EXPECT_FALSE(radius);
    // GetParameters returns S_OK even with all six names absent, unlike the single getters, and
    // shows the lack by null handles.
    EXPECT_EQ(interface_->GetParameters(h, w, r1, r2, a1, a2), S_OK);
    EXPECT_FALSE(h);
    EXPECT_EQ(interface_->SetProfile(caller), E_FAIL);
    EXPECT_EQ(interface_->SetFilletActivity(TRUE), E_FAIL);
    EXPECT_EQ(interface_->SetTrimSupport(TRUE), E_FAIL);

    // Declared but never set: S_OK through the tool kit, and FALSE.
    KVRPlatformTest::ResetFaults();
    trim = TRUE;
    EXPECT_EQ(interface_->GetTrimSupport(trim), S_OK);
    EXPECT_EQ(trim, FALSE);
}

} // namespace
