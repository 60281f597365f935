// The circle sweep's own methods: the solution choice, the write classes, smoothing, relimiters,
// guides and the failures without a type object or its access.

#include "KVRIWFXSweepCircle.h"
#include "KVRSweepFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

using SweepCircleTest = KVRCircleSweepFixture;

// The stored number is 100 * c3 + 10 * (c1 + 2) + (c2 + 2). So 213 gives c3 = 2, c1 = 1 - 2 = -1
// and c2 = 3 - 2 = 1, and 22 gives three zeros. A stored 0 counts as no choice, like an unvalued
// one: the getter then fails and hands out 0, 0, 1.
TEST_F(SweepCircleTest, ChoiceNumbersUnpackFromTheirDigits)
{
    struct Case {
        int stored; // -1 unvalued
        HRESULT hr;
        int c1, c2, c3;
    };
    const Case cases[] = {{-1, E_FAIL, 0, 0, 1},
                          {0, E_FAIL, 0, 0, 1},
                          {22, S_OK, 0, 0, 0},
                          {213, S_OK, -1, 1, 2},
                          {987, S_OK, 6, 5, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) PlantInteger(to_, "Choice", c.stored);
        // Starting at 9 shows that all three outputs are written, also when the getter fails.
        int c1 = 9, c2 = 9, c3 = 9;
        EXPECT_EQ(circle_->GetChoiceNo(c1, c2, c3), c.hr);
        EXPECT_EQ((std::vector<int>{c1, c2, c3}), (std::vector<int>{c.c1, c.c2, c.c3}));
    }

    KVRPlatformTest::TraceStore(true);
    // The last case left 987 stored, so the first call writes 22 and the second finds the same
    // numbers and writes nothing.
    EXPECT_EQ(circle_->SetChoiceNo(0, 0, 0), S_OK);
    EXPECT_EQ(Integer(to_, "Choice"), 22);
    EXPECT_EQ(circle_->SetChoiceNo(0, 0, 0), S_OK);
    EXPECT_EQ(WritesOf(to_, "Choice"), 1) << "the stored numbers write nothing";
    // Both shifted digits become 0 and c3 is 0, so 0 is stored. The call succeeds, yet the numbers
    // cannot be read back.
    EXPECT_EQ(circle_->SetChoiceNo(-2, -2, 0), S_OK);
    EXPECT_EQ(Integer(to_, "Choice"), 0) << "packs to no choice";
    int c1 = 0, c2 = 0, c3 = 0;
    EXPECT_EQ(circle_->GetChoiceNo(c1, c2, c3), E_FAIL);
    // The stored choice is already 0, so the count stays at two: the 22 and the 0.
    EXPECT_EQ(circle_->SetChoice(0), S_OK);
    EXPECT_EQ(WritesOf(to_, "Choice"), 2);
    KVRPlatformTest::TraceStore(false);
}

// Writing the preset over an unvalued option writes nothing, but for the setter with no early read.
TEST_F(SweepCircleTest, EachSetterWritesByItsClass)
{
    using Call = std::function<HRESULT()>;
    const struct {
        const char* attribute;
        Call set;
        int writes;
    } cases[] = {
        {"Mode", [&] { return circle_->SetMode(0); }, 0},
        {"Trim", [&] { return circle_->SetTrim(0); }, 0},
        {"Choice", [&] { return circle_->SetChoice(0); }, 0},
        {"DeviationActivity", [&] { return circle_->SetDeviationActivity(FALSE); }, 0},
        {"RadiusLawType", [&] { return circle_->SetRadiusLawType(0); }, 0},
        {"RadiusLawInv", [&] { return circle_->SetRadiusLawInv(FALSE); }, 0},
        {"FirstAngleLawType", [&] { return circle_->SetAngleLawType(0, 0); }, 0},
        {"FirstAngleLawInv", [&] { return circle_->SetAngleLawInv(FALSE, FALSE); }, 0},
        {"SmoothActivity", [&] { return circle_->SetSmoothActivity(FALSE); }, 0},
        {"CanonicalShapeDetection", [&] { return circle_->SetCanonicalShapeDetection(0); }, 1},
        {"Context", [&] { return circle_->SetContext(0); }, 1},
    };
    KVRPlatformTest::TraceStore(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Cleared for each case because WritesOn counts writes to the whole type object. That way
        // the two-valued angle law setters cannot write their second attribute unnoticed.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(c.set(), S_OK);
        EXPECT_EQ(WritesOn(to_), c.writes);
        if (c.writes == 0) {
            EXPECT_EQ(StateOf(to_, c.attribute), State::Unvalued);
        }
    }
    KVRPlatformTest::TraceStore(false);
    int detection = 5, trim = 5;
    // The loop wrote CanonicalShapeDetection, so it is unvalued again here. The two getters
    // differ: a missing detection gives 0 with E_FAIL, a missing trim gives 0 with S_OK.
    PlantInteger(to_, "Trim", 0);
    KVRPlatformTest::PlantUnvalued(to_, "CanonicalShapeDetection");
    EXPECT_EQ(circle_->GetCanonicalShapeDetection(detection), E_FAIL);
    EXPECT_EQ(detection, 0);
    KVRPlatformTest::PlantUnvalued(to_, "Trim");
    EXPECT_EQ(circle_->GetTrim(trim), S_OK);
    EXPECT_EQ(trim, 0);
}

// An early-read setter compares its argument with what the getter hands out and returns S_OK if
// they agree, before it needs anything to write to. An unreadable option reads as its preset, so
// setting the preset succeeds even here.
TEST_F(SweepCircleTest, WithoutTypeObjectOrAccessTheSettersFailButTheEarlyReadOnes)
{
    for (const bool bare : {true, false}) {
        SCOPED_TRACE(bare ? "no type object" : "no access");
        const KVRIWFXSweepCircle_var circle(bare ? Bare() : made_.sweep);
        if (!bare) KVRPlatformTest::SetNoAttrAccess(to_, true);
        EXPECT_EQ(circle->SetMode(0), S_OK) << "early read: the preset equals the argument";
        EXPECT_EQ(circle->SetMode(3), E_FAIL);
        // This setter trusts the early read only if the getter succeeded. Without a type object
        // the getter fails, so even FALSE is refused; without access it reads FALSE with success.
        EXPECT_EQ(circle->SetSmoothActivity(FALSE), bare ? E_FAIL : S_OK) << "needs the getter's success";
        EXPECT_EQ(circle->SetChoiceNo(0, 0, 1), E_FAIL);
        EXPECT_EQ(circle->SetCanonicalShapeDetection(0), E_FAIL);
        EXPECT_EQ(circle->SetSpine(Make("WFXLine")), E_FAIL);
        EXPECT_EQ(circle->SetGuide(Make("WFXLine"), 1), E_FAIL);
        EXPECT_EQ(circle->SetContext(1), E_FAIL);
        // Nothing can be written in either pass, so S_OK for 2 is no proof that a context was
        // stored.
        EXPECT_EQ(circle->SetContext(2), S_OK);
        int mode = 9;
        EXPECT_EQ(circle->GetMode(mode), bare ? E_FAIL : S_OK);
        EXPECT_EQ(mode, 0);
        int context = 9;
        EXPECT_EQ(circle->GetContext(context), S_OK);
        EXPECT_EQ(context, 0);
        int count = 9;
        EXPECT_EQ(circle->GetGuideCount(count), E_FAIL);
        EXPECT_EQ(count, 0);
        // Both elements start non-null and both flags TRUE, so that clearing them is visible even
        // when the call fails.
        KVRISpecObject_var e1 = Make("WFXLine"), e2 = e1;
        unsigned char i1 = TRUE, i2 = TRUE;
        EXPECT_EQ(circle->GetRelimiters(e1, i1, e2, i2), bare ? E_FAIL : S_OK);
        EXPECT_FALSE(e1);
        EXPECT_EQ(i2, FALSE);
        KVRPlatformTest::SetNoAttrAccess(to_, false);
    }
}

// The parameter follows the switch, but only once the switch changed.
TEST_F(SweepCircleTest, SmoothingSwitchesTheSmoothingAngle)
{
    const KVRIKpvParm_var angle = Angle(10.0, "Smooth");
    ASSERT_EQ(circle_->SetSmoothAngle(angle), S_OK);
    // The first FALSE equals what an unvalued switch reads, so nothing changed and the angle stays
    // enabled. TRUE is a change and keeps it enabled; the last FALSE is a change too and disables
    // the angle.
    const struct {
        unsigned char value;
        KVRBoolean enabled, inapplicable;
    } steps[] = {{FALSE, TRUE, FALSE}, {TRUE, TRUE, FALSE}, {FALSE, FALSE, TRUE}};
    angle->SetInapplicable(KVRKpv::False);
    for (const auto& s : steps) {
        EXPECT_EQ(circle_->SetSmoothActivity(s.value), S_OK);
        EXPECT_EQ(angle->IsEnabled(), s.enabled);
        EXPECT_EQ(angle->IsInapplicable(), s.inapplicable);
    }
    // The angle is now disabled and inapplicable, but its value can still be read.
    double value = 0.0;
    EXPECT_EQ(circle_->GetSmoothAngleValue(value), S_OK);
    EXPECT_EQ(value, 10.0);
    KVRPlatformTest::PlantUnvalued(to_, "GuideDeviation");
    // Starts as another parameter to show that it is cleared. A missing deviation is no failure:
    // the getters return S_OK with null and 0.0.
    KVRIKpvParm_var deviation = angle;
    EXPECT_EQ(circle_->GetGuideDeviation(deviation), S_OK);
    EXPECT_FALSE(deviation);
    value = 3.0;
    EXPECT_EQ(circle_->GetGuideDeviationValue(value), S_OK);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(circle_->SetGuideDeviationValue(0.5), S_OK);
    EXPECT_EQ(circle_->GetGuideDeviationValue(value), S_OK);
    EXPECT_EQ(value, 0.5);
}

TEST_F(SweepCircleTest, RelimitersRewriteElementsAndChangedFlagsAndStopAtTheFirstFailure)
{
    const auto a = Make("WFXPlane", "A"), b = Make("WFXPlane", "B");
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(circle_->SetRelimiters(a, TRUE, b, FALSE), S_OK);
    // The first call stored everything, so the counts below belong to the repeated call with equal
    // arguments.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(circle_->SetRelimiters(a, TRUE, b, FALSE), S_OK);
    EXPECT_EQ(WritesOf(to_, "RelimElem1") + WritesOf(to_, "RelimElem2"), 2) << "elements every time";
    EXPECT_EQ(WritesOf(to_, "RelimElemInv1") + WritesOf(to_, "RelimElemInv2"), 0) << "flags on change";
    KVRPlatformTest::TraceStore(false);

    KVRPlatformTest::SetRefuseWrites(to_, "RelimElem1", true);
    // All four arguments differ from what is stored. The first element is refused, and neither its
    // flag nor the second pair may be touched after that.
    EXPECT_EQ(circle_->SetRelimiters(b, FALSE, a, TRUE), E_FAIL);
    KVRISpecObject_var e1, e2;
    unsigned char i1 = FALSE, i2 = FALSE;
    EXPECT_EQ(circle_->GetRelimiters(e1, i1, e2, i2), S_OK);
    EXPECT_EQ(e1, a);
    EXPECT_EQ(i1, TRUE);
    EXPECT_EQ(e2, b) << "the second pair kept";
    EXPECT_EQ(i2, FALSE);
}

TEST_F(SweepCircleTest, GuidesRemoveOnlyTheLastAndTheFirstGuideBecomesTheOnlyOne)
{
    const auto g1 = Make("WFXLine", "G1"), g2 = Make("WFXLine", "G2"), g3 = Make("WFXLine", "G3");
    // Position i + 1 is one past the current count each time, which appends.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(circle_->SetGuide(std::vector{g1, g2, g3}[i], i + 1), S_OK);
    EXPECT_EQ(circle_->SetGuide(nullptr, 2), E_FAIL) << "a middle guide stays";
    EXPECT_EQ(Count(to_, "Guide"), 3);
    // A null guide removes the entry at the last position, here 3 of 3. At position 2 of 3 it was
    // refused.
    EXPECT_EQ(circle_->SetGuide(nullptr, 3), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 2);
    KVRISpecObject_var got = g1;
    EXPECT_EQ(circle_->GetGuide(got, 3), E_FAIL);
    EXPECT_FALSE(got);
    // The list held G1 and G2. Setting the first guide empties it before appending, so G3 is the
    // single entry left and not a replacement at position 1.
    EXPECT_EQ(circle_->SetFirstGuide(g3), S_OK);
    EXPECT_EQ(Count(to_, "Guide"), 1);
    EXPECT_EQ(circle_->GetFirstGuide(got), S_OK);
    EXPECT_EQ(got, g3);
    // The list now has one entry that holds nothing, so the count says 1 while GetFirstGuide
    // fails. A caller cannot take the count as the number of usable guides.
    EXPECT_EQ(circle_->SetFirstGuide(nullptr), S_OK) << "a null first guide is appended as it comes";
    EXPECT_EQ(Count(to_, "Guide"), 1);
    EXPECT_EQ(circle_->GetFirstGuide(got), E_FAIL);
    EXPECT_EQ(circle_->RemoveAllGuides(), S_OK);
    EXPECT_EQ(circle_->GetFirstGuide(got), E_FAIL);
}

} // namespace
