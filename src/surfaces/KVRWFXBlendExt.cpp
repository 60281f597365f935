// The blend's limits: their setters through the one limit lookup, the bulk getters walking both
// limits, and the ruled developable variant's connections at each limit.
#include "KVRWFXBlendExt.h"

#include "KVRPylAttrUndo.h"
#include "KVRPylMultiSection.h"
#include "KVRWFXBlendLimits.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXBlendExt, KVRIWFXBlend, TypeOfClass_CodeExtension, KVRIWFXBlend::MetaObject(),
                        "WFXBlend")
KVRPYL_BOA_CREATOR(KVRIWFXBlend, KVRWFXBlendExt)

using namespace KVRPylAttr;
using namespace KVRWFXBlend;
using Ext = KVRWFXBlendExt;

namespace {
const Key kCurve = WFX_KEY(BlendLimit, Curve);
const Key kOrientation = WFX_KEY(BlendLimit, Orientation);
const Key kPoint = WFX_KEY(BlendLimit, Point);
const Key kSupport = WFX_KEY(BlendLimit, Support);
const Key kTransition = WFX_KEY(BlendLimit, Transition);
const Key kContinuity = WFX_KEY(BlendLimit, Continuity);
const Key kTrimSupport = WFX_KEY(BlendLimit, TrimSupport);
const Key kBorder = WFX_KEY(BlendLimit, Border);
// These three attributes sit on the blend itself, so they are read and written with `this`, while
// the keys above are used on a limit found by its number.
const Key kRuledDevelopable = WFX_KEY(Blend, RuledDevelopableSurface);
const Key kRuledStart = WFX_KEY(Blend, RuledDevStartConnection);
const Key kRuledEnd = WFX_KEY(Blend, RuledDevEndConnection);

// The trim flag as callers see it: 2 trims, anything else does not.
constexpr int kTrimmed = 2, kUntrimmed = 1;
// Both the starting value of a border read and what a stored 0 is reported as.
constexpr int kPlainBorder = 1;
// The vertex the closing point of a closed limit curve is made on.
constexpr int kVertexMode = 0;

// The value is passed on without a range check. Numbers other than 1 and 2 fail in OnLimit before
// the key is used.
HRESULT SetLimitInteger(const Ext* ext, int number, const Key& key, int value)
{
    return OnLimit(ext, number, [&](const KVRBaseUnknown* limit) {
        return SetInteger(limit, key, value, NullKeyFails());
    });
}

// A null value is written as it comes, unless the marks clear the attribute on it.
HRESULT SetLimitFeature(const Ext* ext, int number, const Key& key, const KVRISpecObject_var& value,
                        Marks marks = NullKeyFails())
{
    return OnLimit(ext, number,
                   [&](const KVRBaseUnknown* limit) { return SetFeature(limit, key, value, marks); });
}
constexpr Marks kClear = ClearsOnNull() | NullKeyFails();

// Points at a key of this namespace, so the result stays valid after the call. Numbers other than
// 1 and 2 give null, which callers must test before dereferencing.
const Key* RuledConnection(int number)
{
    return number == 1 ? &kRuledStart : number == 2 ? &kRuledEnd : nullptr;
}
} // namespace

// The curve and its closing point change together: when the point cannot follow the curve, the
// former curve comes back. A limit without a point has none to lose to an open curve.
HRESULT Ext::SetCurveWithClosingPoint(int iLimit, KVRISpecObject_var iCurve,
                                      KVRISpecObject_var& oClosingPoint, int& oIndicator)
{
    // Reset before the first check, so each early return hands out a null point and indicator 0
    // instead of the caller's old values.
    oClosingPoint = nullptr;
    oIndicator = 0;
    if (!iCurve) return E_FAIL;
    Undo undo;
    const KVRISpecObject_var limit = Limit(this, iLimit);
    // Saved before SetCurve runs, since afterwards the former curve could no longer be read. With
    // no limit there is nothing to save, and SetCurve fails on the same lookup.
    if (limit) undo.Save(limit.get(), kCurve, Held::Feature);
    const HRESULT hr = SetCurve(iLimit, iCurve);
    if (FAILED(hr)) return hr;
    const HRESULT closed = KVRPylMultiSection::FollowClosure(
        iCurve, kVertexMode, [&](const KVRISpecObject_var& point) { return SetPoint(iLimit, point); },
        [&] {
            KVRISpecObject_var point;
            GetFeature(limit.get(), kPoint, point);
            return point ? RemovePoint(iLimit) : S_OK;
        },
        oClosingPoint, oIndicator);
    // Leaving before Keep is what brings the former curve back. A closed curve on which no point
    // could be made is no failure: the new curve is kept and the outputs stay null and 0.
    if (FAILED(closed)) return closed;
    undo.Keep();
    return hr;
}

HRESULT Ext::SetCurve(int iLimit, KVRISpecObject_var iCurve)
{
    // SetLimitFeature would write a null as it comes, so it is stopped here. A limit's curve can
    // be replaced through this setter but not cleared.
    if (!iCurve) return E_FAIL;
    return SetLimitFeature(this, iLimit, kCurve, iCurve);
}
HRESULT Ext::SetOrientation(int iLimit, int i) { return SetLimitInteger(this, iLimit, kOrientation, i); }
HRESULT Ext::SetPoint(int iLimit, KVRISpecObject_var i) { return SetLimitFeature(this, iLimit, kPoint, i); }
// The clear marks separate this from SetPoint with a null, which writes the null without asking
// for the attribute to be cleared.
HRESULT Ext::RemovePoint(int iLimit) { return SetLimitFeature(this, iLimit, kPoint, nullptr, kClear); }
HRESULT Ext::SetSupport(int iLimit, KVRISpecObject_var i)
{
    return SetLimitFeature(this, iLimit, kSupport, i);
}
HRESULT Ext::RemoveSupport(int iLimit) { return SetLimitFeature(this, iLimit, kSupport, nullptr, kClear); }
HRESULT Ext::SetTransition(int iLimit, int i) { return SetLimitInteger(this, iLimit, kTransition, i); }
HRESULT Ext::SetContinuity(int iLimit, int i) { return SetLimitInteger(this, iLimit, kContinuity, i); }
HRESULT Ext::SetTrimSupport(int iLimit, int i)
{
    // The flag is stored as a boolean: 2 becomes TRUE, while 0, 1 or 3 become FALSE and read back
    // as 1.
    return OnLimit(this, iLimit, [i](const KVRBaseUnknown* limit) {
        return SetBoolean(limit, kTrimSupport, i == kTrimmed ? TRUE : FALSE);
    });
}
HRESULT Ext::SetTensionType(int iLimit, int i) { return SetLimitInteger(this, iLimit, kTensionType, i); }
HRESULT Ext::SetBorder(int iLimit, int i) { return SetLimitInteger(this, iLimit, kBorder, i); }

HRESULT Ext::GetLimits(KVRISpecObject_var oCurves[2], int oOrientations[2], KVRISpecObject_var oPoints[2],
                       KVRISpecObject_var oSupports[2], int oTransitions[2], int oContinuities[2],
                       int oTrimSupports[2])
{
    // Defaults go in before anything can fail, so the arrays are defined even on E_FAIL. The
    // blend's coupling extension relies on this: it ignores the result and compares the curves it
    // was given.
    for (int i = 0; i < 2; ++i) {
        oCurves[i] = nullptr;
        oOrientations[i] = 1;
        oPoints[i] = nullptr;
        oSupports[i] = nullptr;
        oTransitions[i] = 1;
        oContinuities[i] = 0;
        oTrimSupports[i] = kUntrimmed;
    }
    Limits limits(this);
    if (!limits.TakeAccesses()) return E_FAIL;
    KVRISpecAttrAccess* first = limits.access[0].get();
    // Keys are resolved once, on the start limit's access, and serve both limits because both are
    // features of the same type. If one of the seven is missing, the call fails with only the
    // defaults written.
    KVRISpecAttrKey* const curve = kCurve.Resolve(first);
    KVRISpecAttrKey* const orientation = kOrientation.Resolve(first);
    KVRISpecAttrKey* const point = kPoint.Resolve(first);
    KVRISpecAttrKey* const support = kSupport.Resolve(first);
    KVRISpecAttrKey* const transition = kTransition.Resolve(first);
    KVRISpecAttrKey* const continuity = kContinuity.Resolve(first);
    KVRISpecAttrKey* const trim = kTrimSupport.Resolve(first);
    if (!curve || !orientation || !point || !support || !transition || !continuity || !trim) return E_FAIL;
    for (int i = 0; i < 2; ++i) {
        KVRISpecAttrAccess* a = limits.access[i].get();
        // An unvalued attribute leaves the default in place, so a limit without a support yields
        // null and one without a transition yields 1.
        const auto feature = [a](KVRISpecAttrKey* k, KVRISpecObject_var& out) {
            if (a->IsValuated(k)) out = KVRISpecObject_var::Adopt(a->GetSpecObject(k, 0));
        };
        const auto integer = [a](KVRISpecAttrKey* k, int& out) {
            if (a->IsValuated(k)) out = a->GetInteger(k, 0);
        };
        feature(curve, oCurves[i]);
        integer(orientation, oOrientations[i]);
        feature(point, oPoints[i]);
        feature(support, oSupports[i]);
        integer(transition, oTransitions[i]);
        integer(continuity, oContinuities[i]);
        // Turns the stored boolean back into the 2 or 1 that SetTrimSupport takes. An unvalued
        // flag keeps the default 1.
        if (a->IsValuated(trim)) oTrimSupports[i] = a->GetBoolean(trim, 0) ? kTrimmed : kUntrimmed;
    }
    return S_OK;
}

HRESULT Ext::GetBorders(int oBorders[2])
{
    for (int i = 0; i < 2; ++i) {
        int stored = kPlainBorder;
        // Limits are numbered from 1 and the array from 0. The read's result is not looked at, so
        // unlike GetLimits this does not fail when a limit is missing.
        GetInteger(Limit(this, i + 1).get(), kBorder, stored, Keeps());
        // A stored 0 is reported as 1; other values pass unchanged, so 3 stays 3.
        oBorders[i] = stored == 0 ? kPlainBorder : stored;
    }
    return S_OK;
}

HRESULT Ext::GetRuledDevelopableSurface(KVRBoolean& o) { return GetBoolean(this, kRuledDevelopable, o); }
HRESULT Ext::SetRuledDevelopableSurface(KVRBoolean i) { return SetBoolean(this, kRuledDevelopable, i); }
HRESULT Ext::GetRuledDevConnection(int iLimit, int& o)
{
    // Set before the number is checked, so a limit number of 3 returns E_FAIL with the output at
    // 1.
    o = 1;
    const Key* key = RuledConnection(iLimit);
    return key ? GetInteger(this, *key, o, Keeps()) : E_FAIL;
}
// A limit number that names no connection reaches nothing, so it fails like every limit setter.
HRESULT Ext::SetRuledDevConnection(int iLimit, int i)
{
    const Key* key = RuledConnection(iLimit);
    return key ? SetInteger(this, *key, i, NullKeyFails()) : E_FAIL;
}
