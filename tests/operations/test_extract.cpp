// The extract's plain inputs and its up-to elements, and the boundary feature: values stored as
// given, writes on change where the interface compares, refusals passed on, and what each getter
// answers without attribute access.

#include "KVRIWFXBoundary.h"
#include "KVRIWFXExtractSolide.h"
#include "KVRIWFXExtractSolideUpToElement.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// The store writes of `attr` on `feature` since the journal was cleared with the trace on.
int WritesOf(const KVRISpecObject_var& feature, const std::string& attr)
{
    const auto events = KVREventsOn(KVRIdentity(feature.get()));
    // The space after the name is part of the prefix, so a longer attribute name is not counted
    // with a shorter one: counting "Boundary" passes over an event that starts with
    // "BoundaryOrientationFrom ".
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const std::string& e) { return e.rfind(attr + " ", 0) == 0; }));
}

class ExtractTest : public KVRFeatureFixture<KVRIWFXExtractSolide> {
protected:
    ExtractTest() : KVRFeatureFixture("WFXExtract") {}
    // Call this after the writes that prepare a test. Clearing the journal drops their events, so
    // WritesOf counts only what the calls from here on send to the store.
    void Trace()
    {
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
    }
};

TEST_F(ExtractTest, FederationAnswersThroughTheOutcomeCodeAlsoWithoutAccess)
{
    // The start value 7 is neither TRUE nor FALSE, so a getter that answered S_OK without filling
    // its argument would show.
    KVRBoolean federation = 7;
    EXPECT_EQ(interface_->GetFederation(federation), S_OK);
    EXPECT_EQ(federation, FALSE) << "unvalued";
    EXPECT_EQ(interface_->SetFederation(TRUE), S_OK);
    EXPECT_EQ(interface_->GetFederation(federation), S_OK);
    EXPECT_EQ(federation, TRUE);

    // TRUE is still stored when access is withdrawn, and the variable is set to TRUE again below.
    // The FALSE read back can therefore come neither from the store nor from the earlier call.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    KVRPlatformTest::ClearJournal();
    federation = TRUE;
    EXPECT_EQ(interface_->GetFederation(federation), S_OK);
    EXPECT_EQ(federation, FALSE);
    // This has to be an ASSERT: with no matching entry the loop below would check nothing and the
    // test would still pass. The journal was cleared just before the getter, so the one entry
    // belongs to that call.
    ASSERT_EQ(KVRPlatformTest::JournalCount("KVRError::GetReturn"), 1);
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "KVRError::GetReturn") {
            EXPECT_EQ(e.subject, nullptr);
            EXPECT_EQ(e.args, (std::vector<std::string>{"1", "KVRWFXExtractSolideExt", "269"}));
        }
    // Without access the getter reads FALSE. A setter that compared with that reading would find
    // nothing to change and answer S_OK, so the failure must be reported before any such
    // comparison.
    EXPECT_EQ(interface_->SetFederation(FALSE), E_FAIL);
}

TEST_F(ExtractTest, ExtractTypeWrittenOnChangeAndRefusalsPassedOn)
{
    EXPECT_EQ(interface_->GetExtractType(), 0) << "fresh";
    EXPECT_EQ(interface_->SetExtractType(3), S_OK);
    EXPECT_EQ(interface_->GetExtractType(), 3);
    Trace();
    EXPECT_EQ(interface_->SetExtractType(3), S_OK);
    EXPECT_EQ(WritesOf(feature_, "ExtractType"), 0) << "the stored value is not written again";

    // A refused write fails and leaves the stored kind.
    KVRPlatformTest::SetRefuseWrites(feature_, "ExtractType", true);
    // Any failing code is accepted here because the refusal comes from the store, whereas missing
    // access, further down, has to give exactly E_FAIL. The value 5 differs from the stored 3, so
    // the call cannot end early as unchanged.
    EXPECT_TRUE(FAILED(interface_->SetExtractType(5)));
    KVRPlatformTest::SetRefuseWrites(feature_, "ExtractType", false);
    EXPECT_EQ(interface_->GetExtractType(), 3);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetExtractType(5), E_FAIL);
    // The stored 3 is out of reach now, and the answer is the same 0 as for a fresh feature. A
    // caller cannot tell the two cases apart from this getter.
    EXPECT_EQ(interface_->GetExtractType(), 0);
}

TEST_F(ExtractTest, ElementsAndFlagsAsStored)
{
    const auto element = Make("WFXLine"), support = Make("WFXPlane");
    EXPECT_FALSE(interface_->GetElement());
    EXPECT_EQ(interface_->SetElement(element), S_OK);
    EXPECT_EQ(interface_->SetSupport(support), S_OK);
    EXPECT_TRUE(interface_->GetElement() == element);
    EXPECT_TRUE(interface_->GetSupport() == support);
    EXPECT_EQ(interface_->SetElement(nullptr), S_OK);
    // The getter returns a null handle for an unvalued attribute and for a valued null one, so the
    // state is read from the store to tell them apart.
    EXPECT_EQ(StateOf(feature_, "ExtractElem"), State::ValuedNull) << "a null handle writes a null value";
    EXPECT_FALSE(interface_->GetElement());

    EXPECT_EQ(interface_->GetComplementary(), FALSE);
    EXPECT_EQ(interface_->SetComplementary(TRUE), S_OK);
    EXPECT_EQ(interface_->GetComplementary(), TRUE);
    Trace();
    EXPECT_EQ(interface_->SetComplementary(TRUE), S_OK);
    // Federation has no value yet in this test. The first FALSE is written although an unvalued
    // attribute also reads as FALSE, and the second finds it stored, which gives one write for two
    // calls. Complementary already held TRUE before the trace began, hence none.
    EXPECT_EQ(interface_->SetFederation(FALSE), S_OK);
    EXPECT_EQ(interface_->SetFederation(FALSE), S_OK);
    EXPECT_EQ(WritesOf(feature_, "EXTRACTSOLIDE_COMPLEMENTAIRE"), 0);
    EXPECT_EQ(WritesOf(feature_, "Federation"), 1);

    // This switch goes by type and attribute name, not by feature, so it is lifted again right
    // after the check. FALSE differs from the stored TRUE, so the setter does have something to
    // write.
    KVRPlatformTest::SetKeyUnresolvable("WFXExtract", "EXTRACTSOLIDE_COMPLEMENTAIRE", true);
    EXPECT_EQ(interface_->SetComplementary(FALSE), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXExtract", "EXTRACTSOLIDE_COMPLEMENTAIRE", false);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetSupport(element), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    // A support and a TRUE flag are stored at this point, so the null handle and FALSE below
    // result from the missing access and not from empty attributes.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_FALSE(interface_->GetSupport());
    EXPECT_EQ(interface_->GetComplementary(), FALSE);
    EXPECT_EQ(interface_->SetElement(element), E_FAIL);
    EXPECT_EQ(interface_->SetComplementary(FALSE), E_FAIL);
}

// --- up-to elements ---

class ExtractUpToTest : public KVRFeatureFixture<KVRIWFXExtractSolideUpToElement> {
protected:
    // The same feature type as in ExtractTest, reached through its up-to interface.
    ExtractUpToTest() : KVRFeatureFixture("WFXExtract") {}
};

TEST_F(ExtractUpToTest, ListKeptInTheOrderOfTheAdds)
{
    const auto a = Make("WFXPlane"), b = Make("WFXPlane"), c = Make("WFXPlane"), held = Make("WFXPoint");
    KVRListValKVRISpecObject_var out;
    // An entry placed beforehand shows whether the getter clears the caller's list or adds to it.
    out.Append(held);
    EXPECT_EQ(interface_->GetUpToElements(out), S_OK);
    EXPECT_EQ(out.Size(), 1) << "nothing stored: the caller's list as it was";

    for (const auto& e : {a, b, a, c})
        EXPECT_EQ(interface_->AddUpToElement(e), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "UpToElements"), 4) << "a repeated element is listed twice";
    // Positions count from 1. The adds gave a b a c, removing position 2 leaves a a c, and the
    // null planted below makes a fourth stored entry that the getter leaves out.
    EXPECT_EQ(interface_->RemoveUpToElement(2), S_OK);
    EXPECT_EQ(interface_->RemoveUpToElement(9), E_FAIL) << "the store's answer for a missing position";
    PlantObject(feature_, "UpToElements", KVRBaseUnknown_var());
    EXPECT_EQ(interface_->GetUpToElements(out), S_OK);
    ASSERT_EQ(out.Size(), 4) << "appended after the caller's entry, the null one skipped";
    EXPECT_TRUE(out[1] == held && out[2] == a && out[3] == a && out[4] == c);

    // Position 0 stands for the whole list: all four stored entries go, the null one included.
    EXPECT_EQ(interface_->RemoveUpToElement(0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "UpToElements"), 0);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetUpToElements(out), S_OK);
    EXPECT_EQ(out.Size(), 4);
    EXPECT_EQ(interface_->AddUpToElement(a), E_FAIL);
    // The list is already empty, yet clearing it still fails when the attribute cannot be reached.
    // Each switch is lifted before the next is set, so every failure below has a single cause.
    EXPECT_EQ(interface_->RemoveUpToElement(0), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->AddUpToElement(a), E_FAIL);
    EXPECT_EQ(interface_->RemoveUpToElement(1), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    KVRPlatformTest::SetKeyUnresolvable("WFXExtract", "UpToElements", true);
    EXPECT_EQ(interface_->RemoveUpToElement(0), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXExtract", "UpToElements", false);
}

TEST_F(ExtractUpToTest, RemovingOneOfThreeKeepsTheOthersInOrder)
{
    // Three different elements, unlike the repeated one above, make any change of order visible: c
    // has to move from position 3 to position 2.
    const auto a = Make("WFXPlane"), b = Make("WFXPlane"), c = Make("WFXPlane");
    for (const auto& e : {a, b, c})
        EXPECT_EQ(interface_->AddUpToElement(e), S_OK);
    EXPECT_EQ(interface_->RemoveUpToElement(2), S_OK);
    KVRListValKVRISpecObject_var out;
    EXPECT_EQ(interface_->GetUpToElements(out), S_OK);
    ASSERT_EQ(out.Size(), 2);
    EXPECT_TRUE(out[1] == a && out[2] == c);
}

TEST_F(ExtractUpToTest, ModeWrittenOnChange)
{
    KVRBoolean mode = 7;
    EXPECT_EQ(interface_->GetUpToMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    EXPECT_EQ(interface_->SetUpToMode(TRUE), S_OK);
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->SetUpToMode(TRUE), S_OK);
    EXPECT_EQ(WritesOf(feature_, "UpToMode"), 0);
    EXPECT_EQ(interface_->GetUpToMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetUpToMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    // The getter has just read FALSE for want of access, so asking for FALSE must fail and not
    // pass as unchanged.
    EXPECT_EQ(interface_->SetUpToMode(FALSE), E_FAIL);
}

// --- boundary ---

class BoundaryTest : public KVRFeatureFixture<KVRIWFXBoundary> {
protected:
    BoundaryTest() : KVRFeatureFixture("WFXBoundary") {}
};

TEST_F(BoundaryTest, UnvaluedReadingsAlsoWithoutAccess)
{
    // Both passes use the same feature, and the order matters: the second plants values unlike the
    // defaults, then cuts access, which is not restored. Orientations planted as -1 must still
    // read 1, and the type planted as 4 must read 0.
    for (const bool access : {true, false}) {
        SCOPED_TRACE(access ? "fresh" : "without access");
        if (!access) {
            PlantInteger(feature_, "TypeExtrapol", 4);
            PlantInteger(feature_, "BoundaryOrientationFrom", -1);
            PlantInteger(feature_, "BoundaryOrientationTo", -1);
            PlantObject(feature_, "Boundary", Make("WFXLine"));
            KVRPlatformTest::SetNoAttrAccess(feature_, true);
        }
        EXPECT_EQ(interface_->GetTypeExtrapol(), 0);
        EXPECT_EQ(interface_->GetBoundaryOrientationFrom(), 1);
        EXPECT_EQ(interface_->GetBoundaryOrientationTo(), 1);
        EXPECT_FALSE(interface_->GetBoundary());
        EXPECT_FALSE(interface_->GetSupport());
        EXPECT_FALSE(interface_->GetBoundaryFrom());
        EXPECT_FALSE(interface_->GetBoundaryTo());
    }
    // These refusals rely on the access that the last pass left switched off.
    EXPECT_EQ(interface_->SetTypeExtrapol(1), E_FAIL);
    EXPECT_EQ(interface_->SetBoundaryTo(Make("WFXPoint")), E_FAIL);
}

TEST_F(BoundaryTest, OrientationsWrittenOnChangeAnyIntegerKept)
{
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->SetBoundaryOrientationFrom(-1), S_OK);
    EXPECT_EQ(interface_->SetBoundaryOrientationFrom(-1), S_OK);
    EXPECT_EQ(WritesOf(feature_, "BoundaryOrientationFrom"), 1);
    EXPECT_EQ(interface_->GetBoundaryOrientationFrom(), -1);
    // An orientation is not limited to 1 and -1: 7 is stored and read back unchanged.
    EXPECT_EQ(interface_->SetBoundaryOrientationTo(7), S_OK);
    EXPECT_EQ(interface_->GetBoundaryOrientationTo(), 7);
    EXPECT_EQ(interface_->SetTypeExtrapol(2), S_OK);
    EXPECT_EQ(interface_->GetTypeExtrapol(), 2);
    KVRPlatformTest::SetRefuseWrites(feature_, "TypeExtrapol", true);
    EXPECT_TRUE(FAILED(interface_->SetTypeExtrapol(3)));
    // The refusal is still on during this read. It stops writes only, so the earlier 2 is found
    // intact.
    EXPECT_EQ(interface_->GetTypeExtrapol(), 2);
}

TEST_F(BoundaryTest, ElementsWrittenAsGivenNullIncluded)
{
    // From and to are separate objects of one type, so setters or getters that mixed up the two
    // ends would fail the comparisons.
    const auto edge = Make("WFXLine"), support = Make("WFXPlane"), from = Make("WFXPoint"),
               to = Make("WFXPoint");
    EXPECT_EQ(interface_->SetBoundary(edge), S_OK);
    EXPECT_EQ(interface_->SetSupport(support), S_OK);
    EXPECT_EQ(interface_->SetBoundaryFrom(from), S_OK);
    EXPECT_EQ(interface_->SetBoundaryTo(to), S_OK);
    EXPECT_TRUE(interface_->GetBoundary() == edge && interface_->GetSupport() == support);
    EXPECT_TRUE(interface_->GetBoundaryFrom() == from && interface_->GetBoundaryTo() == to);
    EXPECT_EQ(interface_->SetBoundary(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "Boundary"), State::ValuedNull);
    EXPECT_FALSE(interface_->GetBoundary());
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetSupport(edge), E_FAIL);
    // Read straight from the store, this shows that the failed call left the old support in place.
    EXPECT_TRUE(Object(feature_, "Support") == support);
}

} // namespace
