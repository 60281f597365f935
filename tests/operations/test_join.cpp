// The join: its first-element notices, lists, tolerances made on first read, and options.

#include "KVRFirstElementNotice.h"
#include "KVRIWFXAssemble.h"
#include "KVRIWFXFactory.h"
#include "KVRPlatformTestSurfaces.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

KVRIWFXAssemble_var Join(const KVRISpecObject_var& feature) { return KVRIWFXAssemble_var(feature); }

// The join fills the same table as the healing, but its count comes from the interface's own
// GetElementCount and not from the size of a read.
KVRFirstElementClass JoinClass()
{
    KVRFirstElementClass c{"WFXAssemble", "Elements", "KVRWFXAssembleExt", false,
                           {84, 98},      {138, 162}, {178, 210},          {227, 257}};
    c.Add = [](const KVRISpecObject_var& f, const KVRISpecObject_var& e) { return Join(f)->AddElement(e); };
    c.Remove = [](const KVRISpecObject_var& f, int position) { return Join(f)->RemoveElement(position); };
    c.Set = [](const KVRISpecObject_var& f, int position, const KVRISpecObject_var& e) {
        return Join(f)->SetElement(position, e);
    };
    c.Count = [](const KVRISpecObject_var& f, int& out) { return Join(f)->GetElementCount(out); };
    c.Read = [](const KVRISpecObject_var& f, KVRListValKVRISpecObject_var& out) {
        return Join(f)->GetElements(out);
    };
    return c;
}

TEST_F(KVRFirstElementNotice, JoinElementEditsNotifyTheFirstElement) { RunEdits(JoinClass()); }
TEST_F(KVRFirstElementNotice, JoinElementReadKeepsTheCallersEntries) { RunReads(JoinClass()); }

// The fixture keeps three spare points and a notifier on the join. Tests plant lists past the
// interface, act through it, then look at the store, the journal's outcome codes or the notices.
class JoinTest : public KVRFeatureFixture<KVRIWFXAssemble> {
protected:
    JoinTest() : KVRFeatureFixture("WFXAssemble") {}
    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        // The vector counts from 0 and the stored lists from 1: elements_[1] is B, yet after
        // planting {0, 1} it stands at position 2.
        for (const char* name : {"A", "B", "C"})
            elements_.push_back(Make("WFXPoint", name));
        AttachNotifier(feature_);
    }
    void TearDown() override
    {
        // The handles on the points are dropped before the base class tears down.
        elements_.clear();
        KVRFeatureFixture::TearDown();
    }

    // The outcome codes of the join since the journal was cleared, as "mode:line".
    static std::vector<std::string> Outcomes()
    {
        std::vector<std::string> codes;
        // The service name is tested first, so the arguments are only looked at for outcome
        // entries. The class name keeps out codes that other classes report, and the order of the
        // journal is kept.
        for (const auto& e : Journal())
            if (e.service == "KVRError::GetReturn" && e.args.at(1) == "KVRWFXAssembleExt")
                codes.push_back(e.args.at(0) + ":" + e.args.at(2));
        return codes;
    }
    static std::vector<std::string> Notices()
    {
        std::vector<std::string> told;
        for (const auto& e : Journal())
            if (e.service == "KVRIMMNotifier::NotifyReplace")
                told.push_back(e.args.at(0) + " " + e.args.at(1));
        return told;
    }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + (list[i] ? list[i]->GetFeatureName().str() : std::string("0"));
        return text;
    }
    // A negative index plants a null entry: {0, -1, 1} stores A, null, B. That is how tests get a
    // null into a list without relying on the join's own add methods.
    void PlantElements(const std::string& attr, std::initializer_list<int> which)
    {
        PlantEmptyList(feature_, attr);
        for (const int i : which)
            PlantObject(feature_, attr, KVRBaseUnknown_var(i < 0 ? KVRISpecObject_var() : elements_[i]));
    }
    // Tests take this number before and after a call, so they notice a parameter that was made
    // needlessly as well as one left behind by a failure.
    int Literals(const char* lateType) const { return LiveFeatures(container_, lateType); }

    std::vector<KVRISpecObject_var> elements_;
};

TEST_F(JoinTest, TheElementListSkipsNullEntriesAndKeepsTheCallersOnes)
{
    PlantElements("Elements", {0, -1, 1});
    // Both lists start with C, so one comparison shows that the reads append to the caller's
    // entries and how each treats the null: GetElements gives "C A 0 B", GetElementList gives "C A
    // B".
    KVRListValKVRISpecObject_var withNulls, list;
    withNulls.Append(elements_[2]);
    list.Append(elements_[2]);
    EXPECT_EQ(interface_->GetElements(withNulls), S_OK);
    EXPECT_EQ(interface_->GetElementList(list), S_OK);
    EXPECT_EQ(Names(withNulls), "C A 0 B");
    EXPECT_EQ(Names(list), "C A B");

    int count = 0, position = -1;
    EXPECT_EQ(interface_->GetNbElements(count), S_OK);
    // The null counts as an element and holds a position, which is why B is found at 3 and not at
    // 2.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(interface_->GetElementPosition(elements_[1], position), S_OK);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(interface_->GetElementPosition(elements_[2], position), S_OK);
    // C is not in the list. That is no failure: the position becomes 0, which no entry can have
    // because positions start at 1.
    EXPECT_EQ(position, 0);
    KVRISpecObject_var element;
    EXPECT_EQ(interface_->GetElement(element, 1), S_OK);
    EXPECT_EQ(element, elements_[0]);

    // Without access: the count fails with its line, the others leave their out-values alone.
    SetNoAttrAccess(feature_, true);
    ClearJournal();
    // Both start at 7, a number none of these reads would give, so an untouched argument can be
    // told from a fresh result.
    count = position = 7;
    EXPECT_EQ(interface_->GetNbElements(count), E_FAIL);
    EXPECT_EQ(interface_->GetElementCount(count), S_OK);
    EXPECT_EQ(interface_->GetElementPosition(elements_[0], position), S_OK);
    EXPECT_EQ(interface_->GetElement(element, 1), S_OK);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(position, 7);
    EXPECT_EQ(element, elements_[0]);
    // Four calls leave one code, so only the failing GetNbElements reports its outcome. The
    // leading 0 goes with a failure; the successful call below gives a 1 and another line.
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"0:112"});
    SetNoAttrAccess(feature_, false);
    ClearJournal();
    EXPECT_EQ(interface_->GetNbElements(count), S_OK);
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"1:124"});
}

TEST_F(JoinTest, ReplaceAndRemoveAllSendNoNoticeAndGiveARefusalBack)
{
    PlantElements("Elements", {0, 1});
    ClearJournal();
    EXPECT_EQ(interface_->ReplaceElement(elements_[2], 1), S_OK);
    EXPECT_EQ(Object(feature_, "Elements", 1), elements_[2]);
    SetRefuseWrites(feature_, "Elements", true);
    // Both edits would change the list, so both must pass the refusal on and leave C and B as they
    // were.
    EXPECT_EQ(interface_->ReplaceElement(elements_[0], 1), E_FAIL);
    EXPECT_EQ(interface_->RemoveAllElements(), E_FAIL);
    EXPECT_EQ(Count(feature_, "Elements"), 2);
    EXPECT_EQ(Object(feature_, "Elements", 1), elements_[2]);
    SetRefuseWrites(feature_, "Elements", false);
    EXPECT_EQ(interface_->RemoveAllElements(), S_OK);
    EXPECT_EQ(Count(feature_, "Elements"), 0);
    // No notice is expected even though the first element was replaced and later removed with the
    // rest. Callers that depend on a notice do not get one from these two methods.
    EXPECT_TRUE(Notices().empty());
}

TEST_F(JoinTest, ReplaceAndRemoveAllWithNothingToDoSucceedUnderARefusingStore)
{
    PlantElements("Elements", {0, 1});
    SetRefuseWrites(feature_, "Elements", true);
    // B already stands at position 2, so there is nothing to write and the refusing store is not
    // met. Putting B at position 1, where A stands, does need a write and fails.
    EXPECT_EQ(interface_->ReplaceElement(elements_[1], 2), S_OK) << "already at that position";
    EXPECT_EQ(interface_->ReplaceElement(elements_[1], 1), E_FAIL);
    EXPECT_EQ(interface_->ReplaceElement(elements_[1], 3), E_FAIL) << "a position the list does not hold";
    EXPECT_EQ(Object(feature_, "Elements", 1), elements_[0]);
    SetRefuseWrites(feature_, "Elements", false);
    // The list is emptied with writes allowed, so the next call meets an empty list under a
    // refusing store and must succeed without writing.
    EXPECT_EQ(interface_->RemoveAllElements(), S_OK);
    SetRefuseWrites(feature_, "Elements", true);
    EXPECT_EQ(interface_->RemoveAllElements(), S_OK) << "nothing to remove";
    SetRefuseWrites(feature_, "Elements", false);
    SetNoAttrAccess(feature_, true);
    // The list is already empty here, yet the call fails: having nothing to remove counts as
    // success only while the attribute can be reached.
    EXPECT_EQ(interface_->RemoveAllElements(), E_FAIL);
    EXPECT_EQ(interface_->ReplaceElement(elements_[1], 1), E_FAIL);
    SetNoAttrAccess(feature_, false);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(JoinTest, AnUnresolvedElementKeyFailsTheCountedReadButNotThePlainCount)
{
    PlantElements("Elements", {0, 1});
    SetKeyUnresolvable("WFXAssemble", "Elements", true);
    ClearJournal();
    int counted = 7, count = 7;
    KVRListValKVRISpecObject_var list;
    EXPECT_EQ(interface_->GetNbElements(counted), E_FAIL);
    EXPECT_EQ(interface_->GetElements(list), E_FAIL);
    // The plain count succeeds and sets 0, though two elements are stored. Under blocked access it
    // leaves the caller's value alone, so the two obstacles look different to a caller.
    EXPECT_EQ(interface_->GetElementCount(count), S_OK);
    EXPECT_EQ(interface_->RemoveAllElements(), E_FAIL);
    SetKeyUnresolvable("WFXAssemble", "Elements", false);
    EXPECT_EQ(counted, 7);
    EXPECT_EQ(count, 0) << "the count of what the key reaches";
    EXPECT_EQ(list.Size(), 0);
    // The two counted reads report a line each. RemoveAllElements fails as well but adds no code,
    // so its failure shows only in the returned result.
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"0:112", "0:84"}));
    EXPECT_EQ(Count(feature_, "Elements"), 2);
}

TEST_F(JoinTest, RemovalsOfSubElementsAndElementsToFederateCheckThePosition)
{
    PlantElements("SubElementsToRemove", {0, 1});
    PlantElements("ElementsToFederate", {0, 1});
    for (const char* attr : {"SubElementsToRemove", "ElementsToFederate"}) {
        SCOPED_TRACE(attr);
        const bool sub = std::string(attr) == "SubElementsToRemove";
        // One lambda hides which of the two removal methods is meant, so both lists go through
        // identical checks.
        auto remove = [&](int position) {
            return sub ? interface_->RemoveSubElementToRemove(position)
                       : interface_->RemoveElementToFederate(position);
        };
        // Two entries are stored, so 0 and 3 are just outside. Here such a position is a failure,
        // whereas the healing's lists answer S_OK.
        EXPECT_EQ(remove(0), E_FAIL);
        EXPECT_EQ(remove(3), E_FAIL);
        EXPECT_EQ(Count(feature_, attr), 2);
        EXPECT_EQ(remove(1), S_OK);
        // B has moved up to position 1 after A was removed, so later positions shift and a caller
        // removing several should go from the end.
        EXPECT_EQ(Object(feature_, attr, 1), elements_[1]);
        int count = 0;
        EXPECT_EQ(sub ? interface_->GetNbSubElementsToRemove(count)
                      : interface_->GetNbElementsToFederate(count),
                  S_OK);
        EXPECT_EQ(count, 1);
    }
    SetNoAttrAccess(feature_, true);
    int count = 0;
    EXPECT_EQ(interface_->GetNbSubElementsToRemove(count), E_FAIL);
    EXPECT_EQ(interface_->AddElementToFederate(elements_[0]), E_FAIL);
}

TEST_F(JoinTest, TheMergingDistanceIsMadeOnceAtTheResolutionWithItsRange)
{
    // The resolution is set to 0.02 before the first read, so the value, the stored length and the
    // step of the range can all be checked against it.
    GeoFactory(container_)->SetModelResolution(0, 0.02);
    SetToleranceScale(container_, 3.0);
    const int before = Literals("KvpLength");
    double value = 0;
    ClearJournal();
    EXPECT_EQ(interface_->GetDevUserValue(value), S_OK);
    EXPECT_EQ(value, 0.02);
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"1:334"});
    EXPECT_EQ(Literals("KvpLength"), before) << "reading the value creates nothing";

    KVRIKpvParm_var distance;
    EXPECT_EQ(interface_->GetDevUser(distance), S_OK);
    ASSERT_TRUE(distance);
    EXPECT_EQ(distance->GetName().str(), "MergeDist");
    EXPECT_EQ(KVRIParmAsStored_var(distance)->GetStoredValue(), 0.02);
    // The new parameter is stored on the join, and that is what lets the second read return the
    // same one and raise the count by one only.
    EXPECT_EQ(Object(feature_, "DevUser"), KVRISpecObject_var(distance));
    const kvr::RangeRecord* range = AppliedRange(KVRBaseUnknown_var(distance));
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->bounded);
    EXPECT_EQ(range->low, 0.0);
    EXPECT_EQ(range->lowKind, 2);
    EXPECT_DOUBLE_EQ(range->high, 0.3);
    EXPECT_EQ(range->highKind, 1);
    EXPECT_TRUE(range->stepped);
    EXPECT_EQ(range->step, 0.02);

    KVRIKpvParm_var again;
    EXPECT_EQ(interface_->GetDevUser(again), S_OK);
    EXPECT_EQ(again, distance);
    EXPECT_EQ(Literals("KvpLength"), before + 1);
    // Once the parameter exists the value is read from it: after the change the join answers 0.5
    // and no longer the resolution of 0.02.
    KVRIParmAsStored_var(distance)->SetStoredValue(0.5);
    EXPECT_EQ(interface_->GetDevUserValue(value), S_OK);
    EXPECT_EQ(value, 0.5);
}

TEST_F(JoinTest, TheMergingDistanceNeedsBothFactoriesAndIsUnboundedWithoutRanges)
{
    const int before = Literals("KvpLength");
    KVRIKpvParm_var distance;
    SetNoGeoFactory(true);
    ClearJournal();
    double value = 9;
    // Without the geometric factory even the plain value cannot be had, and the caller's 9 stays.
    EXPECT_EQ(interface_->GetDevUserValue(value), E_FAIL);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"0:330"});
    EXPECT_EQ(interface_->GetDevUser(distance), E_FAIL);
    EXPECT_FALSE(distance);
    SetNoGeoFactory(false);
    // The geometric factory is back and only the private one is off, so this failure belongs to
    // making the parameter. The angular tolerance needs that factory too.
    SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(interface_->GetDevUser(distance), E_FAIL);
    KVRIKpvParm_var tolerance;
    EXPECT_EQ(interface_->GetAngularTolerance(tolerance), E_FAIL);
    SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
    // None of the failures may leave a length behind or write the attribute.
    EXPECT_EQ(Literals("KvpLength"), before);
    EXPECT_EQ(StateOf(feature_, "DevUser"), State::Unvalued);

    // A missing range factory is tolerated, unlike the other two: the distance is made and stored,
    // just without a range.
    ASSERT_TRUE(kvr::SetRangeFactoryOff(container_.get(), true));
    EXPECT_EQ(interface_->GetDevUser(distance), S_OK);
    ASSERT_TRUE(distance);
    EXPECT_EQ(AppliedRange(KVRBaseUnknown_var(distance)), nullptr);
    EXPECT_EQ(Object(feature_, "DevUser"), KVRISpecObject_var(distance));
}

TEST_F(JoinTest, TheTolerancesLeaveTheCallersHandleUntilOneIsReadOrMade)
{
    const KVRIKpvParm_var given =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateLengthLiteral(1.0, "Given");
    using Get = HRESULT (KVRIWFXAssemble::*)(KVRIKpvParm_var&);
    struct Row {
        const char* attr;
        Get get;
        // The name of the factory method that makes this tolerance, needed to switch off that one
        // creator.
        const char* creator;
    };
    for (const Row& row :
         {Row{"DevUser", &KVRIWFXAssemble::GetDevUser, "CreateLengthLiteral"},
          Row{"AngularTolerance", &KVRIWFXAssemble::GetAngularTolerance, "CreateAngleLiteralRadians"}}) {
        const char* attr = row.attr;
        const Get get = row.get;
        SCOPED_TRACE(attr);
        KVRIKpvParm_var out = given;
        SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
        // Two failures with the same code treat the handle differently. With no factory nothing is
        // assigned and the given parameter stays; with a factory whose creator yields none, the
        // handle is emptied.
        EXPECT_EQ((interface_.get()->*get)(out), E_FAIL);
        EXPECT_EQ(out, given) << "nothing stored, nothing made";
        SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), row.creator, true));
        EXPECT_EQ((interface_.get()->*get)(out), E_FAIL);
        EXPECT_FALSE(out) << "the factory's none is handed out";
        kvr::SetCreatorMakesNone(container_.get(), row.creator, false);

        // A stored feature that is no parameter reads as none and a new one is made.
        PlantObject(feature_, attr, KVRBaseUnknown_var(elements_[0]));
        out = given;
        EXPECT_EQ((interface_.get()->*get)(out), S_OK);
        ASSERT_TRUE(out);
        EXPECT_NE(out, given);
        // The new parameter has taken the place of the planted point A in the attribute.
        EXPECT_EQ(Object(feature_, attr), KVRISpecObject_var(out));
    }
}

TEST_F(JoinTest, AMadeToleranceTheStoreRefusesIsStillHandedOut)
{
    SetRefuseWrites(feature_, "DevUser", true);
    SetRefuseWrites(feature_, "AngularTolerance", true);
    KVRIKpvParm_var distance, tolerance;
    // The test asks for any failure code, not one in particular. A failed result does not mean an
    // empty handle here, so a caller has to look at both.
    EXPECT_TRUE(FAILED(interface_->GetDevUser(distance)));
    EXPECT_TRUE(distance);
    EXPECT_TRUE(FAILED(interface_->GetAngularTolerance(tolerance)));
    EXPECT_TRUE(tolerance);
    EXPECT_EQ(StateOf(feature_, "DevUser"), State::Unvalued);
}

TEST_F(JoinTest, AnInvalidToleranceObjectReachesTheCallerAndLeavesNoDistanceBehind)
{
    const int before = Literals("KvpLength");
    SetToleranceInvalid(container_);
    KVRIKpvParm_var distance;
    bool raised = false;
    // The error must leave GetDevUser as an exception. The flag stays false if nothing is thrown
    // or the error is of another kind, so both cases fail the check below.
    try {
        interface_->GetDevUser(distance);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        raised = caught->IsAKindOf("KVRToleranceError");
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(distance);
    // The count is back where it began, so no length outlives the exception and the attribute
    // stays unwritten.
    EXPECT_EQ(Literals("KvpLength"), before);
    EXPECT_EQ(StateOf(feature_, "DevUser"), State::Unvalued);
}

TEST_F(JoinTest, TheAngularToleranceReadsFiveDegreesUntilMadeAtHalfADegree)
{
    const int before = Literals("KvpAngle");
    double value = 0;
    ClearJournal();
    EXPECT_EQ(interface_->GetAngularToleranceValue(value), S_OK);
    // While nothing is stored the value reads 5.0 and no angle is made. Asking for the parameter
    // makes one at 0.5, so merely calling GetAngularTolerance changes what later value reads
    // return.
    EXPECT_EQ(value, 5.0);
    EXPECT_EQ(Literals("KvpAngle"), before);
    KVRIKpvParm_var tolerance;
    EXPECT_EQ(interface_->GetAngularTolerance(tolerance), S_OK);
    ASSERT_TRUE(tolerance);
    EXPECT_EQ(tolerance->GetName().str(), "AngularTolerance");
    EXPECT_EQ(interface_->GetAngularToleranceValue(value), S_OK);
    EXPECT_DOUBLE_EQ(value, 0.5);
    // Both value reads end on the same code, whether the number is the fallback or comes from the
    // parameter. The call between them that makes the parameter adds none.
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"1:420", "1:420"}));
    const kvr::RangeRecord* range = AppliedRange(KVRBaseUnknown_var(tolerance));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->low, 0.0);
    EXPECT_EQ(range->lowKind, 2);
    EXPECT_EQ(range->high, 180.0);
    EXPECT_EQ(range->highKind, 2);
    EXPECT_EQ(range->step, 1.0);
    KVRIKpvParm_var again;
    EXPECT_EQ(interface_->GetAngularTolerance(again), S_OK);
    EXPECT_EQ(again, tolerance);
}

TEST_F(JoinTest, TheModeMakesTheToleranceAndSwitchesItsApplicability)
{
    // Starting from TRUE proves that the unvalued mode is really written to the argument as FALSE.
    KVRBoolean mode = TRUE;
    EXPECT_EQ(interface_->GetAngularToleranceMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    // FALSE is already what the unvalued mode reads as, yet setting it stores the mode and makes
    // the tolerance, which is marked inapplicable.
    EXPECT_EQ(interface_->SetAngularToleranceMode(FALSE), S_OK);
    const KVRIKpvParm_var tolerance(Object(feature_, "AngularTolerance"));
    ASSERT_TRUE(tolerance);
    EXPECT_EQ(tolerance->IsInapplicable(), TRUE);
    EXPECT_EQ(StateOf(feature_, "AngularToleranceMode"), State::Valued);
    // Tracing starts only now, so the one expected write is the change from FALSE to TRUE. The
    // repeated TRUE writes nothing, and changing the applicability does not show up as a store
    // write either.
    TraceStore(true);
    ClearJournal();
    EXPECT_EQ(interface_->SetAngularToleranceMode(TRUE), S_OK);
    EXPECT_EQ(tolerance->IsInapplicable(), FALSE);
    EXPECT_EQ(interface_->SetAngularToleranceMode(TRUE), S_OK);
    EXPECT_EQ(JournalCount("store.write"), 1) << "the mode is written only when it changes";
    EXPECT_EQ(interface_->GetAngularToleranceMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);
    // Switching the mode reuses the stored tolerance and does not replace it.
    EXPECT_EQ(Object(feature_, "AngularTolerance"), KVRISpecObject_var(tolerance));
}

TEST_F(JoinTest, AModeWhoseToleranceCannotBeHadIsTakenBack)
{
    const int before = Literals("KvpAngle");
    SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(interface_->SetAngularToleranceMode(TRUE), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "AngularToleranceMode"), State::Unvalued);
    SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
    // Only the tolerance is refused and the mode could still be written, so an unvalued mode
    // afterwards shows that a failed call leaves no half-made setting. GetAngularTolerance, by
    // contrast, hands out a tolerance the store refused.
    SetRefuseWrites(feature_, "AngularTolerance", true);
    EXPECT_TRUE(FAILED(interface_->SetAngularToleranceMode(TRUE)));
    EXPECT_EQ(StateOf(feature_, "AngularToleranceMode"), State::Unvalued);
    EXPECT_EQ(Literals("KvpAngle"), before) << "the tolerance nobody holds is gone";
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetAngularToleranceMode(TRUE), E_FAIL);
}

TEST_F(JoinTest, OptionsKeepTheCallersValueUntilStoredAndTheToggleStartsFromFalse)
{
    // The value 7 is neither TRUE nor FALSE, so it shows that an option never stored leaves the
    // argument alone. S_OK alone does not tell a caller that a value was read.
    KVRBoolean connex = 7, invert = 7;
    EXPECT_EQ(interface_->GetConnex(connex), S_OK);
    EXPECT_EQ(connex, 7);
    EXPECT_EQ(interface_->SetConnex(TRUE), S_OK);
    EXPECT_EQ(interface_->GetConnex(connex), S_OK);
    EXPECT_EQ(connex, TRUE);

    // The direction was never stored and counts as FALSE, so the first toggle gives TRUE and the
    // second returns to FALSE.
    EXPECT_EQ(interface_->InvertDirection(), S_OK);
    EXPECT_EQ(interface_->GetInvertDirection(invert), S_OK);
    EXPECT_EQ(invert, TRUE);
    EXPECT_EQ(interface_->InvertDirection(), S_OK);
    EXPECT_EQ(interface_->GetInvertDirection(invert), S_OK);
    EXPECT_EQ(invert, FALSE);

    int propagation = 4;
    EXPECT_EQ(interface_->GetFederationPropagation(propagation), S_OK);
    EXPECT_EQ(propagation, 4);
    EXPECT_EQ(interface_->SetFederationPropagation(2), S_OK);
    EXPECT_EQ(interface_->GetFederationPropagation(propagation), S_OK);
    EXPECT_EQ(propagation, 2);
    SetRefuseWrites(feature_, "HealingMode", true);
    EXPECT_EQ(interface_->SetHealingMode(TRUE), E_FAIL);
}

TEST_F(JoinTest, ManifoldAndTangencyContinuityReadUnvaluedAsFalseWithTheirOwnCodes)
{
    KVRBoolean manifold = TRUE, continuity = TRUE;
    ClearJournal();
    // Both options read FALSE while unvalued, but GetManifold fails and GetTangencyContinuity
    // succeeds, so their result codes cannot be treated alike.
    EXPECT_EQ(interface_->GetManifold(manifold), E_FAIL);
    EXPECT_EQ(manifold, FALSE);
    EXPECT_EQ(interface_->GetTangencyContinuity(continuity), S_OK);
    EXPECT_EQ(continuity, FALSE);
    EXPECT_EQ(interface_->SetManifold(TRUE), S_OK);
    EXPECT_EQ(interface_->GetManifold(manifold), S_OK);
    EXPECT_EQ(manifold, TRUE);
    SetNoAttrAccess(feature_, true);
    continuity = 7;
    EXPECT_EQ(interface_->GetManifold(manifold), E_FAIL);
    // The stored TRUE is hidden without access and the argument becomes FALSE, while the other
    // getter fails and leaves its 7 in place.
    EXPECT_EQ(manifold, FALSE);
    EXPECT_EQ(interface_->GetTangencyContinuity(continuity), E_FAIL);
    EXPECT_EQ(continuity, 7);
    // Six calls leave four codes: one for each of the three failures and one for a success.
    // GetManifold fails with 456 when unvalued and with 450 without access, so the line tells the
    // causes apart where the result does not.
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"0:456", "1:446", "0:450", "0:473"}));
}

} // namespace
