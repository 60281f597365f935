/*
 * Reads and writes feature attributes on behalf of an extension, by key or by name. A keyed call
 * first obtains the attribute access, resolves its key through it, and then works on either that
 * access or the feature's attribute set. By-name calls need no key and go through the key toolkit
 * or straight to the access. When the access is missing, the keyed writers here return E_FAIL,
 * while several readers return S_OK with a default, so their result code does not prove that a
 * value was read.
 */
#include "KVRPylAttr.h"

#include "KVRError.h"
#include "KVRIWFXFactory.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesOperators.h"
#include "KVRWFXKeyToolKit.h"

#include <memory>

namespace KVRPylAttr {
namespace {

using Default = Marks::Default;
using Result = Marks::Result;

// The frame of the setters that write through the attribute set: the access only resolves the key.
KVRISpecAttrKey* KeyThroughAccess(const KVRBaseUnknown* ext, const Key& key, bool& noAccess)
{
    // A null return has two causes, no access or a key that did not resolve, and `noAccess` tells
    // them apart. Callers need the difference: SetVector refuses both, SetFeature refuses an
    // unresolved key only under NullKeyFails, and EditList passes such a key on.
    KVRISpecAttrAccess_var access = Access(ext);
    noAccess = !access;
    return access ? key.Resolve(access.get()) : nullptr;
}

// List editors share one shape: key, attribute set, optional position check, the edit.
template <class Edit>
HRESULT EditList(const KVRBaseUnknown* ext, const Key& key, const Marks& marks, int position, Edit edit)
{
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    const bool checks = marks.Has(Marks::ChecksPosition);
    if (noAccess) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    // Positions count from 1. With three values stored, 1 to 3 pass while 0 and 4 give E_FAIL
    // before the edit runs; on an empty list every position is refused. Without the mark, the
    // position reaches the edit unchecked.
    if (checks && (position < 1 || position > set->GetValueCount(k))) return E_FAIL;
    return edit(set.get(), k);
}

KVRBaseUnknown_var FeatureHandle(const KVRBaseUnknown* ext) { return KVRBaseUnknown_var(Feature(ext)); }

} // namespace

KVRISpecAttrSet_var AttrSet(const KVRBaseUnknown* extension)
{
    return Query<KVRISpecAttrSet>(Feature(extension));
}

ListFrame ReachList(const KVRBaseUnknown* extension, const Key& key)
{
    // Without access, the key and set stay as ListFrame initialises them. With access the set can
    // still be null, so a caller that edits through it has to test it separately.
    ListFrame list;
    list.access = Access(extension);
    if (!list.access) return list;
    list.key = key.Resolve(list.access.get());
    list.set = AttrSet(extension);
    return list;
}

HRESULT GetValue(const KVRBaseUnknown* ext, const Key& key, double& out, Marks marks)
{
    // The default is written before anything can fail, so both the missing access and the missing
    // set leave it in place. Under Plain nothing is written first and `out` then keeps the
    // caller's value.
    if (marks.dflt != Default::Plain) detail::WriteDefault(marks, out, 0.0);
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    if (noAccess) return S_OK;
    if (const KVRISpecAttrSet_var set = AttrSet(ext)) out = set->GetRealValue(k, 0);
    return S_OK;
}

HRESULT SetOrientation(const KVRBaseUnknown* ext, const Key& key, const OrientationEncoding& encoding,
                       int orientation, Marks marks)
{
    return SetBoolean(ext, key, encoding.Store(orientation), marks);
}

HRESULT SetReal(const KVRBaseUnknown* ext, const Key& key, double value, Marks, int index)
{
    // Unlike StoreValue, this writes through the access itself, needs no attribute set and ignores
    // the marks.
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    return access->SetReal(key.Resolve(access.get()), value, index);
}

HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, Marks marks)
{
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    if (noAccess) return E_FAIL;
    if (!k && marks.Has(Marks::NullKeyFails)) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    if (!value) {
        // RefusesNull is tested first and so wins if both marks are given. With neither mark, the
        // null handle goes on to SetSpecObject like any other value.
        if (marks.Has(Marks::RefusesNull)) return E_FAIL;
        if (marks.Has(Marks::ClearsOnNull)) return set->ClearValue(k);
    }
    return set->SetSpecObject(k, value, 0);
}

HRESULT SetParameterValue(const KVRIKpvParm_var& parameter, double value, ValueWrite how)
{
    // The two modes use different interfaces: stored units go through KVRIParmAsStored and bypass
    // SetValue. The other path dereferences `parameter` directly, so it must not be null.
    if (how == ValueWrite::StoredUnits) {
        if (const KVRIParmAsStored_var stored{parameter}) stored->SetStoredValue(value);
        return S_OK;
    }
    parameter->SetValue(value);
    return S_OK;
}

KVRIKpvParm_var CreateLiteral(const KVRBaseUnknown* ext, double value, LiteralKind kind,
                              const char* literalName)
{
    // The factory is found from the feature, so a missing feature, a missing factory or an
    // unlisted kind all give a null handle, which callers must test for.
    const KVRISpecObject_var feature(Feature(ext));
    if (!feature) return {};
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    if (!factory) return {};
    switch (kind) {
    case LiteralKind::Length:
        return factory->CreateLengthLiteral(value, literalName);
    case LiteralKind::Coordinate:
        return factory->CreateCoordinateLiteral(value, literalName);
    case LiteralKind::Angle:
        return factory->CreateAngleLiteral(value, literalName);
    }
    return {};
}

void DeleteIfUnused(const KVRIKpvParm_var& literal) { DeleteLiteralIfUnused(literal); }

void RenameLiteral(const KVRIKpvParm_var& literal, const KVRUnicodeString& name)
{
    if (!literal) return;
    // The level is saved before it is changed to 4 for the renaming, then put back; without the
    // last step the literal would keep level 4.
    const int level = literal->GetAccessLevel();
    literal->SetAccessLevel(4);
    literal->ChangeName(name);
    literal->SetAccessLevel(level);
}

HRESULT StoreValue(const KVRBaseUnknown* ext, const Key& key, double value, StoredMagnitude magnitude)
{
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    if (noAccess) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    // The magnitude alone picks the typed setter: 90 is stored as an angle, a length or a plain
    // real according to this argument, and the attribute's own type is not consulted.
    switch (magnitude) {
    case StoredMagnitude::Length:
        return set->SetLengthValue(k, value, 0, "");
    case StoredMagnitude::Angle:
        return set->SetAngleValue(k, value, 0, "");
    case StoredMagnitude::Real:
        return set->SetRealValue(k, value, 0, "");
    }
    return E_FAIL;
}

namespace {
// Hands each non-null feature of the list read whole to `append`; without access, the marks' result.
template <class Append>
HRESULT EachListed(const KVRBaseUnknown* ext, const Key& key, const Marks& marks, Append append)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return detail::NotRead(marks, true);
    // The returned list belongs to this function, and the smart pointer frees it on every exit. A
    // null list counts as empty and still gives S_OK.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> list(
        access->GetSpecObjectList(key.Resolve(access.get()), 0));
    if (!list) return S_OK;
    // Entries that are null or not spec objects are skipped, so results can be shorter than the
    // attribute: if the second of five is null, four are handed on and the stored third arrives
    // second. Do not use result positions with GetAt or RemoveAt.
    for (int i = 1; i <= list->Size(); ++i)
        if (KVRISpecObject_var element{(*list)[i]}) append(element);
    return S_OK;
}
} // namespace

HRESULT GetList(const KVRBaseUnknown* ext, const Key& key, KVRListValKVRISpecObject_var& out, Marks marks)
{
    // Elements are added to whatever `out` already holds; a caller wanting only this attribute's
    // values must pass an empty list.
    return EachListed(ext, key, marks, [&out](const KVRISpecObject_var& element) { out.Append(element); });
}

HRESULT GetVector(const KVRBaseUnknown* ext, const Key& key, KVRVqtBaseVector& out)
{
    // Emptied before the read, so a missing access leaves an empty vector, whereas AppendToVector
    // would leave the earlier contents.
    out.RemoveAll();
    return AppendToVector(ext, key, out);
}

HRESULT AppendToVector(const KVRBaseUnknown* ext, const Key& key, KVRVqtBaseVector& out)
{
    return EachListed(ext, key, {},
                      [&out](const KVRISpecObject_var& element) { out.Append(KVRBaseUnknown_var(element)); });
}

HRESULT SetVector(const KVRBaseUnknown* ext, const Key& key, const KVRVqtBaseVector& values)
{
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    if (noAccess || !k) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    return set->SetSpecObjectVector(k, values);
}

HRESULT GetListByCount(const KVRBaseUnknown* ext, const Key& key, KVRListValKVRISpecObject_var& out)
{
    ForEachByCount(ext, key, [&out](const KVRISpecObject_var& element) { out.Append(element); });
    return S_OK;
}

HRESULT GetCount(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    // Zero can mean an empty attribute or no access; the result is S_OK in both cases.
    out = 0;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (access) out = access->GetValueCount(key.Resolve(access.get()));
    return S_OK;
}

HRESULT GetAt(const KVRBaseUnknown* ext, const Key& key, int position, KVRISpecObject_var& out)
{
    // Cleared first so that no earlier feature survives when the access or set is missing. The
    // position is passed on without a range check.
    out = nullptr;
    bool noAccess = false;
    KVRISpecAttrKey* k = KeyThroughAccess(ext, key, noAccess);
    if (noAccess) return S_OK;
    if (const KVRISpecAttrSet_var set = AttrSet(ext)) out = set->GetSpecObject(k, position);
    return S_OK;
}

HRESULT Append(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, Marks marks)
{
    // The position 0 is a placeholder that would fail the check for values below 1, so
    // ChecksPosition is removed from the caller's marks. RemoveAll does the same.
    return EditList(
        ext, key, marks & ~Marks::ChecksPosition, 0,
        [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) { return set->SetSpecObject(k, value, 0); });
}

HRESULT InsertBefore(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                     Marks marks)
{
    return EditList(ext, key, marks, position, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->InsertValueBefore(k, value, position);
    });
}

HRESULT InsertAfter(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                    Marks marks)
{
    return EditList(ext, key, marks, position, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->InsertValueAfter(k, value, position);
    });
}

HRESULT Replace(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                Marks marks)
{
    return EditList(ext, key, marks, position, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->ReplaceValueAt(k, value, position);
    });
}

HRESULT RemoveAt(const KVRBaseUnknown* ext, const Key& key, int position, Marks marks)
{
    return EditList(ext, key, marks, position, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->RemoveValueAt(k, position);
    });
}

HRESULT RemoveAll(const KVRBaseUnknown* ext, const Key& key, Marks marks)
{
    return EditList(ext, key, marks & ~Marks::ChecksPosition, 0,
                    [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) { return set->RemoveAllValues(k); });
}

HRESULT SetList(const KVRBaseUnknown* ext, const Key& key, const KVRListValKVRISpecObject_var& values)
{
    return EditList(ext, key, {}, 0, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->SetSpecObjectList(k, values);
    });
}

HRESULT GetIntegerByName(const KVRBaseUnknown* ext, const char* name, int& out)
{
    return KVRWFXKeyToolKit::GetAttrInteger(FeatureHandle(ext), name, out);
}

HRESULT SetIntegerByName(const KVRBaseUnknown* ext, const char* name, int value)
{
    return KVRWFXKeyToolKit::SetAttrInteger(FeatureHandle(ext), name, value);
}

HRESULT GetOrientationByName(const KVRBaseUnknown* ext, const char* name, int& out)
{
    // Only a stored -1 reads as -1; 0, 1 or 5 all read as 1. A failed read also leaves 1, together
    // with the failing result.
    out = 1;
    int stored = 0;
    const HRESULT hr = GetIntegerByName(ext, name, stored);
    if (SUCCEEDED(hr) && stored == -1) out = -1;
    return hr;
}

HRESULT SetOrientationByName(const KVRBaseUnknown* ext, const char* name, int value)
{
    int current = 2;
    if (FAILED(GetOrientationByName(ext, name, current))) return E_FAIL;
    // The comparison uses the normalised reading, not the raw integer: with 0 stored, a request
    // for 1 matches and nothing is written, while a request for -1 is stored. An attribute that
    // cannot be read is never written.
    if (current == value) return S_OK;
    return SetIntegerByName(ext, name, value);
}

HRESULT GetFeatureByName(const KVRBaseUnknown* ext, const char* name, KVRISpecObject_var& out, Marks marks)
{
    // Cleared so a failed lookup cannot leave an old feature behind, unless the marks ask to keep
    // the caller's value.
    if (marks.dflt != Default::Keeps) out = nullptr;
    return KVRWFXKeyToolKit::GetAttrSpecObject(FeatureHandle(ext), name, out);
}

HRESULT SetFeatureByName(const KVRBaseUnknown* ext, const char* name, const KVRISpecObject_var& value)
{
    return KVRWFXKeyToolKit::SetAttrSpecObject(FeatureHandle(ext), name, value);
}

HRESULT GetListByName(const KVRBaseUnknown* ext, const char* name, KVRListValKVRISpecObject_var& out)
{
    return KVRWFXKeyToolKit::GetAttrSpecObjectList(FeatureHandle(ext), name, out);
}

KVRBoolean GetBooleanByName(const KVRBaseUnknown* ext, const char* name)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    // FALSE stands both for a stored false and for a missing access.
    return access ? access->GetBooleanByName(name, 0) : FALSE;
}

HRESULT SetBooleanByName(const KVRBaseUnknown* ext, const char* name, KVRBoolean value)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    return access ? access->SetBooleanByName(name, value, 0) : E_FAIL;
}

bool IsActive(const KVRBaseUnknown* ext, const Key& key)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    // Only an activity of exactly 1 counts as active; a missing access counts as inactive.
    // SetActivity passes its flag on unchanged, whatever its value.
    return access && access->GetAttrActivity(key.Resolve(access.get())) == 1;
}

HRESULT SetActivity(const KVRBaseUnknown* ext, const Key& key, int flag)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    return access->SetAttrActivity(key.Resolve(access.get()), flag);
}

} // namespace KVRPylAttr
