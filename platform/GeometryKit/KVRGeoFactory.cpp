/*
 * Implements the factory's validity check, resolution lookup, discard journal and interface
 * queries, and registers a maker that supplies containers with their default factory. Interface
 * queries walk the metaclass chain, a helper the geometry objects share.
 */
#include "KVRGeoFactory.h"

#include "KVRError.h"
#include "KVRMetaClass.h"
#include "KVRStoreObjects.h"

#include <string>

KVR_DEFINE_INTERFACE(KVRGeoFactory, KVRBaseUnknown)

void KVRTolerance::CheckValidity() const
{
    if (!valid) KVRError::Throw(new KVRToleranceError("KVRTolerance", "Invalid"), __FILE__, __LINE__);
}

KVRGeoFactory::KVRGeoFactory() { SetLiveCategory(KVRLiveCategory::Geometry); }

double KVRGeoFactory::GetModelResolution(int kind) const { return resolutions_[kind == 1 ? 1 : 0]; }

KVRTolerance KVRGetDefaultTolerance() { return {}; }

void KVRGeoFactory::DiscardObject(KVRBaseUnknown* object, int mode)
{
    if (!object) return;
    kvr::JournalRecord({"KVRGeoFactory::DiscardObject", KVRIdentity(object), false, {std::to_string(mode)}});
}

KVRBaseUnknown* KVRGeoFactory::FindOwnInterface(const IID& iid)
{
    return kvr::InterfaceChainHas(GetMetaObject(), iid) ? this : nullptr;
}

namespace kvr {
bool InterfaceChainHas(const KVRMetaClass* meta, const IID& iid)
{
    // Climbs from the most derived interface to its bases, so a circle also answers for KVRCurve;
    // a null meta gives false.
    for (const KVRMetaClass* m = meta; m; m = m->GetBaseMetaObject())
        if (m->GetClassId() == iid) return true;
    return false;
}

namespace {
// Every container gets its default geometric factory when it is built.
KVRBaseUnknown* MakeDefaultGeoFactory(Container*) { return new KVRGeoFactory(); }
// Registration runs during static initialisation; the comma expression only supplies a value for
// the constant to hold.
const bool registered = (RegisterContainerService(IID_KVRGeoFactory, &MakeDefaultGeoFactory), true);
} // namespace
} // namespace kvr
