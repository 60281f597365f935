// The split's companions: the other side, made by the current factory when both sides are asked
// for, and the intersection features, one per cutting element of non-zero dimension while their
// computation is on. A companion is filed before it is announced; one that cannot be filed is
// removed again and the switch that made it fails with its flag unwritten.

#include "KVRWFXSplitCompanions.h"

#include "KVRIWFXFactory.h"
#include "KVRIWFXIntersect.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylIntersection.h"
#include "KVRPylNotifier.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"

#include <algorithm>
#include <functional>

using namespace KVRPylAttr;

namespace KVRPylSplit {

KVRIWFXSplit_var OtherSide(const Ext* split)
{
    KVRIWFXSplit_var other;
    GetFeatureInFrame(split, kOtherSide, other);
    return other;
}

bool& Repeating()
{
    thread_local bool repeating = false;
    return repeating;
}

Intersections::Intersections(const Ext* split) : split_(split)
{
    const KVRIDescendants_var descendants = Query<KVRIDescendants>(Feature(split));
    if (!descendants) return;
    KVRListValKVRISpecObject_var children;
    descendants->ListChildren(KVRIWFXIntersect::InterfaceName(), children);
    bySecond_.reserve(static_cast<std::size_t>(children.Size()));
    for (int j = 1; j <= children.Size(); ++j) {
        const KVRIWFXIntersect_var child = Query<KVRIWFXIntersect>(children[j].get());
        if (!child) continue;
        KVRISpecObject_var second;
        child->GetToIntersect2(second);
        if (second) bySecond_.emplace_back(KVRIdentity(second.get()), children[j]);
    }
    std::stable_sort(bySecond_.begin(), bySecond_.end(),
                     [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
}

KVRISpecObject_var Intersections::Of(int position, const KVRISpecObject_var& cutting, int* filedAt) const
{
    if (filedAt) *filedAt = 0;
    const KVRBaseUnknown* identity = KVRIdentity(cutting.get());
    const auto it = std::lower_bound(
        bySecond_.begin(), bySecond_.end(), identity,
        [](const auto& entry, const KVRBaseUnknown* id) { return std::less<>()(entry.first, id); });
    if (cutting && it != bySecond_.end() && it->first == identity) {
        if (filedAt) {
            const Lists lists(split_);
            if (lists.set) *filedAt = lists.set->LocateValue(lists[kIntersections], it->second);
        }
        return it->second;
    }
    KVRISpecObject_var entry;
    GetAt(split_, kIntersections, position, entry);
    // An entry that intersects another cutting element is that element's, not this one's.
    if (const KVRIWFXIntersect_var inter = Query<KVRIWFXIntersect>(entry.get())) {
        KVRISpecObject_var second;
        inter->GetToIntersect2(second);
        if (second && second != cutting) return {};
    }
    return entry;
}

} // namespace KVRPylSplit

using namespace KVRPylSplit;

namespace {

KVRIWFXFactory_var Factory(const Ext* self)
{
    return KVRWFXGetCurrentFactory(KVRBaseUnknown_var(Feature(self)));
}

// The other side: this split's inputs, its options, and the last orientation inverted. Null when
// the factory makes none.
KVRIWFXSplit_var MakeOtherSide(Ext* self, KVRIWFXFactory& factory)
{
    KVRISpecObject_var first, toCut, support;
    int orientation = 1;
    self->GetCuttingElem(first, 1);
    self->GetElemToCut(toCut);
    self->GetOrientation(orientation, 1);
    const KVRIWFXSplit_var made = factory.CreateSplit(toCut, first, orientation);
    KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(KVRBaseUnknown_var(made));
    if (!made) return made;
    int n = 0;
    self->GetNbCuttingElem(n);
    for (int i = 2; i <= n; ++i) {
        KVRISpecObject_var cutting;
        self->GetCuttingElem(cutting, i);
        self->GetOrientation(orientation, i);
        made->AddCuttingElem(cutting, orientation);
    }
    KVRBoolean solid = FALSE, ignore = FALSE, halfSpace = FALSE;
    self->GetSupport(support);
    self->GetResultType(solid);
    self->GetIgnoreNoIntersecting(ignore);
    self->GetKeepHalfSpace(halfSpace);
    made->SetSupport(support);
    made->SetResultType(solid);
    made->SetIgnoreNoIntersecting(ignore);
    made->SetKeepHalfSpace(halfSpace);
    if (n >= 1) made->InvertOrientation(n);
    return made;
}

void MarkSolid(const KVRISpecObject_var& inter)
{
    if (const KVRIWFXIntersect_var intersection = Query<KVRIWFXIntersect>(inter.get()))
        intersection->SetIntersectSolid(TRUE);
}

} // namespace

HRESULT Ext::SetBothSides(KVRBoolean iOn)
{
    KVRISpecObject_var current;
    GetOtherSide(current);
    if (!iOn) {
        if (current) KVRPylUtilitiesServices::Remove(current);
        SetOtherSide(nullptr);
        return SetBoolean(this, kBothSides, iOn);
    }
    // An other side made here goes again when the flag cannot say so.
    Undo undo;
    if (!current) {
        const KVRIWFXFactory_var factory = Factory(this);
        if (!factory) return E_FAIL;
        if (const KVRISpecObject_var made{MakeOtherSide(this, *factory)}) {
            undo.Save(this, kOtherSide, Held::Feature);
            const HRESULT filed =
                KVRPylNotifier::FileCompanion(this, made, [&] { return SetOtherSide(made); });
            if (FAILED(filed)) return filed;
            undo.Made(made);
        }
    }
    return undo.Kept(SetBoolean(this, kBothSides, iOn));
}

HRESULT Ext::SetIntersectionsComputation(KVRBoolean iOn)
{
    const KVRIWFXFactory_var factory = Factory(this);
    if (!factory) return E_FAIL;
    KVRISpecObject_var toCut;
    KVRBoolean solid = FALSE;
    GetElemToCut(toCut);
    GetResultType(solid);
    // Switching on is all or nothing: the intersections made before a failure, filing or flag,
    // go again with their entries. Those deleted when switching off cannot come back.
    Undo undo;
    if (iOn) undo.Save(this, kIntersections, Held::Features);
    HRESULT failed = S_OK;
    Intersections(this).ForEach([&](int i, const KVRISpecObject_var& cutting, KVRISpecObject_var inter) {
        if (FAILED(failed)) return;
        if (!iOn) {
            if (inter) KVRPylUtilitiesServices::Remove(inter);
            return;
        }
        if (KVRPylUtilitiesBody::GetHigherDimFromSpec(cutting) != 0) {
            if (!inter) {
                const KVRIWFXIntersect_var made = factory->CreateIntersect(toCut, cutting, FALSE, 0);
                if (made && solid) made->SetIntersectSolid(TRUE);
                inter = KVRISpecObject_var(made);
                failed = KVRPylNotifier::FileCompanion(
                    this, inter, [&] { return inter ? SetIntersection(inter, i) : S_OK; });
                if (FAILED(failed)) return;
                undo.Made(inter);
            } else {
                KVRPylIntersection::Fill(KVRBaseUnknown_var(inter), toCut, cutting);
            }
        }
        if (inter && solid) MarkSolid(inter);
    });
    if (FAILED(failed)) return failed;
    return undo.Kept(SetBoolean(this, kComputation, iOn));
}

HRESULT Ext::GetIntersection(KVRISpecObject_var& oIntersection, int iPosition)
{
    KVRISpecObject_var cutting;
    GetCuttingElem(cutting, iPosition);
    oIntersection = Intersections(this).Of(iPosition, cutting);
    return S_OK;
}

// The new feature takes the place of the one it replaces when that one was found by its second
// element, and is appended otherwise; the old one goes only once the new one is filed.
HRESULT Ext::SetIntersection(const KVRISpecObject_var& iIntersection, int iPosition)
{
    if (!iIntersection) return E_FAIL;
    const Lists lists(this);
    if (!lists.Reach({kIntersections})) return E_FAIL;
    KVRISpecAttrKey* k = lists[kIntersections];
    KVRISpecObject_var cutting;
    GetCuttingElem(cutting, iPosition);
    int filedAt = 0;
    const KVRISpecObject_var old = Intersections(this).Of(iPosition, cutting, &filedAt);
    const int position = old ? filedAt : lists.set->GetValueCount(k) + 1;
    if (const HRESULT hr = lists.set->SetSpecObject(k, iIntersection, position); FAILED(hr)) return hr;
    if (old && old != iIntersection) KVRPylUtilitiesServices::Remove(old);
    return S_OK;
}
