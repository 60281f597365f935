// The extrapolation: options, formula and deviation, boundaries as elements with the older
// single-boundary layout read and migrated once, and the removal of boundaries.

#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXExtrapol.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Feature = KVRISpecObject_var;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;
// The first name is the list attribute read on the extrapolation; the second is the type of the
// features filed in that list. Counting by type looks through the whole container, so an element
// that was created but never filed, or left behind by a failed edit, still shows up.
constexpr const char* kElements = "ExtrapolationElements";
constexpr const char* kElementType = "WFXExtrapolExtrapolationElements";

// Tests work on feature_ for what is stored and on interface_ for the calls under test. Keeping
// the two apart lets a test make a call through the interface and then check the attributes
// themselves, instead of trusting a getter to confirm its own setter.
class ExtrapolTest : public KVRFeatureFixture<KVRIWFXExtrapol> {
protected:
    ExtrapolTest() : KVRFeatureFixture("WFXExtrapol") {}
    void TearDown() override
    {
        // Dropped first, so that this fixture holds no handle on the feature any more when the
        // base class tears down.
        private_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    KVRIWFXPrivateFactory_var Factory()
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
    }
    KVRIKpvParm_var Length(double value, const char* name = "L")
    {
        return Factory()->CreateLengthLiteral(value, name);
    }
    // A support of that highest dimension (2: a surface).
    Feature Support(int dimension)
    {
        // The feature type is incidental: the dimension scripted on the next line is what makes it
        // count as a surface or not.
        Feature support = Make("WFXPoint", "Support");
        KVRPlatformTest::ScriptHigherDimension(support, dimension);
        return support;
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the test carries on
    // without a support and its later expectations fail as well.
    void OnSurface() { ASSERT_EQ(interface_->SetSupport(Support(2)), S_OK); }

    int Elements() const { return KVRPlatformTest::Count(feature_, kElements); }
    // Positions count from 1, as in the interface's own At methods.
    Feature Element(int i) const { return KVRPlatformTest::Object(feature_, kElements, i); }
    static std::string NameOf(const Feature& f) { return f ? f->GetFeatureName().str() : "-"; }
    // The elements' boundaries as text, "B1 - B3".
    std::string Boundaries() const
    {
        // An element without a boundary contributes "-", so the text shows the number of elements
        // as well as their boundaries: "B1 -" is two elements, while the empty text is no element
        // at all.
        std::string text;
        for (int i = 1; i <= Elements(); ++i)
            text += (i > 1 ? " " : "") + NameOf(KVRPlatformTest::Object(Element(i), "ToExtrapol"));
        return text;
    }
    // n elements holding boundaries B1..Bn.
    std::vector<Feature> WithBoundaries(int n)
    {
        std::vector<Feature> boundaries;
        for (int i = 1; i <= n; ++i) {
            boundaries.push_back(Make("WFXPoint", "B" + std::to_string(i)));
            // Position i is at most one past the end here, so the call either replaces the
            // boundary of an existing element or appends one. Called with 2 when one element
            // exists, it overwrites the first and adds the second. EXPECT is used because an
            // ASSERT cannot stand in a function that returns a value.
            EXPECT_EQ(interface_->SetBoundaryAt(i, boundaries.back()), S_OK);
        }
        return boundaries;
    }
    KVRIWFXExtrapolPrivate_var& Private()
    {
        // The handle is taken on first use and then kept. It stays bound to the feature_ of that
        // moment, so a test that assigns a new feature_, as the removal table does, must not use a
        // handle taken earlier.
        if (!private_) private_ = KVRIWFXExtrapolPrivate_var(feature_);
        return private_;
    }

    KVRIWFXExtrapolPrivate_var private_;
};

// Every option passes through up to three states on the same feature: nothing stored, a value
// stored, and the value still stored but attribute access switched off. The last must give the
// default again and not the stored value.
TEST_F(ExtrapolTest, OptionsReadTheirDefaultsStoredValuesAndWithoutAccess)
{
    const struct Row {
        const char* what;
        std::function<int()> read;
        // What the getter answers on a new feature, and what it answers once access is off.
        int fresh, noAccess;
        // Null when there is no plain attribute to plant, as for the formula; the stored-value
        // step is then skipped.
        const char* attr;
        int stored;
    } rows[] = {
        {"transition",
         [this] {
             // No row expects 9, so a getter that leaves its argument untouched is caught. The
             // other readers start from 9 for the same reason.
             int v = 9;
             interface_->GetTransitionType(v);
             return v;
         },
         0, 0, "TransitionType", 4},
        {"assemble",
         [this] {
             KVRBoolean v = 9;
             interface_->GetAssemble(v);
             return int(v);
         },
         1, 1, "Assemble", 0},
        {"propagation",
         [this] {
             int v = 9;
             interface_->GetPropagationMode(v);
             return v;
         },
         1, 1, "PropagationMode", 2},
        {"extend edges",
         [this] {
             KVRBoolean v = 9;
             interface_->GetExtendEdges(v);
             return int(v);
         },
         0, 0, "ExtendEdges", 1},
        {"constant length",
         [this] {
             KVRBoolean v = 9;
             interface_->GetConstantLengthMode(v);
             return int(v);
         },
         0, 0, "ConstantLengthMode", 1},
        {"exact boundaries",
         [this] {
             int v = 9;
             interface_->GetExactBoundariesMode(v);
             return v;
         },
         1, 1, "ExactBoundariesMode", 0},
        {"formula",
         [this] {
             KVRBoolean v = 9;
             interface_->GetFormula(v);
             return int(v);
         },
         0, 0, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.read(), row.fresh);
        if (row.attr) {
            // These three options are booleans and are planted as such, with any stored number
            // other than 0 meaning true; the others are planted as integers.
            if (std::string(row.attr) == "Assemble" || std::string(row.attr) == "ExtendEdges" ||
                std::string(row.attr) == "ConstantLengthMode")
                KVRPlatformTest::PlantBoolean(feature_, row.attr, row.stored != 0);
            else
                KVRPlatformTest::PlantInteger(feature_, row.attr, row.stored);
            EXPECT_EQ(row.read(), row.stored);
        }
        // The planted value is still there at this point. For "assemble" the sequence read is 1,
        // then 0 as stored, then 1 without access, which shows that the last answer does not come
        // from the attribute.
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        EXPECT_EQ(row.read(), row.noAccess);
        // The rows share one feature, so access has to come back before the next row plants its
        // value.
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
    }
}

TEST_F(ExtrapolTest, ExactBoundariesModeMapsItsStoredValue)
{
    // Stored 0 stays 0, and both 1 and -1 read as 1. A stored 2 has no counterpart: the call still
    // succeeds but leaves the argument alone, which is why the expected value is the 7 it started
    // with.
    for (const auto& [stored, expected] : {std::pair{0, 0}, {1, 1}, {-1, 1}, {2, 7}}) {
        KVRPlatformTest::PlantInteger(feature_, "ExactBoundariesMode", stored);
        int mode = 7;
        EXPECT_EQ(interface_->GetExactBoundariesMode(mode), S_OK);
        EXPECT_EQ(mode, expected) << stored;
    }
}

TEST_F(ExtrapolTest, DeviationAndItsActivity)
{
    // Both starting values are tried, because with one of them alone a getter that answers a fixed
    // default could pass by coincidence.
    for (const KVRBoolean callers : {KVRBoolean(TRUE), KVRBoolean(FALSE)}) {
        KVRBoolean activity = callers;
        EXPECT_EQ(Private()->GetDeviationActivity(activity), S_OK);
        EXPECT_EQ(activity, callers) << "an unvalued activity keeps the caller's value";
    }
    EXPECT_EQ(Private()->SetDeviationActivity(TRUE), S_OK);
    KVRBoolean activity = FALSE;
    Private()->GetDeviationActivity(activity);
    EXPECT_EQ(activity, TRUE);

    const KVRIKpvParm_var deviation = Length(0.1, "Deviation");
    EXPECT_EQ(Private()->SetDeviation(deviation), S_OK);
    KVRIKpvParm_var read;
    EXPECT_EQ(Private()->GetDeviation(read), S_OK);
    EXPECT_TRUE(read == deviation);
    // Setting null is accepted and leaves the attribute valued with null, which is a different
    // state from never having been valued.
    EXPECT_EQ(Private()->SetDeviation(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "Deviation"), State::ValuedNull);
}

TEST_F(ExtrapolTest, InternalEdgesToggleAppendAndRemove)
{
    const Feature e1 = Make("WFXPoint", "E1"), e2 = Make("WFXPoint", "E2");
    // The toggles put E1 in, put E2 in and take E1 out again, which leaves one edge. The fourth
    // toggle adds E1 at the end, so the stored order becomes E2, E1.
    EXPECT_EQ(interface_->ToggleInternalEdge(e1), S_OK);
    EXPECT_EQ(interface_->ToggleInternalEdge(e2), S_OK);
    EXPECT_EQ(interface_->ToggleInternalEdge(e1), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "InternalEdges"), 1);
    EXPECT_EQ(interface_->ToggleInternalEdge(e1), S_OK);

    KVRListValKVRISpecObject_var edges;
    // Two entries of the caller's own go in first. The getter adds to the list it is given and
    // does not clear it, so the stored edges come at positions 3 and 4 of a list that counts from
    // 1.
    edges.Append(Make("WFXPoint", "X"));
    edges.Append(Make("WFXPoint", "Y"));
    EXPECT_EQ(interface_->GetInternalEdges(edges), S_OK);
    ASSERT_EQ(edges.Size(), 4) << "appended after the caller's own";
    EXPECT_EQ(NameOf(edges[3]) + NameOf(edges[4]), "E2E1");

    EXPECT_EQ(interface_->RemoveInternalEdge(e2), S_OK);
    // E1 is the edge left after E2 has gone, so this call has something to clear.
    EXPECT_EQ(interface_->RemoveInternalEdges(), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "InternalEdges"), 0);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->ToggleInternalEdge(e1), E_FAIL) << "nothing toggled is no success";
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    // Here the attribute itself refuses the write, whereas above attributes could not be set at
    // all. The toggle must report a failure in both situations.
    KVRPlatformTest::SetRefuseWrites(feature_, "InternalEdges", true);
    EXPECT_NE(interface_->ToggleInternalEdge(e1), S_OK);
    KVRPlatformTest::SetRefuseWrites(feature_, "InternalEdges", false);
}

// The second boundary's length follows the first's through one relation, switched on and off.
TEST_F(ExtrapolTest, FormulaMakesOneRelationAndSwitchesIt)
{
    KVRBoolean mirrored = TRUE;
    // Switching off when no relation exists succeeds and must not create one just to deactivate
    // it.
    EXPECT_EQ(interface_->SetFormula(FALSE), S_OK);
    EXPECT_EQ(StateOf(feature_, "Formula"), State::Unvalued) << "nothing to switch off";

    const KVRIKpvParm_var first = Length(10.0, "First"), second = Length(3.0, "Second");
    ASSERT_EQ(interface_->SetLengthAt(1, first), S_OK);
    ASSERT_EQ(interface_->SetLengthAt(2, second), S_OK);
    ASSERT_EQ(interface_->SetFormula(TRUE), S_OK);
    // The relation is kept in a handle for the rest of the test, so that later comparisons can
    // tell the same relation from a new one.
    const KVRIKpvRelation_var made(KVRPlatformTest::Object(feature_, "Formula"));
    ASSERT_TRUE(made);
    EXPECT_EQ(Feature(made)->GetFeatureName(), KVRUnicodeString("Mirrored Extent"));
    EXPECT_TRUE(KVRPlatformTest::Owner(Feature(made)) == feature_);
    // The second length started at 3.0. Reading 12.0 after a change to the first alone proves that
    // the relation drives it.
    first->SetValue(12.0);
    EXPECT_EQ(second->GetValueObject()->ToReal(), 12.0);
    interface_->GetFormula(mirrored);
    EXPECT_EQ(mirrored, TRUE);

    EXPECT_EQ(interface_->SetFormula(FALSE), S_OK);
    interface_->GetFormula(mirrored);
    EXPECT_EQ(mirrored, FALSE);
    // Switching the relation off sets the second length to zero; it neither keeps the mirrored
    // 12.0 nor returns to its former 3.0.
    EXPECT_EQ(second->GetValueObject()->ToReal(), 0.0);

    EXPECT_EQ(interface_->SetFormula(TRUE), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "Formula") == Feature(made)) << "the same relation";

    // The stored relation drives the length that has just been replaced, so reusing it would leave
    // the new second length undriven. Switching on must notice this and store a new relation that
    // drives the replacement.
    const KVRIKpvParm_var replaced = Length(4.0, "Replaced");
    ASSERT_EQ(interface_->SetLengthAt(2, replaced), S_OK);
    EXPECT_EQ(interface_->SetFormula(TRUE), S_OK);
    const KVRIKpvRelation_var renewed(KVRPlatformTest::Object(feature_, "Formula"));
    EXPECT_FALSE(renewed == made);
    EXPECT_TRUE(replaced->GetDrivingRelation() == renewed);
}

TEST_F(ExtrapolTest, FormulaWithoutAFirstLengthKeepsWhatIsStored)
{
    WithBoundaries(1);
    // Position 2 is one past the single element, so this call creates the second element, which
    // holds a length but no boundary. The first element still has no length to mirror, and
    // switching on must fail without storing anything.
    ASSERT_EQ(interface_->SetLengthAt(2, Length(3.0)), S_OK);
    EXPECT_EQ(interface_->SetFormula(TRUE), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "Formula"), State::Unvalued);

    // A relation the update detached stays stored when no other can be made.
    ASSERT_EQ(interface_->SetLengthAt(1, Length(10.0)), S_OK);
    ASSERT_EQ(interface_->SetFormula(TRUE), S_OK);
    const Feature made = KVRPlatformTest::Object(feature_, "Formula");
    // Replacing the second length makes the stored relation outdated, and clearing the first
    // removes what a new one would need. The failed call must then leave the old relation in place
    // and not clear the attribute on its way out.
    ASSERT_EQ(interface_->SetLengthAt(2, Length(4.0)), S_OK);
    ASSERT_EQ(interface_->SetLengthAt(1, nullptr), S_OK);
    EXPECT_EQ(interface_->SetFormula(TRUE), E_FAIL);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "Formula") == made);
}

// --- the older layout ---

class ExtrapolOlderLayoutTest : public ExtrapolTest {
protected:
    // The values are planted straight into the attributes, because a setter such as SetAssemble
    // would already move them into an element and the older layout would be gone before a test
    // could look at it.
    void SetUp() override
    {
        ExtrapolTest::SetUp();
        b_ = Make("WFXPoint", "B");
        u_ = Make("WFXPoint", "U");
        p_ = Length(20.0, "P");
        KVRPlatformTest::PlantObject(feature_, "Support", Support(2));
        KVRPlatformTest::PlantObject(feature_, "ToExtrapol", b_);
        KVRPlatformTest::PlantInteger(feature_, "LimitType", 1);
        KVRPlatformTest::PlantObject(feature_, "Length", p_);
        KVRPlatformTest::PlantObject(feature_, "Until", u_);
        KVRPlatformTest::PlantInteger(feature_, "ContinuityType", 2);
    }
    void TearDown() override
    {
        // These handles are released before the base fixtures tear down, in the reverse order of
        // the set-up.
        b_ = u_ = nullptr;
        p_ = nullptr;
        ExtrapolTest::TearDown();
    }
    Feature b_, u_;
    KVRIKpvParm_var p_;
};

TEST_F(ExtrapolOlderLayoutTest, ReadersSeeItAtPositionOneAndNeverMigrate)
{
    // The seeds of 9 differ from the planted 1 and 2, so a reader that does not write its argument
    // is noticed.
    int count = 0, limit = 9, continuity = 9;
    Feature boundary, until;
    KVRIKpvParm_var length;
    double value = 0;
    EXPECT_EQ(interface_->GetBoundaryCount(count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(interface_->GetBoundary(boundary), S_OK);
    EXPECT_TRUE(boundary == b_);
    EXPECT_EQ(interface_->GetLimitType(limit), S_OK);
    EXPECT_EQ(interface_->GetUntil(until), S_OK);
    EXPECT_EQ(interface_->GetLength(length), S_OK);
    EXPECT_EQ(interface_->GetLengthValue(value), S_OK);
    EXPECT_EQ(interface_->GetContinuityType(continuity), S_OK);
    EXPECT_EQ(limit, 1);
    EXPECT_TRUE(until == u_);
    EXPECT_TRUE(length == p_);
    EXPECT_EQ(value, 20.0);
    EXPECT_EQ(continuity, 2);
    // The readers above answered as if there were one boundary at position 1. No element may have
    // been made for that, since reading must not change the model.
    EXPECT_EQ(Elements(), 0);
    // The older layout holds a single boundary, so position 2 has nothing to answer with.
    EXPECT_EQ(interface_->GetBoundaryAt(2, boundary), E_FAIL);
}

TEST_F(ExtrapolOlderLayoutTest, TheFirstEditMovesItIntoOneElementOnce)
{
    // The option has nothing to do with boundaries. Any setter has to be able to trigger the move,
    // and this one stands for them.
    ASSERT_EQ(interface_->SetAssemble(FALSE), S_OK);
    ASSERT_EQ(Elements(), 1);
    const Feature element = Element(1);
    EXPECT_TRUE(KVRPlatformTest::Object(element, "ToExtrapol") == b_);
    EXPECT_EQ(KVRPlatformTest::Integer(element, "LimitType"), 1);
    EXPECT_TRUE(KVRPlatformTest::Object(element, "Length") == Feature(p_));
    EXPECT_TRUE(KVRPlatformTest::Object(element, "Until") == u_);
    EXPECT_EQ(KVRPlatformTest::Integer(element, "ContinuityType"), 2);

    // After the move the old attributes end in different states: the boundary is unvalued, the
    // length and the up-to element are valued with null, and the two integers keep their values.
    // Code that detects the older layout must therefore not go by the integers.
    EXPECT_EQ(StateOf(feature_, "ToExtrapol"), State::Unvalued);
    EXPECT_EQ(StateOf(feature_, "Length"), State::ValuedNull);
    EXPECT_EQ(StateOf(feature_, "Until"), State::ValuedNull);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "LimitType"), 1) << "stays valued";
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ContinuityType"), 2);
    // A move of ownership, not only of the reference: the length hung under the element will go
    // where the element goes.
    EXPECT_TRUE(KVRPlatformTest::Owner(Feature(p_)) == element) << "the length moves under the element";
    EXPECT_FALSE(p_->IsEnabled() == KVRKpv::True) << "an up-to limit switches the length off";
    int count = 0;
    // The integers left on the feature must not be counted as a second boundary beside the
    // element.
    interface_->GetBoundaryCount(count);
    EXPECT_EQ(count, 1);

    ASSERT_EQ(interface_->SetTransitionType(3), S_OK);
    EXPECT_EQ(Elements(), 1) << "a second edit moves nothing";
    // The list and the container are both counted, so an element created by the second edit and
    // then not filed would be noticed.
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, kElementType), 1);
}

TEST_F(ExtrapolOlderLayoutTest, WithoutAPrivateFactoryItStaysAndSingleFormsWriteIt)
{
    // Without this factory no element can be created, so the move cannot take place. Setters must
    // still succeed and the values stay where they were.
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(interface_->SetAssemble(FALSE), S_OK);
    EXPECT_EQ(Elements(), 0);
    const Feature other = Make("WFXPoint", "Other");
    EXPECT_EQ(interface_->SetBoundary(other), S_OK);
    EXPECT_EQ(interface_->SetContinuityType(5), S_OK);
    // Limit 0 uses the length, so the call also clears the up-to element and switches the length
    // on, the same effects as on an element but applied to the feature's own attributes.
    EXPECT_EQ(interface_->SetLimitType(0), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "ToExtrapol") == other);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ContinuityType"), 5);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "LimitType"), 0);
    EXPECT_EQ(StateOf(feature_, "Until"), State::ValuedNull) << "a length limit has no up-to element";
    EXPECT_TRUE(p_->IsEnabled() == KVRKpv::True);
    EXPECT_EQ(interface_->SetBoundaryAt(0, other), E_FAIL) << "appending needs the factory";
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
}

TEST_F(ExtrapolTest, NothingToMigrateCreatesNothing)
{
    // A new feature has no older values, so the check made by the setter must end without creating
    // an empty element.
    EXPECT_EQ(interface_->SetAssemble(FALSE), S_OK);
    EXPECT_EQ(Elements(), 0);
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, kElementType), 0);
}

// --- elements by position ---

TEST_F(ExtrapolTest, AnAppendFillsAnEmptyFirstOrSecondBoundaryFirst)
{
    const Feature x = Make("WFXPoint", "X");
    // Position 0 asks for an append.
    EXPECT_EQ(interface_->SetBoundaryAt(0, x), S_OK);
    EXPECT_EQ(Boundaries(), "X") << "no element: element 1 is made";
    // Position 1 is taken by X and is overwritten with B1; position 2 is one past the end and is
    // appended.
    WithBoundaries(2);
    EXPECT_EQ(interface_->SetBoundaryAt(0, x), S_OK);
    EXPECT_EQ(Boundaries(), "B1 B2 X");
    // A null boundary does not remove the element, it only empties it. The next append finds this
    // gap and puts Y there, while X keeps position 3.
    EXPECT_EQ(interface_->SetBoundaryAt(2, nullptr), S_OK);
    EXPECT_EQ(interface_->SetBoundaryAt(0, Make("WFXPoint", "Y")), S_OK);
    EXPECT_EQ(Boundaries(), "B1 Y X") << "a null second boundary is filled";
    // Three elements exist, so 4 is the one position beyond the end that is still accepted.
    EXPECT_EQ(interface_->SetBoundaryAt(4, Make("WFXPoint", "Z")), S_OK);
    EXPECT_EQ(Boundaries(), "B1 Y X Z");

    // With four elements, 5 would append and 6 would leave a gap. Such a call must fail before an
    // element is made, as the count afterwards confirms.
    for (const int position : {-1, 6}) {
        EXPECT_EQ(interface_->SetBoundaryAt(position, x), E_FAIL) << position;
        EXPECT_EQ(interface_->SetContinuityTypeAt(position, 1), E_FAIL) << position;
        EXPECT_EQ(interface_->SetLengthValueAt(position, 1.0), E_FAIL) << position;
    }
    EXPECT_EQ(Elements(), 4);
}

TEST_F(ExtrapolTest, ANewElementOnASurfaceTakesPositionOnesLimitsAndTheVeryLength)
{
    OnSurface();
    const KVRIKpvParm_var length = Length(7.0);
    const Feature until = Make("WFXPoint", "U");
    // The second element is made before position 1 receives its limits, so it is the third,
    // created afterwards, that shows what a new element takes over.
    WithBoundaries(2);
    ASSERT_EQ(interface_->SetLengthAt(1, length), S_OK);
    ASSERT_EQ(interface_->SetLimitTypeAt(1, 3), S_OK);
    ASSERT_EQ(interface_->SetUntilAt(1, until), S_OK);
    ASSERT_EQ(interface_->SetContinuityTypeAt(1, 2), S_OK);
    ASSERT_EQ(interface_->SetBoundaryAt(3, Make("WFXPoint", "B3")), S_OK);
    const Feature third = Element(3);
    EXPECT_EQ(KVRPlatformTest::Integer(third, "LimitType"), 3);
    EXPECT_TRUE(KVRPlatformTest::Object(third, "Length") == Feature(length)) << "shared, not copied";
    EXPECT_TRUE(KVRPlatformTest::Object(third, "Until") == until);
    EXPECT_EQ(KVRPlatformTest::Integer(third, "ContinuityType"), 2);

    // A setter other than the boundary's can also append. Position 4 is one past the end, so an
    // element is created for the continuity and has no boundary yet.
    ASSERT_EQ(interface_->SetContinuityTypeAt(4, 1), S_OK);
    EXPECT_EQ(Boundaries(), "B1 B2 B3 -") << "an element without a boundary";
}

TEST_F(ExtrapolTest, TheLimitTypeSwitchesTheLengthAndTheUpToElement)
{
    const KVRIKpvParm_var length = Length(5.0);
    const Feature until = Make("WFXPoint", "U");
    WithBoundaries(1);
    interface_->SetLengthAt(1, length);
    interface_->SetUntilAt(1, until);
    // Limit 3 switches the length off but keeps the up-to element. Going back to 0 reverses both:
    // the length is on again and the up-to element is cleared.
    ASSERT_EQ(interface_->SetLimitTypeAt(1, 3), S_OK);
    EXPECT_FALSE(length->IsEnabled() == KVRKpv::True);
    EXPECT_TRUE(KVRPlatformTest::Object(Element(1), "Until") == until);
    ASSERT_EQ(interface_->SetLimitTypeAt(1, 0), S_OK);
    EXPECT_TRUE(length->IsEnabled() == KVRKpv::True);
    EXPECT_EQ(StateOf(Element(1), "Until"), State::ValuedNull);

    // A refused limit write leaves the length switched as it was.
    KVRPlatformTest::SetRefuseWrites(Element(1), "LimitType", true);
    // The limit has to be written before the length is switched. In the other order a refused
    // write would leave the length off beside a limit that still needs it.
    EXPECT_NE(interface_->SetLimitTypeAt(1, 3), S_OK);
    EXPECT_TRUE(length->IsEnabled() == KVRKpv::True);
    KVRPlatformTest::SetRefuseWrites(Element(1), "LimitType", false);
    // One element exists, so position 5 can be neither reached nor appended.
    EXPECT_EQ(interface_->SetLimitTypeAt(5, 3), E_FAIL);
    EXPECT_TRUE(length->IsEnabled() == KVRKpv::True) << "an unreachable position switches nothing";
}

TEST_F(ExtrapolTest, LengthsByValue)
{
    WithBoundaries(1);
    // The starting value lies outside what is set below and must survive the failed read.
    double value = -1;
    EXPECT_EQ(interface_->GetLengthValueAt(1, value), E_FAIL) << "no length yet";
    EXPECT_EQ(value, -1);
    // There is no length to update yet, so one is created with the given value.
    ASSERT_EQ(interface_->SetLengthValue(20.0), S_OK);
    EXPECT_EQ(interface_->GetLengthValueAt(1, value), S_OK);
    EXPECT_EQ(value, 20.0);
    KVRIKpvParm_var length;
    ASSERT_EQ(interface_->GetLength(length), S_OK);
    // The handle in length was taken before this call. Finding 5.0 through it shows that the value
    // was changed in place and the length parameter was not replaced.
    ASSERT_EQ(interface_->SetLengthValue(5.0), S_OK);
    EXPECT_EQ(length->GetValueObject()->ToReal(), 5.0) << "the held length is updated";

    // The element for position 2 can still be created, but its length cannot be stored. The call
    // must remove that element again before it reports the failure, leaving one in the list and
    // one in the container.
    KVRPlatformTest::SetKeyUnresolvable(kElementType, "Length", true);
    EXPECT_NE(interface_->SetLengthValueAt(2, 1.0), S_OK) << "the store's refusal";
    EXPECT_EQ(Elements(), 1) << "the element made for it goes again";
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, kElementType), 1);
    KVRPlatformTest::SetKeyUnresolvable(kElementType, "Length", false);
}

TEST_F(ExtrapolTest, AnElementTheStoreWillNotFileIsRemoved)
{
    // The element can be created but the list refuses it. If it were not deleted it would stay in
    // the container with nothing referring to it.
    KVRPlatformTest::SetRefuseWrites(feature_, kElements, true);
    EXPECT_NE(interface_->SetBoundaryAt(0, Make("WFXPoint", "X")), S_OK);
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, kElementType), 0);
    KVRPlatformTest::SetRefuseWrites(feature_, kElements, false);
}

TEST_F(ExtrapolTest, GetBoundariesListsTheNonNullOnes)
{
    WithBoundaries(3);
    interface_->SetBoundaryAt(2, nullptr);
    KVRListValKVRISpecObject_var list;
    // This entry must vanish: the list is emptied before it is filled, unlike the one given to
    // GetInternalEdges, which is added to.
    list.Append(Make("WFXPoint", "Old"));
    EXPECT_EQ(interface_->GetBoundaries(list), S_OK);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(NameOf(list[1]) + NameOf(list[2]), "B1B3");
}

// --- removal ---

TEST_F(ExtrapolTest, RemovalKeepsTheLastElementAndHandsTheFirstLengthOver)
{
    const struct Row {
        const char* what;
        int elements;
        bool surface;
        std::function<HRESULT(KVRIWFXExtrapol*, const std::vector<Feature>&)> remove;
        // The expected text after the removal, in the notation of Boundaries().
        const char* left;
        // True where the first element goes and another one takes its place.
        bool lengthMovesToSecond;
        HRESULT result;
    } rows[] = {
        {"at 1 of one", 1, false, [](auto* e, auto&) { return e->RemoveBoundaryAt(1); }, "-", false, S_OK},
        {"at 1 of two", 2, false, [](auto* e, auto&) { return e->RemoveBoundaryAt(1); }, "B2", true, S_OK},
        {"at 0: all", 3, false, [](auto* e, auto&) { return e->RemoveBoundaryAt(0); }, "", false, S_OK},
        {"beyond", 2, false, [](auto* e, auto&) { return e->RemoveBoundaryAt(3); }, "B1 B2", false, E_FAIL},
        {"below", 2, false, [](auto* e, auto&) { return e->RemoveBoundaryAt(-1); }, "B1 B2", false, E_FAIL},
        {"list of 3 and 1", 3, false,
         [](auto* e, auto& b) {
             // The boundaries are given out of order, and removing one shifts the positions behind
             // it. Removal has to follow the boundaries themselves, so that B2 remains as the new
             // first element.
             KVRListValKVRISpecObject_var l;
             l.Append(b[2]);
             l.Append(b[0]);
             return e->RemoveBoundaries(l);
         },
         "B2", true, S_OK},
        {"list of none", 2, false,
         [this](auto* e, auto&) {
             // A feature that is no boundary and a null entry are both passed over, and the call
             // still succeeds.
             KVRListValKVRISpecObject_var l;
             l.Append(Make("WFXPoint", "Z"));
             l.Append(nullptr);
             return e->RemoveBoundaries(l);
         },
         "B1 B2", false, S_OK},
        {"list of 1, second null", 2, false,
         [](auto* e, auto& b) {
             // With the second boundary cleared, B1 is the last one left. Taking it out empties
             // its element and does not drop it, so two elements without boundaries remain.
             e->SetBoundaryAt(2, nullptr);
             KVRListValKVRISpecObject_var l;
             l.Append(b[0]);
             return e->RemoveBoundaries(l);
         },
         "- -", false, S_OK},
        {"after first, surface", 4, true, [](auto* e, auto&) { return e->RemoveBoundariesAfterFirst(); },
         "B1 -", false, S_OK},
        {"after first, curve", 4, false, [](auto* e, auto&) { return e->RemoveBoundariesAfterFirst(); },
         "B1 - B3 B4", false, S_OK},
        {"after first, one element", 1, false, [](auto* e, auto&) { return e->RemoveBoundariesAfterFirst(); },
         "B1 -", false, S_OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The helpers read feature_, so replacing it gives the row a new extrapolation with no
        // elements left from the previous one.
        feature_ = Make("WFXExtrapol");
        interface_ = KVRIWFXExtrapol_var(feature_);
        // The support matters when removing after the first. On a surface, four elements become
        // the first and one empty second. Without it the second alone is emptied and B3 and B4
        // stay.
        if (row.surface) OnSurface();
        const std::vector<Feature> boundaries = WithBoundaries(row.elements);
        const KVRIKpvParm_var length = Length(1.0);
        interface_->SetLengthAt(1, length);
        const Feature first = Element(1);
        EXPECT_EQ(row.remove(interface_.get(), boundaries), row.result);
        EXPECT_EQ(Boundaries(), row.left);
        if (row.lengthMovesToSecond) {
            // Position 1 now belongs to the element that was second. Owning the length there means
            // that it did not disappear with the removed element.
            EXPECT_TRUE(KVRPlatformTest::Owner(Feature(length)) == Element(1)) << "under the former second";
        }
    }
}

TEST_F(ExtrapolTest, ARefusedRemovalIsReported)
{
    OnSurface();
    WithBoundaries(4);
    // The elements are built first, as the refusal would stop them from being filed. Both ways of
    // removing then need to write the list, and must pass its refusal on.
    KVRPlatformTest::SetRefuseWrites(feature_, kElements, true);
    EXPECT_NE(interface_->RemoveBoundaryAt(2), S_OK);
    EXPECT_NE(interface_->RemoveBoundariesAfterFirst(), S_OK);
    KVRPlatformTest::SetRefuseWrites(feature_, kElements, false);
}

} // namespace
