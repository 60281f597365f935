#pragma once
// Taking back the writes of one edit. A setter that writes more than one value (attributes of its
// feature or of a sub-feature, a parameter, a list position, a sub-feature it makes) must leave
// what it found when a later write is refused, a later attribute cannot be reached or a platform
// error passes through it. Such a setter holds one Undo for the call and, just before each write,
// tells it what that write may change; the edit that stood says so with Keep() (or Kept(hr)), and
// every other way out of the call, an early return or an exception alike, takes the recorded steps
// back, the last first:
//
//     KVRPylAttr::Undo undo;
//     undo.Save(this, kOrigin, KVRPylAttr::Held::Feature);
//     if (const HRESULT hr = SetFeature(this, kOrigin, nullptr); FAILED(hr)) return hr;
//     undo.Save(this, kType, KVRPylAttr::Held::Integer);
//     return undo.Kept(SetInteger(this, kType, type));
//
// What can be recorded:
// - Save / SaveByName: an attribute's value as it stands (unvalued included; a list whole), on the
//   extension's feature or on any sub-feature handle, by catalog key, by a key already resolved or
//   by name. The put-back writes only an attribute that no longer holds what was saved, so a save
//   the edit never came to writes nothing. SaveByName of an attribute that does not exist yet
//   removes it again if the edit added it.
// - SaveActivity: the attribute's activity flag; SaveWithActivity both.
// - SaveParameter: a parameter's value and enabled state, for a value store that changes the
//   parameter in place (and every holder that shares it) rather than the attribute.
// - Made: a sub-feature made for the edit. It is removed after every other step is taken back, so
//   nothing refers to it any more when it goes.
// - Then: any other step, as a function that undoes it: a child moved back, a value inserted again
//   at its position. It runs in its place in the reverse order, so it sees the state just after
//   its own step; an edit of long lists logs such positional inverses rather than a copy per write.
//
// An edit made of other edits hands its Undo down by reference: the parts record into it and never
// keep, and the outer edit keeps once at its own success, so a refusal late in the whole takes back
// the parts that passed. A failure that by design leaves what went before it standing keeps too,
// before it returns. A put-back is a write like any other and not reported; it goes to an attribute
// the edit could write a moment ago, and it must not raise, for it may run while an exception
// passes. Nothing here runs on a getter.

#include "KVRPylAttr.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace KVRPylAttr {

// What the saved attribute holds: a single value of a kind, or a list.
enum class Held { Integer, Boolean, Real, Feature, Reals, Integers, Features, String };

class Undo {
public:
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() { Revert(); }

    // The attribute's value as it stands, unvalued included; nothing without access or key.
    void Save(const KVRBaseUnknown* object, const Key& key, Held held);
    // The same for a key already resolved on the object's access.
    void Save(const KVRBaseUnknown* object, KVRISpecAttrKey* key, Held held);
    // The same for an attribute found by its name; one the name does not find yet is removed again.
    void SaveByName(const KVRBaseUnknown* object, const char* name, Held held);
    // The attribute's activity flag as it stands.
    void SaveActivity(const KVRBaseUnknown* object, const Key& key);
    // Value and activity flag; the value goes back first.
    void SaveWithActivity(const KVRBaseUnknown* object, const Key& key, Held held)
    {
        SaveActivity(object, key);
        Save(object, key, held);
    }
    // The parameter's value and enabled state as they stand.
    void SaveParameter(const KVRIKpvParm_var& parameter);
    // A sub-feature made for the edit: removed once everything else is back, the last made first.
    void Made(const KVRISpecObject_var& feature)
    {
        if (feature) made_.push_back(feature);
    }
    // Any other step to take back.
    void Then(std::function<void()> putBack) { putBacks_.push_back(std::move(putBack)); }

    // The edit stands: nothing is taken back.
    void Keep()
    {
        putBacks_.clear();
        made_.clear();
    }
    // Keeps the edit when `hr` succeeded; hands `hr` on either way.
    HRESULT Kept(HRESULT hr)
    {
        if (SUCCEEDED(hr)) Keep();
        return hr;
    }
    // Takes back now what was recorded so far, in reverse order.
    void Revert();

private:
    std::vector<std::function<void()>> putBacks_;
    std::vector<KVRISpecObject_var> made_;
};

// Writes each real as given, in order, unchanged ones too: the first that cannot be written ends the
// call with its result and puts back the ones written before it. E_FAIL without access.
HRESULT SetReals(const KVRBaseUnknown* object, std::initializer_list<std::pair<Key, double>> values);
// Replaces a list of reals whole: appends each value in order, then takes the old ones out. A write
// the store refuses ends the call with its result, and a platform error raised by one with E_FAIL;
// either way the list is put back as it was. E_FAIL without access.
HRESULT ReplaceReals(const KVRBaseUnknown* object, const Key& key, std::initializer_list<double> values);

} // namespace KVRPylAttr
