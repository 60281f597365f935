#include "KVRWFXLineCornerExt.h"

#include "KVRIWFXFactory.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXNames.h"

#include <vector>

KVRPYL_DEFINE_EXTENSION(KVRWFXLineCornerExt, KVRIWFXPolyline, TypeOfClass_CodeExtension,
                        KVRIWFXPolyline::MetaObject(), "WFXLineCorner")
KVRPYL_BOA_CREATOR(KVRIWFXPolyline, KVRWFXLineCornerExt)

using namespace KVRPylAttr;
using Ext = KVRWFXLineCornerExt;

namespace {
const Key kElements = WFX_KEY(LineCorner, Elements);
const Key kSplineClose = WFX_KEY(LineCorner, SplineClose);
const Key kPt = WFX_KEY(LineCornerPoint, Pt);
const Key kRadius = WFX_KEY(LineCornerPoint, Radius);

enum Mode { kCheck = 1, kPurge = 2, kRefresh = 3, kReset = 4 };

bool IsCorner(const KVRISpecObject_var& entry)
{
    return entry && entry->IsOfLateType(charWFXLineCornerPoint);
}
// The edits that write into a corner point tell it by its exact late type.
bool IsExactlyCorner(const KVRISpecObject_var& entry)
{
    return entry->GetLateTypeName() == KVRUnicodeString(charWFXLineCornerPoint);
}

// A corner point's point and radius, read through one access; both null without one.
struct Corner {
    KVRISpecObject_var point;
    KVRISpecObject_var radius;
};
Corner ReadCorner(const KVRISpecObject_var& corner)
{
    Corner read;
    const KVRISpecAttrAccess_var access = Access(corner.get());
    if (!access) return read;
    KVRISpecAttrKey* pt = kPt.Resolve(access.get());
    if (access->IsValuated(pt)) read.point = KVRISpecObject_var::Adopt(access->GetSpecObject(pt, 0));
    if (!read.point) return read;
    KVRISpecAttrKey* radius = kRadius.Resolve(access.get());
    if (access->IsValuated(radius)) read.radius = KVRISpecObject_var::Adopt(access->GetSpecObject(radius, 0));
    return read;
}

// Writes one of a corner point's single-valued attributes, at the index the caller gives.
HRESULT WriteCorner(const KVRISpecObject_var& corner, const Key& key, const KVRISpecObject_var& value,
                    int index)
{
    const KVRISpecAttrAccess_var access = Access(corner.get());
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(corner.get());
    if (!set) return E_FAIL;
    return set->SetSpecObject(k, value, index);
}

// The polyline's list as the editors by position need it: access, attribute set, key, and whether
// the list holds a value. `ok` is false when any of the first three is missing.
struct ElementsFrame {
    explicit ElementsFrame(const KVRBaseUnknown* ext) : access(Access(ext)), set(AttrSet(ext))
    {
        if (access) key = kElements.Resolve(access.get());
    }
    bool Ok() const { return access && set && key; }
    bool Valued() const { return Ok() && access->IsValuated(key); }
    int Count() const { return access->GetValueCount(key); }
    KVRISpecObject_var At(int position) const
    {
        return KVRISpecObject_var::Adopt(access->GetSpecObject(key, position));
    }

    KVRISpecAttrAccess_var access;
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey* key = nullptr;
};
} // namespace

HRESULT Ext::Refreshed(HRESULT result)
{
    UpdateElements(kRefresh);
    return result;
}

HRESULT Ext::InsertElement(KVRISpecObject_var iElement, int iPosition)
{
    return Refreshed(InsertBefore(this, kElements, iElement, iPosition));
}

HRESULT Ext::ReplaceElement(KVRISpecObject_var iElement, int iPosition)
{
    return Refreshed(Replace(iElement, iPosition));
}

// A corner point with its point and a radius keeps both, only its point changes; anything else is
// replaced whole.
HRESULT Ext::Replace(const KVRISpecObject_var& element, int position)
{
    if (!element || position < 1) return E_FAIL;
    const ElementsFrame list(this);
    if (!list.Ok() || position > list.Count()) return E_FAIL;
    KVRIKpvParm_var radius;
    GetRadius(position, radius);
    if (radius) return SetPoint(position, element);
    return list.set->ReplaceValueAt(list.key, element, position);
}

HRESULT Ext::RemoveElement(int iPosition)
{
    return Refreshed(RemoveAt(this, kElements, iPosition, ChecksPosition()));
}

// One pair of entries per usable vertex: the point, and the corner's radius or null.
HRESULT Ext::GetElements(KVRListValKVRISpecObject_var& oPoints, KVRListValKVRISpecObject_var& oRadii)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    KVRISpecAttrKey* key = kElements.Resolve(access.get());
    if (!access->IsValuated(key)) return S_OK;
    const int count = access->GetValueCount(key);
    for (int p = 1; p <= count; ++p) {
        const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(key, p));
        if (!entry) continue;
        if (!IsCorner(entry)) {
            oPoints.Append(entry);
            oRadii.Append(KVRISpecObject_var());
            continue;
        }
        Corner corner = ReadCorner(entry);
        if (!corner.point) continue;
        oPoints.Append(corner.point);
        oRadii.Append(corner.radius);
    }
    return S_OK;
}

// A plain vertex becomes a corner point first. A conversion that fails half-way, or a radius the
// store refuses after it, takes the new corner point away again and puts the plain vertex back. No
// refresh: the radius keeps its mark until the next list edit.
HRESULT Ext::SetRadius(int iPosition, KVRIKpvParm_var iRadius)
{
    if (iPosition < 1 || !iRadius) return E_FAIL;
    const ElementsFrame list(this);
    if (!list.Valued()) return E_FAIL;
    const KVRISpecObject_var entry = list.At(iPosition);
    if (!entry) return E_FAIL;

    KVRISpecObject_var corner = entry;
    Undo undo;
    if (!IsExactlyCorner(entry)) {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
        if (!factory) return E_FAIL;
        corner = factory->CreateLineCornerPoint();
        if (!corner) return E_FAIL;
        undo.Made(corner);
        undo.Save(this, kElements, Held::Features);
        if (FAILED(WriteCorner(corner, kPt, entry, 0)) ||
            FAILED(list.set->SetSpecObject(list.key, corner, iPosition)))
            return E_FAIL;
    }
    return FAILED(undo.Kept(WriteCorner(corner, kRadius, KVRISpecObject_var(iRadius), iPosition))) ? E_FAIL
                                                                                                   : S_OK;
}

HRESULT Ext::GetRadius(int iPosition, KVRIKpvParm_var& oRadius)
{
    oRadius = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    KVRISpecAttrKey* key = kElements.Resolve(access.get());
    if (iPosition < 1 || iPosition > access->GetValueCount(key)) return S_OK;
    const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(key, iPosition));
    if (!IsCorner(entry)) return S_OK;
    oRadius = KVRIKpvParm_var(ReadCorner(entry).radius);
    return S_OK;
}

// No refresh: the marks change with the next list edit.
HRESULT Ext::SetSplineClose(unsigned char iClosed) { return SetBoolean(this, kSplineClose, iClosed); }
HRESULT Ext::GetSplineClose(unsigned char& oClosed) { return GetBoolean(this, kSplineClose, oClosed); }

HRESULT Ext::SetPoint(int iPosition, KVRISpecObject_var iPoint)
{
    return Refreshed(PlacePoint(iPosition, iPoint));
}

// Only a corner point takes a new point; its radius stays.
HRESULT Ext::PlacePoint(int position, const KVRISpecObject_var& point)
{
    if (position < 1 || !point) return E_FAIL;
    const ElementsFrame list(this);
    if (!list.Valued()) return E_FAIL;
    const KVRISpecObject_var entry = list.At(position);
    if (!entry || !IsExactlyCorner(entry)) return E_FAIL;
    return FAILED(WriteCorner(entry, kPt, point, position)) ? E_FAIL : S_OK;
}

HRESULT Ext::UpdateElements(int iMode)
{
    unsigned char closed = FALSE;
    GetSplineClose(closed);
    switch (iMode) {
    case kCheck:
    case kPurge:
        return CheckOrPurge(iMode);
    case kRefresh:
        RefreshApplicability(closed != FALSE);
        return S_OK;
    case kReset:
        ResetInapplicable();
        return S_OK;
    default:
        return S_OK;
    }
}

// Check: E_FAIL once a corner point without its point is met. Purge: removes every such corner
// point; a removal that fails stops the purge, since the later positions count on it, and puts back
// those already removed.
HRESULT Ext::CheckOrPurge(int mode)
{
    std::vector<int> pointless;
    HRESULT r = S_OK;
    {
        const KVRISpecAttrAccess_var access = Access(this);
        if (!access) return S_OK;
        KVRISpecAttrKey* key = kElements.Resolve(access.get());
        if (!access->IsValuated(key)) return S_OK;
        const int count = access->GetValueCount(key);
        for (int p = 1; p <= count; ++p) {
            if (mode == kCheck && FAILED(r)) break;
            const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(key, p));
            if (!IsCorner(entry)) continue;
            r = ReadCorner(entry).point ? S_OK : E_FAIL;
            if (mode == kPurge && FAILED(r)) pointless.push_back(p);
        }
    }
    if (mode == kCheck) return r;
    Undo undo;
    undo.Save(this, kElements, Held::Features);
    for (std::size_t j = 0; j < pointless.size(); ++j)
        if (FAILED(RemoveElement(pointless[j] - static_cast<int>(j)))) return E_FAIL;
    undo.Keep();
    return S_OK;
}

// A radius does not apply at the ends of an open polyline, nor where it is 0.0 exactly. Every
// radius present is marked, changed or not.
void Ext::RefreshApplicability(bool closed)
{
    KVRListValKVRISpecObject_var points, radii;
    GetElements(points, radii);
    const int n = radii.Size();
    for (int i = 1; i <= n; ++i) {
        const KVRIKpvParm_var radius(radii[i]);
        if (!radius) continue;
        const KVRIParmValue_var value = radius->GetValueObject();
        const double r = value ? value->ToReal() : 0.0;
        const bool atEnd = !closed && (i == 1 || i == n);
        radius->SetInapplicable(atEnd || r == 0.0 ? TRUE : FALSE);
    }
}

void Ext::ResetInapplicable()
{
    KVRListValKVRISpecObject_var points, radii;
    GetElements(points, radii);
    for (const KVRISpecObject_var& entry : radii)
        if (const KVRIKpvParm_var radius{entry}; radius && radius->IsInapplicable()) radius->SetValue(0.0);
}
