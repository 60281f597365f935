// The mirrored-extent services on their own: creation in the feature's container, the activity
// test, and the update that switches, detaches and asks for a new relation.

#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXFactory.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylMirroredExtent.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Tests the three mirrored-extent services on an extrude with two length literals, 10.0 and 3.0.
// The fixture keeps the feature, the owner of its children, the factory and both limits, and the
// helpers build competing relations and count what exists. The values carry much of the proof: a
// mirrored relation gives the second limit the value of the first, while the other relations use
// factors of 2, 3 or 5, so the second limit's value tells which relation drives it.
class MirroredExtentTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the feature, since the owner and the factory are both
        // asked from it.
        KVRPlatformFixture::SetUp();
        feature_ = Make("WFXExtrude");
        owner_ = KVRIDescendants_var(feature_);
        factory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_));
        first_ = factory_->CreateLengthLiteral(10.0, "First");
        second_ = factory_->CreateLengthLiteral(3.0, "Second");
    }
    void TearDown() override
    {
        // The handles are let go before the base fixture tears down, so that none of them outlives
        // what it points into.
        first_ = second_ = nullptr;
        factory_ = nullptr;
        owner_ = nullptr;
        feature_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    // Makes a relation with output = factor * input and offset 0. The default factor of 2.0 sets
    // it apart from a mirrored relation, whose factor is 1.0. It is not added as a child, and the
    // tests switch it on themselves.
    KVRIKpvRelation_var Linear(const KVRIKpvParm_var& in, const KVRIKpvParm_var& out, double factor = 2.0)
    {
        const KVRIKpvRelationFactory_var relations(container_.get());
        return relations->CreateLinearRelation("Other", "comment", "family", in, out, factor, 0.0);
    }
    static double ValueOf(const KVRIKpvParm_var& p) { return p->GetValueObject()->ToReal(); }
    static bool On(const KVRIKpvRelation_var& r) { return r->IsSwitchedOn() == KVRKpv::True; }
    bool IsChild(const KVRBaseUnknown_var& relation) const
    {
        const auto children = KVRPlatformTest::Children(feature_);
        return std::ranges::any_of(children, [&](const KVRISpecObject_var& c) { return c == relation; });
    }
    // Counts the relations in the container that are not deleted, which would reveal one that was
    // made and then left behind without an owner.
    int Relations() const
    {
        return static_cast<int>(std::ranges::count_if(container_->Features(), [](const auto& f) {
            return f && !f->IsDeleted() && f->LateType() == "KvpRelation";
        }));
    }
    KVRIKpvRelation_var Create()
    {
        // Starts null, so a caller can see from the result whether a relation was made.
        KVRIKpvRelation_var made;
        CreateMirroredExtentRelation(made, feature_, owner_, first_, second_);
        return made;
    }

    KVRISpecObject_var feature_;
    KVRIDescendants_var owner_;
    KVRIWFXPrivateFactory_var factory_;
    KVRIKpvParm_var first_, second_;
};

TEST_F(MirroredExtentTest, CreationSwitchesTheFormerDriverOffAndAddsTheNewRelationAsAChild)
{
    // With an input of 1.0 and a factor of 2.0 the former driver sets the second limit from 3.0 to
    // 2.0. After Create it reads 10.0, the first limit times 1.0 plus 0.0.
    const KVRIKpvRelation_var former = Linear(factory_->CreateLengthLiteral(1.0, "In"), second_);
    former->SwitchOn();
    ASSERT_EQ(ValueOf(second_), 2.0);

    const KVRIKpvRelation_var made = Create();
    ASSERT_TRUE(made);
    EXPECT_EQ(KVRISpecObject_var(made)->GetFeatureName(), KVRUnicodeString("Mirrored Extent"));
    const kvr::LinearRelation* linear = kvr::AsLinearRelation(made.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->Comment(), "comment");
    EXPECT_EQ(linear->Family(), "family");
    EXPECT_EQ(linear->Factor(), 1.0);
    EXPECT_EQ(linear->Offset(), 0.0);
    EXPECT_TRUE(On(made));
    EXPECT_FALSE(On(former)) << "switched off, not deleted";
    EXPECT_TRUE(second_->GetDrivingRelation() == made);
    EXPECT_TRUE(IsChild(made));
    EXPECT_EQ(ValueOf(second_), 10.0);
    // A change made after creation shows that the relation goes on driving and did not just copy
    // the value once.
    first_->SetValue(12.0);
    EXPECT_EQ(ValueOf(second_), 12.0) << "the second limit follows the first";

    KVRIKpvRelation_var unowned;
    CreateMirroredExtentRelation(unowned, feature_, KVRIDescendants_var(), first_, second_);
    ASSERT_TRUE(unowned);
    EXPECT_FALSE(IsChild(unowned)) << "no owner, no child";
}

TEST_F(MirroredExtentTest, CreationWithAnInputMissingLeavesTheOutHandleAsItWas)
{
    // A handle that already holds a relation, so both clearing and overwriting it would be
    // noticed. It drives a literal of its own and leaves the second limit free.
    const KVRIKpvRelation_var given = Linear(first_, factory_->CreateLengthLiteral(0.0, "X"));
    const struct {
        const char* what;
        bool feature, first, second, factory;
    } rows[] = {
        {"no feature", false, true, true, true},
        {"no first limit", true, false, true, true},
        {"no second limit", true, true, false, true},
        {"no relation factory", true, true, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The service is off for the last row alone, because the flag passed is the negation of
        // row.factory. It is turned on again at the end of each row.
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, !row.factory);
        // Taken after the given relation was made, so the comparison below sees nothing but what
        // the call itself adds.
        const int before = Relations();
        KVRIKpvRelation_var out = given;
        CreateMirroredExtentRelation(out, row.feature ? feature_ : KVRISpecObject_var(), owner_,
                                     row.first ? first_ : KVRIKpvParm_var(),
                                     row.second ? second_ : KVRIKpvParm_var());
        EXPECT_TRUE(out == given);
        EXPECT_EQ(Relations(), before);
        EXPECT_EQ(KVRPlatformTest::Children(feature_).size(), 0u);
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, false);
    }
}

// A factory that makes none leaves the second limit to the relation that drove it.
TEST_F(MirroredExtentTest, AFactoryMakingNoneGivesTheFormerDriverBack)
{
    const KVRIKpvRelation_var former = Linear(first_, second_, 3.0);
    former->SwitchOn();
    // Makes the factory answer with no relation although the service is there, which is a later
    // point of failure than a missing factory.
    ASSERT_TRUE(kvr::SetLinearRelationMakesNone(container_.get(), true));
    EXPECT_FALSE(Create());
    // Whatever was done to the former driver on the way, it has to be on and driving again at the
    // end. Otherwise the second limit would be left with no driver.
    EXPECT_TRUE(On(former));
    EXPECT_TRUE(second_->GetDrivingRelation() == former);
    EXPECT_EQ(KVRPlatformTest::Children(feature_).size(), 0u);
}

TEST_F(MirroredExtentTest, ActivatedOnlyForARelationSwitchedOn)
{
    const KVRIKpvRelation_var relation = Linear(first_, second_);
    // The flag is set to true before each call that should answer false, so a call that leaves it
    // unwritten fails the test. The last call starts from the false of the one before it.
    bool active = true;
    IsRelationActivated(KVRBaseUnknown_var(), active);
    EXPECT_FALSE(active) << "null";
    active = true;
    IsRelationActivated(KVRBaseUnknown_var(Make("WFXPoint")), active);
    EXPECT_FALSE(active) << "not a relation";
    active = true;
    IsRelationActivated(relation, active);
    EXPECT_FALSE(active) << "off";
    relation->SwitchOn();
    IsRelationActivated(relation, active);
    EXPECT_TRUE(active);
}

TEST_F(MirroredExtentTest, UpdateWithoutAStoredRelationAsksForOneOnlyForTrue)
{
    for (const KVRBoolean mirrored : {KVRBoolean{0}, KVRBoolean{1}, KVRBoolean{2}}) {
        SCOPED_TRACE(+mirrored);
        // Starts as the opposite of the expected answer. The value 2 is nonzero yet not equal to
        // TRUE, and it must not ask for a new relation.
        bool needNew = !(mirrored == TRUE);
        UpdateMirroredExtentRelation(mirrored, KVRBaseUnknown_var(), second_, owner_, needNew);
        EXPECT_EQ(needNew, mirrored == TRUE);
        EXPECT_EQ(ValueOf(second_), 3.0) << "nothing touched";
    }
    bool needNew = true;
    // A stored object that is not a relation differs from a null one: even for TRUE no new
    // relation is asked for.
    UpdateMirroredExtentRelation(TRUE, KVRBaseUnknown_var(Make("WFXPoint")), second_, owner_, needNew);
    EXPECT_FALSE(needNew) << "a stored object that is no relation";
}

TEST_F(MirroredExtentTest, UpdateFalseSwitchesOffAndZeroesTheSecondLimit)
{
    const KVRIKpvRelation_var stored = Create();
    bool needNew = true;
    UpdateMirroredExtentRelation(FALSE, stored, second_, owner_, needNew);
    EXPECT_FALSE(needNew);
    EXPECT_FALSE(On(stored));
    EXPECT_EQ(ValueOf(second_), 0.0);
    EXPECT_TRUE(IsChild(stored)) << "kept";
    // With the relation off, a new first limit no longer reaches the second, which keeps the 0.0
    // written by the update. The relation stays a child and can be switched on again later.
    first_->SetValue(4.0);
    EXPECT_EQ(ValueOf(second_), 0.0);
}

TEST_F(MirroredExtentTest, UpdateTrueSwitchesAnotherDriverOffAndTheStoredOneOn)
{
    const KVRIKpvRelation_var stored = Create();
    stored->SwitchOff();
    // The factor of 5.0 would give the second limit 50.0, so the 10.0 read below can come from the
    // stored relation alone.
    const KVRIKpvRelation_var other = Linear(first_, second_, 5.0);
    other->SwitchOn();

    bool needNew = true;
    UpdateMirroredExtentRelation(TRUE, stored, second_, owner_, needNew);
    EXPECT_FALSE(needNew) << "the stored relation serves";
    EXPECT_FALSE(On(other));
    EXPECT_TRUE(On(stored));
    EXPECT_TRUE(second_->GetDrivingRelation() == stored);
    EXPECT_EQ(ValueOf(second_), 10.0);

    // Driving already: it stays on and keeps driving.
    UpdateMirroredExtentRelation(TRUE, stored, second_, owner_, needNew);
    EXPECT_FALSE(needNew);
    EXPECT_TRUE(On(stored));
    EXPECT_TRUE(second_->GetDrivingRelation() == stored);
    EXPECT_FALSE(On(other));
}

TEST_F(MirroredExtentTest, UpdateTrueOnARelationThatDrivesAnotherParameterDetachesIt)
{
    const KVRIKpvRelation_var stored = Create();
    stored->SwitchOff();
    // The stored relation drives second_, not this literal, so it cannot serve for it. The update
    // takes it out of the children and asks for a new one, and the literal keeps its 7.0.
    const KVRIKpvParm_var replaced = factory_->CreateLengthLiteral(7.0, "Replaced");

    bool needNew = false;
    UpdateMirroredExtentRelation(TRUE, stored, replaced, owner_, needNew);
    EXPECT_TRUE(needNew);
    EXPECT_FALSE(On(stored));
    EXPECT_FALSE(IsChild(stored));
    EXPECT_EQ(ValueOf(replaced), 7.0);

    // Without a second limit the stored relation is switched on and serves.
    const KVRIKpvRelation_var kept = Create();
    kept->SwitchOff();
    // needNew is still true from the first half, so the false read below was written by this call.
    UpdateMirroredExtentRelation(TRUE, kept, KVRIKpvParm_var(), owner_, needNew);
    EXPECT_FALSE(needNew);
    EXPECT_TRUE(On(kept));
    EXPECT_TRUE(IsChild(kept));
}

} // namespace
