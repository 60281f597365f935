// The mid-surface: the cascades of its creation and computation modes over its two input lists and
// its three parameters, the ratio locked by a limiting mid-surface, face pairs appended and edited
// whole, and the getters' readings of what is not there.

#include "KVRIWFXFactory.h"
#include "KVRIWFXMidSurface.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCompat.h"
#include "KVRPlatformTestSurfaces.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Late type of the features in FacePairs, used to make their face keys unresolvable and to name
// the type a failed append must not leave behind.
constexpr const char* kPair = "WFXMidSurfaceFacePair";

// Tests call `interface_` and then look at `feature_` directly. Summary() puts the mode, both
// lists, the limit, the parameters and the marks in one line, so a cascade is compared as a whole,
// including what it should have left alone.
class MidSurfaceTest : public KVRFeatureFixture<KVRIWFXMidSurface> {
protected:
    MidSurfaceTest() : KVRFeatureFixture("WFXMidSurface") {}

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        // Points serve as faces, since these tests only store them and read them back by name.
        for (const char* name : {"F1", "F2", "F3", "F4"})
            faces_.push_back(Make("WFXPoint", name));
    }
    void TearDown() override
    {
        faces_.clear();
        offset_ = threshold_ = nullptr;
        // Done here too because a fatal assertion can end a test while the factory is still off.
        // It comes before the base tears down, while the container is still there.
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        KVRFeatureFixture::TearDown();
    }

    // Counts from 1 as the product's lists do: F(1) is faces_[0]. There is no bounds check, so `i`
    // must be 1 to 4.
    const KVRISpecObject_var& F(int i) const { return faces_[static_cast<std::size_t>(i - 1)]; }
    static std::string NameOf(const KVRBaseUnknown_var& f)
    {
        // The conversion gives null for a null input, and the text is then "-".
        const KVRISpecObject_var spec(f);
        return spec ? spec->GetFeatureName().str() : "-";
    }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + NameOf(list[i]);
        return text;
    }

    // Makes a literal through the container's private factory without attaching it to the feature;
    // Plant does that. The factory handle is not tested, so the service must be on when this is
    // called.
    KVRIKpvParm_var Literal(const char* name, double value, bool real = false)
    {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
        return real ? factory->CreateRealLiteral(value, name) : factory->CreateLengthLiteral(value, name);
    }
    // Stores a value without going through the interface, so none of its side effects take part.
    void Plant(const char* attr, const KVRBaseUnknown_var& value)
    {
        KVRPlatformTest::PlantObject(feature_, attr, value);
    }

    // "name type value [low(kind) high(kind) step] @level" of the parameter an attribute holds, "-"
    // for none; the range only once bounded.
    std::string Parameter(const char* attr) const
    {
        const KVRIKpvParm_var p(Object(feature_, attr));
        if (!p) return "-";
        std::ostringstream text;
        const KVRIParmValue_var value = p->GetValueObject();
        // -1 stands for a parameter without a value object; the parameters in these tests have
        // values of 0.3 and above.
        text << p->GetName().str() << ' ' << p->GetParmType() << ' ' << (value ? value->ToReal() : -1.0);
        // The range is left out when there is no record or when it is neither bounded nor stepped.
        // A plain literal reads "R Real 0.3 @3", a bounded one "OffsetRatio Real 0.5 [0(1) 1(1)
        // 0.1] @0".
        if (const kvr::RangeRecord* r = KVRPlatformTest::AppliedRange(KVRBaseUnknown_var(p));
            r && (r->bounded || r->stepped))
            text << " [" << r->low << '(' << r->lowKind << ") " << r->high << '(' << r->highKind << ") "
                 << r->step << ']';
        text << " @" << p->GetAccessLevel();
        return text.str();
    }
    // What the modes act on, in one line.
    std::string Summary() const
    {
        std::ostringstream text;
        text << "mode ";
        // An unvalued mode shows as "-", because a stored 0 is a mode of its own.
        if (StateOf(feature_, "CreationMode") == State::Unvalued)
            text << '-';
        else
            text << KVRPlatformTest::Integer(feature_, "CreationMode");
        text << " | pairs " << KVRPlatformTest::Count(feature_, "FacePairs") << " | faces "
             << KVRPlatformTest::Count(feature_, "FacesToOffset") << " | limit "
             << NameOf(Object(feature_, "LimitingMidSurface")) << " | offset " << Parameter("Offset")
             << " | ratio " << Parameter("OffsetRatio") << " | threshold " << Parameter("Threshold")
             << " | marks " << KVRPlatformTest::OlderGenerationMarks(feature_);
        return text.str();
    }
    // Faces of the stored pair at `position`, "Face1/Face2" ("~" unvalued).
    std::string Pair(int position) const
    {
        const KVRISpecObject_var pair = Object(feature_, "FacePairs", position);
        // Keeps two empty states apart: "~" for a face without a value and "-" for a stored null.
        // "~/F1" and "F4/-" are therefore different results.
        auto face = [&](const char* attr) {
            return StateOf(pair, attr) == State::Unvalued ? std::string("~") : NameOf(Object(pair, attr));
        };
        return face("Face1") + "/" + face("Face2");
    }
    std::string Listed()
    {
        KVRListValKVRISpecObject_var first, second;
        // Only the first list gets an entry beforehand; if the getter appended without emptying,
        // F4 would lead the text and the sizes would differ.
        first.Append(F(4)); // emptied first
        EXPECT_EQ(interface_->GetFacePairs(first, second), S_OK);
        EXPECT_EQ(first.Size(), second.Size());
        return Names(first) + " / " + Names(second);
    }

    // Three faces to offset, two pairs, a limit, an Offset and a Threshold, no ratio.
    void Populate()
    {
        // A fatal assertion here leaves only this helper, and the calling test goes on, so a
        // failed set-up also shows up in the checks that follow.
        for (int i = 1; i <= 3; ++i)
            ASSERT_EQ(interface_->AddFaceToOffset(F(i)), S_OK);
        ASSERT_EQ(interface_->AddFacePair(F(1), F(2)), S_OK);
        ASSERT_EQ(interface_->AddFacePair(F(3), F(4)), S_OK);
        // Planted, so SetLimitingMidSurface and its effect on the ratio play no part in the
        // starting state.
        Plant("LimitingMidSurface", KVRBaseUnknown_var(Make("WFXPoint", "L")));
        // Both literals stay in members, so a test can still ask about them after the feature has
        // let go of them.
        offset_ = Literal("MyOffset", 2.0);
        threshold_ = Literal("MyThreshold", 3.0);
        Plant("Offset", KVRBaseUnknown_var(offset_));
        Plant("Threshold", KVRBaseUnknown_var(threshold_));
    }

    // A call made under one fault: it must fail and leave the watched attributes as they were.
    struct Fault {
        const char* what;
        std::function<void(bool)> arm; // null: no fault beyond the call's own arguments
        std::function<HRESULT()> call;
        std::function<void()> check = nullptr; // what else holds after the call
    };
    // Turns each fault into a row that arms it, makes the call and lifts it again. The rows hold
    // references to the arguments, so they must run before this method returns, as the call at its
    // end makes sure.
    void ExpectRefused(const std::vector<Fault>& faults, const std::vector<KVRWatched>& watched,
                       const std::vector<std::string>& madeTypes = {})
    {
        std::vector<KVRRefusedEditRow> rows;
        for (const Fault& f : faults)
            rows.push_back({f.what, [&] {
                                // `arm` and `check` may be empty, and calling an empty function
                                // object throws, hence the tests. The fault is lifted before
                                // `check` runs, so the check reads the feature with nothing
                                // refused.
                                if (f.arm) f.arm(true);
                                return KVRRefusedEdit{f.call, E_FAIL, watched, madeTypes, [&] {
                                                          if (f.arm) f.arm(false);
                                                          if (f.check) f.check();
                                                      }};
                            }});
        KVRExpectRefused(container_, rows);
    }
    // The switch holds its own handle to the feature: true takes access away and false gives it
    // back.
    std::function<void(bool)> NoAccess(const KVRISpecObject_var& feature)
    {
        return [feature](bool on) { KVRPlatformTest::SetNoAttrAccess(feature, on); };
    }
    std::function<void(bool)> Refusing(const KVRISpecObject_var& feature, const char* attr)
    {
        return [feature, attr](bool on) { KVRPlatformTest::SetRefuseWrites(feature, attr, on); };
    }
    // Static because the fault belongs to a late type and an attribute name, not to one feature.
    static std::function<void(bool)> Unresolvable(const char* lateType, const char* attr)
    {
        return [lateType, attr](bool on) { KVRPlatformTest::SetKeyUnresolvable(lateType, attr, on); };
    }

    std::vector<KVRISpecObject_var> faces_;
    KVRIKpvParm_var offset_, threshold_;
};

// Written in the format of Parameter(): a default of 0.5 in a range from 0 to 1, in steps of 0.1,
// at access level 0.
constexpr const char* kRatioMade = "OffsetRatio Real 0.5 [0(1) 1(1) 0.1] @0";
// The lengths default to 1, and the kind of their upper bound is 0 where that of the ratio is 1.
constexpr const char* kOffsetMade = "Offset Length 1 [0(1) 1(0) 1] @0";
constexpr const char* kThresholdMade = "Threshold Length 1 [0(1) 1(0) 1] @0";

// Each creation mode keeps its own list and parameters, clears the others and makes what it needs;
// every mode but 0 marks the feature. The literals it clears are left to the store.
TEST_F(MidSurfaceTest, CreationModesKeepTheirInputs)
{
    struct Row {
        int mode;
        std::string after;
    };
    // Populate() leaves no ratio, so a ratio in the result was made by the mode. Mode 0 keeps
    // pairs and limit, and drops the faces, Offset and Threshold. Mode 1 keeps faces, limit and
    // Offset, and drops the pairs. Mode 2 keeps the Threshold alone. Mode 5 drops nothing and
    // makes no ratio.
    const std::vector<Row> rows = {
        {0, std::string("mode 0 | pairs 2 | faces 0 | limit L | offset - | ratio ") + kRatioMade +
                " | threshold - | marks 0"},
        {1, std::string("mode 1 | pairs 0 | faces 3 | limit L | offset MyOffset Length 2 @0 | ratio ") +
                kRatioMade + " | threshold - | marks 1"},
        {2, "mode 2 | pairs 0 | faces 0 | limit - | offset - | ratio - | threshold MyThreshold Length 3 @0 | "
            "marks 1"},
        {5, "mode 5 | pairs 2 | faces 3 | limit L | offset MyOffset Length 2 @0 | ratio - | threshold "
            "MyThreshold Length 3 @0 | marks 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // Each mode clears inputs, so each needs a newly filled feature, and `interface_` must be
        // bound again or the calls would still reach the previous one.
        feature_ = Make(lateType_);
        interface_ = KVR_var<KVRIWFXMidSurface>(feature_);
        Populate();
        EXPECT_EQ(interface_->SetCreationMode(row.mode), S_OK);
        EXPECT_EQ(Summary(), row.after);
        // Both literals must live on, even in the modes that took them out of the feature.
        EXPECT_FALSE(KVRPlatformTest::IsDeleted(KVRISpecObject_var(offset_)));
        EXPECT_FALSE(KVRPlatformTest::IsDeleted(KVRISpecObject_var(threshold_)));
    }
}

// The stored mode is not written again, but the mark and the mode's steps are made on every call.
TEST_F(MidSurfaceTest, SameCreationModeRunsItsStepsAgain)
{
    Populate();
    ASSERT_EQ(interface_->SetCreationMode(1), S_OK);
    // Puts back a pair and a threshold, which mode 1 clears, so the second call has visible work
    // to do.
    ASSERT_EQ(interface_->AddFacePair(F(1), F(2)), S_OK);
    Plant("Threshold", KVRBaseUnknown_var(threshold_));
    KVRPlatformTest::SetRefuseWrites(feature_, "CreationMode", true); // a write would fail the call
    EXPECT_EQ(interface_->SetCreationMode(1), S_OK);
    KVRPlatformTest::SetRefuseWrites(feature_, "CreationMode", false);
    // The pair and the threshold are gone again, and the marks went from 1 to 2, one for each
    // call.
    EXPECT_EQ(Summary(), std::string("mode 1 | pairs 0 | faces 3 | limit L | offset MyOffset Length 2 @0 | "
                                     "ratio ") +
                             kRatioMade + " | threshold - | marks 2");
}

TEST_F(MidSurfaceTest, ComputationModeKeepsOffsetOrThreshold)
{
    // The feature is empty here, so the mode has to make its Offset.
    EXPECT_EQ(interface_->SetComputationMode(0), S_OK);
    EXPECT_EQ(Parameter("Offset"), kOffsetMade);
    EXPECT_EQ(Parameter("Threshold"), "-");
    // Going to 4 drops the Offset made for mode 0 and makes a Threshold in its place.
    EXPECT_EQ(interface_->SetComputationMode(4), S_OK);
    EXPECT_EQ(Parameter("Offset"), "-");
    EXPECT_EQ(Parameter("Threshold"), kThresholdMade);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ComputationMode"), 4);
    // Computation modes do not mark the feature, whereas creation modes other than 0 do.
    EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(feature_), 0);
}

// A parameter made without a range to bound is the parameter all the same; one the feature cannot
// keep is deleted; without a factory nothing is made and the cascade says so.
TEST_F(MidSurfaceTest, ParametersMadeOnDemand)
{
    KVRPlatformTest::SetGetRangeGivesNull(true);
    EXPECT_EQ(interface_->SetCreationMode(0), S_OK);
    KVRPlatformTest::SetGetRangeGivesNull(false);
    // Without a range object the ratio is still made and stored with its value of 0.5; only the
    // bracketed range is missing.
    EXPECT_EQ(Parameter("OffsetRatio"), "OffsetRatio Real 0.5 @0");

    // Counted before the call. Mode 3 makes a length literal for Threshold, the feature refuses
    // it, and the count must be back where it was.
    const int literals = KVRPlatformTest::LiveFeatures(container_, "KvpLength");
    KVRPlatformTest::SetRefuseWrites(feature_, "Threshold", true);
    EXPECT_EQ(interface_->SetComputationMode(3), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Threshold", false);
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, "KvpLength"), literals) << "refused literal kept";
    EXPECT_EQ(Parameter("Threshold"), "-");

    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(interface_->SetComputationMode(0), E_FAIL);
    EXPECT_EQ(Parameter("Offset"), "-");
    // The mode stays stored although the call failed: it is written before the parameters are made
    // and is not taken back.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "ComputationMode"), 0);
}

// Without access or with the mode refused nothing else is done (the mark is made all the same); a
// refused step fails the call only once the whole cascade has run.
TEST_F(MidSurfaceTest, ModeCascadeFailures)
{
    Populate();
    // Every attribute either cascade could touch, so a call that stops early is seen to have
    // changed none of them.
    const std::vector<KVRWatched> inputs = {{feature_,
                                             {"CreationMode", "ComputationMode", "FacePairs", "FacesToOffset",
                                              "LimitingMidSurface", "Offset", "OffsetRatio", "Threshold"}}};
    int marks = 0;
    // `marks` is a running total shared by the rows, so they depend on their order. `more` is
    // copied because the check runs after marked() has returned. The rows bring the total to 1, 2,
    // 2 and 2.
    const auto marked = [&](int more) {
        return [&, more] { EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(feature_), marks += more); };
    };
    ExpectRefused({{"creation without access", NoAccess(feature_),
                    [&] { return interface_->SetCreationMode(2); }, marked(1)},
                   {"creation mode refused", Refusing(feature_, "CreationMode"),
                    [&] { return interface_->SetCreationMode(1); }, marked(1)},
                   {"computation without access", NoAccess(feature_),
                    [&] { return interface_->SetComputationMode(0); }, marked(0)},
                   {"computation mode refused", Refusing(feature_, "ComputationMode"),
                    [&] { return interface_->SetComputationMode(1); }, marked(0)}},
                  inputs);

    // Mode 0 has to empty this list and cannot. The 3 faces stay, yet the Offset and Threshold are
    // cleared and the ratio is made, and E_FAIL comes at the end. Mode 0 adds no mark, so the
    // total stays at 2.
    KVRPlatformTest::SetRefuseWrites(feature_, "FacesToOffset", true);
    EXPECT_EQ(interface_->SetCreationMode(0), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "FacesToOffset", false);
    EXPECT_EQ(Summary(), std::string("mode 0 | pairs 2 | faces 3 | limit L | offset - | ratio ") +
                             kRatioMade + " | threshold - | marks 2");
}

// A limit locks the ratio at one half, none frees it; only a stored limit does either, and no ratio
// is made for it.
TEST_F(MidSurfaceTest, LimitingSurfaceLocksTheRatio)
{
    const KVRISpecObject_var limit = Make("WFXPoint", "L");
    EXPECT_EQ(interface_->SetLimitingMidSurface(limit), S_OK);
    EXPECT_EQ(Parameter("OffsetRatio"), "-");

    const KVRIKpvParm_var ratio = Literal("R", 0.3, true);
    // Starts at 0.3 and level 3, both different from the locked state of 0.5 and level 0, so a
    // change to either one shows.
    ratio->SetAccessLevel(3);
    Plant("OffsetRatio", KVRBaseUnknown_var(ratio));
    KVRPlatformTest::SetRefuseWrites(feature_, "LimitingMidSurface", true);
    EXPECT_EQ(interface_->SetLimitingMidSurface(limit), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "LimitingMidSurface", false);
    // The limit was not stored, so the ratio must not be locked for it.
    EXPECT_EQ(Parameter("OffsetRatio"), "R Real 0.3 @3");

    EXPECT_EQ(interface_->SetLimitingMidSurface(limit), S_OK);
    EXPECT_EQ(Parameter("OffsetRatio"), "R Real 0.5 @0");
    EXPECT_EQ(interface_->SetLimitingMidSurface(nullptr), S_OK);
    // Freeing gives back access level 3 but not the earlier value: the ratio stays at 0.5 and does
    // not return to 0.3.
    EXPECT_EQ(Parameter("OffsetRatio"), "R Real 0.5 @3");
    EXPECT_EQ(NameOf(Object(feature_, "LimitingMidSurface")), "-");
}

// Pairs read as two aligned lists; a pair is swapped, rewritten and read by its stored position.
TEST_F(MidSurfaceTest, FacePairsByPosition)
{
    EXPECT_EQ(Listed(), " / ");
    ASSERT_EQ(interface_->AddFacePair(F(1), nullptr), S_OK);
    ASSERT_EQ(interface_->AddFacePair(F(2), F(3)), S_OK);
    // A missing face keeps its place as a null, so the same position in both lists belongs to one
    // pair: F1 with none, F2 with F3.
    EXPECT_EQ(Listed(), "F1 F2 / - F3");
    EXPECT_EQ(KVRPlatformTest::Owner(Object(feature_, "FacePairs", 1)), feature_);

    EXPECT_EQ(interface_->InvertFacePair(1), S_OK);
    // F1 has moved to the second face, and the first has no value rather than a null.
    EXPECT_EQ(Pair(1), "~/F1");
    EXPECT_EQ(interface_->SetFacePair(2, F(4), nullptr), S_OK);
    // SetFacePair writes the null it is given, so this face reads "-" and not "~".
    EXPECT_EQ(Pair(2), "F4/-");

    KVRISpecObject_var first = F(3), second = F(3);
    EXPECT_EQ(interface_->GetFacePair(1, first, second), S_OK);
    EXPECT_EQ(NameOf(first) + " " + NameOf(second), "F3 F1") << "an unvalued face leaves the output";
    // There are only two pairs, yet position 5 returns S_OK. Neither output is written, so F3 and
    // F1 are left from the call before.
    EXPECT_EQ(interface_->GetFacePair(5, first, second), S_OK);
    EXPECT_EQ(NameOf(first) + " " + NameOf(second), "F3 F1");

    int count = -1;
    EXPECT_EQ(interface_->GetFacePairCount(count), S_OK);
    EXPECT_EQ(count, 2);
    const KVRISpecObject_var removed = Object(feature_, "FacePairs", 1);
    // The pair leaves the list and is not deleted; the second pair moves up to position 1.
    EXPECT_EQ(interface_->RemoveFacePair(1), S_OK);
    EXPECT_EQ(Listed(), "F4 / -");
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(removed));
    // Position 0 empties the whole list.
    EXPECT_EQ(interface_->RemoveFacePair(0), S_OK);
    EXPECT_EQ(Listed(), " / ");
}

TEST_F(MidSurfaceTest, FacesToOffsetByPosition)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(interface_->AddFaceToOffset(F(i)), S_OK);
    KVRISpecObject_var face = F(4);
    EXPECT_EQ(interface_->GetFaceToOffset(2, face), S_OK);
    EXPECT_EQ(NameOf(face), "F2");
    // The list goes from F1 F2 F3 to F1 F4 F3, and removing position 1 then leaves F4 F3.
    EXPECT_EQ(interface_->ReplaceFaceToOffset(2, F(4)), S_OK);
    EXPECT_EQ(interface_->RemoveFaceToOffset(1), S_OK);
    KVRListValKVRISpecObject_var faces;
    faces.Append(F(1));
    EXPECT_EQ(interface_->GetFacesToOffset(faces), S_OK);
    EXPECT_EQ(Names(faces), "F4 F3");
    // Two faces are left, so position 3 does not exist and the removal fails; 0 is the value that
    // removes them all.
    EXPECT_EQ(interface_->RemoveFaceToOffset(3), E_FAIL);
    EXPECT_EQ(interface_->RemoveFaceToOffset(0), S_OK);
    int count = -1;
    EXPECT_EQ(interface_->GetFacesToOffsetCount(count), S_OK);
    EXPECT_EQ(count, 0);
}

// The list accessors that must reach the list fail without access, attribute set or key.
TEST_F(MidSurfaceTest, ListAccessorsNeedTheList)
{
    ASSERT_EQ(interface_->AddFaceToOffset(F(1)), S_OK);
    ASSERT_EQ(interface_->AddFacePair(F(1), F(2)), S_OK);
    // Each fault cuts off both lists at once, so one set of calls covers the pairs and the faces.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> faults = {
        {"no access", [&](bool on) { KVRPlatformTest::SetNoAttrAccess(feature_, on); }},
        {"no attribute set", [&](bool on) { KVRPlatformTest::SetNoAttrSet(feature_, on); }},
        {"key", [&](bool on) {
             KVRPlatformTest::SetKeyUnresolvable("WFXMidSurface", "FacePairs", on);
             KVRPlatformTest::SetKeyUnresolvable("WFXMidSurface", "FacesToOffset", on);
         }}};
    for (const auto& [what, arm] : faults) {
        SCOPED_TRACE(what);
        arm(true);
        int pairs = -1, faces = -1;
        KVRISpecObject_var face = F(3), face1 = F(3), face2 = F(3);
        EXPECT_EQ(interface_->GetFacePairCount(pairs), E_FAIL);
        EXPECT_EQ(interface_->GetFacesToOffsetCount(faces), E_FAIL);
        // The counts must be set to 0 although the calls fail; left at -1 each, they would add up
        // to -2.
        EXPECT_EQ(pairs + faces, 0);
        EXPECT_EQ(interface_->GetFaceToOffset(1, face), E_FAIL);
        // This getter clears its output when it fails. What GetFacePair leaves in its outputs is
        // not checked.
        EXPECT_EQ(NameOf(face), "-");
        EXPECT_EQ(interface_->GetFacePair(1, face1, face2), E_FAIL);
        EXPECT_EQ(interface_->RemoveFacePair(1), E_FAIL);
        EXPECT_EQ(interface_->RemoveFaceToOffset(0), E_FAIL);
        EXPECT_EQ(interface_->ReplaceFaceToOffset(1, F(2)), E_FAIL);
        arm(false);
        // Read after the fault is lifted: one entry in each list shows that no removal got
        // through, not even the one at position 0 that would empty the list.
        EXPECT_EQ(KVRPlatformTest::Count(feature_, "FacePairs"), 1);
        EXPECT_EQ(KVRPlatformTest::Count(feature_, "FacesToOffset"), 1);
    }
}

// A pair is appended and filled whole: nothing is made when the list cannot be reached, and a pair
// whose append or face write fails leaves again.
TEST_F(MidSurfaceTest, AddFacePairWholeOrNothing)
{
    ASSERT_EQ(interface_->AddFacePair(F(1), F(2)), S_OK);
    const std::vector<KVRWatched> pairs = {{feature_, {"FacePairs"}}};
    // The same call is used under each fault and once more at the end, where it has to succeed.
    auto add = [&] { return interface_->AddFacePair(F(3), F(4)); };
    // Attached only to the rows where the list cannot be reached, which must be noticed before a
    // pair is made. In the later rows the start-up is asked for one.
    const auto madeNone = [] {
        EXPECT_EQ(KVRPlatformTest::JournalCount("KVRPylFactoryUtilities::InstanciateWFXStartUp"), 0);
    };
    const auto makesNone = [&](bool on) {
        kvr::SetCreatorMakesNone(container_.get(), "InstanciateWFXStartUp", on);
    };
    // In the two face rows the pair is already in the list when its face fails, so it has to be
    // taken out again. The watched list shows the entry is gone, and the late type passed last
    // covers the pair feature itself.
    ExpectRefused(
        {{"no access", NoAccess(feature_), add, madeNone},
         {"no attribute set", [&](bool on) { KVRPlatformTest::SetNoAttrSet(feature_, on); }, add, madeNone},
         {"the start-up makes none", makesNone, add},
         {"append refused", Refusing(feature_, "FacePairs"), add},
         {"first face refused", Unresolvable(kPair, "Face1"), add},
         {"second face refused", Unresolvable(kPair, "Face2"), add}},
        pairs, {kPair});
    EXPECT_EQ(Listed(), "F1 / F2");
    EXPECT_EQ(add(), S_OK);
    EXPECT_EQ(Listed(), "F1 F3 / F2 F4");
}

// Rewriting or swapping a pair: no pair there fails, and a refused face leaves the pair as it was.
TEST_F(MidSurfaceTest, PairEditsRefused)
{
    ASSERT_EQ(interface_->AddFacePair(F(1), F(2)), S_OK);
    // The pair is held directly because the faults below are set on it and not on the mid-surface.
    const KVRISpecObject_var pair = Object(feature_, "FacePairs", 1);
    // Both faces and the list are watched, so a half-written pair such as F3/F2 fails its row.
    const std::vector<KVRWatched> faces = {{pair, {"Face1", "Face2"}}, {feature_, {"FacePairs"}}};
    auto set = [&] { return interface_->SetFacePair(1, F(3), F(4)); };
    auto invert = [&] { return interface_->InvertFacePair(1); };
    // With one pair stored, 2 lies past the end. 0 is no pair either: inverting at 0 fails, while
    // RemoveFacePair takes 0 for the whole list.
    ExpectRefused(
        {{"set: no pair there", nullptr, [&] { return interface_->SetFacePair(2, F(3), F(4)); }},
         {"invert: no pair there", nullptr, [&] { return interface_->InvertFacePair(0); }},
         {"set: first face refused", Refusing(pair, "Face1"), set},
         {"set: second face refused", Refusing(pair, "Face2"), set},
         {"invert: first face refused", Refusing(pair, "Face1"), invert},
         {"invert: second face refused", Refusing(pair, "Face2"), invert},
         {"invert: the pair gives no access", NoAccess(pair), invert, [&] { EXPECT_EQ(Pair(1), "F1/F2"); }}},
        faces);
    EXPECT_EQ(invert(), S_OK);
    EXPECT_EQ(Pair(1), "F2/F1");
}

// Unvalued options read 0 (AllowPartial TRUE) and fail; the handle getters keep what they were given.
TEST_F(MidSurfaceTest, UnvaluedGetters)
{
    using Getter = HRESULT (KVRIWFXMidSurface::*)(int&);
    // Pairs an attribute name with its getter, so one loop covers all the integer options and a
    // new one needs only a row.
    const std::vector<std::pair<const char*, Getter>> options = {
        {"CreationMode", &KVRIWFXMidSurface::GetCreationMode},
        {"ComputationMode", &KVRIWFXMidSurface::GetComputationMode},
        {"ComputationMethod", &KVRIWFXMidSurface::GetComputationMethod},
        {"AutoThicknessThreshold", &KVRIWFXMidSurface::GetAutoThicknessThreshold},
        {"OffsetSelectedFaceMode", &KVRIWFXMidSurface::GetOffsetSelectedFaceMode},
        {"OffsetMode", &KVRIWFXMidSurface::GetOffsetMode}};
    for (const auto& [attr, get] : options) {
        SCOPED_TRACE(attr);
        // 7 is neither the default 0 nor the planted 4, so each check shows that the getter wrote
        // its output.
        int value = 7;
        EXPECT_EQ((interface_.get()->*get)(value), E_FAIL);
        EXPECT_EQ(value, 0);
        KVRPlatformTest::PlantInteger(feature_, attr, 4);
        EXPECT_EQ((interface_.get()->*get)(value), S_OK);
        EXPECT_EQ(value, 4);
        // The attribute now holds 4, but without access the getter must report 0 and E_FAIL just
        // as if it were unvalued.
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        value = 7;
        EXPECT_EQ((interface_.get()->*get)(value), E_FAIL);
        EXPECT_EQ(value, 0);
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
    }

    KVRBoolean allow = FALSE;
    // Starts from FALSE so that the default TRUE is seen to be written. The failure code is what
    // tells this default from a stored TRUE.
    EXPECT_EQ(interface_->GetAllowPartial(allow), E_FAIL);
    EXPECT_EQ(allow, TRUE);
    EXPECT_EQ(interface_->SetAllowPartial(FALSE), S_OK);
    EXPECT_EQ(interface_->GetAllowPartial(allow), S_OK);
    EXPECT_EQ(allow, FALSE);

    // Nothing is stored for either, and both getters return S_OK with the handle as it was, unlike
    // the options above.
    KVRISpecObject_var solid = F(1), limit = F(2);
    EXPECT_EQ(interface_->GetInputSolid(solid), S_OK);
    EXPECT_EQ(interface_->GetLimitingMidSurface(limit), S_OK);
    EXPECT_EQ(NameOf(solid) + " " + NameOf(limit), "F1 F2");
    // The literal is not planted, so the feature has no Offset. The handle starts filled to show
    // that this getter empties it.
    KVRIKpvParm_var offset = Literal("O", 1.0);
    EXPECT_EQ(interface_->GetOffset(offset), S_OK);
    EXPECT_FALSE(offset) << "a parameter getter clears";
}

// Option setters write only on change, and a refused write is the store's failure.
TEST_F(MidSurfaceTest, OptionSetters)
{
    EXPECT_EQ(interface_->SetOffsetMode(2), S_OK);
    // With writes refused, S_OK for the stored 2 proves that no write was tried, and 3 then meets
    // the refusal.
    KVRPlatformTest::SetRefuseWrites(feature_, "OffsetMode", true);
    EXPECT_EQ(interface_->SetOffsetMode(2), S_OK) << "nothing to write";
    EXPECT_EQ(interface_->SetOffsetMode(3), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "OffsetMode", false);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "OffsetMode"), 2);
    KVRPlatformTest::SetKeyUnresolvable("WFXMidSurface", "AllowPartial", true);
    // A key that does not resolve is a failure, not a case of nothing to write.
    EXPECT_EQ(interface_->SetAllowPartial(TRUE), E_FAIL);
}

} // namespace
