#pragma once
// The accessor kinds: how every extension reads and writes its feature's attributes.
//
// A plain interface method is one line naming the attribute, the kind and, where it deviates from
// the kind's plain form, its marks:
//
//     return KVRPylAttr::GetInteger(this, WFX_KEY(Translate, Type), oType);
//     return KVRPylAttr::GetBoolean(this, WFX_KEY(Transfo, CreationMode), oMode, KVRPylAttr::DefaultsTo(1));
//
// Every keyed accessor runs the same frame: take the extended feature (GetImpl(0)), ask it for its
// attribute access inside the platform's exception frame (a platform error there means "no
// access"), resolve the catalog key, read or write, release the access. Nothing is cached.
//
// The plain frames are inline and their marks constants, so a plain getter compiles to query,
// resolve, test, read, release.

#include "KVRError.h"
#include "KVRIKpvParm.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRStoreInterfaces.h"
#include "KVRVqtBaseVector.h"

#include <type_traits>

namespace KVRPylAttr {

// A catalog key: the key set's static and the names that resolve it.
struct Key {
    KVRISpecAttrKey** slot;
    const char* lateType;
    const char* name;

    KVRISpecAttrKey* Resolve(KVRISpecAttrAccess* access) const
    {
        return KVRKeySetKVRMixedForm::GetCatalogKey(slot, "KVRMixedForm", lateType, name, access);
    }
};

// The marks by which a method states where it differs from its kind's plain form.
struct Marks {
    enum class Default { Plain, Keeps, Clears, DefaultsTo };
    enum class Result { Plain, AlwaysSOK, EFailWithoutAccess, EFailUnlessRead };
    enum Setter : unsigned {
        None = 0,
        WritesAlways = 1u << 0,
        ClearsOnNull = 1u << 2,
        RefusesNull = 1u << 3,
        ChecksPosition = 1u << 4,
        NullKeyFails = 1u << 5, // an unresolved key counts as missing access
    };

    Default dflt = Default::Plain;
    double defaultValue = 0;
    Result result = Result::Plain;
    unsigned setter = None;

    constexpr bool Has(Setter s) const { return (setter & s) != 0; }
    constexpr Marks operator&(unsigned keep) const
    {
        Marks m = *this;
        m.setter &= keep;
        return m;
    }
    friend constexpr Marks operator|(Marks a, const Marks& b)
    {
        if (b.dflt != Default::Plain) {
            a.dflt = b.dflt;
            a.defaultValue = b.defaultValue;
        }
        if (b.result != Result::Plain) a.result = b.result;
        a.setter |= b.setter;
        return a;
    }
};

constexpr Marks Keeps() { return {Marks::Default::Keeps}; }
constexpr Marks Clears() { return {Marks::Default::Clears}; }
constexpr Marks DefaultsTo(double v) { return {Marks::Default::DefaultsTo, v}; }
constexpr Marks AlwaysSOK() { return {Marks::Default::Plain, 0, Marks::Result::AlwaysSOK}; }
constexpr Marks EFailWithoutAccess() { return {Marks::Default::Plain, 0, Marks::Result::EFailWithoutAccess}; }
constexpr Marks EFailUnlessRead() { return {Marks::Default::Plain, 0, Marks::Result::EFailUnlessRead}; }
constexpr Marks WritesAlways()
{
    return {Marks::Default::Plain, 0, Marks::Result::Plain, Marks::WritesAlways};
}
constexpr Marks ClearsOnNull()
{
    return {Marks::Default::Plain, 0, Marks::Result::Plain, Marks::ClearsOnNull};
}
constexpr Marks RefusesNull() { return {Marks::Default::Plain, 0, Marks::Result::Plain, Marks::RefusesNull}; }
constexpr Marks ChecksPosition()
{
    return {Marks::Default::Plain, 0, Marks::Result::Plain, Marks::ChecksPosition};
}
constexpr Marks NullKeyFails()
{
    return {Marks::Default::Plain, 0, Marks::Result::Plain, Marks::NullKeyFails};
}

// --- the common frame ---

// The extended feature (not AddRef'd).
inline KVRBaseUnknown* Feature(const KVRBaseUnknown* extension)
{
    return extension ? extension->GetImpl(0) : nullptr;
}
// The feature's attribute access, queried inside the exception frame; null without one.
inline KVRISpecAttrAccess_var Access(const KVRBaseUnknown* extension)
{
    KVRBaseUnknown* feature = Feature(extension);
    if (!feature) return {};
    void* out = nullptr;
    // A platform error raised by the query means the same as no access; anything else passes.
    KVRRunInFrame([&] { feature->QueryInterface(IID_KVRISpecAttrAccess, &out); });
    return KVRISpecAttrAccess_var::Adopt(static_cast<KVRISpecAttrAccess*>(static_cast<KVRBaseUnknown*>(out)));
}

// One access for a sequence of accessor calls on one feature: a write and the activity pass after it.
struct Frame {
    explicit Frame(const KVRBaseUnknown* extension) : ext(extension), access(Access(extension)) {}
    const KVRBaseUnknown* ext;
    KVRISpecAttrAccess_var access;
};
// The feature's attribute set, queried inside the exception frame; null without one.
KVRISpecAttrSet_var AttrSet(const KVRBaseUnknown* extension);
// The access, the attribute set and the key of one list attribute, reached once for a sequence of
// list calls: true with both interfaces (the key may still be null), else the list cannot be edited.
struct ListFrame {
    KVRISpecAttrAccess_var access;
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey* key = nullptr;
    explicit operator bool() const { return access && set; }
};
ListFrame ReachList(const KVRBaseUnknown* extension, const Key& key);

// `object` viewed as `I`, asked inside the exception frame: a platform error raised by the query
// counts as no answer.
template <class I> KVR_var<I> Query(const KVRBaseUnknown* object)
{
    KVR_var<I> answered;
    if (object) KVRRunInFrame([&] { answered = KVR_var<I>(const_cast<KVRBaseUnknown*>(object)); });
    return answered;
}

namespace detail {
// What a getter returns when it could not deliver: `noAccess` tells why.
constexpr HRESULT NotRead(const Marks& marks, bool noAccess)
{
    if (marks.result == Marks::Result::EFailUnlessRead) return E_FAIL;
    if (noAccess && marks.result == Marks::Result::EFailWithoutAccess) return E_FAIL;
    return S_OK;
}

template <class T> void WriteDefault(const Marks& marks, T& out, T plain)
{
    switch (marks.dflt) {
    case Marks::Default::Keeps:
        return;
    case Marks::Default::DefaultsTo:
        if constexpr (std::is_arithmetic_v<T>) out = static_cast<T>(marks.defaultValue);
        return;
    case Marks::Default::Plain:
    case Marks::Default::Clears:
        out = plain;
        return;
    }
}

// The scalar getter frame: default, access, key, valued test, read.
template <class T, class Read>
HRESULT GetScalar(const KVRBaseUnknown* ext, const Key& key, T& out, const Marks& marks, T plain, Read read)
{
    WriteDefault(marks, out, plain);
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return NotRead(marks, true);
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k && marks.Has(Marks::NullKeyFails)) return NotRead(marks, true);
    if (!access->IsValuated(k)) return NotRead(marks, false);
    out = read(access.get(), k);
    return S_OK;
}

// The scalar setter frame: key, write only on change (an unvalued attribute always counts as one).
template <class T, class ReadFn, class WriteFn>
HRESULT SetScalar(const Frame& frame, const Key& key, T value, const Marks& marks, bool nullKeyFails,
                  ReadFn read, WriteFn write)
{
    KVRISpecAttrAccess* access = frame.access.get();
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access);
    if (!k && (nullKeyFails || marks.Has(Marks::NullKeyFails))) return E_FAIL;
    if (!marks.Has(Marks::WritesAlways) && access->IsValuated(k) && read(access, k) == value) return S_OK;
    return write(access, k, value);
}
} // namespace detail

// --- scalar getters (plain: clears to 0 / FALSE, always S_OK) ---
inline HRESULT GetInteger(const KVRBaseUnknown* ext, const Key& key, int& out, Marks marks = {})
{
    return detail::GetScalar(ext, key, out, marks, 0,
                             [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetInteger(k, 0); });
}
inline HRESULT GetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char& out, Marks marks = {})
{
    return detail::GetScalar(ext, key, out, marks, static_cast<unsigned char>(FALSE),
                             [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetBoolean(k, 0); });
}
// Plain: keeps the caller's value when nothing is read, always S_OK.
inline HRESULT GetReal(const KVRBaseUnknown* ext, const Key& key, double& out, Marks marks = {},
                       int index = 0)
{
    if (marks.dflt == Marks::Default::Plain) marks.dflt = Marks::Default::Keeps;
    return detail::GetScalar(ext, key, out, marks, 0.0, [index](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) {
        return a->GetReal(k, index);
    });
}

// Strings: E_FAIL without access; the caller's string stays when nothing is stored.
inline HRESULT GetString(const KVRBaseUnknown* ext, const Key& key, KVRUnicodeString& out)
{
    return detail::GetScalar(ext, key, out, Keeps() | EFailWithoutAccess(), KVRUnicodeString(),
                             [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetString(k, 0); });
}

// --- feature and parameter getters (plain: clears the handle, always S_OK) ---
// The feature read, or null; `read` tells whether a value was delivered.
inline KVRISpecObject_var ReadFeature(const KVRBaseUnknown* ext, const Key& key, HRESULT& hr, Marks marks,
                                      bool& read)
{
    read = false;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) {
        hr = detail::NotRead(marks, true);
        return {};
    }
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k && marks.Has(Marks::NullKeyFails)) {
        hr = detail::NotRead(marks, true);
        return {};
    }
    if (!access->IsValuated(k)) {
        hr = detail::NotRead(marks, false);
        return {};
    }
    // The access hands the feature AddRef'd; the handle takes that reference over.
    KVRISpecObject_var feature = KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0));
    read = true;
    hr = !feature && marks.result == Marks::Result::EFailUnlessRead ? E_FAIL : S_OK;
    return feature;
}
namespace detail {
template <class H, class Cast>
HRESULT GetFeatureAs(const KVRBaseUnknown* ext, const Key& key, H& out, Marks marks, Cast cast)
{
    if (marks.dflt != Marks::Default::Keeps) out = nullptr;
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var feature = ReadFeature(ext, key, hr, marks, read);
    if (!read) return hr;
    out = cast(std::move(feature)); // a feature without the handle's interface leaves it null
    // What must be read is judged on what the caller receives: a stored feature of another kind
    // counts as nothing read.
    if (marks.result == Marks::Result::EFailUnlessRead && !out) return E_FAIL;
    return hr;
}
} // namespace detail
template <class H> HRESULT GetFeature(const KVRBaseUnknown* ext, const Key& key, H& out, Marks marks = {})
{
    return detail::GetFeatureAs(ext, key, out, marks, [](KVRISpecObject_var f) { return H(std::move(f)); });
}
// The same, with the cast to the handle's interface made inside the exception frame as well, for the
// classes that let no platform error out: a value whose query raises reads as null.
template <class I>
HRESULT GetFeatureInFrame(const KVRBaseUnknown* ext, const Key& key, KVR_var<I>& out, Marks marks = {})
{
    return detail::GetFeatureAs(ext, key, out, marks, [](KVRISpecObject_var f) { return Query<I>(f.get()); });
}
inline HRESULT GetParameter(const KVRBaseUnknown* ext, const Key& key, KVRIKpvParm_var& out, Marks marks = {})
{
    return GetFeature(ext, key, out, marks);
}
// The feature read, handed back by value: null when nothing was read.
inline KVRISpecObject_var FeatureValue(const KVRBaseUnknown* ext, const Key& key)
{
    HRESULT hr = S_OK;
    bool read = false;
    return ReadFeature(ext, key, hr, {}, read);
}
// The numeric value of a parameter attribute (the attribute set's answer, no valued test); keeps the
// caller's value without access (unless marked *clears* or *defaults to*); always S_OK.
HRESULT GetValue(const KVRBaseUnknown* ext, const Key& key, double& out, Marks marks = {});

// --- scalar setters (plain: E_FAIL without access, writes only on change, returns the write's result
// and S_OK when nothing was to be written) ---
inline HRESULT SetInteger(const Frame& frame, const Key& key, int value, Marks marks = {})
{
    return detail::SetScalar(
        frame, key, value, marks, false,
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetInteger(k, 0); },
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k, int v) { return a->SetInteger(k, v, 0); });
}
inline HRESULT SetInteger(const KVRBaseUnknown* ext, const Key& key, int value, Marks marks = {})
{
    return SetInteger(Frame(ext), key, value, marks);
}
// A null key fails too.
inline HRESULT SetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char value, Marks marks = {})
{
    return detail::SetScalar(
        Frame(ext), key, value, marks, true,
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetBoolean(k, 0); },
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k, unsigned char v) { return a->SetBoolean(k, v, 0); });
}
// A surface (0) or volume (1) context: only those two are written, on change; any other value is
// ignored with S_OK.
inline HRESULT SetContext(const KVRBaseUnknown* ext, const Key& key, int value)
{
    if (value != 0 && value != 1) return S_OK;
    return SetInteger(ext, key, value);
}
// Writes always; E_FAIL without access or key; the write's result.
inline HRESULT SetString(const KVRBaseUnknown* ext, const Key& key, const KVRUnicodeString& value)
{
    return detail::SetScalar(
        Frame(ext), key, value, WritesAlways(), true,
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetString(k, 0); },
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k, const KVRUnicodeString& v) {
            return a->SetString(k, v, 0);
        });
}
// --- orientations stored as booleans ---
// Callers see +1 and -1; the feature stores a boolean. An encoding says which boolean stands for
// +1 (the other stands for -1), what an unvalued attribute reads as, and which one orientation
// stores its own boolean: every other value given to the setter, 0 and 2 included, stores the
// opposite one.
struct OrientationEncoding {
    unsigned char plusOne;
    int unvalued;
    int exact;

    constexpr int Read(unsigned char stored) const { return (stored != 0) == (plusOne != 0) ? 1 : -1; }
    constexpr unsigned char Store(int orientation) const
    {
        const bool exactIsPlusOne = exact == 1;
        const bool plus = orientation == exact ? exactIsPlusOne : !exactIsPlusOne;
        return plus ? plusOne : static_cast<unsigned char>(!plusOne);
    }
};
// The unvalued reading when nothing is read (also without access); the marks' result.
inline HRESULT GetOrientation(const KVRBaseUnknown* ext, const Key& key, const OrientationEncoding& encoding,
                              int& out, Marks marks = {})
{
    out = encoding.unvalued;
    unsigned char stored = FALSE;
    bool read = false;
    const HRESULT hr = detail::GetScalar(ext, key, stored, Keeps() | marks, static_cast<unsigned char>(FALSE),
                                         [&read](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) {
                                             read = true;
                                             return a->GetBoolean(k, 0);
                                         });
    if (read) out = encoding.Read(stored);
    return hr;
}
// As SetBoolean, with the boolean the encoding stores for `orientation`.
HRESULT SetOrientation(const KVRBaseUnknown* ext, const Key& key, const OrientationEncoding& encoding,
                       int orientation, Marks marks = {});

// Writes always.
HRESULT SetReal(const KVRBaseUnknown* ext, const Key& key, double value, Marks marks = {}, int index = 0);

// --- feature and parameter setters (plain: E_FAIL without access or attribute set, the write's
// result, a null input written as it comes) ---
HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value,
                   Marks marks = {});
template <class H>
HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const H& value, Marks marks = {})
{
    return SetFeature(ext, key, KVRISpecObject_var(value), marks);
}
inline HRESULT SetParameter(const KVRBaseUnknown* ext, const Key& key, const KVRIKpvParm_var& value,
                            Marks marks = {})
{
    return SetFeature(ext, key, KVRISpecObject_var(value), marks);
}

// --- value setter of a parameter attribute ---
enum class ValueWrite { StoredUnits, SetValue };
enum class LiteralKind { Length, Coordinate, Angle };
// Writes `value` into an existing parameter: through its stored-unit view (nothing written, S_OK,
// when it has none) or through its SetValue. Returns S_OK.
HRESULT SetParameterValue(const KVRIKpvParm_var& parameter, double value, ValueWrite how);
// A new literal of `kind` named `literalName` from the feature's current private factory; null
// when the feature, the factory or the literal is missing.
KVRIKpvParm_var CreateLiteral(const KVRBaseUnknown* ext, double value, LiteralKind kind,
                              const char* literalName);
void DeleteIfUnused(const KVRIKpvParm_var& literal);
// Renames the literal under access level 4, the level it had given back afterwards; the value is
// not touched. Nothing for a null literal.
void RenameLiteral(const KVRIKpvParm_var& literal, const KVRUnicodeString& name);

// The value store of a parameter attribute: the attribute set updates the literal held at index 0,
// or creates one named after the attribute. Returns the store's result; E_FAIL without access or
// attribute set.
enum class StoredMagnitude { Length, Angle, Real };
HRESULT StoreValue(const KVRBaseUnknown* ext, const Key& key, double value, StoredMagnitude magnitude);

// Sets the value of the parameter the class's own getter gives; without one, creates a literal
// through the current private factory, hands it to the class's own setter (whose result is
// returned), and lets DeleteLiteralIfUnused take it back when the setter did not keep it. With no
// feature, factory or literal, the getter's result.
template <class Ext>
HRESULT SetValue(Ext* ext, HRESULT (Ext::*getParameter)(KVRIKpvParm_var&),
                 HRESULT (Ext::*setParameter)(KVRIKpvParm_var), double value, ValueWrite how,
                 LiteralKind kind, const char* literalName)
{
    KVRIKpvParm_var parameter;
    const HRESULT got = (ext->*getParameter)(parameter);
    if (SUCCEEDED(got) && parameter) return SetParameterValue(parameter, value, how);
    const KVRIKpvParm_var literal = CreateLiteral(ext, value, kind, literalName);
    if (!literal) return got;
    const HRESULT hr = (ext->*setParameter)(literal);
    DeleteIfUnused(literal);
    return hr;
}

// The value, in its stored unit, of the parameter the class's own getter gives: 0.0 first; E_FAIL
// unless the getter answers exactly S_OK with a parameter that has a stored-unit view.
template <class Ext>
HRESULT GetStoredValue(Ext* ext, HRESULT (Ext::*getParameter)(KVRIKpvParm_var&), double& out)
{
    out = 0.0;
    KVRIKpvParm_var parameter;
    if ((ext->*getParameter)(parameter) != S_OK) return E_FAIL;
    const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(parameter.get());
    if (!stored) return E_FAIL;
    out = stored->GetStoredValue();
    return S_OK;
}

// --- integers read through a rule ---
// A choice the interface shows as 1 or 0 and the feature stores as +1 or -1: only a stored -1
// reads 0; any other value, nothing stored or no access reads 1. Always S_OK.
inline HRESULT GetSignAsFlag(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    int stored = 1;
    GetInteger(ext, key, stored, Keeps());
    out = stored == -1 ? 0 : 1;
    return S_OK;
}
// Stores +1 for any non-zero flag and -1 for 0, on change.
inline HRESULT SetFlagAsSign(const KVRBaseUnknown* ext, const Key& key, int flag)
{
    return SetInteger(ext, key, flag != 0 ? 1 : -1);
}
// An integer shown as a 16-bit unsigned value: 0 first, then the low 16 bits of what is stored.
// Always S_OK.
inline HRESULT GetLow16(const KVRBaseUnknown* ext, const Key& key, unsigned short& out)
{
    int stored = 0;
    GetInteger(ext, key, stored);
    out = static_cast<unsigned short>(stored & 0xFFFF);
    return S_OK;
}

// --- lists ---
// Appends the non-null elements to `out`, which is not emptied first; S_OK (without access, as the
// marks say).
HRESULT GetList(const KVRBaseUnknown* ext, const Key& key, KVRListValKVRISpecObject_var& out,
                Marks marks = {});
// Visits positions 1..count of the attribute set, null entries included, in one pass; E_FAIL
// without access or attribute set.
template <class Visit> HRESULT ForEachByCount(const KVRBaseUnknown* ext, const Key& key, Visit visit)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    const int count = set->GetValueCount(k);
    for (int i = 1; i <= count; ++i)
        visit(set->GetSpecObject(k, i));
    return S_OK;
}
// Empties `out`, then appends the non-null elements; always S_OK.
HRESULT GetVector(const KVRBaseUnknown* ext, const Key& key, KVRVqtBaseVector& out);
// Appends the non-null elements after the entries `out` already holds; always S_OK.
HRESULT AppendToVector(const KVRBaseUnknown* ext, const Key& key, KVRVqtBaseVector& out);
// Replaces the whole list, null entries kept (plain: E_FAIL without access, attribute set or key;
// the write's result).
HRESULT SetVector(const KVRBaseUnknown* ext, const Key& key, const KVRVqtBaseVector& values);
// Walks positions 1..count of the attribute set and appends every element, null or not.
HRESULT GetListByCount(const KVRBaseUnknown* ext, const Key& key, KVRListValKVRISpecObject_var& out);
HRESULT GetCount(const KVRBaseUnknown* ext, const Key& key, int& out);
HRESULT GetAt(const KVRBaseUnknown* ext, const Key& key, int position, KVRISpecObject_var& out);
// List editors (plain: no position check, the edit's result; E_FAIL without access or attribute set).
HRESULT Append(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, Marks marks = {});
HRESULT InsertBefore(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                     Marks marks = {});
HRESULT InsertAfter(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                    Marks marks = {});
HRESULT Replace(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int position,
                Marks marks = {});
HRESULT RemoveAt(const KVRBaseUnknown* ext, const Key& key, int position, Marks marks = {});
HRESULT RemoveAll(const KVRBaseUnknown* ext, const Key& key, Marks marks = {});
// Replaces the whole list.
HRESULT SetList(const KVRBaseUnknown* ext, const Key& key, const KVRListValKVRISpecObject_var& values);

// --- by name (no exception frame of their own) ---
HRESULT GetIntegerByName(const KVRBaseUnknown* ext, const char* name, int& out);
HRESULT SetIntegerByName(const KVRBaseUnknown* ext, const char* name, int value);
// Writes only when the class's own getter reads another value.
template <class Ext>
HRESULT SetIntegerByNameOnChange(Ext* ext, HRESULT (Ext::*getter)(int&), const char* name, int value)
{
    int current = 0;
    (ext->*getter)(current);
    if (current == value) return S_OK;
    return SetIntegerByName(ext, name, value);
}
// An orientation held as an integer by name: +1 unless the read succeeds with exactly -1, so a
// stored 0, 5 or nothing reads +1. The tool kit's result; a failed read leaves +1.
HRESULT GetOrientationByName(const KVRBaseUnknown* ext, const char* name, int& out);
// Compares with that reading, not with the stored value: E_FAIL, nothing written, when the read
// fails; S_OK when the reading already equals `value`; else the tool kit's write of `value` as
// given (a stored 0 reads +1, so writing 1 over it writes nothing, and writing 0 writes 0 again).
HRESULT SetOrientationByName(const KVRBaseUnknown* ext, const char* name, int value);
// Plain: clears the handle first; marked *keeps*, the handle is the tool kit's to fill, so it stays
// as the caller gave it when nothing is read.
HRESULT GetFeatureByName(const KVRBaseUnknown* ext, const char* name, KVRISpecObject_var& out,
                         Marks marks = {});
template <class H> HRESULT GetFeatureByName(const KVRBaseUnknown* ext, const char* name, H& out)
{
    out = nullptr;
    KVRISpecObject_var feature;
    const HRESULT hr = GetFeatureByName(ext, name, feature);
    out = H(feature);
    return hr;
}
HRESULT SetFeatureByName(const KVRBaseUnknown* ext, const char* name, const KVRISpecObject_var& value);
// The same with the casts made inside the exception frame: the stored feature to `I` (the handle
// cleared first, the tool kit's result whatever the cast gives) and the value to a feature (null
// when it has no feature behind it).
template <class I>
HRESULT GetFeatureByNameInFrame(const KVRBaseUnknown* ext, const char* name, KVR_var<I>& out)
{
    out = nullptr;
    KVRISpecObject_var feature;
    const HRESULT hr = GetFeatureByName(ext, name, feature);
    out = Query<I>(feature.get());
    return hr;
}
template <class I>
HRESULT SetFeatureByNameInFrame(const KVRBaseUnknown* ext, const char* name, const KVR_var<I>& value)
{
    return SetFeatureByName(ext, name, Query<KVRISpecObject>(value.get()));
}
HRESULT GetListByName(const KVRBaseUnknown* ext, const char* name, KVRListValKVRISpecObject_var& out);
KVRBoolean GetBooleanByName(const KVRBaseUnknown* ext, const char* name);
HRESULT SetBooleanByName(const KVRBaseUnknown* ext, const char* name, KVRBoolean value);

// --- activity flags ---
bool IsActive(const KVRBaseUnknown* ext, const Key& key);
HRESULT SetActivity(const KVRBaseUnknown* ext, const Key& key, int flag);
// Sets the flag on `key` when it holds a value; an unvalued attribute keeps its flag.
inline void SetActivityIfValued(const Frame& frame, const Key& key, int flag)
{
    KVRISpecAttrAccess* access = frame.access.get();
    if (!access) return;
    KVRISpecAttrKey* k = key.Resolve(access);
    if (access->IsValuated(k)) access->SetAttrActivity(k, flag);
}
// Sets the flag to 1 on each of `keys` that holds a value, in order; the others keep theirs.
inline void ActivateValued(const Frame& frame, std::initializer_list<Key> keys)
{
    for (const Key& key : keys)
        SetActivityIfValued(frame, key, 1);
}
inline void ActivateValued(const KVRBaseUnknown* ext, std::initializer_list<Key> keys)
{
    ActivateValued(Frame(ext), keys);
}

} // namespace KVRPylAttr

// A key of the catalog "KVRMixedForm": WFX_KEY(Translate, Distance) is "WFXTranslate"."Distance".
#define WFX_KEY(LateType, Attr)                                                                              \
    KVRPylAttr::Key { &KVRKeySetKVRMixedForm::_keyWFX##LateType##Attr, "WFX" #LateType, #Attr }
// For late types without the "WFX" prefix.
#define WFX_KEY_OF(LateType, Attr)                                                                           \
    KVRPylAttr::Key { &KVRKeySetKVRMixedForm::_key##LateType##Attr, #LateType, #Attr }
