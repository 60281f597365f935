/*
 * Makes a point feature in the container of a curve, with the curve's geometry script deciding
 * whether one is made and which indicator goes with it. The journal record comes first, so refused
 * calls are recorded too.
 */
#include "KVRPylUtilitiesSpec.h"

#include "KVRGeometryScript.h"
#include "KVRLive.h"
#include "KVRStoreObjects.h"

KVRISpecObject_var KVRPylUtilitiesSpec::FeaturizeVertexOnCurve(const KVRISpecObject_var& curve,
                                                               int& indicator, int mode,
                                                               const KVRISpecObject_var&)
{
    kvr::JournalRecord(
        {"KVRPylUtilitiesSpec::FeaturizeVertexOnCurve", curve.get(), false, {std::to_string(mode)}});
    kvr::SpecFeature* feature = curve ? kvr::AsSpecFeature(curve.get()) : nullptr;
    if (!feature || !feature->GetContainer()) return {};
    const kvr::GeometryScript* script = kvr::FindGeometryScript(curve.get());
    if (script && script->vertexMakesNone) return {};
    // The early returns above leave the caller's `indicator` as it was; a curve without a script
    // sets it to 0.
    indicator = script ? script->vertexIndicator : 0;
    return KVRISpecObject_var(feature->GetContainer()->CreateFeature("WFXPoint").get());
}
