/*
 * Reads and writes the attributes of a sweep's type object, turning a missing object, access, key
 * or attribute set into a result code. Single integers, booleans, lists and values written through
 * the set go through ReachOn, which gathers those pieces once; single features and the relimiter
 * pairs go to KVRPylAttr directly. Integer and boolean traffic shares one template for reading and
 * one for writing. Edits made of several writes save the old state in an Undo first, so a refusal
 * halfway can be rolled back. The packed solution choices sit on top of the integer helpers and
 * are unpacked digit by digit.
 */
#include "KVRPylSweepKind.h"

#include <cmath>

namespace KVRPylSweepKind {

using KVRPylAttr::StoredMagnitude;

HRESULT GetSweepTypeObject(const KVRBaseUnknown* ext, KVRISpecObject_var& out)
{
    out = TypeObject(ext);
    return out ? S_OK : E_FAIL;
}

// Stops at the first missing piece and returns what it has so far. The set is asked for only after
// the access was obtained, so a caller that finds `set` non-null also knows that the sub-feature
// and the access are there. The key can still be null at that point and needs its own test where
// it matters.
Reach ReachOn(const KVRISpecObject_var& sub, const Key& key, bool withSet)
{
    Reach reach;
    reach.sub = sub;
    if (!sub) return reach;
    reach.access = KVRPylAttr::Access(sub.get());
    if (!reach.access) return reach;
    reach.key = key.Resolve(reach.access.get());
    if (withSet) reach.set = KVRPylAttr::AttrSet(sub.get());
    return reach;
}

namespace {

// The output is zeroed before any test, so a failing call also leaves 0 behind. Either flag of
// `read` turns a missing access into E_FAIL, because a key that must resolve cannot do so without
// an access. An attribute that is not valued gives 0 with S_OK, which the caller cannot tell from
// a stored 0.
template <class T, class ReadFn>
HRESULT GetScalarOn(const KVRISpecObject_var& sub, const Key& key, T& out, Read read, ReadFn readFn)
{
    out = 0;
    if (!sub) return E_FAIL;
    const Reach reach = ReachOn(sub, key, false);
    if (!reach.access) return read.accessNeeded || read.keyMustResolve ? E_FAIL : S_OK;
    if (!reach.key && read.keyMustResolve) return E_FAIL;
    if (reach.access->IsValuated(reach.key)) out = readFn(reach.access.get(), reach.key);
    return S_OK;
}

template <class T, class ReadFn, class WriteFn>
HRESULT SetScalarOn(const KVRISpecObject_var& sub, const Key& key, T value, WriteClass how,
                    bool keyMustResolve, ReadFn readFn, WriteFn writeFn)
{
    const Reach reach = ReachOn(sub, key, false);
    if (!reach.access) return E_FAIL;
    if (!reach.key && keyMustResolve) return E_FAIL;
    KVRISpecAttrAccess* access = reach.access.get();
    // The valued test comes before the comparison: on an attribute never set, writing 0 must still
    // store the 0, although a plain read would suggest it is already there. Any class but
    // AlwaysWritten compares here; the early read belongs to the caller, SetOption.
    if (how != WriteClass::AlwaysWritten && access->IsValuated(reach.key) &&
        readFn(access, reach.key) == value)
        return S_OK;
    return writeFn(access, reach.key, value);
}

} // namespace

HRESULT GetIntegerOn(const KVRISpecObject_var& sub, const Key& key, int& out, Read read)
{
    return GetScalarOn(sub, key, out, read,
                       [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetInteger(k, 0); });
}

HRESULT GetBooleanOn(const KVRISpecObject_var& sub, const Key& key, unsigned char& out, Read read)
{
    return GetScalarOn(sub, key, out, read,
                       [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetBoolean(k, 0); });
}

HRESULT GetValuedInteger(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    out = 0;
    const KVRISpecObject_var sub = TypeObject(ext);
    return sub ? KVRPylAttr::GetInteger(sub.get(), key, out, KVRPylAttr::EFailUnlessRead()) : E_FAIL;
}

HRESULT GetFeatureOn(const KVRISpecObject_var& sub, const Key& key, KVRISpecObject_var& out)
{
    out = nullptr;
    return sub ? KVRPylAttr::GetFeature(sub.get(), key, out, KVRPylAttr::EFailUnlessRead()) : E_FAIL;
}

// Positions count from 1 up to the value count, so a position equal to the count is the last entry
// and passes the test. A null entry within the range is reported as E_FAIL too.
HRESULT GetAtOn(const KVRISpecObject_var& sub, const Key& key, int position, KVRISpecObject_var& out)
{
    out = nullptr;
    const Reach reach = ReachOn(sub, key, false);
    if (!reach.access) return E_FAIL;
    if (position > reach.access->GetValueCount(reach.key)) return E_FAIL;
    out = KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, position));
    return out ? S_OK : E_FAIL;
}

HRESULT GetCountOn(const KVRISpecObject_var& sub, const Key& key, int& out, bool accessNeeded)
{
    out = 0;
    if (!sub) return E_FAIL;
    const Reach reach = ReachOn(sub, key, false);
    if (!reach.access) return accessNeeded ? E_FAIL : S_OK;
    out = reach.access->GetValueCount(reach.key);
    return S_OK;
}

// Unlike GetAtOn, no count or valued test is made, and a null value still returns S_OK. Callers
// must test the output itself.
HRESULT ReadThroughSetOn(const KVRISpecObject_var& sub, const Key& key, KVRISpecObject_var& out)
{
    out = nullptr;
    const Reach reach = ReachOn(sub, key, true);
    if (!reach.set) return E_FAIL;
    out = reach.set->GetSpecObject(reach.key, 0);
    return S_OK;
}

// A failed getter is always an error, whereas a null parameter or one without the stored view is
// an error only when `storedViewNeeded`. In the lenient case the caller gets 0.0 with S_OK.
HRESULT StoredValueOf(HRESULT got, const KVRIKpvParm_var& parameter, double& out, bool storedViewNeeded)
{
    out = 0.0;
    if (FAILED(got)) return E_FAIL;
    if (!parameter) return storedViewNeeded ? E_FAIL : S_OK;
    const KVRIParmAsStored_var stored = KVRPylAttr::Query<KVRIParmAsStored>(parameter.get());
    if (!stored) return storedViewNeeded ? E_FAIL : S_OK;
    out = stored->GetStoredValue();
    return S_OK;
}

HRESULT SetIntegerOn(const KVRISpecObject_var& sub, const Key& key, int value, WriteClass how,
                     bool keyMustResolve)
{
    return SetScalarOn(
        sub, key, value, how, keyMustResolve,
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetInteger(k, 0); },
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k, int v) { return a->SetInteger(k, v, 0); });
}

HRESULT SetBooleanOn(const KVRISpecObject_var& sub, const Key& key, unsigned char value, WriteClass how,
                     bool keyMustResolve)
{
    return SetScalarOn(
        sub, key, value, how, keyMustResolve,
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k) { return a->GetBoolean(k, 0); },
        [](KVRISpecAttrAccess* a, KVRISpecAttrKey* k, unsigned char v) { return a->SetBoolean(k, v, 0); });
}

HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value)
{
    const KVRISpecObject_var sub = TypeObject(ext);
    return sub ? KVRPylAttr::SetFeature(sub.get(), key, value) : E_FAIL;
}

HRESULT StoreValueOn(const KVRISpecObject_var& sub, const Key& key, double value, int index,
                     StoredMagnitude magnitude)
{
    const Reach reach = ReachOn(sub, key, true);
    if (!reach.set) return E_FAIL;
    // The magnitude picks the typed store call, and a value outside the three cases falls through
    // to E_FAIL with nothing written.
    switch (magnitude) {
    case StoredMagnitude::Length:
        return reach.set->SetLengthValue(reach.key, value, index, "");
    case StoredMagnitude::Angle:
        return reach.set->SetAngleValue(reach.key, value, index, "");
    case StoredMagnitude::Real:
        return reach.set->SetRealValue(reach.key, value, index, "");
    }
    return E_FAIL;
}

HRESULT RemoveAllOn(const KVRISpecObject_var& sub, const Key& key)
{
    const Reach reach = ReachOn(sub, key, true);
    return reach.set ? reach.set->RemoveAllValues(reach.key) : E_FAIL;
}

// With three values, a null element at position 3 removes the third, while at position 2 it sets
// `nothingToDo` and returns E_FAIL.
HRESULT SetAtOn(const KVRISpecObject_var& sub, const Key& key, const KVRISpecObject_var& element,
                int position, bool* nothingToDo)
{
    // Cleared before the first exit, so a failure from a missing set or key is not mistaken for
    // the refused middle position.
    if (nothingToDo) *nothingToDo = false;
    const Reach reach = ReachOn(sub, key, true);
    if (!reach.set || !reach.key) return E_FAIL;
    if (element) return reach.set->SetSpecObject(reach.key, element, position);
    // Only the last value can go this way: removing another would shift the ones after it.
    if (position != reach.set->GetValueCount(reach.key)) {
        if (nothingToDo) *nothingToDo = true;
        return E_FAIL;
    }
    return reach.set->RemoveValueAt(reach.key, position);
}

// A refused emptying appends nothing, and a refused append gives the list back.
HRESULT SetFirstOn(const KVRISpecObject_var& sub, const Key& key, const KVRISpecObject_var& element,
                   bool refusesNull)
{
    const Reach reach = ReachOn(sub, key, true);
    if (!reach.set || !reach.key) return E_FAIL;
    Undo undo;
    // Must be saved before the list is emptied; afterwards the old entries could no longer be
    // recorded.
    undo.SaveWithActivity(sub.get(), key, Held::Features);
    if (const HRESULT emptied = reach.set->RemoveAllValues(reach.key); FAILED(emptied)) return emptied;
    if (!element && refusesNull) {
        // Keeping the edit here makes the emptied list stay empty although the call fails. Without
        // it the saved entries would come back when `undo` goes out of scope.
        undo.Keep();
        return E_FAIL;
    }
    return undo.Kept(reach.set->SetSpecObject(reach.key, element, 0));
}

// The results of the four reads are dropped on purpose of the contract: a pair that cannot be read
// shows up as a null element and a FALSE flag, and the call still returns S_OK.
HRESULT GetRelimitersOn(const KVRISpecObject_var& sub, const RelimiterKeys& keys,
                        KVRISpecObject_var& element1, unsigned char& inversion1, KVRISpecObject_var& element2,
                        unsigned char& inversion2)
{
    element1 = nullptr;
    element2 = nullptr;
    inversion1 = FALSE;
    inversion2 = FALSE;
    if (!sub) return E_FAIL;
    KVRPylAttr::GetFeature(sub.get(), keys.element1, element1);
    KVRPylAttr::GetBoolean(sub.get(), keys.inversion1, inversion1);
    KVRPylAttr::GetFeature(sub.get(), keys.element2, element2);
    KVRPylAttr::GetBoolean(sub.get(), keys.inversion2, inversion2);
    return S_OK;
}

HRESULT SetRelimitersOn(const KVRISpecObject_var& sub, const RelimiterKeys& keys,
                        const KVRISpecObject_var& element1, unsigned char inversion1,
                        const KVRISpecObject_var& element2, unsigned char inversion2)
{
    if (!sub) return E_FAIL;
    const KVRBaseUnknown* on = sub.get();
    Undo undo;
    // All four attributes are saved before the first write, each with the Held kind that matches
    // how it is written below. A new write added to the chain needs its own save here, or a later
    // failure would not put it back.
    undo.SaveWithActivity(on, keys.element1, Held::Feature);
    undo.SaveWithActivity(on, keys.inversion1, Held::Boolean);
    undo.SaveWithActivity(on, keys.element2, Held::Feature);
    undo.SaveWithActivity(on, keys.inversion2, Held::Boolean);
    HRESULT hr = KVRPylAttr::SetFeature(on, keys.element1, element1);
    if (SUCCEEDED(hr)) hr = KVRPylAttr::SetBoolean(on, keys.inversion1, inversion1);
    if (SUCCEEDED(hr)) hr = KVRPylAttr::SetFeature(on, keys.element2, element2);
    if (SUCCEEDED(hr)) hr = KVRPylAttr::SetBoolean(on, keys.inversion2, inversion2);
    // Returning without Keep is what triggers the restoring of the saved attributes.
    if (FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

void SwitchSmoothAngle(const KVRIKpvParm_var& smoothAngle, unsigned char value)
{
    if (!smoothAngle) return;
    // Only TRUE itself counts as on; another non-zero value such as 2 switches the angle off. The
    // two flags set below are always opposite to each other.
    const bool on = value == TRUE;
    smoothAngle->SetEnabled(on ? KVRKpv::True : KVRKpv::False);
    smoothAngle->SetInapplicable(on ? KVRKpv::False : KVRKpv::True);
}

HRESULT GetContext(const KVRBaseUnknown* ext, const Key& context, int& out)
{
    int value = 0;
    // The result is ignored because the read leaves 0 in `value` on failure, and 0 is the answer
    // wanted then.
    GetIntegerOn(TypeObject(ext), context, value);
    out = value;
    return S_OK;
}

Reach ContextReach(const KVRBaseUnknown* ext, const Key& context)
{
    return ReachOn(TypeObject(ext), context, false);
}

HRESULT SetContext(const KVRBaseUnknown* ext, const Key& context, int value)
{
    // Tested before the type object is read, so an unknown code returns S_OK even on a sweep
    // without one.
    if (value != 0 && value != 1) return S_OK;
    return SetIntegerOn(TypeObject(ext), context, value, WriteClass::CompareBeforeWrite);
}

// Nothing is preset: when the number is not valued `out` is left untouched, so the caller has to
// initialise it.
HRESULT GetSolutionNumberOn(const KVRISpecObject_var& typeObject, const Key& number, int& out)
{
    const Reach reach = ReachOn(typeObject, number, false);
    if (reach.access && reach.access->IsValuated(reach.key)) out = reach.access->GetInteger(reach.key, 0);
    return S_OK;
}

HRESULT SetSolutionNumberOn(const KVRISpecObject_var& typeObject, const Key& number, int value)
{
    return SetIntegerOn(typeObject, number, value, WriteClass::CompareBeforeWrite);
}

// The digits are taken in 64 bits: a stored code near the int limits would overflow the
// subtractions, and the results narrow back the way the stored int would have wrapped.
void UnpackChoice3(int stored, int& c1, int& c2, int& c3)
{
    const long long packed = stored;
    const long long h = static_cast<long long>(std::trunc(packed / 100.0));
    const long long t = static_cast<long long>(std::trunc((packed - 100 * h) / 10.0));
    c3 = static_cast<int>(h);
    c1 = static_cast<int>(t - 2);
    c2 = static_cast<int>(packed - 10 * (t + 10 * h) - 2);
}

// Peels the digits from the highest down, subtracting those already found. For 13241 they are 1,
// 3, 2, 4 and 1, giving c5 = 1, c1 = 1, c2 = 0, c3 = 2, c4 = -1. Rounding down, not toward zero,
// keeps the four lower digits within 0 to 9 for a negative code, so that only c5 carries the sign.
void UnpackChoice5(int stored, int& c1, int& c2, int& c3, int& c4, int& c5)
{
    const long long packed = stored;
    const long long d5 = static_cast<long long>(std::floor(packed / 10000.0));
    const long long d1 = static_cast<long long>(std::floor((packed - 10000 * d5) / 1000.0));
    const long long d2 = static_cast<long long>(std::floor((packed - 1000 * (10 * d5 + d1)) / 100.0));
    const long long d3 =
        static_cast<long long>(std::floor((packed - 100 * (100 * d5 + 10 * d1 + d2)) / 10.0));
    c5 = static_cast<int>(d5);
    c1 = static_cast<int>(d1 - 2);
    c2 = static_cast<int>(d2 - 2);
    c3 = static_cast<int>(d3 - 2);
    c4 = static_cast<int>(packed - 10 * (1000 * d5 + 100 * d1 + 10 * d2 + d3) - 2);
}

namespace {
// The stored choice when there is one: valued and not 0.
bool StoredChoice(const KVRBaseUnknown* ext, const Key& choice, int& packed)
{
    return SUCCEEDED(GetValuedInteger(ext, choice, packed)) && packed != 0;
}
} // namespace

HRESULT GetChoiceNo(const KVRBaseUnknown* ext, const Key& choice, int& c1, int& c2, int& c3)
{
    c1 = 0;
    c2 = 0;
    c3 = 1;
    int packed = 0;
    if (!StoredChoice(ext, choice, packed)) return E_FAIL;
    UnpackChoice3(packed, c1, c2, c3);
    return S_OK;
}

HRESULT SetChoiceNo(const KVRBaseUnknown* ext, const Key& choice, int c1, int c2, int c3)
{
    int s1 = 0, s2 = 0, s3 = 0;
    // The success test matters because a failed read leaves the presets (0, 0, 1): asking for
    // exactly those with nothing stored must still write 122. Numbers that carried into another
    // digit never match here, but the packed comparison in SetIntegerOn then spares the repeated
    // write.
    if (SUCCEEDED(GetChoiceNo(ext, choice, s1, s2, s3)) && s1 == c1 && s2 == c2 && s3 == c3) return S_OK;
    return SetIntegerOn(TypeObject(ext), choice, PackChoice3(c1, c2, c3), WriteClass::CompareBeforeWrite);
}

HRESULT GetChoiceNo5(const KVRBaseUnknown* ext, const Key& choice, int& c1, int& c2, int& c3, int& c4,
                     int& c5)
{
    c1 = 0;
    c2 = 0;
    c3 = 0;
    c5 = 1;
    int packed = 0;
    if (!StoredChoice(ext, choice, packed)) return E_FAIL;
    UnpackChoice5(packed, c1, c2, c3, c4, c5);
    return S_OK;
}

HRESULT SetChoiceNo5(const KVRBaseUnknown* ext, const Key& choice, int c1, int c2, int c3, int c4, int c5)
{
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    // As with three numbers, the presets of a failed read do not count as stored, so (0, 0, 0, 0,
    // 1) on an empty attribute writes 12222.
    if (SUCCEEDED(GetChoiceNo5(ext, choice, s1, s2, s3, s4, s5)) && s1 == c1 && s2 == c2 && s3 == c3 &&
        s4 == c4 && s5 == c5)
        return S_OK;
    return SetIntegerOn(TypeObject(ext), choice, PackChoice5(c1, c2, c3, c4, c5),
                        WriteClass::CompareBeforeWrite);
}

} // namespace KVRPylSweepKind
