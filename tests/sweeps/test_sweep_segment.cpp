// The line sweep: the two choice forms, trim flags, context and solution number, guides, the angle as
// a single law and the lengths as a law pair with their definitions, and the draft's pair lists.

#include "KVRIWFXSweepCircle.h"
#include "KVRIWFXSweepSegment.h"
#include "KVRSweepFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Runs the line sweep's setters and getters against the attributes stored on its type object.
// States such as draft lists of unequal length, an unknown trim code or a negative law type are
// planted directly and then read. Outputs are often seeded with a value that is not expected,
// because the getters differ in whether a failure clears an output, fills it or leaves it alone.
// Draft locations and angles lie in two lists joined by position alone, so the draft tests compare
// both after an edit.
class SweepSegmentTest : public KVRKindSweepFixture<KVRIWFXSweepSegment_var, 1> {
protected:
    // Both draft lists as stored, null entries included.
    std::vector<KVRISpecObject_var> Stored(const char* list)
    {
        // Null entries keep their place, so index i here is stored position i + 1. The length
        // tests read their list through this method too.
        std::vector<KVRISpecObject_var> out;
        for (int i = 1; i <= Count(to_, list); ++i)
            out.push_back(Object(to_, list, i));
        return out;
    }

    // Both draft lists replaced as they come, null entries included.
    void PlantDraft(const std::vector<KVRISpecObject_var>& locations,
                    const std::vector<KVRISpecObject_var>& angles)
    {
        // Both lists are emptied before either is filled, so table rows do not inherit entries
        // from each other. The two vectors may differ in length.
        KVRPlatformTest::PlantEmptyList(to_, "DraftAngleLoc");
        KVRPlatformTest::PlantEmptyList(to_, "DraftAngleVal");
        for (const auto& l : locations)
            PlantObject(to_, "DraftAngleLoc", l);
        for (const auto& a : angles)
            PlantObject(to_, "DraftAngleVal", a);
    }

    // A reference, not a copy: it is bound when the fixture is constructed and shows whatever
    // kind_ holds later.
    KVRIWFXSweepSegment_var& segment_ = kind_;
};

TEST_F(SweepSegmentTest, FiveChoiceNumbersRoundDownAndShareTheAttributeWithThree)
{
    // The code is c5 * 10000 plus four digits holding c1, c2, c3 and c4, each raised by 2. So
    // 12345 gives c5 = 1 and 2 - 2 = 0, 3 - 2 = 1, 4 - 2 = 2, 5 - 2 = 3. Rounding down keeps the
    // digits from 0 to 9 for negative codes: -7778 is -1 * 10000 + 2222, and INT_MIN is -214749 *
    // 10000 + 6352.
    const struct {
        int stored;
        HRESULT hr;
        std::vector<int> numbers; // c1..c5
    } cases[] = {{0, E_FAIL, {0, 0, 0, 77, 1}},
                 {2222, S_OK, {0, 0, 0, 0, 0}},
                 {12345, S_OK, {0, 1, 2, 3, 1}},
                 {-7778, S_OK, {0, 0, 0, 0, -1}},
                 // the int's ends unpack without overflow
                 {INT_MIN, S_OK, {4, 1, 3, 0, -214749}},
                 {INT_MAX, S_OK, {1, 4, 2, 5, 214748}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlantInteger(to_, "Choice", c.stored);
        // With 0 stored the getter fails but still sets c1 to c3 to 0 and c5 to 1. The separate
        // seed 77 shows that c4 is the one output it skips.
        std::vector<int> got{9, 9, 9, 77, 9};
        EXPECT_EQ(segment_->GetChoiceNo5(got[0], got[1], got[2], got[3], got[4]), c.hr);
        EXPECT_EQ(got, c.numbers) << "c4 untouched without a choice";
    }
    EXPECT_EQ(segment_->SetChoiceNo5(0, 0, 0, 0, -1), S_OK);
    EXPECT_EQ(Integer(to_, "Choice"), -7778);

    // The three-number form packs c3 * 100 + (c1 + 2) * 10 + (c2 + 2), here 100 + 20 + 2. The
    // five-number getter accepts this code as well and reads it as the digits 0, 1, 2, 2, which
    // gives -2, -1, 0, 0 and c5 = 0.
    EXPECT_EQ(segment_->SetChoiceNo(0, 0, 1), S_OK);
    EXPECT_EQ(Integer(to_, "Choice"), 122);
    std::vector<int> five(5, 9);
    EXPECT_EQ(segment_->GetChoiceNo5(five[0], five[1], five[2], five[3], five[4]), S_OK);
    EXPECT_EQ(five, (std::vector<int>{-2, -1, 0, 0, 0}));

    // These numbers pack to exactly 0, which reads as no choice. The setter succeeds, yet both
    // getters fail afterwards.
    EXPECT_EQ(segment_->SetChoiceNo5(-2, -2, -2, -2, 0), S_OK);
    EXPECT_EQ(Integer(to_, "Choice"), 0);
    int c1 = 9, c2 = 9, c3 = 9;
    EXPECT_EQ(segment_->GetChoiceNo(c1, c2, c3), E_FAIL);
    EXPECT_EQ(segment_->GetChoiceNo5(five[0], five[1], five[2], five[3], five[4]), E_FAIL);
    // In 213 the hundreds give c3 = 2, the tens c1 = 1 - 2 = -1 and the units c2 = 3 - 2 = 1. In
    // 22 there are no hundreds, so c3 is 0.
    for (const auto& [stored, numbers] :
         {std::pair{22, std::vector<int>{0, 0, 0}}, std::pair{213, std::vector<int>{-1, 1, 2}}}) {
        PlantInteger(to_, "Choice", stored);
        EXPECT_EQ(segment_->GetChoiceNo(c1, c2, c3), S_OK);
        EXPECT_EQ((std::vector<int>{c1, c2, c3}), numbers);
    }
}

TEST_F(SweepSegmentTest, TrimFlagsPackIntoOneCode)
{
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(segment_->SetTrimFlags(0, 0), S_OK);
    EXPECT_EQ(WritesOn(to_), 0) << "the presets over an unvalued code";
    EXPECT_EQ(StateOf(to_, "Trim"), State::Unvalued);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(segment_->SetTrimFlags(1, 1), S_OK);
    EXPECT_EQ(Integer(to_, "Trim"), 3);
    // The flag 2 is not refused: the call returns S_OK and stores code 0 over the 3.
    EXPECT_EQ(segment_->SetTrimFlags(1, 2), S_OK);
    EXPECT_EQ(Integer(to_, "Trim"), 0);
    EXPECT_EQ(segment_->SetTrimFlags(0, 1), S_OK);
    int first = 9, second = 9, code = 0;
    EXPECT_EQ(segment_->GetTrimFlags(first, second), S_OK);
    EXPECT_EQ((std::pair{first, second}), (std::pair{0, 1}));
    // Code 5 does not unpack into flags, so the flag getter fails and zeroes both outputs, the
    // second of which held 1. GetTrim hands out the same number as it is, with S_OK.
    PlantInteger(to_, "Trim", 5);
    EXPECT_EQ(segment_->GetTrimFlags(first, second), E_FAIL);
    EXPECT_EQ((std::pair{first, second}), (std::pair{0, 0}));
    EXPECT_EQ(segment_->GetTrim(code), S_OK);
    EXPECT_EQ(code, 5);
}

TEST_F(SweepSegmentTest, ContextAndSolutionNumber)
{
    // Contexts 2 and -1 are dropped with S_OK. The attribute stays unvalued, which a stored 0
    // would not.
    for (const int refused : {2, -1})
        EXPECT_EQ(segment_->SetContext(refused), S_OK);
    EXPECT_EQ(StateOf(to_, "Context"), State::Unvalued);
    EXPECT_EQ(segment_->SetContext(1), S_OK);
    int context = 0;
    EXPECT_EQ(segment_->GetContext(context), S_OK);
    EXPECT_EQ(context, 1);

    // Without a stored number the getter returns S_OK and does not touch the output, so a caller
    // that needs a default must set it before the call.
    int number = 42;
    EXPECT_EQ(segment_->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, 42) << "the caller's value stays";
    EXPECT_EQ(segment_->SetSolutionNumber(3), S_OK);
    KVRPlatformTest::TraceStore(true);
    // Repeating the stored number is a success without a write.
    EXPECT_EQ(segment_->SetSolutionNumber(3), S_OK);
    EXPECT_EQ(WritesOf(to_, "SolutionNumber"), 0);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(segment_->SetSolutionNumber(-4), S_OK);
    EXPECT_EQ(segment_->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, -4);

    // On this sweep the getters still return S_OK, the context as 0 and the number as the caller
    // left it, while a setter fails once it has something to write. SetMode(0) matches the mode it
    // reads and stops there; SetMode(2) would have to write.
    const KVRIWFXSweepSegment_var bare(Bare());
    context = 7;
    number = 7;
    EXPECT_EQ(bare->GetContext(context), S_OK);
    EXPECT_EQ(context, 0);
    EXPECT_EQ(bare->SetContext(1), E_FAIL);
    EXPECT_EQ(bare->GetSolutionNumber(number), S_OK);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(bare->SetSolutionNumber(1), E_FAIL);
    EXPECT_EQ(bare->SetMode(0), S_OK) << "early read";
    EXPECT_EQ(bare->SetMode(2), E_FAIL);
}

TEST_F(SweepSegmentTest, BothGuideListsRefuseANullFirstGuideAndRemoveOnlyTheLast)
{
    const auto g1 = Make("WFXLine", "G1"), g2 = Make("WFXLine", "G2"), g3 = Make("WFXLine", "G3");
    // Curve and surface guides follow the same rules, so one body runs over both lists and the
    // lambdas choose the method.
    for (const char* list : {"GuideCrv", "GuideSurf"}) {
        SCOPED_TRACE(list);
        const bool curves = std::string(list) == "GuideCrv";
        const auto set = [&](KVRISpecObject_var g, int p) {
            return curves ? segment_->SetGuideCrv(g, p) : segment_->SetGuideSurf(g, p);
        };
        const auto setFirst = [&](KVRISpecObject_var g) {
            return curves ? segment_->SetFirstGuideCrv(g) : segment_->SetFirstGuideSurf(g);
        };
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(set(std::vector{g1, g2, g3}[i], i + 1), S_OK);
        // Null at position 2 of 3 is refused and leaves the list as it was. At position 3, the
        // last, it removes the guide.
        EXPECT_EQ(set(nullptr, 2), E_FAIL);
        EXPECT_EQ(Count(to_, list), 3);
        EXPECT_EQ(set(nullptr, 3), S_OK);
        EXPECT_EQ(Count(to_, list), 2);
        // Setting the first guide replaces the whole list: G1 and G2 go, and G3 is the single
        // entry left.
        EXPECT_EQ(setFirst(g3), S_OK);
        EXPECT_EQ(Count(to_, list), 1);
        EXPECT_EQ(Object(to_, list, 1), g3);
        // The list is cleared before the null is refused, so this failure does lose the stored
        // guide. A caller cannot take E_FAIL here to mean that nothing changed.
        EXPECT_EQ(setFirst(nullptr), E_FAIL);
        EXPECT_EQ(Count(to_, list), 0) << "emptied all the same";
        KVRISpecObject_var got = g1;
        EXPECT_EQ(curves ? segment_->GetFirstGuide(got) : segment_->GetFirstGuideSurf(got), E_FAIL);
        EXPECT_FALSE(got);
    }
}

TEST_F(SweepSegmentTest, TheAngleIsASingleLawReadAsUnsignedType)
{
    const auto a1 = Angle(10.0, "A1"), a2 = Angle(20.0, "A2");
    // Type 0 is refused even with a first angle, and type 2 because its second angle is missing.
    EXPECT_EQ(segment_->SetAngles(a1, nullptr, 0), E_FAIL);
    EXPECT_EQ(segment_->SetAngles(a1, nullptr, 2), E_FAIL);
    EXPECT_EQ(Count(to_, "Angle"), 0) << "refused before anything is written";
    EXPECT_EQ(segment_->SetAngles(a1, nullptr, 1), S_OK);
    EXPECT_EQ(Count(to_, "Angle"), 1);
    // The second output starts as A2, so the check below proves that type 1 clears it.
    KVRIKpvParm_var got1, got2 = a2;
    int type = 0;
    EXPECT_EQ(segment_->GetAngles(got1, got2, type), S_OK);
    EXPECT_EQ(got1, a1);
    EXPECT_FALSE(got2);
    // Type 2 over a single stored angle is a state that SetAngles refuses to write, so it is
    // planted.
    PlantInteger(to_, "AngularLawType", 2);
    EXPECT_EQ(segment_->GetAngles(got1, got2, type), E_FAIL) << "position 2 empty";
    EXPECT_EQ(segment_->SetAngles(a1, a2, 2), S_OK);
    // Converted to unsigned, -1 is the largest value, so it falls among the types that read a
    // second angle. A signed comparison could place it below type 1.
    PlantInteger(to_, "AngularLawType", -1);
    EXPECT_EQ(segment_->GetAngles(got1, got2, type), S_OK);
    EXPECT_EQ(got2, a2) << "a negative type reads both";

    const KVRIKpvLaw_var law(Law("L"));
    EXPECT_EQ(segment_->SetAngularLaw(law), S_OK);
    EXPECT_EQ(Integer(to_, "AngularLawType"), 4);
    // The type is moved off 4 first. A null law that wrote 4 again would otherwise look the same
    // as one that leaves the type alone.
    PlantInteger(to_, "AngularLawType", 3);
    EXPECT_EQ(segment_->SetAngularLaw(nullptr), S_OK);
    EXPECT_EQ(Integer(to_, "AngularLawType"), 3) << "a null law keeps the type";
    EXPECT_FALSE(Object(to_, "AngularLaw"));
}

TEST_F(SweepSegmentTest, ActivityAndValueGettersDifferBetweenAngleAndLength)
{
    // The braces used below give the enabled flag, then the stored view: {false, true} is a
    // disabled parameter with a view, and {true, false} an enabled one without.
    ASSERT_EQ(segment_->SetAngle(Angle(1.0, "On"), 1), S_OK);
    EXPECT_EQ(segment_->SetAngle(Angle(2.0, "Off", {false, true}), 2), S_OK);
    EXPECT_EQ(KVRPlatformTest::Activity(to_, "Angle"), 0) << "the given angle alone decides";
    ASSERT_EQ(segment_->SetLength(Length(5.0, "Off1", {false, true}), 1), S_OK);
    ASSERT_EQ(segment_->SetLength(Length(6.0, "On2"), 2), S_OK);
    // Length 1 is disabled before and after this call, and length 2 is enabled. The activity stays
    // 1, so the setter takes the rest of the list into account, which the angle setter above does
    // not.
    EXPECT_EQ(segment_->SetLength(Length(7.0, "Off3", {false, true}), 1), S_OK);
    EXPECT_EQ(KVRPlatformTest::Activity(to_, "Length"), 1) << "another enabled length keeps it on";

    ASSERT_EQ(segment_->SetLength(Length(8.0, "Bare", {true, false}), 3), S_OK);
    ASSERT_EQ(segment_->SetSmoothAngle(Angle(9.0, "SBare", {true, false})), S_OK);
    double value = 5.0;
    EXPECT_EQ(segment_->GetLengthValue(value, 3), E_FAIL) << "no stored view";
    EXPECT_EQ(value, 0.0);
    // For the smoothing angle a missing stored view still gives S_OK, while the length getter
    // fails on it. The two statuses cannot be read alike.
    EXPECT_EQ(segment_->GetSmoothAngleValue(value), S_OK);
    value = 5.0;
    EXPECT_EQ(segment_->GetAngleValue(value, 9), E_FAIL) << "past the end";
    EXPECT_EQ(value, 0.0);
}

TEST_F(SweepSegmentTest, LengthPairsKeepTheirListWithoutHoles)
{
    const auto c = Length(3.0, "C"), d = Length(4.0, "D");
    const KVRISpecObject_var law = Law("L");
    // The order is first start, second start, first end, second end. The first side is a law
    // without parameters, so C fills positions 1 and 3 and D can stand at 4.
    EXPECT_EQ(segment_->SetLengthSpecs(law, nullptr, 4, c, d, 2), S_OK);
    EXPECT_EQ(Object(to_, "FirstLengthLaw"), law);
    EXPECT_EQ(Stored("Length"), (std::vector<KVRISpecObject_var>{c, c, c, d}));
    KVRIKpvParm_var fs, fe, ss, se;
    int t1 = 0, t2 = 0;
    // The first law cannot be returned as a parameter, so the call fails, but the second pair is
    // filled in. GetLengthSpecs below returns the law itself and succeeds.
    EXPECT_EQ(segment_->GetLengths(fs, fe, t1, ss, se, t2), E_FAIL);
    EXPECT_EQ(ss, c) << "outputs filled all the same";
    EXPECT_EQ(se, d);
    KVRISpecObject_var ofs, ofe, oss, ose;
    EXPECT_EQ(segment_->GetLengthSpecs(ofs, ofe, t1, oss, ose, t2), S_OK);
    EXPECT_EQ(ofs, law);
    EXPECT_EQ(segment_->SetLengths(c, d, 4, c, d, 1), E_FAIL);

    EXPECT_EQ(segment_->RemoveAllLengths(), S_OK);
    // One start is enough: the missing first start is filled with C, the second one, so position 1
    // is not left empty.
    EXPECT_EQ(segment_->SetLengthSpecs(nullptr, nullptr, 1, c, nullptr, 1), S_OK);
    EXPECT_EQ(Stored("Length"), (std::vector<KVRISpecObject_var>{c, c}));

    KVRPlatformTest::TraceStore(true);
    // With both starts null there is nothing to fill from. The refusal comes before either type is
    // written, so the stored types still match the list.
    EXPECT_EQ(segment_->SetLengthSpecs(nullptr, nullptr, 2, nullptr, nullptr, 3), E_FAIL);
    EXPECT_EQ(WritesOf(to_, "FirstLengthLawType") + WritesOf(to_, "SecondLengthLawType"), 0);
    KVRPlatformTest::TraceStore(false);
}

TEST_F(SweepSegmentTest, LengthDefinitionsWriteOnlyWhatChanged)
{
    const auto e = Make("WFXPlane", "E"), other = Make("WFXPlane", "O");
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "second");
        const std::string code = first ? "FirstLengthDefType" : "SecondLengthDefType";
        const std::string element = first ? "FirstLengthDefElem" : "SecondLengthDefElem";
        const auto set = [&](int t, KVRISpecObject_var x) {
            return first ? segment_->SetFirstLengthDef(t, x) : segment_->SetSecondLengthDef(t, x);
        };
        ASSERT_EQ(set(2, e), S_OK);
        KVRPlatformTest::TraceStore(true);
        // The loop runs twice on the same sweep. Emptying the journal makes the counts below cover
        // this round alone.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(set(2, e), S_OK);
        EXPECT_EQ(WritesOn(to_), 0);
        // The definition type and its element are compared separately: the type is still 2 and is
        // not written, while the new element costs one write.
        EXPECT_EQ(set(2, other), S_OK);
        EXPECT_EQ(WritesOf(to_, code), 0);
        EXPECT_EQ(WritesOf(to_, element), 1);
        KVRPlatformTest::TraceStore(false);
        // A definition may have no element. The getter then returns S_OK with a null output, so
        // success does not promise an element.
        EXPECT_EQ(set(5, nullptr), S_OK);
        int t = 0;
        KVRISpecObject_var x = e;
        EXPECT_EQ(first ? segment_->GetFirstLengthDef(t, x) : segment_->GetSecondLengthDef(t, x), S_OK);
        EXPECT_EQ(t, 5);
        EXPECT_FALSE(x);
    }
}

TEST_F(SweepSegmentTest, DraftPairsAreReadWithTheirStoredCounts)
{
    const auto l1 = Make("WFXPoint", "L1"), l2 = Make("WFXPoint", "L2"), l3 = Make("WFXPoint", "L3");
    const KVRISpecObject_var a1(Angle(1.0, "A1")), a2(Angle(2.0, "A2"));
    // The status compares the stored counts, not the sizes handed out. In the second row both
    // lists hold two entries, so the call succeeds, although the null is left out and one location
    // comes back beside two angles; output indexes no longer pair up there. In the third row 3 and
    // 2 differ, and the lists are filled in spite of the failure.
    const struct {
        const char* name;
        std::vector<KVRISpecObject_var> locations, angles;
        HRESULT hr;
        int locationsOut;
    } cases[] = {{"2/2", {l1, l2}, {a1, a2}, S_OK, 2},
                 {"null location", {nullptr, l2}, {a1, a2}, S_OK, 1},
                 {"3/2", {l1, l2, l3}, {a1, a2}, E_FAIL, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantDraft(c.locations, c.angles);
        KVRListValKVRISpecObject_var locations;
        KVRListValKVRBaseUnknown_var angles;
        EXPECT_EQ(segment_->GetDraftAngleLocs(locations, angles), c.hr);
        EXPECT_EQ(locations.Size(), c.locationsOut);
        EXPECT_EQ(angles.Size(), 2);
    }
}

// The surplus tail of the longer list goes, judged by stored entries, so the new pair lands at one
// position in both lists.
TEST_F(SweepSegmentTest, AddingADraftPairTrimsTheLongerListAndKeepsPairsAligned)
{
    const auto l1 = Make("WFXPoint", "L1"), l2 = Make("WFXPoint", "L2"), l3 = Make("WFXPoint", "L3");
    const auto ln = Make("WFXPoint", "New");
    const KVRISpecObject_var a1(Angle(1.0, "A1")), a2(Angle(2.0, "A2")), a3(Angle(3.0, "A3"));
    const KVRISpecObject_var an(Angle(9.0, "AN"));
    using List = std::vector<KVRISpecObject_var>;
    // For 3/2 the third location is cut, so both lists have two entries and the new pair lands at
    // 3. In the row with a null, the stored counts are 2 and 2 and nothing is cut. Counting
    // non-null locations would give 1 against 2 and cost A2.
    const struct {
        const char* name;
        List locations, angles, locationsAfter, anglesAfter;
    } cases[] = {
        {"empty", {}, {}, {ln}, {an}},
        {"3/2", {l1, l2, l3}, {a1, a2}, {l1, l2, ln}, {a1, a2, an}},
        {"2/3", {l1, l2}, {a1, a2, a3}, {l1, l2, ln}, {a1, a2, an}},
        {"null location first", {nullptr, l2}, {a1, a2}, {nullptr, l2, ln}, {a1, a2, an}},
        {"equal", {l1, l2}, {a1, a2}, {l1, l2, ln}, {a1, a2, an}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantDraft(c.locations, c.angles);
        EXPECT_EQ(segment_->AddDraftAngleLoc(ln, an), S_OK);
        EXPECT_EQ(Stored("DraftAngleLoc"), c.locationsAfter);
        EXPECT_EQ(Stored("DraftAngleVal"), c.anglesAfter);
    }
}

TEST_F(SweepSegmentTest, DraftPairEditsTouchBothListsAtOnePosition)
{
    const auto l1 = Make("WFXPoint", "L1"), l2 = Make("WFXPoint", "L2"), l3 = Make("WFXPoint", "L3");
    const KVRISpecObject_var a1(Angle(1.0, "A1")), a2(Angle(2.0, "A2")), a3(Angle(3.0, "A3"));
    using List = std::vector<KVRISpecObject_var>;
    ASSERT_EQ(segment_->AddDraftAngleLoc(l1, a1), S_OK);
    // From L1 alone, inserting before position 1 gives L2, L1. Inserting after position 1 then
    // puts L3 between them, and the angles follow the same moves.
    EXPECT_EQ(segment_->InsertDraftAngleLocBefore(l2, a2, 1), S_OK);
    EXPECT_EQ(Stored("DraftAngleLoc"), (List{l2, l1}));
    EXPECT_EQ(segment_->InsertDraftAngleLocAfter(l3, a3, 1), S_OK);
    EXPECT_EQ(Stored("DraftAngleLoc"), (List{l2, l3, l1}));
    EXPECT_EQ(Stored("DraftAngleVal"), (List{a2, a3, a1}));
    EXPECT_EQ(segment_->RemoveDraftAngleLoc(2), S_OK);
    EXPECT_EQ(Stored("DraftAngleLoc"), (List{l2, l1}));
    EXPECT_EQ(Stored("DraftAngleVal"), (List{a2, a1}));

    // Refusing the angle list alone makes the second half of the pair fail. The location must then
    // be removed again, or the lists would hold 3 and 2 entries and later pairs would be
    // misaligned.
    KVRPlatformTest::SetRefuseWrites(to_, "DraftAngleVal", true);
    EXPECT_EQ(segment_->AddDraftAngleLoc(l3, a3), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(to_, "DraftAngleVal", false);
    KVRListValKVRISpecObject_var locations;
    KVRListValKVRBaseUnknown_var angles;
    EXPECT_EQ(segment_->GetDraftAngleLocs(locations, angles), S_OK) << "the location taken back";
    EXPECT_EQ(Stored("DraftAngleLoc"), (List{l2, l1}));
    // The same pair is accepted once writes are allowed again and lands at position 3 in both
    // lists, so the failed attempt left no trace.
    EXPECT_EQ(segment_->AddDraftAngleLoc(l3, a3), S_OK);
    EXPECT_EQ(Stored("DraftAngleLoc"), (List{l2, l1, l3}));
    EXPECT_EQ(Stored("DraftAngleVal"), (List{a2, a1, a3}));

    // Position 0 does not name a pair: it empties both lists, here three pairs at once.
    EXPECT_EQ(segment_->RemoveDraftAngleLoc(0), S_OK);
    EXPECT_EQ(Count(to_, "DraftAngleLoc") + Count(to_, "DraftAngleVal"), 0);
    EXPECT_EQ(segment_->AddDraftAngleLoc(l1, a1), S_OK);
    EXPECT_EQ(segment_->RemoveAllDraftAngleLocs(), S_OK);
    EXPECT_EQ(Count(to_, "DraftAngleLoc") + Count(to_, "DraftAngleVal"), 0);
}

TEST_F(SweepSegmentTest, DraftModeTwoSwitchesSmoothingOff)
{
    const auto smooth = Angle(5.0, "S");
    ASSERT_EQ(segment_->SetSmoothAngle(smooth), S_OK);
    KVRPlatformTest::TraceStore(true);
    // Nothing has set the mode yet and 0 is what it reads as, so no write follows.
    EXPECT_EQ(segment_->SetDraftMode(0), S_OK);
    EXPECT_EQ(WritesOf(to_, "DraftMode"), 0);
    KVRPlatformTest::TraceStore(false);
    ASSERT_EQ(segment_->SetSmoothActivity(TRUE), S_OK);
    // Mode 1 leaves smoothing on, which shows that the switch below belongs to mode 2 and not to a
    // mode change as such.
    EXPECT_EQ(segment_->SetDraftMode(1), S_OK);
    unsigned char on = FALSE;
    segment_->GetSmoothActivity(on);
    EXPECT_EQ(on, TRUE);
    EXPECT_EQ(segment_->SetDraftMode(2), S_OK);
    segment_->GetSmoothActivity(on);
    EXPECT_EQ(on, FALSE);
    // Switching smoothing off also disables the angle parameter itself, so code that holds the
    // parameter sees the change too.
    EXPECT_EQ(smooth->IsEnabled(), FALSE);
    // Smoothing can be turned on again while mode 2 is stored. Repeating mode 2 ends before the
    // switch, so that choice survives.
    ASSERT_EQ(segment_->SetSmoothActivity(TRUE), S_OK);
    EXPECT_EQ(segment_->SetDraftMode(2), S_OK);
    segment_->GetSmoothActivity(on);
    EXPECT_EQ(on, TRUE) << "mode already 2: nothing to do";
}

TEST_F(SweepSegmentTest, TheDraftDirectionIsReadOnlyAsADirection)
{
    KVRIWFXDirection_var got;
    EXPECT_EQ(segment_->GetDraftDirection(got), E_FAIL) << "unvalued";
    const KVRIWFXDirection_var direction(Make("WFXDirection", "D"));
    ASSERT_TRUE(direction);
    EXPECT_EQ(segment_->SetDraftDirection(direction), S_OK);
    EXPECT_EQ(Object(to_, "DraftDirection"), KVRISpecObject_var(direction));
    EXPECT_EQ(segment_->GetDraftDirection(got), S_OK);
    EXPECT_EQ(got, direction);

    PlantObject(to_, "DraftDirection", Make("WFXPoint", "NotADirection"));
    // Set again so that the null check below shows the output being cleared. A stored object of
    // another type counts as no direction.
    got = direction;
    EXPECT_EQ(segment_->GetDraftDirection(got), E_FAIL);
    EXPECT_FALSE(got);
    // A direction whose view raises reads as none: nothing leaves the method.
    PlantObject(to_, "DraftDirection", KVRISpecObject_var(direction));
    // The fault sits on the direction object, which is used again below, so it is lifted after the
    // check.
    KVRPlatformTest::SetQueryFault(KVRISpecObject_var(direction), IID_KVRIWFXDirection,
                                   kvr::QueryFault::Throw);
    EXPECT_EQ(segment_->GetDraftDirection(got), E_FAIL);
    KVRPlatformTest::SetQueryFault(KVRISpecObject_var(direction), IID_KVRIWFXDirection,
                                   kvr::QueryFault::None);

    // Null is accepted and stored as a null value. Reading it fails just as it does for an
    // attribute that was not written.
    EXPECT_EQ(segment_->SetDraftDirection(nullptr), S_OK);
    EXPECT_EQ(StateOf(to_, "DraftDirection"), State::ValuedNull);
    EXPECT_EQ(segment_->GetDraftDirection(got), E_FAIL);
    // Here both the setter and the getter fail, unlike the context and solution number getters,
    // which return S_OK on such a sweep.
    const KVRIWFXSweepSegment_var bare(Bare());
    EXPECT_EQ(bare->SetDraftDirection(direction), E_FAIL);
    EXPECT_EQ(bare->GetDraftDirection(got), E_FAIL);
}

TEST_F(SweepSegmentTest, ACircleSweepIsReadWithTheLineSweepsKeys)
{
    // The line interface can be had from a circle sweep, and its setter writes to that sweep's own
    // type object. The circle interface then reads the same 3, so both share the Mode attribute,
    // and a change to its key on one side would break the other.
    const KVRKindSweep circle = Sweep(2, "Circle.1");
    const KVRIWFXSweepSegment_var segment(circle.sweep);
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->SetMode(3), S_OK);
    EXPECT_EQ(Integer(circle.typeObject, "Mode"), 3);
    int mode = 0;
    EXPECT_EQ(KVRIWFXSweepCircle_var(circle.sweep)->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 3);
}

} // namespace
