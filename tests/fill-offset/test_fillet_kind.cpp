// The fillet's kind: the switch that makes a new type object and stores it before the code, and the
// kind interfaces that act on whatever type object is stored.

#include "KVRFilletFixture.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXFilletBiTangent.h"
#include "KVRIWFXFilletTriTangent.h"
#include "KVRPlatformTestCircles.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Marks a row whose Type is left unvalued: the loop plants Type only when `stored` differs from
// it. INT_MIN is not among the codes the table stores or asks for, so it cannot be taken for one
// of them.
constexpr int kUnvalued = INT_MIN;

// Reads the journal back as short lines, so a test can compare the order of the steps as well as
// the state they end in.
class FilletKindTest : public KVRFilletFixture {
protected:
    // The factory's creations, the input manager's calls and the store writes on `fillet`, in order.
    static std::vector<std::string> Trace(const KVRISpecObject_var& fillet)
    {
        std::vector<std::string> trace;
        for (const auto& e : KVRPlatformTest::Journal()) {
            // A creation is kept whatever its subject. Any other entry is dropped unless its
            // subject is this very fillet, compared by pointer, so writes on the type objects do
            // not show in the trace.
            const bool created = e.service == "KVRIWFXPrivateFactory::CreateFilletTypeObject";
            if (!created && e.subject != fillet.get()) continue;
            // A store write starts without a name and its arguments alone give "Type set". Another
            // service is cut to what follows its last colon, so the factory's creation with the
            // argument 2 reads "CreateFilletTypeObject 2". For a name without a colon, npos + 1
            // wraps to 0 and the whole name stays.
            std::string text = e.service == "store.write" ? "" : e.service.substr(e.service.rfind(':') + 1);
            for (const auto& arg : e.args)
                text += (text.empty() ? "" : " ") + arg;
            trace.push_back(text);
        }
        return trace;
    }
};

TEST_F(FilletKindTest, TheSwitchMakesTheTypeObjectHandsTheOldOneOverThenStoresItThenTheCode)
{
    // One row: the state the fillet starts from, the code asked for, and the result, type object
    // and trace that must follow.
    struct Case {
        const char* what;
        int stored;   // kUnvalued: Type not valued
        bool withOld; // a type object is stored
        bool manager; // the fillet answers the input manager
        int asked;
        // Runs once the fillet is filled and before the journal is cleared, so what it does stays
        // out of the trace.
        std::function<void(const KVRPlatformTest::Container_var& container, const KVRISpecObject_var& fillet)>
            arm;
        HRESULT hr;
        const char* nowType; // late type TypeObject holds after the call; null: the old one stays
        std::vector<std::string> trace;
    };
    using Container = KVRPlatformTest::Container_var;
    const auto none = [](const Container&, const KVRISpecObject_var&) {};
    const auto refusing = [](const char* attr) {
        return [attr](const Container&, const KVRISpecObject_var& f) {
            KVRPlatformTest::SetRefuseWrites(f, attr, true);
        };
    };
    // The inputs are handed over while the old type object is still the stored one, and Type comes
    // last, so a new code is stored only when its type object already is.
    const std::vector<std::string> full = {"TransferInputs Old TypeObject", "TypeObject set", "Type set"};
    // Takes `rest` by value, because the creation line is inserted into it and `full` must stay as
    // it is for the next row. made(2, full) gives four lines, beginning with
    // "CreateFilletTypeObject 2".
    const auto made = [&](int code, std::vector<std::string> rest) {
        rest.insert(rest.begin(), "CreateFilletTypeObject " + std::to_string(code));
        return rest;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"1 to 2", 1, true, true, 2, none, S_OK, "WFXFilletTriTangent", made(2, full)},
        {"2 to 1", 2, true, true, 1, none, S_OK, "WFXFilletBiTangent", made(1, full)},
        {"the stored code", 2, true, true, 2, none, S_OK, nullptr, {}},
        {"a code the factory has no kind for", 1, true, true, 7, none, E_FAIL, nullptr, made(7, {})},
        {"unvalued Type", kUnvalued, true, true, 1, none, S_OK, "WFXFilletBiTangent", made(1, full)},
        {"unvalued Type, INT_MAX", kUnvalued, false, true, INT_MAX,
         [](const Container& c, const KVRISpecObject_var&) {
             // Gives the factory a kind for INT_MAX, where the unregistered 7 above ends in
             // E_FAIL. The largest int then goes through the switch as 1 and 2 do.
             kvr::SetFilletTypeObjectLateType(c.get(), INT_MAX, "WFXFilletTriTangent");
         },
         S_OK, "WFXFilletTriTangent", made(INT_MAX, {"TypeObject set", "Type set"})},
        {"no type object", 1, false, true, 2, none, S_OK, "WFXFilletTriTangent",
         made(2, {"TypeObject set", "Type set"})},
        {"no input manager", 1, true, false, 2, none, S_OK, "WFXFilletTriTangent",
         made(2, {"TypeObject set", "Type set"})},
        {"no private factory", 1, true, true, 2,
         [](const Container& c, const KVRISpecObject_var&) {
             // Without the factory no creation is even tried, so the trace is empty and the old
             // inputs are not handed over.
             KVRPlatformTest::SetServiceOff(c, IID_KVRIWFXPrivateFactory, true);
         },
         E_FAIL, nullptr, {}},
        {"the factory makes none", 1, true, true, 2,
         [](const Container& c, const KVRISpecObject_var&) {
             // Here the creation is called and journaled but gives nothing, so the trace holds
             // that one line and stops before the hand-over.
             kvr::SetCreatorMakesNone(c.get(), "CreateFilletTypeObject", true);
         },
         E_FAIL, nullptr, made(2, {})},
        {"no attribute access", 1, true, true, 2,
         [](const Container&, const KVRISpecObject_var& f) { KVRPlatformTest::SetNoAttrAccess(f, true); },
         E_FAIL, nullptr, {}},
        {"the TypeObject key does not resolve", 1, true, true, 2,
         [](const Container&, const KVRISpecObject_var&) {
             // The new type object already exists when the key fails to resolve, so it has to be
             // removed again: the trace ends at the creation and the live count must come back to
             // `before`.
             KVRPlatformTest::SetKeyUnresolvable("WFXFillet", "TypeObject", true);
         },
         E_FAIL, nullptr, made(2, {})},
        {"TypeObject refused", 1, true, true, 2, refusing("TypeObject"), E_FAIL, nullptr,
         made(2, {"TransferInputs Old TypeObject"})},
        // The old type object is put back.
        {"Type refused", 1, true, true, 2, refusing("Type"), E_FAIL, nullptr,
         made(2, {"TransferInputs Old TypeObject", "TypeObject set", "TypeObject set"})},
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fillet for each row, so no row starts from what another left stored; the counter
        // keeps the names apart as F1, F2 and so on.
        const KVRISpecObject_var fillet = Make("WFXFillet", "F" + std::to_string(++n));
        if (c.stored != kUnvalued) KVRPlatformTest::PlantInteger(fillet, "Type", c.stored);
        // Made in every row, planted or not, so the count below includes it either way. Only the
        // code 2 picks the tri-tangent; an unvalued Type gets a bi-tangent.
        const KVRISpecObject_var old =
            Make(c.stored == 2 ? "WFXFilletTriTangent" : "WFXFilletBiTangent", "Old");
        if (c.withOld) KVRPlatformTest::PlantObject(fillet, "TypeObject", old);
        if (c.manager) KVRPlatformTest::AttachInputManager(fillet);
        c.arm(container_, fillet);
        // Both kinds are added up because the switch can make either. Only the difference is
        // compared later, so type objects that other rows may have left do not matter.
        const int before = KVRPlatformTest::LiveFeatures(container_, "WFXFilletBiTangent") +
                           KVRPlatformTest::LiveFeatures(container_, "WFXFilletTriTangent");

        // Cleared after the set-up, with store writes traced around SetType alone, so the trace
        // holds nothing but the steps of the switch.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ(KVRIWFXFillet_var(fillet)->SetType(c.asked), c.hr);
        KVRPlatformTest::TraceStore(false);
        // Whatever the row armed is lifted before the checks read the fillet and before the next
        // row uses the same container. The calls are made for every row, armed or not.
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::SetNoAttrAccess(fillet, false);
        KVRPlatformTest::SetRefuseWrites(fillet, "TypeObject", false);
        KVRPlatformTest::SetRefuseWrites(fillet, "Type", false);
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        kvr::SetCreatorMakesNone(container_.get(), "CreateFilletTypeObject", false);

        EXPECT_EQ(Trace(fillet), c.trace);
        const KVRISpecObject_var now = TypeObject(fillet);
        const int after = KVRPlatformTest::LiveFeatures(container_, "WFXFilletBiTangent") +
                          KVRPlatformTest::LiveFeatures(container_, "WFXFilletTriTangent");
        if (c.nowType) {
            // Fatal, since the next line goes through the handle.
            ASSERT_TRUE(now);
            EXPECT_EQ(now->GetLateTypeName().str(), c.nowType);
            EXPECT_NE(now, old);
            EXPECT_EQ(Integer(fillet, "Type"), c.asked);
            EXPECT_EQ(after, before + 1) << "the old type object is not removed by the switch";
        } else {
            // Covers the failed switches and the one that asks for the stored code: type object
            // and Type must both be as they were before the call.
            EXPECT_EQ(now, c.withOld ? old : nullptr);
            if (c.stored == kUnvalued)
                EXPECT_EQ(StateOf(fillet, "Type"), State::Unvalued);
            else
                EXPECT_EQ(Integer(fillet, "Type"), c.stored);
            EXPECT_EQ(after, before) << "no new type object is left behind";
        }
    }
}

TEST_F(FilletKindTest, TheKindReadKeepsTheCallersValueWhenNothingIsStored)
{
    const KVRISpecObject_var fillet = Make("WFXFillet");
    // 42 is not a kind code used here, so finding it again shows that the output was not written.
    int kind = 42;
    EXPECT_EQ(KVRIWFXFillet_var(fillet)->GetType(kind), S_OK);
    EXPECT_EQ(kind, 42);
    KVRPlatformTest::PlantInteger(fillet, "Type", 2);
    EXPECT_EQ(KVRIWFXFillet_var(fillet)->GetType(kind), S_OK);
    EXPECT_EQ(kind, 2);
    // Type still holds 2, but without access it reads as if nothing were stored. S_OK therefore
    // does not tell a caller that a kind was read; only a value set beforehand does.
    KVRPlatformTest::SetNoAttrAccess(fillet, true);
    kind = 42;
    EXPECT_EQ(KVRIWFXFillet_var(fillet)->GetType(kind), S_OK);
    EXPECT_EQ(kind, 42);
    KVRPlatformTest::SetNoAttrAccess(fillet, false);
}

// Every fillet answers every kind interface; each acts with its own keys on whatever type object is
// stored, never reading Type.
TEST_F(FilletKindTest, AKindInterfaceActsOnTheStoredTypeObjectWhateverTheKind)
{
    const KVRISpecObject_var fillet = Fillet(kTriTangent);
    const KVRISpecObject_var tri = TypeObject(fillet);
    // The bi-tangent interface is asked of a tri-tangent fillet on purpose. Its write lands
    // because both kinds have an attribute named Element1.
    const KVRIWFXFilletBiTangent_var bi(fillet);
    ASSERT_TRUE(bi);
    ASSERT_TRUE(KVRIWFXFilletTriTangent_var(fillet));
    const KVRISpecObject_var element = Make("WFXPoint", "E");
    EXPECT_EQ(bi->SetElement1(element), S_OK);
    EXPECT_EQ(Object(tri, "Element1"), element) << "the bi-tangent key of the same name on the tri-tangent";
    KVRISpecObject_var read;
    EXPECT_EQ(KVRIWFXFilletTriTangent_var(fillet)->GetElement1(read), S_OK);
    EXPECT_EQ(read, element);
    // Plants the bi-tangent code alone, so Type and the stored type object now disagree. The
    // tri-tangent read must still find the element.
    KVRPlatformTest::PlantInteger(fillet, "Type", 1);
    EXPECT_EQ(KVRIWFXFilletTriTangent_var(fillet)->GetElement1(read), S_OK) << "Type is not read";
    EXPECT_EQ(read, element);
}

} // namespace
