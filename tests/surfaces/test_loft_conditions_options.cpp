// Start and end conditions addressed through a section, the loft's options and smoothing
// parameters, and the extended loft's attributes reached by name.

#include "KVRGeoFactory.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXXLoft.h"
#include "KVRLoftFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPlatformTestSurfaces.h"

#include <functional>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;

// These tests drive the loft through its interface and check the result by reading the named
// attributes of the feature behind it. A section is passed as a curve, and its place in the
// section list decides whether the start or the end attributes are written. Several tests plant or
// clear attributes first, because the value a getter answers depends on what is stored. The
// smoothing parameters are created on first use and kept, so the journal is cleared before that
// first use. The last test applies the same approach to the extended loft.
class LoftConditionsTest : public KVRLoftFixture {};

// Each section-addressed method on: the only section, the middle of three, the last of three, a
// curve of an empty loft.
TEST_F(LoftConditionsTest, SectionIdentityPicksStartEndOrRefuses)
{
    using Method = std::function<HRESULT(KVRIWFXLoft*, const KVRISpecObject_var&, const KVRISpecObject_var&)>;
    // The lambdas give three methods of different signatures one call shape, so a single loop
    // covers them. SetSectionComputeTangent has no use for the second curve and passes the code 1
    // instead.
    const struct {
        const char* name;
        Method call;
        const char* startAttr;
        const char* endAttr;
    } methods[] = {
        {"SetSectionTangent", [](KVRIWFXLoft* l, auto& s, auto& t) { return l->SetSectionTangent(s, t); },
         "StartSectionTangent", "EndSectionTangent"},
        {"SetSectionComputeTangent",
         [](KVRIWFXLoft* l, auto& s, auto&) { return l->SetSectionComputeTangent(s, 1); }, "StartComputeTang",
         "EndComputeTang"},
        {"SetSectionFace", [](KVRIWFXLoft* l, auto& s, auto& t) { return l->SetSectionFace(s, t); },
         "StartFace", "EndFace"},
    };
    // Targets count from 1. A sole section counts as the start and not also as the end, so the
    // first row expects the end attribute to stay unvalued.
    const struct {
        std::vector<std::string> sections;
        int target; // 0: a curve that is not a section
        const char* which;
    } places[] = {
        {{"A"}, 1, "start"}, {{"A", "B", "C"}, 2, nullptr}, {{"A", "B", "C"}, 3, "end"}, {{}, 0, nullptr}};
    for (const auto& m : methods) {
        for (const auto& p : places) {
            SCOPED_TRACE(testing::Message() << m.name << " on " << p.sections.size() << "/" << p.target);
            // All combinations run on the same feature, so whatever the previous one stored must
            // go first, or it would pass for a result of this call.
            for (const char* a : {"Sections", m.startAttr, m.endAttr, "StartComputeTang", "EndComputeTang"})
                KVRPlatformTest::PlantUnvalued(feature_, a);
            const auto curves = WithSections(p.sections);
            // Target 0 must not reach the index, where it would become -1. For target 2 of A B C
            // the index is 1, which is B.
            const KVRISpecObject_var section = p.target ? curves[p.target - 1] : Curve("X");
            const HRESULT hr = m.call(interface_.get(), section, Curve("T"));
            EXPECT_EQ(hr, p.which ? S_OK : E_FAIL);
            // An empty string matches neither "start" nor "end", so a refused call is expected to
            // have left both attributes unvalued.
            const std::string which = p.which ? p.which : "";
            EXPECT_EQ(Valued(m.startAttr), which == "start");
            EXPECT_EQ(Valued(m.endAttr), which == "end");
            // SetSectionTangent stores a compute code beside the tangent, so a refusal has to be
            // checked on the codes as well as on the method's own pair.
            if (!p.which) {
                EXPECT_FALSE(Valued("StartComputeTang") || Valued("EndComputeTang"));
            }
        }
    }
}

TEST_F(LoftConditionsTest, TangentsComputeCodesAndFaces)
{
    const auto curves = WithSections({"A", "B"});
    const KVRISpecObject_var tangent = Curve("T");
    // Planted so that ClearSectionTangent further down has a continuity to remove.
    KVRPlatformTest::PlantInteger(feature_, "StartSectionContinuity", 2);
    EXPECT_EQ(interface_->SetSectionTangent(curves[0], tangent, 2), S_OK);
    EXPECT_EQ(Object(feature_, "StartSectionTangent"), tangent);
    EXPECT_EQ(Integer(feature_, "StartComputeTang"), 2);
    // The code argument is left out here, and the end code still becomes 2.
    EXPECT_EQ(interface_->SetSectionTangent(curves[1], nullptr), S_OK);
    EXPECT_FALSE(Valued("EndSectionTangent"));
    EXPECT_EQ(Integer(feature_, "EndComputeTang"), 2) << "a null tangent only sets the code";

    int start = 0, end = 0;
    // The two codes are read into one number: the stored 1 comes back as 1, the stored 0 comes
    // back as 2, and 1 * 10 + 2 gives 12.
    KVRPlatformTest::PlantInteger(feature_, "StartComputeTang", 1);
    KVRPlatformTest::PlantInteger(feature_, "EndComputeTang", 0);
    EXPECT_EQ(interface_->GetComputeTangents(start, end), S_OK);
    EXPECT_EQ(start * 10 + end, 12);

    EXPECT_EQ(interface_->ClearSectionTangent(curves[0]), S_OK);
    EXPECT_FALSE(Valued("StartSectionTangent") || Valued("StartSectionContinuity"));
    EXPECT_EQ(Integer(feature_, "StartComputeTang"), 1) << "the code stays";

    KVRISpecObject_var face;
    // Setting a null face succeeds and moves the attribute out of the Unvalued state, which is why
    // the state is asked directly here. RemoveSectionFace is then checked with Valued.
    EXPECT_EQ(interface_->SetSectionFace(curves[0], nullptr), S_OK);
    EXPECT_NE(KVRPlatformTest::StateOf(feature_, "StartFace"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(interface_->RemoveSectionFace(curves[0]), S_OK);
    EXPECT_FALSE(Valued("StartFace"));
    EXPECT_EQ(interface_->GetSectionFace(Curve("X"), face), E_FAIL);
}

TEST_F(LoftConditionsTest, PlainOptionsReadDefaultsAndRefuse)
{
    using Get = HRESULT (KVRIWFXLoft::*)(int&);
    using Set = HRESULT (KVRIWFXLoft::*)(int);
    // Getters and setters are held as member pointers so that one loop serves every option. A
    // refused value of 0 means that the option has no such check, and its refusedHr is then not
    // read.
    const struct {
        const char* attr;
        Get get;
        Set set;
        int unvalued;
        int refused; // a value the setter refuses or ignores
        HRESULT refusedHr;
    } options[] = {
        {"SectionCoupling", &KVRIWFXLoft::GetSectionCoupling, &KVRIWFXLoft::SetSectionCoupling, 1, 5, E_FAIL},
        {"Relimitation", &KVRIWFXLoft::GetRelimitation, &KVRIWFXLoft::SetRelimitation, 1, 0, 0},
        {"CanonicalShapeDetection", &KVRIWFXLoft::GetCanonicalShapeDetection,
         &KVRIWFXLoft::SetCanonicalShapeDetection, 0, 0, 0},
        {"BooleanOperation", &KVRIWFXLoft::GetBooleanOperation, &KVRIWFXLoft::SetBooleanOperation, 1, 0, 0},
        {"Context", &KVRIWFXLoft::GetContext, &KVRIWFXLoft::SetContext, 0, 2, S_OK},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.attr);
        // No option defaults to 42, so a getter that succeeds without writing its output is
        // caught. The read comes before the set because the default shows only while the attribute
        // is unvalued.
        int value = 42;
        EXPECT_EQ((interface_.get()->*o.get)(value), S_OK);
        EXPECT_EQ(value, o.unvalued);
        EXPECT_EQ((interface_.get()->*o.set)(1), S_OK);
        EXPECT_EQ(Integer(feature_, o.attr), 1);
        if (o.refused) {
            // The 1 stored just before must survive. SetSectionCoupling(5) reports the refusal,
            // while SetContext(2) answers S_OK and still writes nothing.
            EXPECT_EQ((interface_.get()->*o.set)(o.refused), o.refusedHr);
            EXPECT_EQ(Integer(feature_, o.attr), 1);
        }
    }
    int op = 0;
    // A stored 4 makes the getter fail, yet the output still receives 1, the value an unvalued
    // attribute gives.
    KVRPlatformTest::PlantInteger(feature_, "BooleanOperation", 4);
    EXPECT_EQ(interface_->GetBooleanOperation(op), E_FAIL);
    EXPECT_EQ(op, 1);

    KVRISpecObject_var spine;
    int kind = 0;
    // With nothing stored the kind reads as 2. Kind 2 accepts a null curve and clears the stored
    // spine, whereas kind 1 needs a curve and refuses null.
    EXPECT_EQ(interface_->GetSpine(kind, spine), S_OK);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(interface_->SetSpine(1, Curve("S")), S_OK);
    EXPECT_EQ(interface_->SetSpine(2, nullptr), S_OK);
    EXPECT_FALSE(Valued("Spine"));
    EXPECT_EQ(Integer(feature_, "CalculatedSpine"), 2);
    EXPECT_EQ(interface_->SetSpine(1, nullptr), E_FAIL);

    // There is no tolerance to read until a law is set. SetAreaLaw then brings one with the value
    // 0.001.
    double tolerance = 0;
    EXPECT_EQ(interface_->GetAreaLawToleranceValue(tolerance), E_FAIL);
    EXPECT_EQ(interface_->SetAreaLaw(KVRIKpvLaw_var(KVRPlatformTest::MakeLaw(container_))), S_OK);
    EXPECT_EQ(KVRPlatformTest::Real(feature_, "AreaLawTolerance"), 0.001);
    KVRIKpvParm_var parameter;
    EXPECT_EQ(interface_->GetAreaLawTolerance(parameter), S_OK);
    ASSERT_TRUE(parameter);
}

TEST_F(LoftConditionsTest, SmoothingParametersAreMadeOnceFromTheModelResolution)
{
    // Resolution 1 feeds the angle and resolution 0 the deviation. Both must be set before the
    // first getter runs, since the parameter made then is kept.
    KVRPlatformTest::GeoFactory(container_)->SetModelResolution(1, 0.002);
    KVRPlatformTest::GeoFactory(container_)->SetModelResolution(0, 0.005);
    KVRPlatformTest::ClearJournal();
    double angle = 0, deviation = 0;
    EXPECT_EQ(interface_->GetSmoothAngleValue(angle), S_OK);
    // The resolution is taken as radians and the parameter answers in degrees: 0.002 becomes about
    // 0.1146.
    EXPECT_NEAR(angle, 0.002 * 180.0 / 3.141592653589793, 1e-12);
    const KVRISpecObject_var literal = Object(feature_, "WFXSmoothAngleThreshold");
    ASSERT_TRUE(literal);
    EXPECT_EQ(literal->GetFeatureName().str(), "WFXSmoothAngleThreshold");
    EXPECT_EQ(interface_->GetSmoothAngleValue(angle), S_OK);
    EXPECT_EQ(Object(feature_, "WFXSmoothAngleThreshold"), literal) << "a second call creates nothing";
    const kvr::RangeRecord* range = KVRPlatformTest::AppliedRange(literal);
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->bounded);
    // The threshold's own first value is the lower bound and ten times it the upper, here about
    // 0.1146 to 1.146.
    EXPECT_EQ(range->low, angle);
    EXPECT_EQ(range->high, 10.0 * angle);
    EXPECT_EQ(range->lowKind, 1);
    EXPECT_EQ(range->highKind, 1);
    EXPECT_TRUE(range->stepped);
    EXPECT_EQ(range->step, 0.1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIKpvParmFactory::CreateRange"), 1);

    EXPECT_EQ(interface_->SetSmoothDeviationActivity(FALSE), S_OK);
    KVRIKpvParm_var dev;
    EXPECT_EQ(interface_->GetSmoothDeviation(dev), S_OK);
    ASSERT_TRUE(dev);
    EXPECT_EQ(interface_->GetSmoothDeviationValue(deviation), S_OK);
    EXPECT_EQ(deviation, 0.005);
    EXPECT_EQ(KVRPlatformTest::AppliedRange(dev), nullptr) << "the deviation has no range";
    // Still the one range made for the angle.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIKpvParmFactory::CreateRange"), 1);

    // Each entry joins two arguments of the journaled return, such as "1:2604". The comparison
    // keeps their order, so a missing, extra or swapped return fails.
    std::vector<std::string> lines;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "KVRError::GetReturn") lines.push_back(e.args.at(0) + ":" + e.args.at(2));
    // A creation answers the store's write; only a stored parameter answers with its line.
    EXPECT_EQ(lines, (std::vector<std::string>{"1:2604", "1:2590", "1:2604", "1:2443", "1:2443", "1:2457"}));
}

// A factory that makes no range still gives a threshold: the range only bounds its editing.
TEST_F(LoftConditionsTest, AnAngleThresholdWithoutRangeFactoryIsMadeUnbounded)
{
    for (const bool factoryOff : {true, false}) {
        SCOPED_TRACE(factoryOff ? "no range factory" : "no range made");
        // A threshold is kept once made, so each pass needs a fresh loft to go through creation
        // again.
        const KVRISpecObject_var loft = Make("WFXLoft");
        ASSERT_TRUE(kvr::SetRangeFactoryOff(container_.get(), factoryOff));
        // Exactly one fault is on in each pass, because this flag is the opposite of the one above
        // and also clears what the previous pass set.
        ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateRange", !factoryOff));
        KVRIKpvParm_var threshold;
        EXPECT_EQ(KVRIWFXLoft_var(loft)->GetSmoothAngleThreshold(threshold), S_OK);
        ASSERT_TRUE(threshold);
        EXPECT_EQ(Object(loft, "WFXSmoothAngleThreshold"), KVRISpecObject_var(threshold));
        EXPECT_EQ(KVRPlatformTest::AppliedRange(threshold), nullptr);
    }
}

// Runs the fixture on a WFXXLoft feature through the extended interface.
class XLoftTest : public KVRFeatureFixture<KVRIWFXXLoft> {
protected:
    XLoftTest() : KVRFeatureFixture("WFXXLoft") {}
};

TEST_F(XLoftTest, OperandsThickModeAndOffsetsByName)
{
    const KVRISpecObject_var a = Make("WFXPoint"), b = Make("WFXPoint"), c = Make("WFXPoint");
    // Three writes leave two operands with c first. That fits position 0 appending and position 1
    // naming the first entry: a, then a b, then c b.
    EXPECT_EQ(interface_->SetBooleanOperand(a, 0), S_OK);
    EXPECT_EQ(interface_->SetBooleanOperand(b, 0), S_OK);
    EXPECT_EQ(interface_->SetBooleanOperand(c, 1), S_OK);
    KVRListValKVRISpecObject_var operands;
    EXPECT_EQ(interface_->GetBooleanOperands(operands), S_OK);
    ASSERT_EQ(operands.Size(), 2);
    EXPECT_EQ(operands[1], c);
    // Position 0 empties the whole list here, not one of its two entries.
    EXPECT_EQ(interface_->RemoveBooleanOperand(0), S_OK);
    operands.RemoveAll();
    EXPECT_EQ(interface_->GetBooleanOperands(operands), S_OK);
    EXPECT_EQ(operands.Size(), 0);

    int mode = 9;
    // Mode 3 is accepted but reads back as 0; the 9 shows that the getter did write its output.
    EXPECT_EQ(interface_->SetThickMode(3), S_OK);
    EXPECT_EQ(interface_->GetThickMode(mode), S_OK);
    EXPECT_EQ(mode, 0);

    KVRIKpvParm_var offset;
    EXPECT_EQ(interface_->GetOffset1(offset), E_FAIL);
    EXPECT_EQ(interface_->SetOffset1(nullptr), E_FAIL);

    KVRPlatformTest::SetFindKeyMisses(feature_, "XOffset2");
    EXPECT_EQ(interface_->SetOffset2(KVRIKpvParm_var(Make("WFXPoint"))), E_FAIL) << "a missing name";
}

} // namespace
