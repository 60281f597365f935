// The optional thresholds of the extraction features, run once per owner: the activity kept in the
// parameter and in the attribute's flag, the parameter setter that applies the new activity to the
// stored parameter first, the value store and reads, and what an owner out of reach answers.
// An owner is a row: what holds the thresholds, whose update flag a switch-off clears, and the six
// accessors of each threshold.

#include "KVRIWFXExtractMulti.h"
#include "KVRIWFXExtractSolide.h"
#include "KVRJournalEvents.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::ActivityWrites;
using KVRPlatformTest::PlantActivity;
using KVRPlatformTest::PlantObject;

// The values index kExtractMethods and kConstraintMethods, so the order here must match the order
// of both tables. Distance is 1 and has to find the DistanceThreshold accessors at index 1.
enum Which { Curvature, Distance, Angular };
// One threshold as the tests see it: the index for the accessors, the attribute that stores it,
// and the magnitude its literal must have.
struct ThresholdKind {
    Which which;
    const char* attr;
    kvr::Magnitude magnitude;
};
const ThresholdKind kKinds[] = {
    {Curvature, "CurvatureThreshold", kvr::Magnitude::Real},
    {Distance, "DistanceThreshold", kvr::Magnitude::Length},
    {Angular, "AngularThreshold", kvr::Magnitude::Angle},
};

// One owner of the three thresholds, fresh for each case.
class ThresholdOwner {
public:
    // Needed because the owners are created as derived objects and destroyed through
    // unique_ptr<ThresholdOwner>.
    virtual ~ThresholdOwner() = default;
    // The feature whose attributes hold the thresholds.
    virtual KVRISpecObject_var Holder() const = 0;
    // The feature whose update flag a switch-off clears.
    virtual KVRISpecObject_var Flagged() const = 0;
    // The owner can no longer be reached through its attribute access.
    virtual void CutAccess() = 0;
    // The six accessors pass the interface's result through unchanged, so a test can compare exact
    // codes without knowing which interface or position lies behind the owner.
    virtual HRESULT Activate(Which, KVRBoolean on) = 0;
    virtual HRESULT IsActive(Which, KVRBoolean& out) = 0;
    virtual HRESULT SetParameter(Which, KVRIKpvParm_var p) = 0;
    virtual HRESULT GetParameter(Which, KVRIKpvParm_var& p) = 0;
    virtual HRESULT SetValue(Which, double v) = 0;
    virtual HRESULT GetValue(Which, double& v) = 0;
};

// The extract holds its thresholds itself.
struct ExtractMethods {
    HRESULT (KVRIWFXExtractSolide::*activate)(KVRBoolean);
    HRESULT (KVRIWFXExtractSolide::*isActive)(KVRBoolean&);
    HRESULT (KVRIWFXExtractSolide::*setParameter)(KVRIKpvParm_var);
    HRESULT (KVRIWFXExtractSolide::*getParameter)(KVRIKpvParm_var&);
    HRESULT (KVRIWFXExtractSolide::*setValue)(double);
    HRESULT (KVRIWFXExtractSolide::*getValue)(double&);
};
// Pastes the threshold's name into the six method names: CurvatureThreshold gives
// ActivateCurvatureThreshold, IsCurvatureThresholdActive, SetCurvatureThreshold,
// GetCurvatureThreshold, SetCurvatureThresholdValue and GetCurvatureThresholdValue. The
// initialisers are positional, so their order must follow the members of ExtractMethods.
#define WFX_EXTRACT_THRESHOLD(Name)                                                                          \
    ExtractMethods                                                                                           \
    {                                                                                                        \
        &KVRIWFXExtractSolide::Activate##Name, &KVRIWFXExtractSolide::Is##Name##Active,                      \
            &KVRIWFXExtractSolide::Set##Name, &KVRIWFXExtractSolide::Get##Name,                              \
            &KVRIWFXExtractSolide::Set##Name##Value, &KVRIWFXExtractSolide::Get##Name##Value                 \
    }
// Indexed by Which, so the entries stand in the enumerators' order.
const ExtractMethods kExtractMethods[] = {WFX_EXTRACT_THRESHOLD(CurvatureThreshold),
                                          WFX_EXTRACT_THRESHOLD(DistanceThreshold),
                                          WFX_EXTRACT_THRESHOLD(AngularThreshold)};

// One feature plays every part here: it holds the attributes, gets the update flag and is the one
// whose access is cut.
class ExtractOwner : public ThresholdOwner {
public:
    explicit ExtractOwner(const KVRISpecObject_var& feature) : feature_(feature), extract_(feature) {}
    KVRISpecObject_var Holder() const override { return feature_; }
    KVRISpecObject_var Flagged() const override { return feature_; }
    void CutAccess() override { KVRPlatformTest::SetNoAttrAccess(feature_, true); }
    HRESULT Activate(Which w, KVRBoolean on) override
    {
        // The handle is dereferenced first because a member pointer is applied to the interface
        // object itself. The other accessors follow the same pattern.
        return ((*extract_).*kExtractMethods[w].activate)(on);
    }
    HRESULT IsActive(Which w, KVRBoolean& out) override
    {
        return ((*extract_).*kExtractMethods[w].isActive)(out);
    }
    HRESULT SetParameter(Which w, KVRIKpvParm_var p) override
    {
        return ((*extract_).*kExtractMethods[w].setParameter)(p);
    }
    HRESULT GetParameter(Which w, KVRIKpvParm_var& p) override
    {
        return ((*extract_).*kExtractMethods[w].getParameter)(p);
    }
    HRESULT SetValue(Which w, double v) override { return ((*extract_).*kExtractMethods[w].setValue)(v); }
    HRESULT GetValue(Which w, double& v) override { return ((*extract_).*kExtractMethods[w].getValue)(v); }

private:
    KVRISpecObject_var feature_;
    KVRIWFXExtractSolide_var extract_;
};

// A multi-extract's constraint holds its own thresholds; the owner reaches the second of three.
struct ConstraintMethods {
    HRESULT (KVRIWFXExtractMulti::*activate)(KVRBoolean, int);
    HRESULT (KVRIWFXExtractMulti::*isActive)(KVRBoolean&, int);
    HRESULT (KVRIWFXExtractMulti::*setParameter)(KVRIKpvParm_var, int);
    HRESULT (KVRIWFXExtractMulti::*getParameter)(KVRIKpvParm_var&, int);
    HRESULT (KVRIWFXExtractMulti::*setValue)(double, int);
    HRESULT (KVRIWFXExtractMulti::*getValue)(double&, int);
};
// Works like the extract's macro, with the pointers taken from KVRIWFXExtractMulti. The order must
// again follow the struct's members.
#define WFX_CONSTRAINT_THRESHOLD(Name)                                                                       \
    ConstraintMethods                                                                                        \
    {                                                                                                        \
        &KVRIWFXExtractMulti::Activate##Name, &KVRIWFXExtractMulti::Is##Name##Active,                        \
            &KVRIWFXExtractMulti::Set##Name, &KVRIWFXExtractMulti::Get##Name,                                \
            &KVRIWFXExtractMulti::Set##Name##Value, &KVRIWFXExtractMulti::Get##Name##Value                   \
    }
const ConstraintMethods kConstraintMethods[] = {WFX_CONSTRAINT_THRESHOLD(CurvatureThreshold),
                                                WFX_CONSTRAINT_THRESHOLD(DistanceThreshold),
                                                WFX_CONSTRAINT_THRESHOLD(AngularThreshold)};

// Calls go to the multi-extract with a position, while the tests look at the constraint standing
// there. A call that landed on the first or third constraint would leave the watched one unchanged
// and fail the expectations.
class ConstraintOwner : public ThresholdOwner {
public:
    explicit ConstraintOwner(const kvr::Container_var& c)
        : feature_(KVRPlatformTest::CreateFeature(c, "WFXMultiExtract")), multi_(feature_)
    {
        // Positions count from 1 and the loop from 0, so the constraint kept for the tests is the
        // one created at i = 1, for position 2.
        for (int i = 0; i < 3; ++i) {
            const KVRISpecObject_var constraint =
                KVRPlatformTest::CreateFeature(c, "WFXMultiExtractConstraint");
            // Planted one by one in loop order, so the constraint of pass i stands at position i +
            // 1 of the list.
            KVRPlatformTest::PlantObject(feature_, "ListOfMultiExtractConstraints", constraint);
            if (i == kPosition - 1) constraint_ = constraint;
        }
    }
    KVRISpecObject_var Holder() const override { return constraint_; }
    KVRISpecObject_var Flagged() const override { return constraint_; }
    // Cuts the constraint alone. The multi-extract keeps its attribute access, so the list can
    // still lead to the constraint and the failure arises there.
    void CutAccess() override { KVRPlatformTest::SetNoAttrAccess(constraint_, true); }
    HRESULT Activate(Which w, KVRBoolean on) override
    {
        return ((*multi_).*kConstraintMethods[w].activate)(on, kPosition);
    }
    HRESULT IsActive(Which w, KVRBoolean& out) override
    {
        return ((*multi_).*kConstraintMethods[w].isActive)(out, kPosition);
    }
    HRESULT SetParameter(Which w, KVRIKpvParm_var p) override
    {
        return ((*multi_).*kConstraintMethods[w].setParameter)(p, kPosition);
    }
    HRESULT GetParameter(Which w, KVRIKpvParm_var& p) override
    {
        return ((*multi_).*kConstraintMethods[w].getParameter)(p, kPosition);
    }
    HRESULT SetValue(Which w, double v) override
    {
        return ((*multi_).*kConstraintMethods[w].setValue)(v, kPosition);
    }
    HRESULT GetValue(Which w, double& v) override
    {
        return ((*multi_).*kConstraintMethods[w].getValue)(v, kPosition);
    }

private:
    // Counted from 1. With a neighbour on each side, a position that is off by one in either
    // direction reaches a different constraint.
    static constexpr int kPosition = 2;
    // Must stay declared before multi_: members are initialised in declaration order and multi_ is
    // built from feature_.
    KVRISpecObject_var feature_;
    KVRIWFXExtractMulti_var multi_;
    KVRISpecObject_var constraint_;
};

// The table is built once for the program while the container belongs to the running test, so a
// row keeps a function that takes the container and not a ready owner.
struct OwnerRow {
    const char* name;
    std::function<std::unique_ptr<ThresholdOwner>(const kvr::Container_var&)> make;
};
const OwnerRow kOwners[] = {
    {"extract",
     [](const kvr::Container_var& c) {
         return std::make_unique<ExtractOwner>(KVRPlatformTest::CreateFeature(c, "WFXExtract"));
     }},
    {"multi-extract constraint",
     [](const kvr::Container_var& c) { return std::make_unique<ConstraintOwner>(c); }},
};

class ThresholdFamilyTest : public KVRModuleFixture {
protected:
    // Makes a literal of the given magnitude in the test's container and sets its enabled state
    // explicitly both ways, so no test depends on the state a new literal starts with.
    KVRIKpvParm_var Literal(kvr::Magnitude magnitude, double value, bool enabled)
    {
        const KVRIKpvParm_var p(
            KVRISpecObject_var(kvr::MakeLiteral(container_.get(), magnitude, value, "T").get()));
        p->SetEnabled(enabled ? KVRKpv::True : KVRKpv::False);
        return p;
    }
    // Every owner with each of its thresholds.
    template <class Check> void ForEachThreshold(Check check)
    {
        // Runs the check for 2 owners times 3 thresholds, 6 times in all. A fatal assertion inside
        // the check returns from that one call, so the remaining combinations still run.
        for (const OwnerRow& row : kOwners)
            for (const ThresholdKind& kind : kKinds) {
                // Adds the owner and attribute to any failure message, since the checks share the
                // same source lines.
                SCOPED_TRACE(testing::Message() << row.name << ' ' << kind.attr);
                check(row, kind);
            }
    }
};

TEST_F(ThresholdFamilyTest, ActivationKeepsFlagAndParameterInStep)
{
    enum Parm { Absent, Enabled, Disabled };
    // The first three fields set the scene: the stored parameter's state, the attribute's flag and
    // the requested switch. The others are the outcome: the flag's value, how often it was
    // written, whether the parameter is on, and whether an update flag was cleared.
    struct Case {
        Parm parm;
        int flag;
        bool on;
        int flagAfter;
        int flagWrites;
        bool enabledAfter;
        bool updateFlag;
    };
    // Switching off writes the flag 0 on every call, before comparing; switching on writes 1 only
    // where the parameter is not on already, and only when the flag differs.
    const Case cases[] = {
        {Absent, 0, true, 1, 1, false, false},    {Absent, 1, true, 1, 0, false, false},
        {Absent, 0, false, 0, 1, false, false},   {Absent, 1, false, 0, 1, false, false},
        {Enabled, 0, true, 0, 0, true, false},    {Enabled, 1, true, 1, 0, true, false},
        {Enabled, 0, false, 0, 1, false, true},   {Enabled, 1, false, 0, 1, false, true},
        {Disabled, 0, true, 1, 1, true, false},   {Disabled, 1, true, 1, 0, true, false},
        {Disabled, 0, false, 0, 1, false, false}, {Disabled, 1, false, 0, 1, false, false},
    };
    // Two rows worth tracing: {Enabled, 0, true} leaves the flag at 0 with no write, because the
    // parameter is on already. {Absent, 1, true} leaves the flag at 1, yet the threshold reads as
    // inactive, because there is no parameter. The update flag is cleared just where an enabled
    // parameter is switched off.
    ForEachThreshold([&](const OwnerRow& row, const ThresholdKind& kind) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "parameter " << c.parm << " flag " << c.flag << " on " << c.on);
            // A new owner for each case, so neither the flag nor a parameter from the previous row
            // carries over.
            const auto owner = row.make(container_);
            const KVRISpecObject_var holder = owner->Holder();
            KVRIKpvParm_var p;
            // For Absent the attribute is given no parameter and p stays null, which later skips
            // the check of its state.
            if (c.parm != Absent) {
                p = Literal(kind.magnitude, 1.0, c.parm == Enabled);
                PlantObject(holder, kind.attr, p);
            }
            PlantActivity(holder, kind.attr, c.flag);
            // Taken after the flag is planted, so the difference below counts the writes made by
            // Activate and not those of the set-up.
            const int writes = ActivityWrites(holder, kind.attr);
            // Drops whatever creating and planting have recorded, leaving the update flags set by
            // the call under test.
            KVRPlatformTest::ClearJournal();
            EXPECT_EQ(owner->Activate(kind.which, c.on ? TRUE : FALSE), S_OK);
            EXPECT_EQ(Activity(holder, kind.attr), c.flagAfter);
            EXPECT_EQ(ActivityWrites(holder, kind.attr) - writes, c.flagWrites);
            if (p) {
                // p is the handle that was planted, so this sees the stored parameter being
                // changed in place.
                EXPECT_EQ(p->IsEnabled() == KVRKpv::True, c.enabledAfter);
            }
            int updates = 0, elsewhere = 0;
            for (const auto& e : KVRPlatformTest::Journal())
                if (e.service == "KVRISpecObject::SetUpdateFlag") {
                    EXPECT_EQ(e.args.at(0), "0");
                    // Sorted by the identity of the feature asked. For the constraint owner, a
                    // flag cleared on the multi-extract itself would count as elsewhere.
                    ++(e.subject == KVRIdentity(owner->Flagged().get()) ? updates : elsewhere);
                }
            EXPECT_EQ(updates, c.updateFlag ? 1 : 0);
            EXPECT_EQ(elsewhere, 0) << "no other feature is asked for an update";
            // Neither TRUE nor FALSE, so the getter has to write its answer.
            KVRBoolean active = 7;
            EXPECT_EQ(owner->IsActive(kind.which, active), S_OK);
            // The answer follows the parameter's state and not the flag: {Enabled, 0, true} keeps
            // the flag at 0 and still reads TRUE.
            EXPECT_EQ(active, c.enabledAfter ? TRUE : FALSE);
        }
    });
}

TEST_F(ThresholdFamilyTest, ParameterWriteSwitchesTheStoredParameterFirst)
{
    ForEachThreshold([&](const OwnerRow& row, const ThresholdKind& kind) {
        const auto owner = row.make(container_);
        const KVRISpecObject_var holder = owner->Holder();
        // The old parameter is on and the new one off, so applying the new activity to the old one
        // makes a visible change before the replacement.
        const auto old = Literal(kind.magnitude, 1.0, true);
        PlantObject(holder, kind.attr, old);
        PlantActivity(holder, kind.attr, 1);
        const auto next = Literal(kind.magnitude, 2.0, false);
        EXPECT_EQ(owner->SetParameter(kind.which, next), S_OK);
        EXPECT_EQ(old->IsEnabled(), KVRKpv::False) << "the stored parameter switched off";
        // The flag planted as 1 goes to 0 along with the old parameter, through the same
        // switch-off that Activate performs.
        EXPECT_EQ(Activity(holder, kind.attr), 0);
        EXPECT_TRUE(KVRPlatformTest::Object(holder, kind.attr) == KVRISpecObject_var(next));
        EXPECT_EQ(next->IsEnabled(), KVRKpv::False) << "the new one is stored as it comes";
        KVRIKpvParm_var read;
        EXPECT_EQ(owner->GetParameter(kind.which, read), S_OK);
        EXPECT_TRUE(read == next);

        // A null parameter is written as a null value; no flag or activity is touched.
        const int writes = ActivityWrites(holder, kind.attr);
        // With null there is no new activity to apply, so the write count taken just before has to
        // stay the same.
        EXPECT_EQ(owner->SetParameter(kind.which, nullptr), S_OK);
        EXPECT_EQ(KVRPlatformTest::StateOf(holder, kind.attr), KVRPlatformTest::State::ValuedNull);
        EXPECT_EQ(ActivityWrites(holder, kind.attr), writes);
        EXPECT_EQ(next->IsEnabled(), KVRKpv::False);
        read = next;
        // The attribute does have a value here, a null one, and reading it fails just as a missing
        // parameter does.
        EXPECT_EQ(owner->GetParameter(kind.which, read), E_FAIL);
        EXPECT_FALSE(read) << "the out handle is overwritten";
    });
}

TEST_F(ThresholdFamilyTest, RefusedParameterWritePutsTheActivityBack)
{
    ForEachThreshold([&](const OwnerRow& row, const ThresholdKind& kind) {
        const auto owner = row.make(container_);
        const KVRISpecObject_var holder = owner->Holder();
        PlantObject(holder, kind.attr, Literal(kind.magnitude, 1.0, true));
        PlantActivity(holder, kind.attr, 1);
        // Disabled, unlike the stored one, so the setter has a switch to make first and therefore
        // something to put back when the write is refused.
        const auto next = Literal(kind.magnitude, 2.0, false);
        // The stored parameter is switched off before the new one is written, so a refusal comes
        // after the first change. The watched attribute must be as it was before the call.
        KVRExpectRefused(container_, {.call =
                                          [&] {
                                              // The refusal is switched on inside the call and
                                              // lifted straight after it, so it covers the setter
                                              // alone and not the planting above.
                                              KVRPlatformTest::SetRefuseWrites(holder, kind.attr, true);
                                              const HRESULT hr = owner->SetParameter(kind.which, next);
                                              KVRPlatformTest::SetRefuseWrites(holder, kind.attr, false);
                                              return hr;
                                          },
                                      .failure = E_FAIL,
                                      .watched = {{holder, {kind.attr}}}});
    });
}

TEST_F(ThresholdFamilyTest, ValueStoreMakesALiteralAndReadsItsStoredValue)
{
    ForEachThreshold([&](const OwnerRow& row, const ThresholdKind& kind) {
        const auto owner = row.make(container_);
        const KVRISpecObject_var holder = owner->Holder();
        // A non-zero start shows that the failing read still writes its out value, as 0.
        double v = 5;
        EXPECT_EQ(owner->GetValue(kind.which, v), E_FAIL) << "no parameter";
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(owner->SetValue(kind.which, 4.5), S_OK);
        // Kept so that the second store can be compared by identity: the first SetValue finds no
        // parameter and creates this literal, the second finds it and changes its value.
        const KVRISpecObject_var literal = KVRPlatformTest::Object(holder, kind.attr);
        const auto* magnitude = kvr::LiteralMagnitude(literal.get());
        // Guards the dereference that follows. It ends the check for this threshold only.
        ASSERT_NE(magnitude, nullptr);
        EXPECT_EQ(*magnitude, kind.magnitude);
        EXPECT_EQ(owner->GetValue(kind.which, v), S_OK);
        EXPECT_EQ(v, 4.5);
        EXPECT_EQ(owner->SetValue(kind.which, 6.0), S_OK);
        EXPECT_TRUE(KVRPlatformTest::Object(holder, kind.attr) == literal)
            << "the literal is updated in place";
        EXPECT_EQ(owner->GetValue(kind.which, v), S_OK);
        EXPECT_EQ(v, 6.0);

        // The literal stays in place but can no longer be seen as a stored value, so the read
        // fails and v goes from 6.0 to 0.
        kvr::SetLiteralWithoutParmAsStored(literal.get(), true);
        EXPECT_EQ(owner->GetValue(kind.which, v), E_FAIL) << "no stored-unit view";
        EXPECT_EQ(v, 0.0);
        kvr::SetLiteralWithoutParmAsStored(literal.get(), false);

        // A literal already exists at this point, so the refusal is met on the path that updates
        // it. Any failure code is accepted here, not one in particular.
        KVRPlatformTest::SetRefuseWrites(holder, kind.attr, true);
        EXPECT_TRUE(FAILED(owner->SetValue(kind.which, 7.0))) << "the store's refusal";
        KVRPlatformTest::SetRefuseWrites(holder, kind.attr, false);
    });
}

TEST_F(ThresholdFamilyTest, WithoutAccess)
{
    ForEachThreshold([&](const OwnerRow& row, const ThresholdKind& kind) {
        const auto owner = row.make(container_);
        const KVRISpecObject_var holder = owner->Holder();
        const auto p = Literal(kind.magnitude, 1.0, true);
        PlantObject(holder, kind.attr, p);
        PlantActivity(holder, kind.attr, 1);
        // Taken while the access is still there, as the reference for the comparison after all the
        // refused calls.
        const std::string before = KVRStateLine(holder, {kind.attr});
        owner->CutAccess();
        KVRPlatformTest::ClearJournal();

        double v = 5;
        EXPECT_EQ(owner->GetValue(kind.which, v), E_FAIL);
        EXPECT_EQ(v, 0.0);
        // Starts as the stored parameter, so an empty handle afterwards shows that the failing
        // getter clears it.
        KVRIKpvParm_var read = p;
        EXPECT_EQ(owner->GetParameter(kind.which, read), E_FAIL);
        EXPECT_FALSE(read);
        KVRBoolean active = TRUE;
        // The exception among the accessors: without access it succeeds and answers FALSE,
        // although the planted parameter is on and the flag is 1.
        EXPECT_EQ(owner->IsActive(kind.which, active), S_OK);
        EXPECT_EQ(active, FALSE);
        // Both directions have to fail, because switching off and switching on take different
        // paths when the access is there.
        EXPECT_EQ(owner->Activate(kind.which, FALSE), E_FAIL);
        EXPECT_EQ(owner->Activate(kind.which, TRUE), E_FAIL);
        EXPECT_EQ(owner->SetValue(kind.which, 2.0), E_FAIL);
        // The new parameter is off, so if the setter still switched the stored one before failing,
        // the check of p below would see it.
        EXPECT_EQ(owner->SetParameter(kind.which, Literal(kind.magnitude, 3.0, false)), E_FAIL);

        EXPECT_EQ(KVRStateLine(holder, {kind.attr}), before);
        EXPECT_EQ(p->IsEnabled(), KVRKpv::True);
        // The failed switch-off must not clear an update flag either, which a successful one on an
        // enabled parameter does.
        EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::SetUpdateFlag"), 0);
    });
}

} // namespace
