#pragma once
// Taking back the writes of one edit. A setter that writes more than one attribute, on its feature
// or on a sub-feature, saves each attribute just before it writes it; when a later write is refused
// (or a later attribute cannot be reached) the saved states go back in reverse order, so the call
// leaves what it found. The edit that stood says so with Keep():
//
//     KVRPylAttr::Undo undo;
//     undo.Save(this, kOrigin, KVRPylAttr::Held::Feature);
//     if (const HRESULT hr = SetFeature(this, kOrigin, nullptr); FAILED(hr)) return hr;
//     return undo.Kept(SetInteger(this, kType, type));
//
// A put-back writes only an attribute that no longer holds what was saved, so a save the edit never
// came to writes nothing; it is a write like any other, not reported. Nothing here runs on a getter.

#include "KVRPylAttr.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace KVRPylAttr {

// What the saved attribute holds: a single value of a kind, or a list.
enum class Held { Integer, Boolean, Real, Feature, Reals, Features };

class Undo {
public:
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() { Revert(); }

    // The attribute's value as it stands, unvalued included; nothing without access.
    void Save(const KVRBaseUnknown* object, const Key& key, Held held);
    // The same for an attribute found by its name.
    void SaveByName(const KVRBaseUnknown* object, const char* name, Held held);
    // The attribute's activity flag as it stands.
    void SaveActivity(const KVRBaseUnknown* object, const Key& key);
    // The parameter's value and enabled state as they stand: a value store changes the parameter
    // held, and every holder that shares it, rather than the attribute.
    void SaveParameter(const KVRIKpvParm_var& parameter);
    // Any other step to take back: a sub-feature made for the call, a child moved, ...
    void Then(std::function<void()> putBack) { putBacks_.push_back(std::move(putBack)); }

    // The edit stands: nothing is taken back.
    void Keep() { putBacks_.clear(); }
    // Keeps the edit when `hr` succeeded; hands `hr` on either way.
    HRESULT Kept(HRESULT hr)
    {
        if (SUCCEEDED(hr)) Keep();
        return hr;
    }
    // Takes back now what was saved so far, in reverse order.
    void Revert();

private:
    std::vector<std::function<void()>> putBacks_;
};

// Writes each real as given, in order, unchanged ones too: the first that cannot be written ends the
// call with its result and puts back the ones written before it. E_FAIL without access.
HRESULT SetReals(const KVRBaseUnknown* object, std::initializer_list<std::pair<Key, double>> values);

} // namespace KVRPylAttr
