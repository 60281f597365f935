// The fill's outer boundary: curves added, inserted, replaced and removed by position, their
// supports and continuities; and the boundary entries and inner-contour lookups that the inner
// contours share with it.
#include "KVRWFXFillExt.h"

#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"

#include <string>

KVRPYL_DEFINE_EXTENSION(KVRWFXFillExt, KVRIWFXFill, TypeOfClass_CodeExtension, KVRIWFXFill::MetaObject(),
                        "WFXFill")
KVRPYL_BOA_CREATOR(KVRIWFXFill, KVRWFXFillExt)

using namespace KVRPylAttr;
using namespace KVRWFXFill;
using Ext = KVRWFXFillExt;
using KVRPylEntries::IsComponent;

namespace {

// The entry stored at `position` of the outer boundary, read through the attribute access; `listed`
// is false without access or while the boundary is not valued.
struct At {
    bool listed = false;
    KVRISpecObject_var entry;
};
At OuterEntryAt(const KVRBaseUnknown* fill, int position)
{
    const KVRISpecAttrAccess_var access = Access(fill);
    if (!access) return {};
    KVRISpecAttrKey* k = kBoundary.Resolve(access.get());
    if (!access->IsValuated(k)) return {};
    return {true, KVRISpecObject_var::Adopt(access->GetSpecObject(k, position))};
}

// The same through the attribute set, which the continuity accessors require as well; null without
// either or at a position holding nothing.
KVRISpecObject_var OuterEntryThroughSet(const KVRBaseUnknown* fill, int position, bool& reached)
{
    const KVRISpecAttrAccess_var access = Access(fill);
    const KVRISpecAttrSet_var set = access ? AttrSet(fill) : nullptr;
    reached = set != nullptr;
    return set ? set->GetSpecObject(kBoundary.Resolve(access.get()), position) : nullptr;
}

// A converted curve follows its entry: when the entry's owner aggregated it in one of its lists,
// it moves under the new boundary, into the list of the same name. A curve aggregated elsewhere, or
// held in neither list, stays where it is.
void MoveUnderBoundary(const KVRBaseUnknown* owner, const KVRISpecObject_var& curve,
                       const KVRISpecObject_var& boundary)
{
    const KVRISpecObject_var holder(Feature(owner));
    const KVRISpecObject_var aggregating = KVRISpecObject_var::Adopt(curve->GetAggregatingFeature());
    if (!holder || aggregating != holder) return;
    const std::string name = KVRPylEntries::ListHolding(holder, curve);
    if (!name.empty()) curve->AddComponent(name.c_str(), boundary.get(), name.c_str());
}

} // namespace

// --- the boundary entries ---

KVRISpecObject_var Ext::CurveOfEntry(const KVRISpecObject_var& entry, const EntryList& list)
{
    return KVRPylEntries::CurveOf(entry, list);
}

KVRPylEntries::Entry Ext::LocateEntry(const KVRBaseUnknown* owner, const EntryList& list,
                                      const KVRISpecObject_var& curve)
{
    return KVRPylEntries::Locate(owner, list, curve);
}

HRESULT Ext::ListEntries(const KVRBaseUnknown* owner, const EntryList& list,
                         KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oSupports)
{
    const KVRISpecAttrAccess_var access = Access(owner);
    if (!access) return S_OK;
    KVRISpecAttrKey* k = list.list.Resolve(access.get());
    if (!access->IsValuated(k)) return S_OK;
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i) {
        const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!entry) continue;
        if (!IsComponent(entry, list)) {
            oCurves.Append(entry);
            oSupports.Append(KVRISpecObject_var());
            continue;
        }
        KVRISpecObject_var curve, support;
        if (const KVRISpecAttrAccess_var own = Query<KVRISpecAttrAccess>(entry.get())) {
            curve = KVRISpecObject_var::Adopt(own->GetSpecObject(list.curve.Resolve(own.get()), 0));
            support = KVRISpecObject_var::Adopt(own->GetSpecObject(kSupport.Resolve(own.get()), 0));
        }
        if (!curve && list.curvelessIsItself) curve = entry;
        if (!curve) continue;
        oCurves.Append(curve);
        oSupports.Append(support);
    }
    return S_OK;
}

HRESULT Ext::SetEntrySupport(const KVRBaseUnknown* owner, const EntryList& list,
                             const KVRISpecObject_var& curve, const KVRISpecObject_var& support)
{
    if (!curve || !support) return E_FAIL;
    const Entry entry = LocateEntry(owner, list, curve);
    if (entry.position < 1) return E_FAIL;
    if (entry.component) return SetFeature(entry.value.get(), kSupport, support, NullKeyFails());
    // The bare entry gives way to a new boundary holding the curve: the boundary takes the entry's
    // place once it holds the curve, receives the support, and only then does the curve move under
    // it, so that a refusal on the way leaves the entry and the curve as they were, and no boundary.
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    const KVRISpecObject_var boundary = factory ? factory->CreateFillBoundary() : nullptr;
    if (!boundary) return E_FAIL;
    Undo undo;
    undo.Then([&boundary] { KVRPylUtilitiesServices::Remove(boundary); });
    if (FAILED(SetFeature(boundary.get(), kBoundaryWire, curve, NullKeyFails()))) return E_FAIL;
    if (FAILED(Replace(owner, list.list, boundary, entry.position, NullKeyFails()))) return E_FAIL;
    undo.Then([&] { Replace(owner, list.list, curve, entry.position); });
    const HRESULT hr = SetFeature(boundary.get(), kSupport, support, NullKeyFails());
    if (FAILED(hr)) return hr;
    undo.Keep();
    MoveUnderBoundary(owner, curve, boundary);
    return hr;
}

// --- inner contours ---

HRESULT Ext::GetInnerBoundary(int i, KVRISpecObject_var& oInner) const
{
    const KVRISpecAttrAccess_var access = Access(this);
    const KVRISpecAttrSet_var set = access ? AttrSet(this) : nullptr;
    if (!set) return E_FAIL;
    KVRISpecAttrKey* k = kInnerBoundaries.Resolve(access.get());
    if (!k || i < 1 || i > set->GetValueCount(k)) return E_FAIL;
    oInner = set->GetSpecObject(k, i);
    return S_OK;
}

HRESULT Ext::GetInnerBoundaryEntry(KVRISpecObject_var& oEntry, int i, int j) const
{
    KVRISpecObject_var inner;
    if (const HRESULT hr = GetInnerBoundary(i, inner); FAILED(hr)) return hr;
    const KVRISpecAttrAccess_var access = Access(inner.get());
    const KVRISpecAttrSet_var set = access ? AttrSet(inner.get()) : nullptr;
    if (!set) return E_FAIL;
    KVRISpecAttrKey* k = kInnerCurves.Resolve(access.get());
    if (!k || !access->IsValuated(k) || j < 1 || j > set->GetValueCount(k)) return E_FAIL;
    oEntry = set->GetSpecObject(k, j);
    return S_OK;
}

// --- the outer boundary ---

HRESULT Ext::AddBoundary(const KVRISpecObject_var& iCurve) { return Append(this, kBoundary, iCurve); }

// The positional edits are refused at a position holding no entry, where the store would append.
HRESULT Ext::InsertBoundaryAfter(const KVRISpecObject_var& iCurve, int iPosition)
{
    return InsertAfter(this, kBoundary, iCurve, iPosition, ChecksPosition());
}

HRESULT Ext::InsertBoundaryBefore(const KVRISpecObject_var& iCurve, int iPosition)
{
    return InsertBefore(this, kBoundary, iCurve, iPosition, ChecksPosition());
}

HRESULT Ext::GetBoundaryPosition(const KVRISpecObject_var& iCurve, int& oPosition)
{
    oPosition = LocateEntry(this, kOuterList, iCurve).position;
    return S_OK;
}

HRESULT Ext::GetBoundary(KVRISpecObject_var& oCurve, int iPosition)
{
    bool reached = false;
    if (const KVRISpecObject_var curve =
            CurveOfEntry(OuterEntryThroughSet(this, iPosition, reached), kOuterList))
        oCurve = curve;
    return S_OK;
}

HRESULT Ext::RemoveBoundary(int iPosition) { return RemoveAt(this, kBoundary, iPosition, ChecksPosition()); }

HRESULT Ext::RemoveAllBoundaries() { return RemoveAll(this, kBoundary); }

HRESULT Ext::ReplaceBoundary(const KVRISpecObject_var& iCurve, int iPosition)
{
    return Replace(this, kBoundary, iCurve, iPosition, ChecksPosition());
}

HRESULT Ext::GetBoundaryCount(int& oCount) { return GetValuedCount(this, kBoundary, oCount); }

HRESULT Ext::GetBoundaries(KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oSupports)
{
    return ListEntries(this, kOuterList, oCurves, oSupports);
}

HRESULT Ext::SetBoundarySupport(const KVRISpecObject_var& iCurve, const KVRISpecObject_var& iSupport)
{
    return SetEntrySupport(this, kOuterList, iCurve, iSupport);
}

HRESULT Ext::GetBoundarySupport(KVRISpecObject_var& oSupport, int iPosition)
{
    const At at = OuterEntryAt(this, iPosition);
    // Only a boundary that holds its curve gives a support.
    if (!IsComponent(at.entry, kOuterList) || !CurveOfEntry(at.entry, kOuterList)) return S_OK;
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var support = ReadFeature(at.entry.get(), kSupport, hr, {}, read);
    if (read) oSupport = support;
    return S_OK;
}

// The support edits work on a WFXFillBoundary only: the attributes of a bare curve are the curve's
// own, which a fill must not touch.
HRESULT Ext::RemoveBoundarySupport(int iPosition)
{
    const At at = OuterEntryAt(this, iPosition);
    if (!IsComponent(at.entry, kOuterList)) return E_FAIL;
    const KVRBaseUnknown* boundary = at.entry.get();
    const KVRISpecAttrAccess_var access = Access(boundary);
    const KVRISpecAttrSet_var set = access ? AttrSet(boundary) : nullptr;
    if (!set) return E_FAIL;
    KVRISpecAttrKey* ks = kSupport.Resolve(access.get());
    KVRISpecAttrKey* kc = kBoundaryContinuity.Resolve(access.get());
    if (!ks || !kc) return E_FAIL;
    Undo undo;
    if (access->IsValuated(ks)) {
        undo.Save(boundary, kSupport, Held::Feature);
        if (const HRESULT hr = set->ClearValue(ks); FAILED(hr)) return hr;
    }
    if (access->IsValuated(kc)) {
        undo.Save(boundary, kBoundaryContinuity, Held::Integer);
        if (const HRESULT hr = access->UnsetValue(kc); FAILED(hr)) return hr;
    }
    undo.Keep();
    return S_OK;
}

HRESULT Ext::ReplaceBoundarySupport(const KVRISpecObject_var& iSupport, int iPosition)
{
    const At at = OuterEntryAt(this, iPosition);
    if (!IsComponent(at.entry, kOuterList)) return E_FAIL;
    return SetFeature(at.entry.get(), kSupport, iSupport, NullKeyFails());
}

HRESULT Ext::GetBoundaryContinuity(int& oContinuity, int iPosition)
{
    oContinuity = 0;
    bool reached = false;
    const KVRISpecObject_var entry = OuterEntryThroughSet(this, iPosition, reached);
    if (!reached) return E_FAIL;
    if (!IsComponent(entry, kOuterList)) return S_OK;
    return GetInteger(entry.get(), kBoundaryContinuity, oContinuity, AlwaysSOK());
}

HRESULT Ext::SetBoundaryContinuity(int iContinuity, int iPosition)
{
    bool reached = false;
    const KVRISpecObject_var entry = OuterEntryThroughSet(this, iPosition, reached);
    if (!reached || !IsComponent(entry, kOuterList)) return E_FAIL;
    return SetInteger(entry.get(), kBoundaryContinuity, iContinuity, NullKeyFails());
}

HRESULT Ext::GetBoundaryContinuities(KVRRawCollint& oContinuities)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    KVRISpecAttrKey* k = kBoundary.Resolve(access.get());
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i) {
        const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!entry) continue;
        if (!IsComponent(entry, kOuterList)) {
            oContinuities.Append(-1);
            continue;
        }
        const KVRISpecAttrAccess_var own = Query<KVRISpecAttrAccess>(entry.get());
        if (!own) continue;
        KVRISpecAttrKey* kc = kBoundaryContinuity.Resolve(own.get());
        oContinuities.Append(own->IsValuated(kc) ? own->GetInteger(kc, 0) : -1);
    }
    return S_OK;
}
