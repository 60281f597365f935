// The rules of their own of the corner, helix and silhouette: the corner's inversion coupled to its
// solution index, its direction's activity following its type, its normal plane written component by
// component; the helix type's compatibility mark and the inversion toggle; the silhouette's
// reflect-line type dropping an input, and its supports through the generic vector.

#include "curve_forms.h"

#include "KVRIWFXCorner.h"
#include "KVRIWFXHelix.h"
#include "KVRIWFXReflectLine.h"
#include "KVRIWFXSilhouette.h"
#include "KVRPlatformTestCompat.h"

#include <optional>

namespace {

using namespace curve_forms;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// One corner and its interface handle are shared by the checks of a test. Tests that need a fresh
// state for each row make further corners of their own.
class CornerRulesTest : public CurveFormsFixture {
protected:
    void SetUp() override
    {
        CurveFormsFixture::SetUp();
        corner_ = Make("WFXCorner");
        interface_ = As<KVRIWFXCorner>(corner_);
    }
    void TearDown() override
    {
        // The handles are let go in the reverse order of SetUp and before the base class tears
        // down, so this fixture holds no feature by then.
        interface_ = nullptr;
        corner_ = nullptr;
        CurveFormsFixture::TearDown();
    }
    Feature corner_;
    KVR_var<KVRIWFXCorner> interface_;
};

TEST_F(CornerRulesTest, InversionFollowsTheSolutionIndex)
{
    // Each row ties one side's two attributes to the method that turns them. The member pointer
    // lets the same loop check both sides.
    const struct {
        const char* orientation;
        const char* tangent;
        HRESULT (KVRIWFXCorner::*invert)();
    } sides[] = {{"Orientation1", "TangentOrientation1", &KVRIWFXCorner::InvertOrientation1},
                 {"Orientation2", "TangentOrientation2", &KVRIWFXCorner::InvertOrientation2}};
    // An empty optional leaves the attribute unvalued, which is a different start from a stored
    // false even where both end up with a defined result.
    const std::optional<bool> orientations[] = {{}, true, false};
    const std::optional<bool> tangents[] = {{}, false};
    for (const auto& side : sides) {
        // Index 0 stands for no chosen solution. The values 2 and -1 show that a negative index
        // counts as chosen just as a positive one does.
        for (const int indexSol : {0, 2, -1}) {
            for (const auto& orientation : orientations) {
                for (const auto& tangent : tangents) {
                    SCOPED_TRACE(std::string(side.orientation) + " IndexSol " + std::to_string(indexSol) +
                                 " orientation " + (orientation ? std::to_string(*orientation) : "unvalued") +
                                 " tangent " + (tangent ? std::to_string(*tangent) : "unvalued"));
                    // A new corner for each combination keeps a value planted or turned by one
                    // combination from being the start of the next.
                    const Feature f = Make("WFXCorner");
                    KVRPlatformTest::PlantInteger(f, "IndexSol", indexSol);
                    if (orientation) KVRPlatformTest::PlantBoolean(f, side.orientation, *orientation);
                    if (tangent) KVRPlatformTest::PlantBoolean(f, side.tangent, *tangent);
                    EXPECT_EQ((As<KVRIWFXCorner>(f).get()->*side.invert)(), S_OK);
                    // Unvalued reads +1, so it turns to -1 like TRUE does.
                    EXPECT_EQ(KVRPlatformTest::Integer(f, side.orientation),
                              orientation == false ? TRUE : FALSE);
                    // An empty optional compares unequal to false, so an unvalued tangent takes
                    // the last branch. With IndexSol 2, a stored FALSE becomes TRUE and an
                    // unvalued tangent becomes FALSE; with IndexSol 0 both end as TRUE, whatever
                    // they were.
                    const int tangentAfter = indexSol == 0 ? TRUE : tangent == false ? TRUE : FALSE;
                    EXPECT_EQ(KVRPlatformTest::Integer(f, side.tangent), tangentAfter)
                        << "with no solution chosen the tangent goes back to +1";
                }
            }
        }
    }
}

TEST_F(CornerRulesTest, InversionRefusals)
{
    // Without attribute access the inversion fails before it gives either attribute a value, so
    // both are still unvalued afterwards.
    KVRPlatformTest::SetNoAttrAccess(corner_, true);
    EXPECT_EQ(interface_->InvertOrientation1(), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(corner_, false);
    EXPECT_EQ(StateOf(corner_, "Orientation1"), State::Unvalued);
    EXPECT_EQ(StateOf(corner_, "TangentOrientation1"), State::Unvalued);

    // A refused orientation leaves the tangent alone; a refused tangent is reported too and puts
    // the orientation back.
    KVRPlatformTest::SetRefuseWrites(corner_, "Orientation1", true);
    EXPECT_EQ(interface_->InvertOrientation1(), E_FAIL);
    EXPECT_EQ(StateOf(corner_, "TangentOrientation1"), State::Unvalued);
    KVRPlatformTest::SetRefuseWrites(corner_, "Orientation1", false);
    KVRPlatformTest::SetRefuseWrites(corner_, "TangentOrientation1", true);
    EXPECT_EQ(interface_->InvertOrientation1(), E_FAIL);
    // Putting back means returning to unvalued, not storing a +1 that would read the same.
    EXPECT_EQ(StateOf(corner_, "Orientation1"), State::Unvalued);
}

TEST_F(CornerRulesTest, DirectionActivityFollowsTheTypeOnEveryCall)
{
    EXPECT_EQ(KVRPlatformTest::Activity(corner_, "Direction"), 0) << "a fresh corner has type 0";
    // The rows are one sequence on the same corner, so their order matters. The first call stores
    // 0 although a fresh corner already reads as type 0, because the attribute has no value yet;
    // the second 0 writes nothing. Types 1 and 3 both switch the direction on, so the activity is
    // not a copy of the type number.
    const struct {
        int type;
        int activity;
        int typeWrites;
    } calls[] = {{0, 0, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {3, 1, 1}, {0, 0, 1}};
    int activityWrites = 0;
    for (const auto& c : calls) {
        SCOPED_TRACE(c.type);
        // NextRow starts the count of store writes afresh, so StoreWrites below covers this call
        // alone. The activity writes are not reset by it, hence the running total.
        NextRow();
        EXPECT_EQ(interface_->SetType(c.type), S_OK);
        EXPECT_EQ(KVRPlatformTest::Activity(corner_, "Direction"), c.activity);
        // The activity is written once per call even when type and activity stay the same, so the
        // total reaches 6 after the six rows. EXPECT_EQ evaluates its arguments once, which makes
        // the increment in place sound.
        EXPECT_EQ(KVRPlatformTest::ActivityWrites(corner_, "Direction"), ++activityWrites);
        EXPECT_EQ(StoreWrites("Type"), c.typeWrites) << "the type only on change";
        // 7 is none of the types in the table, so a getter that left its output alone would show.
        int type = 7;
        EXPECT_EQ(interface_->GetType(type), S_OK);
        EXPECT_EQ(type, c.type);
    }
    KVRPlatformTest::SetNoAttrAccess(corner_, true);
    // A missing access stops SetType before it touches the activity, so the total from the loop
    // still holds.
    EXPECT_EQ(interface_->SetType(1), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(corner_, "Direction"), activityWrites);
    KVRPlatformTest::SetNoAttrAccess(corner_, false);
    // The last row left type 0 and activity 0. Setting type 1 would switch the direction on, so
    // reading 0 after the refused write shows that the switch was undone.
    KVRPlatformTest::SetRefuseWrites(corner_, "Type", true);
    EXPECT_EQ(interface_->SetType(1), E_FAIL) << "a refused type is no success";
    EXPECT_EQ(KVRPlatformTest::Activity(corner_, "Direction"), 0) << "and puts the activity back";
}

TEST_F(CornerRulesTest, NormalPlaneComponentByComponent)
{
    // The outputs start away from zero, so the getter has to set them itself when the components
    // are unvalued.
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(interface_->GetNormalPlane(x, y, z), S_OK);
    EXPECT_EQ(x + y + z, 0.0);
    EXPECT_EQ(interface_->SetNormalPlane(1.0, 2.0, 3.0), S_OK);
    // The call above already stored these same values, so the three writes counted below belong to
    // the second call. Unlike SetType, this setter does not compare with what is stored.
    NextRow();
    EXPECT_EQ(interface_->SetNormalPlane(1.0, 2.0, 3.0), S_OK);
    EXPECT_EQ(StoreWrites(), 3) << "written as given, also when equal";
    EXPECT_EQ(interface_->GetNormalPlane(x, y, z), S_OK);
    EXPECT_EQ(y, 2.0);

    // The first component that cannot be written stops the rest and puts back those before it.
    for (const bool unresolvable : {true, false}) {
        // Y can fail in two ways, by its key not resolving or by the feature refusing the write.
        // In both X comes first and has to return to unvalued, and Z is not reached.
        SCOPED_TRACE(unresolvable ? "Y's key unresolvable" : "Y refused");
        NextRow();
        const Feature f = Make("WFXCorner");
        if (unresolvable)
            KVRPlatformTest::SetKeyUnresolvable("WFXCorner", "NormalPlaneY", true);
        else
            KVRPlatformTest::SetRefuseWrites(f, "NormalPlaneY", true);
        EXPECT_EQ(As<KVRIWFXCorner>(f)->SetNormalPlane(4.0, 5.0, 6.0), E_FAIL);
        // The key fault is set by class name and not for one feature, so it has to be cleared
        // before the next row makes another corner.
        KVRPlatformTest::ResetFaults();
        EXPECT_EQ(StateOf(f, "NormalPlaneX"), State::Unvalued);
        EXPECT_EQ(StateOf(f, "NormalPlaneY"), State::Unvalued);
        EXPECT_EQ(StateOf(f, "NormalPlaneZ"), State::Unvalued);
    }
    KVRPlatformTest::SetNoAttrAccess(corner_, true);
    // The three variables still hold the plane read earlier. Their zero sum after a failing call
    // shows that the getter resets its outputs before it asks for access.
    EXPECT_EQ(interface_->GetNormalPlane(x, y, z), E_FAIL);
    EXPECT_EQ(x + y + z, 0.0) << "the defaults first";
}

TEST_F(CornerRulesTest, TrimmedThroughTheTrim)
{
    unsigned char trimmed = 7;
    EXPECT_EQ(interface_->SetTrimmed(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(corner_, "Trim"), 1);
    // SetTrimmed stored 1 for TRUE, so 2 is planted directly. IsTrimmed has to turn it into TRUE
    // rather than hand the number on, and SetTrimmed(FALSE) then replaces it with 0.
    KVRPlatformTest::PlantInteger(corner_, "Trim", 2);
    EXPECT_EQ(interface_->IsTrimmed(trimmed), S_OK);
    EXPECT_EQ(trimmed, TRUE);
    EXPECT_EQ(interface_->SetTrimmed(FALSE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(corner_, "Trim"), 0);
    // The trim stands at 0 here, so setting TRUE needs a real change and the refusal has to come
    // back to the caller.
    KVRPlatformTest::SetRefuseWrites(corner_, "Trim", true);
    EXPECT_EQ(interface_->SetTrimmed(TRUE), E_FAIL) << "the trim's own refusal";
}

class HelixRulesTest : public CurveFormsFixture {};

TEST_F(HelixRulesTest, EveryTypeChoiceMarksTheFeature)
{
    const Feature helix = Make("WFXHelix");
    const auto i = As<KVRIWFXHelix>(helix);
    // The first call stores the type and leaves the first mark. The calls after it show what
    // happens when there is nothing to store or no access.
    EXPECT_EQ(i->SetHelixType(2), S_OK);
    NextRow();
    EXPECT_EQ(i->SetHelixType(2), S_OK);
    EXPECT_EQ(StoreWrites("HelixType"), 0) << "an unchanged type writes nothing";
    EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(helix), 2) << "but marks the feature again";
    KVRPlatformTest::SetNoAttrAccess(helix, true);
    EXPECT_EQ(i->SetHelixType(3), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(helix), 3) << "the mark comes before the access";
    // The marks on the feature add up over three calls, while NextRow cleared the journal after
    // the first, so the journal holds two entries against three marks.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRYqbYqaFeatureCompatibility::MakeYqaYqbHzqbIncompatible"), 2);
    KVRPlatformTest::SetNoAttrAccess(helix, false);
    int type = 7;
    // The failed call for type 3 marked the feature but did not change its type.
    EXPECT_EQ(i->GetHelixType(type), S_OK);
    EXPECT_EQ(type, 2);
}

TEST_F(HelixRulesTest, ToggleCountsAnUnvaluedInversionAsTrue)
{
    const Feature helix = Make("WFXHelix");
    const auto i = As<KVRIWFXHelix>(helix);
    // The start is unvalued and counts as TRUE, so the first toggle stores FALSE and the next two
    // alternate from there.
    for (const int expected : {FALSE, TRUE, FALSE}) {
        EXPECT_EQ(i->ToggleInvertDirection(), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(helix, "InvertDirection"), expected);
    }
    KVRPlatformTest::SetKeyUnresolvable("WFXHelix", "InvertDirection", true);
    EXPECT_EQ(i->ToggleInvertDirection(), E_FAIL);
    KVRPlatformTest::ResetFaults();
    // The failed toggle does not block later ones: with the key resolvable again, the same helix
    // toggles.
    EXPECT_EQ(i->ToggleInvertDirection(), S_OK);
    KVRPlatformTest::SetNoAttrAccess(helix, true);
    EXPECT_EQ(i->ToggleInvertDirection(), E_FAIL);
}

class ReflectLineRulesTest : public CurveFormsFixture {};

// The shared invert: through the interface's own getter and setter, the setter's verdict returned.
TEST_F(ReflectLineRulesTest, InversionsThroughTheOwnAccessors)
{
    // Both inversions follow the same rule on different attributes, so each row names the
    // attribute to look at and the method to call.
    const struct {
        const char* attr;
        HRESULT (KVRIWFXReflectLine::*invert)();
    } rows[] = {{"OrientationSupport", &KVRIWFXReflectLine::InvertOrientationSupport},
                {"OrientationDirection", &KVRIWFXReflectLine::InvertOrientationDirection}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attr);
        const Feature f = Make("WFXReflectLine");
        const auto i = As<KVRIWFXReflectLine>(f);
        // Two turns bring the attribute from unvalued through FALSE to a stored TRUE, which is the
        // known start for the failing calls below.
        for (const int expected : {FALSE, TRUE}) {
            EXPECT_EQ((i.get()->*row.invert)(), S_OK);
            EXPECT_EQ(KVRPlatformTest::Integer(f, row.attr), expected) << "unvalued reads +1";
        }
        KVRPlatformTest::SetRefuseWrites(f, row.attr, true);
        EXPECT_EQ((i.get()->*row.invert)(), E_FAIL) << "a refused write is no success";
        KVRPlatformTest::SetRefuseWrites(f, row.attr, false);
        KVRPlatformTest::SetNoAttrAccess(f, true);
        EXPECT_EQ((i.get()->*row.invert)(), E_FAIL) << "nothing written without access";
        KVRPlatformTest::SetNoAttrAccess(f, false);
        // Either failing call would have turned TRUE into FALSE, so TRUE here shows that neither
        // left a change behind.
        EXPECT_EQ(KVRPlatformTest::Integer(f, row.attr), TRUE);
    }
}

class SilhouetteRulesTest : public CurveFormsFixture {};

TEST_F(SilhouetteRulesTest, ReflectLineTypeDropsTheInputItDoesWithout)
{
    // Type 0 drops the origin and type 1 drops the shadow plane. A type outside these two is
    // refused and must leave both inputs alone.
    const struct {
        int type;
        HRESULT hr;
        bool originNull;
        bool planeNull;
    } types[] = {{0, S_OK, true, false},
                 {1, S_OK, false, true},
                 {2, E_FAIL, false, false},
                 {-1, E_FAIL, false, false}};
    // The stored types include the one being set. Type 0 over a stored 0 still drops the origin,
    // so the drop follows the call and does not depend on a change of type.
    for (const std::optional<int> stored :
         {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
        for (const auto& t : types) {
            SCOPED_TRACE("type " + std::to_string(t.type) + " over " +
                         (stored ? std::to_string(*stored) : std::string("unvalued")));
            const Feature f = Make("WFXSilhouette");
            const Feature origin = Make("WFXPoint"), plane = Make("WFXPlane");
            // Both inputs are valued at the start, so a dropped one can be told from one that
            // never had a value.
            KVRPlatformTest::PlantObject(f, "Origin", origin);
            KVRPlatformTest::PlantObject(f, "ShadowPlane", plane);
            if (stored) KVRPlatformTest::PlantInteger(f, "ReflectLineType", *stored);
            EXPECT_EQ(As<KVRIWFXSilhouette>(f)->SetReflectLineType(t.type), t.hr);
            // After a refusal the type must be what it was before, and an unvalued one must stay
            // unvalued instead of receiving a default.
            if (t.hr == S_OK) {
                EXPECT_EQ(KVRPlatformTest::Integer(f, "ReflectLineType"), t.type);
            } else if (stored) {
                EXPECT_EQ(KVRPlatformTest::Integer(f, "ReflectLineType"), *stored);
            } else {
                EXPECT_EQ(StateOf(f, "ReflectLineType"), State::Unvalued);
            }
            // A dropped input is stored as a null reference, which is a state of its own beside
            // unvalued.
            EXPECT_EQ(StateOf(f, "Origin"), t.originNull ? State::ValuedNull : State::Valued);
            EXPECT_EQ(StateOf(f, "ShadowPlane"), t.planeNull ? State::ValuedNull : State::Valued);
        }
    }
    const Feature f = Make("WFXSilhouette");
    KVRPlatformTest::SetNoAttrAccess(f, true);
    EXPECT_EQ(As<KVRIWFXSilhouette>(f)->SetReflectLineType(0), E_FAIL);
}

TEST_F(SilhouetteRulesTest, SupportsThroughTheGenericVector)
{
    const Feature f = Make("WFXSilhouette");
    const auto i = As<KVRIWFXSilhouette>(f);
    const Feature a = Make("WFXPlane"), b = Make("WFXPlane");
    // The count is taken before any vector or the feature's list refers to the plane, so it is the
    // level to come back to at the end.
    const unsigned long before = a->RefCount();
    {
        // The inner block ends the life of both vectors before the reference count is compared.
        KVRVqtBaseVector out;
        out.Append(KVRBaseUnknown_var(b));
        EXPECT_EQ(i->GetSupports(out), S_OK);
        EXPECT_EQ(out.Size(), 0) << "no supports: the caller's vector is emptied";

        KVRVqtBaseVector in;
        in.Append(KVRBaseUnknown_var(a));
        in.Append(KVRBaseUnknown_var());
        in.Append(KVRBaseUnknown_var(b));
        EXPECT_EQ(i->SetSupports(in), S_OK);
        EXPECT_EQ(KVRPlatformTest::Count(f, "Supports"), 3) << "null entries are kept";
        EXPECT_EQ(i->GetSupports(out), S_OK);
        ASSERT_EQ(out.Size(), 2) << "and skipped when read";
        // Positions count from 1. The stored list is a, null, b, so b moves from stored position 3
        // to position 2 in the vector that is read.
        EXPECT_TRUE(KVRISpecObject_var(out[1]) == a);
        EXPECT_TRUE(KVRISpecObject_var(out[2]) == b);

        // Setting an empty vector leaves a valued, empty list and not an unvalued attribute. The
        // list is then filled again so that the check after the block has stored references to
        // release.
        EXPECT_EQ(i->SetSupports(KVRVqtBaseVector()), S_OK);
        EXPECT_EQ(StateOf(f, "Supports"), State::EmptyList);
        EXPECT_EQ(i->SetSupports(in), S_OK);
    }
    // The list in the feature holds references too. Emptying it leaves just those from before the
    // block, provided that no vector kept one.
    KVRPlatformTest::PlantEmptyList(f, "Supports");
    EXPECT_EQ(a->RefCount(), before) << "the vectors gave their references back";

    KVRVqtBaseVector in;
    in.Append(KVRBaseUnknown_var(a));
    // Whichever way the attribute is out of reach, the setter fails and stores nothing, while the
    // getter succeeds with an emptied vector, the same answer as for a silhouette without
    // supports.
    for (const Given given : {Given::NoAccess, Given::AccessThrows, Given::NullKey}) {
        SCOPED_TRACE(GivenName(given));
        const Feature g = Make("WFXSilhouette");
        Arm(g, given, "WFXSilhouette", "Supports");
        EXPECT_EQ(As<KVRIWFXSilhouette>(g)->SetSupports(in), E_FAIL);
        KVRVqtBaseVector out;
        // The vector starts with one entry, so that its being emptied can be seen.
        out.Append(KVRBaseUnknown_var(a));
        EXPECT_EQ(As<KVRIWFXSilhouette>(g)->GetSupports(out), S_OK);
        EXPECT_EQ(out.Size(), 0);
        KVRPlatformTest::ResetFaults();
        EXPECT_EQ(StateOf(g, "Supports"), State::Unvalued);
    }
    const Feature g = Make("WFXSilhouette");
    KVRPlatformTest::SetNoAttrSet(g, true);
    EXPECT_EQ(As<KVRIWFXSilhouette>(g)->SetSupports(in), E_FAIL);
}

} // namespace
