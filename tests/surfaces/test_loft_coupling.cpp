// The loft's couplings behind their tie: full couplings, removals past the end, placeholders read
// as null, negative positions, the tie context per call, one tie per creation.

#include "KVRLoftFixture.h"
#include "KVRTie.h"

namespace {

// The tests edit couplings through a tie obtained from the fixture and read the result from the
// loft's own attributes. Coupling and point positions count from 1, and a position of 0 appends. A
// coupling holds at most one point per section, so sections are set up before any points are
// added. The final test looks at the ties themselves rather than at the data.
class LoftCouplingTest : public KVRLoftFixture {};

TEST_F(LoftCouplingTest, CouplingEditsRefuseWhatTheyCannotDoAndLeaveNoOrphan)
{
    WithSections({"A", "B"});
    const KVRIWFXCoupling_var tie = Couplings();
    ASSERT_TRUE(tie);
    const KVRISpecObject_var a = Curve("a");
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, a), S_OK) << "the coupling is made on demand";
    // The null point takes the second place as a placeholder, so with two sections the coupling is
    // now full.
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, nullptr), S_OK);
    EXPECT_EQ(CouplingPoints(), std::vector<std::string>{"a."}) << "a placeholder reads null";
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, Curve("c")), E_FAIL) << "full";

    EXPECT_EQ(tie->SetCouplingPoint(1, -1, nullptr), E_FAIL) << "still full";
    // Frees a place, so the next call gets past the check for a full coupling and shows what the
    // negative position alone does.
    EXPECT_EQ(tie->RemoveCouplingPoint(1, 2), S_OK);
    const long live = KVRPlatformTest::LiveObjects();
    EXPECT_EQ(tie->SetCouplingPoint(1, -1, nullptr), S_OK) << "a negative position writes nothing";
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), live) << "no placeholder made for it";

    EXPECT_EQ(tie->RemoveCouplingPoint(1, 5), E_FAIL) << "past the end";
    EXPECT_EQ(tie->RemoveCoupling(0), E_FAIL);
    EXPECT_EQ(tie->RemoveCoupling(2), E_FAIL);
    EXPECT_EQ(tie->ReplaceCouplingPoint(1, 9, a), S_OK) << "beyond the last entry: nothing to do";

    // The coupling is created before it can be stored, so a refused write must also delete it. The
    // one left alive is the coupling made on demand above.
    KVRPlatformTest::SetRefuseWrites(feature_, "SectionCouplingPoints", true);
    EXPECT_EQ(tie->CreateCoupling(0), E_FAIL);
    EXPECT_EQ(LiveOf("WFXCoupling"), 1) << "the refused coupling is gone again";

    int mode = 0, sections = 0, count = 0;
    EXPECT_EQ(tie->GetCouplingMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
    // Coupling 7 does not exist, and the count of sections is still given.
    EXPECT_EQ(tie->GetSectionCount(7, sections), S_OK);
    EXPECT_EQ(sections, 2);
    EXPECT_EQ(tie->GetCouplingCount(count), S_OK);
    EXPECT_EQ(count, 1);
}

TEST_F(LoftCouplingTest, SectionPointsOfEveryCoupling)
{
    const auto curves = WithSections({"A", "B"});
    const KVRIWFXCoupling_var tie = Couplings();
    for (const char* points : {"ab", "cd"}) {
        ASSERT_EQ(tie->CreateCoupling(0), S_OK);
        int c = 0;
        // The new coupling is last, so the count is also its position.
        tie->GetCouplingCount(c);
        for (const char* p = points; *p; ++p)
            ASSERT_EQ(tie->SetCouplingPoint(c, 0, Curve(std::string(1, *p))), S_OK);
    }
    KVRListValKVRISpecObject_var got;
    EXPECT_EQ(tie->GetSectionCouplingPoints(curves[1], got), S_OK);
    ASSERT_EQ(got.Size(), 2);
    EXPECT_EQ(NameOf(got[1]) + NameOf(got[2]), "bd");

    EXPECT_EQ(tie->GetSectionCouplingPoints(Curve("X"), got), E_FAIL) << "not a section";
    // The second coupling loses "d" and ends before section B, while the first still has its "b".
    EXPECT_EQ(tie->RemoveCouplingPoint(2, 2), S_OK);
    EXPECT_EQ(tie->GetSectionCouplingPoints(curves[1], got), E_FAIL);
    EXPECT_EQ(got.Size(), 0) << "a coupling that does not reach the section empties the list";
}

TEST_F(LoftCouplingTest, EachCallRunsTheTieContextAndEachCreationMakesATie)
{
    const KVRIWFXCoupling_var first = Couplings();
    const KVRIWFXCoupling_var second = Couplings();
    // Both are compared through the same base pointer, so the check is on the objects and not on
    // the interfaces.
    EXPECT_NE(static_cast<KVRBaseUnknown*>(first.get()), static_cast<KVRBaseUnknown*>(second.get()));
    KVRPlatformTest::ClearJournal();
    int count = 0;
    first->GetCouplingCount(count);
    second->GetCouplingCount(count);
    EXPECT_EQ(KVRPlatformTest::JournalCount("Tie_StackCtx::Run"), 2);
}

} // namespace
