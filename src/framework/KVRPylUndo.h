#pragma once
// Putting back an edit that a refused write stopped half-way. An edit that writes several
// attributes, lists or features saves each attribute before its first write and names the
// sub-features it makes; when a later write fails, PutBack writes the saved values back, last saved
// first, removes what was made for the edit (nothing holds it any more) and answers the failure:
//
//     KVRPylUndo undo;
//     undo.Save(this, kSections, KVRPylUndo::Holds::Features);
//     if (const HRESULT hr = ...; FAILED(hr)) return undo.PutBack(hr);
//
// The values put back go to attributes that took a write a moment ago, so they pass. An edit made
// of other edits hands them its own undo, so that a refusal late in the whole puts back the parts
// that passed too.

#include "KVRPylAttr.h"

#include <string>
#include <vector>

class KVRPylUndo {
public:
    enum class Holds { Feature, Features, Integer, Integers, Real };

    // What `key` of the feature of `object` (an extension or a feature) holds now. An attribute saved
    // already keeps its first value; without access or key nothing is saved, for nothing can be
    // written there either.
    void Save(const KVRBaseUnknown* object, const KVRPylAttr::Key& key, Holds holds);
    // The same for an attribute found by name; one that does not exist yet is removed again.
    void SaveByName(const KVRBaseUnknown* object, const char* name, Holds holds);
    // The value of a parameter the edit may change in place.
    void SaveValue(const KVRIKpvParm_var& parameter);
    // A sub-feature made for the edit: removed when the edit is put back.
    void Made(const KVRISpecObject_var& feature);

    // Puts back what was saved, removes what was made, and answers `hr`.
    HRESULT PutBack(HRESULT hr);

private:
    struct Saved {
        KVRBaseUnknown_var feature;
        std::string name;
        KVRISpecAttrKey_var key; // null: the attribute did not exist
        Holds holds = Holds::Feature;
        bool valued = false;
        std::vector<KVRISpecObject_var> features;
        std::vector<int> integers;
        double real = 0.0;
    };
    void Take(KVRBaseUnknown* feature, KVRISpecAttrAccess* access, KVRISpecAttrKey_var key,
              const std::string& name, Holds holds);
    static void Restore(const Saved& saved);

    std::vector<Saved> saved_;
    std::vector<std::pair<KVRIKpvParm_var, double>> values_;
    std::vector<KVRISpecObject_var> made_;
};
