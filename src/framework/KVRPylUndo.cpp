/*
 * Snapshots attributes and parameter values before an edit and, when the edit fails, writes them
 * back and deletes the features it made. A caller saves each item before changing it, reports new
 * features through Made, and passes its failure code through PutBack. Both attribute saves end in
 * Take, whose records Restore later replays.
 */
#include "KVRPylUndo.h"

#include "KVRPylUtilitiesServices.h"

#include <algorithm>
#include <memory>

using namespace KVRPylAttr;

// An attribute whose key doesn't resolve is skipped here; one that the edit may add has to go
// through SaveByName.
void KVRPylUndo::Save(const KVRBaseUnknown* object, const Key& key, Holds holds)
{
    KVRBaseUnknown* feature = Feature(object);
    const KVRISpecAttrAccess_var access = Access(object);
    KVRISpecAttrKey* k = access ? key.Resolve(access.get()) : nullptr;
    if (!k) return;
    Take(feature, access.get(), KVRISpecAttrKey_var(k), key.name, holds);
}

// A name not found yet is still recorded, with a null key, which tells Restore to remove the
// attribute.
void KVRPylUndo::SaveByName(const KVRBaseUnknown* object, const char* name, Holds holds)
{
    const KVRISpecAttrAccess_var access = Access(object);
    if (!access || !name) return;
    Take(Feature(object), access.get(), KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name)), name, holds);
}

void KVRPylUndo::Take(KVRBaseUnknown* feature, KVRISpecAttrAccess* access, KVRISpecAttrKey_var key,
                      const std::string& name, Holds holds)
{
    const KVRBaseUnknown* identity = KVRIdentity(feature);
    // The first snapshot wins: with 3 saved, 5 written and the attribute saved again, PutBack
    // still gives 3. Features are compared by identity, since one object may be reached through
    // different interface pointers.
    if (std::any_of(saved_.begin(), saved_.end(), [&](const Saved& s) {
            return KVRIdentity(s.feature.get()) == identity && s.name == name;
        }))
        return;
    Saved saved;
    saved.feature = KVRBaseUnknown_var(feature);
    saved.name = name;
    saved.key = std::move(key);
    saved.holds = holds;
    KVRISpecAttrKey* k = saved.key.get();
    saved.valued = k && access->IsValuated(k);
    if (saved.valued) {
        switch (holds) {
        case Holds::Feature:
            saved.features.push_back(KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0)));
            break;
        case Holds::Features:
            // List positions run from 1, while 0 addresses a single value. Entries are kept
            // unfiltered, so later ones don't shift.
            for (int i = 1, n = access->GetValueCount(k); i <= n; ++i)
                saved.features.push_back(KVRISpecObject_var::Adopt(access->GetSpecObject(k, i)));
            break;
        case Holds::Integer:
            saved.integers.push_back(access->GetInteger(k, 0));
            break;
        case Holds::Integers:
            if (const std::unique_ptr<KVRRawCollint> list{access->GetIntegerList(k)})
                saved.integers.assign(list->begin(), list->end());
            break;
        case Holds::Real:
            saved.real = access->GetReal(k, 0);
            break;
        }
    }
    saved_.push_back(std::move(saved));
}

// Repeated saves are all kept; PutBack replays them backwards, so the oldest value is written
// last.
void KVRPylUndo::SaveValue(const KVRIKpvParm_var& parameter)
{
    if (!parameter) return;
    const KVRIParmValue_var value = parameter->GetValueObject();
    if (value) values_.emplace_back(parameter, value->ToReal());
}

void KVRPylUndo::Made(const KVRISpecObject_var& feature)
{
    if (feature) made_.push_back(feature);
}

void KVRPylUndo::Restore(const Saved& saved)
{
    const KVRISpecAttrAccess_var access = Access(saved.feature.get());
    if (!access) return;
    if (!saved.key) {
        // Added by the edit: it goes again.
        const KVRISpecObject_var feature(saved.feature);
        const auto added = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(saved.name.c_str()));
        if (feature && added) feature->RemoveAttribute(added.get());
        return;
    }
    KVRISpecAttrKey* k = saved.key.get();
    // An attribute that held nothing is unset again, not given a zero or null value. Past this
    // point the single-value cases can use front(), because Take pushed exactly one entry.
    if (!saved.valued) {
        access->UnsetValue(k);
        return;
    }
    const KVRISpecAttrSet_var set = AttrSet(saved.feature.get());
    switch (saved.holds) {
    case Holds::Feature:
        if (set) set->SetSpecObject(k, saved.features.front(), 0);
        break;
    case Holds::Features: {
        KVRListValKVRISpecObject_var list;
        for (const KVRISpecObject_var& entry : saved.features)
            list.Append(entry);
        if (set) set->SetSpecObjectList(k, list);
        break;
    }
    case Holds::Integer:
        access->SetInteger(k, saved.integers.front(), 0);
        break;
    case Holds::Integers: {
        KVRRawCollint list;
        for (const int value : saved.integers)
            list.Append(value);
        access->SetIntegerList(k, &list);
        break;
    }
    case Holds::Real:
        access->SetReal(k, saved.real, 0);
        break;
    }
}

// Attributes return to their former values before the made features are deleted. Failures while
// restoring are not reported: `hr` comes back unchanged. The cleared lists make a second call do
// nothing.
HRESULT KVRPylUndo::PutBack(HRESULT hr)
{
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
        Restore(*it);
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        it->first->SetValue(it->second);
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        KVRPylUtilitiesServices::Remove(*it);
    saved_.clear();
    values_.clear();
    made_.clear();
    return hr;
}
