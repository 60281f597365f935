#include "KVRWFXLoftEntries.h"

#include "KVRISketch.h"
#include "KVRITqaContextualManager.h"
#include "KVRIWFXLoft.h"
#include "KVRIYw3DBehavior.h"
#include "KVRPylBaseCoupling.h"
#include "KVRPylMecModServices.h"

using namespace KVRPylAttr;

namespace KVRWFXLoft {

bool IsComponent(const KVRISpecObject_var& value, const EntryList& entries)
{
    return value && value->GetLateTypeName() == entries.componentType;
}

KVRISpecObject_var CurveOf(const KVRISpecObject_var& value, const EntryList& entries)
{
    if (!IsComponent(value, entries)) return value;
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(value.get());
    if (!access) return {};
    KVRISpecAttrKey* k = entries.curve.Resolve(access.get());
    if (!k) return {};
    return KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0));
}

Entry Locate(const KVRBaseUnknown* loft, const EntryList& entries, const KVRISpecObject_var& curve)
{
    Entry found;
    if (!curve) return found;
    const KVRISpecAttrAccess_var access = Access(loft);
    if (!access) return found;
    KVRISpecAttrKey* k = entries.list.Resolve(access.get());
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i) {
        KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!value) continue;
        if (CurveOf(value, entries) == curve) {
            found.position = i;
            found.component = IsComponent(value, entries);
            found.value = std::move(value);
            return found;
        }
    }
    return found;
}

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
// The end data of the remaining first section: each valued one moves into the start attribute.
HRESULT MoveEndToStart(const KVRBaseUnknown* loft, KVRISpecAttrAccess* access, KVRISpecAttrSet* set)
{
    HRESULT hr = S_OK;
    const auto keep = [&hr](HRESULT step) {
        if (FAILED(step) && SUCCEEDED(hr)) hr = step;
    };
    for (const auto& [from, to] : {std::pair{kEndTangent, kStartTangent}, std::pair{kEndFace, kStartFace}}) {
        KVRISpecAttrKey* kf = from.Resolve(access);
        if (!access->IsValuated(kf)) continue;
        const KVRISpecObject_var value = set->GetSpecObject(kf, 0);
        if (!value) continue;
        keep(set->SetSpecObject(to.Resolve(access), value, 0));
        keep(set->ClearValue(kf));
    }
    KVRISpecAttrKey* kEnd = kEndComputeTang.Resolve(access);
    if (access->IsValuated(kEnd)) {
        keep(access->SetInteger(kStartComputeTang.Resolve(access), access->GetInteger(kEnd, 0), 0));
        keep(set->ClearValue(kEnd));
    }
    (void)loft;
    return hr;
}
} // namespace

HRESULT RemoveSectionAt(const KVRBaseUnknown* loft, int position, int listedIndex, int listedCount)
{
    const KVRISpecAttrAccess_var access = Access(loft);
    const KVRISpecAttrSet_var set = AttrSet(loft);
    if (!access || !set) return E_FAIL;
    KVRISpecAttrKey* ks = kSections.Resolve(access.get());
    const KVRISpecObject_var value = set->GetSpecObject(ks, position);
    // The removal comes first: a component loses its curve only once it has left the list.
    const HRESULT removed = set->RemoveValueAt(ks, position);
    if (FAILED(removed)) return E_FAIL;
    HRESULT hr = S_OK;
    const auto keep = [&hr](HRESULT step) {
        if (FAILED(step) && SUCCEEDED(hr)) hr = step;
    };
    if (IsComponent(value, kSectionList)) {
        const KVRISpecAttrSet_var componentSet = AttrSet(value.get());
        const KVRISpecAttrAccess_var componentAccess = Query<KVRISpecAttrAccess>(value.get());
        if (componentSet && componentAccess)
            if (KVRISpecAttrKey* kc = kSectionCurve.Resolve(componentAccess.get()))
                keep(componentSet->ClearValue(kc));
    }
    KVRISpecAttrKey* ko = kOrientations.Resolve(access.get());
    if (access->GetValueCount(ko) >= position) keep(set->RemoveValueAt(ko, position));
    if (listedIndex == 1) {
        for (const Key& key : {kStartTangent, kStartFace, kStartComputeTang})
            keep(set->ClearValue(key.Resolve(access.get())));
        if (listedCount == 2) keep(MoveEndToStart(loft, access.get(), set.get()));
    } else if (listedIndex == listedCount && listedIndex > 0) {
        for (const Key& key : {kEndTangent, kEndFace, kEndComputeTang})
            keep(set->ClearValue(key.Resolve(access.get())));
    }
    KVRPylCouplingsRemoveSection(loft, listedIndex);
    return hr;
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
