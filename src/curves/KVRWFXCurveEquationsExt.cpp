/*
 * Stores the X, Y and Z laws of a curve under three independent keys, each with a setter and a
 * getter that are single helper calls. Nothing here requires all three to be present, so a curve
 * may hold only some of its laws.
 */
#include "KVRWFXCurveEquationsExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCurveEquationsExt, KVRIWFXCurveEquations, TypeOfClass_CodeExtension,
                        KVRIWFXCurveEquations::MetaObject(), "WFXCurveEquations")
KVRPYL_BOA_CREATOR(KVRIWFXCurveEquations, KVRWFXCurveEquationsExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCurveEquationsExt;

namespace {
const Key kX = WFX_KEY(CurveEquations, XLaw);
const Key kY = WFX_KEY(CurveEquations, YLaw);
const Key kZ = WFX_KEY(CurveEquations, ZLaw);
} // namespace

// A stored parameter is no law: the getters fail on it as on nothing stored.
HRESULT Ext::SetXLaw(const KVRIKpvLaw_var& i) { return SetFeature(this, kX, i); }
HRESULT Ext::GetXLaw(KVRIKpvLaw_var& o) { return GetFeature(this, kX, o, EFailUnlessRead()); }
HRESULT Ext::SetYLaw(const KVRIKpvLaw_var& i) { return SetFeature(this, kY, i); }
HRESULT Ext::GetYLaw(KVRIKpvLaw_var& o) { return GetFeature(this, kY, o, EFailUnlessRead()); }
HRESULT Ext::SetZLaw(const KVRIKpvLaw_var& i) { return SetFeature(this, kZ, i); }
// Each law fails on its own, so a caller that needs the whole curve must check all three results.
HRESULT Ext::GetZLaw(KVRIKpvLaw_var& o) { return GetFeature(this, kZ, o, EFailUnlessRead()); }
