/*
 * Plants delegates and industry types on features as facets under kvr ids, makes geometry that
 * throws, and sets the tolerance on a container's factory.
 */
#include "KVRPlatformTestSharedExt.h"

#include "KVRDelegation.h"
#include "KVRISurfacicIndustryContext.h"

namespace KVRPlatformTest {

void SetDelegate(const KVRISpecObject_var& feature, const KVRBaseUnknown_var& delegate)
{
    // The delegate itself is filed as the facet, with no wrapper around it.
    AttachFacet(feature, kvr::IID_DelegateOf, delegate);
}

KVRCircle_var MakeThrowingCircle() { return KVRCircle_var::Adopt(new kvr::ThrowingCircle()); }
KVRPlane_var MakeThrowingPlane() { return KVRPlane_var::Adopt(new kvr::ThrowingPlane()); }

void PlantAutoDetectIndustryType(const KVRISpecObject_var& feature, int type)
{
    AttachFacet(feature, kvr::IID_PlantedIndustryType,
                KVRBaseUnknown_var::Adopt(new kvr::PlantedIndustryType(type)));
}

void SetLayDownTolerance(const Container_var& container, double tolerance)
{
    // A container that gives no factory is skipped silently.
    if (const KVRGeoFactory_var factory = GeoFactory(container)) factory->SetLayDownTolerance(tolerance);
}

} // namespace KVRPlatformTest
