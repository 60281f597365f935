// The cartesian grid's axis and its two directions: what comes from the working support's support
// plane, what the grid holds, and what is made and stored on the first read.

#include "KVRWorkingSupportFixture.h"

#include "KVRError.h"
#include "KVRIWFXDirection.h"
#include "KVRPlatformTest.h"

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;

// The support plane of these tests: its directions are J and K, apart from any default.
const KVRMathVector kPlaneFirst(0, 1, 0);
const KVRMathVector kPlaneSecond(0, 0, 1);

class CartesianGridAxisTest : public KVRWorkingSupportFixture {
protected:
    void SetUp() override
    {
        KVRWorkingSupportFixture::SetUp();
        MakeWorkingSupport();
        KVRPlatformTest::PlantObject(workingSupport_, "Support",
                                     MakePlaneFeature({0, 0, 0}, kPlaneFirst, kPlaneSecond, "YZ"));
        acquired_ = KVRPlatformTest::ConfigurationAcquires();
        released_ = KVRPlatformTest::ConfigurationReleases();
    }
    void TearDown() override
    {
        EXPECT_EQ(KVRPlatformTest::ConfigurationAcquires() - acquired_,
                  KVRPlatformTest::ConfigurationReleases() - released_)
            << "every configuration taken is released";
        KVRWorkingSupportFixture::TearDown();
    }

    // A grid under the working support, or ownerless.
    KVRIWFXCartesianGrid_var Grid(bool owned = true)
    {
        MakeGrid(owned);
        return CartesianGrid();
    }
    // A direction feature of the given components planted as the grid's "Direction".
    void PlantDirection(const KVRMathVector& components)
    {
        const KVRIWFXDirection_var direction =
            KVRWFXGetCurrentFactory(KVRBaseUnknown_var(grid_))->CreateDirection(nullptr);
        ASSERT_TRUE(direction);
        direction->SetComponents(components.GetX(), components.GetY(), components.GetZ());
        KVRPlatformTest::PlantObject(grid_, "Direction", KVRBaseUnknown_var(direction));
    }
    void PlantReals(const char* attr, const std::vector<double>& values)
    {
        KVRPlatformTest::PlantEmptyList(grid_, attr);
        for (const double v : values)
            KVRPlatformTest::PlantReal(grid_, attr, v);
    }
    KVRMathVector Stored(const char* attr) const
    {
        return {KVRPlatformTest::Real(grid_, attr, 1), KVRPlatformTest::Real(grid_, attr, 2),
                KVRPlatformTest::Real(grid_, attr, 3)};
    }
    int Directions() const { return KVRPlatformTest::LiveFeatures(container_, "WFXDirection"); }

    long acquired_ = 0;
    long released_ = 0;
};

const KVRMathVector kUntouched(7, 7, 7);

TEST_F(CartesianGridAxisTest, GridAxisTable)
{
    const struct {
        const char* what;
        bool owned;
        bool support;
        std::vector<double> origin; // "AxisOrigin" as planted; empty: unvalued
        HRESULT result;
        KVRMathPoint expectedOrigin;
        KVRMathVector first, second;
    } rows[] = {
        {"under a plane support", true, true, {1, 2, 3}, S_OK, {1, 2, 3}, kPlaneFirst, kPlaneSecond},
        {"an origin of two values", true, true, {1, 2}, S_OK, {0, 0, 0}, kPlaneFirst, kPlaneSecond},
        {"an origin of four values", true, true, {1, 2, 3, 4}, S_OK, {0, 0, 0}, kPlaneFirst, kPlaneSecond},
        {"no support", true, false, {1, 2, 3}, E_FAIL, {1, 2, 3}, kUntouched, kUntouched},
        // Without working support the grid's own directions are given, normalised, and still fail.
        {"ownerless", false, true, {}, E_FAIL, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.support) KVRPlatformTest::PlantUnvalued(workingSupport_, "Support");
        const KVRIWFXCartesianGrid_var grid = Grid(row.owned);
        if (!row.origin.empty()) PlantReals("AxisOrigin", row.origin);
        PlantDirection({0, 0, 4});
        PlantReals("Position", {0, 0, 0});

        double x = 9, y = 9, z = 9;
        KVRMathVector first = kUntouched, second = kUntouched;
        EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), row.result);
        EXPECT_EQ(KVRMathPoint(x, y, z), row.expectedOrigin);
        EXPECT_EQ(first, row.first);
        EXPECT_EQ(second, row.second);
        EXPECT_EQ(Stored("Position"), KVRMathVector(0, 0, 0)) << "the axis writes nothing";
        if (!row.support)
            KVRPlatformTest::PlantObject(workingSupport_, "Support",
                                         MakePlaneFeature({0, 0, 0}, kPlaneFirst, kPlaneSecond, "YZ"));
    }
}

// Read for the first time, the direction is made once, set to the support plane's first direction,
// and stored with the plane's second direction; without support it keeps the factory's (1, 0, 0).
TEST_F(CartesianGridAxisTest, TheDirectionIsMadeOnceOnTheFirstRead)
{
    for (const bool support : {true, false}) {
        SCOPED_TRACE(support ? "plane support" : "no support");
        if (!support) KVRPlatformTest::PlantUnvalued(workingSupport_, "Support");
        const KVRIWFXCartesianGrid_var grid = Grid();
        const int before = Directions();

        KVRIWFXDirection_var direction;
        ASSERT_EQ(grid->GetDirection(direction), S_OK);
        ASSERT_TRUE(direction);
        double x = 0, y = 0, z = 0;
        direction->GetComponents(x, y, z);
        EXPECT_EQ(KVRMathVector(x, y, z), support ? kPlaneFirst : KVRMathVector(1, 0, 0));
        EXPECT_TRUE(KVRPlatformTest::Object(grid_, "Direction") == KVRISpecObject_var(direction));
        if (support) {
            EXPECT_EQ(Stored("Position"), kPlaneSecond);
        } else {
            EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Position"), State::Unvalued);
        }

        KVRIWFXDirection_var again;
        ASSERT_EQ(grid->GetDirection(again), S_OK);
        EXPECT_TRUE(again == direction);
        EXPECT_EQ(Directions() - before, 1);
    }
}

// A direction that cannot be made, or whose storing is refused, leaves the grid as it was: no
// direction, the second direction as before, nothing made left behind.
TEST_F(CartesianGridAxisTest, ADirectionNotMadeOrNotStoredLeavesNothing)
{
    const struct {
        const char* what;
        const char* refused; // attribute whose writes are refused
        bool factory;
        bool made;
    } rows[] = {
        {"no feature factory", nullptr, false, true},
        {"the factory makes none", nullptr, true, false},
        {"\"Direction\" refused", "Direction", true, true},
        {"\"Position\" refused", "Position", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const KVRIWFXCartesianGrid_var grid = Grid();
        PlantReals("Position", {0, 3, 0});
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXFactory, !row.factory);
        kvr::SetCreatorMakesNone(container_.get(), "CreateDirection", !row.made);
        if (row.refused) KVRPlatformTest::SetRefuseWrites(grid_, row.refused, true);
        const int before = Directions();

        KVRIWFXDirection_var direction;
        EXPECT_EQ(grid->GetDirection(direction), E_FAIL);
        EXPECT_FALSE(direction);
        EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Direction"), State::Unvalued);
        EXPECT_EQ(Stored("Position"), KVRMathVector(0, 3, 0));
        EXPECT_EQ(Directions(), before);

        // The second direction needs the first: it is given, normalised, and the call fails.
        KVRMathVector second = kUntouched;
        EXPECT_EQ(grid->GetPosition(second), E_FAIL);
        EXPECT_EQ(second, KVRMathVector(0, 1, 0));

        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXFactory, false);
        kvr::SetCreatorMakesNone(container_.get(), "CreateDirection", false);
        if (row.refused) KVRPlatformTest::SetRefuseWrites(grid_, row.refused, false);
    }
}

// The stored second direction is read normalised; one that is not perpendicular to the first is
// replaced by the plane's, stored, only while the first direction lies in the plane.
TEST_F(CartesianGridAxisTest, SecondDirectionTable)
{
    const struct {
        const char* what;
        bool owned;
        KVRMathVector first;
        std::vector<double> position; // empty: unvalued
        HRESULT result;
        KVRMathVector out;
        KVRMathVector stored; // "Position" afterwards
    } rows[] = {
        {"zero without owner", false, {0, 1, 0}, {0, 0, 0}, E_FAIL, {1, 0, 0}, {0, 0, 0}},
        {"perpendicular, normalised", true, {0, 1, 0}, {0, 0, 2}, S_OK, {0, 0, 1}, {0, 0, 2}},
        {"first in the plane: replaced", true, {0, 1, 0}, {0, 3, 4}, S_OK, kPlaneSecond, kPlaneSecond},
        {"first off the plane: kept", true, {1, 1, 0}, {0, 3, 4}, S_OK, {0, 0.6, 0.8}, {0, 3, 4}},
        {"unvalued: the plane's", true, {0, 1, 0}, {}, S_OK, kPlaneSecond, kPlaneSecond},
        {"unvalued without owner", false, {0, 1, 0}, {}, E_FAIL, kUntouched, {}},
        {"two values", true, {0, 1, 0}, {0, 1}, E_FAIL, kUntouched, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const KVRIWFXCartesianGrid_var grid = Grid(row.owned);
        PlantDirection(row.first);
        if (!row.position.empty()) PlantReals("Position", row.position);

        KVRMathVector out = kUntouched;
        EXPECT_EQ(grid->GetPosition(out), row.result);
        EXPECT_NEAR((out - row.out).Norm(), 0.0, 1e-12)
            << out.GetX() << " " << out.GetY() << " " << out.GetZ();
        if (row.position.size() == 3 || row.result == S_OK) {
            EXPECT_EQ(Stored("Position"), row.stored);
        }
    }
}

// Every read of the support plane names what it asks for: the grid itself or no feature, the mode,
// and the working support's configuration.
TEST_F(CartesianGridAxisTest, PlaneReadsTable)
{
    enum class Call { Axis, Direction, Position };
    KVRPlatformTest::TraceQueries(true);
    const struct {
        const char* what;
        Call call;
        bool direction;                // a first direction stored
        std::vector<double> position;  // "Position" as planted; empty: unvalued
        std::vector<std::string> read; // the one plane read; "grid" names the grid
    } rows[] = {
        {"grid axis", Call::Axis, true, {}, {"grid", "1", "0", "config"}},
        {"direction made", Call::Direction, false, {}, {"null", "1", "0", "config"}},
        {"second direction unvalued", Call::Position, true, {}, {"null", "0", "0", "config"}},
        {"second direction replaced", Call::Position, true, {1, 1, 0}, {"grid", "0", "0", "config"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const KVRIWFXCartesianGrid_var grid = Grid();
        if (row.direction) PlantDirection({0, 1, 0});
        if (!row.position.empty()) PlantReals("Position", row.position);
        KVRPlatformTest::ClearJournal();
        double x, y, z;
        KVRMathVector first, second;
        KVRIWFXDirection_var direction;
        const HRESULT hr = row.call == Call::Axis        ? grid->GetGridAxis(x, y, z, first, second)
                           : row.call == Call::Direction ? grid->GetDirection(direction)
                                                         : grid->GetPosition(second);
        EXPECT_EQ(hr, S_OK);
        std::vector<std::vector<std::string>> reads;
        for (const auto& entry : KVRPlatformTest::Journal())
            if (entry.service == "KVRWFXGetAxis") reads.push_back(entry.args);
        auto expected = row.read;
        if (expected[0] == "grid") expected[0] = grid_->GetFeatureName().str();
        EXPECT_EQ(reads, std::vector<std::vector<std::string>>{expected});
    }
}

// Without attribute access nothing of the grid's own can be read or stored: the second direction
// fails, a direction made cannot be kept and goes again, and the axis still comes from the plane.
TEST_F(CartesianGridAxisTest, WithoutAttributeAccess)
{
    const KVRIWFXCartesianGrid_var grid = Grid();
    KVRPlatformTest::SetNoAttrAccess(grid_, true);
    const int before = Directions();

    KVRMathVector second = kUntouched;
    EXPECT_EQ(grid->GetPosition(second), E_FAIL);
    EXPECT_EQ(second, kUntouched);
    KVRIWFXDirection_var direction;
    EXPECT_EQ(grid->GetDirection(direction), E_FAIL);
    EXPECT_FALSE(direction);
    EXPECT_EQ(Directions(), before);
    double x = 9, y = 9, z = 9;
    KVRMathVector first;
    EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), S_OK);
    EXPECT_EQ(KVRMathPoint(x, y, z), KVRMathPoint(0, 0, 0));
    EXPECT_EQ(first, kPlaneFirst);
    KVRPlatformTest::SetNoAttrAccess(grid_, false);
}

// An invalid tolerance object is the one error the grid lets out, and only where the tolerance is
// needed: a stored second direction checked against the first.
TEST_F(CartesianGridAxisTest, AnInvalidToleranceRaisesFromTheSecondDirection)
{
    const KVRIWFXCartesianGrid_var grid = Grid();
    PlantDirection({0, 1, 0});
    KVRPlatformTest::SetToleranceInvalid(container_);
    KVRMathVector out;
    EXPECT_EQ(grid->GetPosition(out), S_OK) << "unvalued: no tolerance is read";
    bool raised = false;
    try {
        grid->GetPosition(out);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        raised = caught.get() && caught.get()->IsAKindOf("KVRToleranceError");
    }
    EXPECT_TRUE(raised);
    double x, y, z;
    KVRMathVector a, b;
    EXPECT_EQ(grid->GetGridAxis(x, y, z, a, b), S_OK);
    KVRPlatformTest::SetToleranceInvalid(container_, false);
}

} // namespace
