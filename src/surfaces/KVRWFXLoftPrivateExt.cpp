/*
 * Clears the loft of section components whose curve attribute has no value, and reads and writes
 * its two trim codes. The clearing takes two passes: RemoveEmptySections first notes the 1-based
 * positions while the list stands still, then passes them to RemoveAtPosition with one Undo for
 * the whole batch. The trim methods share no state with it and go straight to the attribute
 * helpers.
 */
#include "KVRWFXLoftPrivateExt.h"

#include "KVRWFXLoftEntries.h"

#include <vector>

KVRPYL_DEFINE_EXTENSION(KVRWFXLoftPrivateExt, KVRIWFXLoftPrivate, TypeOfClass_CodeExtension,
                        KVRIWFXLoftPrivate::MetaObject(), "WFXLoft")
KVRPYL_BOA_CREATOR(KVRIWFXLoftPrivate, KVRWFXLoftPrivateExt)

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftPrivateExt;

namespace {
const Key kStartTrim = WFX_KEY(Loft, StartSectionTrim);
const Key kEndTrim = WFX_KEY(Loft, EndSectionTrim);
constexpr Marks kReadOrFail = DefaultsTo(2) | EFailWithoutAccess() | NullKeyFails();
constexpr Marks kWriteAlways = WritesAlways() | NullKeyFails();

// Every stored value counts here, null entries included, unlike a removal by curve.
HRESULT RemoveAtPosition(const Ext* ext, int position, Undo& undo)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    if (!RemovalKeysResolve(access) || position < 1) return E_FAIL;
    // Counted afresh on each call, because the removals before it have shortened the list: with 5
    // values and positions 4 and 2 to go, the first call passes 5 and the second 4.
    const int n = access->GetValueCount(kSections.Resolve(access.get()));
    return RemoveSectionAt(ext, position, position, n, undo);
}
} // namespace

// The empty sections go all together or none: a removal refused puts back those made before it.
HRESULT Ext::RemoveEmptySections()
{
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kSections.Resolve(access.get()) : nullptr;
    if (!k) return E_FAIL;
    std::vector<int> empty;
    const int n = access->GetValueCount(k);
    for (int i = 1; i <= n; ++i) {
        const KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!IsComponent(value, kSectionList)) continue;
        const KVRISpecAttrAccess_var component = Query<KVRISpecAttrAccess>(value.get());
        KVRISpecAttrKey* kc = component ? kSectionCurve.Resolve(component.get()) : nullptr;
        // A component whose curve key cannot be resolved stays in place: only a key that is there
        // without a value marks it as empty.
        if (kc && !component->IsValuated(kc)) empty.push_back(i);
    }
    // From the highest position down, so that no removal shifts one still to come.
    Undo undo;
    for (auto it = empty.rbegin(); it != empty.rend(); ++it)
        if (const HRESULT hr = RemoveAtPosition(this, *it, undo); FAILED(hr)) return hr;
    // Reached once every removal has succeeded, or at once when nothing was empty.
    undo.Keep();
    return S_OK;
}

HRESULT Ext::SetStartSectionTrim(int i) { return SetInteger(this, kStartTrim, i, kWriteAlways); }
HRESULT Ext::SetEndSectionTrim(int i) { return SetInteger(this, kEndTrim, i, kWriteAlways); }
HRESULT Ext::GetStartSectionTrim(int& o) { return GetInteger(this, kStartTrim, o, kReadOrFail); }
HRESULT Ext::GetEndSectionTrim(int& o) { return GetInteger(this, kEndTrim, o, kReadOrFail); }
