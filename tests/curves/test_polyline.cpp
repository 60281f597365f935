// The polyline with corner radii: the mixed vertex list and its usable-vertex views, the
// applicability marks after each list edit, the four maintenance modes, and the edits that fail
// half-way leaving the list as it was.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXPolyline.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRStoreObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// A vertex of a list to build: a plain point, or a corner point with or without its point and
// radius.
struct Vertex {
    bool corner = false;
    bool hasPoint = true;
    std::optional<double> radius;
};
Vertex P() { return {}; }
// C() makes a corner with no radius, while C(0.0) makes one whose radius is zero. The difference
// matters: only the second adds an entry to Marks, and the replace test treats a corner without a
// radius like a plain point.
Vertex C(std::optional<double> radius = {}) { return {true, true, radius}; }
Vertex Pointless() { return {true, false, {}}; }

class PolylineTest : public KVRFeatureFixture<KVRIWFXPolyline> {
protected:
    PolylineTest() : KVRFeatureFixture("WFXLineCorner") {}
    void TearDown() override
    {
        // These handles are members of the derived class and would otherwise live on past the base
        // teardown, so they are let go before it runs.
        points_.clear();
        radii_.clear();
        KVRFeatureFixture::TearDown();
    }

    // Builds the vertex list; `points_` and `radii_` keep the vertex points and radii by stored
    // position (null where there is none).
    void Build(const std::vector<Vertex>& vertices)
    {
        // Only the stored list starts anew here. points_ and radii_ keep growing, so a test that
        // builds twice must clear whichever it indexes from the front, or read the newest entry
        // with back().
        KVRPlatformTest::PlantEmptyList(feature_, "Elements");
        for (const Vertex& v : vertices) {
            const KVRISpecObject_var point = Make("WFXPoint");
            KVRIKpvParm_var radius;
            // Stored positions count from 1 and these vectors from 0, so the vertex at position 2
            // is points_[1] and radii_[1]. Each vertex pushes one entry to both vectors, null
            // included, or they would drift from the stored list.
            points_.push_back(v.hasPoint ? point : KVRISpecObject_var());
            if (!v.corner) {
                KVRPlatformTest::PlantObject(feature_, "Elements", point);
                radii_.push_back(radius);
                continue;
            }
            const KVRISpecObject_var corner = Make("WFXLineCornerPoint");
            if (v.hasPoint) KVRPlatformTest::PlantObject(corner, "Pt", point);
            if (v.radius) {
                radius = Literal(*v.radius);
                KVRPlatformTest::PlantObject(corner, "Radius", radius);
            }
            radii_.push_back(radius);
            KVRPlatformTest::PlantObject(feature_, "Elements", corner);
        }
    }
    KVRIKpvParm_var Literal(double value)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_)->CreateLengthLiteral(value,
                                                                                                  "Radius");
    }
    // The inapplicable marks of the radii built, in stored order (corners with a radius only).
    std::vector<bool> Marks() const
    {
        // Vertices without a radius are skipped, so an index here is not a position: {C(3.0), P(),
        // C(0.0), C(2.0)} gives three marks, for positions 1, 3 and 4.
        std::vector<bool> marks;
        for (const auto& r : radii_)
            if (r) marks.push_back(r->IsInapplicable() != FALSE);
        return marks;
    }
    // Puts the radii into a known state before an edit, so that a mark that reads differently
    // afterwards proves that the edit refreshed it.
    void MarkAll(bool inapplicable)
    {
        for (const auto& r : radii_)
            if (r) r->SetInapplicable(inapplicable ? TRUE : FALSE);
    }
    KVRISpecObject_var Entry(int position) const
    {
        return KVRPlatformTest::Object(feature_, "Elements", position);
    }
    // Counts through the container rather than one list, so corners built for an earlier feature
    // may be included. Where a test builds several features, compare with a count taken
    // beforehand.
    int LiveCorners() const { return KVRPlatformTest::LiveFeatures(container_, "WFXLineCornerPoint"); }
    double Value(const KVRIKpvParm_var& radius) const { return radius->GetValueObject()->ToReal(); }

    std::vector<KVRISpecObject_var> points_;
    std::vector<KVRIKpvParm_var> radii_;
};

TEST_F(PolylineTest, RadiiApplyExceptAtTheEndsOfAnOpenPolylineAndWhereTheyAreZero)
{
    Build({C(3.0), P(), C(0.0), C(2.0)});
    // An edit that keeps the composition: the first corner takes a new point.
    const auto edit = [&] { EXPECT_EQ(interface_->SetPoint(1, Make("WFXPoint")), S_OK); };

    // Three radii are marked for different reasons: 3.0 and 2.0 sit at the two ends of an open
    // polyline, while 0.0 is interior and marked for its value.
    edit();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true})) << "first, zero, last";

    EXPECT_EQ(interface_->SetSplineClose(TRUE), S_OK);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true})) << "closing refreshes nothing";
    // The edit brings the marks up to date with the closed flag. A closed polyline has no ends, so
    // 3.0 and 2.0 now apply and only 0.0 stays marked.
    edit();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false})) << "closed: only the zero radius";

    EXPECT_EQ(interface_->SetSplineClose(FALSE), S_OK);
    // The test does not count on the flag change to refresh the marks. This edit marks both end
    // radii again before mode 4 is tried, after which 3.0 and 2.0 read 0 as well.
    edit();
    for (const int mode : {0, 5}) {
        EXPECT_EQ(interface_->UpdateElements(mode), S_OK);
        EXPECT_EQ(Value(radii_[0]), 3.0) << "mode " << mode << " does nothing";
    }
    EXPECT_EQ(interface_->UpdateElements(4), S_OK);
    EXPECT_EQ(Value(radii_[0]), 0.0);
    EXPECT_EQ(Value(radii_[2]), 0.0);
    EXPECT_EQ(Value(radii_[3]), 0.0);
}

TEST_F(PolylineTest, ViewPositionsCountUsableVerticesOnly)
{
    // The pointless corner at stored position 2 has no place in the views, so the corner with
    // radius 4.0 is stored at 3 but is view position 2.
    Build({P(), Pointless(), C(4.0), P()});
    KVRListValKVRISpecObject_var points, radii;
    points.Append(points_[0]); // the views append to what the caller holds
    radii.Append(KVRISpecObject_var());
    EXPECT_EQ(interface_->GetElements(points, radii), S_OK);
    // One entry put in by the test plus three usable vertices make four. The first vertex of the
    // view is therefore at index 2, and the radius 4.0 at index 3.
    ASSERT_EQ(points.Size(), 4);
    ASSERT_EQ(radii.Size(), 4);
    EXPECT_TRUE(points[2] == points_[0] && points[3] == points_[2] && points[4] == points_[3]);
    EXPECT_FALSE(radii[2]);
    EXPECT_TRUE(radii[3] == KVRISpecObject_var(radii_[2]));

    // The middle corner is the second usable vertex of four: its radius applies.
    EXPECT_EQ(interface_->UpdateElements(3), S_OK);
    EXPECT_EQ(Marks(), std::vector<bool>{false});

    Build({C(1.0)});
    EXPECT_EQ(interface_->UpdateElements(3), S_OK);
    // radii_ still holds the four entries of the first build, so the new radius is the last one.
    EXPECT_TRUE(radii_.back()->IsInapplicable()) << "a single usable vertex is both ends";
}

TEST_F(PolylineTest, SetRadiusTurnsAPlainVertexIntoACornerPoint)
{
    Build({P(), P(), P()});
    const KVRIKpvParm_var r = Literal(5.0);
    EXPECT_EQ(interface_->SetRadius(2, r), S_OK);

    const KVRISpecObject_var corner = Entry(2);
    ASSERT_TRUE(corner->IsOfLateType("WFXLineCornerPoint"));
    EXPECT_TRUE(KVRPlatformTest::Object(corner, "Pt") == points_[1]);
    EXPECT_TRUE(KVRPlatformTest::Owner(corner) == feature_) << "placed, hence aggregated";
    KVRIKpvParm_var read;
    EXPECT_EQ(interface_->GetRadius(2, read), S_OK);
    EXPECT_TRUE(read == r);
    EXPECT_FALSE(r->IsInapplicable()) << "no refresh ran";

    KVRListValKVRISpecObject_var points, radii;
    interface_->GetElements(points, radii);
    EXPECT_TRUE(points[2] == points_[1] && radii[2] == KVRISpecObject_var(r));

    // A corner point only takes the new radius.
    const KVRIKpvParm_var r2 = Literal(6.0);
    EXPECT_EQ(interface_->SetRadius(2, r2), S_OK);
    EXPECT_TRUE(Entry(2) == corner);
    EXPECT_EQ(LiveCorners(), 1);

    for (const int position : {0, 4})
        EXPECT_EQ(interface_->SetRadius(position, r), E_FAIL) << position;
    EXPECT_EQ(interface_->SetRadius(1, KVRIKpvParm_var()), E_FAIL);
}

// Each fault while converting a plain vertex: what SetRadius answers and what it leaves.
TEST_F(PolylineTest, AConversionThatFailsLeavesTheListAsItWas)
{
    const struct {
        const char* name;
        std::function<void(bool)> arm;
    } cases[] = {
        {"factory absent",
         [this](bool on) { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, on); }},
        {"factory makes none",
         [this](bool on) { kvr::SetCreatorMakesNone(container_.get(), "CreateLineCornerPoint", on); }},
        {"Pt key unresolvable",
         [](bool on) { KVRPlatformTest::SetKeyUnresolvable("WFXLineCornerPoint", "Pt", on); }},
        {"Elements write refused",
         [this](bool on) { KVRPlatformTest::SetRefuseWrites(feature_, "Elements", on); }},
        {"Radius key unresolvable",
         [](bool on) { KVRPlatformTest::SetKeyUnresolvable("WFXLineCornerPoint", "Radius", on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own feature, so no list state carries over into the next. interface_
        // has to follow feature_, because Build plants through one and SetRadius goes through the
        // other.
        feature_ = Make("WFXLineCorner");
        interface_ = KVRIWFXPolyline_var(feature_);
        points_.clear();
        radii_.clear();
        Build({P(), P()});
        const int cornersBefore = LiveCorners();
        // Made before the fault is armed, because the literal comes from the private factory as
        // well and the case must fail inside SetRadius.
        const KVRIKpvParm_var r = Literal(1.0);
        c.arm(true);
        EXPECT_EQ(interface_->SetRadius(2, r), E_FAIL);
        // The fault is lifted before the checks so that they read the list normally, and before
        // the next case: the key faults are set by type name, not on the feature.
        c.arm(false);

        EXPECT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 2);
        EXPECT_TRUE(Entry(2) == points_[1]) << "the plain vertex is back";
        EXPECT_EQ(LiveCorners(), cornersBefore) << "the corner point made for the call is deleted";
    }
}

TEST_F(PolylineTest, CheckAndPurgeOfCornerPointsThatLostTheirPoint)
{
    Build({P(), Pointless(), P()});
    KVRListValKVRISpecObject_var points, radii;
    interface_->GetElements(points, radii);
    ASSERT_EQ(points.Size(), 2);
    EXPECT_TRUE(points[1] == points_[0] && points[2] == points_[2]);
    EXPECT_FALSE(radii[1] || radii[2]);

    EXPECT_EQ(interface_->UpdateElements(1), E_FAIL);
    EXPECT_EQ(interface_->UpdateElements(2), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 2);
    EXPECT_EQ(interface_->UpdateElements(1), S_OK);

    // Each removal shifts the later ones down by one.
    points_.clear();
    // The pointless corners are at 1 and 3. Once the first is gone the other is at 2, so a removal
    // still aimed at 3 would miss it.
    Build({Pointless(), P(), Pointless()});
    EXPECT_EQ(interface_->UpdateElements(2), S_OK);
    ASSERT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 1);
    EXPECT_TRUE(Entry(1) == points_[1]);

    // A refused removal stops the purge: later offsets would hit usable vertices.
    points_.clear();
    Build({Pointless(), P(), Pointless()});
    KVRPlatformTest::SetRefuseWrites(feature_, "Elements", true);
    EXPECT_EQ(interface_->UpdateElements(2), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 3);
}

TEST_F(PolylineTest, ReplaceKeepsACornerWithRadiusAndReplacesAnythingElseWhole)
{
    const struct {
        const char* name;
        Vertex vertex;
        bool keepsCorner;
    } cases[] = {
        {"corner with radius", C(2.0), true}, {"corner without radius", C(), false}, {"plain", P(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        points_.clear();
        radii_.clear();
        Build({P(), c.vertex, P()});
        const KVRISpecObject_var before = Entry(2);
        const KVRISpecObject_var q = Make("WFXPoint");
        EXPECT_EQ(interface_->ReplaceElement(q, 2), S_OK);
        // A corner with a radius takes q under its Pt and stays the same object, which is how the
        // radius survives. In the other cases q itself becomes the stored entry.
        if (c.keepsCorner) {
            EXPECT_TRUE(Entry(2) == before);
            EXPECT_TRUE(KVRPlatformTest::Object(before, "Pt") == q);
            KVRIKpvParm_var radius;
            interface_->GetRadius(2, radius);
            EXPECT_TRUE(radius == radii_[1]);
        } else {
            EXPECT_TRUE(Entry(2) == q);
        }
    }
    EXPECT_EQ(interface_->ReplaceElement(Make("WFXPoint"), 4), E_FAIL);
    EXPECT_EQ(interface_->ReplaceElement(KVRISpecObject_var(), 1), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Elements", true);
    EXPECT_EQ(interface_->ReplaceElement(Make("WFXPoint"), 1), E_FAIL) << "the store's refusal";
}

// A refused edit still refreshes the marks.
TEST_F(PolylineTest, RefusedEditsStillRefresh)
{
    // The only radius is 1.0 at an interior vertex, so a refresh must clear its mark. That makes a
    // mark set beforehand a test of whether one ran.
    Build({P(), C(1.0), P()});
    const struct {
        const char* name;
        std::function<HRESULT(KVRIWFXPolyline*)> edit;
    } cases[] = {
        {"SetPoint on a plain point", [&](KVRIWFXPolyline* p) { return p->SetPoint(1, Make("WFXPoint")); }},
        {"RemoveElement 0", [](KVRIWFXPolyline* p) { return p->RemoveElement(0); }},
        {"RemoveElement n + 1", [](KVRIWFXPolyline* p) { return p->RemoveElement(4); }},
        {"ReplaceElement with null",
         [](KVRIWFXPolyline* p) { return p->ReplaceElement(KVRISpecObject_var(), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KVRISpecObject_var first = Entry(1);
        MarkAll(true);
        EXPECT_EQ(c.edit(interface_.get()), E_FAIL);
        EXPECT_EQ(Marks(), std::vector<bool>{false}) << "refreshed";
        EXPECT_TRUE(Entry(1) == first);
        EXPECT_EQ(KVRPlatformTest::Count(feature_, "Elements"), 3);
    }

    // The accepted edits refresh too.
    MarkAll(true);
    // With the new point the corner is third of four, and after the removal second of three. It
    // stays interior both times, so its mark has to be cleared.
    EXPECT_EQ(interface_->InsertElement(Make("WFXPoint"), 1), S_OK);
    EXPECT_EQ(Marks(), std::vector<bool>{false});
    MarkAll(true);
    EXPECT_EQ(interface_->RemoveElement(1), S_OK);
    EXPECT_EQ(Marks(), std::vector<bool>{false});
}

TEST_F(PolylineTest, ReadsWithoutAccess)
{
    Build({C(1.0)});
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    KVRListValKVRISpecObject_var points, radii;
    // Both outputs start out filled, so the null and the FALSE read later can only come from the
    // calls, which answer S_OK even though nothing can be read.
    KVRIKpvParm_var radius = radii_[0];
    unsigned char closed = TRUE;
    EXPECT_EQ(interface_->GetElements(points, radii), S_OK);
    EXPECT_EQ(interface_->GetRadius(1, radius), S_OK);
    EXPECT_EQ(interface_->GetSplineClose(closed), S_OK);
    EXPECT_EQ(points.Size() + radii.Size(), 0);
    EXPECT_FALSE(radius);
    EXPECT_EQ(closed, FALSE);
    EXPECT_EQ(interface_->SetSplineClose(TRUE), E_FAIL);
    EXPECT_EQ(interface_->InsertElement(Make("WFXPoint"), 1), E_FAIL);
    EXPECT_EQ(interface_->SetRadius(1, radii_[0]), E_FAIL);
}

} // namespace
