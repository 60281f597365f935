/*
 * Looks up a feature's geometric factory and the geometry or direction of bodies and cells. Each
 * lookup traces its query before testing for null, so calls that find nothing are traced as well.
 */
#include "KVRWFXGeoServices.h"

#include "KVRGeometryScript.h"

#include <string>

namespace {
bool g_noGeoFactory = false;
}

namespace kvr {
void SetNoGeoFactory(bool on) { g_noGeoFactory = on; }
} // namespace kvr

KVRGeoFactory_var KVRWFXGetCurrentGeoFactory(const KVRISpecObject_var& feature)
{
    kvr::TraceQuery("KVRWFXGetCurrentGeoFactory", feature.get());
    if (g_noGeoFactory || !feature) return nullptr;
    // The local handle holds the container while its factory interface is requested; an orphaned
    // feature gives a null handle and so a null factory.
    const auto container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
    return KVRGeoFactory_var(container.get());
}

KVRGeometry_var KVRWFXGetGeoFromBody(const KVRBody_var& body, int dim)
{
    kvr::TraceQuery("KVRWFXGetGeoFromBody", body.get(), {std::to_string(dim)});
    if (!body) return nullptr;
    const auto& geometry = body->Script().geometry;
    const auto it = geometry.find(dim);
    return it == geometry.end() ? nullptr : it->second;
}

KVRGeometry_var KVRWFXGetGeoFromCellule(const KVRCell_var& cell)
{
    kvr::TraceQuery("KVRWFXGetGeoFromCellule", cell.get());
    return cell ? cell->GetGeometry() : nullptr;
}

HRESULT KVRWFXGetMathDirectionFromBody(const KVRBody_var& body, KVRMathDirection& direction)
{
    kvr::TraceQuery("KVRWFXGetMathDirectionFromBody", body.get());
    // Both conditions are tested before the assignment, so a failure leaves the caller's direction
    // as it was.
    if (!body || !body->Script().direction) return E_FAIL;
    direction = *body->Script().direction;
    return S_OK;
}
