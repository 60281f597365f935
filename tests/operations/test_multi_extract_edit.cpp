// Editing the multi-extract's constraints: the add that updates the constraint holding the element,
// turns a bare entry of it into a constraint in place or files a new one at a position; removal by
// position; the element replaced with an old B-rep selection deleted once the new one is stored.
// Whatever fails leaves the list, the constraints and the element where they were, and no
// constraint behind.

#include "KVRIWFXFactory.h"
#include "KVRJournalEvents.h"
#include "KVRMultiExtractFixture.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRRefusedEdit.h"

#include <functional>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::Owner;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// The constraint attributes an add can write, which State compares before and after a failure. A
// setting added to AddMultiExtractConstraint has to be listed here too, or a failed rollback of it
// would go unnoticed. The support is absent because the add takes none.
const std::vector<std::string> kSettings = {"MultiExtractConstraint",
                                            "ExtractType",
                                            "EXTRACTSOLIDE_COMPLEMENTAIRE",
                                            "Federation",
                                            "CurvatureThreshold",
                                            "DistanceThreshold",
                                            "AngularThreshold"};

// Add and AddAll call the two forms of AddMultiExtractConstraint with three literals made anew for
// each test. Failure tests compare State for what is listed and LiveConstraints for constraints
// made but not listed.
class MultiExtractEditTest : public KVRMultiExtractFixture {
protected:
    // The form with only the curvature threshold. The defaults 2, TRUE and 1 all differ from what
    // an unvalued constraint reads as, so a setting that was not written shows.
    HRESULT Add(const KVRISpecObject_var& element, int position, int type = 2,
                KVRBoolean complementary = TRUE, int federation = 1)
    {
        return interface_->AddMultiExtractConstraint(element, type, complementary, federation, curvature_,
                                                     position);
    }
    // The three thresholds share one handle type, so the compiler cannot catch a swap: the order
    // is distance, angular, curvature.
    HRESULT AddAll(const KVRISpecObject_var& element, int position)
    {
        return interface_->AddMultiExtractConstraint(element, 2, TRUE, 1, distance_, angular_, curvature_,
                                                     position);
    }
    // The list with every constraint's settings.
    std::string State() const
    {
        // Entries that are empty or bare elements appear in the list's own line but have no
        // settings to add; the null test must come before the type name is asked. Inside this
        // class State means this method and hides the imported State used with StateOf.
        std::string line = KVRStateLine(feature_, {kList});
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, kList); ++i)
            if (const KVRISpecObject_var c = Entry(i); c && c->GetLateTypeName() == kConstraintType)
                line += KVRStateLine(c, kSettings);
        return line;
    }
    void SetUp() override
    {
        // The base comes first because the literals are made through the fixture.
        KVRMultiExtractFixture::SetUp();
        curvature_ = Literal(kvr::Magnitude::Real, 0.5);
        distance_ = Literal(kvr::Magnitude::Length, 2.0);
        angular_ = Literal(kvr::Magnitude::Angle, 30.0);
    }
    void TearDown() override
    {
        // The handles are let go before the base tears down, the reverse of the setup order.
        curvature_ = distance_ = angular_ = nullptr;
        KVRMultiExtractFixture::TearDown();
    }
    KVRIKpvParm_var curvature_, distance_, angular_;
};

// A new constraint holds the element, as a component too, with the settings as given.
TEST_F(MultiExtractEditTest, AddOnAnEmptyListMakesTheFirstConstraint)
{
    // The element starts out owned by another feature, so that its move under the new constraint
    // can be seen.
    const KVRISpecObject_var owner = Make("WFXPoint", "Owner");
    const KVRISpecObject_var element = Element("E1");
    ASSERT_EQ(element->AddComponent("", owner.get(), "_FtrList"), S_OK);
    // Drops the AddComponent made by the setup, which would otherwise be counted among the
    // element's moves.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(Add(element, 0, 3, TRUE, 2), S_OK);
    EXPECT_EQ(List(), "[E1]");
    const KVRISpecObject_var c = Entry(1);
    EXPECT_EQ(Integer(c, "ExtractType"), 3);
    EXPECT_EQ(Integer(c, "EXTRACTSOLIDE_COMPLEMENTAIRE"), 1);
    // SetFederation would have turned this 2 into 0. The add keeps it, and GetFederation then
    // reads it as off, since only 1 counts as on.
    EXPECT_EQ(Integer(c, "Federation"), 2) << "the federation integer stored as given";
    EXPECT_TRUE(Object(c, "CurvatureThreshold") == KVRISpecObject_var(curvature_));
    EXPECT_EQ(Owner(c), feature_);
    EXPECT_EQ(Owner(element), c) << "the element moved under its constraint";
    // One AddComponent is the whole move: the element is not journaled as taken from its former
    // owner in a separate step.
    const auto moves = KVREventsOn(element.get());
    EXPECT_EQ(moves, (std::vector<std::string>{"AddComponent Component Component"}));
    int count = 0;
    EXPECT_EQ(interface_->GetConstraintCount(count), S_OK);
    EXPECT_EQ(count, 1);
}

// Adding the element of constraint 2 again updates it in place, whatever the position: only the
// settings that differ are written, the curvature parameter always.
TEST_F(MultiExtractEditTest, AddOfAHeldElementUpdatesItsConstraintInPlace)
{
    WithConstraints(3);
    const KVRISpecObject_var& k2 = constraints_[1];
    // K2 is seeded with 2, 0 and 1 and the add passes 2, TRUE and 1, so the complementary flag is
    // the one integer setting that differs and the only one of them that may be written.
    PlantInteger(k2, "ExtractType", 2);
    PlantInteger(k2, "EXTRACTSOLIDE_COMPLEMENTAIRE", 0);
    PlantInteger(k2, "Federation", 1);
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    // Position 9 would be refused for a new element in a list of three. The search for the element
    // comes first, so here it does not matter.
    EXPECT_EQ(Add(elements_[1], 9, 2, TRUE, 1), S_OK);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(KVREventsOn(k2.get()),
              (std::vector<std::string>{"EXTRACTSOLIDE_COMPLEMENTAIRE set", "CurvatureThreshold set"}));
    EXPECT_EQ(List(), "[E1] [E2] [E3]");
    EXPECT_TRUE(Entry(2) == k2);
    EXPECT_EQ(LiveConstraints(), 3);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::AddComponent"), 0);
}

// A bare entry of the element becomes a constraint at its own position; the others stay where they
// are.
TEST_F(MultiExtractEditTest, ABareEntryIsConvertedInPlace)
{
    WithConstraints(2);
    const KVRISpecObject_var bare = Element("B");
    PlantObject(feature_, kList, bare);
    // A constraint after the bare entry shows that the conversion replaces the slot: a removal
    // followed by an append would put E4 before B.
    PlantConstraint(Element("E4"));
    ASSERT_EQ(List(), "[E1] [E2] B [E4]");
    // Position 1 is valid but has no effect, because the element is already listed at 3.
    EXPECT_EQ(Add(bare, 1), S_OK);
    EXPECT_EQ(List(), "[E1] [E2] [B] [E4]");
    const KVRISpecObject_var c = Entry(3);
    EXPECT_NE(c, bare);
    EXPECT_EQ(Integer(c, "ExtractType"), 2);
    EXPECT_EQ(Owner(bare), c);
    EXPECT_EQ(Owner(c), feature_);
}

// With two entries the accepted positions are 0 to 3: 0 and 3 both append, while 1 and 2 insert
// before the entry standing there, so N at 2 pushes E2 to 3. 4 and -1 are refused.
TEST_F(MultiExtractEditTest, ANewConstraintTakesThePositionGiven)
{
    struct Case {
        int position;
        HRESULT result;
        const char* list;
    };
    const Case cases[] = {
        {0, S_OK, "[E1] [E2] [N]"}, {3, S_OK, "[E1] [E2] [N]"}, {1, S_OK, "[N] [E1] [E2]"},
        {2, S_OK, "[E1] [N] [E2]"}, {4, E_FAIL, "[E1] [E2]"},   {-1, E_FAIL, "[E1] [E2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Afresh(2);
        const KVRISpecObject_var added = Element("N");
        const int live = LiveConstraints();
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(Add(added, c.position), c.result);
        EXPECT_EQ(List(), c.list);
        if (FAILED(c.result)) {
            // The position has to be checked before the factory is called; that way a bad position
            // needs no cleanup and the element never gets an owner.
            EXPECT_EQ(LiveConstraints(), live) << "refused before a constraint is made";
            EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateMultiExtractConstraint"),
                      0);
            EXPECT_FALSE(Owner(added));
        }
    }
}

// With all three thresholds, the angular one decides: its refusal fails the add once the other
// two were written; a constraint already listed gets every setting back.
TEST_F(MultiExtractEditTest, TheAngularThresholdDecidesTheSecondForm)
{
    EXPECT_EQ(AddAll(Element("E1"), 0), S_OK);
    const KVRISpecObject_var k1 = Entry(1);
    EXPECT_TRUE(Object(k1, "CurvatureThreshold") == KVRISpecObject_var(curvature_));
    EXPECT_TRUE(Object(k1, "DistanceThreshold") == KVRISpecObject_var(distance_));
    EXPECT_TRUE(Object(k1, "AngularThreshold") == KVRISpecObject_var(angular_));

    // A new constraint: the curvature and distance written, the angular one not, the constraint gone.
    const KVRISpecObject_var e2 = Element("E2");
    const std::string before = State();
    // The constraint does not exist yet, so its writes cannot be refused by object; the fault is
    // set on the type's attribute instead. The listed constraint further down is refused directly.
    KVRPlatformTest::SetKeyUnresolvable(kConstraintType, "AngularThreshold", true);
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(AddAll(e2, 0), E_FAIL);
    KVRPlatformTest::TraceStore(false);
    KVRPlatformTest::SetKeyUnresolvable(kConstraintType, "AngularThreshold", false);
    // The order of these writes matters: curvature and distance are in the store before the
    // angular one fails, so the cleanup has something to undo.
    std::vector<std::string> thresholds;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write" && e.args.size() > 0 &&
            e.args[0].find("Threshold") != std::string::npos)
            thresholds.push_back(e.args[0]);
    EXPECT_EQ(thresholds, (std::vector<std::string>{"CurvatureThreshold", "DistanceThreshold"}));
    EXPECT_EQ(State(), before);
    // State sees only listed constraints. This count catches one that was made, failed to fill and
    // was left outside the list.
    EXPECT_EQ(LiveConstraints(), 1);
    EXPECT_FALSE(Owner(e2));

    // The constraint held: every setting put back.
    const auto other = Literal(kvr::Magnitude::Real, 0.9);
    KVRPlatformTest::SetRefuseWrites(k1, "AngularThreshold", true);
    // Type, complementary, federation and curvature all differ from what K1 holds (5 against 2,
    // FALSE against TRUE, 0 against 1, 0.9 against 0.5), so equal states afterwards mean the old
    // values were restored and not merely left.
    EXPECT_EQ(interface_->AddMultiExtractConstraint(elements_[0], 5, FALSE, 0, distance_, angular_, other, 0),
              E_FAIL);
    KVRPlatformTest::SetRefuseWrites(k1, "AngularThreshold", false);
    EXPECT_EQ(State(), before);

    KVRPlatformTest::SetNoAttrSet(k1, true);
    EXPECT_EQ(AddAll(elements_[0], 0), E_FAIL) << "without the constraint's set";
    KVRPlatformTest::SetNoAttrSet(k1, false);
    EXPECT_EQ(State(), before);
}

// A fill or a filing that does not stand leaves the list as it was, the element with its owner,
// and no constraint made for the call.
TEST_F(MultiExtractEditTest, AnAddThatDoesNotStandLeavesNothingBehind)
{
    using Arm = std::function<void(bool)>;
    // arm switches the fault on and off. bare says whether the element is first listed as a plain
    // entry, which sends the add through the in-place conversion.
    struct Case {
        const char* fault;
        Arm arm;
        int position;
        bool bare;
    };
    const auto refuseList = [this](bool on) { KVRPlatformTest::SetRefuseWrites(feature_, kList, on); };
    const auto unresolvable = [](const char* attr) {
        return [attr](bool on) { KVRPlatformTest::SetKeyUnresolvable(kConstraintType, attr, on); };
    };
    // One refused list covers three ways of filing: position 0 appends, position 1 inserts, and a
    // bare entry is replaced. The other rows fail earlier, while the constraint is being made or
    // filled.
    const Case cases[] = {
        {"the append refused", refuseList, 0, false},
        {"the insert refused", refuseList, 1, false},
        {"the replacement refused", refuseList, 0, true},
        {"the element not written", unresolvable("MultiExtractConstraint"), 0, false},
        {"the curvature not written", unresolvable("CurvatureThreshold"), 0, true},
        {"no private factory",
         [this](bool on) { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, on); }, 0,
         false},
        {"the factory makes none",
         [this](bool on) { kvr::SetCreatorMakesNone(container_.get(), "CreateMultiExtractConstraint", on); },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Afresh(1);
        const KVRISpecObject_var owner = Make("WFXPoint", "Owner");
        const KVRISpecObject_var element = Element("N");
        // Giving the element an owner makes the rollback checkable: an add that had moved it under
        // the new constraint must hand it back.
        ASSERT_EQ(element->AddComponent("", owner.get(), "_FtrList"), S_OK);
        if (c.bare) PlantObject(feature_, kList, element);
        // Read after the bare entry is planted, since that entry is part of what must survive.
        const std::string before = State();
        const int live = LiveConstraints();
        c.arm(true);
        EXPECT_EQ(Add(element, c.position), E_FAIL);
        // The fault is lifted before the state is read, so the checks see the store itself and
        // later rows start without it.
        c.arm(false);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(LiveConstraints(), live);
        EXPECT_EQ(Owner(element), owner);
    }

    // A null element matches nothing and makes nothing.
    const int live = LiveConstraints();
    EXPECT_EQ(Add(nullptr, 0), E_FAIL);
    EXPECT_EQ(LiveConstraints(), live);
}

// Removal accepts 1 to n; n + 1, which an add takes as an append, is refused here.
TEST_F(MultiExtractEditTest, RemovalByPosition)
{
    WithConstraints(3);
    EXPECT_EQ(interface_->RemoveMultiExtractConstraint(4), E_FAIL) << "n + 1";
    EXPECT_EQ(interface_->RemoveMultiExtractConstraint(0), E_FAIL);
    EXPECT_EQ(List(), "[E1] [E2] [E3]");
    // The slot is closed, so E3 moves from 3 to 2. A caller removing several constraints has to go
    // from the highest position down or look the positions up again.
    EXPECT_EQ(interface_->RemoveMultiExtractConstraint(2), S_OK);
    EXPECT_EQ(List(), "[E1] [E3]");
    EXPECT_EQ(NameOf(interface_->GetElement(2)), "E3");
    KVRPlatformTest::SetRefuseWrites(feature_, kList, true);
    EXPECT_EQ(interface_->RemoveMultiExtractConstraint(1), E_FAIL) << "refused";
    KVRPlatformTest::SetRefuseWrites(feature_, kList, false);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->RemoveMultiExtractConstraint(1), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(List(), "[E1] [E3]");
}

TEST_F(MultiExtractEditTest, ReplaceElementDeletesAnOldSelectionOnlyOnceTheNewOneStands)
{
    const KVRISpecObject_var brep = KVRPlatformTest::MakeBRepSelection(container_, 1);
    PlantConstraint(Element("E1"));
    PlantConstraint(brep);
    const KVRISpecObject_var& k2 = constraints_[1];
    const KVRISpecObject_var next = Element("Next");

    // The old element acts as a guard: if the constraint holds another one, nothing is replaced,
    // yet the call returns S_OK. A caller that needs to know has to read the element back.
    EXPECT_EQ(interface_->ReplaceElement(elements_[0], next, 2), S_OK) << "not the element held there";
    EXPECT_TRUE(Object(k2, "MultiExtractConstraint") == brep);
    EXPECT_EQ(interface_->ReplaceElement(brep, next, 3), E_FAIL) << "out of range";

    // The store refuses the new element, so deleting the selection first would have left the
    // constraint pointing at a deleted object.
    KVRPlatformTest::SetRefuseWrites(k2, "MultiExtractConstraint", true);
    EXPECT_EQ(interface_->ReplaceElement(brep, next, 2), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(k2, "MultiExtractConstraint", false);
    EXPECT_TRUE(Object(k2, "MultiExtractConstraint") == brep);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(brep)) << "the selection kept with the element refused";

    EXPECT_EQ(interface_->ReplaceElement(brep, next, 2), S_OK);
    EXPECT_TRUE(Object(k2, "MultiExtractConstraint") == next);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(brep));
    // Unlike an add, a replacement does not make the new element a component of the constraint;
    // ownership stays with the caller.
    EXPECT_FALSE(Owner(next)) << "nothing attached";

    // A plain element is replaced and kept; replacing an element by itself deletes nothing.
    EXPECT_EQ(interface_->ReplaceElement(elements_[0], next, 1), S_OK);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(elements_[0]));
    const KVRISpecObject_var again = KVRPlatformTest::MakeBRepSelection(container_, 2);
    ASSERT_EQ(interface_->SetElement(again, 1), S_OK);
    // Old and new are the same selection here, so the rule of deleting the old one after the write
    // would destroy the element just stored.
    EXPECT_EQ(interface_->ReplaceElement(again, again, 1), S_OK);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(again));
    EXPECT_TRUE(Object(Entry(1), "MultiExtractConstraint") == again);
}

} // namespace
