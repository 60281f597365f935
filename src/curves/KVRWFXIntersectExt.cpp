#include "KVRWFXIntersectExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXIntersectExt, KVRIWFXIntersect, TypeOfClass_CodeExtension,
                        KVRIWFXIntersect::MetaObject(), "WFXIntersect")
KVRPYL_BOA_CREATOR(KVRIWFXIntersect, KVRWFXIntersectExt)
KVRPYL_DEFINE_EXTENSION(KVRWFXPrivateIntersectExt, KVRIWFXPrivateIntersect, TypeOfClass_CodeExtension,
                        KVRIWFXPrivateIntersect::MetaObject(), "WFXIntersect")
KVRPYL_BOA_CREATOR(KVRIWFXPrivateIntersect, KVRWFXPrivateIntersectExt)

using namespace KVRPylAttr;
using Ext = KVRWFXIntersectExt;

namespace {
const Key kToIntersect1 = WFX_KEY(Intersect, ToIntersect1);
const Key kToIntersect2 = WFX_KEY(Intersect, ToIntersect2);
const Key kSolutionPoint = WFX_KEY(Intersect, strWFXIntersectSolutionPoint);
const Key kIntersectSolid = WFX_KEY(Intersect, IntersectSolid);
const Key kIntExtrapolateMode = WFX_KEY(Intersect, IntExtrapolateMode);
const Key kIntExtrapolateIntersectionOnMode = WFX_KEY(Intersect, IntExtrapolateIntersectionOnMode);
const Key kIntIntersectMode = WFX_KEY(Intersect, IntIntersectMode);
const Key kIsWarning = WFX_KEY(Intersect, IsWarning);
const Key kIntExtendMode = WFX_KEY(Intersect, IntExtendMode);
const Key kIntHzqaBehavior = WFX_KEY(Intersect, IntHzqaBehavior);

// The extension mode that goes with the intersect mode on.
constexpr int kIntersectExtendMode = 3;
} // namespace

HRESULT Ext::GetToIntersect1(KVRISpecObject_var& o) { return GetFeature(this, kToIntersect1, o, Keeps()); }
HRESULT Ext::GetToIntersect2(KVRISpecObject_var& o) { return GetFeature(this, kToIntersect2, o, Keeps()); }
HRESULT Ext::SetToIntersect1(KVRISpecObject_var i) { return SetFeature(this, kToIntersect1, i); }
HRESULT Ext::SetToIntersect2(KVRISpecObject_var i) { return SetFeature(this, kToIntersect2, i); }
HRESULT Ext::SetSolutionPoint(int i) { return SetInteger(this, kSolutionPoint, i); }
HRESULT Ext::GetSolutionPoint(int& o) { return GetInteger(this, kSolutionPoint, o); }
HRESULT Ext::GetIntersectSolid(unsigned char& o) { return GetBoolean(this, kIntersectSolid, o, Keeps()); }
HRESULT Ext::SetIntersectSolid(unsigned char i) { return SetBoolean(this, kIntersectSolid, i); }
HRESULT Ext::GetIntExtrapolateMode(unsigned char& o) { return GetBoolean(this, kIntExtrapolateMode, o); }
HRESULT Ext::SetIntExtrapolateMode(unsigned char i) { return SetBoolean(this, kIntExtrapolateMode, i); }
HRESULT Ext::GetIntExtrapolateIntersectionOnMode(int& o)
{
    return GetInteger(this, kIntExtrapolateIntersectionOnMode, o);
}
HRESULT Ext::SetIntExtrapolateIntersectionOnMode(int i)
{
    return SetInteger(this, kIntExtrapolateIntersectionOnMode, i);
}
HRESULT Ext::GetIntIntersectMode(unsigned char& o) { return GetBoolean(this, kIntIntersectMode, o); }

// The partner write comes first, before the access is asked for: a refusal after it leaves the
// extension mode written.
HRESULT Ext::SetIntIntersectMode(unsigned char i)
{
    if (i) SetIntExtendMode(kIntersectExtendMode);
    return SetBoolean(this, kIntIntersectMode, i);
}
HRESULT Ext::GetIsWarning(unsigned char& o) { return GetBoolean(this, kIsWarning, o); }
HRESULT Ext::GetIntExtendMode(int& o) { return GetInteger(this, kIntExtendMode, o); }
HRESULT Ext::SetIntExtendMode(int i)
{
    if (i != kIntersectExtendMode) SetIntIntersectMode(FALSE);
    return SetInteger(this, kIntExtendMode, i);
}

HRESULT KVRWFXPrivateIntersectExt::GetIntHzqaBehavior(unsigned char& o)
{
    return GetBoolean(this, kIntHzqaBehavior, o);
}
HRESULT KVRWFXPrivateIntersectExt::SetIntHzqaBehavior(unsigned char i)
{
    return SetBoolean(this, kIntHzqaBehavior, i);
}
