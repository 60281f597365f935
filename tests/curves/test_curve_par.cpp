// The parallel curve: the legacy first distance under both orders of lookup, the pitch-law and
// smoothing activity, the twin on the other side (made, copied, shared, kept in step, removed,
// rolled back), the mirrored setters and the secondary output that refuses them.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCurvePar.h"
#include "KVRIWFXFactory.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Fixture for the curve tests. The helpers plant and read attributes directly on feature_, while
// the calls under test go through interface_, so an expectation on stored state does not depend on
// the getter that belongs to the setter being tested. The two members must point at the same
// curve; a test that swaps one has to swap the other.
class CurveParTest : public KVRFeatureFixture<KVRIWFXCurvePar> {
protected:
    CurveParTest() : KVRFeatureFixture("WFXCurvePar") {}

    // Builds the literal through the factory of the current feature_, so a test that replaces
    // feature_ must do so before it asks for its literals.
    KVRIKpvParm_var Literal(double value, const char* name)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_)->CreateLengthLiteral(value,
                                                                                                  name);
    }
    KVRIKpvLaw_var Law(const char* name)
    {
        return KVRIKpvLaw_var(KVRPlatformTest::MakeLaw(container_, name));
    }
    // Plants the legacy attribute "Length" as an object value. Passing nullptr is a case of its
    // own: the attribute then exists and holds null, which the lookup treats differently from a
    // curve that has no "Length" at all.
    void PlantLegacy(const KVRBaseUnknown_var& object)
    {
        KVRPlatformTest::PlantDynamic(feature_, "Length", kvr::schema::ValueClass::Object, tk_specobject,
                                      KVRISpecObject_var(object));
    }
    // Reads the link to the twin from the store. The result is null when there is none, so tests
    // use it both to fetch the twin and to prove its absence.
    KVRISpecObject_var Twin() const { return KVRPlatformTest::Object(feature_, "OtherSide"); }
    static KVRIWFXCurvePar_var Curve(const KVRISpecObject_var& f) { return KVRIWFXCurvePar_var(f); }
    // A curve with its inputs and a twin made from them.
    KVRISpecObject_var MakeTwoSided()
    {
        // The values planted here are chosen to stand out on the twin: the flags are true, and the
        // integers and the plane component are non-zero. A value that was not carried over then
        // shows up as a difference instead of matching an empty attribute by luck.
        KVRPlatformTest::PlantObject(feature_, "Offset", KVRBaseUnknown_var(Make("WFXPoint", "Ref")));
        KVRPlatformTest::PlantObject(feature_, "Support", KVRBaseUnknown_var(Make("WFXPlane", "Sup")));
        KVRPlatformTest::PlantObject(feature_, "Length1", KVRBaseUnknown_var(Literal(5.0, "L1")));
        KVRPlatformTest::PlantObject(feature_, "Length2", KVRBaseUnknown_var(Literal(6.0, "L2")));
        KVRPlatformTest::PlantObject(feature_, "TMDeviation", KVRBaseUnknown_var(Literal(0.1, "Dev")));
        KVRPlatformTest::PlantBoolean(feature_, "Orientation", true);
        KVRPlatformTest::PlantBoolean(feature_, "Geodesic", true);
        KVRPlatformTest::PlantBoolean(feature_, "InvertLaw", true);
        KVRPlatformTest::PlantBoolean(feature_, "TM3DSmoothing", true);
        KVRPlatformTest::PlantInteger(feature_, "Type", 3);
        KVRPlatformTest::PlantInteger(feature_, "TMSmoothingType", 2);
        KVRPlatformTest::PlantInteger(feature_, "PitchLawType", 2);
        // Context is planted although the twin must not receive it; without a value on this side,
        // an unvalued Context on the twin would prove nothing.
        KVRPlatformTest::PlantInteger(feature_, "Context", 5);
        KVRPlatformTest::PlantReal(feature_, "NormalPlaneY", 2.0);
        // Activity 0 contradicts smoothing type 2, which calls for an active deviation. A twin
        // that ends up with activity 1 therefore got it from the type and not by copying this
        // side.
        KVRPlatformTest::PlantActivity(feature_, "TMDeviation", 0);
        // A gtest ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and execution goes on. Callers have to check the returned twin before they use
        // it.
        EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
        return Twin();
    }
    // Filters the journal by service name and keeps the order of the calls. The entries are
    // copies, so the result remains usable after the journal is cleared.
    std::vector<kvr::JournalEntry> EntriesOf(const std::string& service) const
    {
        std::vector<kvr::JournalEntry> found;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == service) found.push_back(e);
        return found;
    }
};

// Gives "" for a null object and for one that cannot be seen as a KVRISpecObject. The tables rely
// on this: an expected name of "" means the getter left a null output behind.
std::string NameOf(const KVRBaseUnknown_var& object)
{
    const KVRISpecObject_var feature(object);
    return feature ? feature->GetFeatureName().str() : "";
}

// Runs one table of stored states through the six getters of the first distance. GetLength and
// GetLengthValue look at the legacy attribute first, GetLength1 and GetLength1Value at Length1
// first, and a law is visible through the law getters but fails the parameter and value getters.
TEST_F(CurveParTest, FirstDistanceLegacyAndCurrent)
{
    struct Row {
        const char* what;
        std::function<void()> plant;
        // The empty string does double duty: its first character is the terminator, so *row.length
        // is false and selects E_FAIL, and the same "" is the name NameOf gives for the cleared
        // output.
        const char* length;                // GetLength, legacy first; "" fails
        std::optional<double> lengthValue; // GetLengthValue; none fails
        const char* length1;               // GetLength1, Length1 first
        std::optional<double> length1Value;
        const char* law;           // GetLength1Law
        std::optional<bool> isLaw; // IsLength1ALaw; none fails
    };
    // The plant lambdas capture by reference and run later, inside the loop. They must, because
    // feature_ is replaced for each row and the values have to land on the new curve and not on
    // the one that existed when the table was built.
    const std::vector<Row> rows = {
        {"legacy only", [&] { PlantLegacy(Literal(5.0, "Old")); }, "Old", 5.0, "Old", 5.0, "", false},
        {"Length1 only", [&] { KVRPlatformTest::PlantObject(feature_, "Length1", Literal(7.0, "New")); },
         "New", 7.0, "New", 7.0, "", false},
        {"both",
         [&] {
             // With both attributes set the two orders part ways: GetLength finds "Old" with 5.0,
             // GetLength1 finds "New" with 7.0.
             PlantLegacy(Literal(5.0, "Old"));
             KVRPlatformTest::PlantObject(feature_, "Length1", Literal(7.0, "New"));
         },
         "Old", 5.0, "New", 7.0, "", false},
        {"a law",
         [&] { KVRPlatformTest::PlantObject(feature_, "Length1", KVRBaseUnknown_var(Law("Pitch"))); },
         "",
         {},
         "",
         {},
         "Pitch",
         true},
        {"a legacy law",
         [&] { PlantLegacy(KVRBaseUnknown_var(Law("OldPitch"))); },
         "",
         {},
         "",
         {},
         "OldPitch",
         true},
        {"nothing", [] {}, "", {}, "", {}, "", {}},
        {"legacy null, Length1 set",
         [&] {
             // A null legacy value does not end the lookup. GetLength moves on to Length1 and
             // returns "New", so the mere presence of the attribute is not enough to win.
             PlantLegacy(nullptr);
             KVRPlatformTest::PlantObject(feature_, "Length1", Literal(7.0, "New"));
         },
         "New", 7.0, "New", 7.0, "", false},
        {"neither law nor parameter",
         [&] { KVRPlatformTest::PlantObject(feature_, "Length1", KVRBaseUnknown_var(Make("WFXPoint"))); },
         "",
         {},
         "",
         {},
         "",
         false},
        // The legacy parameter is read as stored; without a stored value it cannot be read.
        {"legacy without stored value",
         [&] {
             // Finding the parameter and reading its value are separate steps: GetLength still
             // succeeds with "Old", while GetLengthValue fails and sets the value to 0.0.
             // GetLength1Value fails too, since with Length1 empty it falls back to the same
             // legacy parameter.
             const auto old = Literal(5.0, "Old");
             kvr::SetLiteralWithoutParmAsStored(old.get(), true);
             PlantLegacy(old);
         },
         "Old",
         {},
         "Old",
         {},
         "",
         false},
        {"Length1 without stored value",
         [&] {
             // The same missing stored value does no harm here. With no legacy attribute present,
             // both value getters read 7.0 from Length1 in the ordinary way.
             const auto current = Literal(7.0, "New");
             kvr::SetLiteralWithoutParmAsStored(current.get(), true);
             KVRPlatformTest::PlantObject(feature_, "Length1", current);
         },
         "New", 7.0, "New", 7.0, "", false},
        // Any legacy value, null included, sends the legacy-first value read the stored way.
        {"legacy null, Length1 without stored value",
         [&] {
             // GetLengthValue and GetLength1Value reach the same parameter in this row but
             // disagree: the first fails with 0.0, the second reads 7.0. The way of reading
             // follows from the getter and the legacy attribute, not from the parameter found.
             PlantLegacy(nullptr);
             const auto current = Literal(7.0, "New");
             kvr::SetLiteralWithoutParmAsStored(current.get(), true);
             KVRPlatformTest::PlantObject(feature_, "Length1", current);
         },
         "New",
         {},
         "New",
         7.0,
         "",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh curve for each row keeps a legacy attribute or a law from an earlier row out of
        // the next one. The interface is taken again because the old one belongs to the previous
        // curve.
        feature_ = Make("WFXCurvePar");
        interface_ = Curve(feature_);
        row.plant();

        // The outputs are primed with a recognisable object or number before the calls. On failure
        // the getters must clear them, so a leftover "Caller" or 99.0 would reveal an output that
        // was not touched.
        KVRIKpvParm_var parameter = Literal(0.0, "Caller");
        EXPECT_EQ(interface_->GetLength(parameter), *row.length ? S_OK : E_FAIL);
        EXPECT_EQ(NameOf(parameter), row.length);
        parameter = Literal(0.0, "Caller");
        EXPECT_EQ(interface_->GetLength1(parameter), *row.length1 ? S_OK : E_FAIL);
        EXPECT_EQ(NameOf(parameter), row.length1);

        double value = 99.0;
        EXPECT_EQ(interface_->GetLengthValue(value), row.lengthValue ? S_OK : E_FAIL);
        EXPECT_EQ(value, row.lengthValue.value_or(0.0));
        value = 99.0;
        EXPECT_EQ(interface_->GetLength1Value(value), row.length1Value ? S_OK : E_FAIL);
        EXPECT_EQ(value, row.length1Value.value_or(0.0));

        KVRIKpvLaw_var law = Law("Caller");
        EXPECT_EQ(interface_->GetLength1Law(law), *row.law ? S_OK : E_FAIL);
        EXPECT_EQ(NameOf(law), row.law);
        // 2 is neither TRUE nor FALSE, so an unwritten flag is noticed. The rows separate two
        // negative answers: an empty distance fails and gives FALSE, whereas a point stored in
        // Length1 succeeds and gives FALSE.
        unsigned char isLaw = 2;
        EXPECT_EQ(interface_->IsLength1ALaw(isLaw), row.isLaw ? S_OK : E_FAIL);
        EXPECT_EQ(isLaw, row.isLaw.value_or(false) ? TRUE : FALSE);
    }
}

// Writing the first distance goes to Length1 and leaves the legacy attribute alone, so after a
// write the two getters can return different parameters. The second half shows that a value setter
// can take the place of a law.
TEST_F(CurveParTest, LegacyStaysWhereItIsAndValuesReplaceALaw)
{
    const auto old = Literal(5.0, "Old");
    PlantLegacy(old);
    const auto current = Literal(8.0, "New");
    EXPECT_EQ(interface_->SetLength1(current), S_OK);
    KVRIKpvParm_var parameter;
    EXPECT_EQ(interface_->GetLength1(parameter), S_OK);
    EXPECT_TRUE(parameter == current);
    EXPECT_EQ(interface_->GetLength(parameter), S_OK);
    EXPECT_TRUE(parameter == old) << "the legacy attribute is never moved";
    double value = 0.0;
    // The legacy parameter still wins for the legacy-first getter: 5.0 is read although SetLength1
    // has just stored the literal of 8.0.
    EXPECT_EQ(interface_->GetLengthValue(value), S_OK);
    EXPECT_EQ(value, 5.0);

    const auto law = Law("Pitch");
    // The law occupies the same attribute, Length1, that holds the parameter. SetLength1Value
    // therefore has to remove it and put a parameter there before 5.5 can be stored and read back.
    EXPECT_EQ(interface_->SetLength1Law(law), S_OK);
    EXPECT_EQ(interface_->SetLength1Value(5.5), S_OK);
    EXPECT_FALSE(KVRIKpvLaw_var(KVRPlatformTest::Object(feature_, "Length1"))) << "the law was cleared";
    EXPECT_EQ(interface_->GetLength1Value(value), S_OK);
    EXPECT_EQ(value, 5.5);

    // The second distance: nothing reads 0.0 with success, a law fails.
    value = 3.0;
    // The value is primed with 3.0 so that the 0.0 has to come from the getter. This differs from
    // the first distance, whose value getter fails when nothing is stored.
    EXPECT_EQ(interface_->GetLength2Value(value), S_OK);
    EXPECT_EQ(value, 0.0);
    // The same empty state that counts as 0.0 for the value getter is a failure for the parameter
    // getter, because there is no object to hand out.
    EXPECT_EQ(interface_->GetLength2(parameter), E_FAIL);
    KVRPlatformTest::PlantObject(feature_, "Length2", KVRBaseUnknown_var(law));
    EXPECT_EQ(interface_->GetLength2Value(value), E_FAIL);
    EXPECT_EQ(interface_->GetLength2(parameter), E_FAIL);
    // As with the first distance, setting a value displaces the law, so the getter that failed
    // just above now returns 2.5.
    EXPECT_EQ(interface_->SetLength2Value(2.5), S_OK);
    EXPECT_EQ(interface_->GetLength2Value(value), S_OK);
    EXPECT_EQ(value, 2.5);
}

// The pitch-law type decides which of the two distance parameters are enabled, and a passing point
// overrides part of that choice.
TEST_F(CurveParTest, PitchLawTypeSwitchesTheDistances)
{
    int type = 0;
    // Nothing is stored yet; an empty type reads as 1 with success, not as a failure.
    EXPECT_EQ(interface_->GetPitchLawType(type), S_OK);
    EXPECT_EQ(type, 1);
    KVRPlatformTest::PlantInteger(feature_, "PitchLawType", 0);
    EXPECT_EQ(interface_->GetPitchLawType(type), S_OK);
    EXPECT_EQ(type, 1) << "a stored 0 reads as 1";

    const auto length1 = Literal(1.0, "L1"), length2 = Literal(2.0, "L2");
    KVRPlatformTest::PlantObject(feature_, "Length1", KVRBaseUnknown_var(length1));
    KVRPlatformTest::PlantObject(feature_, "Length2", KVRBaseUnknown_var(length2));
    // Without a passing point, type 1 enables the first distance alone, type 2 enables both and
    // type 4 neither. With a passing point the first distance is disabled whatever the type here;
    // the second is disabled too for types 1 and 4 but is left untouched for type 2.
    const struct {
        int type;
        bool passingPoint;
        bool length1;
        std::optional<bool> length2; // none: unchanged
    } rows[] = {{4, false, false, false}, {1, false, true, false}, {2, false, true, true},
                {2, true, false, {}},     {1, true, false, false}, {4, true, false, false}};
    for (const auto& row : rows) {
        // Each row runs from both starting states. One alone could not tell "set to FALSE" from
        // "left at FALSE"; for type 2 with a point, the second distance has to come out FALSE in
        // the first pass and TRUE in the second.
        for (const KVRBoolean primed : {FALSE, TRUE}) {
            SCOPED_TRACE(std::to_string(row.type) + (row.passingPoint ? " with point" : "") +
                         (primed ? ", primed on" : ", primed off"));
            length1->SetEnabled(primed);
            length2->SetEnabled(primed);
            // The curve is shared by all rows, so the point from an earlier pass must be removed
            // before the row decides whether it wants one.
            KVRPlatformTest::PlantUnvalued(feature_, "PassingPoint");
            if (row.passingPoint)
                KVRPlatformTest::PlantObject(feature_, "PassingPoint", KVRBaseUnknown_var(Make("WFXPoint")));
            EXPECT_EQ(interface_->SetPitchLawType(row.type), S_OK);
            EXPECT_EQ(KVRPlatformTest::Integer(feature_, "PitchLawType"), row.type);
            EXPECT_EQ(length1->IsEnabled(), row.length1 ? TRUE : FALSE);
            EXPECT_EQ(length2->IsEnabled(), row.length2 ? (*row.length2 ? TRUE : FALSE) : primed);
        }
    }
}

// The smoothing type controls the activity of TMDeviation: 0 switches it off and 3 switches it on,
// on this side and on the twin alike.
TEST_F(CurveParTest, SmoothingTypeSwitchesTheDeviationOnBothSides)
{
    const auto twin = MakeTwoSided();
    ASSERT_TRUE(twin);
    for (const int smoothing : {0, 3}) {
        SCOPED_TRACE(smoothing);
        // Both sides start from the opposite of the expected activity, for example 1 before
        // smoothing type 0, so a setter that skipped a side would be caught.
        for (const auto& side : {feature_, twin})
            KVRPlatformTest::PlantActivity(side, "TMDeviation", smoothing == 0 ? 1 : 0);
        EXPECT_EQ(interface_->SetTMSmoothingType(smoothing), S_OK);
        for (const auto& side : {feature_, twin}) {
            EXPECT_EQ(KVRPlatformTest::Integer(side, "TMSmoothingType"), smoothing);
            EXPECT_EQ(KVRPlatformTest::Activity(side, "TMDeviation"), smoothing == 0 ? 0 : 1);
        }
    }
    for (const auto& side : {feature_, twin})
        KVRPlatformTest::PlantUnvalued(side, "TMDeviation");
    // With TMDeviation empty, the setter must not write its activity. Write counts are compared
    // because a repeated write of the same activity would not change the value read back.
    const int writes = KVRPlatformTest::ActivityWrites(feature_, "TMDeviation");
    const int twinWrites = KVRPlatformTest::ActivityWrites(twin, "TMDeviation");
    EXPECT_EQ(interface_->SetTMSmoothingType(0), S_OK);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature_, "TMDeviation"), writes)
        << "no deviation, no activity";
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(twin, "TMDeviation"), twinWrites);
}

// Follows one creation from the factory arguments through the attributes added afterwards to the
// notification, then repeats the call to show that it changes nothing.
TEST_F(CurveParTest, BothSidesMakesACompleteTwinOnce)
{
    // The notifier has to be attached before the twin is made; otherwise the creation would pass
    // without the NotifyCreate entry checked further down.
    KVRPlatformTest::AttachNotifier(feature_);
    const auto twin = MakeTwoSided();
    ASSERT_TRUE(twin);
    const auto created = EntriesOf("KVRIWFXFactory::CreateCurvePar");
    // The size is asserted before the first entry is indexed, so a missing factory call ends the
    // test instead of reading past an empty vector.
    ASSERT_EQ(created.size(), 1u);
    // Orientation was planted true, so the fourth argument is "0". The inputs and the type 3 are
    // passed on as they stand.
    EXPECT_EQ(created[0].args, (std::vector<std::string>{"Ref", "Sup", "L1", "0", "3", "1", "0"}))
        << "the inputs of this side, the orientation negated";
    EXPECT_EQ(KVRPlatformTest::Owner(twin), feature_);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "BothSides"), 1);

    // Shared by identity, not copied.
    for (const char* attr : {"Length1", "Length2", "TMDeviation"})
        EXPECT_TRUE(KVRPlatformTest::Object(twin, attr) == KVRPlatformTest::Object(feature_, attr)) << attr;
    for (const char* attr : {"InvertLaw", "TM3DSmoothing", "Geodesic"})
        EXPECT_EQ(KVRPlatformTest::Integer(twin, attr), 1) << attr;
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "TMSmoothingType"), 2);
    EXPECT_EQ(KVRPlatformTest::Activity(twin, "TMDeviation"), 1) << "the smoothing type sets its activity";
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "PitchLawType"), 2);
    EXPECT_EQ(KVRPlatformTest::Real(twin, "NormalPlaneY"), 2.0);
    // Only NormalPlaneY was planted on this side, yet the twin has a value for X as well.
    EXPECT_EQ(StateOf(twin, "NormalPlaneX"), State::Valued);
    // The twin's flag is 0 and it has no link of its own, so the relation runs one way, from the
    // owner to the twin.
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "BothSides"), 0);
    EXPECT_FALSE(KVRPlatformTest::Object(twin, "OtherSide")) << "the twin has no twin";
    // Context was planted as 5 on this side, so its absence on the twin shows that it is
    // deliberately not carried over.
    for (const char* attr : {"PassingPoint", "Context", "IntExtrapolateUpToSupport"})
        EXPECT_EQ(StateOf(twin, attr), State::Unvalued) << attr;
    EXPECT_EQ(EntriesOf("KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance").size(), 1u);
    const auto notified = EntriesOf("KVRIMMNotifier::NotifyCreate");
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].args.at(0), twin->GetFeatureName().str());

    // The repeat must succeed without a second factory call and keep the same object, so anything
    // that already refers to the twin stays valid.
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXFactory::CreateCurvePar"), 1)
        << "a second call makes nothing";
    EXPECT_TRUE(Twin() == twin);
}

// A first distance that is a law cannot go through the factory's parameter argument. The factory
// gets null in its place and the law is set on the twin afterwards, again the same object on both
// sides.
TEST_F(CurveParTest, BothSidesCarriesALawAfterTheCreation)
{
    const auto law = Law("Pitch");
    KVRPlatformTest::PlantObject(feature_, "Length1", KVRBaseUnknown_var(law));
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    const auto created = EntriesOf("KVRIWFXFactory::CreateCurvePar");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].args.at(2), "null") << "a law is no parameter for the factory";
    EXPECT_TRUE(KVRIKpvLaw_var(KVRPlatformTest::Object(Twin(), "Length1")) == law);
}

// Separates two failures: a factory that returns no twin still counts as success, while a missing
// factory is an error.
TEST_F(CurveParTest, BothSidesWithoutATwinMade)
{
    kvr::SetCreatorMakesNone(container_.get(), "CreateCurvePar", true);
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "BothSides"), 1) << "requested, none made";
    EXPECT_FALSE(Twin());
    kvr::SetCreatorMakesNone(container_.get(), "CreateCurvePar", false);
    // BothSides is already 1 at this point and the call still creates a twin, so the flag alone
    // does not mean that the work is done.
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    EXPECT_TRUE(Twin()) << "a retry creates";

    // A new curve is needed because feature_ already has BothSides set; only an untouched one can
    // show that the failure came before the first write.
    const auto lone = Make("WFXCurvePar");
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXFactory, true);
    EXPECT_EQ(Curve(lone)->SetBothSides(TRUE), E_FAIL);
    EXPECT_EQ(StateOf(lone, "BothSides"), State::Unvalued) << "nothing written without a factory";
}

// Going back to one side deletes the twin, empties the link and resets the flag to 0.
// SetPassingPoint has the same effect as a consequence of storing the point.
TEST_F(CurveParTest, OneSideAgainRemovesTheTwin)
{
    auto twin = MakeTwoSided();
    EXPECT_EQ(interface_->SetBothSides(FALSE), S_OK);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(twin));
    EXPECT_FALSE(Twin());
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "BothSides"), 0);

    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    twin = Twin();
    ASSERT_TRUE(twin);
    const auto point = Make("WFXPoint");
    // The point is stored on this side and the twin is removed within the same call, without a
    // separate SetBothSides(FALSE).
    EXPECT_EQ(interface_->SetPassingPoint(point), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "PassingPoint") == point);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(twin)) << "a passing point takes the twin away";
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "BothSides"), 0);

    // The twin is already gone and the flag is 0, yet the call still has to write OtherSide, so a
    // refused write comes back as E_FAIL.
    KVRPlatformTest::SetRefuseWrites(feature_, "OtherSide", true);
    EXPECT_EQ(interface_->SetBothSides(FALSE), E_FAIL);
}

// Breaks the creation at two places after the factory has made the twin: while the twin is being
// filled, and while it is being linked. In both cases the new object is removed and BothSides
// returns to unvalued, not to 0.
TEST_F(CurveParTest, AFailedTwinIsTakenBackAndARetryStartsAfresh)
{
    std::vector<std::string> made;
    // The hook may name the twins it sees but must not hold them.
    KVRPlatformTest::SetFactoryCreationHook(container_, [&made](const KVRISpecObject_var& twin) {
        made.push_back(twin->GetFeatureName().str());
        // Closes the twin to attribute access as soon as it is made, so the factory call succeeds
        // and the steps that follow it on the twin fail.
        KVRPlatformTest::SetNoAttrAccess(twin, true);
    });
    EXPECT_EQ(interface_->SetBothSides(TRUE), E_FAIL);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(Twin()) << "OtherSide reads empty";
    EXPECT_EQ(StateOf(feature_, "BothSides"), State::Unvalued);
    // No child is left under the curve, so the half-made twin was deleted and not merely unlinked.
    EXPECT_EQ(KVRPlatformTest::Children(feature_).size(), 0u);

    KVRPlatformTest::SetFactoryCreationHook(container_, nullptr);
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    ASSERT_TRUE(Twin());
    // The different name shows that the retry made a new twin instead of picking up the failed
    // one.
    EXPECT_NE(Twin()->GetFeatureName().str(), made[0]);

    const auto other = Make("WFXCurvePar");
    KVRPlatformTest::SetRefuseWrites(other, "OtherSide", true);
    EXPECT_EQ(Curve(other)->SetBothSides(TRUE), E_FAIL);
    EXPECT_EQ(StateOf(other, "BothSides"), State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::Children(other).size(), 0u);
    // Three creations: the failed one, the retry and the one on the second curve. The refused link
    // was thus met after its twin existed, and that twin had to be removed again.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXFactory::CreateCurvePar"), 3);
}

// What a mirrored setter is seen to have written on one side, read through that side's interface.
struct MirroredRow {
    const char* what;
    std::function<HRESULT(KVRIWFXCurvePar*)> set;
    // Results are turned into text so that flags, numbers, parameters and features fit one table
    // and one comparison.
    std::function<std::string(KVRIWFXCurvePar*)> read;
    // The expected texts for the side that was called and for its twin. They are the same in the
    // rows below except for the orientation, which is stored negated on the twin.
    const char* here;
    const char* there;
};

// One table of setters is run three times: with a writable twin, with a twin that cannot be
// written, and on the twin itself once it is a secondary output.
TEST_F(CurveParTest, MirroredSettersWriteBothSides)
{
    const auto twin = MakeTwoSided();
    ASSERT_TRUE(twin);
    const KVRIWFXCurvePar_var other = Curve(twin);
    const auto c = Make("WFXPoint", "C");
    const auto s = Make("WFXPlane", "S");
    const auto p = Literal(9.0, "P");
    const auto law = Law("Pitch");
    // Wraps a getter, given as a member pointer, into a reader for the table. The start value 2 is
    // no valid flag, so a getter that writes nothing yields "2" and fails the comparison; the
    // number readers below use -7 in the same way.
    const auto flag = [](HRESULT (KVRIWFXCurvePar::*get)(unsigned char&)) {
        return [get](KVRIWFXCurvePar* curve) {
            unsigned char v = 2;
            (curve->*get)(v);
            return std::to_string(v);
        };
    };
    const auto integer = [](HRESULT (KVRIWFXCurvePar::*get)(int&)) {
        return [get](KVRIWFXCurvePar* curve) {
            int v = -7;
            (curve->*get)(v);
            return std::to_string(v);
        };
    };
    const auto real = [](HRESULT (KVRIWFXCurvePar::*get)(double&)) {
        return [get](KVRIWFXCurvePar* curve) {
            double v = -7;
            (curve->*get)(v);
            return std::to_string(v);
        };
    };
    const auto feature = [](HRESULT (KVRIWFXCurvePar::*get)(KVRISpecObject_var&)) {
        return [get](KVRIWFXCurvePar* curve) {
            KVRISpecObject_var v;
            (curve->*get)(v);
            return NameOf(v);
        };
    };
    const auto parameter = [](HRESULT (KVRIWFXCurvePar::*get)(KVRIKpvParm_var&)) {
        return [get](KVRIWFXCurvePar* curve) {
            KVRIKpvParm_var v;
            (curve->*get)(v);
            return NameOf(v);
        };
    };
    // The rows run in order on the same pair of curves, so later rows see what earlier ones
    // stored. The law comes last and stays in Length1 for the passes that follow. Most of the new
    // values differ from those planted by MakeTwoSided, for example type 8 against 3.
    const std::vector<MirroredRow> rows = {
        {"orientation", [](auto* k) { return k->SetOrientation(FALSE); },
         flag(&KVRIWFXCurvePar::GetOrientation), "0", "1"},
        {"geodesic", [](auto* k) { return k->SetGeodesic(FALSE); }, flag(&KVRIWFXCurvePar::GetGeodesic), "0",
         "0"},
        {"invert law", [](auto* k) { return k->SetInvertLaw(FALSE); }, flag(&KVRIWFXCurvePar::GetInvertLaw),
         "0", "0"},
        {"3D smoothing", [](auto* k) { return k->SetTM3DSmoothing(FALSE); },
         flag(&KVRIWFXCurvePar::GetTM3DSmoothing), "0", "0"},
        {"type", [](auto* k) { return k->SetType(8); }, integer(&KVRIWFXCurvePar::GetType), "8", "8"},
        {"smoothing type", [](auto* k) { return k->SetTMSmoothingType(6); },
         integer(&KVRIWFXCurvePar::GetTMSmoothingType), "6", "6"},
        {"pitch law type", [](auto* k) { return k->SetPitchLawType(3); },
         integer(&KVRIWFXCurvePar::GetPitchLawType), "3", "3"},
        {"normal plane", [](auto* k) { return k->SetNormalPlane(1.0, 7.0, 3.0); },
         [](auto* k) {
             // Packs the three components into one number: 1 + 7 * 10 + 3 * 100 = 371. Swapped or
             // missing components would give another result.
             double x = 0, y = 0, z = 0;
             k->GetNormalPlane(x, y, z);
             return std::to_string(x + y * 10 + z * 100);
         },
         "371.000000", "371.000000"},
        {"support", [&](auto* k) { return k->SetSupport(s); }, feature(&KVRIWFXCurvePar::GetSupport), "S",
         "S"},
        {"offset", [&](auto* k) { return k->SetOffset(c); }, feature(&KVRIWFXCurvePar::GetOffset), "C", "C"},
        {"length 1", [&](auto* k) { return k->SetLength(p); }, parameter(&KVRIWFXCurvePar::GetLength1), "P",
         "P"},
        {"length 1 value", [](auto* k) { return k->SetLengthValue(4.5); },
         real(&KVRIWFXCurvePar::GetLength1Value), "4.500000", "4.500000"},
        {"length 2", [&](auto* k) { return k->SetLength2(p); }, parameter(&KVRIWFXCurvePar::GetLength2), "P",
         "P"},
        {"length 2 value", [](auto* k) { return k->SetLength2Value(1.5); },
         real(&KVRIWFXCurvePar::GetLength2Value), "1.500000", "1.500000"},
        {"deviation", [&](auto* k) { return k->SetTMDeviation(p); },
         parameter(&KVRIWFXCurvePar::GetTMDeviation), "P", "P"},
        {"deviation value", [](auto* k) { return k->SetTMDeviationValue(0.25); },
         real(&KVRIWFXCurvePar::GetTMDeviationValue), "0.250000", "0.250000"},
        {"law", [&](auto* k) { return k->SetLength1Law(law); },
         [](auto* k) {
             KVRIKpvLaw_var v;
             k->GetLength1Law(v);
             return v ? v->GetName().str() : "";
         },
         "Pitch", "Pitch"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.set(interface_.get()), S_OK);
        EXPECT_EQ(row.read(interface_.get()), row.here);
        EXPECT_EQ(row.read(other.get()), row.there);
    }

    // A twin that cannot be written is the setter's failure; this side is put back as it was.
    KVRPlatformTest::SetNoAttrAccess(twin, true);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", twin without access");
        // Taken anew for each row, after the first pass. Length1 now holds the law, so the "length
        // 1" row reads "" before the call; if the failed setter left its parameter behind, "P"
        // would be read instead.
        const std::string before = row.read(interface_.get());
        EXPECT_EQ(row.set(interface_.get()), E_FAIL);
        EXPECT_EQ(row.read(interface_.get()), before);
    }
    // Access has to be restored here, or the refusals below could stem from the closed twin and
    // not from its being a secondary output.
    KVRPlatformTest::SetNoAttrAccess(twin, false);

    // The twin as a secondary output refuses them all and writes nothing; its owner still writes it.
    KVRPlatformTest::MarkSecondaryOutput(twin);
    // The journal is emptied and store tracing switched on after the marking, so the write counts
    // below cover just the calls made on the twin from here on.
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.what) + " on the secondary output");
        EXPECT_EQ(row.set(other.get()), E_FAIL);
    }
    EXPECT_EQ(other->SetPassingPoint(c), E_FAIL);
    EXPECT_EQ(other->SetBothSides(TRUE), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0);
    // Context and the extrapolation setting are not mirrored and remain writable on a secondary
    // output. They account for the two store writes counted below; SetBothSides(FALSE) adds none.
    EXPECT_EQ(other->SetContext(9), S_OK);
    EXPECT_EQ(other->SetIntExtrapolateUpToSupport(1), S_OK);
    EXPECT_EQ(other->SetBothSides(FALSE), S_OK) << "the flag is already FALSE";
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 2);
    // The refusal applies to calls made on the twin itself. A call on the owner still reaches it
    // and changes its type from 8 to 5.
    EXPECT_EQ(interface_->SetType(5), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(twin, "Type"), 5);
}

// Setting the offset reports a changed main input once per side, and both reports name the curve
// on which the setter was called, including the one sent for the twin.
TEST_F(CurveParTest, OffsetNotifiesForEachSideNamingThisCurve)
{
    const auto twin = MakeTwoSided();
    ASSERT_TRUE(twin);
    const auto c = Make("WFXPoint", "C");
    // Drops what the setup recorded, so the count of two belongs to this one SetOffset call.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetOffset(c), S_OK);
    const auto sent = EntriesOf("KVRPylUtilitiesServices::SendIChangeMainInput");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& e : sent) {
        // The journal keeps a plain KVRBaseUnknown pointer, which may be another interface of the
        // same object. Comparing through KVRIdentity avoids a false mismatch.
        EXPECT_EQ(KVRIdentity(static_cast<const KVRBaseUnknown*>(e.subject)), feature_.get());
        EXPECT_EQ(e.args, (std::vector<std::string>{"C", "C"}));
    }
    // The notification's code is passed on unchanged and not folded into E_FAIL. The point is the
    // one already set, so an equal offset does not skip the notification.
    KVRPlatformTest::SetChangeMainInputResult(E_INVALIDARG);
    EXPECT_EQ(interface_->SetOffset(c), E_INVALIDARG) << "the notification's result";
}

} // namespace
