#pragma once
// What the sweep kind extensions share. A sweep ("WFXSweep") keeps its kind's inputs on a type
// object, the sub-feature in its "TypeObject"; every kind method reaches its attribute there and
// fails (E_FAIL) without one. The kind never compares "Type" with its own code: its keys are applied
// to whatever type object is stored.
//
// Most helpers come in two forms: on the sweep extension (the type object is read first) and "On" a
// sub-feature the caller already holds, for inputs that live elsewhere (the explicit sweep's
// positioning inputs).

#include "KVRIKpvParm.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylTypeObject.h"

#include <type_traits>

namespace KVRPylSweepKind {

using KVRPylAttr::Key;

// The sweep's type object: the handle cleared, then "TypeObject" when valued; E_FAIL while it is
// null (no access, not valued, a null value).
HRESULT GetSweepTypeObject(const KVRBaseUnknown* ext, KVRISpecObject_var& out);
inline KVRISpecObject_var TypeObject(const KVRBaseUnknown* ext)
{
    return KVRPylTypeObject::Read(ext, WFX_KEY(Sweep, TypeObject));
}

// A sub-feature, its access and the key resolved through it; `set` only when asked for.
struct Reach {
    KVRISpecObject_var sub;
    KVRISpecAttrAccess_var access;
    KVRISpecAttrKey* key = nullptr;
    KVRISpecAttrSet_var set;
};
// Empty `access` (and `set`) without the sub-feature or its access.
Reach ReachOn(const KVRISpecObject_var& sub, const Key& key, bool withSet);

// --- putting a refused edit back ---
// A kind edit of several writes saves each attribute it may write on the sub-feature, value and
// activity flag (Undo::SaveWithActivity), before its first write.
using KVRPylAttr::Held;
using KVRPylAttr::Undo;

// --- getters (the output preset first) ---
// Integers and booleans: 0 / FALSE, then the value when valued. E_FAIL without type object; S_OK
// also without access (unless `keyMustResolve` and the access gives no key, or `accessNeeded`).
struct Read {
    bool accessNeeded = false;
    bool keyMustResolve = false;
};
HRESULT GetIntegerOn(const KVRISpecObject_var& sub, const Key& key, int& out, Read read = {});
HRESULT GetBooleanOn(const KVRISpecObject_var& sub, const Key& key, unsigned char& out, Read read = {});
inline HRESULT GetInteger(const KVRBaseUnknown* ext, const Key& key, int& out, Read read = {})
{
    return GetIntegerOn(TypeObject(ext), key, out, read);
}
inline HRESULT GetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char& out, Read read = {})
{
    return GetBooleanOn(TypeObject(ext), key, out, read);
}
// The stored integer and S_OK only when valued; 0 and E_FAIL otherwise.
HRESULT GetValuedInteger(const KVRBaseUnknown* ext, const Key& key, int& out);
// One feature: cleared, then the value when valued; S_OK only when the output is non-null.
HRESULT GetFeatureOn(const KVRISpecObject_var& sub, const Key& key, KVRISpecObject_var& out);
inline HRESULT GetFeature(const KVRBaseUnknown* ext, const Key& key, KVRISpecObject_var& out)
{
    return GetFeatureOn(TypeObject(ext), key, out);
}
// The entry at a list position, when the position is at most the count; S_OK only when non-null.
HRESULT GetAtOn(const KVRISpecObject_var& sub, const Key& key, int position, KVRISpecObject_var& out);
inline HRESULT GetAt(const KVRBaseUnknown* ext, const Key& key, int position, KVRISpecObject_var& out)
{
    return GetAtOn(TypeObject(ext), key, position, out);
}
// 0, then the count. E_FAIL without type object, and without access when `accessNeeded`.
HRESULT GetCountOn(const KVRISpecObject_var& sub, const Key& key, int& out, bool accessNeeded = true);
inline HRESULT GetCount(const KVRBaseUnknown* ext, const Key& key, int& out, bool accessNeeded = true)
{
    return GetCountOn(TypeObject(ext), key, out, accessNeeded);
}
// The single value read through the attribute set (index 0), valued or not, viewed as `I` (asked
// inside the exception frame: a view that raises reads as null); S_OK also when it is null; E_FAIL
// without type object, access or attribute set.
HRESULT ReadThroughSetOn(const KVRISpecObject_var& sub, const Key& key, KVRISpecObject_var& out);
template <class I> HRESULT ReadThroughSetOn(const KVRISpecObject_var& sub, const Key& key, KVR_var<I>& out)
{
    out = nullptr;
    KVRISpecObject_var read;
    const HRESULT hr = ReadThroughSetOn(sub, key, read);
    out = KVRPylAttr::Query<I>(read.get());
    return hr;
}
template <class H> HRESULT ReadThroughSet(const KVRBaseUnknown* ext, const Key& key, H& out)
{
    return ReadThroughSetOn(TypeObject(ext), key, out);
}

// The value getter over a parameter getter of the class: 0.0 first; E_FAIL when the getter fails;
// the parameter's stored value when it has one. Without a stored view: S_OK, or E_FAIL when
// `storedViewNeeded`.
HRESULT StoredValueOf(HRESULT got, const KVRIKpvParm_var& parameter, double& out, bool storedViewNeeded);
template <class Ext>
HRESULT GetParameterValue(Ext* ext, HRESULT (Ext::*getParameter)(KVRIKpvParm_var&), double& out,
                          bool storedViewNeeded = false)
{
    out = 0.0;
    KVRIKpvParm_var parameter;
    const HRESULT got = (ext->*getParameter)(parameter);
    return StoredValueOf(got, parameter, out, storedViewNeeded);
}

// --- setters: the write class names when a setter writes ---
enum class WriteClass {
    EarlyRead,            // the class's own getter first (preset 0); equal: S_OK, whatever it returned
    EarlyReadNeedsGetter, // the same, only when the getter succeeded
    CompareBeforeWrite,   // written unless valued and equal
    AlwaysWritten,        // no comparison
};
// Integers and booleans through the type object's access. E_FAIL without type object or access (and
// for an unresolved key when `keyMustResolve`); else the write's result, S_OK when nothing was to do.
HRESULT SetIntegerOn(const KVRISpecObject_var& sub, const Key& key, int value, WriteClass how,
                     bool keyMustResolve = false);
HRESULT SetBooleanOn(const KVRISpecObject_var& sub, const Key& key, unsigned char value, WriteClass how,
                     bool keyMustResolve = false);

template <class Ext, class T> struct Option {
    HRESULT (Ext::*getter)(T&);
    Key key;
    bool keyMustResolve = false;
};
// The one setter of an integer or boolean option: the write class decides whether the class's own
// getter is asked first; the write itself compares unless the class writes always.
template <class Ext, class T>
HRESULT SetOption(Ext* ext, const Option<Ext, T>& option, T value, WriteClass how)
{
    if (how == WriteClass::EarlyRead || how == WriteClass::EarlyReadNeedsGetter) {
        T current = 0;
        const HRESULT got = (ext->*option.getter)(current);
        if (current == value && (how == WriteClass::EarlyRead || SUCCEEDED(got))) return S_OK;
        how = WriteClass::CompareBeforeWrite;
    }
    if constexpr (std::is_same_v<T, unsigned char>)
        return SetBooleanOn(TypeObject(ext), option.key, value, how, option.keyMustResolve);
    else
        return SetIntegerOn(TypeObject(ext), option.key, value, how, option.keyMustResolve);
}

// One feature or parameter written through the attribute set every time (a null one as it comes);
// the write's result; E_FAIL without type object, access or attribute set.
HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value);
// The value store of one parameter attribute (index 0, parameter name ""): the store updates the
// parameter there or makes a literal; its result.
HRESULT StoreValueOn(const KVRISpecObject_var& sub, const Key& key, double value, int index,
                     KVRPylAttr::StoredMagnitude magnitude);
inline HRESULT StoreValue(const KVRBaseUnknown* ext, const Key& key, double value,
                          KVRPylAttr::StoredMagnitude magnitude)
{
    return StoreValueOn(TypeObject(ext), key, value, 0, magnitude);
}
// Empties a list; its result; E_FAIL without type object, access or attribute set.
HRESULT RemoveAllOn(const KVRISpecObject_var& sub, const Key& key);
inline HRESULT RemoveAll(const KVRBaseUnknown* ext, const Key& key)
{
    return RemoveAllOn(TypeObject(ext), key);
}

// The position write: a given element is stored at the position (the store's answer); a null one
// removes the position only when it is the last (else E_FAIL, nothing removed). `nothingToDo` tells
// the caller that the null rule refused a middle position. E_FAIL without sub-feature, access, key or
// attribute set.
HRESULT SetAtOn(const KVRISpecObject_var& sub, const Key& key, const KVRISpecObject_var& element,
                int position, bool* nothingToDo = nullptr);
inline HRESULT SetAt(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& element,
                     int position)
{
    return SetAtOn(TypeObject(ext), key, element, position);
}
// The first-guide write: empties the list, then appends the element, which becomes the only one. A
// null element is appended as it comes, or refused (E_FAIL, the list left empty) when `refusesNull`.
// A refused emptying or append is returned with the list as it was.
HRESULT SetFirstOn(const KVRISpecObject_var& sub, const Key& key, const KVRISpecObject_var& element,
                   bool refusesNull);
inline HRESULT SetFirst(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& element,
                        bool refusesNull)
{
    return SetFirstOn(TypeObject(ext), key, element, refusesNull);
}

// --- relimiters: two (element, inversion) pairs ---
struct RelimiterKeys {
    Key element1, inversion1, element2, inversion2;
};
// Both elements cleared and both flags FALSE; each attribute then read with an access of its own,
// when valued. S_OK whenever there is a sub-feature.
HRESULT GetRelimitersOn(const KVRISpecObject_var& sub, const RelimiterKeys& keys,
                        KVRISpecObject_var& element1, unsigned char& inversion1, KVRISpecObject_var& element2,
                        unsigned char& inversion2);
inline HRESULT GetRelimiters(const KVRBaseUnknown* ext, const RelimiterKeys& keys,
                             KVRISpecObject_var& element1, unsigned char& inversion1,
                             KVRISpecObject_var& element2, unsigned char& inversion2)
{
    return GetRelimitersOn(TypeObject(ext), keys, element1, inversion1, element2, inversion2);
}
// In order: element 1 always, inversion 1 unless valued and equal, then the second pair; the first
// failure ends the call and puts back what the call wrote before it.
HRESULT SetRelimitersOn(const KVRISpecObject_var& sub, const RelimiterKeys& keys,
                        const KVRISpecObject_var& element1, unsigned char inversion1,
                        const KVRISpecObject_var& element2, unsigned char inversion2);
inline HRESULT SetRelimiters(const KVRBaseUnknown* ext, const RelimiterKeys& keys,
                             const KVRISpecObject_var& element1, unsigned char inversion1,
                             const KVRISpecObject_var& element2, unsigned char inversion2)
{
    return SetRelimitersOn(TypeObject(ext), keys, element1, inversion1, element2, inversion2);
}

// --- the smoothing switch ---
// The activity follows `value` (early read needing the getter); the smoothing-angle parameter is then
// switched on and marked applicable for TRUE, off and inapplicable otherwise, also when the activity
// was stored already. Returns the activity write's result: an activity that cannot be written leaves
// the parameter as it was.
void SwitchSmoothAngle(const KVRIKpvParm_var& smoothAngle, unsigned char value);
template <class Ext>
HRESULT SetSmoothActivity(Ext* ext, HRESULT (Ext::*getActivity)(unsigned char&),
                          HRESULT (Ext::*getSmoothAngle)(KVRIKpvParm_var&), const Key& activity,
                          unsigned char value)
{
    unsigned char current = FALSE;
    if (SUCCEEDED((ext->*getActivity)(current)) && current == value) return S_OK;
    if (!TypeObject(ext)) return E_FAIL;
    const HRESULT written =
        SetBooleanOn(TypeObject(ext), activity, value, WriteClass::CompareBeforeWrite, true);
    if (FAILED(written)) return written;
    KVRIKpvParm_var smoothAngle;
    if (SUCCEEDED((ext->*getSmoothAngle)(smoothAngle))) SwitchSmoothAngle(smoothAngle, value);
    return written;
}

// --- the context (0 surface, 1 volume): read on the sweep's type object with the given key ---
// 0 whenever something is missing; always S_OK.
HRESULT GetContext(const KVRBaseUnknown* ext, const Key& context, int& out);
// The type object's access and the context key; empty without them.
Reach ContextReach(const KVRBaseUnknown* ext, const Key& context);
// Codes other than 0 and 1 are no error: S_OK, nothing written. Else E_FAIL without reach, and the
// code written unless valued and equal.
HRESULT SetContext(const KVRBaseUnknown* ext, const Key& context, int value);

// --- the solution number, on a type object the caller names ---
// The stored value when valued; otherwise the caller's value stays. Always S_OK.
HRESULT GetSolutionNumberOn(const KVRISpecObject_var& typeObject, const Key& number, int& out);
// Any integer, written unless valued and equal; E_FAIL without type object or access.
HRESULT SetSolutionNumberOn(const KVRISpecObject_var& typeObject, const Key& number, int value);

// --- the solution choice: small numbers packed as decimal digits of "Choice" ---
// Three numbers: 100 c3 + 10 c1 + c2 + 22. Five: 10000 c5 + 1000 c1 + 100 c2 + 10 c3 + c4 + 2222. 0 is
// no choice.
// Numbers too large for their digit wrap around as the stored int does, never overflowing.
constexpr int PackChoice3(int c1, int c2, int c3)
{
    return static_cast<int>(100u * static_cast<unsigned>(c3) + 10u * static_cast<unsigned>(c1) +
                            static_cast<unsigned>(c2) + 22u);
}
constexpr int PackChoice5(int c1, int c2, int c3, int c4, int c5)
{
    return static_cast<int>(10000u * static_cast<unsigned>(c5) + 1000u * static_cast<unsigned>(c1) +
                            100u * static_cast<unsigned>(c2) + 10u * static_cast<unsigned>(c3) +
                            static_cast<unsigned>(c4) + 2222u);
}
void UnpackChoice3(int packed, int& c1, int& c2, int& c3);
void UnpackChoice5(int packed, int& c1, int& c2, int& c3, int& c4, int& c5);
// (0, 0, 1) first; the unpacked numbers and S_OK when a choice is stored, else E_FAIL.
HRESULT GetChoiceNo(const KVRBaseUnknown* ext, const Key& choice, int& c1, int& c2, int& c3);
// Nothing when the stored choice unpacks to the same numbers; else the packed value, written unless
// valued and equal.
HRESULT SetChoiceNo(const KVRBaseUnknown* ext, const Key& choice, int c1, int c2, int c3);
// (0, 0, 0, caller's, 1) first.
HRESULT GetChoiceNo5(const KVRBaseUnknown* ext, const Key& choice, int& c1, int& c2, int& c3, int& c4,
                     int& c5);
HRESULT SetChoiceNo5(const KVRBaseUnknown* ext, const Key& choice, int c1, int c2, int c3, int c4, int c5);

} // namespace KVRPylSweepKind

// The smoothing and guide-deviation methods every sweep kind has, in the including file, over its
// keys kSmoothActivity, kSmoothAngle, kDeviationActivity and kGuideDeviation; `ParmIn` is how the
// class's table takes a parameter in. The guide-deviation parameter keeps its activity whatever the
// flag holds.
#define KVRPYL_SWEEP_SMOOTHING_METHODS(Ext, ParmIn)                                                          \
    HRESULT Ext::GetSmoothActivity(unsigned char& o)                                                         \
    {                                                                                                        \
        return KVRPylSweepKind::GetBoolean(this, kSmoothActivity, o);                                        \
    }                                                                                                        \
    HRESULT Ext::SetSmoothActivity(unsigned char i)                                                          \
    {                                                                                                        \
        return KVRPylSweepKind::SetSmoothActivity(this, &Ext::GetSmoothActivity, &Ext::GetSmoothAngle,       \
                                                  kSmoothActivity, i);                                       \
    }                                                                                                        \
    HRESULT Ext::GetSmoothAngle(KVRIKpvParm_var& o)                                                          \
    {                                                                                                        \
        return KVRPylSweepKind::ReadThroughSet(this, kSmoothAngle, o);                                       \
    }                                                                                                        \
    HRESULT Ext::GetSmoothAngleValue(double& o)                                                              \
    {                                                                                                        \
        return KVRPylSweepKind::GetParameterValue(this, &Ext::GetSmoothAngle, o);                            \
    }                                                                                                        \
    HRESULT Ext::SetSmoothAngle(ParmIn i)                                                                    \
    {                                                                                                        \
        return KVRPylSweepKind::SetFeature(this, kSmoothAngle, KVRISpecObject_var(i));                       \
    }                                                                                                        \
    HRESULT Ext::SetSmoothAngleValue(double i)                                                               \
    {                                                                                                        \
        return KVRPylSweepKind::StoreValue(this, kSmoothAngle, i, KVRPylAttr::StoredMagnitude::Angle);       \
    }                                                                                                        \
    HRESULT Ext::GetDeviationActivity(unsigned char& o)                                                      \
    {                                                                                                        \
        return KVRPylSweepKind::GetBoolean(this, kDeviationActivity, o);                                     \
    }                                                                                                        \
    HRESULT Ext::SetDeviationActivity(unsigned char i)                                                       \
    {                                                                                                        \
        return KVRPylSweepKind::SetOption(this,                                                              \
                                          KVRPylSweepKind::Option<Ext, unsigned char>{                       \
                                              &Ext::GetDeviationActivity, kDeviationActivity, true},         \
                                          i, KVRPylSweepKind::WriteClass::EarlyRead);                        \
    }                                                                                                        \
    HRESULT Ext::GetGuideDeviation(KVRIKpvParm_var& o)                                                       \
    {                                                                                                        \
        return KVRPylSweepKind::ReadThroughSet(this, kGuideDeviation, o);                                    \
    }                                                                                                        \
    HRESULT Ext::GetGuideDeviationValue(double& o)                                                           \
    {                                                                                                        \
        return KVRPylSweepKind::GetParameterValue(this, &Ext::GetGuideDeviation, o);                         \
    }                                                                                                        \
    HRESULT Ext::SetGuideDeviation(ParmIn i)                                                                 \
    {                                                                                                        \
        return KVRPylSweepKind::SetFeature(this, kGuideDeviation, KVRISpecObject_var(i));                    \
    }                                                                                                        \
    HRESULT Ext::SetGuideDeviationValue(double i)                                                            \
    {                                                                                                        \
        return KVRPylSweepKind::StoreValue(this, kGuideDeviation, i, KVRPylAttr::StoredMagnitude::Length);   \
    }
