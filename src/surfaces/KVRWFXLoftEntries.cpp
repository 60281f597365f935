#include "KVRWFXLoftEntries.h"

#include "KVRISketch.h"
#include "KVRITqaContextualManager.h"
#include "KVRIWFXLoft.h"
#include "KVRIYw3DBehavior.h"
#include "KVRPylBaseCoupling.h"
#include "KVRPylMecModServices.h"

using namespace KVRPylAttr;

namespace KVRWFXLoft {

Listed ListedIndexOf(const KVRBaseUnknown* loft, const KVRISpecObject_var& section)
{
    Listed listed;
    const KVRIWFXLoft_var self = Query<KVRIWFXLoft>(loft);
    if (!self) return listed;
    KVRListValKVRISpecObject_var curves, points;
    KVRRawCollint orientations;
    KVRISpecObject_var startTangent, endTangent;
    self->GetSections(curves, orientations, points, startTangent, endTangent);
    listed.index = section ? curves.Locate(section) : 0;
    listed.count = curves.Size();
    return listed;
}

End IdentityOf(const KVRBaseUnknown* loft, const KVRISpecObject_var& section)
{
    const auto [p, count] = ListedIndexOf(loft, section);
    // A curve that is not listed addresses neither end, also on a loft without sections.
    if (p < 1) return End::Neither;
    if (p == 1) return End::Start;
    return p == count ? End::End : End::Neither;
}

bool RemovalKeysResolve(const KVRISpecAttrAccess_var& access)
{
    if (!access) return false;
    for (const Key& key : {kSections, kOrientations, kStartTangent, kEndTangent, kStartFace, kEndFace,
                           kStartComputeTang, kEndComputeTang})
        if (!key.Resolve(access.get())) return false;
    return true;
}

namespace {
// An end attribute and what it holds.
struct EndData {
    Key key;
    Held held;
};
using EndCleared = EndData[3];
// What a removal clears at each end; the continuities stay.
const EndCleared kStartCleared = {
    {kStartTangent, Held::Feature}, {kStartFace, Held::Feature}, {kStartComputeTang, Held::Integer}};
const EndCleared kEndCleared = {
    {kEndTangent, Held::Feature}, {kEndFace, Held::Feature}, {kEndComputeTang, Held::Integer}};

// A valued attribute cleared; an unvalued one has nothing to clear.
HRESULT ClearIfValued(KVRISpecAttrAccess* access, KVRISpecAttrSet* set, const Key& key)
{
    KVRISpecAttrKey* k = key.Resolve(access);
    return access->IsValuated(k) ? set->ClearValue(k) : S_OK;
}

// The first section's data cleared, or, when `endMoves`, replaced by each valued end datum (a
// feature only when it is not null), which is then cleared. Each start attribute takes one write, so
// that a refused one has changed nothing there.
HRESULT ClearOrMoveStart(KVRISpecAttrAccess* access, KVRISpecAttrSet* set, bool endMoves)
{
    for (std::size_t i = 0; i < std::size(kStartCleared); ++i) {
        const EndData& start = kStartCleared[i];
        KVRISpecAttrKey* ks = start.key.Resolve(access);
        KVRISpecAttrKey* ke = kEndCleared[i].key.Resolve(access);
        const bool moves =
            endMoves && access->IsValuated(ke) && (start.held == Held::Integer || set->GetSpecObject(ke, 0));
        if (!moves) {
            if (const HRESULT hr = ClearIfValued(access, set, start.key); FAILED(hr)) return hr;
            continue;
        }
        const HRESULT moved = start.held == Held::Integer
                                  ? access->SetInteger(ks, access->GetInteger(ke, 0), 0)
                                  : set->SetSpecObject(ks, set->GetSpecObject(ke, 0), 0);
        if (FAILED(moved)) return moved;
        if (const HRESULT hr = set->ClearValue(ke); FAILED(hr)) return hr;
    }
    return S_OK;
}

} // namespace

void SaveEnds(Undo& undo, const KVRBaseUnknown* loft)
{
    for (const auto* end : {&kStartCleared, &kEndCleared})
        for (const EndData& data : *end)
            undo.Save(loft, data.key, data.held);
    undo.Save(loft, kStartContinuity, Held::Integer);
    undo.Save(loft, kEndContinuity, Held::Integer);
}

HRESULT RemoveSectionAt(const KVRBaseUnknown* loft, int position, int listedIndex, int listedCount,
                        Undo& undo)
{
    const KVRISpecAttrAccess_var access = Access(loft);
    const KVRISpecAttrSet_var set = AttrSet(loft);
    if (!access || !set) return E_FAIL;
    KVRISpecAttrKey* ks = kSections.Resolve(access.get());
    const KVRISpecObject_var value = set->GetSpecObject(ks, position);
    undo.Save(loft, kSections, Held::Features);
    // The removal comes first: a component loses its curve only once it has left the list.
    if (FAILED(set->RemoveValueAt(ks, position))) return E_FAIL;
    if (IsComponent(value, kSectionList)) {
        const KVRISpecAttrSet_var componentSet = AttrSet(value.get());
        const KVRISpecAttrAccess_var componentAccess = Query<KVRISpecAttrAccess>(value.get());
        if (componentSet && componentAccess && kSectionCurve.Resolve(componentAccess.get())) {
            undo.Save(value.get(), kSectionCurve, Held::Feature);
            if (const HRESULT hr = ClearIfValued(componentAccess.get(), componentSet.get(), kSectionCurve);
                FAILED(hr))
                return hr;
        }
    }
    KVRISpecAttrKey* ko = kOrientations.Resolve(access.get());
    if (access->GetValueCount(ko) >= position) {
        undo.Save(loft, kOrientations, Held::Integers);
        if (const HRESULT hr = set->RemoveValueAt(ko, position); FAILED(hr)) return hr;
    }
    SaveEnds(undo, loft);
    // The first of two sections leaves its end data to the remaining one, which becomes the first.
    if (listedIndex == 1) {
        if (const HRESULT hr = ClearOrMoveStart(access.get(), set.get(), listedCount == 2); FAILED(hr))
            return hr;
    } else if (listedIndex == listedCount && listedIndex > 0) {
        for (const EndData& data : kEndCleared)
            if (const HRESULT hr = ClearIfValued(access.get(), set.get(), data.key); FAILED(hr)) return hr;
    }
    return KVRPylCouplingsRemoveSection(loft, kCouplings, listedIndex, undo);
}

// A sketch drawn in the loft's hybrid set just before the loft, with only sketches between them, is
// taken into the loft's context.
void AbsorbSketch(const KVRBaseUnknown* loft, const KVRISpecObject_var& input)
{
    if (!input) return;
    const KVRISpecObject_var self(Feature(loft));
    const KVRIYw3DBehavior_var behavior = Query<KVRIYw3DBehavior>(self.get());
    if (!behavior || FAILED(behavior->IsASolid())) return;
    if (!Query<KVRISketch>(input.get())) return;
    const KVRISpecObject_var set = KVRISpecObject_var::Adopt(self->GetAggregatingFeature());
    const KVRISpecObject_var inputSet = KVRISpecObject_var::Adopt(input->GetAggregatingFeature());
    if (!set || set != inputSet || !KVRPylMecModServices::IsAnHybridTool(set)) return;
    const KVRIDescendants_var children = Query<KVRIDescendants>(set.get());
    if (!children) return;
    const int last = children->GetChildPosition(self.get());
    for (int p = children->GetChildPosition(input.get()); p < last; ++p) {
        const KVRISpecObject_var child = KVRISpecObject_var::Adopt(children->GetChildAt(p));
        if (!child || !Query<KVRISketch>(child.get())) return;
    }
    if (const KVRITqaContextualManager_var manager = Query<KVRITqaContextualManager>(input.get()))
        manager->SetContextualMode(1);
}

} // namespace KVRWFXLoft
