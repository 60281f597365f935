// The grid set's listings: its faces side by side and in order of offset, following their
// references from the outermost faces; the outermost faces, shown or not; the emptying of its
// lists; and the migration of the older single-subset layout.
#include "KVRWFXGridSetExt.h"

#include "KVRIGraphicProperties.h"
#include "KVRIKpvParm.h"
#include "KVRIRedrawEvent.h"
#include "KVRPylAttrUndo.h"

#include <functional>
#include <vector>

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

namespace {

// One side of the grid set, from the origin outward: the chain walked from `outermost` towards
// `origin`, each face put before the ones walked so far. E_FAIL when a reference cannot be read or
// leads off the faces, or when the chain comes back to a face it passed.
HRESULT WalkSide(const KVRISpecObject_var& outermost, const KVRBaseUnknown* origin,
                 KVRListValKVRISpecObject_var& oSide)
{
    oSide.RemoveAll();
    if (!outermost) return S_OK;
    std::vector<KVRISpecObject_var> walked;
    const KVRBaseUnknown* const originId = KVRIdentity(origin);
    ChainGuard guard(outermost.get());
    KVRISpecObject_var current = outermost;
    for (;;) {
        const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(current.get());
        if (!face) return E_FAIL;
        walked.push_back(current);
        KVRISpecObject_var next;
        if (FAILED(face->GetReference(next)) || !next) return E_FAIL;
        const KVRBaseUnknown* nextId = KVRIdentity(next.get());
        if (nextId == originId) break;
        if (guard.Loops(next.get())) return E_FAIL;
        current = next;
    }
    for (auto it = walked.rbegin(); it != walked.rend(); ++it)
        oSide.Append(*it);
    return S_OK;
}

// Takes the zero face off the front of a side: the innermost face when it is no offset face.
HRESULT TakeZeroFace(KVRListValKVRISpecObject_var& side, KVRIWFXGridFace_var& oZero)
{
    if (side.Size() == 0) return S_OK;
    const KVRIWFXGridFace_var first = Query<KVRIWFXGridFace>(side[1].get());
    const HRESULT offsetFace = first ? first->IsOffsetFace() : E_FAIL;
    if (FAILED(offsetFace)) return E_FAIL;
    if (offsetFace == 0) {
        oZero = first;
        side.RemovePosition(1);
    }
    return S_OK;
}

// The offsets of a side from the origin: running sums of its faces' signed steps.
HRESULT RunningOffsets(const KVRListValKVRISpecObject_var& side, KVRRawColldouble& oOffsets)
{
    double sum = 0.0;
    for (const KVRISpecObject_var& entry : side) {
        const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(entry.get());
        double step = 0.0;
        if (!face || FAILED(face->GetOffset(step))) return E_FAIL;
        sum += step;
        oOffsets.Append(sum);
    }
    return S_OK;
}

// Clears a pair of faces with their offsets; E_FAIL, for the failures that leave them so.
template <class Offset>
HRESULT ClearPair(KVRISpecObject_var& a, KVRISpecObject_var& b, Offset& aOffset, Offset& bOffset)
{
    a = nullptr;
    b = nullptr;
    aOffset = Offset();
    bOffset = Offset();
    return E_FAIL;
}

// The first and last faces of one subset with their offsets (`read`, as the face's
// GetOffsetFromOrigin); a first face beyond the origin and a last face before it are dropped.
template <class Offset, class Read>
HRESULT SubsetExtremes(const KVRIWFXGridSubset_var& subset, Read&& read, KVRISpecObject_var& oFirst,
                       KVRISpecObject_var& oLast, Offset& oFirstOffset, Offset& oLastOffset)
{
    ClearPair(oFirst, oLast, oFirstOffset, oLastOffset);
    if (!subset) return E_FAIL;
    int count = 0;
    if (FAILED(subset->GetFaceCount(count))) return E_FAIL;
    if (count == 0) return S_OK;
    ListReach faces;
    if (FAILED(ReachList(subset.get(), kSubsetFaces, faces))) return E_FAIL;
    const KVRISpecObject_var first = faces.set->GetSpecObject(faces.key, 1);
    const KVRISpecObject_var last = faces.set->GetSpecObject(faces.key, count);
    const KVRIWFXGridFace_var firstFace = Query<KVRIWFXGridFace>(first.get());
    const KVRIWFXGridFace_var lastFace = Query<KVRIWFXGridFace>(last.get());
    Offset firstOffset{}, lastOffset{};
    if (!firstFace || !lastFace || FAILED(read(firstFace, firstOffset)) || FAILED(read(lastFace, lastOffset)))
        return E_FAIL;
    if (firstOffset <= Offset()) {
        oFirst = first;
        oFirstOffset = firstOffset;
    }
    if (lastOffset >= Offset()) {
        oLast = last;
        oLastOffset = lastOffset;
    }
    return S_OK;
}

// The outermost faces among the grid set's subsets, once the older layout is migrated (`migrated`,
// its answer), from each subset's candidates: a candidate at least as far out as the best so far
// takes the outs (ties to the later subset), so that from 0.0 the zero face qualifies on both sides.
// A dropped candidate (null) never takes them. On failure the outs stay cleared. `candidates` is
// called as a method of `ext`.
template <class Offset, class Candidates>
HRESULT Outermost(Ext* ext, HRESULT migrated, Candidates&& candidates, KVRISpecObject_var& oNegative,
                  KVRISpecObject_var& oPositive, Offset& oNegativeOffset, Offset& oPositiveOffset)
{
    auto clear = [&] { return ClearPair(oNegative, oPositive, oNegativeOffset, oPositiveOffset); };
    clear();
    if (FAILED(migrated)) return E_FAIL;
    KVRListValKVRISpecObject_var subsets;
    ext->ListSubsets(subsets);
    for (const KVRISpecObject_var& entry : subsets) {
        const KVRIWFXGridSubset_var subset = Query<KVRIWFXGridSubset>(entry.get());
        KVRISpecObject_var first, last;
        Offset firstOffset{}, lastOffset{};
        if (!subset || FAILED(std::invoke(candidates, ext, subset, first, last, firstOffset, lastOffset)))
            return clear();
        if (first && firstOffset <= oNegativeOffset) {
            oNegative = first;
            oNegativeOffset = firstOffset;
        }
        if (last && lastOffset >= oPositiveOffset) {
            oPositive = last;
            oPositiveOffset = lastOffset;
        }
    }
    return S_OK;
}

} // namespace

HRESULT Ext::ListSideFacesWithOffsets(KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,
                                      KVRListValKVRISpecObject_var& oPositives,
                                      KVRRawColldouble& oNegativeOffsets, KVRRawColldouble& oPositiveOffsets)
{
    oNegativeOffsets.RemoveAll();
    oPositiveOffsets.RemoveAll();
    if (SUCCEEDED(ListSideFaces(oNegatives, oZero, oPositives)) &&
        SUCCEEDED(RunningOffsets(oNegatives, oNegativeOffsets)) &&
        SUCCEEDED(RunningOffsets(oPositives, oPositiveOffsets)))
        return S_OK;
    oNegatives.RemoveAll();
    oZero = nullptr;
    oPositives.RemoveAll();
    oNegativeOffsets.RemoveAll();
    oPositiveOffsets.RemoveAll();
    return E_FAIL;
}

HRESULT Ext::ListSideFaces(KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,
                           KVRListValKVRISpecObject_var& oPositives)
{
    oNegatives.RemoveAll();
    oZero = nullptr;
    oPositives.RemoveAll();
    KVRISpecObject_var negative, positive, origin;
    double negativeOffset = 0.0, positiveOffset = 0.0;
    if (SUCCEEDED(GetExtremeFaces(negative, positive, negativeOffset, positiveOffset)) &&
        SUCCEEDED(GetOrigin(origin)) && origin && SUCCEEDED(WalkSide(negative, origin.get(), oNegatives)) &&
        SUCCEEDED(WalkSide(positive, origin.get(), oPositives)) &&
        SUCCEEDED(TakeZeroFace(oNegatives, oZero)) && SUCCEEDED(TakeZeroFace(oPositives, oZero)))
        return S_OK;
    oNegatives.RemoveAll();
    oZero = nullptr;
    oPositives.RemoveAll();
    return E_FAIL;
}

HRESULT Ext::ListFacesWithOffsets(KVRListValKVRISpecObject_var& oFaces, KVRRawColldouble& oOffsets)
{
    oFaces.RemoveAll();
    oOffsets.RemoveAll();
    KVRListValKVRISpecObject_var negatives, positives;
    KVRIWFXGridFace_var zero;
    KVRRawColldouble negativeOffsets, positiveOffsets;
    if (FAILED(ListSideFacesWithOffsets(negatives, zero, positives, negativeOffsets, positiveOffsets)))
        return E_FAIL;
    for (int i = negatives.Size(); i >= 1; --i) {
        oFaces.Append(negatives[i]);
        oOffsets.Append(negativeOffsets[i]);
    }
    if (zero) {
        oFaces.Append(KVRISpecObject_var(Query<KVRISpecObject>(Feature(zero.get()))));
        oOffsets.Append(0.0);
    }
    for (int i = 1; i <= positives.Size(); ++i) {
        oFaces.Append(positives[i]);
        oOffsets.Append(positiveOffsets[i]);
    }
    return S_OK;
}

HRESULT Ext::ListFaces(KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    KVRListValKVRISpecObject_var negatives, positives;
    KVRIWFXGridFace_var zero;
    if (FAILED(ListSideFaces(negatives, zero, positives))) return E_FAIL;
    for (int i = negatives.Size(); i >= 1; --i)
        oFaces.Append(negatives[i]);
    if (zero) oFaces.Append(KVRISpecObject_var(Query<KVRISpecObject>(Feature(zero.get()))));
    for (const KVRISpecObject_var& face : positives)
        oFaces.Append(face);
    return S_OK;
}

HRESULT Ext::GetExtremeFaces(KVRISpecObject_var& oNegative, KVRISpecObject_var& oPositive,
                             double& oNegativeOffset, double& oPositiveOffset)
{
    return Outermost(this, MigrateStepLayout(), &Ext::GetSubsetExtremeFaces, oNegative, oPositive,
                     oNegativeOffset, oPositiveOffset);
}

HRESULT Ext::GetExtremeFaces(ChainCache& chains, KVRISpecObject_var& oNegative, KVRISpecObject_var& oPositive)
{
    // As the faces' own GetOffsetFromOrigin: the origin of the face's grid set, then its walk, told
    // by the chains when they run to that origin.
    auto read = [&](const KVRIWFXGridFace_var& face, ChainCache::Offset& out) {
        const KVRISpecObject_var origin = OriginOf(face.get());
        if (!origin) return E_FAIL;
        if (KVRIdentity(origin.get()) == chains.Origin()) return chains.Read(Feature(face.get()), out);
        double walked = 0.0;
        const HRESULT hr = OffsetFromOrigin(Feature(face.get()), origin.get(), walked);
        out = ChainCache::Offset(walked);
        return hr;
    };
    ChainCache::Offset negativeOffset, positiveOffset;
    return Outermost(
        this, MigrateStepLayout(),
        [&](Ext*, const KVRIWFXGridSubset_var& subset, KVRISpecObject_var& first, KVRISpecObject_var& last,
            ChainCache::Offset& firstOffset, ChainCache::Offset& lastOffset) {
            return SubsetExtremes(subset, read, first, last, firstOffset, lastOffset);
        },
        oNegative, oPositive, negativeOffset, positiveOffset);
}

HRESULT Ext::GetExtremeShownFaces(KVRISpecObject_var& oNegative, KVRISpecObject_var& oPositive,
                                  double& oNegativeOffset, double& oPositiveOffset)
{
    return Outermost(this, MigrateStepLayout(), &Ext::GetSubsetExtremeShownFaces, oNegative, oPositive,
                     oNegativeOffset, oPositiveOffset);
}

HRESULT Ext::ClearFacesAndSteps()
{
    KVRListValKVRISpecObject_var subsets;
    ListSubsets(subsets);
    for (const KVRISpecObject_var& entry : subsets) {
        ListReach faces;
        if (!Query<KVRIWFXGridSubset>(entry.get()) || FAILED(ReachList(entry.get(), kSubsetFaces, faces)) ||
            FAILED(faces.set->RemoveAllValues(faces.key)))
            return E_FAIL;
    }
    ListReach offsets;
    if (FAILED(ReachList(this, kSetOffsets, offsets)) || FAILED(offsets.set->RemoveAllValues(offsets.key)))
        return E_FAIL;
    return S_OK;
}

HRESULT Ext::GetSubsetExtremeFaces(const KVRIWFXGridSubset_var& iSubset, KVRISpecObject_var& oFirst,
                                   KVRISpecObject_var& oLast, double& oFirstOffset, double& oLastOffset)
{
    return SubsetExtremes(
        iSubset, [](const KVRIWFXGridFace_var& face, double& out) { return face->GetOffsetFromOrigin(out); },
        oFirst, oLast, oFirstOffset, oLastOffset);
}

HRESULT Ext::GetSubsetExtremeShownFaces(const KVRIWFXGridSubset_var& iSubset, KVRISpecObject_var& oFirst,
                                        KVRISpecObject_var& oLast, double& oFirstOffset, double& oLastOffset)
{
    ClearPair(oFirst, oLast, oFirstOffset, oLastOffset);
    if (!iSubset) return E_FAIL;
    KVRListValKVRISpecObject_var faces;
    KVRRawColldouble offsets;
    if (FAILED(iSubset->GetFacesWithOffsets(faces, offsets))) return E_FAIL;
    // 1 shown, 0 hidden, E_FAIL for a face without graphic properties.
    auto shown = [&](int i) -> HRESULT {
        const KVRIGraphicProperties_var graphics = Query<KVRIGraphicProperties>(faces[i].get());
        if (!graphics) return E_FAIL;
        return graphics->IsShown() != 0 ? 1 : 0;
    };
    for (int i = 1; i <= faces.Size() && offsets[i] <= 0.0; ++i) {
        const HRESULT hr = shown(i);
        if (FAILED(hr)) return E_FAIL;
        if (hr == 1) {
            oFirst = faces[i];
            oFirstOffset = offsets[i];
            break;
        }
    }
    for (int i = faces.Size(); i >= 1 && offsets[i] >= 0.0; --i) {
        const HRESULT hr = shown(i);
        if (FAILED(hr)) return ClearPair(oFirst, oLast, oFirstOffset, oLastOffset);
        if (hr == 1) {
            oLast = faces[i];
            oLastOffset = offsets[i];
            break;
        }
    }
    return S_OK;
}

namespace {

// The older layout's subset and its "Step" value: the subset, its key of "Step" (AddRef'd, or
// null) and the parameter it holds.
struct StepLayout {
    KVRISpecObject_var subset;
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey_var key;
    KVRISpecObject_var step;
};

// 0 with `out` filled when the grid set has a single subset holding a "Step" value; 1 when there is
// nothing to migrate; E_FAIL without the subset's attribute access or set.
HRESULT FindStepLayout(KVRIWFXGridSet* gridSet, StepLayout& out)
{
    KVRListValKVRISpecObject_var subsets;
    gridSet->ListSubsets(subsets);
    if (subsets.Size() != 1) return 1;
    out.subset = subsets[1];
    const KVRISpecAttrAccess_var access = Access(out.subset.get());
    out.set = access ? AttrSet(out.subset.get()) : nullptr;
    if (!out.set) return E_FAIL;
    out.key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kStep));
    out.step = out.set->GetSpecObject(out.key.get(), 0);
    return out.step ? 0 : 1;
}

} // namespace

HRESULT Ext::NeedsStepMigration()
{
    StepLayout layout;
    return FindStepLayout(this, layout);
}

HRESULT Ext::MigrateStepLayout()
{
    StepLayout layout;
    const HRESULT needed = FindStepLayout(this, layout);
    if (needed != 0) return needed;
    ListReach offsets;
    if (FAILED(ReachList(this, kSetOffsets, offsets))) return E_FAIL;
    const KVRISpecObject_var self(Query<KVRISpecObject>(Feature(this)));
    {
        // The parameter moves whole: were it left in "Step" too, every later listing would migrate
        // it again.
        Undo undo;
        undo.Save(self.get(), offsets.key, Held::Features);
        if (FAILED(offsets.set->SetSpecObject(offsets.key, layout.step, 0)) ||
            FAILED(layout.set->RemoveValue(layout.key.get(), layout.step)))
            return E_FAIL;
        undo.Keep();
    }
    if (const KVRIKpvParm_var parameter = Query<KVRIKpvParm>(layout.step.get())) {
        parameter->SetInapplicable(KVRKpv::True);
        parameter->SetEnabled(KVRKpv::False);
    }
    if (layout.step->AddComponent("_FtrList", self.get(), "_FtrList") != 0) return E_FAIL;
    if (const KVRIDescendants_var children = Query<KVRIDescendants>(self.get()))
        children->PlaceChildAt(layout.step.get(), 1);
    for (const KVRBaseUnknown* feature : {static_cast<const KVRBaseUnknown*>(self.get()),
                                          static_cast<const KVRBaseUnknown*>(layout.subset.get())})
        if (const KVRIRedrawEvent_var redraw = Query<KVRIRedrawEvent>(feature)) redraw->Redraw();

    // The faces of the older layout come in outward order, each beyond the extremes of those before
    // it: each goes first when it lies below the last one placed, else last.
    const KVRIWFXGridSubset_var subset = Query<KVRIWFXGridSubset>(layout.subset.get());
    KVRListValKVRISpecObject_var faces;
    KVRRawColldouble faceOffsets;
    if (!subset || FAILED(subset->GetFacesWithOffsets(faces, faceOffsets)) || faces.Size() == 0) return S_OK;
    std::vector<KVRISpecObject_var> below, above; // below: reversed
    above.push_back(faces[1]);
    double lastPlaced = faceOffsets[1];
    for (int i = 2; i <= faces.Size(); ++i) {
        if (faceOffsets[i] <= lastPlaced)
            below.push_back(faces[i]);
        else
            above.push_back(faces[i]);
        lastPlaced = faceOffsets[i];
    }
    ListReach list;
    if (FAILED(ReachList(layout.subset.get(), kSubsetFaces, list))) return S_OK;
    int position = 0;
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        list.set->PlaceValueAt(list.key, *it, ++position);
    for (const KVRISpecObject_var& face : above)
        list.set->PlaceValueAt(list.key, face, ++position);
    KVRListValKVRISpecObject_var placed;
    subset->GetFaces(placed);
    if (const KVRIDescendants_var children = Query<KVRIDescendants>(layout.subset.get()))
        for (int i = 1; i <= placed.Size(); ++i)
            children->PlaceChildAt(placed[i].get(), i);
    return S_OK;
}
