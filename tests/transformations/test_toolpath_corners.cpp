// Corners and points of a parameter motion: one scenario on five points, the twelve lists checked
// against the expected points after every step, refusals included.

#include "KVRIWFXToolPath.h"
#include "KVRModuleFixture.h"
#include "KVRToolPathInvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;

// Each test makes an edit through the interface, makes the same edit by hand in model_, and then
// has KVRMotionInvariantsHold compare the lists of bodyMotion_ with the model. An edit that is
// expected to fail leaves the model alone, so the same check proves that nothing was written.
class ToolPathCornersTest : public KVRFeatureFixture<KVRIWFXToolPath> {
protected:
    ToolPathCornersTest() : KVRFeatureFixture("WFXToolPath") {}
    void SetUp() override
    {
        // The base goes first, because Restart already makes a feature.
        KVRFeatureFixture::SetUp();
        Restart();
    }
    // A fresh tool path in the first point motion, with an empty body motion.
    void Restart()
    {
        model_.clear();
        feature_ = Make("WFXToolPath");
        interface_ = KVRIWFXToolPath_var(feature_);
        // Setting type 1 is what creates the body motion fetched on the next line; without it
        // GetBodyMotion would fail. A failed ASSERT leaves Restart, not the test that called it.
        ASSERT_EQ(interface_->SetMotionType(1), S_OK);
        ASSERT_EQ(interface_->GetBodyMotion(bodyMotion_), S_OK);
    }
    void TearDown() override
    {
        // The handles are dropped before the base tears down; as members they would otherwise hold
        // their features until the fixture is destroyed.
        model_.clear();
        bodyMotion_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    // Five planted points, no corner data.
    void PlantFivePoints()
    {
        for (int i = 0; i < 5; ++i)
            model_.push_back(KVRMakeMotionPoint(feature_, 10.0 * i));
        // Planted straight into the lists rather than through InsertMotionParameters, so the body
        // motion has points but no corner flags yet.
        KVRPlantMotionPoints(bodyMotion_, model_);
    }

    // Spreads the array over the twelve arguments in order, so c[0] is the first value of the
    // first pair and c[11] the second value of the sixth.
    HRESULT SetCorner(int position, const std::array<KVRIKpvParm_var, 12>& c)
    {
        return interface_->SetCorner(position, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                     c[10], c[11]);
    }
    // The new point goes behind the given 1-based position: 2 makes it the third point.
    HRESULT Insert(int position, const KVRMotionPoint& p)
    {
        const auto& v = p.values;
        return interface_->InsertMotionParameters(position, v[0], v[1], v[2], v[3], v[4]);
    }
    // Copies the flags, one per point, into a vector that compares and prints easily. The result
    // code is dropped, so this suits states in which GetCorners is known to work.
    std::vector<int> Flags()
    {
        int count = 0;
        KVRListValKVRBaseUnknown_var values;
        KVRRawCollint flags;
        interface_->GetCorners(count, values, flags);
        return {flags.begin(), flags.end()};
    }

    KVRISpecObject_var bodyMotion_;
    // The expected points, counted from 0, while the interface counts from 1: point 3 is
    // model_[2].
    KVRMotionModel model_;
};

TEST_F(ToolPathCornersTest, FivePointScenario)
{
    PlantFivePoints();

    // No corner data: one 0 flag per point and no corner.
    int count = -1;
    KVRListValKVRBaseUnknown_var values;
    KVRRawCollint flags;
    // The count starts at -1, so the 0 below must have been written by the call.
    EXPECT_EQ(interface_->GetCorners(count, values, flags), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(std::vector<int>(flags.begin(), flags.end()), std::vector<int>(5, 0));
    EXPECT_EQ(values.Size(), 0);
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));

    // A corner on point 3, read back twelve values in pair order per list.
    const auto c3 = KVRMakeCorner(feature_, 100.0);
    EXPECT_EQ(SetCorner(3, c3), S_OK);
    model_[2].corner = c3;
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    values.RemoveAll();
    flags.RemoveAll();
    EXPECT_EQ(interface_->GetCorners(count, values, flags), S_OK);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(values.Size(), 12);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(values[i] == KVRBaseUnknown_var(c3[static_cast<std::size_t>(i - 1)])) << "value " << i;

    // A corner on point 2 takes rank 1; point 3's pairs move behind it.
    const auto c2 = KVRMakeCorner(feature_, 200.0);
    // The rank of a corner is its place among the flagged points, and rank r owns entries 2r - 1
    // and 2r of each corner list. Point 3 had rank 1 and entries 1 and 2; with point 2 flagged it
    // gets rank 2 and entries 3 and 4.
    EXPECT_EQ(SetCorner(2, c2), S_OK);
    model_[1].corner = c2;
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 0, 0}));

    // Every refusal leaves all twelve lists as they were.
    auto withNull = KVRMakeCorner(feature_, 300.0);
    // Just the last of the twelve values is null, so the edit has to look at the whole set before
    // it writes the first list.
    withNull[11] = nullptr;
    const auto spare = KVRMakeCorner(feature_, 400.0);
    KVRMotionPoint nullPoint = KVRMakeMotionPoint(feature_);
    nullPoint.values[4] = nullptr;
    const KVRMotionPoint extra = KVRMakeMotionPoint(feature_);
    // With five points and corners on 2 and 3, the limits are: a corner needs an interior point, 2
    // to 4, that has none yet; an insertion takes 1 to 6; a removal takes 1 to 5. Each entry
    // breaks one of these rules or passes a null.
    const std::vector<std::pair<std::string, std::function<HRESULT()>>> refusals = {
        {"corner on the first point", [&] { return SetCorner(1, spare); }},
        {"corner on the last point", [&] { return SetCorner(5, spare); }},
        {"corner beyond the points", [&] { return SetCorner(6, spare); }},
        {"corner on a point that has one", [&] { return SetCorner(3, spare); }},
        {"corner with a null value", [&] { return SetCorner(4, withNull); }},
        {"removing a corner that is not there", [&] { return interface_->RemoveCorner(4); }},
        {"removing the first point's corner", [&] { return interface_->RemoveCorner(1); }},
        {"removing a corner beyond the points", [&] { return interface_->RemoveCorner(6); }},
        {"point inserted after position 0", [&] { return Insert(0, extra); }},
        {"point inserted beyond n + 1", [&] { return Insert(7, extra); }},
        {"point with a null value", [&] { return Insert(2, nullPoint); }},
        {"removing point 0", [&] { return interface_->RemoveMotionParameters(0); }},
        {"removing beyond the points", [&] { return interface_->RemoveMotionParameters(6); }},
    };
    // model_ stays the same through the loop, so a refusal that wrote something would also fail
    // the checks after it.
    for (const auto& [name, call] : refusals) {
        EXPECT_EQ(call(), E_FAIL) << name;
        EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_)) << name;
    }

    // Removing point 1 with flags 0, 1, 1, 0, 0: point 2 becomes first and loses its corner; the
    // former point 3 keeps its corner, now at rank 1.
    EXPECT_EQ(interface_->RemoveMotionParameters(1), S_OK);
    // After the erase, index 0 holds the former point 2, and its corner is the one to reset.
    model_.erase(model_.begin());
    model_[0].corner.reset();
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0}));

    // Inserting after point 2 with flags 0, 1, 0, 0: the new point is third, without corner.
    const KVRMotionPoint inserted = KVRMakeMotionPoint(feature_, 500.0);
    EXPECT_EQ(Insert(2, inserted), S_OK);
    // Index 2 in the model is the place behind 1-based position 2.
    model_.insert(model_.begin() + 2, inserted);
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0, 0}));

    // Position n + 1 appends, and a corner can be removed again.
    const KVRMotionPoint appended = KVRMakeMotionPoint(feature_, 600.0);
    EXPECT_EQ(Insert(6, appended), S_OK);
    model_.push_back(appended);
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    // This was the last corner: its pair goes and its flag returns to 0, while all six points
    // stay.
    EXPECT_EQ(interface_->RemoveCorner(2), S_OK);
    model_[1].corner.reset();
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
}

// Removing an end point drops the corner of the point that takes its place; an interior point
// takes only its own corner.
TEST_F(ToolPathCornersTest, RemovedPointsTakeTheNeighbouringEndCorner)
{
    // removed is a 1-based position; before and after are the corner flags around the removal.
    struct Case {
        int removed;
        std::vector<int> before, after;
    };
    // First row: without point 1 the flags would read 1, 1, 0, 0, and the new first point loses
    // its corner, leaving 0, 1, 0, 0. The second row does the same at the far end. In the third,
    // point 3 goes with its own corner and both neighbours keep theirs; in the fourth, point 2 had
    // none to lose.
    const std::vector<Case> cases = {
        {1, {0, 1, 1, 0, 0}, {0, 1, 0, 0}},
        {5, {0, 1, 0, 1, 0}, {0, 1, 0, 0}},
        {3, {0, 1, 1, 1, 0}, {0, 1, 1, 0}},
        {2, {0, 0, 1, 0, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // The previous case left four points and perhaps corners, so each one begins on a new tool
        // path.
        Restart();
        PlantFivePoints();
        for (int i = 1; i <= 5; ++i) {
            if (c.before[static_cast<std::size_t>(i - 1)] != 1) continue;
            const auto corner = KVRMakeCorner(feature_, 100.0 * i);
            ASSERT_EQ(SetCorner(i, corner), S_OK);
            model_[static_cast<std::size_t>(i - 1)].corner = corner;
            ASSERT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
        }
        EXPECT_EQ(interface_->RemoveMotionParameters(c.removed), S_OK);
        model_.erase(model_.begin() + (c.removed - 1));
        // Resetting both ends is right for every row: after an interior removal the ends have no
        // corner anyway, and after an end removal this is the corner that must go.
        model_.front().corner.reset();
        model_.back().corner.reset();
        EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
        EXPECT_EQ(Flags(), c.after);
    }
}

// With n = 0 the one valid position is n + 1 = 1. The insertion also writes the point's 0 flag, so
// the flag list matches the points from the start.
TEST_F(ToolPathCornersTest, FirstPointOfAnEmptyMotion)
{
    const KVRMotionPoint first = KVRMakeMotionPoint(feature_);
    EXPECT_EQ(Insert(2, first), E_FAIL) << "beyond n + 1";
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    EXPECT_EQ(Insert(1, first), S_OK);
    model_.push_back(first);
    EXPECT_TRUE(KVRMotionInvariantsHold(bodyMotion_, model_));
    EXPECT_EQ(Count(bodyMotion_, "CornerDef"), 1);
    EXPECT_EQ(Integer(bodyMotion_, "CornerDef", 1), 0);
}

// Corner lists whose pair counts differ give no values; an odd entry count rounds down.
TEST_F(ToolPathCornersTest, PairCountsOfTheCornerLists)
{
    PlantFivePoints();
    const auto c3 = KVRMakeCorner(feature_, 100.0);
    ASSERT_EQ(SetCorner(3, c3), S_OK);

    // Three entries are 3 / 2 = 1 whole pair, the same as in the other five lists, so the corner
    // can still be read.
    KVRPlatformTest::PlantObject(bodyMotion_, "CornerDP", KVRBaseUnknown_var(c3[0]));
    int count = 0;
    KVRListValKVRBaseUnknown_var values;
    KVRRawCollint flags;
    EXPECT_EQ(interface_->GetCorners(count, values, flags), S_OK) << "a CornerDP of three entries";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(values.Size(), 12);

    // A fourth entry makes 4 / 2 = 2 pairs here against 1 in the other lists; the count comes out
    // as 2, but no values do.
    KVRPlatformTest::PlantObject(bodyMotion_, "CornerDP", KVRBaseUnknown_var(c3[1]));
    values.RemoveAll();
    flags.RemoveAll();
    EXPECT_EQ(interface_->GetCorners(count, values, flags), E_FAIL);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values.Size(), 0);
    // Both edits fail on the unequal lists, and CornerATensions still has the two entries of point
    // 3's pair.
    EXPECT_EQ(SetCorner(2, KVRMakeCorner(feature_)), E_FAIL);
    EXPECT_EQ(interface_->RemoveCorner(3), E_FAIL);
    EXPECT_EQ(Count(bodyMotion_, "CornerATensions"), 2) << "nothing written";
}

// A refused write ends the edit with the store's result before the lists part company.
TEST_F(ToolPathCornersTest, RefusedFlagWriteStopsTheEdit)
{
    PlantFivePoints();
    // Planted points have no flags, and this insertion writes them, so the refusal below meets an
    // existing list. It also brings the points to six.
    ASSERT_EQ(Insert(5, KVRMakeMotionPoint(feature_)), S_OK) << "makes the flags";
    KVRPlatformTest::SetRefuseWrites(bodyMotion_, "CornerDef", true);
    // The flag is written ahead of the pairs, so its refusal leaves CornerDP empty.
    EXPECT_EQ(SetCorner(3, KVRMakeCorner(feature_)), E_FAIL);
    EXPECT_EQ(Count(bodyMotion_, "CornerDP"), 0);
    // The same order holds for an insertion: AParams stays at six entries because the flag is
    // refused first.
    EXPECT_EQ(Insert(1, KVRMakeMotionPoint(feature_)), E_FAIL);
    EXPECT_EQ(Count(bodyMotion_, "AParams"), 6);
}

TEST_F(ToolPathCornersTest, WithoutBodyMotion)
{
    // A separate path that is given no motion type and so has no body motion. The values passed
    // below are valid, which leaves the missing body motion as the reason for each failure.
    const KVRIWFXToolPath_var fresh(Make("WFXToolPath"));
    int count = 0;
    KVRListValKVRBaseUnknown_var values;
    KVRRawCollint flags;
    const KVRMotionPoint p = KVRMakeMotionPoint(feature_);
    const auto c = KVRMakeCorner(feature_);
    EXPECT_EQ(fresh->GetCorners(count, values, flags), E_FAIL);
    EXPECT_EQ(flags.Size(), 0);
    EXPECT_EQ(
        fresh->InsertMotionParameters(1, p.values[0], p.values[1], p.values[2], p.values[3], p.values[4]),
        E_FAIL);
    EXPECT_EQ(fresh->RemoveMotionParameters(1), E_FAIL);
    EXPECT_EQ(fresh->SetCorner(2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]),
              E_FAIL);
    EXPECT_EQ(fresh->RemoveCorner(2), E_FAIL);
}

} // namespace
