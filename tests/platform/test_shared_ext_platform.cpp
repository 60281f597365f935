// The delegation service, the failing geometry, the industry-context adapter and the factory's
// lay-down tolerance, as the module's shared extensions rely on them.

#include "KVRDelegation.h"
#include "KVRISurfacicIndustryContext.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestSharedExt.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesTolerantModeling.h"

#include <gtest/gtest.h>

namespace {

using namespace KVRPlatformTest;

// Three independent tests build small objects with the fixture's helpers and ask the platform one
// narrow question each. The first runs a table of objects through the delegation query and checks
// the answer, the journal and the pending pointer together. The second shows that failing geometry
// can still be queried for its interfaces although its methods throw. The third reads the lay-down
// tolerance before and after it is changed on the container, then without a factory.
class SharedExtPlatformTest : public KVRPlatformFixture {};

// A found delegate is left in the pending pointer with one reference for the caller; otherwise the
// pointer is not touched. Every answer is journaled while queries are traced.
TEST_F(SharedExtPlatformTest, CanDelegateLeavesTheDelegateOnlyWhenItOffersTheInterface)
{
    const auto circle = MakeCircle(container_, KVRMathAxis(), 1.0);
    const auto plane = MakePlane(container_, KVRMathPlane());
    const auto withCircle = Make("WFXCircle");
    SetDelegate(withCircle, circle);
    const auto without = Make("WFXCircle");
    const auto withPlane = Make("WFXCircle");
    SetDelegate(withPlane, plane);
    // The answer is 0 when delegation is possible and 1 when it is not. withPlane stands in two
    // rows on purpose: the same delegate is refused for the curve interface and accepted for the
    // geometry one.
    const struct {
        const char* what;
        KVRBaseUnknown* object;
        IID iid;
        int answer;
    } cases[] = {
        {"no delegate", without.get(), IID_KVRCurve, 1},
        {"a delegate without the interface", withPlane.get(), IID_KVRCurve, 1},
        {"a delegate with it", withCircle.get(), IID_KVRCurve, 0},
        {"a base interface of the delegate", withPlane.get(), IID_KVRGeometry, 0},
        {"no object", nullptr, IID_KVRCurve, 1},
    };
    TraceQueries(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearJournal();
        // The marker holds its own address, so a pointer left alone can be told from one that was
        // reset to null.
        void* marker = &marker;
        void* pending = marker;
        EXPECT_EQ(KVRDelegation::canDelegate("WFXCircle", c.object, &pending, c.iid), c.answer);
        EXPECT_EQ(JournalCount("KVRDelegation::canDelegate"), 1);
        if (c.answer != 0) {
            EXPECT_EQ(pending, marker);
            continue;
        }
        // Adopt takes over the reference counted for the caller, so it is released at the end of
        // this pass.
        const auto found = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(pending));
        EXPECT_TRUE(found == circle || found == plane);
    }
}

TEST_F(SharedExtPlatformTest, FailingGeometryThrowsOnEveryMethod)
{
    const KVRCircle_var circle = MakeThrowingCircle();
    const KVRPlane_var plane = MakeThrowingPlane();
    EXPECT_THROW(circle->GetDimension(), KVRError::ThrowSmartPtr);
    EXPECT_THROW(circle->GetRadius(), KVRError::ThrowSmartPtr);
    double start = 0, end = 0;
    EXPECT_THROW(circle->GetLimits(start, end), KVRError::ThrowSmartPtr);
    EXPECT_THROW(plane->GetNormal(), KVRError::ThrowSmartPtr);
    EXPECT_TRUE(KVRCurve_var(circle));
    EXPECT_TRUE(KVRSurface_var(plane));
    EXPECT_FALSE(KVRCurve_var(plane));
}

TEST_F(SharedExtPlatformTest, TheLayDownToleranceIsTheFactorysAndADefaultWithoutOne)
{
    const auto feature = Make("WFXPoint");
    const KVRGeoFactory_var factory = KVRPylUtilitiesBody::GetGeoFactory(feature);
    ASSERT_TRUE(factory);
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(factory), 0.001);
    SetLayDownTolerance(container_, 0.04);
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(factory), 0.04);
    // The container still holds 0.04 here, so 0.001 shows that the default does not follow the
    // last value set.
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(KVRGeoFactory_var()), 0.001);
}

} // namespace
