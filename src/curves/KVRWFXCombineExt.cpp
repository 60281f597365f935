/*
 * Stores two curves, two directions and two solution numbers of a combined curve under six
 * separate attribute keys. Each accessor is a single helper call whose HRESULT goes straight back
 * to the caller. Nothing here checks one input against another, so a curve can be set while its
 * direction is still empty.
 */
#include "KVRWFXCombineExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCombineExt, KVRIWFXCombine, TypeOfClass_CodeExtension,
                        KVRIWFXCombine::MetaObject(), "WFXCombine")
KVRPYL_BOA_CREATOR(KVRIWFXCombine, KVRWFXCombineExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCombineExt;

namespace {
const Key kCurve1 = WFX_KEY(Combine, Curve1);
const Key kCurve2 = WFX_KEY(Combine, Curve2);
const Key kDirection1 = WFX_KEY(Combine, Direction1);
const Key kDirection2 = WFX_KEY(Combine, Direction2);
const Key kSolutionType = WFX_KEY(Combine, SolutionType);
const Key kSolutionTypeCombine = WFX_KEY(Combine, SolutionTypeCombine);
} // namespace

// A handle reused from an earlier read must be cleared before the call, or an empty slot looks
// like the former curve.
HRESULT Ext::GetCurve1(KVRISpecObject_var& o) { return GetFeature(this, kCurve1, o, Keeps()); }
HRESULT Ext::SetCurve1(KVRISpecObject_var i) { return SetFeature(this, kCurve1, i); }
HRESULT Ext::GetCurve2(KVRISpecObject_var& o) { return GetFeature(this, kCurve2, o, Keeps()); }
HRESULT Ext::SetCurve2(KVRISpecObject_var i) { return SetFeature(this, kCurve2, i); }
HRESULT Ext::GetDirection1(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection1, o); }
HRESULT Ext::SetDirection1(KVRIWFXDirection_var i) { return SetFeature(this, kDirection1, i); }
HRESULT Ext::GetDirection2(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection2, o); }
HRESULT Ext::SetDirection2(KVRIWFXDirection_var i) { return SetFeature(this, kDirection2, i); }
HRESULT Ext::GetSolutionType(int& o) { return GetInteger(this, kSolutionType, o); }
HRESULT Ext::GetSolutionTypeCombine(int& o) { return GetInteger(this, kSolutionTypeCombine, o); }
// The number is passed on without a range check, and the other solution type is not adjusted to
// it.
HRESULT Ext::SetSolutionType(int i) { return SetInteger(this, kSolutionType, i); }
HRESULT Ext::SetSolutionTypeCombine(int i) { return SetInteger(this, kSolutionTypeCombine, i); }
