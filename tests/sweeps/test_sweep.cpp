// The sweep as a whole: the kind switch, the point pairs, the shared options and the kind
// predicates, found by their unmangled names as a host finds them.

#include "KVRIPylInputManager.h"
#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"
#include "KVRJournalEvents.h"
#include "KVRPlatformTestCircles.h"
#include "KVRSweepFixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::IsDeleted;
using KVRPlatformTest::JournalCount;
using KVRPlatformTest::Object;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Indexed by the kind code, so entry k is the late type expected of the type object after
// SetSweepType(k). The order has to follow the codes 0 to 3.
const char* const kLateTypes[] = {"WFXSweepUnspec", "WFXSweepSegment", "WFXSweepCircle", "WFXSweepConic"};

// Holds one sweep under two handles: feature_ for reading and planting attributes in the store,
// sweep_ for the interface under test. The sweep starts with no Type and no type object planted.
class SweepTest : public KVRSweepFixture {
protected:
    void SetUp() override
    {
        KVRSweepFixture::SetUp();
        feature_ = Make("WFXSweep", "Sweep.1");
        sweep_ = KVRIWFXSweep_var(feature_);
        ASSERT_TRUE(sweep_);
    }
    // The handles are let go in the reverse order of SetUp and before the base runs, so this class
    // holds none while the base tears down.
    void TearDown() override
    {
        sweep_ = nullptr;
        feature_ = nullptr;
        KVRSweepFixture::TearDown();
    }
    // Reads the entries straight from the store, not through the sweep's own getters, so a wrong
    // getter cannot hide a wrong write. Positions count from 1.
    std::vector<KVRISpecObject_var> Listed(const char* attribute)
    {
        std::vector<KVRISpecObject_var> listed;
        for (int i = 1; i <= Count(feature_, attribute); ++i)
            listed.push_back(Object(feature_, attribute, i));
        return listed;
    }

    KVRISpecObject_var feature_;
    KVRIWFXSweep_var sweep_;
};

// --- the kind switch ---

TEST_F(SweepTest, AKindChangeHandsTheOldTypeObjectOverThenStoresTheNewOneThenTheCode)
{
    struct Case {
        const char* what;
        int stored; // -1: Type unvalued
        bool withOld;
        int asked;
    };
    // Each of the four codes is entered once from another one, then come the two odd starts. In
    // "to 2" the sweep holds Type 1 and a WFXSweepSegment, is asked for 2 and must end with a
    // WFXSweepCircle.
    const Case cases[] = {
        {"to 0", 3, true, 0}, {"to 1", 0, true, 1},           {"to 2", 1, true, 2},
        {"to 3", 2, true, 3}, {"unvalued Type", -1, true, 0}, {"no old type object", 1, false, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string suffix = std::to_string(++n);
        const auto sweep = Make("WFXSweep", "S" + suffix);
        if (c.stored >= 0) KVRPlatformTest::PlantInteger(sweep, "Type", c.stored);
        // An unvalued Type gives no index (stored is -1), so that case takes entry 1 and its old
        // type object is a segment.
        const auto old = Make(kLateTypes[c.stored >= 0 ? c.stored : 1], "Old" + suffix);
        if (c.withOld) KVRPlatformTest::PlantObject(sweep, "TypeObject", old);
        KVRPlatformTest::AttachInputManager(sweep);
        KVRPlatformTest::PlantReal(sweep, "Setback", 2.5);

        // Cleared after all the planting and traced around the one call, so the journal holds what
        // SetSweepType did and nothing of the preparation.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        KVRIWFXSweep_var(sweep)->SetSweepType(c.asked);
        KVRPlatformTest::TraceStore(false);

        EXPECT_EQ(Integer(sweep, "Type"), c.asked);
        const KVRISpecObject_var made = Object(sweep, "TypeObject");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLateTypeName().str(), kLateTypes[c.asked]);
        // The old object's inputs are handed over first. For the first case the full list is
        // "TransferInputs Old1 TypeObject", "TypeObject set", "Type set"; without an old type
        // object the first event is absent. The comparison is exact, so an additional event or
        // another order fails.
        std::vector<std::string> want;
        if (c.withOld) want.push_back("TransferInputs Old" + suffix + " TypeObject");
        want.insert(want.end(), {"TypeObject set", "Type set"});
        EXPECT_EQ(KVREventsOn(sweep.get()), want);
        EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateSweepTypeObject"), 1);
        EXPECT_EQ(KVRPlatformTest::Real(sweep, "Setback"), 2.5) << "the shared options stay";
    }
}

TEST_F(SweepTest, TheStoredKindAsksTheFactoryForNothing)
{
    // This first call starts from an unvalued Type and does make a type object. The second call,
    // with the same code, is the one measured.
    sweep_->SetSweepType(2);
    const KVRISpecObject_var first = Object(feature_, "TypeObject");
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    sweep_->SetSweepType(2);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateSweepTypeObject"), 0);
    EXPECT_EQ(WritesOn(feature_), 0);
    // Compares the object itself, not its late type: a fresh circle type object in its place would
    // fail here.
    EXPECT_EQ(Object(feature_, "TypeObject"), first);
}

// Type never names a kind whose type object is not stored, and no new type object is left behind.
TEST_F(SweepTest, AKindThatCannotBeStoredLeavesTheSweepAsItWas)
{
    struct Case {
        const char* what;
        int asked;
        // Puts the obstacle in place, on the sweep or on the container. It is a plain function
        // pointer, so the lambdas can capture nothing and get both objects as arguments.
        void (*arm)(const KVRISpecObject_var& sweep, const KVRPlatformTest::Container_var& container);
    };
    const Case cases[] = {
        {"code outside the kinds", 7,
         [](const KVRISpecObject_var&, const KVRPlatformTest::Container_var&) {}},
        {"the factory makes none", 2,
         [](const KVRISpecObject_var&, const KVRPlatformTest::Container_var& c) {
             kvr::SetCreatorMakesNone(c.get(), "CreateSweepTypeObject", true);
         }},
        {"no attribute set", 2,
         [](const KVRISpecObject_var& s, const KVRPlatformTest::Container_var&) {
             KVRPlatformTest::SetNoAttrSet(s, true);
         }},
        {"no attribute access", 2,
         [](const KVRISpecObject_var& s, const KVRPlatformTest::Container_var&) {
             KVRPlatformTest::SetNoAttrAccess(s, true);
         }},
        {"TypeObject refused", 2,
         [](const KVRISpecObject_var& s, const KVRPlatformTest::Container_var&) {
             KVRPlatformTest::SetRefuseWrites(s, "TypeObject", true);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sweep = Make("WFXSweep", "S" + std::to_string(++n));
        const auto old = Make("WFXSweepSegment");
        // Planted before the obstacle is armed, so each case starts from kind 1 with a segment
        // whatever is refused afterwards.
        KVRPlatformTest::PlantInteger(sweep, "Type", 1);
        KVRPlatformTest::PlantObject(sweep, "TypeObject", old);
        c.arm(sweep, container_);
        // Taken once the sweep and its old type object exist, so each feature from this index on
        // was made during SetSweepType.
        const auto before = container_->Features().size();
        KVRIWFXSweep_var(sweep)->SetSweepType(c.asked);
        // Both calls come before the checks, so the reads below are not themselves hindered and
        // the next case starts without this one's obstacle.
        KVRPlatformTest::ResetFaults();
        kvr::SetCreatorMakesNone(container_.get(), "CreateSweepTypeObject", false);
        EXPECT_EQ(Integer(sweep, "Type"), 1);
        EXPECT_EQ(Object(sweep, "TypeObject"), old);
        // A type object may have been made on the way, but it must be deleted again. When none was
        // made, as may be for code 7, the loop has nothing to check.
        for (std::size_t i = before; i < container_->Features().size(); ++i)
            EXPECT_TRUE(container_->Features()[i]->IsDeleted()) << "no orphan type object";
    }
}

// --- point pairs ---

TEST_F(SweepTest, APairIsAppendedWholeOrNotAtAll)
{
    const auto p = Make("WFXPoint", "P"), q = Make("WFXPoint", "Q"), r = Make("WFXPoint", "R");
    // The two arguments are checked against the stored list, not against each other, so {p, p} is
    // accepted on an empty list. After that any pair containing p is refused, at either place.
    EXPECT_EQ(sweep_->AddCutPoints(p, p), S_OK) << "one point twice, not yet listed";
    EXPECT_EQ(Listed("CutPoints"), (std::vector<KVRISpecObject_var>{p, p}));
    EXPECT_EQ(sweep_->AddCutPoints(q, p), E_FAIL) << "second point listed";
    EXPECT_EQ(sweep_->AddCutPoints(p, q), E_FAIL) << "first point listed";
    EXPECT_EQ(sweep_->AddFillPoints(q, nullptr), E_FAIL);
    EXPECT_EQ(sweep_->AddFillPoints(nullptr, q), E_FAIL);
    // A refused pair does not even create the list: the attribute stays unvalued, not empty.
    EXPECT_EQ(StateOf(feature_, "FillPoints"), State::Unvalued);

    ASSERT_EQ(sweep_->AddFillPoints(q, r), S_OK);
    // Lets the first append through and refuses the second, so AddFillPoints has to take p out
    // again to get back to {q, r}.
    KVRPlatformTest::SetRefuseWritesFrom(feature_, "FillPoints", 2);
    EXPECT_EQ(sweep_->AddFillPoints(p, Make("WFXPoint", "S")), E_FAIL) << "the second append refused";
    EXPECT_EQ(Listed("FillPoints"), (std::vector<KVRISpecObject_var>{q, r})) << "no half pair stays";

    KVRListValKVRISpecObject_var got;
    got.Append(p); // emptied first
    // CutPoints still holds p twice, and both entries lose their object. The getter returns S_OK
    // with an empty list, so its success does not mean that points were found.
    KVRPlatformTest::Remove(p);
    EXPECT_EQ(sweep_->GetCutPoints(got), S_OK);
    EXPECT_EQ(got.Size(), 0) << "the removed point's null entries are skipped";
    EXPECT_EQ(sweep_->GetFillPoints(got), S_OK);
    ASSERT_EQ(got.Size(), 2);
    EXPECT_EQ(got[1], q);
}

// The first point decides the result. The second is removed as well if it is listed, and its
// absence is no failure.
TEST_F(SweepTest, RemovingAFillPairIsLedByItsFirstPoint)
{
    const auto a = Make("WFXPoint", "A"), b = Make("WFXPoint", "B"), c = Make("WFXPoint", "C"),
               d = Make("WFXPoint", "D");
    const auto listed = [&](std::vector<KVRISpecObject_var> points) {
        KVRPlatformTest::PlantEmptyList(feature_, "FillPoints");
        for (const auto& point : points)
            KVRPlatformTest::PlantObject(feature_, "FillPoints", point);
    };
    listed({a, b, c, d});
    EXPECT_EQ(sweep_->RemoveFillPoints(Make("WFXPoint"), b), E_FAIL) << "first not listed: nothing goes";
    EXPECT_EQ(Listed("FillPoints"), (std::vector<KVRISpecObject_var>{a, b, c, d}));
    // Only c goes, and d stays behind without its partner: points are removed one by one, so the
    // list can be left with an odd count.
    EXPECT_EQ(sweep_->RemoveFillPoints(c, Make("WFXPoint")), S_OK) << "second not listed";
    EXPECT_EQ(Listed("FillPoints"), (std::vector<KVRISpecObject_var>{a, b, d}));
    EXPECT_EQ(sweep_->RemoveFillPoints(a, nullptr), S_OK);
    EXPECT_EQ(Listed("FillPoints"), (std::vector<KVRISpecObject_var>{b, d}));
    // b and d came from different pairs, yet they go together. Nothing in the list ties a point to
    // the one it was added with.
    EXPECT_EQ(sweep_->RemoveFillPoints(b, d), S_OK);
    EXPECT_EQ(Count(feature_, "FillPoints"), 0);
    EXPECT_EQ(sweep_->RemoveFillPoints(nullptr, d), E_FAIL);
}

// --- shared options ---

TEST_F(SweepTest, SharedOptionsReadTheirPresetsAndReturnTheirWrites)
{
    // The 7s show which getters write their argument on failure: the setback and the fill come
    // back as 0, while the vertices mode leaves its argument alone.
    double setback = 7.0;
    int fill = 7;
    unsigned char c0 = 7;
    EXPECT_EQ(sweep_->GetSetback(setback), E_FAIL);
    EXPECT_EQ(setback, 0.0);
    EXPECT_EQ(sweep_->GetFillTwistedAreas(fill), E_FAIL);
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(sweep_->GetC0VerticesMode(c0), E_FAIL);
    EXPECT_EQ(c0, 7) << "left as it was";

    // Each setter is called twice with one value. The setback writes both times; the other two
    // compare with the stored value first and write once.
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(sweep_->SetSetback(1.5), S_OK);
    EXPECT_EQ(sweep_->SetSetback(1.5), S_OK);
    EXPECT_EQ(WritesOf(feature_, "Setback"), 2) << "written every time";
    EXPECT_EQ(sweep_->SetFillTwistedAreas(3), S_OK);
    EXPECT_EQ(sweep_->SetFillTwistedAreas(3), S_OK);
    EXPECT_EQ(sweep_->SetC0VerticesMode(TRUE), S_OK);
    EXPECT_EQ(sweep_->SetC0VerticesMode(TRUE), S_OK);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(WritesOf(feature_, "FillTwistedAreas"), 1);
    EXPECT_EQ(WritesOf(feature_, "C0VerticesMode"), 1);
    EXPECT_EQ(sweep_->GetSetback(setback), S_OK);
    EXPECT_EQ(setback, 1.5);

    for (const char* attribute : {"Setback", "FillTwistedAreas", "C0VerticesMode"})
        KVRPlatformTest::SetRefuseWrites(feature_, attribute, true);
    // The values differ from the stored ones on purpose. An equal value would end the last two
    // setters before they reach the refused write.
    EXPECT_EQ(sweep_->SetSetback(2.0), E_FAIL);
    EXPECT_EQ(sweep_->SetFillTwistedAreas(4), E_FAIL);
    EXPECT_EQ(sweep_->SetC0VerticesMode(FALSE), E_FAIL);
    // Without access the writers fail, but GetCutPoints still answers S_OK, and GetSweepType
    // leaves its argument at 9.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(sweep_->SetSetback(2.0), E_FAIL);
    EXPECT_EQ(sweep_->RemoveAllCutPoints(), E_FAIL);
    KVRListValKVRISpecObject_var got;
    EXPECT_EQ(sweep_->GetCutPoints(got), S_OK);
    int type = 9;
    sweep_->GetSweepType(type);
    EXPECT_EQ(type, 9);
}

// --- predicates ---

class SweepPredicatesTest : public KVRSweepFixture {
protected:
    using Predicate = KVRBoolean (*)(KVRBaseUnknown*);
    void SetUp() override
    {
        KVRSweepFixture::SetUp();
        for (int kind = 0; kind < 4; ++kind) {
            // The predicates are fetched by their plain exported names. A missing one ends the
            // set-up with a fatal failure, so no test calls a null pointer.
            predicates_[kind] = reinterpret_cast<Predicate>(dlsym(KVRLoadModule(), kNames[kind]));
            ASSERT_NE(predicates_[kind], nullptr) << kNames[kind] << " is not exported";
        }
    }
    // Asks all four predicates and collects the names that say yes, so one that also answers for a
    // foreign kind shows up as a second name.
    std::vector<std::string> Answering(KVRBaseUnknown* object) const
    {
        std::vector<std::string> names;
        for (int kind = 0; kind < 4; ++kind)
            if (predicates_[kind](object)) names.push_back(kNames[kind]);
        return names;
    }
    static constexpr const char* kNames[] = {"KVRWFXIsASweepUnspec", "KVRWFXIsASweepSegment",
                                             "KVRWFXIsASweepCircle", "KVRWFXIsASweepConic"};
    Predicate predicates_[4] = {};
};

TEST_F(SweepPredicatesTest, ExactlyTheKindsOwnPredicateAnswers)
{
    const auto sweep = Make("WFXSweep");
    EXPECT_TRUE(Answering(sweep.get()).empty()) << "an unvalued kind is no kind";
    for (int kind = 0; kind < 4; ++kind) {
        KVRPlatformTest::PlantInteger(sweep, "Type", kind);
        EXPECT_EQ(Answering(sweep.get()), std::vector<std::string>{kNames[kind]});
        // The interface handle must give the same answer as the feature handle: a caller may pass
        // either one.
        EXPECT_EQ(Answering(KVRIWFXSweep_var(sweep).get()), std::vector<std::string>{kNames[kind]});
    }
    KVRPlatformTest::PlantInteger(sweep, "Type", 7);
    EXPECT_TRUE(Answering(sweep.get()).empty());
    // A valid kind is planted again first, so the empty answer below comes from the missing access
    // and not from the 7.
    KVRPlatformTest::PlantInteger(sweep, "Type", 2);
    KVRPlatformTest::SetNoAttrAccess(sweep, true);
    EXPECT_TRUE(Answering(sweep.get()).empty()) << "no attribute access";
    EXPECT_TRUE(Answering(nullptr).empty());
}

// Every sweep answers every kind interface; a kind's keys go to whatever type object is stored.
TEST_F(SweepPredicatesTest, ALineSweepAnswersTheCircleInterfaceOnItsOwnTypeObject)
{
    const KVRKindSweep line = Sweep(1);
    ASSERT_EQ(line.typeObject->GetLateTypeName().str(), "WFXSweepSegment");
    const KVRIWFXSweepCircle_var circle(line.sweep);
    ASSERT_TRUE(circle);
    // The circle interface does not look at the sweep's kind: the 8 lands in Mode on the segment
    // type object and is read back from there.
    EXPECT_EQ(circle->SetMode(8), S_OK);
    int mode = 0;
    EXPECT_EQ(circle->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 8);
    EXPECT_EQ(Integer(line.typeObject, "Mode"), 8);
}

} // namespace
