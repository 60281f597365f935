// The explicit sweep: its two ties, the options on its type object, and its positioning inputs with
// the couplings between them.

#include "KVRDictionary.h"
#include "KVRExplicitSweepFixture.h"
#include "KVRIKpvLaw.h"
#include "KVRPlatformTestPositioning.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Drives one explicit sweep through its interface handle `unspec_` and checks the outcome at two
// levels: return codes and out values, and what is stored on the type object `to_` or on the
// positioning inputs. Some tests set through the interface and then look at the store; others
// plant values in the store and read them back through the interface. Context, solution number and
// shape detection are checked on the type object, while mode, guides, fitting points, reference
// and spine belong to the positioning inputs. Those inputs appear during an interface call, so a
// test that plants on them makes such a call first.
class SweepUnspecTest : public KVRExplicitSweepFixture {};

// --- ties ---

TEST_F(SweepUnspecTest, OneTiePerInterfaceWhileItLivesAndOneClassBehindBoth)
{
    EXPECT_EQ(KVRIWFXSweepUnspec_var(made_.sweep).get(), unspec_.get());
    const KVRIWFXDefaultPositioner_var positioner(made_.sweep);
    ASSERT_TRUE(positioner);
    // Both handles are cast to the common base so that pointers of different interface types can
    // be compared.
    EXPECT_NE(static_cast<KVRBaseUnknown*>(positioner.get()), static_cast<KVRBaseUnknown*>(unspec_.get()));
    EXPECT_STREQ(unspec_->IsA(), "KVRIWFXSweepUnspec");
    EXPECT_STREQ(positioner->IsA(), "KVRIWFXDefaultPositioner");
    EXPECT_EQ(unspec_->GetMetaObject()->GetTypeOfClass(), TypeOfClass_Tie);

    // Slot 0 takes the row of the positioner interface, slot 1 a row of another interface of the
    // same class.
    const KVRMetaClass* classes[2] = {nullptr, nullptr};
    for (const auto& row : kvr::DictionaryRows()) {
        if (std::strcmp(row.classMeta->ClassName(), "KVRWFXSweepUnspecExt") != 0) continue;
        const bool positionerRow =
            std::strcmp(row.interfaceMeta->ClassName(), "KVRIWFXDefaultPositioner") == 0;
        classes[positionerRow ? 0 : 1] = row.classMeta;
    }
    // Slot 0 is checked first because it is dereferenced below. A missing second row leaves slot 1
    // null and fails the equality.
    ASSERT_TRUE(classes[0]);
    EXPECT_EQ(classes[0], classes[1]);
    EXPECT_EQ(classes[0]->GetTypeOfClass(), TypeOfClass_CacheExtension);

    // Once every holder let go, a new query builds a new tie.
    const long live = KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie);
    // The temporary handle of the first check is already gone, so `unspec_` is the last holder of
    // its tie. `positioner` keeps the other tie alive, which is why the count drops by exactly
    // one.
    unspec_ = nullptr;
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie), live - 1);
    unspec_ = KVRIWFXSweepUnspec_var(made_.sweep);
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie), live);
}

TEST_F(SweepUnspecTest, EachCallEntersTheCallContextOnceAndTheDirectPathAnswersTheSame)
{
    // SetMode calls GetMode and SetGuide itself, not through the tie.
    unspec_->SetFirstGuide(Make("WFXLine", "G1"));
    // With two guides the mode reads 2, so SetMode(1) has real work to do: it must remove the
    // second guide. That brings in the nested calls which must not enter the context again.
    unspec_->SetGuide(Make("WFXLine", "G2"), 2);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(unspec_->SetMode(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("Tie_StackCtx::Run"), 1);

    // A by-value handle passes through and is let go again (the fixture's leak check).
    EXPECT_EQ(unspec_->SetProfile(Make("WFXLine", "P")), S_OK);

    int mode = -1, count = -1;
    unspec_->GetMode(mode);
    unspec_->GetGuideCount(count);
    // The tie is let go before the switch, because a query made while it lives would hand back the
    // same tie instead of a direct handle.
    unspec_ = nullptr;
    kvr::SetNoTieContext(true);
    const KVRIWFXSweepUnspec_var direct(made_.sweep);
    int directMode = -1, directCount = -1;
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(direct->GetMode(directMode), S_OK);
    EXPECT_EQ(direct->GetGuideCount(directCount), S_OK);
    // Only EXPECT is used while the context is off; an ASSERT would leave the test before this
    // line restores the setting.
    kvr::SetNoTieContext(false);
    EXPECT_EQ(KVRPlatformTest::JournalCount("Tie_StackCtx::Run"), 0);
    EXPECT_EQ(directMode, mode);
    EXPECT_EQ(directCount, count);
    // All four variables start at -1, so the literal values rule out that both paths agree merely
    // because neither wrote anything.
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(count, 1);
}

// --- options on the type object ---

TEST_F(SweepUnspecTest, ContextAndSolutionNumberUseTheOtherKindsKeysOnThisTypeObject)
{
    int context = 7;
    EXPECT_EQ(unspec_->GetContext(context), S_OK);
    EXPECT_EQ(context, 0);
    // A refused context still returns S_OK. The caller cannot tell from the code that nothing was
    // stored, so the store itself is checked.
    for (const int refused : {2, -1}) {
        EXPECT_EQ(unspec_->SetContext(refused), S_OK);
        EXPECT_EQ(StateOf(to_, "Context"), State::Unvalued);
    }
    EXPECT_EQ(unspec_->SetContext(1), S_OK);
    EXPECT_EQ(Integer(to_, "Context"), 1);
    EXPECT_EQ(unspec_->GetContext(context), S_OK);
    EXPECT_EQ(context, 1);

    int number = 42;
    EXPECT_EQ(unspec_->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, 42) << "an unvalued number leaves the caller's value";
    EXPECT_EQ(unspec_->SetSolutionNumber(3), S_OK);
    EXPECT_EQ(Integer(to_, "SolutionNumber"), 3);
    EXPECT_EQ(unspec_->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, 3);

    // Unlike the solution number, an unvalued detection fails and also overwrites the caller's
    // value with 0.
    int detection = 9;
    EXPECT_EQ(unspec_->GetCanonicalShapeDetection(detection), E_FAIL);
    EXPECT_EQ(detection, 0);
    // The failed read gave 0 as well, so only the attribute's state shows that a stored 0 differs
    // from no value.
    EXPECT_EQ(unspec_->SetCanonicalShapeDetection(0), S_OK);
    EXPECT_EQ(StateOf(to_, "CanonicalShapeDetection"), State::Valued);
}

TEST_F(SweepUnspecTest, WithoutTypeObject)
{
    const KVRIWFXSweepUnspec_var bare(Bare());
    ASSERT_TRUE(bare);
    // Without a type object each getter has its own fallback: the context is reset to 0, while the
    // number keeps the caller's 5.
    int context = 5, number = 5;
    EXPECT_EQ(bare->GetContext(context), S_OK);
    EXPECT_EQ(context, 0);
    EXPECT_EQ(bare->SetContext(1), E_FAIL);
    EXPECT_EQ(bare->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, 5);
    unsigned char activity = TRUE;
    EXPECT_EQ(bare->GetSmoothActivity(activity), E_FAIL);
    EXPECT_EQ(activity, FALSE);
    EXPECT_EQ(bare->SetSmoothActivity(FALSE), E_FAIL) << "its read failed";
    EXPECT_EQ(bare->SetDeviationActivity(FALSE), S_OK) << "the value read as FALSE equals it";
    // The handle starts filled, so finding it empty proves that the failing getter clears it.
    KVRISpecObject_var out = Make("WFXLine");
    EXPECT_EQ(bare->GetProfile(out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(bare->GetPositionedProfile(out), E_FAIL);
}

TEST_F(SweepUnspecTest, SmoothingSwitchesItsAngleAndDeviationStandsAlone)
{
    const KVRIKpvParm_var angle = Angle(5.0, "Smooth");
    // The angle has to be in place before the activity is switched, since the switch acts on this
    // parameter's enabled and inapplicable states.
    ASSERT_EQ(unspec_->SetSmoothAngle(angle), S_OK);
    EXPECT_EQ(unspec_->SetSmoothActivity(TRUE), S_OK);
    EXPECT_EQ(angle->IsEnabled(), KVRKpv::True);
    EXPECT_EQ(unspec_->SetSmoothActivity(FALSE), S_OK);
    EXPECT_EQ(angle->IsEnabled(), KVRKpv::False);
    EXPECT_EQ(angle->IsInapplicable(), KVRKpv::True);
    double value = 0.0;
    // A disabled, inapplicable angle still gives its value.
    EXPECT_EQ(unspec_->GetSmoothAngleValue(value), S_OK);
    EXPECT_DOUBLE_EQ(value, 5.0);

    value = 3.0;
    EXPECT_EQ(unspec_->GetGuideDeviationValue(value), S_OK) << "an empty deviation";
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(unspec_->SetGuideDeviationValue(0.5), S_OK);
    EXPECT_EQ(unspec_->GetGuideDeviationValue(value), S_OK);
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_EQ(unspec_->SetDeviationActivity(TRUE), S_OK);
    unsigned char on = FALSE;
    EXPECT_EQ(unspec_->GetDeviationActivity(on), S_OK);
    EXPECT_EQ(on, TRUE);
}

// --- positioning inputs ---

TEST_F(SweepUnspecTest, ModeFollowsTheGuidesUntilWritten)
{
    const KVRISpecObject_var g[] = {Make("WFXLine", "G1"), Make("WFXLine", "G2"), Make("WFXLine", "G3")};
    int mode = -1;
    // Besides reading 0 for no guides, this call brings the positioning inputs into being for the
    // planting below.
    EXPECT_EQ(unspec_->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    ASSERT_TRUE(Inputs());
    // Guides are planted in the store without a setter, so the mode read next is derived from
    // their number: one guide gives 1, two give 2.
    PlantObject(Inputs(), "Guide", g[0]);
    EXPECT_EQ(unspec_->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
    PlantObject(Inputs(), "Guide", g[1]);
    EXPECT_EQ(unspec_->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 2);

    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(unspec_->SetMode(2), S_OK);
    EXPECT_EQ(WritesOn(Inputs()), 0) << "the derived mode already reads 2";
    KVRPlatformTest::TraceStore(false);

    EXPECT_EQ(unspec_->SetMode(5), S_OK);
    EXPECT_EQ(Count(Inputs(), "Guide"), 2) << "5 keeps both guides";
    EXPECT_EQ(unspec_->SetMode(1), S_OK);
    EXPECT_EQ(Count(Inputs(), "Guide"), 1);
    EXPECT_EQ(Integer(Inputs(), "Mode"), 1);

    // Back to G1, G2, G3 with a written mode of 2. SetMode(1) would drop guide 2, but only the
    // last guide can be removed, so all three stay and the mode is still written.
    PlantObject(Inputs(), "Guide", g[1]);
    PlantObject(Inputs(), "Guide", g[2]);
    PlantInteger(Inputs(), "Mode", 2);
    EXPECT_EQ(unspec_->SetMode(1), S_OK);
    EXPECT_EQ(Count(Inputs(), "Guide"), 3) << "the second of three guides stays";
    EXPECT_EQ(Integer(Inputs(), "Mode"), 1);
}

TEST_F(SweepUnspecTest, GuidesRemoveOnlyTheLastAndTheFirstReplacesAll)
{
    unspec_->SetFirstGuide(Make("WFXLine", "G1"));
    unspec_->SetGuide(Make("WFXLine", "G2"), 2);
    // Guide 1 of two is not the last, so removing it is refused; guide 2 is the last and goes.
    EXPECT_EQ(unspec_->SetGuide(nullptr, 1), E_FAIL);
    EXPECT_EQ(Count(Inputs(), "Guide"), 2);
    EXPECT_EQ(unspec_->SetGuide(nullptr, 2), S_OK);
    EXPECT_EQ(Count(Inputs(), "Guide"), 1);
    // E_FAIL does not mean unchanged here: a null first guide empties the list and still reports
    // failure.
    EXPECT_EQ(unspec_->SetFirstGuide(nullptr), E_FAIL);
    EXPECT_EQ(Count(Inputs(), "Guide"), 0);
}

TEST_F(SweepUnspecTest, FittingPointsNeedBothToRead)
{
    const KVRISpecObject_var p1 = Make("WFXPoint", "P1");
    EXPECT_EQ(unspec_->SetFittingPoints(nullptr, p1), E_FAIL);
    EXPECT_EQ(unspec_->SetFittingPoints(p1, nullptr), S_OK);
    // `second` starts as P1 to show that the failing read clears it, while the first point is
    // delivered in spite of E_FAIL.
    KVRISpecObject_var first, second = p1;
    EXPECT_EQ(unspec_->GetFittingPoints(first, second), E_FAIL);
    EXPECT_EQ(first, p1);
    EXPECT_FALSE(second);
    EXPECT_EQ(unspec_->SetFittingPoints(p1, Make("WFXPoint", "P2")), S_OK);
    EXPECT_EQ(unspec_->GetFittingPoints(first, second), S_OK);
    EXPECT_EQ(unspec_->RemoveSecondFittingPoint(), S_OK);
    EXPECT_EQ(Count(Inputs(), "FittingPoints"), 1);
}

TEST_F(SweepUnspecTest, PullingDirectionAndGuideProjectionClearTheirRivals)
{
    const KVRISpecObject_var reference = Make("WFXPlane", "Ref");
    const KVRIWFXDirection_var direction(Direction(true));
    ASSERT_EQ(unspec_->SetReference(reference), S_OK);
    EXPECT_EQ(unspec_->SetPullingDir(direction), S_OK);
    // The rival is set to null rather than unset, so the attribute stays valued.
    EXPECT_EQ(StateOf(Inputs(), "Reference"), State::ValuedNull);
    KVRIWFXDirection_var read;
    EXPECT_EQ(unspec_->GetPullingDir(read), S_OK);
    ASSERT_EQ(unspec_->SetReference(reference), S_OK);
    EXPECT_EQ(Object(Inputs(), "PullingDir"), KVRISpecObject_var(direction))
        << "a reference keeps the direction";
    // Removing the direction does not touch the reference; only setting a real direction clears
    // it.
    EXPECT_EQ(unspec_->SetPullingDir(nullptr), S_OK);
    EXPECT_EQ(Object(Inputs(), "Reference"), reference);
    EXPECT_EQ(unspec_->GetPullingDir(read), E_FAIL);

    // In the second round the projection is already TRUE, so this checks that the spine is cleared
    // even when the flag does not change.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(unspec_->SetSpine(Make("WFXSpine")), S_OK);
        EXPECT_EQ(unspec_->SetGuideProj(TRUE), S_OK);
        KVRISpecObject_var spine;
        EXPECT_EQ(unspec_->GetSpine(spine), E_FAIL) << "round " << round;
    }
}

TEST_F(SweepUnspecTest, AngleAsValuesOrALaw)
{
    KVRIKpvLaw_var law;
    EXPECT_EQ(unspec_->GetAngularLaw(law), E_FAIL);
    EXPECT_EQ(unspec_->SetAngularLaw(KVRIKpvLaw_var(Law("L"))), S_OK);
    int type = 0;
    EXPECT_EQ(unspec_->GetAngularLawType(type), S_OK);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(unspec_->GetAngularLaw(law), S_OK);

    EXPECT_EQ(unspec_->SetAngleRef(Angle(10.0, "A1"), 1), S_OK);
    // Index 2 is one past the single angle, so a plain value can also append an entry.
    EXPECT_EQ(unspec_->SetAngleRefValue(20.0, 2), S_OK);
    KVRIKpvParm_var angle = Angle(1.0, "Other");
    EXPECT_EQ(unspec_->GetAngleRef(angle, 3), E_FAIL);
    EXPECT_FALSE(angle);
    double value = 0.0;
    EXPECT_EQ(unspec_->GetAngleRefValue(value, 2), S_OK);
    EXPECT_DOUBLE_EQ(value, 20.0);
    // Same rule as for guides: with two angles the first cannot be removed, the last can, which
    // leaves one.
    EXPECT_EQ(unspec_->SetAngleRef(nullptr, 1), E_FAIL);
    EXPECT_EQ(unspec_->SetAngleRef(nullptr, 2), S_OK);
    int count = 0;
    EXPECT_EQ(unspec_->GetAngleRefCount(count), S_OK);
    EXPECT_EQ(count, 1);
}

TEST_F(SweepUnspecTest, FreshRelimitersAndOptions)
{
    // All four outputs start filled or TRUE, so a fresh sweep must actively reset each of them.
    KVRISpecObject_var e1 = Make("WFXPoint"), e2 = Make("WFXPoint");
    unsigned char b1 = TRUE, b2 = TRUE;
    EXPECT_EQ(unspec_->GetRelimiters(e1, b1, e2, b2), S_OK);
    EXPECT_FALSE(e1);
    EXPECT_FALSE(e2);
    EXPECT_EQ(b1, FALSE);
    EXPECT_EQ(b2, FALSE);
    EXPECT_EQ(unspec_->SetRelimiters(Make("WFXPoint", "R1"), TRUE, nullptr, FALSE), S_OK);
    EXPECT_EQ(unspec_->GetRelimiters(e1, b1, e2, b2), S_OK);
    EXPECT_TRUE(e1);
    EXPECT_EQ(b1, TRUE);

    EXPECT_EQ(unspec_->SetSketchDefault(TRUE), S_OK);
    unsigned char sketch = FALSE;
    EXPECT_EQ(unspec_->GetSketchDefault(sketch), S_OK);
    EXPECT_EQ(sketch, TRUE);
}

TEST_F(SweepUnspecTest, DefaultAxesAreThePositioningInputsOwn)
{
    KVRMathAxis axis;
    int guides = 0;
    // The count itself is not used; the call makes the positioning inputs exist so that axes can
    // be planted on them.
    ASSERT_EQ(unspec_->GetGuideCount(guides), S_OK);
    // The checks compare origins only, so the two axes need different ones to reveal a mix-up of
    // first and second.
    const KVRMathAxis first(KVRMathPoint(1, 2, 3), KVRMathVector(1, 0, 0), KVRMathVector(0, 1, 0),
                            KVRMathVector(0, 0, 1));
    const KVRMathAxis second(KVRMathPoint(4, 5, 6), KVRMathVector(0, 1, 0), KVRMathVector(1, 0, 0),
                             KVRMathVector(0, 0, -1));
    KVRPlatformTest::PlantDefaultAxes(Inputs(), first, second);
    const KVRIWFXDefaultPositioner_var positioner(made_.sweep);
    EXPECT_EQ(positioner->GetFirstDefaultAxis(axis), S_OK);
    EXPECT_EQ(axis.GetOrigin(), first.GetOrigin());
    EXPECT_EQ(positioner->GetSecondDefaultAxis(axis), S_OK);
    EXPECT_EQ(axis.GetOrigin(), second.GetOrigin());

    // `positioner` was obtained from the sweep earlier and stays valid. Only the query on the
    // inputs now yields null, and that raises, whereas a sweep without a type object returns
    // E_FAIL.
    KVRPlatformTest::SetQueryFault(Inputs(), IID_KVRIWFXDefaultPositioner, kvr::QueryFault::Null);
    EXPECT_TRUE(RaisesNullVar([&] { positioner->GetFirstDefaultAxis(axis); }));

    const KVRIWFXDefaultPositioner_var bare(Bare());
    EXPECT_EQ(bare->GetSecondDefaultAxis(axis), E_FAIL);
}

} // namespace
