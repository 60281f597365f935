// The tweak face: its two switches from each mode and kind to each (what is cleared, kept, made and
// named), the dimension provider told of a replaced parameter before the write, a switch without
// access, a refused step taking the whole switch back, and the plain faces, reads and writes.

#include "KVRIDimProvider.h"
#include "KVRIWFXTweakFace.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Plants tweak faces directly in the store, calls a switch or a plain setter, and compares what
// the store then holds with tables of expected results. A mode switch may carry a nested switch of
// the transformation kind, and that one clears the six transformation inputs, so the two are
// tested both apart and together. The journal shows which writes and provider notices took place
// and in what order; tests clear it after planting so that setup is not counted. Failing switches
// go through KVRExpectRefused, which takes builders that plant first and block access or writes
// afterwards.
constexpr int kUnvalued = -1; // a mode or kind never written
// The order is shared with Planted::six, and the tests pair the two by index: entry 2 is
// TranslateDir in both. Change one order and the other must follow.
const char* const kSix[] = {"ReferenceAxis", "TargetAxis", "TranslateDir", "Length", "RotateAxis", "Angle"};
// What a state line or a refused edit compares. An attribute left out here could change during a
// failed switch without a test noticing.
const std::vector<std::string> kAll = {"Elements", "Substitute",    "Mode",       "TransfoMode",
                                       "Offset",   "TranslateDir",  "Length",     "RotateAxis",
                                       "Angle",    "ReferenceAxis", "TargetAxis", "IndustryType"};

// A tweak face with every input planted, and what it held.
struct Planted {
    KVRISpecObject_var feature;
    KVRIWFXTweakFace_var tweak;
    // Kept in position order. The vector counts from 0 and the store from 1, so faces[1] is the
    // face at position 2.
    std::vector<KVRISpecObject_var> faces;
    KVRISpecObject_var substitute;
    // Null when the tweak face was planted without an offset.
    KVRISpecObject_var offset;
    std::vector<KVRISpecObject_var> six;
};

class TweakFaceTest : public KVRFeatureFixture<KVRIWFXTweakFace> {
protected:
    // The base fixture supplies feature_ and interface_, which the face, read and plain write
    // tests use directly. The switch tests plant a separate feature for each case instead.
    TweakFaceTest() : KVRFeatureFixture("WFXTweakFace") {}

    // The name matters as much as the value: planted literals carry names such as PlantedLength,
    // while those made by a switch are named after their attribute, so a test can tell which of
    // the two is stored.
    KVRISpecObject_var Literal(const char* name, double value, bool angle = false)
    {
        const auto factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_));
        return KVRISpecObject_var(angle ? factory->CreateAngleLiteral(value, name)
                                        : factory->CreateLengthLiteral(value, name));
    }

    // A fresh tweak face in `mode` and `kind` (kUnvalued: never written), with two faces, a
    // substitute, the six transformation inputs and, when asked, an offset.
    Planted Plant(int mode, int kind, bool withOffset = true)
    {
        Planted p;
        p.feature = Make("WFXTweakFace");
        p.tweak = KVRIWFXTweakFace_var(p.feature);
        for (const char* name : {"Face1", "Face2"}) {
            p.faces.push_back(Make("WFXPlane", name));
            // Elements is a list, so planting twice adds two entries instead of replacing the
            // first.
            PlantObject(p.feature, "Elements", KVRBaseUnknown_var(p.faces.back()));
        }
        p.substitute = Make("WFXPlane", "Substitute");
        PlantObject(p.feature, "Substitute", KVRBaseUnknown_var(p.substitute));
        if (withOffset) {
            p.offset = Literal("PlantedOffset", 4.0);
            PlantObject(p.feature, "Offset", KVRBaseUnknown_var(p.offset));
        }
        // Listed in the order of kSix, which the loop below uses to choose the attribute for each
        // object.
        p.six = {Make("WFXPlane", "RefAxis"), Make("WFXPlane", "TargetAxis"),
                 Make("WFXDirection", "Dir"), Literal("PlantedLength", 5.0),
                 Make("WFXPlane", "RotAxis"), Literal("PlantedAngle", 30.0, true)};
        for (std::size_t i = 0; i < p.six.size(); ++i)
            PlantObject(p.feature, kSix[i], KVRBaseUnknown_var(p.six[i]));
        // Mode and kind are planted as plain integers. Going through SetMode or SetTransfoMode
        // would clear or replace the inputs just planted.
        if (mode != kUnvalued) PlantInteger(p.feature, "Mode", mode);
        if (kind != kUnvalued) PlantInteger(p.feature, "TransfoMode", kind);
        return p;
    }

    static int Read(HRESULT (KVRIWFXTweakFace::*get)(int&), const KVRIWFXTweakFace_var& tweak)
    {
        // Starts at a value no mode or kind uses, so a getter that never writes its output is
        // caught. The result code is ignored on purpose: reading an unwritten mode fails, yet sets
        // the output to 0, and 0 is what the callers compare.
        int value = -7;
        ((*tweak).*get)(value);
        return value;
    }
    static std::string ParameterOf(const KVRISpecObject_var& feature, const char* attr)
    {
        // Gives "null" both for an empty attribute and for an object that is no parameter.
        // Otherwise name and value are joined with six decimals, so a planted offset of 4.0 reads
        // "PlantedOffset=4.000000".
        const KVRISpecObject_var object = Object(feature, attr);
        const KVRIKpvParm_var parameter(object);
        if (!parameter) return "null";
        return object->GetFeatureName().str() + "=" + std::to_string(parameter->GetValueObject()->ToReal());
    }

    std::vector<std::string> Told() const
    {
        // Collects the old parameter's name from each notice in journal order, so callers can
        // check both who was told and the sequence.
        std::vector<std::string> told;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "KVRIDimProvider::ParameterReplaced") told.push_back(e.args.at(1));
        return told;
    }
};

// --- the mode switch ---

enum class Offset { Kept, Null };
// The outcome expected from switching to one mode. It does not depend on the mode left behind,
// which is why a single row serves every starting mode.
struct ModeSwitch {
    int to;
    bool facesKept;
    bool substituteKept;
    Offset offset; // an absent offset kept reads null, but mode 3 makes one
    int kind;      // kUnvalued: the planted kind stays
};
// As an example, going to mode 2 keeps the faces, drops the substitute, nulls the offset and sets
// kind 3. Modes 0 and 5 clear nothing and leave the kind alone.
const ModeSwitch kModeSwitches[] = {
    {0, true, true, Offset::Kept, kUnvalued}, {1, false, true, Offset::Null, 0},
    {2, true, false, Offset::Null, 3},        {3, true, false, Offset::Kept, 0},
    {4, false, true, Offset::Null, 0},        {5, true, true, Offset::Kept, kUnvalued},
};

// Two offset choices, three kinds, five starting modes and six targets give 180 combinations. The
// 30 that would set the current mode again are skipped, leaving 150.
TEST_F(TweakFaceTest, ModeSwitchFromEachModeToEachClearsKeepsAndMakesWhatTheNewModeUses)
{
    for (const bool withOffset : {true, false})
        for (const int kind : {kUnvalued, 1, 3})
            for (const int from : {kUnvalued, 1, 2, 3, 4})
                for (const ModeSwitch& row : kModeSwitches) {
                    // An unwritten mode reads as 0, so setting 0 on it is no switch. The test of
                    // the current mode or kind covers that case.
                    if (row.to == (from == kUnvalued ? 0 : from)) continue;
                    SCOPED_TRACE("offset " + std::to_string(withOffset) + ", kind " + std::to_string(kind) +
                                 ", from " + std::to_string(from) + " to " + std::to_string(row.to));
                    const Planted p = Plant(from, kind, withOffset);
                    // Counted after planting, so that the difference at the end comes from the
                    // switch alone.
                    const int live = KVRLiveFeatures(container_);

                    EXPECT_EQ(p.tweak->SetMode(row.to), S_OK);

                    EXPECT_EQ(Read(&KVRIWFXTweakFace::GetMode, p.tweak), row.to);
                    EXPECT_EQ(KVRPlatformTest::Count(p.feature, "Elements"), row.facesKept ? 2 : 0);
                    if (row.facesKept) {
                        EXPECT_EQ(Object(p.feature, "Elements", 2), p.faces[1]);
                    }
                    EXPECT_EQ(Object(p.feature, "Substitute"), row.substituteKept ? p.substitute : nullptr);

                    // Mode 3 is the only target that needs an offset, and it makes one only when
                    // none is there.
                    const bool creates = row.to == 3 && !withOffset;
                    if (creates)
                        EXPECT_EQ(ParameterOf(p.feature, "Offset"), "Offset=0.000000") << "made and named";
                    else if (row.offset == Offset::Kept && withOffset)
                        EXPECT_EQ(Object(p.feature, "Offset"), p.offset) << "an offset in place stays";
                    else
                        EXPECT_FALSE(Object(p.feature, "Offset"));
                    // Comparing objects would not show that the kept offset had been reset, so its
                    // name and value are checked too.
                    if (withOffset && row.to == 3) {
                        EXPECT_EQ(ParameterOf(p.feature, "Offset"), "PlantedOffset=4.000000")
                            << "its value too";
                    }

                    // The six inputs go only when the kind really changes. With kind 3 planted, a
                    // switch to mode 2 sets 3 again and they stay; with kind 1 planted, the same
                    // switch clears them. An unwritten kind counts as 0, so a switch to mode 1
                    // keeps them as well.
                    const int plantedKind = kind == kUnvalued ? 0 : kind;
                    const int kindAfter = row.kind == kUnvalued ? plantedKind : row.kind;
                    EXPECT_EQ(Read(&KVRIWFXTweakFace::GetTransfoMode, p.tweak), kindAfter);
                    for (std::size_t i = 0; i < p.six.size(); ++i)
                        EXPECT_EQ(Object(p.feature, kSix[i]), kindAfter == plantedKind ? p.six[i] : nullptr)
                            << kSix[i] << (kindAfter == plantedKind ? " kept" : " cleared, none made");
                    // The count must not drop either: cleared inputs are unlinked from the tweak
                    // face but stay alive in the container.
                    EXPECT_EQ(KVRLiveFeatures(container_), live + (creates ? 1 : 0));
                }
}

TEST_F(TweakFaceTest, CurrentModeOrKindTouchesNothing)
{
    // Store tracing puts attribute writes in the journal. Without it the empty event list expected
    // below would prove nothing.
    KVRPlatformTest::TraceStore(true);
    struct Row {
        const char* what;
        int mode, kind;
        HRESULT (KVRIWFXTweakFace::*set)(int);
        int value;
    };
    // The first row sets mode 3 where no offset is stored. A real switch to 3 would make one, so
    // this shows that the early return comes before that step.
    const Row rows[] = {
        {"mode 3 again", 3, 1, &KVRIWFXTweakFace::SetMode, 3},
        {"mode never written, 0", kUnvalued, 1, &KVRIWFXTweakFace::SetMode, 0},
        {"kind 1 again", 2, 1, &KVRIWFXTweakFace::SetTransfoMode, 1},
        {"kind never written, 0", 2, kUnvalued, &KVRIWFXTweakFace::SetTransfoMode, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Planted p = Plant(row.mode, row.kind, false);
        const std::string before = KVRStateLine(p.feature, kAll);
        // Planting creates a length literal and writes many attributes, so the journal has to be
        // emptied before the call being measured.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(((*p.tweak).*row.set)(row.value), S_OK);
        EXPECT_EQ(KVRStateLine(p.feature, kAll), before);
        EXPECT_EQ(KVREventsOn(p.feature.get()), std::vector<std::string>{})
            << "not even the faces are written";
        EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateLengthLiteral"), 0);
    }
}

// --- the transformation switch ---

TEST_F(TweakFaceTest, TransformationSwitchFromEachKindToEachClearsTheSixAndMakesTheNewKindsInputs)
{
    // Five starting kinds by five targets, less the five pairs that name the current kind, leaves
    // 20 switches. Kinds 0, 3 and 4 end with none of the six inputs.
    for (const int from : {kUnvalued, 0, 1, 2, 3})
        for (const int to : {0, 1, 2, 3, 4}) {
            if (to == (from == kUnvalued ? 0 : from)) continue;
            SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
            // Mode 2 is planted along with a substitute and an offset that a switch to that mode
            // would have dropped. Their survival shows that a kind switch touches only its own six
            // inputs.
            const Planted p = Plant(2, from);
            const int live = KVRLiveFeatures(container_);

            EXPECT_EQ(p.tweak->SetTransfoMode(to), S_OK);

            EXPECT_EQ(Read(&KVRIWFXTweakFace::GetTransfoMode, p.tweak), to);
            EXPECT_EQ(Read(&KVRIWFXTweakFace::GetMode, p.tweak), 2);
            EXPECT_EQ(KVRPlatformTest::Count(p.feature, "Elements"), 2);
            EXPECT_EQ(Object(p.feature, "Substitute"), p.substitute);
            EXPECT_EQ(Object(p.feature, "Offset"), p.offset);
            for (const char* axis : {"ReferenceAxis", "TargetAxis", "RotateAxis"})
                EXPECT_FALSE(Object(p.feature, axis)) << axis;
            // The planted length of 5 must not be reused: kind 1 gets a new one named Length with
            // value 0, and kind 2 does the same for the angle.
            EXPECT_EQ(ParameterOf(p.feature, "Length"), to == 1 ? "Length=0.000000" : "null");
            EXPECT_EQ(ParameterOf(p.feature, "Angle"), to == 2 ? "Angle=0.000000" : "null");

            KVRIWFXDirection_var direction;
            EXPECT_EQ(p.tweak->GetTranslateDir(direction), S_OK);
            EXPECT_EQ(static_cast<bool>(direction), to == 1);
            if (direction) {
                EXPECT_NE(KVRISpecObject_var(direction), p.six[2]) << "a new direction";
                // The starting values all differ from the expected 1, 0, 0, so each component has
                // to be written by the call for the comparison to hold.
                double x = 0, y = 7, z = 7;
                EXPECT_EQ(direction->GetComponents(x, y, z), S_OK);
                EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1.0, 0.0, 0.0}));
                EXPECT_EQ(KVRPlatformTest::Owner(KVRISpecObject_var(direction)), p.feature);
            }
            // Kind 1 makes a length and a direction, kind 2 an angle, and the others nothing. As
            // with the mode switch, the cleared inputs stay counted.
            EXPECT_EQ(KVRLiveFeatures(container_), live + (to == 1 ? 2 : to == 2 ? 1 : 0));
        }
}

TEST_F(TweakFaceTest, MissingFactoriesMakeNothingAndTheSwitchStands)
{
    // Planted before the creators are turned off, because planting needs a length literal itself.
    // There is no offset, so the later switch to mode 3 has one to make and gets none.
    const Planted p = Plant(1, 0, false);
    kvr::SetCreatorMakesNone(container_.get(), "CreateLengthLiteral", true);
    kvr::SetCreatorMakesNone(container_.get(), "CreateDirection", true);
    EXPECT_EQ(p.tweak->SetTransfoMode(1), S_OK);
    EXPECT_EQ(Read(&KVRIWFXTweakFace::GetTransfoMode, p.tweak), 1);
    EXPECT_FALSE(Object(p.feature, "Length"));
    EXPECT_FALSE(Object(p.feature, "TranslateDir"));
    EXPECT_EQ(p.tweak->SetMode(3), S_OK);
    EXPECT_FALSE(Object(p.feature, "Offset"));
    kvr::SetCreatorMakesNone(container_.get(), "CreateLengthLiteral", false);
    kvr::SetCreatorMakesNone(container_.get(), "CreateDirection", false);
}

// --- the dimension provider ---

TEST_F(TweakFaceTest, ProviderHearsOfEachReplacedParameterJustBeforeItsWrite)
{
    // Going from mode 3 with kind 1 to mode 1 clears the offset and takes the kind to 0, which
    // clears the length and angle too. One call therefore replaces three parameters.
    const Planted p = Plant(3, 1);
    // Store writes and provider notices then share one event list, which is what lets the test
    // compare their order.
    KVRPlatformTest::TraceStore(true);
    KVRPlatformTest::ClearJournal();
    ASSERT_EQ(p.tweak->SetMode(1), S_OK);

    const std::string name = p.feature->GetFeatureName().str();
    const std::vector<std::string> events = KVREventsOn(p.feature.get());
    for (const auto& [told, write] :
         {std::pair{"PlantedOffset", "Offset"}, std::pair{"PlantedLength", "Length"},
          std::pair{"PlantedAngle", "Angle"}}) {
        const auto notice = std::find(events.begin(), events.end(), "ParameterReplaced " + name + " " + told);
        ASSERT_NE(notice, events.end()) << told;
        // Guards the read of the following event: a notice that came last would have no write
        // after it.
        ASSERT_NE(notice + 1, events.end());
        EXPECT_EQ(*(notice + 1), std::string(write) + " set") << "told before the write";
    }
    // The whole list is compared, so a notice for an axis or the direction, which are no
    // parameters, would also fail here.
    EXPECT_EQ(Told(), (std::vector<std::string>{"PlantedOffset", "PlantedLength", "PlantedAngle"}));
}

TEST_F(TweakFaceTest, ProviderIsNotToldWithoutAnOldParameterNorWhenTheContainerHasNone)
{
    {
        SCOPED_TRACE("no old parameter: an offset never stored, one stored null, a feature that is none");
        Planted p = Plant(3, 0, false);
        // The switch to mode 2 takes the kind from 0 to 3 and so clears these two. Left planted,
        // they would be old parameters and the provider would hear of them.
        for (const char* parameter : {"Length", "Angle"})
            KVRPlatformTest::PlantUnvalued(p.feature, parameter);
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(p.tweak->SetMode(2), S_OK);
        // A plane is a feature but not a parameter, so clearing it on the way to mode 4 gives the
        // provider nothing to be told about.
        PlantObject(p.feature, "Offset", KVRBaseUnknown_var(Make("WFXPlane")));
        EXPECT_EQ(p.tweak->SetMode(4), S_OK);
        EXPECT_EQ(Told(), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("the container answers no provider: the parameter is replaced all the same");
        const Planted p = Plant(3, 0);
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIDimProvider, true);
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(p.tweak->SetMode(1), S_OK);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        // A cleared offset holds a stored null, which differs from an attribute never written.
        EXPECT_EQ(StateOf(p.feature, "Offset"), State::ValuedNull);
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIDimProvider, false);
    }
}

// --- no access, refused steps ---

TEST_F(TweakFaceTest, SwitchWithoutAccessFailsBeforeAnyStep)
{
    std::vector<KVRRefusedEditRow> rows;
    // Mode 0 is left out because it would succeed without access, as the end of the test shows.
    // The starting mode is 2 for target 1 and otherwise 1, so no row asks for the mode already
    // planted.
    for (const int to : {1, 2, 3, 4})
        rows.push_back({"mode", [this, to] {
                            const Planted p = Plant(to == 1 ? 2 : 1, 1, false);
                            KVRPlatformTest::SetNoAttrAccess(p.feature, true);
                            return KVRRefusedEdit{
                                .call = [p, to] { return p.tweak->SetMode(to); },
                                .watched = {{p.feature, kAll}},
                                .madeTypes = {"KvpLength", "KvpAngle", "WFXDirection"},
                                .after = [this] { EXPECT_EQ(Told(), std::vector<std::string>{}); }};
                        }});
    for (const int to : {1, 2, 3})
        rows.push_back({"kind", [this, to] {
                            // The same choice for kinds: start from 2 when going to 1, and from 1
                            // otherwise. Access is removed only after planting, and the edit
                            // copies p so that its features outlive this builder.
                            const Planted p = Plant(2, to == 1 ? 2 : 1);
                            KVRPlatformTest::SetNoAttrAccess(p.feature, true);
                            return KVRRefusedEdit{
                                .call = [p, to] { return p.tweak->SetTransfoMode(to); },
                                .watched = {{p.feature, kAll}},
                                .madeTypes = {"KvpLength", "KvpAngle", "WFXDirection"},
                                .after = [this] { EXPECT_EQ(Told(), std::vector<std::string>{}); }};
                        }});
    KVRExpectRefused(container_, rows);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateLengthLiteral"), 0);

    // Without access the mode and kind read 0, so switching to 0 has nothing to do.
    const Planted p = Plant(2, 1);
    const std::string before = KVRStateLine(p.feature, kAll);
    KVRPlatformTest::SetNoAttrAccess(p.feature, true);
    EXPECT_EQ(p.tweak->SetMode(0), S_OK);
    EXPECT_EQ(p.tweak->SetTransfoMode(0), S_OK);
    EXPECT_EQ(KVRStateLine(p.feature, kAll), before);
}

TEST_F(TweakFaceTest, SwitchWhoseAccessQueryThrowsFailsBeforeAnyStep)
{
    std::vector<KVRRefusedEditRow> rows;
    for (const bool transfo : {false, true})
        rows.push_back(
            {transfo ? "kind" : "mode", [this, transfo] {
                 // From mode 2 and kind 2 without an offset, either call would have something to
                 // make: an offset for mode 3, or a length and a direction for kind 1. A switch
                 // that went ahead despite the exception would leave one behind.
                 const Planted p = Plant(2, 2, false);
                 KVRPlatformTest::SetAttrAccessThrows(p.feature, true);
                 return KVRRefusedEdit{
                     .call = [p,
                              transfo] { return transfo ? p.tweak->SetTransfoMode(1) : p.tweak->SetMode(3); },
                     .watched = {{p.feature, kAll}},
                     .madeTypes = {"KvpLength", "KvpAngle", "WFXDirection"},
                     .after =
                         [this, p] {
                             KVRPlatformTest::SetAttrAccessThrows(p.feature, false);
                             EXPECT_EQ(Told(), std::vector<std::string>{});
                         }};
             }});
    KVRExpectRefused(container_, rows);
}

// Each row lets a switch get as far as one chosen attribute and refuses it there. Steps already
// done must be undone in the store, and literals or directions already made must be removed, even
// when the refusal comes from the nested kind switch.
TEST_F(TweakFaceTest, RefusedStepTakesTheWholeSwitchBackWithWhatItMade)
{
    struct Row {
        const char* what;
        int mode, kind;
        bool withOffset;
        const char* refused;
        // 0: every edit refused; 1: every value write; 2: the first passes (the clear), the next not.
        // Such an attribute starts unvalued, so that taking the clear back is no value write.
        int from;
        // Selects the call: true passes value to SetTransfoMode, false to SetMode.
        bool transfo;
        int value;
    };
    // The rows that store something new use 2 where a clear comes first. For the length, the clear
    // is the first value write and passes, then storing the new literal is the second and is
    // refused. The offset row uses 1 because nothing is there to clear before the new offset is
    // stored.
    const Row table[] = {
        {"mode refused", 1, 1, true, "Mode", 1, false, 2},
        {"substitute not cleared", 1, 1, true, "Substitute", 1, false, 2},
        {"faces not emptied", 2, 1, true, "Elements", 0, false, 1},
        {"offset not cleared", 2, 1, true, "Offset", 1, false, 4},
        {"kind refused by the nested switch", 3, 1, true, "TransfoMode", 1, false, 1},
        {"last of the six not cleared", 3, 1, true, "Angle", 1, false, 2},
        {"made offset not stored", 1, 1, false, "Offset", 1, false, 3},
        {"made length not stored", 2, 2, true, "Length", 2, true, 1},
        {"made direction not stored", 2, 2, true, "TranslateDir", 2, true, 1},
        {"made angle not stored", 2, 1, true, "Angle", 2, true, 2},
        {"a clear refused", 2, 2, true, "ReferenceAxis", 1, true, 3},
    };
    std::vector<KVRRefusedEditRow> rows;
    for (const Row& row : table)
        rows.push_back({row.what, [this, row] {
                            const Planted p = Plant(row.mode, row.kind, row.withOffset);
                            if (row.from == 0) KVRPlatformTest::SetRefuseWrites(p.feature, row.refused, true);
                            // Has to run before the refusal is armed, since removing the planted
                            // value is itself an edit of that attribute.
                            if (row.from == 2) KVRPlatformTest::PlantUnvalued(p.feature, row.refused);
                            if (row.from > 0)
                                KVRPlatformTest::SetRefuseWritesFrom(p.feature, row.refused, row.from);
                            return KVRRefusedEdit{
                                .call =
                                    [p, row] {
                                        return row.transfo ? p.tweak->SetTransfoMode(row.value)
                                                           : p.tweak->SetMode(row.value);
                                    },
                                .watched = {{p.feature, kAll}},
                                .madeTypes = {"KvpLength", "KvpAngle", "WFXDirection"},
                            };
                        }});
    KVRExpectRefused(container_, rows);

    // Without the attribute set nothing past the mode's own write can be made: that goes back too.
    const Planted p = Plant(1, 1);
    KVRPlatformTest::SetNoAttrSet(p.feature, true);
    const std::string before = KVRStateLine(p.feature, kAll);
    EXPECT_EQ(p.tweak->SetMode(2), E_FAIL);
    EXPECT_EQ(KVRStateLine(p.feature, kAll), before);
}

// --- faces, reads and plain writes ---

TEST_F(TweakFaceTest, FacesAreAddedReplacedAndRemovedByPosition)
{
    const auto a = Make("WFXPlane", "A"), b = Make("WFXPlane", "B"), c = Make("WFXPlane", "C");
    for (const auto& face : {a, b, c})
        ASSERT_EQ(interface_->AddElement(face), S_OK);
    int count = -1;
    EXPECT_EQ(interface_->GetNbElements(count), S_OK);
    EXPECT_EQ(count, 3);
    // Set to another face first, so that the comparison with B proves the getter replaced it.
    KVRISpecObject_var got = a;
    EXPECT_EQ(interface_->GetElement(2, got), S_OK);
    EXPECT_EQ(got, b);

    // Replacing with null keeps the position: the list still has three entries, the second one
    // null.
    EXPECT_EQ(interface_->ReplaceElement(2, nullptr), S_OK);
    KVRVqtBaseVector faces;
    faces.Append(KVRBaseUnknown_var(c));
    EXPECT_EQ(interface_->GetElements(faces), S_OK);
    // The vector counts from 1 and already held C. Reading A, null, C appends two entries, giving
    // C, A, C.
    ASSERT_EQ(faces.Size(), 3) << "appended after the caller's entry, the null face skipped";
    EXPECT_EQ(faces[2], KVRBaseUnknown_var(a));
    EXPECT_EQ(faces[3], KVRBaseUnknown_var(c));

    EXPECT_EQ(interface_->RemoveElement(2), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 2);
    EXPECT_EQ(Object(feature_, "Elements", 2), c) << "only the second went";
    EXPECT_EQ(interface_->RemoveElement(5), E_FAIL) << "the store's answer beyond the faces";
    // Position 0 stands for all faces. What remains is an empty list, not an unwritten attribute.
    EXPECT_EQ(interface_->RemoveElement(0), S_OK);
    EXPECT_EQ(StateOf(feature_, "Elements"), State::EmptyList);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // Both outputs start with a value so the failing reads can be seen to reset them, the count to
    // 0 and the face to null.
    count = 4;
    got = a;
    EXPECT_EQ(interface_->AddElement(a), E_FAIL);
    EXPECT_EQ(interface_->RemoveElement(0), E_FAIL);
    EXPECT_EQ(interface_->GetNbElements(count), E_FAIL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(interface_->ReplaceElement(1, a), E_FAIL);
    EXPECT_EQ(interface_->GetElement(1, got), E_FAIL);
    EXPECT_FALSE(got);
    // Unlike the single reads, GetElements succeeds without access. It adds nothing and leaves the
    // caller's three entries alone.
    EXPECT_EQ(interface_->GetElements(faces), S_OK);
    EXPECT_EQ(faces.Size(), 3);
    // Access is given back so that the failures that follow come from the missing attribute set
    // alone.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->GetNbElements(count), E_FAIL);
    EXPECT_EQ(interface_->AddElement(a), E_FAIL);
}

// Two conventions meet here. Integer getters fail on an unwritten attribute and set the output to
// 0, while feature getters succeed and leave the output as the caller had it, so a caller must
// clear it beforehand to detect an absent value.
TEST_F(TweakFaceTest, IntegerReadsFailUnvaluedAndFeatureReadsKeepTheCallersValue)
{
    for (auto get : {&KVRIWFXTweakFace::GetMode, &KVRIWFXTweakFace::GetTransfoMode,
                     &KVRIWFXTweakFace::GetTweakFaceIndustryType}) {
        int value = 9;
        EXPECT_EQ(((*interface_).*get)(value), E_FAIL);
        EXPECT_EQ(value, 0);
    }
    const auto mine = Make("WFXPlane", "Mine");
    for (auto get : {&KVRIWFXTweakFace::GetSubstitute, &KVRIWFXTweakFace::GetReferenceAxis,
                     &KVRIWFXTweakFace::GetTargetAxis, &KVRIWFXTweakFace::GetRotateAxis}) {
        KVRISpecObject_var out = mine;
        EXPECT_EQ(((*interface_).*get)(out), S_OK);
        EXPECT_EQ(out, mine) << "unvalued";
    }

    // A stored feature that is no parameter or direction reads null.
    const auto plane = Make("WFXPlane");
    for (const char* attr : {"Offset", "Length", "Angle", "TranslateDir"})
        PlantObject(feature_, attr, KVRBaseUnknown_var(plane));
    // Begins as a valid parameter, because the point is that a stored object of the wrong type
    // makes the getter null it instead of keeping it.
    KVRIKpvParm_var parameter(Literal("x", 1.0));
    for (auto get :
         {&KVRIWFXTweakFace::GetOffset, &KVRIWFXTweakFace::GetLength, &KVRIWFXTweakFace::GetAngle}) {
        EXPECT_EQ(((*interface_).*get)(parameter), S_OK);
        EXPECT_FALSE(parameter);
    }
    KVRIWFXDirection_var direction(Make("WFXDirection"));
    EXPECT_EQ(interface_->GetTranslateDir(direction), S_OK);
    EXPECT_FALSE(direction);

    // Missing access is treated like an unwritten value by the feature getter, which still
    // succeeds, but the setters report failure.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    KVRISpecObject_var out = mine;
    EXPECT_EQ(interface_->GetSubstitute(out), S_OK);
    EXPECT_EQ(out, mine);
    EXPECT_EQ(interface_->SetSubstitute(mine), E_FAIL);
    EXPECT_EQ(interface_->SetIndustryType(2), E_FAIL);
}

TEST_F(TweakFaceTest, PlainWritesStoreAsGivenAndIndustryTypeOnChange)
{
    const auto axis = Make("WFXPlane", "Axis");
    struct Row {
        HRESULT (KVRIWFXTweakFace::*set)(const KVRISpecObject_var&);
        const char* attr;
    };
    for (const Row& row : {Row{&KVRIWFXTweakFace::SetSubstitute, "Substitute"},
                           Row{&KVRIWFXTweakFace::SetReferenceAxis, "ReferenceAxis"},
                           Row{&KVRIWFXTweakFace::SetTargetAxis, "TargetAxis"},
                           Row{&KVRIWFXTweakFace::SetRotateAxis, "RotateAxis"}}) {
        EXPECT_EQ(((*interface_).*row.set)(axis), S_OK);
        EXPECT_EQ(Object(feature_, row.attr), axis);
        // Setting null is a real write: the attribute ends up holding a null and does not return
        // to the unwritten state.
        EXPECT_EQ(((*interface_).*row.set)(nullptr), S_OK);
        EXPECT_EQ(StateOf(feature_, row.attr), State::ValuedNull) << row.attr;
    }

    KVRPlatformTest::TraceStore(true);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetIndustryType(2), S_OK);
    // Repeats the stored value on purpose. The single event expected next shows that the second
    // call succeeded without writing.
    EXPECT_EQ(interface_->SetIndustryType(2), S_OK);
    EXPECT_EQ(KVREventsOn(feature_.get()), std::vector<std::string>{"IndustryType set"})
        << "written on change";
    int type = 0;
    EXPECT_EQ(interface_->GetTweakFaceIndustryType(type), S_OK);
    EXPECT_EQ(type, 2);
    // A value different from the stored 2 is needed to reach the refusal, since setting 2 again
    // would return before any write.
    KVRPlatformTest::SetRefuseWrites(feature_, "IndustryType", true);
    EXPECT_EQ(interface_->SetIndustryType(3), E_FAIL) << "the store's refusal";
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "IndustryType"), 2);
}

} // namespace
