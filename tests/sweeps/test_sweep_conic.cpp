// The conic sweep: guides kept as curves or as extended guides converted in place (no conversion may
// lose its curve), the conic parameter's protocol over both positions, and the write classes.

#include "KVRIWFXSweepCircle.h"
#include "KVRIWFXSweepConic.h"
#include "KVRIWFXSweepSegment.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRSweepFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

using List = std::vector<KVRISpecObject_var>;

// Works on a sweep of kind 3. The tests call the interface through conic_ and check the results on
// to_, the type object in which the guides, the parameter and the options are stored.
class SweepConicTest : public KVRKindSweepFixture<KVRIWFXSweepConic_var, 3> {
protected:
    // The curves are released before the base tears down, so the list does not keep handles to
    // them longer than the fixture.
    void TearDown() override
    {
        curves_.clear();
        KVRKindSweepFixture::TearDown();
    }

    // `n` plain curves G1.. as the guides.
    void PlantGuides(int n)
    {
        // Starts from an empty list, but curves_ is not emptied. Call this once per test: a second
        // call would break the rule that curves_[i - 1] is guide i.
        KVRPlatformTest::PlantEmptyList(to_, "Guide");
        for (int i = 1; i <= n; ++i) {
            curves_.push_back(Make("WFXLine", "G" + std::to_string(i)));
            PlantObject(to_, "Guide", curves_.back());
        }
    }
    // Gives the entry as stored, which may be a plain curve or an extended guide. The interface's
    // GetGuide looks through an extended guide and gives its curve instead.
    KVRISpecObject_var Entry(int position) { return Object(to_, "Guide", position); }
    static bool IsExtended(const KVRISpecObject_var& entry)
    {
        return entry && entry->GetLateTypeName().str() == "WFXSweepConicExtendedGuide";
    }
    // Counts in the whole container, not in the guide list, so a guide that was made but never
    // listed, or not deleted after a failure, is found too.
    int LiveExtendedGuides() const
    {
        return KVRPlatformTest::LiveFeatures(container_, "WFXSweepConicExtendedGuide");
    }

    // Another name for the base's handle, not a second handle, so there is nothing to release for
    // it in TearDown.
    KVRIWFXSweepConic_var& conic_ = kind_;
    List curves_;
};

// --- guides ---

TEST_F(SweepConicTest, AnglesConvertAPlainGuideInPlaceAndKeepItsCurve)
{
    PlantGuides(3);
    int count = 0;
    EXPECT_EQ(conic_->GetGuideCount(count), S_OK);
    EXPECT_EQ(count, 3);
    // All outputs start with something in them, to show that the failing read clears the three
    // handles and the type.
    KVRISpecObject_var reference = curves_[0];
    KVRIKpvParm_var first = Angle(1.0, "X"), second = first;
    int type = 7;
    EXPECT_EQ(conic_->GetGuideAngles(reference, first, second, type, 2), E_FAIL) << "a plain entry";
    EXPECT_FALSE(reference || first || second);
    EXPECT_EQ(type, 0);

    const auto ref = Make("WFXPlane", "Ref");
    const auto a1 = Angle(10.0, "A1"), a2 = Angle(20.0, "A2");
    // The last two arguments are the law type and the position. Entry 2 of 3 is plain, so a new
    // extended guide takes its place, with the curve stored inside it.
    EXPECT_EQ(conic_->SetGuideAngles(ref, a1, a2, 2, 2), S_OK);
    const KVRISpecObject_var guide = Entry(2);
    ASSERT_TRUE(IsExtended(guide));
    EXPECT_EQ(Object(guide, "Guide"), curves_[1]);
    EXPECT_EQ(Object(guide, "Reference"), ref);
    EXPECT_EQ(Object(guide, "Angle", 1), KVRISpecObject_var(a1));
    EXPECT_EQ(Object(guide, "Angle", 2), KVRISpecObject_var(a2));
    EXPECT_EQ(Integer(guide, "AngleLawType"), 2);
    // The extended guide belongs to the type object, but the curve is an input that other features
    // may use, so it must not get an owner.
    EXPECT_EQ(KVRPlatformTest::Owner(guide), to_);
    EXPECT_FALSE(KVRPlatformTest::Owner(curves_[1])) << "an input curve is never captured";
    // Still three: the extended guide replaced the curve at its position and was not inserted
    // beside it.
    EXPECT_EQ(Count(to_, "Guide"), 3);
    KVRISpecObject_var curve;
    EXPECT_EQ(conic_->GetGuide(curve, 2), S_OK);
    EXPECT_EQ(curve, curves_[1]);
    EXPECT_EQ(conic_->GetGuideAngles(reference, first, second, type, 2), S_OK);
    EXPECT_EQ(reference, ref);
    EXPECT_EQ(first, a1);
    EXPECT_EQ(second, a2);
    EXPECT_EQ(type, 2);

    // A law with no reference at 3.
    const KVRIKpvLaw_var law(Law("L"));
    // Unlike SetGuideAngles, this call takes no type: storing a law sets AngleLawType to 4 by
    // itself.
    EXPECT_EQ(conic_->SetGuideAngleLaw(nullptr, law, 3), S_OK);
    ASSERT_TRUE(IsExtended(Entry(3)));
    EXPECT_EQ(StateOf(Entry(3), "Reference"), State::Unvalued);
    EXPECT_EQ(Integer(Entry(3), "AngleLawType"), 4);
    KVRIKpvLaw_var gotLaw;
    // Filled first to show that it is cleared. A guide without a reference is still read with
    // S_OK, so callers have to test the handle.
    reference = ref;
    EXPECT_EQ(conic_->GetGuideAngleLaw(reference, gotLaw, 3), S_OK);
    EXPECT_FALSE(reference);
    EXPECT_EQ(gotLaw, law);

    // Only a second angle: converted, no angle written, the type given.
    EXPECT_EQ(conic_->SetGuideAngles(nullptr, nullptr, a2, 3, 1), S_OK);
    ASSERT_TRUE(IsExtended(Entry(1)));
    EXPECT_EQ(Object(Entry(1), "Guide"), curves_[0]);
    // The second angle is dropped while the call returns S_OK: without a first angle there is none
    // at position 1 for it to follow.
    EXPECT_EQ(Count(Entry(1), "Angle"), 0);
    EXPECT_EQ(Integer(Entry(1), "AngleLawType"), 3);
    EXPECT_EQ(Count(to_, "Guide"), 3);
}

TEST_F(SweepConicTest, RemovingAReferenceKeepsTheAnglesAndNeverConverts)
{
    PlantGuides(2);
    const auto ref = Make("WFXPlane", "Ref");
    const auto a1 = Angle(10.0, "A1");
    const KVRISpecObject_var law = Law("L");
    ASSERT_EQ(conic_->SetGuideAngles(ref, a1, nullptr, 1, 1), S_OK);
    const KVRISpecObject_var guide = Entry(1);
    // Planted in the store, since SetGuideAngleLaw would turn the type into 4. The type is 1 up to
    // here, so the 0 below shows that the removal resets it.
    PlantObject(guide, "AngleLaw", law);
    PlantBoolean(guide, "AngleLawInv", true);
    EXPECT_EQ(conic_->RemoveGuideReference(1), S_OK);
    EXPECT_EQ(StateOf(guide, "Reference"), State::Unvalued);
    EXPECT_EQ(Integer(guide, "AngleLawType"), 0);
    EXPECT_EQ(Object(guide, "Angle", 1), KVRISpecObject_var(a1));
    EXPECT_EQ(Object(guide, "AngleLaw"), law);
    unsigned char inverted = FALSE;
    EXPECT_EQ(conic_->GetGuideAngleLawInv(1, inverted), S_OK);
    EXPECT_EQ(inverted, TRUE);

    // A plain entry has no reference to take away. The call fails instead of converting it, and
    // the one extended guide counted is that of position 1.
    EXPECT_EQ(conic_->RemoveGuideReference(2), E_FAIL);
    EXPECT_EQ(Entry(2), curves_[1]) << "stays plain";
    EXPECT_EQ(LiveExtendedGuides(), 1);
}

TEST_F(SweepConicTest, ANullGuideRemovesAPlainEntryButOnlyClearsAnExtendedOnesCurve)
{
    PlantGuides(3);
    // The list is now plain, plain, extended. Removing entry 1 moves the extended guide from
    // position 3 to 2, which is why it is looked up there.
    ASSERT_EQ(conic_->SetGuideAngles(Make("WFXPlane", "Ref"), nullptr, nullptr, 0, 3), S_OK);
    EXPECT_EQ(conic_->SetGuide(nullptr, 1), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 2);
    EXPECT_EQ(Entry(1), curves_[1]);
    const KVRISpecObject_var guide = Entry(2);
    ASSERT_TRUE(IsExtended(guide));
    // Removing the entry would lose the reference and the angles held in the extended guide. So
    // its curve is unvalued and the count stays at 2.
    EXPECT_EQ(conic_->SetGuide(nullptr, 2), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 2);
    EXPECT_EQ(Entry(2), guide);
    EXPECT_EQ(StateOf(guide, "Guide"), State::Unvalued);
    KVRISpecObject_var curve = curves_[0];
    // Success with a null curve: an extended guide may stand in the list without one.
    EXPECT_EQ(conic_->GetGuide(curve, 2), S_OK);
    EXPECT_FALSE(curve);
    const auto other = Make("WFXLine", "Other");
    // The same extended guide takes the new curve. No new guide is made, so the reference set
    // earlier is still there.
    EXPECT_EQ(conic_->SetGuide(other, 2), S_OK);
    EXPECT_EQ(Object(guide, "Guide"), other);
    EXPECT_EQ(Object(guide, "Reference")->GetFeatureName().str(), "Ref") << "its inputs stay";
    EXPECT_EQ(conic_->SetGuide(other, 1), S_OK);
    EXPECT_EQ(Entry(1), other) << "a plain entry is replaced";
}

TEST_F(SweepConicTest, AppendingHasNoLimitButInsertionStopsAtFive)
{
    PlantGuides(4);
    const auto g = Make("WFXLine", "New");
    // The list holds four, so 5 is the append position. Position 6 would leave a gap.
    EXPECT_EQ(conic_->SetGuide(g, 6), E_FAIL) << "count + 2";
    EXPECT_EQ(conic_->InsertGuide(g, 2), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 5);
    EXPECT_EQ(Entry(2), g);
    // The list holds five now, so insertion is refused at any position, while SetGuide can still
    // append at 6 and 7. The same curve may be listed more than once.
    EXPECT_EQ(conic_->InsertGuide(g, 1), E_FAIL);
    EXPECT_EQ(conic_->SetGuide(g, 6), S_OK);
    EXPECT_EQ(conic_->SetGuide(g, 7), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 7);
    EXPECT_EQ(conic_->RemoveGuide(8), E_FAIL);
    EXPECT_EQ(conic_->RemoveGuide(7), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 6);
    KVRISpecObject_var got;
    // Position 7 is gone, since six remain, and 0 is out of range because positions count from 1.
    EXPECT_EQ(conic_->GetGuide(got, 7), E_FAIL);
    EXPECT_FALSE(got);
    EXPECT_EQ(conic_->GetGuide(got, 0), E_FAIL);
}

TEST_F(SweepConicTest, TheAngleLawsInversionLivesOnExtendedGuidesOnly)
{
    PlantGuides(2);
    ASSERT_EQ(conic_->SetGuideAngles(Make("WFXPlane", "Ref"), nullptr, nullptr, 0, 2), S_OK);
    unsigned char inverted = TRUE;
    EXPECT_EQ(conic_->GetGuideAngleLawInv(0, inverted), E_FAIL);
    EXPECT_EQ(inverted, FALSE);
    EXPECT_EQ(conic_->GetGuideAngleLawInv(1, inverted), E_FAIL) << "a plain entry";
    KVRPlatformTest::TraceStore(true);
    // The getter fails on a plain entry but hands out FALSE, which equals the argument, so the
    // setter returns before it looks for an extended guide. TRUE has to be written and so fails.
    EXPECT_EQ(conic_->SetGuideAngleLawInv(1, FALSE), S_OK) << "early read";
    EXPECT_EQ(conic_->SetGuideAngleLawInv(1, TRUE), E_FAIL);
    EXPECT_EQ(conic_->SetGuideAngleLawInv(3, TRUE), E_FAIL);
    // The refused calls for positions 1 and 3 must not fall through to the extended guide at 2.
    EXPECT_EQ(KVRSweepFixture::WritesOn(Entry(2)), 0);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(conic_->SetGuideAngleLawInv(2, TRUE), S_OK);
    EXPECT_EQ(conic_->GetGuideAngleLawInv(2, inverted), S_OK);
    EXPECT_EQ(inverted, TRUE);
    // TRUE is stored, but it can no longer be read and comes back as FALSE. The argument therefore
    // looks like a change, and the write that follows has no key to go to.
    KVRPlatformTest::SetKeyUnresolvable("WFXSweepConicExtendedGuide", "AngleLawInv", true);
    EXPECT_EQ(conic_->SetGuideAngleLawInv(2, TRUE), E_FAIL) << "reads FALSE, cannot write";
    // The switch is set on a type name and not on one object, so it has to be turned off by hand
    // to leave other guides readable.
    KVRPlatformTest::SetKeyUnresolvable("WFXSweepConicExtendedGuide", "AngleLawInv", false);
}

TEST_F(SweepConicTest, AReferenceAtCountPlusOneAppendsAGuideWithoutCurve)
{
    PlantGuides(1);
    // Position 2 is one past the count and could be appended, but with no reference and no angle
    // there is nothing to keep in a new guide. The type alone does not make one.
    EXPECT_EQ(conic_->SetGuideAngles(nullptr, nullptr, nullptr, 2, 2), E_FAIL) << "no input, no target";
    // Now there is a reference, but position 3 is two past the count.
    EXPECT_EQ(conic_->SetGuideAngles(Make("WFXPlane", "Ref"), nullptr, nullptr, 0, 3), E_FAIL);
    EXPECT_EQ(Count(to_, "Guide"), 1);
    EXPECT_EQ(conic_->SetGuideAngles(Make("WFXPlane", "Ref"), nullptr, nullptr, 0, 2), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 2);
    ASSERT_TRUE(IsExtended(Entry(2)));
    EXPECT_EQ(StateOf(Entry(2), "Guide"), State::Unvalued);
    KVRISpecObject_var curve = curves_[0];
    EXPECT_EQ(conic_->GetGuide(curve, 2), S_OK);
    EXPECT_FALSE(curve);
}

TEST_F(SweepConicTest, ABRepCurveMovesUnderItsExtendedGuide)
{
    KVRPlatformTest::PlantEmptyList(to_, "Guide");
    // A selection on a boundary representation, made in the container, serves as the curve here in
    // place of a feature.
    const KVRISpecObject_var brep = KVRPlatformTest::MakeBRepSelection(container_, 7);
    PlantObject(to_, "Guide", brep);
    ASSERT_EQ(conic_->SetGuideAngles(Make("WFXPlane", "Ref"), nullptr, nullptr, 0, 1), S_OK);
    const KVRISpecObject_var guide = Entry(1);
    ASSERT_TRUE(IsExtended(guide));
    EXPECT_EQ(Object(guide, "Guide"), brep);
    // In contrast to a plain feature, the selection is owned by what holds it, so the conversion
    // has to pass it on to the extended guide.
    EXPECT_EQ(KVRPlatformTest::Owner(brep), guide);
    KVRISpecObject_var curve;
    EXPECT_EQ(conic_->GetGuide(curve, 1), S_OK);
    EXPECT_EQ(curve, brep);
}

// A conversion that cannot be completed takes its new guide away again: the curve stays listed.
TEST_F(SweepConicTest, AFailedConversionLeavesTheCurveWhereItWas)
{
    PlantGuides(2);
    const auto ref = Make("WFXPlane", "Ref");
    // `fault` turns an obstacle on or off. Each one stops the conversion at another step: no
    // factory, no object made, the curve not stored in the new guide, or the guide not stored in
    // the list.
    const struct {
        const char* name;
        std::function<void(bool)> fault;
        bool appendFails; // at count + 1 there is no curve to store
    } cases[] = {
        {"no private factory",
         [&](bool on) { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, on); }, true},
        {"makes none",
         [&](bool on) { kvr::SetCreatorMakesNone(container_.get(), "CreateSweepConicExtendedGuide", on); },
         true},
        {"curve refused by the guide",
         [&](bool on) { KVRPlatformTest::SetKeyUnresolvable("WFXSweepConicExtendedGuide", "Guide", on); },
         false},
        {"list refuses the guide", [&](bool on) { KVRPlatformTest::SetRefuseWrites(to_, "Guide", on); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault(true);
        EXPECT_EQ(conic_->SetGuideAngles(ref, Angle(1.0, "A"), nullptr, 1, 2), E_FAIL);
        if (c.appendFails) {
            EXPECT_EQ(conic_->SetGuideAngleLaw(ref, KVRIKpvLaw_var(Law("L")), 3), E_FAIL) << "count + 1";
        }
        // Lifted before the checks, so the reads see the store as it is and the next case meets
        // its own obstacle alone.
        c.fault(false);
        EXPECT_EQ(Count(to_, "Guide"), 2);
        EXPECT_EQ(Entry(2), curves_[1]);
        EXPECT_EQ(Object(to_, "Guide", 1), curves_[0]);
        // A guide that could not be finished must be deleted and not merely left out of the list.
        EXPECT_EQ(LiveExtendedGuides(), 0);
    }
    // After all four failures the same call goes through, so none of them left the entry in a
    // state that blocks a later conversion.
    EXPECT_EQ(conic_->SetGuideAngles(ref, Angle(1.0, "A"), nullptr, 1, 2), S_OK)
        << "once nothing stands in the way";
    EXPECT_EQ(LiveExtendedGuides(), 1);
}

// Writes into an extended guide report what the store answered.
TEST_F(SweepConicTest, ARefusedWriteIntoAnExtendedGuideFails)
{
    PlantGuides(1);
    const auto ref = Make("WFXPlane", "Ref");
    ASSERT_EQ(conic_->SetGuideAngles(ref, nullptr, nullptr, 0, 1), S_OK);
    const KVRISpecObject_var guide = Entry(1);
    // Each call writes several attributes, and here one of them is refused at a time. The
    // attribute named is on the extended guide, not on the type object.
    const struct {
        const char* attribute;
        std::function<HRESULT()> write;
    } cases[] = {
        {"Guide", [&] { return conic_->SetGuide(Make("WFXLine", "Other"), 1); }},
        {"Reference", [&] { return conic_->SetGuideAngles(ref, nullptr, nullptr, 0, 1); }},
        {"Reference", [&] { return conic_->RemoveGuideReference(1); }},
        {"Angle", [&] { return conic_->SetGuideAngles(ref, Angle(1.0, "A"), nullptr, 0, 1); }},
        {"AngleLaw", [&] { return conic_->SetGuideAngleLaw(ref, KVRIKpvLaw_var(Law("L")), 1); }},
        {"AngleLawType", [&] { return conic_->SetGuideAngles(ref, nullptr, nullptr, 3, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        KVRPlatformTest::SetRefuseWrites(guide, c.attribute, true);
        EXPECT_EQ(c.write(), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(guide, c.attribute, false);
    }
    EXPECT_EQ(Object(guide, "Guide"), curves_[0]);
    // The law case would have set the type to 4 and the last case to 3. It is still 0, so a
    // refused law ends the call before the type is written.
    EXPECT_EQ(Integer(guide, "AngleLawType"), 0);
}

TEST_F(SweepConicTest, WithoutTypeObjectEveryGuideMethodFails)
{
    const KVRIWFXSweepConic_var bare(Bare());
    KVRISpecObject_var out = Make("WFXLine");
    int count = 9;
    EXPECT_EQ(bare->GetGuide(out, 1), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(bare->GetGuideCount(count), E_FAIL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(bare->SetGuide(Make("WFXLine"), 1), E_FAIL);
    EXPECT_EQ(bare->InsertGuide(Make("WFXLine"), 1), E_FAIL);
    EXPECT_EQ(bare->SetGuideAngles(Make("WFXPlane"), nullptr, nullptr, 0, 1), E_FAIL);
    // Nothing is readable here, so the inversion reads as FALSE, and asking for FALSE needs no
    // write. TRUE does and fails.
    EXPECT_EQ(bare->SetGuideAngleLawInv(1, FALSE), S_OK) << "early read";
    EXPECT_EQ(bare->SetGuideAngleLawInv(1, TRUE), E_FAIL);
}

// --- the conic parameter ---

TEST_F(SweepConicTest, ParameterValuesAreReadAtBothPositionsWhateverTheType)
{
    ASSERT_EQ(conic_->SetParameterValue(0.4), S_OK);
    PlantInteger(to_, "ParameterLawType", 1);
    double start = 9.0, end = 9.0;
    int type = 9;
    // The type says 1, but the read goes to both positions regardless. The missing second value
    // makes the call fail, though the start (0.4) and the type are still handed out.
    EXPECT_EQ(conic_->GetParameterValues(start, end, type), E_FAIL) << "one listed value";
    EXPECT_EQ((std::vector<double>{start, end}), (std::vector<double>{0.4, 0.0}));
    EXPECT_EQ(type, 1);
    KVRIKpvParm_var first, second;
    EXPECT_EQ(conic_->GetParameters(first, second, type), E_FAIL);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    EXPECT_EQ(conic_->SetParameterValues(0.3, 0.6, 0), S_OK);
    EXPECT_EQ(Count(to_, "Parameter"), 2) << "the end is written for every type";
    EXPECT_EQ(Integer(to_, "ParameterLawType"), 0);
    EXPECT_EQ(conic_->GetParameterValues(start, end, type), S_OK);
    EXPECT_EQ((std::vector<double>{start, end}), (std::vector<double>{0.3, 0.6}));
    EXPECT_EQ(conic_->GetParameters(first, second, type), S_OK);

    // A parameter whose view raises reads as none: nothing leaves the method.
    const KVRISpecObject_var stored = Object(to_, "Parameter", 2);
    // The stored object raises an exception when asked for its parameter interface. The getters
    // have to catch it and treat position 2 as empty.
    KVRPlatformTest::SetQueryFault(stored, IID_KVRIKpvParm, kvr::QueryFault::Throw);
    EXPECT_EQ(conic_->GetParameterValues(start, end, type), E_FAIL);
    EXPECT_EQ(end, 0.0);
    EXPECT_EQ(conic_->GetParameters(first, second, type), E_FAIL);
    EXPECT_FALSE(second);
    KVRPlatformTest::SetQueryFault(stored, IID_KVRIKpvParm, kvr::QueryFault::None);
}

TEST_F(SweepConicTest, TheFirstRefusedParameterWriteIsTheAnswer)
{
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(conic_->SetParameterValues(0.3, 0.6, 0), S_OK);
    EXPECT_EQ(WritesOf(to_, "ParameterLawType"), 0) << "the early read over an unvalued type";
    KVRPlatformTest::TraceStore(false);

    const KVRISpecObject_var p1 = Object(to_, "Parameter", 1), p2 = Object(to_, "Parameter", 2);
    KVRPlatformTest::SetRefuseWrites(to_, "Parameter", true);
    // Type 2 is asked for so that a write after the refusal would show. The call has to end at the
    // start value: the end stays 0.6 and the type reads 0.
    EXPECT_EQ(conic_->SetParameterValues(0.1, 0.2, 2), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(to_, "Parameter", false);
    EXPECT_EQ(Object(to_, "Parameter", 2), p2);
    double start = 0.0, end = 0.0;
    int type = 0;
    conic_->GetParameterValues(start, end, type);
    EXPECT_EQ(end, 0.6) << "position 2 left as it was";
    EXPECT_EQ(type, 0) << "nor is the type written";

    // With an empty list both positions are appends. When the second is refused, the first has
    // been stored already and must be removed to get back to no values.
    KVRPlatformTest::PlantEmptyList(to_, "Parameter");
    for (const bool values : {true, false}) {
        SCOPED_TRACE(values ? "values" : "parameters");
        KVRPlatformTest::SetRefuseWritesFrom(to_, "Parameter", 2);
        EXPECT_EQ(values ? conic_->SetParameterValues(0.1, 0.2, 3)
                         : conic_->SetParameters(Real(0.1, "R1"), Real(0.2, "R2"), 3),
                  E_FAIL)
            << "the second refused";
        KVRPlatformTest::SetRefuseWritesFrom(to_, "Parameter", 0);
        EXPECT_EQ(Count(to_, "Parameter"), 0) << "the first taken back";
        // No call in this test has written the type so far. The 0 at the start matched the early
        // read, and the refused calls ended before they reached it.
        EXPECT_EQ(StateOf(to_, "ParameterLawType"), State::Unvalued);
    }

    // Type 1 differs from the 0 that an unvalued type reads as, so the setter does try the write.
    // With 0 it would return S_OK without meeting the refusal.
    KVRPlatformTest::SetRefuseWrites(to_, "ParameterLawType", true);
    EXPECT_EQ(conic_->SetParameterValues(0.1, 0.2, 1), E_FAIL) << "the type refused";
    KVRPlatformTest::SetRefuseWrites(to_, "ParameterLawType", false);
}

TEST_F(SweepConicTest, ParameterElementsFollowTheValueListsRules)
{
    const auto off = Real(0.2, "Off", {false, true}), on = Real(0.8, "On");
    // The list has one activity for all its values. Each parameter written sets it anew, so `on`
    // at position 2 overrides `off`, and setting `off` alone turns it back.
    EXPECT_EQ(conic_->SetParameters(off, on, 2), S_OK);
    EXPECT_EQ(KVRPlatformTest::Activity(to_, "Parameter"), 1) << "the last one given decides";
    EXPECT_EQ(conic_->SetParameter(off), S_OK);
    EXPECT_EQ(KVRPlatformTest::Activity(to_, "Parameter"), 0);

    // A null start cannot remove a middle value: nothing removed, the end skipped, the type written.
    KVRPlatformTest::TraceStore(true);
    // With two values listed, position 1 is not the last and cannot be removed. The call still
    // returns S_OK, so success does not mean that the values were taken.
    EXPECT_EQ(conic_->SetParameters(nullptr, off, 3), S_OK);
    EXPECT_EQ(Count(to_, "Parameter"), 2);
    EXPECT_EQ(WritesOf(to_, "Parameter"), 0);
    EXPECT_EQ(Integer(to_, "ParameterLawType"), 3);
    KVRPlatformTest::TraceStore(false);

    const KVRIKpvLaw_var law(Law("L"));
    PlantBoolean(to_, "ParameterLawInv", true);
    EXPECT_EQ(conic_->SetParameterLaw(law), S_OK);
    EXPECT_EQ(Integer(to_, "ParameterLawType"), 4);
    // A type other than 0 and 4, so that a null law which reset the type or set it to 4 would
    // show.
    PlantInteger(to_, "ParameterLawType", 2);
    EXPECT_EQ(conic_->SetParameterLaw(nullptr), S_OK);
    EXPECT_EQ(Integer(to_, "ParameterLawType"), 2) << "a null law keeps the type";
    // Sets the type to 4 again, which gives the removal below something to reset. The law and the
    // planted inversion have to survive it.
    ASSERT_EQ(conic_->SetParameterLaw(law), S_OK);

    // Takes away the values and brings the type back to 0, but leaves the law and its inversion. A
    // law can therefore be present while the type no longer points to it.
    EXPECT_EQ(conic_->RemoveParameter(), S_OK);
    EXPECT_EQ(StateOf(to_, "Parameter"), State::Unvalued);
    EXPECT_EQ(Object(to_, "ParameterLaw"), KVRISpecObject_var(law));
    EXPECT_EQ(StateOf(to_, "ParameterLawInv"), State::Valued);
    int type = 9;
    EXPECT_EQ(conic_->GetParameterLawType(type), S_OK);
    EXPECT_EQ(type, 0);
    KVRIKpvParm_var parameter = on;
    EXPECT_EQ(conic_->GetParameter(parameter), E_FAIL);
    EXPECT_FALSE(parameter);
    KVRIKpvLaw_var gotLaw;
    EXPECT_EQ(conic_->GetParameterLaw(gotLaw), S_OK);
    EXPECT_EQ(gotLaw, law);

    // The list was unvalued by the removal, so one value is stored anew. The refused removal has
    // to report the failure and keep it.
    ASSERT_EQ(conic_->SetParameterValue(0.5), S_OK);
    KVRPlatformTest::SetRefuseWrites(to_, "Parameter", true);
    EXPECT_EQ(conic_->RemoveParameter(), E_FAIL) << "a refused removal";
    KVRPlatformTest::SetRefuseWrites(to_, "Parameter", false);
    EXPECT_EQ(Count(to_, "Parameter"), 1);
}

// --- options ---

// Writing the preset over an unvalued option writes nothing, but for the setter with no early read.
TEST_F(SweepConicTest, EachOptionSetterWritesByItsClass)
{
    const struct {
        const char* attribute;
        std::function<HRESULT()> set;
        int writes;
    } cases[] = {
        {"ParameterLawType", [&] { return conic_->SetParameterLawType(0); }, 0},
        {"ParameterLawInv", [&] { return conic_->SetParameterLawInv(FALSE); }, 0},
        {"DeviationActivity", [&] { return conic_->SetDeviationActivity(FALSE); }, 0},
        {"SmoothActivity", [&] { return conic_->SetSmoothActivity(FALSE); }, 0},
        {"CanonicalShapeDetection", [&] { return conic_->SetCanonicalShapeDetection(0); }, 1},
    };
    KVRPlatformTest::TraceStore(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Cleared for each case, so the count is for this setter alone and not for the ones before
        // it.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(c.set(), S_OK);
        EXPECT_EQ(WritesOf(to_, c.attribute), c.writes);
    }
    KVRPlatformTest::TraceStore(false);

    int detection = 9;
    // The loop stored a detection, so it is taken away first. The getter then fails with 0,
    // whereas the missing smoothing and the missing angle below read as FALSE and 0.0 with S_OK.
    KVRPlatformTest::PlantUnvalued(to_, "CanonicalShapeDetection");
    EXPECT_EQ(conic_->GetCanonicalShapeDetection(detection), E_FAIL);
    EXPECT_EQ(detection, 0);
    unsigned char smoothing = TRUE;
    EXPECT_EQ(conic_->GetSmoothActivity(smoothing), S_OK);
    EXPECT_EQ(smoothing, FALSE);
    double value = 9.0;
    EXPECT_EQ(conic_->GetSmoothAngleValue(value), S_OK);
    EXPECT_EQ(value, 0.0);
    ASSERT_EQ(conic_->SetGuideDeviationValue(2.5), S_OK);
    EXPECT_EQ(conic_->GetGuideDeviationValue(value), S_OK);
    EXPECT_EQ(value, 2.5);

    const auto smooth = Angle(5.0, "S");
    ASSERT_EQ(conic_->SetSmoothAngle(smooth), S_OK);
    // TRUE differs from the FALSE that an unvalued switch reads, so this counts as a change and
    // the angle's parameter is switched with it.
    EXPECT_EQ(conic_->SetSmoothActivity(TRUE), S_OK);
    EXPECT_EQ(smooth->IsEnabled(), TRUE);
    EXPECT_EQ(conic_->SetSmoothActivity(FALSE), S_OK);
    EXPECT_EQ(smooth->IsEnabled(), FALSE);
    EXPECT_EQ(smooth->IsInapplicable(), TRUE);
}

// The conic interface is used on a sweep of kind 2. It works because both kinds store the spine
// and the guides under the same attribute names, so renaming one for a single kind would break
// this.
TEST_F(SweepConicTest, ACircleSweepIsReadWithTheConicSweepsKeys)
{
    const KVRKindSweep circle = Sweep(2, "Circle.1");
    const KVRIWFXSweepConic_var conic(circle.sweep);
    ASSERT_TRUE(conic);
    const auto spine = Make("WFXLine", "Spine");
    EXPECT_EQ(conic->SetSpine(spine), S_OK);
    KVRISpecObject_var got;
    EXPECT_EQ(KVRIWFXSweepCircle_var(circle.sweep)->GetSpine(got), S_OK);
    EXPECT_EQ(got, spine);
    const auto guide = Make("WFXLine", "G");
    // No guide is listed yet, so position 1 is one past the count and the curve is appended as a
    // plain entry, the form the circle interface reads.
    EXPECT_EQ(conic->SetGuide(guide, 1), S_OK);
    EXPECT_EQ(KVRIWFXSweepCircle_var(circle.sweep)->GetGuide(got, 1), S_OK);
    EXPECT_EQ(got, guide);
    EXPECT_EQ(KVRIWFXSweepSegment_var(circle.sweep)->SetSmoothActivity(TRUE), S_OK);
    unsigned char smoothing = FALSE;
    EXPECT_EQ(conic->GetSmoothActivity(smoothing), S_OK);
    EXPECT_EQ(smoothing, TRUE) << "all three kinds name it alike";
    // All three interfaces end at the one type object that the circle sweep stores; none of them
    // keeps a value of its own.
    EXPECT_EQ(Integer(circle.typeObject, "SmoothActivity"), 1);
}

} // namespace
