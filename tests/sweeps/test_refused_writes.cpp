// Sweep edits of several writes, with one write refused or out of reach part-way: the call answers
// the failure and every attribute it edits reads as before the call, with no feature left over.

#include "KVRExplicitSweepFixture.h"
#include "KVRIWFXCorner.h"
#include "KVRIWFXMultipleSolutionsManager.h"
#include "KVRIWFXSweepConic.h"
#include "KVRIWFXSweepSegment.h"
#include "KVRPlatformTestPositioning.h"
#include "KVRPlatformTestSolutions.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// A call that gives no result code.
constexpr HRESULT kNoResult = S_FALSE;

// To the explicit sweep of the base fixture this adds a circle, a conic and a line sweep, with
// points and angle parameters to feed their setters. The test rebuilds the whole fixture for each
// row of its table, so anything a row makes must be held in these members and released in
// TearDown.
class SweepRefusedWritesTest : public KVRExplicitSweepFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since it prepares what Sweep, Make and Angle work on.
        KVRExplicitSweepFixture::SetUp();
        circle_ = Sweep(2, "Circle.1");
        conic_ = Sweep(3, "Conic.1");
        segment_ = Sweep(1, "Segment.1");
        for (int i = 0; i < 4; ++i) {
            // The names run from E1 to E4 and P1 to P4, and the angles are 10, 20, 30 and 40, so
            // each input can be told apart in a state line.
            const std::string n = std::to_string(i + 1);
            e_[i] = Make("WFXPoint", "E" + n);
            p_[i] = Angle(10.0 * (i + 1), ("P" + n).c_str());
        }
    }
    void TearDown() override
    {
        circle_ = conic_ = segment_ = {};
        positioned_ = extra_ = nullptr;
        // Releasing the manager discards the bodies it still holds, so it goes while the base
        // fixture is still up.
        manager_ = nullptr;
        for (int i = 0; i < 4; ++i) {
            e_[i] = nullptr;
            p_[i] = nullptr;
        }
        KVRExplicitSweepFixture::TearDown();
    }

    // These three ask the current sweep for its interface at each call and keep nothing, so they
    // stay right after SetUp has replaced the sweeps.
    KVRIWFXSweepCircle_var Circle() const { return KVRIWFXSweepCircle_var(circle_.sweep); }
    KVRIWFXSweepConic_var Conic() const { return KVRIWFXSweepConic_var(conic_.sweep); }
    KVRIWFXSweepSegment_var Segment() const { return KVRIWFXSweepSegment_var(segment_.sweep); }
    // The explicit sweep's positioning inputs, made by its first call.
    KVRISpecObject_var MadeInputs()
    {
        // The count is not used. The call is made for its side effect: the first call on the
        // explicit sweep creates the inputs, which Inputs would otherwise give as null.
        int count = 0;
        unspec_->GetGuideCount(count);
        return Inputs();
    }

    // An explicit sweep of the older layout: its positioned profile holds the profile by the legacy
    // name.
    void PlantLegacy()
    {
        // The attributes are planted directly. Going through the sweep's own setters would create
        // the inputs and so migrate the sweep before the row starts.
        positioned_ = Positioning();
        PlantObject(to_, "PositionedProfile", positioned_);
        PlantDynamic(positioned_, "Profile", kvr::schema::ValueClass::Object, tk_specobject,
                     kvr::Value{e_[0]});
    }
    // Any reading would do to start the migration of a legacy sweep. The profile itself is
    // dropped, as the rows compare just the result code and the stored attributes.
    HRESULT ReadProfile()
    {
        KVRISpecObject_var read;
        return unspec_->GetProfile(read);
    }

    KVRKindSweep circle_, conic_, segment_;
    // What a row makes for its call before the call: a positioned profile or a corner, another input.
    KVRISpecObject_var positioned_, extra_;
    // The plant step creates the manager and the call step uses it later, so it has to outlive
    // both and is kept here.
    KVRIWFXMultipleSolutionsManager_var manager_;
    // Rows plant with the first inputs and mostly call with later ones, so an edit that was not
    // undone reads differently from the state before.
    KVRISpecObject_var e_[4];
    KVRIKpvParm_var p_[4];
};

// Each row plants a state, notes it, arms one fault and makes one call that has to fail. The state
// must then read as it did before. The rows put the fault on a later write where they can, since
// an earlier write that went through is what has to be undone.
TEST_F(SweepRefusedWritesTest, ARefusedWriteLeavesTheStateBeforeTheCall)
{
    // The feature is passed as a function and looked up when the fault is armed. When the table is
    // built, many of these features do not exist yet.
    const auto refuse = [](const std::function<KVRISpecObject_var()>& on, const char* attribute) {
        return [on, attribute](bool armed) { SetRefuseWrites(on(), attribute, armed); };
    };
    // Lets the writes before the nth go through and refuses from there on; 0 disarms it. With 2 on
    // Radius, the first value is stored and the second is refused, so the call has something to
    // take back.
    const auto refuseFrom = [](const std::function<KVRISpecObject_var()>& on, const char* attribute,
                               int nth) {
        return [on, attribute, nth](bool armed) { SetRefuseWritesFrom(on(), attribute, armed ? nth : 0); };
    };
    // Used where the call itself creates the feature to be written. There is no handle to arm
    // beforehand, so the attribute is made unreachable for the whole late type.
    const auto unresolvable = [](const char* lateType, const char* attribute) {
        return [lateType, attribute](bool armed) { SetKeyUnresolvable(lateType, attribute, armed); };
    };
    // These capture the fixture and not the feature, because each row runs on type objects made by
    // a new SetUp. The inputs are also looked up late, as they may not exist until the row is
    // planted.
    const auto ct = [this] { return circle_.typeObject; };
    const auto kt = [this] { return conic_.typeObject; };
    const auto st = [this] { return segment_.typeObject; };
    const auto in = [this] { return Inputs(); };
    // The pair setters take plain features, so an angle parameter is asked for that interface
    // first.
    const auto spec = [this](int i) { return KVRISpecObject_var(p_[i]); };
    // A circle sweep in mode 5 with two angles given with their law types: a volume turns it full.
    const auto inMode5 = [this] {
        // The law types 2 and 3 are set after the angles and the mode last. The rows that use this
        // then watch the angles and both types along with the context, since turning the circle
        // full touches them together.
        ASSERT_EQ(Circle()->SetAngle(p_[0], 1), S_OK);
        ASSERT_EQ(Circle()->SetAngle(p_[1], 2), S_OK);
        ASSERT_EQ(Circle()->SetAngleLawType(2, 3), S_OK);
        ASSERT_EQ(Circle()->SetMode(5), S_OK);
    };
    // The attributes a row compares, on one feature.
    const auto on = [](const std::function<KVRISpecObject_var()>& feature,
                       std::vector<std::string> attributes) {
        // The feature and the attribute names are copied into the returned function, which is
        // called several times long after this one has returned. Each call looks the feature up
        // again.
        return [feature, attributes] { return std::vector<KVRWatched>{{feature(), attributes}}; };
    };

    // The order of use is plant, watched, fault, call, watched. A row that leaves out the last two
    // fields expects E_FAIL and no new feature.
    const struct {
        const char* what;
        std::function<void()> plant;
        std::function<void(bool)> fault;
        std::function<HRESULT()> call;
        std::function<std::vector<KVRWatched>()> watched;
        HRESULT expected = E_FAIL;
        int made = 0; // features the call makes to stay
    } rows[] = {
        // --- the sweep and the kind layer ---
        {"kind switch, its code refused", [] {}, refuse([this] { return circle_.sweep; }, "Type"),
         [this] {
             // The setter gives no result code, so the row answers a fixed one and expects the
             // same. The proof lies in Type and TypeObject, which must both still be those of kind
             // 2.
             KVRIWFXSweep_var(circle_.sweep)->SetSweepType(1);
             return kNoResult;
         },
         [this] {
             return std::vector<KVRWatched>{{circle_.sweep, {"Type", "TypeObject"}}};
         },
         kNoResult},
        {"relimiters, the second element refused",
         [this] { ASSERT_EQ(Circle()->SetRelimiters(e_[0], FALSE, e_[1], FALSE), S_OK); },
         refuse(ct, "RelimElem2"), [this] { return Circle()->SetRelimiters(e_[2], TRUE, e_[3], TRUE); },
         on(ct, {"RelimElem1", "RelimElemInv1", "RelimElem2", "RelimElemInv2"})},
        {"first guide, its append refused",
         [this] {
             // Planting the same attribute twice makes a list of two guides. Replacing the first
             // one must not lose or reorder the second when the write is refused.
             PlantObject(circle_.typeObject, "Guide", e_[0]);
             PlantObject(circle_.typeObject, "Guide", e_[1]);
         },
         refuseFrom(ct, "Guide", 1), [this] { return Circle()->SetFirstGuide(e_[2]); }, on(ct, {"Guide"})},
        {"smoothing, the activity refused",
         [this] {
             // The angle is disabled after SetSmoothAngle has taken it, so the row starts from a
             // disabled angle and then asks for the activity to be TRUE.
             ASSERT_EQ(Circle()->SetSmoothAngle(p_[0]), S_OK);
             p_[0]->SetEnabled(KVRKpv::False);
         },
         refuse(ct, "SmoothActivity"), [this] { return Circle()->SetSmoothActivity(TRUE); },
         on(ct, {"SmoothActivity", "SmoothAngle"})},
        // --- the value-or-law inputs ---
        {"element, the list refused", [this] { PlantActivity(circle_.typeObject, "Radius", 1); },
         refuse(ct, "Radius"),
         [this] {
             // The parameter is disabled inside the call step, after the state has been noted, so
             // that SetRadius meets a disabled element.
             p_[1]->SetEnabled(KVRKpv::False);
             return Circle()->SetRadius(p_[1], 1);
         },
         on(ct, {"Radius"})},
        {"law, the law refused", [this] { extra_ = Law("L"); }, refuse(ct, "RadiusLaw"),
         [this] { return Circle()->SetRadiusLaw(KVRIKpvLaw_var(extra_)); },
         on(ct, {"RadiusLawType", "RadiusLaw"})},
        {"law values, the second value refused", [] {}, refuseFrom(ct, "Radius", 2),
         [this] { return Circle()->SetRadii(p_[0], p_[1], 2); }, on(ct, {"Radius", "RadiusLawType"})},
        {"type pair, the second type refused", [] {}, refuse(ct, "SecondAngleLawType"),
         [this] { return Circle()->SetAngleLawType(2, 3); },
         on(ct, {"FirstAngleLawType", "SecondAngleLawType"})},
        {"pair, the second law refused",
         [&] { ASSERT_EQ(Circle()->SetAngleSpecs(spec(0), nullptr, 4, spec(1), nullptr, 1), S_OK); },
         refuse(ct, "SecondAngleLaw"),
         [&] { return Circle()->SetAngleSpecs(spec(2), nullptr, 1, spec(3), nullptr, 4); },
         on(ct, {"FirstAngleLawType", "SecondAngleLawType", "FirstAngleLaw", "SecondAngleLaw", "Angle"})},
        {"full turn, the context refused", inMode5, refuse(ct, "Context"),
         [this] { return Circle()->SetContext(1); },
         on(ct, {"Context", "Angle", "FirstAngleLawType", "SecondAngleLawType"})},
        {"full turn, a law type refused", inMode5, refuse(ct, "SecondAngleLawType"),
         [this] { return Circle()->SetContext(1); },
         on(ct, {"Context", "Angle", "FirstAngleLawType", "SecondAngleLawType"})},
        // --- the conic sweep ---
        {"conic values over two parameters, the type refused",
         [this] { ASSERT_EQ(Conic()->SetParameterValues(0.3, 0.6, 1), S_OK); },
         refuse(kt, "ParameterLawType"), [this] { return Conic()->SetParameterValues(0.1, 0.2, 2); },
         on(kt, {"Parameter", "ParameterLawType"})},
        {"conic values made as literals, the type refused", [] {}, refuse(kt, "ParameterLawType"),
         [this] { return Conic()->SetParameterValues(0.1, 0.2, 2); },
         on(kt, {"Parameter", "ParameterLawType"})},
        {"conic parameters, the end refused", [] {}, refuseFrom(kt, "Parameter", 2),
         [this] { return Conic()->SetParameters(p_[0], p_[1], 2); },
         on(kt, {"Parameter", "ParameterLawType"})},
        {"conic removal, the type refused",
         [this] { ASSERT_EQ(Conic()->SetParameterValues(0.3, 0.6, 2), S_OK); },
         refuse(kt, "ParameterLawType"), [this] { return Conic()->RemoveParameter(); },
         on(kt, {"Parameter", "ParameterLawType"})},
        {"conic conversion, the guide's type unreachable",
         [this] { PlantObject(conic_.typeObject, "Guide", e_[0]); },
         unresolvable("WFXSweepConicExtendedGuide", "AngleLawType"),
         [this] { return Conic()->SetGuideAngles(e_[1], p_[0], nullptr, 1, 1); }, on(kt, {"Guide"})},
        {"conic extended guide, its type refused",
         [this] {
             // The plain guide is converted during planting, with no angles. The call then finds
             // an extended guide already there, and the fault can be armed on that guide.
             PlantObject(conic_.typeObject, "Guide", e_[0]);
             ASSERT_EQ(Conic()->SetGuideAngles(e_[1], nullptr, nullptr, 0, 1), S_OK);
         },
         refuse([this] { return Object(conic_.typeObject, "Guide", 1); }, "AngleLawType"),
         [this] { return Conic()->SetGuideAngles(e_[2], p_[0], p_[1], 2, 1); },
         [this] {
             // The edit goes to the guide's own attributes and not to the type object, so the
             // extended guide is the feature to compare.
             return std::vector<KVRWatched>{
                 {Object(conic_.typeObject, "Guide", 1), {"Guide", "Reference", "Angle", "AngleLawType"}}};
         }},
        // --- the line sweep ---
        {"length definition, the element refused", [] {}, refuse(st, "FirstLengthDefElem"),
         [this] { return Segment()->SetFirstLengthDef(5, e_[0]); },
         on(st, {"FirstLengthDefType", "FirstLengthDefElem"})},
        {"draft mode 2, smoothing refused", [this] { ASSERT_EQ(Segment()->SetSmoothActivity(TRUE), S_OK); },
         refuse(st, "SmoothActivity"), [this] { return Segment()->SetDraftMode(2); },
         on(st, {"DraftMode", "SmoothActivity"})},
        {"draft pair after a trim, the angle refused",
         [&] {
             // Three locations against two angles leave one location without a partner, which the
             // call trims before it adds its pair. When the angle is refused, the trimmed location
             // has to come back, so the lists read three and two again.
             for (const int i : {0, 1, 2})
                 PlantObject(segment_.typeObject, "DraftAngleLoc", e_[i]);
             for (const int i : {0, 1})
                 PlantObject(segment_.typeObject, "DraftAngleVal", spec(i));
         },
         refuse(st, "DraftAngleVal"), [&] { return Segment()->AddDraftAngleLoc(e_[3], spec(3)); },
         on(st, {"DraftAngleLoc", "DraftAngleVal"})},
        {"draft insertion, the angle refused",
         [&] { ASSERT_EQ(Segment()->AddDraftAngleLoc(e_[0], spec(0)), S_OK); }, refuse(st, "DraftAngleVal"),
         [&] { return Segment()->InsertDraftAngleLocBefore(e_[1], spec(1), 1); },
         on(st, {"DraftAngleLoc", "DraftAngleVal"})},
        // --- the explicit sweep ---
        {"guide projection, the flag refused", [this] { ASSERT_EQ(unspec_->SetSpine(e_[0]), S_OK); },
         refuse(in, "GuideProj"), [this] { return unspec_->SetGuideProj(TRUE); },
         on(in, {"Spine", "GuideProj"})},
        {"mode 1 over two guides, the mode refused",
         [this] {
             // Mode 1 is asked for while two guides are set. Both Guide and Mode are watched, so a
             // guide given up for the new mode must return once the mode is refused.
             ASSERT_EQ(unspec_->SetGuide(e_[0], 1), S_OK);
             ASSERT_EQ(unspec_->SetGuide(e_[1], 2), S_OK);
         },
         refuse(in, "Mode"), [this] { return unspec_->SetMode(1); }, on(in, {"Guide", "Mode"})},
        {"pulling direction, the direction refused",
         [this] {
             ASSERT_EQ(unspec_->SetReference(e_[0]), S_OK);
             // The direction is made while planting, so it is there before the call and is not
             // taken for a feature the call left over.
             extra_ = Direction(true);
         },
         refuse(in, "PullingDir"), [this] { return unspec_->SetPullingDir(KVRIWFXDirection_var(extra_)); },
         on(in, {"Reference", "PullingDir"})},
        {"fitting points, the second refused", [this] { MadeInputs(); }, refuseFrom(in, "FittingPoints", 2),
         [this] { return unspec_->SetFittingPoints(e_[0], e_[1]); }, on(in, {"FittingPoints"})},
        {"positioned profile, its link refused",
         [this] {
             // The inputs are made first so that this row tests the linking alone. Otherwise the
             // call would also have to create them.
             MadeInputs();
             positioned_ = Positioning("Positioned.2");
         },
         refuse([this] { return positioned_; }, "PositioningInputs"),
         [this] { return unspec_->SetPositionedProfile(positioned_); },
         [this] {
             // The link runs both ways, from the type object to the positioned profile and from
             // that to the inputs. A refusal on the second must also undo the first.
             return std::vector<KVRWatched>{{to_, {"PositionedProfile"}},
                                            {positioned_, {"PositioningInputs"}}};
         }},
        {"migration, the positioned profile's link refused", [this] { PlantLegacy(); },
         refuse([this] { return positioned_; }, "PositioningInputs"), [this] { return ReadProfile(); },
         [this] {
             // The inputs do not exist before the call, so the type object must again show none
             // afterwards, and the profile must still be under its legacy name.
             return std::vector<KVRWatched>{{to_, {"PositioningInputs"}},
                                            {positioned_, {"PositioningInputs", "Profile"}}};
         }},
        {"migration, the profile's move unreachable", [this] { PlantLegacy(); },
         unresolvable("WFXSweepUnspecPosInputs", "Profile"), [this] { return ReadProfile(); },
         [this] {
             // Here the migration itself goes through and its inputs stay, which is the one
             // feature this row allows for. Just the move of the profile fails, so the legacy
             // profile must still be readable where it was.
             return std::vector<KVRWatched>{{positioned_, {"Profile"}}};
         },
         E_FAIL, 1},
        // --- a multiple-solution manager ---
        {"corner solution, a tangent orientation refused",
         [this] {
             // The corner is kept in positioned_ because the fault, the call and the comparison
             // all need it after planting.
             positioned_ = Make("WFXCorner", "Corner.1");
             for (const char* a :
                  {"Orientation1", "Orientation2", "TangentOrientation1", "TangentOrientation2"})
                 PlantBoolean(positioned_, a, true);
             PreviewScript script{{MakeBody(container_)}, {-1, -1, -1, -1, 1, 1}, 1, false};
             AttachPreview(positioned_, script);
             manager_ = KVRIWFXMultipleSolutionsManager_var(positioned_);
             // The computation belongs to planting. With its solution and body in place
             // beforehand, the call does nothing but record solution 1.
             ASSERT_EQ(manager_->ComputeSolutions(), S_OK);
         },
         refuse([this] { return positioned_; }, "TangentOrientation1"),
         [this] { return manager_->SetCurrentSolution(1); },
         [this] {
             // The six attributes a corner solution can touch are compared together, so whatever
             // was written before the refused tangent orientation must have been put back.
             return std::vector<KVRWatched>{{positioned_,
                                             {"Orientation1", "Orientation2", "TangentOrientation1",
                                              "TangentOrientation2", "IndexSol", "BeginOfCorner"}}};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework has already run SetUp once, so the first row begins by taking that down.
        // The last row is taken down by the framework after the test. In between, each row gets
        // new features and no planted state carries over.
        TearDown();
        SetUp();
        row.plant();
        // The watched features are found again after the call too: a call that put others in their
        // place would show there.
        const std::string before = KVRStateLine(row.watched());
        // This looks the features up again through the row, while the edit below is given the ones
        // found before the call. A feature that was swapped for an equal one, or an old one left
        // changed, is caught by one or the other.
        const auto foundAgain = [&row, &before] { EXPECT_EQ(KVRStateLine(row.watched()), before); };
        KVRRefusedEdit edit{row.call, row.expected, row.watched(), {}, foundAgain, row.made};
        // Arming comes after planting and after the state is noted. Planting uses the same setters
        // and would fail otherwise, and a count such as the second write has to begin at the call.
        row.fault(true);
        KVRExpectRefused(container_, edit);
    }
}

} // namespace
