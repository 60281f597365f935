// The blend's couplings behind their tie: two sections always, the limit curves as sections, and
// the mode read back through the blend's own interface.

#include "KVRBlendFixture.h"

namespace {

// The tests reach the couplings through the tie from Couplings() and set limit curves and mode
// through interface_, so what is written on one side is read on the other.
class BlendCouplingTest : public KVRBlendFixture {
protected:
    // Joins the feature names in list order and writes a null entry as ".", so one string
    // comparison checks content, order and empty places.
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (const auto& f : list)
            text += f ? f->GetFeatureName().str() : std::string(".");
        return text;
    }
};

TEST_F(BlendCouplingTest, TwoSectionsWhateverTheCouplingAndNoThirdPoint)
{
    const KVRIWFXCoupling_var tie = Couplings();
    ASSERT_TRUE(tie);
    // None of these numbers names an existing coupling, since coupling 1 is only made further
    // down, so the answer cannot depend on stored points.
    for (int coupling : {-3, 0, 1, 9}) {
        int sections = 0;
        EXPECT_EQ(tie->GetSectionCount(coupling, sections), S_OK);
        EXPECT_EQ(sections, 2);
    }
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, Curve("a")), S_OK) << "made on demand";
    // The null takes the second place instead of being ignored, which is why the next point is
    // refused.
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, nullptr), S_OK);
    EXPECT_EQ(tie->SetCouplingPoint(1, 0, Curve("c")), E_FAIL) << "a coupling of two is full";
    KVRListValKVRISpecObject_var points;
    EXPECT_EQ(tie->GetCouplingPoints(1, points), S_OK);
    EXPECT_EQ(Names(points), "a.");
    EXPECT_EQ(CouplingCount(), 1);
}

TEST_F(BlendCouplingTest, SectionPointsByLimitCurve)
{
    const KVRISpecObject_var start = Curve("Start"), end = Curve("End");
    ASSERT_EQ(interface_->SetCurve(1, start), S_OK);
    ASSERT_EQ(interface_->SetCurve(2, end), S_OK);
    const KVRIWFXCoupling_var tie = Couplings();
    for (const char* pair : {"ab", "cd"}) {
        ASSERT_EQ(tie->CreateCoupling(0), S_OK);
        // A new coupling goes to the end, so the count right after creation is also its 1-based
        // number.
        const int c = CouplingCount();
        for (const char* p = pair; *p; ++p)
            ASSERT_EQ(tie->SetCouplingPoint(c, 0, Curve(std::string(1, *p))), S_OK);
    }
    KVRListValKVRISpecObject_var got;
    // Start is limit curve 1, so it collects the first point of each coupling: a from "ab" and c
    // from "cd".
    EXPECT_EQ(tie->GetSectionCouplingPoints(start, got), S_OK);
    EXPECT_EQ(Names(got), "ac");
    got.RemoveAll();
    EXPECT_EQ(tie->GetSectionCouplingPoints(end, got), S_OK);
    EXPECT_EQ(Names(got), "bd");

    EXPECT_EQ(tie->GetSectionCouplingPoints(Curve("Neither"), got), S_OK) << "nothing to do";
    EXPECT_EQ(Names(got), "bd") << "the list is untouched";
    EXPECT_EQ(tie->GetSectionCouplingPoints(nullptr, got), E_FAIL);
}

TEST_F(BlendCouplingTest, TheModeComesFromTheBlend)
{
    const KVRIWFXCoupling_var tie = Couplings();
    int mode = 0;
    EXPECT_EQ(tie->GetCouplingMode(mode), S_OK);
    EXPECT_EQ(mode, 1) << "Coupling unvalued";
    ASSERT_EQ(interface_->SetCouplingMode(3), S_OK);
    EXPECT_EQ(tie->GetCouplingMode(mode), S_OK);
    EXPECT_EQ(mode, 3);

    // The attribute still holds 3; reading 0 with S_OK shows that the tie asks the blend's
    // interface for the mode.
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRIWFXBlend, kvr::QueryFault::Null);
    EXPECT_EQ(tie->GetCouplingMode(mode), S_OK);
    EXPECT_EQ(mode, 0) << "a feature without the blend's interface";
}

} // namespace
