// The multi-extract's constraints read and written by position: one lookup whose out-of-range answer
// differs per method, the federation kept as an integer, writes that fail where the store refuses
// them or no constraint stands, an element list with one entry per stored constraint; and the
// restricted interface's ban and result type with its older boolean form.

#include "KVRIWFXExtractMultiPrivate.h"
#include "KVRJournalEvents.h"
#include "KVRMultiExtractFixture.h"
#include "KVRRefusedEdit.h"

#include <functional>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// The tests work on interface_ with constraints planted through the fixture, and read results back
// from the store rather than trusting the interface alone. Positions count from 1, while
// constraints_ counts from 0.
class MultiExtractTest : public KVRMultiExtractFixture {
protected:
    // Store writes and activity writes the call made, on any feature.
    static int StoreWrites()
    {
        // Counts what the journal holds since it was last cleared, so a caller clears it first and
        // switches the store trace on around the call; with the trace off, a count of 0 would
        // prove nothing.
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write") ++writes;
        return writes;
    }
};

// Names the two results the tables expect and prints other codes as numbers, so a surprising
// result shows its value in the failure message.
std::string Code(HRESULT hr) { return hr == S_OK ? "S_OK" : hr == E_FAIL ? "E_FAIL" : std::to_string(hr); }

// A position the list does not hold, and a list never written, put every position out of range;
// each method answers in its own way and nothing is written.
TEST_F(MultiExtractTest, OutOfRangeAnswersPerMethod)
{
    using M = KVRIWFXExtractMulti;
    // Serves both as the starting value of handle outputs and as a valid argument for setters. A
    // setter that fails therefore fails because of the position, not because of a null argument.
    const KVRISpecObject_var sentinel = Element("Sentinel");
    // Starting handle for the parameter getters: an answer ending in "null" means the getter
    // cleared it, one ending in "kept" would mean it left it alone.
    const auto literal = Literal(kvr::Magnitude::Angle, 3.0);
    // A row turns one call into a string, so getters with different output types and plain setters
    // can share a single loop and a single comparison.
    struct Case {
        const char* method;
        std::function<std::string(M&, int)> call;
        const char* answer;
    };
    // The member pointer is captured by value because it is a parameter of this outer lambda and
    // is gone by the time the returned one runs. The literal can be captured by reference, since
    // it lives until the test ends.
    const auto param = [&](HRESULT (M::*get)(KVRIKpvParm_var&, int)) {
        return [&, get](M& m, int p) {
            KVRIKpvParm_var out = literal;
            const HRESULT hr = (m.*get)(out, p);
            return Code(hr) + (out ? " kept" : " null");
        };
    };
    // The output starts at 5, so "E_FAIL 0" shows that the getter failed and also reset the
    // number; an untouched output would read "E_FAIL 5".
    const auto value = [](HRESULT (M::*get)(double&, int)) {
        return [get](M& m, int p) {
            double out = 5;
            const HRESULT hr = (m.*get)(out, p);
            return Code(hr) + " " + std::to_string(static_cast<int>(out));
        };
    };
    // Being out of range is no error for these methods: the output goes in as TRUE and must come
    // back as 0 with S_OK, so a caller cannot tell a missing constraint from an inactive
    // threshold.
    const auto active = [](HRESULT (M::*get)(KVRBoolean&, int)) {
        return [get](M& m, int p) {
            KVRBoolean out = TRUE;
            const HRESULT hr = (m.*get)(out, p);
            return Code(hr) + " " + std::to_string(out);
        };
    };
    // GetElement, GetExtractType and GetComplementary return their value directly and have no
    // result code, so null or 0 is all they can answer. The same answer also comes from a
    // constraint whose setting is unvalued.
    const Case cases[] = {
        {"GetElement", [](M& m, int p) { return NameOf(m.GetElement(p)); }, "-"},
        {"GetExtractType", [](M& m, int p) { return std::to_string(m.GetExtractType(p)); }, "0"},
        {"GetComplementary", [](M& m, int p) { return std::to_string(m.GetComplementary(p)); }, "0"},
        {"GetFederation",
         [](M& m, int p) {
             // Starts as TRUE so that the 0 in the answer can only come from the method resetting
             // it.
             KVRBoolean out = TRUE;
             const HRESULT hr = m.GetFederation(out, p);
             return Code(hr) + " " + std::to_string(out);
         },
         "E_FAIL 0"},
        {"GetSupport",
         [&](M& m, int p) {
             // A copy of the handle, so a method that replaced it would change this row's output
             // and leave the sentinel intact for the rows that follow. The expected answer keeps
             // the name: success here does not mean a support was found.
             KVRISpecObject_var out = sentinel;
             const HRESULT hr = m.GetSupport(p, out);
             return Code(hr) + " " + NameOf(out);
         },
         "S_OK Sentinel"},
        {"GetCurvatureThreshold", param(&M::GetCurvatureThreshold), "E_FAIL null"},
        {"GetDistanceThreshold", param(&M::GetDistanceThreshold), "E_FAIL null"},
        {"GetAngularThreshold", param(&M::GetAngularThreshold), "E_FAIL null"},
        {"GetCurvatureThresholdValue", value(&M::GetCurvatureThresholdValue), "E_FAIL 0"},
        {"GetDistanceThresholdValue", value(&M::GetDistanceThresholdValue), "E_FAIL 0"},
        {"GetAngularThresholdValue", value(&M::GetAngularThresholdValue), "E_FAIL 0"},
        {"IsCurvatureThresholdActive", active(&M::IsCurvatureThresholdActive), "S_OK 0"},
        {"IsDistanceThresholdActive", active(&M::IsDistanceThresholdActive), "S_OK 0"},
        {"IsAngularThresholdActive", active(&M::IsAngularThresholdActive), "S_OK 0"},
        {"SetElement", [&](M& m, int p) { return Code(m.SetElement(sentinel, p)); }, "E_FAIL"},
        {"SetExtractType", [](M& m, int p) { return Code(m.SetExtractType(4, p)); }, "E_FAIL"},
        {"SetComplementary", [](M& m, int p) { return Code(m.SetComplementary(TRUE, p)); }, "E_FAIL"},
        {"SetFederation", [](M& m, int p) { return Code(m.SetFederation(TRUE, p)); }, "E_FAIL"},
        {"SetSupport", [&](M& m, int p) { return Code(m.SetSupport(sentinel, p)); }, "E_FAIL"},
        {"SetCurvatureThresholdValue", [](M& m, int p) { return Code(m.SetCurvatureThresholdValue(1, p)); },
         "E_FAIL"},
        {"SetDistanceThresholdValue", [](M& m, int p) { return Code(m.SetDistanceThresholdValue(1, p)); },
         "E_FAIL"},
        {"SetAngularThresholdValue", [](M& m, int p) { return Code(m.SetAngularThresholdValue(1, p)); },
         "E_FAIL"},
        {"SetAngularThreshold", [&](M& m, int p) { return Code(m.SetAngularThreshold(literal, p)); },
         "E_FAIL"},
        {"ActivateCurvatureThreshold",
         [](M& m, int p) { return Code(m.ActivateCurvatureThreshold(FALSE, p)); }, "E_FAIL"},
        {"ActivateDistanceThreshold", [](M& m, int p) { return Code(m.ActivateDistanceThreshold(TRUE, p)); },
         "E_FAIL"},
        {"ReplaceElement", [&](M& m, int p) { return Code(m.ReplaceElement(nullptr, sentinel, p)); },
         "E_FAIL"},
        {"RemoveMultiExtractConstraint", [](M& m, int p) { return Code(m.RemoveMultiExtractConstraint(p)); },
         "E_FAIL"},
    };

    // Runs each row at each position given. A rejected call must neither write to the store nor
    // ask for an update, so both are counted after it.
    const auto run = [&](const char* list, std::initializer_list<int> positions) {
        for (const Case& c : cases)
            for (int p : positions) {
                SCOPED_TRACE(testing::Message() << list << ", " << c.method << " at " << p);
                // Cleared before each call, so that a write is charged to the row and position
                // that caused it and not to a later one.
                KVRPlatformTest::ClearJournal();
                KVRPlatformTest::TraceStore(true);
                EXPECT_EQ(c.call(*interface_, p), c.answer);
                KVRPlatformTest::TraceStore(false);
                EXPECT_EQ(StoreWrites(), 0);
                EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::SetUpdateFlag"), 0);
            }
    };

    // The 7 is no count that occurs here, so finding it afterwards shows that a list never written
    // fails the call instead of reporting 0.
    int count = 7;
    EXPECT_EQ(interface_->GetConstraintCount(count), E_FAIL);
    EXPECT_EQ(count, 7) << "left as it was";
    KVRListValKVRISpecObject_var elements;
    // An entry already in the caller's list tells "nothing appended" apart from "list cleared".
    elements.Append(sentinel);
    EXPECT_EQ(interface_->GetElements(elements), E_FAIL);
    EXPECT_EQ(Names(elements), "Sentinel") << "nothing appended";
    // Position 1 would be the first valid one on a filled list; here it must fare no better than
    // 0.
    run("never written", {1, 0});

    WithConstraints(2);
    EXPECT_EQ(interface_->GetConstraintCount(count), S_OK);
    EXPECT_EQ(count, 2);
    // With two constraints the valid positions are 1 and 2, so 0 and 3 sit just outside either end
    // and -1 checks that a negative position is not wrapped or converted.
    run("two constraints", {0, 3, -1});
    // Brackets mark a constraint around its element. Both are still listed in order after all the
    // setters and the removal were tried at the wrong positions.
    EXPECT_EQ(List(), "[E1] [E2]");
}

// The constraint keeps an integer: TRUE is stored as 1, anything else as 0, and only 1 reads as on.
TEST_F(MultiExtractTest, FederationIsAnIntegerOnlyOneOfWhichIsOn)
{
    WithConstraints(2);
    // Index 1 in the fixture is position 2 in the calls below.
    const KVRISpecObject_var& k2 = constraints_[1];
    struct Case {
        KVRBoolean given;
        int stored;
    };
    // The order gives each row something to show: FALSE has to replace the 1 left by TRUE, and 2
    // then meets a stored 0 and must leave it. Treating 2 as merely nonzero would store 1, and
    // passing it through would store 2.
    for (const Case& c : {Case{TRUE, 1}, Case{FALSE, 0}, Case{2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.given));
        EXPECT_EQ(interface_->SetFederation(c.given, 2), S_OK);
        EXPECT_EQ(Integer(k2, "Federation"), c.stored);
        // Neither TRUE nor FALSE, so a getter that reports S_OK without filling the output fails
        // the comparison.
        KVRBoolean on = 7;
        EXPECT_EQ(interface_->GetFederation(on, 2), S_OK);
        EXPECT_EQ(on, c.stored == 1 ? TRUE : FALSE);
    }
    // Planted directly because SetFederation cannot produce a 2, as the loop has shown. Such a
    // value does occur: AddMultiExtractConstraint stores the federation integer as given.
    PlantInteger(k2, "Federation", 2);
    KVRBoolean on = TRUE;
    EXPECT_EQ(interface_->GetFederation(on, 2), S_OK);
    EXPECT_EQ(on, FALSE) << "a stored 2 reads as off";
    EXPECT_EQ(StateOf(constraints_[0], "Federation"), State::Unvalued) << "the other constraint untouched";
    // An unvalued federation answers S_OK, whereas a position out of range answers E_FAIL; the
    // result code is what separates the two, since the output is FALSE in both.
    EXPECT_EQ(interface_->GetFederation(on, 1), S_OK) << "unvalued: off, and found";
    EXPECT_EQ(on, FALSE);
}

// Each setter writes the constraint at its position, only on change for the integers and booleans;
// a write the store refuses, a constraint out of reach or a bare element at the position fails with
// nothing changed.
TEST_F(MultiExtractTest, ConstraintWritesFailWhereTheyCannotStand)
{
    using M = KVRIWFXExtractMulti;
    // attr is the attribute that is refused and watched. comparesFirst marks setters that skip a
    // write of the value already stored; needsSet marks those also tried with the constraint's set
    // taken away.
    struct Case {
        const char* attr;
        std::function<HRESULT(M&, int)> call;
        bool comparesFirst;
        bool needsSet;
    };
    const KVRISpecObject_var support = Element("S");
    // The first three rows write plain integers and booleans and compare first. The other three
    // store an object or, for the distance threshold value, a parameter, and no claim is made here
    // about whether they repeat an identical write.
    const Case cases[] = {
        {"ExtractType", [](M& m, int p) { return m.SetExtractType(4, p); }, true, false},
        {"EXTRACTSOLIDE_COMPLEMENTAIRE", [](M& m, int p) { return m.SetComplementary(TRUE, p); }, true,
         false},
        {"Federation", [](M& m, int p) { return m.SetFederation(TRUE, p); }, true, false},
        {"EXTRACTSOLIDE_SUPPORT", [&](M& m, int p) { return m.SetSupport(support, p); }, false, true},
        {"MultiExtractConstraint", [&](M& m, int p) { return m.SetElement(support, p); }, false, true},
        {"DistanceThreshold", [](M& m, int p) { return m.SetDistanceThresholdValue(2.5, p); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        // Two new constraints for each row, so the value written by one row cannot make the next
        // look unchanged.
        Afresh(2);
        const KVRISpecObject_var bare = Element("Bare");
        // Appended after the two constraints, the bare element stands at position 3: in range, but
        // not a constraint.
        PlantObject(feature_, kList, bare);
        const KVRISpecObject_var& k2 = constraints_[1];
        const std::vector<std::string> watched = {c.attr};
        // Taken once before the failing calls and compared once after them, so a partial write by
        // any of them would show at the end.
        const std::string before = KVRStateLine(k2, watched) + KVRStateLine(bare, watched);

        // Faults are armed one at a time and lifted before the next, so each failure has a single
        // cause.
        KVRPlatformTest::SetRefuseWrites(k2, c.attr, true);
        EXPECT_EQ(c.call(*interface_, 2), E_FAIL) << "refused";
        KVRPlatformTest::SetRefuseWrites(k2, c.attr, false);
        KVRPlatformTest::SetNoAttrAccess(k2, true);
        EXPECT_EQ(c.call(*interface_, 2), E_FAIL) << "without the constraint's access";
        KVRPlatformTest::SetNoAttrAccess(k2, false);
        if (c.needsSet) {
            KVRPlatformTest::SetNoAttrSet(k2, true);
            EXPECT_EQ(c.call(*interface_, 2), E_FAIL) << "without the constraint's set";
            KVRPlatformTest::SetNoAttrSet(k2, false);
        }
        EXPECT_EQ(c.call(*interface_, 3), E_FAIL) << "a bare element takes no constraint's setting";
        EXPECT_EQ(KVRStateLine(k2, watched) + KVRStateLine(bare, watched), before);

        EXPECT_EQ(c.call(*interface_, 2), S_OK);
        EXPECT_NE(KVRStateLine(k2, watched), KVRStateLine(constraints_[0], watched)) << "only K2 written";
        // The same call again with the same value. It must succeed in each row, but only the
        // comparing setters are required to leave the constraint without a single event.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ(c.call(*interface_, 2), S_OK);
        KVRPlatformTest::TraceStore(false);
        if (c.comparesFirst) {
            EXPECT_TRUE(KVREventsOn(k2.get()).empty()) << "the same value again: nothing written";
        }
    }
}

// Values are planted straight into the constraint at position 2, so the getters are tested apart
// from the setters. Its neighbours stay unvalued and would expose a read at the wrong position.
TEST_F(MultiExtractTest, ReadsGiveTheStoredSettingsOfTheConstraintAtThePosition)
{
    WithConstraints(3);
    const KVRISpecObject_var& k2 = constraints_[1];
    const KVRISpecObject_var support = Element("S");
    PlantInteger(k2, "ExtractType", 3);
    PlantInteger(k2, "EXTRACTSOLIDE_COMPLEMENTAIRE", 1);
    PlantObject(k2, "EXTRACTSOLIDE_SUPPORT", support);
    EXPECT_EQ(interface_->GetExtractType(2), 3);
    EXPECT_EQ(interface_->GetComplementary(2), TRUE);
    EXPECT_EQ(interface_->GetExtractType(1), 0) << "unvalued";
    EXPECT_EQ(interface_->GetComplementary(3), FALSE);
    KVRISpecObject_var out;
    EXPECT_EQ(interface_->GetSupport(2, out), S_OK);
    EXPECT_EQ(out, support);
    // The handle still carries the support read from position 2, and S_OK comes back with it
    // unchanged. A caller that reuses a handle has to clear it first, or it will take the previous
    // support for this constraint's own.
    EXPECT_EQ(interface_->GetSupport(1, out), S_OK);
    EXPECT_EQ(out, support) << "an unvalued support leaves the handle";

    // A bare element at a position reads as a constraint holding nothing, whatever it stores.
    const KVRISpecObject_var foreign = Make("WFXExtract", "Bare");
    // The 9 is there to be ignored: position 4 must answer 0, so the entry's type has to be
    // checked before its attributes are read.
    PlantInteger(foreign, "ExtractType", 9);
    PlantObject(feature_, kList, foreign);
    EXPECT_EQ(interface_->GetExtractType(4), 0);
    EXPECT_EQ(NameOf(interface_->GetElement(4)), "-");
}

// One entry per stored constraint: one without element gives an empty entry; an empty list entry
// is skipped and fails the call. A position reads the element of the constraint stored there.
TEST_F(MultiExtractTest, ElementsOnePerConstraintAndAnElementByItsStoredPosition)
{
    PlantConstraint(Element("E1"));
    // A constraint with no element: it still counts as an entry at position 2, unlike the empty
    // slot made further down.
    PlantConstraint(nullptr);
    PlantConstraint(Element("E3"));
    KVRListValKVRISpecObject_var elements;
    // GetElements appends to the caller's list and does not clear it, so this entry must come out
    // first.
    elements.Append(Element("Before"));
    EXPECT_EQ(interface_->GetElements(elements), S_OK);
    EXPECT_EQ(Names(elements), "Before E1 - E3") << "appended, the second empty";
    EXPECT_EQ(NameOf(interface_->GetElement(2)), "-");
    EXPECT_EQ(NameOf(interface_->GetElement(3)), "E3");

    // Removing the object leaves its slot in the list, shown as "-" without brackets. The
    // positions after it do not move, so E3 stays at 3.
    KVRPlatformTest::Remove(constraints_[1]);
    ASSERT_EQ(List(), "[E1] - [E3]");
    KVRListValKVRISpecObject_var after;
    // E_FAIL does not mean the output is empty: the two elements found are still appended. The
    // listed order no longer matches the stored positions either, as E3 is second here but stored
    // at 3.
    EXPECT_EQ(interface_->GetElements(after), E_FAIL);
    EXPECT_EQ(Names(after), "E1 E3") << "the empty entry skipped, the others listed";
    EXPECT_EQ(NameOf(interface_->GetElement(3)), "E3") << "the constraint stored at 3, not the third listed";
    EXPECT_EQ(NameOf(interface_->GetElement(2)), "-");

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetElements(after), E_FAIL);
    EXPECT_EQ(NameOf(interface_->GetElement(1)), "-");
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
}

// The thresholds belong to the constraint: a value creates its literal there, and switching one off
// asks the constraint alone for an update.
TEST_F(MultiExtractTest, ThresholdsLiveOnTheConstraint)
{
    WithConstraints(2);
    const KVRISpecObject_var& k2 = constraints_[1];
    // The constraint has no angular threshold yet, so the setter must create the literal as well
    // as give it a value.
    EXPECT_EQ(interface_->SetAngularThresholdValue(12.0, 2), S_OK);
    const KVRISpecObject_var literal = Object(k2, "AngularThreshold");
    ASSERT_TRUE(literal);
    // The literal must carry the angle magnitude, matching the threshold it belongs to; a literal
    // of another kind would still hold the number 12.
    EXPECT_EQ(*kvr::LiteralMagnitude(literal.get()), kvr::Magnitude::Angle);
    EXPECT_EQ(StateOf(feature_, "AngularThreshold"), State::Unvalued) << "nothing on the multi-extract";
    EXPECT_EQ(StateOf(constraints_[0], "AngularThreshold"), State::Unvalued);
    double v = 0;
    EXPECT_EQ(interface_->GetAngularThresholdValue(v, 2), S_OK);
    EXPECT_EQ(v, 12.0);

    KVRBoolean active = FALSE;
    EXPECT_EQ(interface_->IsAngularThresholdActive(active, 2), S_OK);
    EXPECT_EQ(active, TRUE) << "a new literal is enabled";
    // Drops what creating the literal may have journaled, so that the flags collected below come
    // from switching it off.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->ActivateAngularThreshold(FALSE, 2), S_OK);
    // Collects who was flagged rather than how often: comparing with a list of one proves in a
    // single step that there was one request, that it went to K2, and that the multi-extract got
    // none.
    std::vector<const void*> flagged;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "KVRISpecObject::SetUpdateFlag") flagged.push_back(e.subject);
    EXPECT_EQ(flagged, (std::vector<const void*>{KVRIdentity(k2.get())}));
}

// --- the restricted interface ---

class MultiExtractPrivateTest : public KVRFeatureFixture<KVRIWFXExtractMultiPrivate> {
protected:
    MultiExtractPrivateTest() : KVRFeatureFixture("WFXMultiExtract") {}
    // The older form is an attribute of its own, the boolean "ResultType", beside the integer
    // "NewResultType". It is planted by hand because SetResultType clears it and writes the new
    // one.
    void PlantLegacy(bool value)
    {
        KVRPlatformTest::PlantDynamic(feature_, "ResultType", kvr::schema::ValueClass::Numeric, tk_boolean,
                                      kvr::Value{value ? 1LL : 0LL});
    }
    int ResultType()
    {
        // No test stores a 7, so an output left unfilled cannot pass for a stored type.
        int type = 7;
        EXPECT_EQ(interface_->GetResultType(type), S_OK);
        return type;
    }
};

// A ban never stored is a failure with the output set to FALSE, which lets a caller tell "not set"
// from "stored as off" by the result code.
TEST_F(MultiExtractPrivateTest, DomainMergingBanMustBeStored)
{
    KVRBoolean ban = TRUE;
    EXPECT_EQ(interface_->GetBanDomainMerging(ban), E_FAIL);
    EXPECT_EQ(ban, FALSE);
    EXPECT_EQ(interface_->SetBanDomainMerging(TRUE), S_OK);
    EXPECT_EQ(interface_->GetBanDomainMerging(ban), S_OK);
    EXPECT_EQ(ban, TRUE);
    KVRPlatformTest::SetRefuseWrites(feature_, "BanDomainMerging", true);
    // With writes refused, setting TRUE over a stored TRUE still succeeds because the comparison
    // comes first; FALSE needs a real write and fails.
    EXPECT_EQ(interface_->SetBanDomainMerging(TRUE), S_OK) << "the stored value: nothing to write";
    EXPECT_EQ(interface_->SetBanDomainMerging(FALSE), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "BanDomainMerging", false);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // The output held TRUE from the earlier read, so this shows it is reset even when the
    // attribute cannot be reached.
    EXPECT_EQ(interface_->GetBanDomainMerging(ban), E_FAIL);
    EXPECT_EQ(ban, FALSE);
    EXPECT_EQ(interface_->SetBanDomainMerging(FALSE), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
}

// The older boolean is read while it is stored, and goes only once the new value stands.
TEST_F(MultiExtractPrivateTest, ResultTypeMovesFromItsOlderForm)
{
    // The two forms disagree on purpose: 5 in the new one and TRUE in the older. Reading 1 shows
    // which has priority.
    PlantInteger(feature_, "NewResultType", 5);
    PlantLegacy(true);
    EXPECT_EQ(ResultType(), 1) << "the older form, the new one not read";

    // First failure point: the new value cannot be written, so the older one must not be cleared,
    // or the type would change although the call failed.
    KVRPlatformTest::SetRefuseWrites(feature_, "NewResultType", true);
    EXPECT_EQ(interface_->SetResultType(0), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "NewResultType", false);
    EXPECT_EQ(StateOf(feature_, "ResultType"), State::Valued) << "the older value kept";
    EXPECT_EQ(ResultType(), 1);

    // Second failure point: 0 can be written to the new form but the older boolean cannot be
    // cleared. Leaving the 0 would be a half-done move, so the 5 has to come back.
    KVRPlatformTest::SetRefuseWrites(feature_, "ResultType", true);
    EXPECT_EQ(interface_->SetResultType(0), E_FAIL) << "the older value cannot go";
    KVRPlatformTest::SetRefuseWrites(feature_, "ResultType", false);
    EXPECT_EQ(Integer(feature_, "NewResultType"), 5) << "the new value put back";
    EXPECT_EQ(ResultType(), 1);

    EXPECT_EQ(interface_->SetResultType(0), S_OK);
    EXPECT_EQ(StateOf(feature_, "ResultType"), State::Unvalued);
    EXPECT_EQ(Integer(feature_, "NewResultType"), 0);
    EXPECT_EQ(ResultType(), 0) << "read from the new form";
    // A value the boolean could not hold, now that only the integer is in use.
    EXPECT_EQ(interface_->SetResultType(3), S_OK);
    EXPECT_EQ(ResultType(), 3);

    // The older form takes priority again as soon as it is stored: the integer still holds 3, yet
    // the read gives 0.
    PlantLegacy(false);
    EXPECT_EQ(ResultType(), 0) << "an older FALSE reads as 0";
}

// When attribute access throws, the older boolean cannot be looked up and the read falls back to
// the integer: 4, not the 1 that the planted TRUE would give.
TEST_F(MultiExtractPrivateTest, ResultTypeWithoutAccessReadsTheNewFormAndLetsNothingOut)
{
    PlantInteger(feature_, "NewResultType", 4);
    PlantLegacy(true);
    KVRPlatformTest::SetAttrAccessThrows(feature_, true);
    int type = 0;
    // The inner check runs within the no-throw check, so both the result code and the absence of
    // an exception are tested by one call.
    EXPECT_NO_THROW(EXPECT_EQ(interface_->GetResultType(type), S_OK));
    EXPECT_EQ(type, 4);
    KVRPlatformTest::SetAttrAccessThrows(feature_, false);
}

} // namespace
