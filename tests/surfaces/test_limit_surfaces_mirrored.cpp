// The mirrored extents of the extrusion and the cylinder: the extrusion replaces a relation that no
// longer drives its second length, the cylinder makes its own once and only switches it after.

#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXCylinder.h"
#include "KVRIWFXExtrude.h"
#include "KVRLimitSurfaceFixture.h"

#include <functional>
#include <string>

namespace {

using Feature = KVRISpecObject_var;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// The two mirrored features seen alike.
struct Mirrored {
    const char* lateType;
    // The feature name given to the relation that the feature makes for itself.
    const char* relationName;
    // Takes an unsigned char and not a bool, because the tests also pass 2, which the features
    // treat differently from TRUE.
    std::function<HRESULT(const Feature&, unsigned char)> set;
    // Checks for S_OK inside, so every use also asserts that reading the flag succeeds, even under
    // a fault.
    std::function<bool(const Feature&)> get;
    std::function<HRESULT(const Feature&, const KVRIKpvParm_var&)> setLength1, setLength2;
};

// The extrusion checks that its stored relation still drives the current second length before
// using it again.
const Mirrored kExtrude{
    "WFXExtrude",
    "Mirrored Extent",
    [](const Feature& f, unsigned char v) { return KVRIWFXExtrude_var(f)->SetMirroredExtent(v); },
    [](const Feature& f) {
        // 7 is neither TRUE nor FALSE, so a getter that leaves it alone is not taken for a
        // mirrored extent.
        unsigned char v = 7;
        EXPECT_EQ(KVRIWFXExtrude_var(f)->GetMirroredExtent(v), S_OK);
        return v == TRUE;
    },
    [](const Feature& f, const KVRIKpvParm_var& p) { return KVRIWFXExtrude_var(f)->SetLength1(p); },
    [](const Feature& f, const KVRIKpvParm_var& p) { return KVRIWFXExtrude_var(f)->SetLength2(p); },
};
// Called just like the extrusion, but the cylinder trusts its stored relation and never looks at
// what it links.
const Mirrored kCylinder{
    "WFXCylinder",
    "SymRel",
    [](const Feature& f, unsigned char v) { return KVRIWFXCylinder_var(f)->SetMirroredExtent(v); },
    [](const Feature& f) {
        unsigned char v = 7;
        EXPECT_EQ(KVRIWFXCylinder_var(f)->GetMirroredExtent(v), S_OK);
        return v == TRUE;
    },
    [](const Feature& f, const KVRIKpvParm_var& p) { return KVRIWFXCylinder_var(f)->SetLength1(p); },
    [](const Feature& f, const KVRIKpvParm_var& p) { return KVRIWFXCylinder_var(f)->SetLength2(p); },
};

class LimitSurfaceMirroredTest : public KVRLimitSurfaceFixture {
protected:
    struct Lengths {
        Feature feature;
        KVRIKpvParm_var first, second;
    };
    // Gives a new feature with a first length of 10.0 and a second of 3.0. When first is false,
    // the first length stays unvalued and its handle in the result is null.
    Lengths WithLengths(const Mirrored& m, bool first = true)
    {
        Lengths l{Make(m.lateType), first ? Length(10.0, "First") : KVRIKpvParm_var(), Length(3.0, "Second")};
        if (first) {
            EXPECT_EQ(m.setLength1(l.feature, l.first), S_OK);
        }
        EXPECT_EQ(m.setLength2(l.feature, l.second), S_OK);
        return l;
    }
    // Makes a relation foreign to the feature that drives the given length from an input of its
    // own, so a test can see whether the mirrored extent takes the length over or hands it back.
    KVRIKpvRelation_var Driving(const KVRIKpvParm_var& output, double factor)
    {
        const KVRIKpvRelationFactory_var relations(container_.get());
        const KVRIKpvRelation_var r = relations->CreateLinearRelation("Other", "comment", "family",
                                                                      Length(1.0, "In"), output, factor, 0.0);
        // Switched on here because the tests need it as the active driver before they touch the
        // mirrored extent.
        r->SwitchOn();
        return r;
    }
};

// The steps both features share: on, off, on again with the same relation.
void OnOffOn(const Mirrored& m, const Feature& f, const KVRIKpvParm_var& first, const KVRIKpvParm_var& second,
             KVRIKpvRelation_var& made)
{
    // Runs with a first length of 10.0 and leaves it at 12.0, with the relation switched on and
    // handed back through made; the calling tests build on that state.
    EXPECT_EQ(m.set(f, TRUE), S_OK);
    made = KVRIKpvRelation_var(KVRPlatformTest::Object(f, "Formula"));
    ASSERT_TRUE(made);
    EXPECT_EQ(KVRISpecObject_var(made)->GetFeatureName(), KVRUnicodeString(m.relationName));
    EXPECT_TRUE(made->IsSwitchedOn() == KVRKpv::True);
    EXPECT_TRUE(m.get(f));
    EXPECT_TRUE(second->GetDrivingRelation() == made);
    // Changed while the relation is on, to show a live link and not a value copied once at
    // creation.
    first->SetValue(12.0);
    EXPECT_EQ(second->GetValueObject()->ToReal(), 12.0) << "the second length follows the first";

    EXPECT_EQ(m.set(f, FALSE), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(f, "Formula") == made) << "kept, switched off";
    EXPECT_FALSE(made->IsSwitchedOn() == KVRKpv::True);
    // Switching off zeroes the second length; it brings back neither the original 3.0 nor keeps
    // the last 12.0.
    EXPECT_EQ(second->GetValueObject()->ToReal(), 0.0);
    EXPECT_FALSE(m.get(f));

    EXPECT_EQ(m.set(f, TRUE), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(f, "Formula") == made) << "the same relation";
    EXPECT_TRUE(made->IsSwitchedOn() == KVRKpv::True);
    // The relation is evaluated again when it is switched on, so 0.0 becomes the first length's
    // current 12.0.
    EXPECT_EQ(second->GetValueObject()->ToReal(), 12.0);
}

TEST_F(LimitSurfaceMirroredTest, ExtrusionReplacesARelationThatNoLongerDrivesItsSecondLength)
{
    const Lengths l = WithLengths(kExtrude);
    KVRIKpvRelation_var made;
    OnOffOn(kExtrude, l.feature, l.first, l.second, made);
    EXPECT_TRUE(IsChild(l.feature, made));
    EXPECT_EQ(Relations(), 1) << "no second one";

    // The stored relation still drives the former second length, so switching it on again would
    // leave this one undriven.
    const KVRIKpvParm_var replaced = Length(5.0, "Replaced");
    EXPECT_EQ(kExtrude.setLength2(l.feature, replaced), S_OK);
    EXPECT_EQ(kExtrude.set(l.feature, TRUE), S_OK);
    const KVRIKpvRelation_var renewed = StoredRelation(l.feature);
    ASSERT_TRUE(renewed);
    EXPECT_FALSE(renewed == made);
    EXPECT_FALSE(On(made)) << "the old relation is left off";
    EXPECT_FALSE(IsChild(l.feature, made)) << "and detached";
    EXPECT_TRUE(On(renewed));
    EXPECT_TRUE(IsChild(l.feature, renewed));
    EXPECT_TRUE(replaced->GetDrivingRelation() == renewed);
    // 12.0 is the value OnOffOn left in the first length, so the new relation takes the same input
    // as the old.
    EXPECT_EQ(ValueOf(replaced), 12.0);
}

TEST_F(LimitSurfaceMirroredTest, CylinderMakesItsRelationOnceAndOnlySwitchesIt)
{
    const Lengths l = WithLengths(kCylinder);
    KVRIKpvRelation_var made;
    OnOffOn(kCylinder, l.feature, l.first, l.second, made);
    EXPECT_TRUE(IsChild(l.feature, made));
    EXPECT_EQ(Relations(), 1);

    // After this the stored relation links a length that is no longer the cylinder's second one,
    // the situation in which the extrusion makes a new relation.
    const KVRIKpvParm_var replaced = Length(5.0, "Replaced");
    EXPECT_EQ(kCylinder.setLength2(l.feature, replaced), S_OK);
    EXPECT_EQ(kCylinder.set(l.feature, FALSE), S_OK);
    EXPECT_EQ(ValueOf(replaced), 0.0) << "the current second length is zeroed";
    EXPECT_EQ(kCylinder.set(l.feature, 2), S_OK) << "any request but FALSE switches on";
    EXPECT_EQ(Relations(), 1) << "no relation is created";
    EXPECT_TRUE(StoredRelation(l.feature) == made);
    EXPECT_TRUE(On(made)) << "switched on whatever it links";
    EXPECT_FALSE(replaced->GetDrivingRelation());
    // The getter goes by the state of the stored relation, so it answers TRUE although the current
    // second length has no driver.
    EXPECT_TRUE(kCylinder.get(l.feature));
}

TEST_F(LimitSurfaceMirroredTest, NothingToCreateIsNoSuccess)
{
    for (const Mirrored* m : {&kExtrude, &kCylinder}) {
        SCOPED_TRACE(m->lateType);
        // Each row takes away one thing a new relation needs: its input, the factory, or the
        // factory's result.
        const struct {
            const char* what;
            bool first;
            std::function<void()> arm;
        } rows[] = {
            {"first length unvalued", false, [] {}},
            {"no relation factory", true,
             [this] { KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, true); }},
            {"a factory that makes none", true,
             [this] { kvr::SetLinearRelationMakesNone(container_.get(), true); }},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            KVRPlatformTest::ResetFaults();
            // The feature and its foreign driver are built while everything still works, because
            // Driving uses the same container's factory that the row switches off afterwards.
            const Lengths l = WithLengths(*m, row.first);
            const KVRIKpvRelation_var former = Driving(l.second, 2.0);
            // Includes the foreign driver, so an equal count later means that no relation was
            // added and none was lost.
            const int relations = Relations();
            row.arm();
            EXPECT_EQ(m->set(l.feature, TRUE), E_FAIL);
            EXPECT_EQ(StateOf(l.feature, "Formula"), State::Unvalued);
            EXPECT_EQ(Relations(), relations);
            EXPECT_TRUE(On(former)) << "the second length keeps its driver";
            EXPECT_TRUE(l.second->GetDrivingRelation() == former);
            EXPECT_FALSE(m->get(l.feature));
            // Container switches outlive ResetFaults.
            KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, false);
            kvr::SetLinearRelationMakesNone(container_.get(), false);
        }
        KVRPlatformTest::ResetFaults();
        const Lengths fresh = WithLengths(*m);
        const int relations = Relations();
        EXPECT_EQ(m->set(fresh.feature, FALSE), S_OK) << "nothing to switch off";
        // With no relation stored, 2 returns S_OK without making one; with one stored, the
        // cylinder switches it on for the same 2.
        EXPECT_EQ(m->set(fresh.feature, 2), S_OK) << "only TRUE asks for a relation";
        EXPECT_EQ(StateOf(fresh.feature, "Formula"), State::Unvalued);
        EXPECT_EQ(Relations(), relations);
        EXPECT_FALSE(m->get(fresh.feature));
    }
}

// A relation the update detached stays in Formula when no other can be made.
TEST_F(LimitSurfaceMirroredTest, ExtrusionKeepsItsDetachedRelationWhenNoneCanReplaceIt)
{
    const Lengths l = WithLengths(kExtrude);
    EXPECT_EQ(kExtrude.set(l.feature, TRUE), S_OK);
    const KVRIKpvRelation_var made = StoredRelation(l.feature);
    // A new second length leaves the stored relation driving the wrong one, which forces the
    // extrusion to look for a replacement.
    EXPECT_EQ(kExtrude.setLength2(l.feature, Length(5.0)), S_OK);
    kvr::SetLinearRelationMakesNone(container_.get(), true);
    EXPECT_EQ(kExtrude.set(l.feature, TRUE), E_FAIL);
    // Formula must still hold the former relation after the failed attempt, and not be left empty.
    EXPECT_TRUE(StoredRelation(l.feature) == made);
}

TEST_F(LimitSurfaceMirroredTest, AnotherRelationDrivingTheSecondLengthGivesWay)
{
    for (const Mirrored* m : {&kExtrude, &kCylinder}) {
        SCOPED_TRACE(m->lateType);
        const Lengths l = WithLengths(*m);
        const KVRIKpvRelation_var other = Driving(l.second, 4.0);
        EXPECT_EQ(m->set(l.feature, TRUE), S_OK);
        EXPECT_FALSE(On(other));
        EXPECT_TRUE(l.second->GetDrivingRelation() == StoredRelation(l.feature));
        // 10.0 is the first length's value, so the length really follows the mirrored relation and
        // not the foreign one with its input of 1.0 and factor 4.0.
        EXPECT_EQ(ValueOf(l.second), 10.0);

        // Switched off, the mirrored extent gives way to the other driver again, and back.
        EXPECT_EQ(m->set(l.feature, FALSE), S_OK);
        // The first round took over while creating a relation; this one finds a relation already
        // stored, and that path has to switch the foreign driver off as well.
        other->SwitchOn();
        EXPECT_EQ(m->set(l.feature, TRUE), S_OK);
        EXPECT_FALSE(On(other));
        EXPECT_TRUE(l.second->GetDrivingRelation() == StoredRelation(l.feature));
    }
}

// A relation that cannot be stored is taken back; a feature out of reach makes none.
TEST_F(LimitSurfaceMirroredTest, ARelationThatCannotBeStoredIsTakenBack)
{
    for (const Mirrored* m : {&kExtrude, &kCylinder}) {
        SCOPED_TRACE(m->lateType);
        const Lengths l = WithLengths(*m);
        const KVRIKpvRelation_var former = Driving(l.second, 2.0);
        // Only the write to Formula is refused, so the relation is made first and then has to be
        // undone.
        KVRPlatformTest::SetRefuseWrites(l.feature, "Formula", true);
        EXPECT_EQ(m->set(l.feature, TRUE), E_FAIL);
        KVRPlatformTest::ResetFaults();
        EXPECT_EQ(StateOf(l.feature, "Formula"), State::Unvalued);
        // A relation in use is a child of its feature, so an empty list shows that the new one was
        // detached again.
        EXPECT_EQ(KVRPlatformTest::Children(l.feature).size(), 0u);
        EXPECT_TRUE(l.second->GetDrivingRelation() == former);

        // Without a former driver, nothing else would give the second length its value back.
        const Lengths alone = WithLengths(*m);
        // The new relation may already have set the second length to 10.0, so undoing it has to
        // put 3.0 back explicitly.
        KVRPlatformTest::SetRefuseWrites(alone.feature, "Formula", true);
        EXPECT_EQ(m->set(alone.feature, TRUE), E_FAIL);
        KVRPlatformTest::ResetFaults();
        EXPECT_EQ(alone.second->GetValueObject()->ToReal(), 3.0);
        EXPECT_FALSE(alone.second->GetDrivingRelation());

        // Each lambda has a type of its own, so both are wrapped in std::function to let the
        // braced list have a single element type.
        for (const auto& arm : {std::function<void(const Feature&)>(
                                    [](const Feature& f) { KVRPlatformTest::SetNoAttrAccess(f, true); }),
                                std::function<void(const Feature&)>(
                                    [](const Feature& f) { KVRPlatformTest::SetNoAttrSet(f, true); })}) {
            const Lengths g = WithLengths(*m);
            const int relations = Relations();
            arm(g.feature);
            // Here the fault is met before a relation is made, unlike the refused write above, so
            // the count of relations must not move.
            EXPECT_EQ(m->set(g.feature, TRUE), E_FAIL);
            EXPECT_EQ(m->set(g.feature, FALSE), E_FAIL);
            // Even with the attributes out of reach the getter returns S_OK and answers that the
            // extent is not mirrored.
            EXPECT_FALSE(m->get(g.feature));
            KVRPlatformTest::ResetFaults();
            EXPECT_EQ(Relations(), relations) << "nothing made";
        }
    }
}

TEST_F(LimitSurfaceMirroredTest, AStoredObjectThatIsNoRelationIsLeftAlone)
{
    for (const Mirrored* m : {&kExtrude, &kCylinder}) {
        SCOPED_TRACE(m->lateType);
        const Lengths l = WithLengths(*m);
        const Feature point = Make("WFXPoint");
        // Planted past the setters, so that Formula is valued but its content cannot be used as a
        // relation.
        KVRPlatformTest::PlantObject(l.feature, "Formula", KVRBaseUnknown_var(point));
        // An occupied Formula counts as nothing to do: the call succeeds, makes no relation and
        // does not overwrite the point.
        EXPECT_EQ(m->set(l.feature, TRUE), S_OK);
        EXPECT_TRUE(KVRPlatformTest::Object(l.feature, "Formula") == point);
        EXPECT_EQ(Relations(), 0);
        // Success of the set does not mean a mirrored extent; the getter finds no relation that is
        // on and answers no.
        EXPECT_FALSE(m->get(l.feature));
    }
}

} // namespace
