// The container's frame and shared pieces, its simple accessors, and its aggregated operations:
// the operation count under the version rule, the common-context features, features marked to go.

#include "KVRWFXMultiSelExt.h"

#include "KVRIYwBRep.h"
#include "KVRPylMultiSel.h"
#include "KVRPylUtilitiesServices.h"

#include <unordered_set>

// Gives the selection container its working layer: a Frame gathers the feature, its access and its
// attribute set, and an Edit makes list writes through that frame while recording how to take them
// back. An editing method builds the Frame first, then the Edit, and calls Keep once its writes
// have stood; a return before Keep leaves the recorded steps to restore the lists. An entry is one
// position shared by the part, status and body index lists, so these are changed together.
// UseCount tells when a selection feature is no longer referred to by them. The operation count
// rests on the stored version and the common-context features, and bounds the walks over the
// children.
KVRPYL_DEFINE_EXTENSION(KVRWFXMultiSelExt, KVRIWFXMultiSel, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSel::MetaObject(), "WFXMultiSel")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSel, KVRWFXMultiSelExt)

namespace KVRPylMultiSel {

// The set is queried only when the access was obtained, so a null access means a null set too.
// PurgeFeaturesToDelete needs no set and therefore tests the access alone.
Frame::Frame(const KVRBaseUnknown* extension) : feature(KVRPylAttr::Feature(extension))
{
    access = KVRISpecAttrAccess_var(feature);
    if (access) set = KVRISpecAttrSet_var(feature);
}

// Each call starts a new walk at the first child. Common-context features are not filtered out
// here; GetOperationCount skips them itself.
KVRSpecObjectListIterator Frame::Children() const
{
    return KVRSpecObjectListIterator(access.get(),
                                     KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(access.get()));
}

// The new value sits at the end, so the count read after the write is its 1-based position:
// appending to three values gives 4, and the undo step removes position 4. That position holds
// only if later edits of the same list are undone first. The step refers to the frame's set, so
// the Frame must outlive the Edit.
HRESULT Edit::Append(KVRISpecAttrKey* key, const KVRISpecObject_var& value)
{
    if (const HRESULT hr = frame_.Append(key, value); FAILED(hr)) return hr;
    const int position = frame_.Count(key);
    undo_.Then([&set = frame_.set, key, position] { set->RemoveValueAt(key, position); });
    return S_OK;
}

HRESULT Edit::AppendInt(KVRISpecAttrKey* key, int value)
{
    if (const HRESULT hr = frame_.AppendInt(key, value); FAILED(hr)) return hr;
    const int position = frame_.Count(key);
    undo_.Then([&set = frame_.set, key, position] { set->RemoveValueAt(key, position); });
    return S_OK;
}

// Appends one value to each list of the entry, with body index 0. The values land on the same
// position only if the lists had equal lengths before. A null part2 leaves the second part list
// alone, as for containers fed from one list. When a later append is refused, the earlier ones are
// already recorded and go back with the edit.
HRESULT Edit::AppendEntry(KVRISpecAttrKey* part1, const KVRISpecObject_var& input1, KVRISpecAttrKey* part2,
                          const KVRISpecObject_var& input2, KVRISpecAttrKey* statusKey,
                          KVRISpecAttrKey* bodyKey, int status)
{
    if (const HRESULT hr = Append(part1, input1); FAILED(hr)) return hr;
    if (part2)
        if (const HRESULT hr = Append(part2, input2); FAILED(hr)) return hr;
    if (const HRESULT hr = AppendInt(statusKey, status); FAILED(hr)) return hr;
    return AppendInt(bodyKey, 0);
}

// Put back by removal and insertion rather than a second replacement: a list that refuses from
// some write on still takes both, so a refused second replacement can undo the first.
HRESULT Edit::Replace(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position)
{
    // Read before the write, since afterwards the position holds the new value.
    KVRISpecObject_var old = frame_.At(key, position);
    if (const HRESULT hr = frame_.set->ReplaceValueAt(key, value, position); FAILED(hr)) return hr;
    undo_.Then([&set = frame_.set, key, position, old] {
        // The old value is inserted only if the new one could be removed; otherwise the list would
        // end up one value too long and shift the entries behind it.
        if (SUCCEEDED(set->RemoveValueAt(key, position))) set->InsertValueBefore(key, old, position);
    });
    return S_OK;
}

HRESULT Edit::RemoveFeatureAt(KVRISpecAttrKey* key, int position)
{
    KVRISpecObject_var old = frame_.At(key, position);
    if (const HRESULT hr = frame_.set->RemoveValueAt(key, position); FAILED(hr)) return hr;
    undo_.Then([&set = frame_.set, key, position, old] { set->InsertValueBefore(key, old, position); });
    return S_OK;
}

HRESULT Edit::RemoveIntAt(KVRISpecAttrKey* key, int position)
{
    // The integer must be read before the removal, because the position then belongs to the
    // following value.
    const int old = frame_.access->GetInteger(key, position);
    if (const HRESULT hr = frame_.set->RemoveValueAt(key, position); FAILED(hr)) return hr;
    // Integer lists have no insertion: the list goes back whole, on this failure path only.
    undo_.Then([&frame = frame_, key, position, old] {
        std::unique_ptr<KVRRawCollint> list = frame.Ints(key);
        // Without a readable list the restore starts from an empty one, and the next test then
        // lets only position 1 through.
        if (!list) list = std::make_unique<KVRRawCollint>();
        // One past the end is still allowed, for a value that was last: with three values left,
        // position 4 is accepted and position 5 is given up.
        if (position > list->Size() + 1) return;
        list->InsertAt(position, old);
        frame.access->SetIntegerList(key, list.get());
    });
    return S_OK;
}

// Null keys are skipped, so callers can pass null for an unused part 2 list or for an entry beyond
// the end of a shorter list. Later entries move down by one, so a caller walking the old statuses
// must not advance its stored position after a removal: with statuses 1, 2, 2, 1, removing the 2s
// takes position 2 twice.
HRESULT Edit::RemoveEntry(int position, std::initializer_list<KVRISpecAttrKey*> features,
                          std::initializer_list<KVRISpecAttrKey*> integers)
{
    for (KVRISpecAttrKey* key : features)
        if (key)
            if (const HRESULT hr = RemoveFeatureAt(key, position); FAILED(hr)) return hr;
    for (KVRISpecAttrKey* key : integers)
        if (key)
            if (const HRESULT hr = RemoveIntAt(key, position); FAILED(hr)) return hr;
    return S_OK;
}

// A whole list rewritten goes back whole.
HRESULT Edit::RemoveAll(KVRISpecAttrKey* key)
{
    // Saved before the write, as the values can no longer be read once the list is emptied. If the
    // write is refused, putting them back changes nothing.
    undo_.Save(frame_.feature, key, KVRPylAttr::Held::Features);
    return frame_.set->RemoveAllValues(key);
}

HRESULT Edit::SetInts(KVRISpecAttrKey* key, const KVRRawCollint* values)
{
    undo_.Save(frame_.feature, key, KVRPylAttr::Held::Integers);
    return frame_.access->SetIntegerList(key, values);
}

// The result keeps stored positions: element k - 1 is the value at position k, and a null value
// stays as a null handle. Callers match entries to statuses by this, so nulls must not be filtered
// here. No access, no key and no list all give an empty vector.
std::vector<KVRISpecObject_var> Values(KVRISpecAttrAccess* access, KVRISpecAttrKey* key)
{
    std::vector<KVRISpecObject_var> values;
    if (!access || !key) return values;
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> read(access->GetSpecObjectList(key, 0));
    if (!read) return values;
    values.reserve(static_cast<std::size_t>(read->Size()));
    for (const KVRBaseUnknown_var& value : *read)
        values.emplace_back(value);
    return values;
}

bool IsBRepSelection(const KVRISpecObject_var& feature) { return feature && KVRIYwBRep_var(feature); }

// Counts by identity over both part lists and both selection lists, so an element selected once
// and used by three entries counts 4. The counts are a snapshot: StoreEntryStatus takes it before
// its removals and then calls Drop, while ReplaceMultiSelElement takes it after its writes.
UseCount::UseCount(const Frame& frame)
{
    for (const KVRPylAttr::Key& key :
         {WFX_MS_KEY(Id_Part1), WFX_MS_KEY(Id_Part2), WFX_MS_KEY(MSList1), WFX_MS_KEY(MSList2)})
        for (const KVRISpecObject_var& value : Values(frame.access.get(), frame.Key(key)))
            if (value) ++uses_.insert({KVRIdentity(value.get()), 0}).first->second;
}

// Takes off one use per call, so it must be called once for each list value removed. From a count
// of 2, the first call gives false and the second answers whether the feature is a B-rep
// selection. A feature that was never counted goes straight to that test.
bool UseCount::Drop(const KVRISpecObject_var& feature)
{
    if (!feature) return false;
    const auto it = uses_.find(KVRIdentity(feature.get()));
    if (it != uses_.end() && --it->second > 0) return false;
    return IsBRepSelection(feature);
}

// Takes off no use itself, so the counts must already reflect the edit. Features other than B-rep
// selections are left alone even when unused.
void UseCount::RetireIfUnused(const KVRISpecObject_var& feature)
{
    if (!feature || !IsBRepSelection(feature)) return;
    const auto it = uses_.find(KVRIdentity(feature.get()));
    if (it == uses_.end() || it->second == 0) KVRPylUtilitiesServices::Remove(feature);
}

} // namespace KVRPylMultiSel

using namespace KVRPylMultiSel;
using Ext = KVRWFXMultiSelExt;

namespace {
// The selection list of a list number: 1 is part 1, any other value part 2.
KVRPylAttr::Key SelectionKey(int list) { return list == 1 ? WFX_MS_KEY(MSList1) : WFX_MS_KEY(MSList2); }
} // namespace

// --- the selection lists, statuses and version ---

HRESULT Ext::GetMultiSelElementCount(int& oCount, int iListNumber)
{
    oCount = 0;
    KVRISpecAttrKey* key = nullptr;
    {
        const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
        if (!access) return E_FAIL;
        key = SelectionKey(iListNumber).Resolve(access.get());
    }
    const KVRISpecAttrSet_var set = KVRPylAttr::AttrSet(this);
    if (!set || !key) return E_FAIL;
    oCount = set->GetValueCount(key);
    return S_OK;
}

HRESULT Ext::GetMultiSelElements(KVRListValKVRISpecObject_var& oElements, int iListNumber)
{
    oElements.RemoveAll();
    int count = 0;
    if (const HRESULT hr = GetMultiSelElementCount(count, iListNumber); FAILED(hr)) return hr;
    // An empty list is a success with no elements, unlike a list that cannot be reached, which
    // returned above.
    if (count == 0) return S_OK;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return S_OK;
    // Null values are left out, so an index in the result may differ from the stored position;
    // edits find theirs with LocateValue instead.
    for (const KVRISpecObject_var& element :
         Values(access.get(), SelectionKey(iListNumber).Resolve(access.get())))
        if (element) oElements.Append(element);
    return S_OK;
}

namespace {
// The caller's pointer is left untouched when the frame or the key is missing. Past that point it
// is null unless a list was read, and the list is handed over without being released here.
HRESULT CopyIntegerList(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, KVRRawCollint*& out)
{
    const Frame frame(ext);
    if (!frame) return E_FAIL;
    KVRISpecAttrKey* k = frame.Key(key);
    if (!k) return E_FAIL;
    out = nullptr;
    out = frame.access->GetIntegerList(k);
    return out ? S_OK : E_FAIL;
}
} // namespace

HRESULT Ext::GetStatusList(KVRRawCollint*& oStatuses)
{
    return CopyIntegerList(this, WFX_MS_KEY(Status), oStatuses);
}

HRESULT Ext::GetBodyIndexList(KVRRawCollint*& oBodyIndexes)
{
    return CopyIntegerList(this, WFX_MS_KEY(BodyIndex), oBodyIndexes);
}

// Fills a list the caller has already created. S_FALSE covers two cases: with no stored list the
// caller's values stay, with an empty one they are cleared.
HRESULT Ext::GetInfoInit(KVRRawCollint*& ioPositions)
{
    if (!ioPositions) return E_FAIL;
    const Frame frame(this);
    if (!frame) return E_FAIL;
    KVRISpecAttrKey* key = frame.Key(WFX_MS_KEY(InfoInit));
    if (!key) return E_FAIL;
    const std::unique_ptr<KVRRawCollint> read = frame.Ints(key);
    if (!read) return S_FALSE;
    ioPositions->RemoveAll();
    if (read->Size() == 0) return S_FALSE;
    for (int value : *read)
        ioPositions->Append(value);
    return S_OK;
}

HRESULT Ext::SetMultiSelVersion(const int& iVersion)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = WFX_MS_KEY(WFXMultiSelVersion).Resolve(access.get());
    // The valuated test matters for version 0: an attribute never set still gets its 0 written,
    // while an equal stored value causes no write.
    if (access->IsValuated(key) && access->GetInteger(key, 0) == iVersion) return S_OK;
    // A refused write is a failure, not a version silently kept.
    const HRESULT hr = access->SetInteger(key, iVersion, 0);
    return FAILED(hr) ? hr : S_OK;
}

// On failure oVersion keeps what the caller put in it; GetOperationCount relies on this for its
// default.
HRESULT Ext::GetMultiSelVersion(int& oVersion)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = WFX_MS_KEY(WFXMultiSelVersion).Resolve(access.get());
    if (!access->IsValuated(key)) return E_FAIL;
    oVersion = access->GetInteger(key, 0);
    return S_OK;
}

// --- aggregated operations ---

namespace {
IdentitySet Identities(const KVRListValKVRISpecObject_var& features)
{
    IdentitySet identities;
    for (const KVRISpecObject_var& feature : features)
        identities.insert(KVRIdentity(feature.get()));
    return identities;
}
} // namespace

HRESULT Ext::GetOperationCount(int& oCount)
{
    oCount = 0;
    int version = 0;
    // The result is ignored on purpose of the default: a container without a stored version stays
    // at 0 and follows the version 0 rule.
    GetMultiSelVersion(version);
    KVRListValKVRISpecObject_var common;
    // A failure here also means that there are no such features, in which case nothing is skipped
    // below.
    GetCommonContextFeatures(common);
    const Frame frame(this);
    if (!frame) return E_FAIL;
    const auto skipped = Identities(common);
    KVRSpecObjectListIterator children = frame.Children();
    int m = 0;
    std::string firstType;
    for (KVRISpecObject_var child = children.Next(); child; child = children.Next()) {
        if (skipped.count(KVRIdentity(child.get()))) continue;
        ++m;
        if (version != 0) {
            ++oCount;
            continue;
        }
        // Version 0 counts the first operation's late type only, wherever such children stand.
        const std::string type = child->GetLateTypeName().str();
        // For late types A, B, A this counts 2, where a nonzero version counts 3. If the first
        // type name is empty, no later child can match and the count stays 1.
        if (m == 1) {
            firstType = type;
            ++oCount;
        } else if (!firstType.empty() && type == firstType) {
            ++oCount;
        }
    }
    return S_OK;
}

namespace {
// The key of "CommonCtxFeats", resolved through an access queried inside the exception frame and
// released at once, and the container's attribute set; null without the access.
KVRISpecAttrSet_var CommonContext(const KVRBaseUnknown* ext, KVRISpecAttrKey*& key)
{
    key = nullptr;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(ext);
    if (!access) return nullptr;
    key = WFX_MS_KEY(CommonCtxFeats).Resolve(access.get());
    return KVRPylAttr::AttrSet(ext);
}
} // namespace

HRESULT Ext::AddCommonContextFeature(const KVRISpecObject_var& iFeature)
{
    KVRISpecAttrKey* key = nullptr;
    const KVRISpecAttrSet_var set = CommonContext(this, key);
    if (!set) return E_FAIL;
    return set->SetSpecObject(key, iFeature, 0);
}

// A listed feature goes from its stored position, which null entries left by removed features keep;
// an unlisted one changes nothing. A null handle empties the list, as callers use it so.
HRESULT Ext::RemoveCommonContextFeature(const KVRISpecObject_var& iFeature)
{
    KVRISpecAttrKey* key = nullptr;
    const KVRISpecAttrSet_var set = CommonContext(this, key);
    if (!set || !key) return E_FAIL;
    if (!iFeature) return set->RemoveAllValues(key);
    const int position = set->LocateValue(key, iFeature);
    if (position == 0) return S_FALSE;
    return set->RemoveValueAt(key, position);
}

HRESULT Ext::GetCommonContextFeatures(KVRListValKVRISpecObject_var& oFeatures)
{
    oFeatures.RemoveAll();
    if (const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this))
        for (const KVRISpecObject_var& feature :
             Values(access.get(), WFX_MS_KEY(CommonCtxFeats).Resolve(access.get())))
            if (feature) oFeatures.Append(feature);
    // An empty result is reported as a failure, whether the list is missing, empty or holds only
    // nulls, so callers that accept none must look at the list rather than the code.
    return oFeatures.Size() > 0 ? S_OK : E_FAIL;
}

// Only sets the mark; the feature stays until PurgeFeaturesToDelete finds it among the operations.
HRESULT Ext::MarkToDelete(const KVRISpecObject_var& iFeature)
{
    if (!iFeature) return E_FAIL;
    // The key is ours to release on every path.
    const KVRISpecAttrKey_var key =
        KVRISpecAttrKey_var::Adopt(iFeature->AddAttribute("ToDelete", tk_integer, 0));
    const KVRISpecAttrAccess_var access(iFeature);
    if (!access) return E_FAIL;
    const HRESULT hr = access->SetBooleanByName("ToDelete", TRUE, 0);
    return FAILED(hr) ? hr : S_OK;
}

HRESULT Ext::PurgeFeaturesToDelete()
{
    const Frame frame(this);
    if (!frame.access) return E_FAIL;
    KVRSpecObjectListIterator children = frame.Children();
    int count = 0;
    GetOperationCount(count);
    // Marked children are gathered first and removed after the walk, so the iterator never runs
    // over a list that is changing. It also means that the failure return inside the loop leaves
    // all of them in place.
    std::vector<KVRISpecObject_var> marked;
    for (int k = 1; k <= count; ++k) {
        const KVRISpecObject_var child = children.Next();
        if (!child) break;
        const KVRISpecAttrAccess_var access(child);
        if (!access) return E_FAIL;
        if (access->GetBooleanByName("ToDelete", 0)) marked.push_back(child);
    }
    for (const KVRISpecObject_var& feature : marked)
        KVRPylUtilitiesServices::Remove(feature);
    return S_OK;
}
