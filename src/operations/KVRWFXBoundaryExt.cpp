/*
 * Ties each property to one attribute key, with shared helpers doing the reads and writes; no
 * state is kept here and the calls need no order. Getters return the bare value, so a caller
 * cannot tell a failed read from the default, while setters pass on the HRESULT of the write.
 */
#include "KVRWFXBoundaryExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXBoundaryExt, KVRIWFXBoundary, TypeOfClass_CodeExtension,
                        KVRIWFXBoundary::MetaObject(), "WFXBoundary")
KVRPYL_BOA_CREATOR(KVRIWFXBoundary, KVRWFXBoundaryExt)

using namespace KVRPylAttr;
using Ext = KVRWFXBoundaryExt;

namespace {
const Key kBoundary = WFX_KEY(Boundary, Boundary);
const Key kSupport = WFX_KEY(Boundary, Support);
const Key kBoundaryFrom = WFX_KEY(Boundary, BoundaryFrom);
const Key kBoundaryTo = WFX_KEY(Boundary, BoundaryTo);
const Key kTypeExtrapol = WFX_KEY(Boundary, TypeExtrapol);
const Key kOrientationFrom = WFX_KEY(Boundary, BoundaryOrientationFrom);
const Key kOrientationTo = WFX_KEY(Boundary, BoundaryOrientationTo);

int ReadInteger(const Ext* ext, const Key& key, int unvalued)
{
    // The fallback is given twice on purpose: as the starting value, for a read that ends without
    // writing, and as the policy for an attribute without a value. The HRESULT is dropped because
    // the getters have no way to report it.
    int value = unvalued;
    GetInteger(ext, key, value, DefaultsTo(unvalued));
    return value;
}
} // namespace

KVRISpecObject_var Ext::GetBoundary() { return FeatureValue(this, kBoundary); }
KVRISpecObject_var Ext::GetSupport() { return FeatureValue(this, kSupport); }
KVRISpecObject_var Ext::GetBoundaryTo() { return FeatureValue(this, kBoundaryTo); }
KVRISpecObject_var Ext::GetBoundaryFrom() { return FeatureValue(this, kBoundaryFrom); }
int Ext::GetTypeExtrapol() { return ReadInteger(this, kTypeExtrapol, 0); }
// Orientations fall back to 1 and not to 0, so a limit never given one reads the same as a limit
// stored with 1.
int Ext::GetBoundaryOrientationFrom() { return ReadInteger(this, kOrientationFrom, 1); }
int Ext::GetBoundaryOrientationTo() { return ReadInteger(this, kOrientationTo, 1); }

HRESULT Ext::SetBoundary(KVRISpecObject_var i) { return SetFeature(this, kBoundary, i); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::SetBoundaryTo(KVRISpecObject_var i) { return SetFeature(this, kBoundaryTo, i); }
HRESULT Ext::SetBoundaryFrom(KVRISpecObject_var i) { return SetFeature(this, kBoundaryFrom, i); }
HRESULT Ext::SetTypeExtrapol(int i) { return SetInteger(this, kTypeExtrapol, i); }
HRESULT Ext::SetBoundaryOrientationFrom(int i) { return SetInteger(this, kOrientationFrom, i); }
HRESULT Ext::SetBoundaryOrientationTo(int i) { return SetInteger(this, kOrientationTo, i); }
