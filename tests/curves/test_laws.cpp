// Laws: the curve from equations told laws from parameters, the integrated law's parallel lists kept
// in step through refused writes and deleted points, and the law by distance with its strings,
// normal plane and scaling value.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCurveEquations.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXIntegratedLaw.h"
#include "KVRIWFXLawDistProj.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXInterfaceIdentities.h"

#include <gtest/gtest.h>

namespace {

using KVRPlatformTest::State;

// Makes a real parameter through the factory that belongs to the given feature. The tests use it
// both as a proper parameter and as the wrong kind of object where a law is expected.
KVRIKpvParm_var Literal(const KVRISpecObject_var& feature, double value)
{
    return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature)->CreateRealLiteral(value, "P");
}

// --- curve from equations ---

class CurveEquationsTest : public KVRFeatureFixture<KVRIWFXCurveEquations> {
protected:
    CurveEquationsTest() : KVRFeatureFixture("WFXCurveEquations") {}
};

TEST_F(CurveEquationsTest, EachCoordinateHoldsALawAndNothingElse)
{
    using Get = HRESULT (KVRIWFXCurveEquations::*)(KVRIKpvLaw_var&);
    using Set = HRESULT (KVRIWFXCurveEquations::*)(const KVRIKpvLaw_var&);
    // The three coordinates share one rule, so each row carries an attribute with its getter and
    // setter.
    const struct {
        const char* attr;
        Get get;
        Set set;
    } coordinates[] = {{"XLaw", &KVRIWFXCurveEquations::GetXLaw, &KVRIWFXCurveEquations::SetXLaw},
                       {"YLaw", &KVRIWFXCurveEquations::GetYLaw, &KVRIWFXCurveEquations::SetYLaw},
                       {"ZLaw", &KVRIWFXCurveEquations::GetZLaw, &KVRIWFXCurveEquations::SetZLaw}};
    for (const auto& c : coordinates) {
        SCOPED_TRACE(c.attr);
        KVRIKpvLaw_var law(KVRPlatformTest::MakeLaw(container_));
        // The output starts with a law in it, so a null afterwards shows that the failing getter
        // clears the handle instead of leaving the old one.
        KVRIKpvLaw_var out = law;
        EXPECT_EQ((interface_.get()->*c.get)(out), E_FAIL) << "unvalued";
        EXPECT_FALSE(out);

        EXPECT_EQ((interface_.get()->*c.set)(law), S_OK);
        EXPECT_EQ((interface_.get()->*c.get)(out), S_OK);
        EXPECT_TRUE(out == law);

        // The setter's signature takes a law, so the parameter is planted directly. The output
        // still holds the law just read and has to be cleared again.
        KVRPlatformTest::PlantObject(feature_, c.attr, Literal(feature_, 1.0));
        EXPECT_EQ((interface_.get()->*c.get)(out), E_FAIL) << "a parameter is no law";
        EXPECT_FALSE(out);
    }
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetXLaw(KVRIKpvLaw_var()), E_FAIL);
}

// Building the handle from the feature asks it for the law interface; an empty handle would mean
// that it does not answer.
TEST_F(CurveEquationsTest, ALawFeatureAnswersTheLawInterface) { EXPECT_TRUE(KVRIWFXLaw_var(Make("WFXLaw"))); }

// --- integrated law ---

class IntegratedLawTest : public KVRFeatureFixture<KVRIWFXIntegratedLaw> {
protected:
    IntegratedLawTest() : KVRFeatureFixture("WFXIntegratedLaw") {}

    // Adds three points with their parameters.
    void AddThree()
    {
        // The lists count from 1, so i + 1 is the entry appended in this turn. The literals have
        // the values 0, 1 and 2. A failing ASSERT leaves just this helper, not the test that
        // called it.
        for (int i = 0; i < 3; ++i) {
            points_.Append(Make("WFXPoint"));
            params_.Append(KVRISpecObject_var(Literal(feature_, i)));
            ASSERT_EQ(interface_->AddPointAndParam(points_[i + 1], KVRIKpvParm_var(params_[i + 1])), S_OK);
        }
    }
    void TearDown() override
    {
        // The lists hold handles to features and parameters, so they are emptied before the base
        // class tears down.
        points_.RemoveAll();
        params_.RemoveAll();
        KVRFeatureFixture::TearDown();
    }
    KVRISpecObject_var Stored(const char* list, int position) const
    {
        return KVRPlatformTest::Object(feature_, list, position);
    }

    // These lists mirror what was added, in the same order, so stored entries can be compared with
    // them by position.
    KVRListValKVRISpecObject_var points_, params_;
};

TEST_F(IntegratedLawTest, UnvaluedAttributesReadAsTheirDefaults)
{
    // The starting values differ from the expected defaults, 0 against 1 and TRUE against FALSE,
    // so each getter has to write its output.
    int type = 0, mode = 0;
    unsigned char invert = TRUE;
    KVRIKpvLaw_var law;
    KVRIKpvParm_var length = Literal(feature_, 1.0);
    const KVRISpecObject_var held = Make("WFXPoint");
    // Unvalued attributes are answered in different ways: the numbers, the flag and the spine
    // succeed, while the advanced law and the length fail. The spine getter keeps the caller's
    // object, but the length getter clears it.
    KVRISpecObject_var spine = held;
    EXPECT_EQ(interface_->GetPitchLawType(type), S_OK);
    EXPECT_EQ(interface_->GetInterpoMode(mode), S_OK);
    EXPECT_EQ(interface_->GetInvertLaw(invert), S_OK);
    EXPECT_EQ(interface_->GetSpine(spine), S_OK);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(invert, FALSE);
    EXPECT_TRUE(spine == held) << "the caller's spine stays";
    EXPECT_EQ(interface_->GetAdvancedLaw(law), E_FAIL);
    EXPECT_EQ(interface_->GetLength1(length), E_FAIL);
    EXPECT_FALSE(length);

    EXPECT_EQ(interface_->SetLength2(Literal(feature_, 2.0)), S_OK);
    EXPECT_EQ(interface_->GetLength2(length), S_OK);
    // The attribute held a valid parameter a moment ago. Replacing it with a law makes the getter
    // fail because of the object's kind, not because a value is missing.
    KVRPlatformTest::PlantObject(feature_, "Length2", KVRPlatformTest::MakeLaw(container_));
    EXPECT_EQ(interface_->GetLength2(length), E_FAIL) << "a law is no parameter";

    KVRListValKVRISpecObject_var points, params;
    EXPECT_EQ(interface_->GetPointsAndParams(points, params), S_OK);
    EXPECT_EQ(points.Size() + params.Size(), 0);
}

TEST_F(IntegratedLawTest, ListsStayInStepThroughAddsAndRemovals)
{
    AddThree();
    KVRListValKVRISpecObject_var points, params;
    points.Append(Make("WFXPoint")); // emptied first
    EXPECT_EQ(interface_->GetPointsAndParams(points, params), S_OK);
    ASSERT_EQ(points.Size(), 3);
    ASSERT_EQ(params.Size(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(points[i] == points_[i] && params[i] == params_[i]) << i;

    // A point that is not in the list and a null point both fail, and neither takes an entry away.
    EXPECT_EQ(interface_->RemovePointAndParam(Make("WFXPoint")), E_FAIL) << "absent";
    EXPECT_EQ(interface_->RemovePointAndParam(KVRISpecObject_var()), E_FAIL) << "null";
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "PointsList"), 3);

    // The middle pair is removed, so the third moves up to position 2. Both lists have to shift
    // alike, or a point would be paired with another point's parameter.
    EXPECT_EQ(interface_->RemovePointAndParam(points_[2]), S_OK);
    ASSERT_EQ(KVRPlatformTest::Count(feature_, "PointsList"), 2);
    ASSERT_EQ(KVRPlatformTest::Count(feature_, "ParamsList"), 2);
    EXPECT_TRUE(Stored("PointsList", 2) == points_[3]);
    EXPECT_TRUE(Stored("ParamsList", 2) == params_[3]);

    EXPECT_EQ(interface_->RemoveAllPointsAndParams(), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "PointsList"), 0);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "ParamsList"), 0);
}

// A deleted point leaves a null entry; the point after it is still found at its stored position.
TEST_F(IntegratedLawTest, RemovalAfterADeletedPointHitsTheRightEntry)
{
    AddThree();
    // The stored points become null, 2, 3. Point 3 must be found at position 3; a search that
    // skipped the null would count it as 2 and take away the wrong parameter. Afterwards the lists
    // are null, 2 and 1, 2, so the first parameter stays beside the null entry.
    KVRPlatformTest::Remove(points_[1]);
    EXPECT_EQ(interface_->RemovePointAndParam(points_[3]), S_OK);
    ASSERT_EQ(KVRPlatformTest::Count(feature_, "PointsList"), 2);
    EXPECT_FALSE(Stored("PointsList", 1));
    EXPECT_TRUE(Stored("PointsList", 2) == points_[2]);
    EXPECT_TRUE(Stored("ParamsList", 1) == params_[1]);
    EXPECT_TRUE(Stored("ParamsList", 2) == params_[2]);
}

TEST_F(IntegratedLawTest, ARefusedListWriteLeavesBothListsInStep)
{
    AddThree();
    const KVRISpecObject_var point = Make("WFXPoint");
    const KVRIKpvParm_var param = Literal(feature_, 9.0);
    // Each list is refused in turn, so one of the two rows has the refusal arrive when the other
    // list could already have changed. That change must then be undone.
    for (const char* refused : {"PointsList", "ParamsList"}) {
        SCOPED_TRACE(refused);
        KVRPlatformTest::SetRefuseWrites(feature_, refused, true);
        EXPECT_EQ(interface_->AddPointAndParam(point, param), E_FAIL);
        EXPECT_EQ(interface_->RemovePointAndParam(points_[1]), E_FAIL);
        EXPECT_EQ(interface_->RemoveAllPointsAndParams(), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(feature_, refused, false);
        EXPECT_EQ(KVRPlatformTest::Count(feature_, "PointsList"), 3);
        EXPECT_EQ(KVRPlatformTest::Count(feature_, "ParamsList"), 3);
        // The count alone would not show a changed order or a replaced entry, so the last point is
        // compared as well.
        EXPECT_TRUE(Stored("PointsList", 3) == points_[3]);
    }
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    KVRListValKVRISpecObject_var points, params;
    // With access missing, reading the lists is reported as a failure, unlike reading lists that
    // are merely unvalued.
    EXPECT_EQ(interface_->GetPointsAndParams(points, params), E_FAIL);
    EXPECT_EQ(interface_->AddPointAndParam(point, param), E_FAIL);
}

// --- law by distance to a projection ---

class LawDistProjTest : public KVRFeatureFixture<KVRIWFXLawDistProj> {
protected:
    LawDistProjTest() : KVRFeatureFixture("WFXLawDistProj") {}
};

TEST_F(LawDistProjTest, NormalPlaneReadAndWrittenWhole)
{
    // Just Y gets a value. X and Z are unvalued and have to read as 0 instead of keeping the
    // caller's 7.
    KVRPlatformTest::PlantReal(feature_, "NormalPlaneY", 4.5);
    double plane[3] = {7.0, 7.0, 7.0};
    EXPECT_EQ(interface_->GetNormalPlane(plane), S_OK);
    EXPECT_EQ(plane[0], 0.0);
    EXPECT_EQ(plane[1], 4.5);
    EXPECT_EQ(plane[2], 0.0);

    const double written[3] = {1.0, 4.5, 3.0};
    // The journal is cleared and the trace switched on around this one call, so the count holds no
    // earlier writes.
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->SetNormalPlane(written), S_OK);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 3) << "the unchanged Y too";
    EXPECT_EQ(KVRPlatformTest::Real(feature_, "NormalPlaneZ"), 3.0);

    KVRPlatformTest::SetRefuseWrites(feature_, "NormalPlaneY", true);
    const double refused[3] = {2.0, 2.0, 2.0};
    EXPECT_EQ(interface_->SetNormalPlane(refused), E_FAIL);
    // X had already been changed from 1 to 2 when Y was refused, so it needs restoring. Z was not
    // reached and keeps its 3.
    EXPECT_EQ(KVRPlatformTest::Real(feature_, "NormalPlaneX"), 1.0) << "put back";
    EXPECT_EQ(KVRPlatformTest::Real(feature_, "NormalPlaneZ"), 3.0) << "stopped at Y";

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // Y was 4.5 in this array, so the zero sum shows that it was reset. Without access the getter
    // still succeeds with zeros, while the setter fails.
    EXPECT_EQ(interface_->GetNormalPlane(plane), S_OK);
    EXPECT_EQ(plane[0] + plane[1] + plane[2], 0.0);
    EXPECT_EQ(interface_->SetNormalPlane(written), E_FAIL);
}

TEST_F(LawDistProjTest, UnitStringsAndTheMeasureUnitTest)
{
    // The flag starts as TRUE, so the FALSE below has to come from the call.
    unsigned char has = TRUE;
    EXPECT_EQ(interface_->HasMeasureUnit(has), S_OK);
    EXPECT_EQ(has, FALSE) << "unvalued";
    KVRUnicodeString unit("kept");
    // An unvalued unit is no failure: the getter succeeds and leaves the caller's text alone.
    EXPECT_EQ(interface_->GetAppliedUnit(unit), S_OK);
    EXPECT_EQ(unit.str(), "kept");

    // An empty text is stored successfully but does not count as having a unit.
    EXPECT_EQ(interface_->SetMeasureUnit(KVRUnicodeString("")), S_OK);
    EXPECT_EQ(interface_->HasMeasureUnit(has), S_OK);
    EXPECT_EQ(has, FALSE) << "empty";
    EXPECT_EQ(interface_->SetMeasureUnit(KVRUnicodeString("mm")), S_OK);
    EXPECT_EQ(interface_->HasMeasureUnit(has), S_OK);
    EXPECT_EQ(has, TRUE);
    EXPECT_EQ(interface_->GetMeasureUnit(unit), S_OK);
    EXPECT_EQ(unit.str(), "mm");

    KVRPlatformTest::SetRefuseWrites(feature_, "AppliedUnit", true);
    EXPECT_EQ(interface_->SetAppliedUnit(KVRUnicodeString("deg")), E_FAIL) << "the write's result";
    KVRPlatformTest::SetRefuseWrites(feature_, "AppliedUnit", false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // Here the getter does fail, and the text read before stays in the output.
    EXPECT_EQ(interface_->GetMeasureUnit(unit), E_FAIL);
    EXPECT_EQ(unit.str(), "mm");
    EXPECT_EQ(interface_->SetMeasureUnit(KVRUnicodeString("m")), E_FAIL);
    // The unit "mm" was stored earlier, but without access the question is answered with success
    // and FALSE instead of an error.
    EXPECT_EQ(interface_->HasMeasureUnit(has), S_OK);
    EXPECT_EQ(has, FALSE);
}

TEST_F(LawDistProjTest, ScalingValueGoesThroughTheValueStore)
{
    // The attribute is still unvalued at this point, so the refused call would have to create the
    // scaling. It must leave nothing behind.
    KVRPlatformTest::SetRefuseWrites(feature_, "LawScaling", true);
    EXPECT_EQ(interface_->SetLawScalingValue(4.0), E_FAIL) << "the store's refusal";
    KVRPlatformTest::SetRefuseWrites(feature_, "LawScaling", false);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "LawScaling"), State::Unvalued);

    double value = 9.0;
    EXPECT_EQ(interface_->SetLawScalingValue(2.5), S_OK);
    EXPECT_EQ(interface_->GetLawScalingValue(value), S_OK);
    EXPECT_EQ(value, 2.5);
    KVRIKpvParm_var scaling;
    // This handle is kept across the next set. Seeing 3.0 through it shows that the existing
    // literal was changed and not replaced by a new one, so other holders of the parameter see the
    // new value.
    EXPECT_EQ(interface_->GetLawScaling(scaling), S_OK);
    ASSERT_TRUE(scaling);
    EXPECT_EQ(interface_->SetLawScalingValue(3.0), S_OK);
    EXPECT_EQ(scaling->GetValueObject()->ToReal(), 3.0) << "the literal is updated";

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetLawScalingValue(1.0), E_FAIL);
    // The output is set to 9 again because it held 2.5, and 9 differs from the stored 3.0 too, so
    // an untouched output can be recognised.
    value = 9.0;
    EXPECT_EQ(interface_->GetLawScalingValue(value), S_OK);
    EXPECT_EQ(value, 9.0) << "kept without access";
}

} // namespace
