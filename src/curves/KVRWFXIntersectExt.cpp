/*
 * Backs the intersection feature with attribute reads and writes: a call names a key, and the
 * helpers of KVRPylAttr do the access. Two extensions are registered on the same late type, the
 * second one for a single flag. Most setters touch one attribute, but the intersect and extension
 * mode setters call each other to keep the pair consistent. That mutual call ends after one step,
 * because each passes the value for which the other has no partner to write.
 */
#include "KVRWFXIntersectExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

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

// The partner write comes first, before the access is asked for. A partner that cannot be written
// leaves the coupling as it was and the mode unwritten; a mode the store refuses puts the partner
// back.
HRESULT Ext::SetIntIntersectMode(unsigned char i)
{
    // Any non-zero value counts as on. Switching off needs no partner write, so the undo then has
    // nothing saved.
    Undo undo;
    if (i) {
        // Saved before the partner is written, since afterwards the old extension mode could no
        // longer be read. With mode 1 stored, switching on saves 1 and writes 3; if the flag is
        // then refused, 1 comes back.
        undo.Save(this, kIntExtendMode, Held::Integer);
        // Passing 3 skips the branch in SetIntExtendMode that would switch the intersect mode off,
        // so this call cannot recurse back here.
        if (const HRESULT hr = SetIntExtendMode(kIntersectExtendMode); FAILED(hr)) return hr;
    }
    return undo.Kept(SetBoolean(this, kIntIntersectMode, i));
}
HRESULT Ext::GetIsWarning(unsigned char& o) { return GetBoolean(this, kIsWarning, o); }
HRESULT Ext::GetIntExtendMode(int& o) { return GetInteger(this, kIntExtendMode, o); }
// Only an intersect mode that is on must go off with the extension mode; one that reads off already
// has nothing to lose when its write fails.
HRESULT Ext::SetIntExtendMode(int i)
{
    Undo undo;
    if (i != kIntersectExtendMode) {
        // Starts at FALSE and the read's result is ignored, so the value alone decides whether a
        // failed switch-off matters below.
        unsigned char on = FALSE;
        GetIntIntersectMode(on);
        undo.Save(this, kIntIntersectMode, Held::Boolean);
        // The switch-off runs even when the mode reads off. For example, SetIntExtendMode(1) with
        // the mode on writes FALSE first, then 1; if FALSE is refused, 1 is not written.
        if (const HRESULT hr = SetIntIntersectMode(FALSE); FAILED(hr) && on) return hr;
    }
    return undo.Kept(SetInteger(this, kIntExtendMode, i));
}

HRESULT KVRWFXPrivateIntersectExt::GetIntHzqaBehavior(unsigned char& o)
{
    return GetBoolean(this, kIntHzqaBehavior, o);
}
HRESULT KVRWFXPrivateIntersectExt::SetIntHzqaBehavior(unsigned char i)
{
    // This flag stands outside the mode coupling, so it needs no undo.
    return SetBoolean(this, kIntHzqaBehavior, i);
}
