// The explicit sweep's positioned profile: the forwarding of its settings, its link to the
// positioning inputs, and the migration of the older layout into both.

#include "KVRExplicitSweepFixture.h"
#include "KVRPlatformTestPositioning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvr::schema::ValueClass;
using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Checks the positioned profile that the type object refers to, and the move of older values from
// both objects to their present places. The first group calls setters and getters that forward to
// that profile, with indexes out of range, a profile of the wrong kind and no profile. The
// migration group plants older values by name, then makes an ordinary call such as GetProfile or
// GetGuideCount, which creates the positioning inputs and moves the values. The planted handles
// are kept, so the checks can compare each destination with the very object that was planted.
// Planting must therefore come before the first call that needs the inputs.
class SweepUnspecPositionedTest : public KVRExplicitSweepFixture {
protected:
    // The positioned profile referenced by the type object.
    KVRISpecObject_var Referenced()
    {
        // Planted in the store instead of through SetPositionedProfile, so nothing here links the
        // profile to the positioning inputs.
        KVRISpecObject_var positioned = Positioning();
        PlantObject(to_, "PositionedProfile", positioned);
        return positioned;
    }
};

TEST_F(SweepUnspecPositionedTest, SetBeforeTheInputsExistIsLinkedByTheirMigration)
{
    EXPECT_EQ(unspec_->SetPositionedProfile(nullptr), E_FAIL);
    EXPECT_EQ(StateOf(to_, "PositionedProfile"), State::Unvalued);

    const KVRISpecObject_var positioned = Positioning();
    EXPECT_EQ(unspec_->SetPositionedProfile(positioned), S_OK);
    EXPECT_EQ(Object(to_, "PositionedProfile"), positioned);
    EXPECT_EQ(Creations(), 0) << "setting the profile never migrates";
    EXPECT_EQ(StateOf(positioned, "PositioningInputs"), State::Unvalued);

    // Any call that needs the inputs would do. This one creates them and, on the way, writes the
    // link on the profile that was set earlier.
    int count = -1;
    EXPECT_EQ(unspec_->GetGuideCount(count), S_OK);
    ASSERT_TRUE(Inputs());
    EXPECT_EQ(Object(positioned, "PositioningInputs"), Inputs());

    // A later profile is linked at once.
    const KVRISpecObject_var other = Positioning("Positioned.2");
    EXPECT_EQ(unspec_->SetPositionedProfile(other), S_OK);
    EXPECT_EQ(Object(other, "PositioningInputs"), Inputs());
}

TEST_F(SweepUnspecPositionedTest, IndexesOutsideTheirRangeAreNotPassedOn)
{
    Referenced();
    // An index out of range reads as S_OK with an empty handle, so callers must test the handle
    // and not just the code.
    KVRIKpvParm_var length = Length(1.0, "Given");
    EXPECT_EQ(unspec_->GetLengthPosi(length, 5), S_OK);
    EXPECT_FALSE(length);
    EXPECT_EQ(unspec_->GetLengthPosi(length, 1), E_FAIL) << "the positioning refuses index 1 under a sweep";

    // One trace covers both the refused indexes and the rewriting of the mode just read, so a
    // single write to the positioned profile from either would show.
    KVRPlatformTest::TraceStore(true);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(unspec_->SetLengthPosi(Length(2.0, "L"), 5), E_FAIL);
    EXPECT_EQ(unspec_->SetLengthPosiValue(2.0, 0), E_FAIL);
    EXPECT_EQ(unspec_->SetAnglePosiValue(2.0, 3), E_FAIL);
    int mode = -1;
    ASSERT_EQ(unspec_->GetPositionMode(mode), S_OK);
    EXPECT_EQ(unspec_->SetPositionMode(mode), S_OK);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(WritesOn(Object(to_, "PositionedProfile")), 0);

    // Index 3 is accepted, and a plain value is enough: the read below finds a parameter that
    // holds it.
    EXPECT_EQ(unspec_->SetLengthPosiValue(12.0, 3), S_OK);
    EXPECT_EQ(unspec_->GetLengthPosi(length, 3), S_OK);
    ASSERT_TRUE(length);
    EXPECT_DOUBLE_EQ(length->GetValueObject()->ToReal(), 12.0);
    EXPECT_EQ(unspec_->SetPositionMode(2), S_OK);
    EXPECT_EQ(unspec_->GetPositionMode(mode), S_OK);
    EXPECT_EQ(mode, 2);
}

TEST_F(SweepUnspecPositionedTest, AProfileOfAnotherKindRaisesOrFailsAsEachForwarderSays)
{
    PlantObject(to_, "PositionedProfile", Make("WFXPoint", "NotAPositioning"));
    KVRIKpvParm_var length;
    // The same wrong profile gives three outcomes: this getter raises on the null handle, the
    // InitialDirCompMode pair returns E_FAIL, and GetPositionMode reports S_OK.
    EXPECT_TRUE(RaisesNullVar([&] { unspec_->GetLengthPosi(length, 3); }));
    int value = 7;
    EXPECT_EQ(unspec_->GetInitialDirCompMode(value), E_FAIL);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unspec_->SetInitialDirCompMode(2), E_FAIL);
    EXPECT_EQ(unspec_->GetPositionMode(value), S_OK) << "what GetPositionedProfile gave";
}

TEST_F(SweepUnspecPositionedTest, WithoutPositionedProfile)
{
    // Failing forwarders treat their out value differently: the swap keeps the caller's 7, the
    // point is cleared and the count is set to 0.
    int swap = 7;
    EXPECT_EQ(unspec_->GetFirstSwapAxesPosi(swap), E_FAIL);
    EXPECT_EQ(swap, 7);
    KVRISpecObject_var point = Make("WFXPoint");
    EXPECT_EQ(unspec_->GetPointPosi(point, 2), E_FAIL);
    EXPECT_FALSE(point);
    EXPECT_EQ(unspec_->SetFirstDirectionPosi(nullptr), E_FAIL);
    int count = 5;
    EXPECT_EQ(unspec_->GetLengthPosiCount(count), E_FAIL);
    EXPECT_EQ(count, 0);
}

TEST_F(SweepUnspecPositionedTest, ThePositioningUnderTheTypeObjectReadsThroughTheSweep)
{
    const KVRISpecObject_var positioned = Referenced();
    const KVRISpecObject_var profile = Make("WFXLine", "Profile");
    ASSERT_EQ(unspec_->SetProfile(profile), S_OK);
    // The handle comes from the positioned profile itself. Its GetProfile must still find the
    // sweep's profile, which is stored on the inputs.
    const KVRIWFXPositionTransfo_var positioning(positioned);
    KVRISpecObject_var read;
    EXPECT_EQ(positioning->GetProfile(read), S_OK);
    EXPECT_EQ(read, profile);
    EXPECT_EQ(Object(Inputs(), "Profile"), profile);

    KVRPlatformTest::PlantDefaultAxes(Inputs(), KVRMathAxis(), KVRMathAxis());
    // Cleared after the setup, so the journal holds only what the next axis call causes.
    KVRPlatformTest::ClearJournal();
    KVRMathAxis axis;
    positioning->GetFirstPositionedAxis(axis);
    int asked = 0;
    // Only calls whose subject is the inputs object are counted; a call of the same interface
    // recorded on the sweep is left out.
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service.starts_with("KVRIWFXDefaultPositioner::") && e.subject == KVRIdentity(Inputs().get()))
            ++asked;
    EXPECT_EQ(asked, 1);
}

// --- the migration ---

// An older-layout sweep: the inputs on the type object and on the positioned profile, by name.
struct Legacy {
    // Uses the older coding, which the migration translates; CheckMigrated holds the expected
    // results.
    int mode = 2;
    // At most two guides, two lengths and one angle are moved. A longer list stays on its old
    // owner as well.
    int guides = 2;
    int lengths = 2;
    int angles = 1;
    // An undefined direction is not carried over, yet its old attribute is unset like the others.
    bool directionDefined = true;
};

class SweepUnspecMigrationTest : public SweepUnspecPositionedTest {
protected:
    // Builds the older layout on both objects and keeps every planted handle. Call it once after
    // each SetUp, because PlantList appends to vectors that TearDown empties.
    void Plant(const Legacy& legacy)
    {
        legacy_ = legacy;
        positioned_ = Referenced();
        reference_ = Make("WFXPlane", "Reference");
        PlantDynamic(to_, "Reference", reference_);
        PlantList(to_, "Guide", guides_, legacy.guides,
                  [&](int i) { return Make("WFXLine", "Guide." + std::to_string(i)); });
        PlantList(to_, "AngleRef", angles_, legacy.angles,
                  [&](int i) { return KVRISpecObject_var(Angle(10.0 * i, "AngleRef")); });
        profile_ = Make("WFXLine", "Profile");
        point_ = Make("WFXPoint", "Point");
        direction_ = Direction(legacy.directionDefined);
        PlantDynamic(positioned_, "Profile", profile_);
        PlantInteger(positioned_, "Mode", legacy.mode);
        PlantDynamic(positioned_, "PointPos", point_);
        PlantDynamic(positioned_, "DirectionPos", direction_);
        // Qualified because the class's own PlantDynamic hides the library function and takes
        // objects only, while this value is an integer.
        KVRPlatformTest::PlantDynamic(positioned_, "SwapAxesPos", ValueClass::Numeric, tk_integer,
                                      kvr::Value{3LL});
        PlantList(positioned_, "LengthPos", lengths_, legacy.lengths,
                  [&](int i) { return KVRISpecObject_var(Length(5.0 * i, "LengthPos")); });
        anglePos_ = KVRISpecObject_var(Angle(30.0, "AnglePos"));
        PlantDynamic(positioned_, "AnglePos", anglePos_);
    }

    // Every place the migration writes or unsets, after a successful migration.
    void CheckMigrated()
    {
        const KVRISpecObject_var inputs = Inputs();
        // A failing ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(inputs);
        EXPECT_EQ(Object(positioned_, "PositioningInputs"), inputs);
        EXPECT_EQ(Object(inputs, "Reference"), reference_);
        EXPECT_EQ(Object(inputs, "Profile"), profile_);
        // The count is 2 even when three guides were planted, as the third is not moved. The
        // helper thus needs a layout with at least two guides, two lengths and one angle.
        ASSERT_EQ(Count(inputs, "Guide"), 2);
        EXPECT_EQ(Object(inputs, "Guide", 1), guides_[0]);
        EXPECT_EQ(Object(inputs, "Guide", 2), guides_[1]);
        ASSERT_EQ(Count(inputs, "AngleRef"), 1);
        EXPECT_EQ(Object(inputs, "AngleRef", 1), angles_[0]);
        EXPECT_EQ(KVRPlatformTest::Owner(angles_[0]), inputs) << "the angle moved under the inputs";

        int mode = -1;
        EXPECT_EQ(unspec_->GetPositionMode(mode), S_OK);
        // Old mode 1 reads as 0; old modes 2 and 3 both read as 1 and differ only in where the
        // point goes.
        EXPECT_EQ(mode, legacy_.mode == 1 ? 0 : 1);
        KVRISpecObject_var points[2];
        unspec_->GetPointPosi(points[0], 1);
        unspec_->GetPointPosi(points[1], 2);
        // Mode 3 puts the point at index 1 and leaves index 2 empty; the other modes do the
        // reverse.
        EXPECT_EQ(points[0], legacy_.mode == 3 ? point_ : KVRISpecObject_var());
        EXPECT_EQ(points[1], legacy_.mode == 3 ? KVRISpecObject_var() : point_);
        KVRIWFXDirection_var direction;
        unspec_->GetDirectionPosi(direction, 2);
        EXPECT_EQ(KVRISpecObject_var(direction),
                  legacy_.directionDefined ? direction_ : KVRISpecObject_var());
        int swap = 0;
        EXPECT_EQ(unspec_->GetSwapAxesPosi(swap, 1), S_OK);
        EXPECT_EQ(swap, 3);
        KVRIKpvParm_var parameter;
        for (int i = 0; i < 2; ++i) {
            // The old list entries 0 and 1 answer at indexes 3 and 4.
            EXPECT_EQ(unspec_->GetLengthPosi(parameter, i + 3), S_OK);
            EXPECT_EQ(KVRISpecObject_var(parameter), lengths_[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(unspec_->GetAnglePosi(parameter, 2), S_OK);
        EXPECT_EQ(KVRISpecObject_var(parameter), anglePos_);

        // Unset, unless a list held more than was moved.
        EXPECT_EQ(StateOf(to_, "Reference"), State::Unvalued);
        // Two truth values are compared, so the check works both ways. With three guides `3 <= 2`
        // is false and the list must still hold values; with two it must be unset.
        EXPECT_EQ(StateOf(to_, "Guide") == State::Unvalued, legacy_.guides <= 2);
        EXPECT_EQ(StateOf(to_, "AngleRef") == State::Unvalued, legacy_.angles <= 1);
        EXPECT_EQ(StateOf(positioned_, "LengthPos") == State::Unvalued, legacy_.lengths <= 2);
        for (const char* name : {"Profile", "PointPos", "DirectionPos", "SwapAxesPos", "AnglePos"})
            EXPECT_EQ(StateOf(positioned_, name), State::Unvalued) << name;
        EXPECT_EQ(Object(to_, "PositionedProfile"), positioned_);
    }

    // Nothing of the legacy layout changed and no positioning inputs are left.
    void CheckUntouched()
    {
        EXPECT_EQ(StateOf(to_, "PositioningInputs"), State::Unvalued);
        EXPECT_EQ(Object(to_, "Reference"), reference_);
        EXPECT_EQ(Count(to_, "Guide"), legacy_.guides);
        EXPECT_EQ(Count(to_, "AngleRef"), legacy_.angles);
        EXPECT_EQ(Object(positioned_, "Profile"), profile_);
        EXPECT_EQ(Integer(positioned_, "Mode"), legacy_.mode);
        EXPECT_EQ(Count(positioned_, "LengthPos"), legacy_.lengths);
        EXPECT_EQ(StateOf(positioned_, "PositioningInputs"), State::Unvalued);
        // The angle may have no owner or the type object. Another owner would mean that it was
        // moved before the failure and not brought back.
        EXPECT_FALSE(KVRPlatformTest::Owner(angles_[0]) && KVRPlatformTest::Owner(angles_[0]) != to_);
    }

    // Drops the handles before the base teardown so that none keeps an object alive past it.
    // Clearing the vectors also matters to tests that plant again in a loop, since the checks
    // index them from 0.
    void TearDown() override
    {
        positioned_ = reference_ = profile_ = point_ = direction_ = anglePos_ = nullptr;
        guides_.clear();
        angles_.clear();
        lengths_.clear();
        SweepUnspecPositionedTest::TearDown();
    }

    static void PlantDynamic(const KVRISpecObject_var& f, const char* name, const KVRISpecObject_var& value)
    {
        KVRPlatformTest::PlantDynamic(f, name, ValueClass::Object, tk_specobject, value);
    }
    static void PlantList(const KVRISpecObject_var& f, const char* name,
                          std::vector<KVRISpecObject_var>& made, int count,
                          const std::function<KVRISpecObject_var(int)>& make)
    {
        // The empty list comes first, so the attribute exists even for a count of 0.
        KVRPlatformTest::PlantEmptyList(f, name);
        // `make` gets indexes from 1 while `made` counts from 0: Guide.1 ends up in guides_[0].
        for (int i = 1; i <= count; ++i) {
            made.push_back(make(i));
            PlantObject(f, name, made.back());
        }
    }

    Legacy legacy_;
    KVRISpecObject_var positioned_, reference_, profile_, point_, direction_, anglePos_;
    std::vector<KVRISpecObject_var> guides_, angles_, lengths_;
};

TEST_F(SweepUnspecMigrationTest, TheOlderLayoutMovesOnceWithNothingLost)
{
    const struct {
        const char* what;
        Legacy legacy;
    } cases[] = {
        {"mode 2", {}},
        {"mode 3 puts the point first", {.mode = 3}},
        {"mode 1 reads 0", {.mode = 1}},
        {"an undefined direction is unset, not written", {.directionDefined = false}},
        {"longer lists keep their values", {.guides = 3, .lengths = 3, .angles = 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each round ends the current fixture before
        // starting another. A fresh sweep is needed because the values move only once; the
        // framework's own TearDown closes the last round.
        TearDown();
        SetUp();
        Plant(c.legacy);
        KVRPlatformTest::ClearJournal();
        KVRISpecObject_var read;
        // The call that triggers the migration must itself return the moved profile, not just
        // prepare it for the next call.
        EXPECT_EQ(unspec_->GetProfile(read), S_OK);
        EXPECT_EQ(read, profile_);
        CheckMigrated();
        int count = 0;
        EXPECT_EQ(unspec_->GetGuideCount(count), S_OK);
        EXPECT_EQ(Creations(), 1) << "a second call finds the inputs";
    }
}

TEST_F(SweepUnspecMigrationTest, ACurrentSweepKeepsItsMode)
{
    const KVRISpecObject_var positioned = Referenced();
    // No other older value is planted, so the 2 must stay as it is. Beside older values the same 2
    // would be recoded and read as 1.
    PlantInteger(positioned, "Mode", 2);
    int count = 0;
    EXPECT_EQ(unspec_->GetGuideCount(count), S_OK);
    EXPECT_EQ(Integer(positioned, "Mode"), 2);
    EXPECT_EQ(Object(positioned, "PositioningInputs"), Inputs());
}

// Only a positioning takes the placement: another feature keeps its legacy values, and nothing is
// raised through a method that lets no platform error out.
TEST_F(SweepUnspecMigrationTest, APositionedProfileOfAnotherKindKeepsItsLegacyValues)
{
    const KVRISpecObject_var other = Make("WFXPoint", "NotAPositioning");
    const KVRISpecObject_var profile = Make("WFXLine", "Profile");
    PlantObject(to_, "PositionedProfile", other);
    PlantDynamic(other, "Profile", profile);
    // One older value sits on each object, which shows that the two sources are decided
    // separately: the wrong kind of profile holds back its own values but not the type object's.
    PlantDynamic(to_, "Spine", Make("WFXSpine", "Spine"));
    int count = -1;
    EXPECT_EQ(unspec_->GetGuideCount(count), S_OK);
    ASSERT_TRUE(Inputs());
    EXPECT_EQ(Object(other, "Profile"), profile);
    EXPECT_TRUE(Object(Inputs(), "Spine")) << "the type object's values still move";
    EXPECT_EQ(StateOf(to_, "Spine"), State::Unvalued);
}

TEST_F(SweepUnspecMigrationTest, WithoutInputsToStoreNothingChangesAndEveryCallFails)
{
    const struct {
        const char* what;
        // Called with true and later with false. The lambdas read `container_` and `to_` through
        // `this` when called, so they act on the objects of the current round, not on those that
        // existed when the table was built.
        std::function<void(bool)> fault;
        // Counts attempts, not successes: 0 when the factory is not reached, 1 even when it makes
        // nothing.
        int creations;
    } cases[] = {
        {"no private factory",
         [this](bool on) { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, on); }, 0},
        {"the factory makes none",
         [this](bool on) { kvr::SetCreatorMakesNone(container_.get(), "CreateSweepPositioningInputs", on); },
         1},
        {"the type object refuses them",
         [this](bool on) { KVRPlatformTest::SetRefuseWrites(to_, "PositioningInputs", on); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Plant({});
        c.fault(true);
        KVRPlatformTest::ClearJournal();
        KVRISpecObject_var read = Make("WFXLine");
        // Taken after `read` got its feature, so that one is part of the baseline and only a
        // leftover of the failed migration could raise the count.
        const long features = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
        EXPECT_EQ(unspec_->GetProfile(read), E_FAIL);
        EXPECT_FALSE(read);
        EXPECT_EQ(Creations(), c.creations) << "one attempt, no recursion";
        EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), features)
            << "a made sub-feature was removed again";
        // A second failing call, so the check below covers repeated attempts as well.
        EXPECT_EQ(unspec_->SetMode(1), E_FAIL);
        // The positioned profile still answers for itself.
        int mode = -1;
        EXPECT_EQ(unspec_->GetPositionMode(mode), S_OK);
        EXPECT_EQ(mode, 2) << "the legacy mode, not recoded";
        // Reads the store directly and not through `unspec_`, so it starts no further migration
        // attempt while the fault is on.
        CheckUntouched();
        // Lifted while the objects it was set on still exist, before the next round's TearDown.
        c.fault(false);
    }
}

} // namespace
