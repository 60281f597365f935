/*
 * Lets a multi-step edit of attributes and parameters be taken back. Each save call reads the
 * present state and registers a closure that can put it back, so it must run before the write it
 * guards. Attribute values go through Record, which fills a Saved with what it reads; flags and
 * parameters carry their own closures. Revert runs the closures from last to first and then
 * removes the registered objects. SetReals and ReplaceReals at the end apply this to real values:
 * both save first and write afterwards.
 */
#include "KVRPylAttrUndo.h"

#include "KVRPylUtilitiesServices.h"

#include <memory>
#include <string>
#include <utility>

namespace KVRPylAttr {
namespace {

// The key of a saved attribute: a catalog key, or one found by name (whose reference is held).
struct Resolved {
    // Holds the reference from a lookup by name, so the Resolved must outlive every use of the raw
    // key beside it.
    KVRISpecAttrKey_var named;
    KVRISpecAttrKey* key = nullptr;
};

// One attribute as it stood before the edit wrote it, named by its catalog key, by its name or by a
// key the caller resolved.
struct Saved {
    Saved(const KVRBaseUnknown* of, const Key& k, Held h)
        : object(const_cast<KVRBaseUnknown*>(of)), key(k), held(h)
    {
    }
    Saved(const KVRBaseUnknown* of, std::string attribute, Held h)
        : object(const_cast<KVRBaseUnknown*>(of)), key{}, name(std::move(attribute)), held(h)
    {
    }
    Saved(const KVRBaseUnknown* of, KVRISpecAttrKey* k, Held h)
        : object(const_cast<KVRBaseUnknown*>(of)), key{}, given(k), held(h)
    {
    }
    // The same attribute, nothing read yet.
    Saved Blank() const
    {
        Saved blank(object.get(), key, held);
        blank.name = name;
        blank.given = given;
        return blank;
    }

    Resolved Resolve(KVRISpecAttrAccess* access) const
    {
        // A key the caller resolved wins, then a non-empty name, and the catalog key comes last.
        // The two other constructors leave the catalog key blank, so it must not be reached for
        // them.
        if (given) return {{}, given.get()};
        if (name.empty()) return {{}, key.Resolve(access)};
        Resolved found{KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name.c_str()))};
        found.key = found.named.get();
        return found;
    }

    KVRBaseUnknown_var object;
    Key key;
    std::string name;
    KVRISpecAttrKey_var given;
    Held held;
    // Kept apart from an unvalued attribute because the undo differs: an absent one is removed
    // from the feature, an unvalued one only loses its value.
    bool absent = false; // found by name, and the name found nothing
    bool valued = false;
    // One double serves all three scalar kinds; a 32-bit integer fits in it exactly, so the cast
    // back in Restore loses nothing.
    double number = 0.0; // an integer, a boolean or a real
    KVRISpecObject_var feature;
    std::vector<double> reals;
    std::vector<int> integers;
    KVRListValKVRISpecObject_var features;
    KVRUnicodeString text;

    void Read(KVRISpecAttrAccess* access, KVRISpecAttrKey* k)
    {
        // Without a value the remaining fields keep their defaults, and the flag alone describes
        // the attribute.
        valued = access->IsValuated(k) != FALSE;
        if (!valued) return;
        switch (held) {
        case Held::Integer:
            number = access->GetInteger(k, 0);
            return;
        case Held::Boolean:
            number = access->GetBoolean(k, 0);
            return;
        case Held::Real:
            number = access->GetReal(k, 0);
            return;
        case Held::Feature:
            feature = KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0));
            return;
        case Held::Reals:
            // A list is read at positions 1 to n, while index 0 is used for single values.
            for (int i = 1, n = access->GetValueCount(k); i <= n; ++i)
                reals.push_back(access->GetReal(k, i));
            return;
        case Held::Integers:
            // The access hands over a list that the caller must delete, hence the unique_ptr; a
            // null list simply leaves the saved one empty.
            if (const std::unique_ptr<KVRRawCollint> list{access->GetIntegerList(k)})
                integers.assign(list->begin(), list->end());
            return;
        case Held::Features:
            if (const std::unique_ptr<KVRListValKVRBaseUnknown_var> list{access->GetSpecObjectList(k, 0)})
                for (int i = 1; i <= list->Size(); ++i)
                    features.Append(KVRISpecObject_var((*list)[i]));
            return;
        case Held::String:
            text = access->GetString(k, 0);
            return;
        }
    }

    bool Same(const Saved& other) const
    {
        if (valued != other.valued) return false;
        if (!valued) return true;
        // All fields are compared whatever the kind: those the kind does not use hold their
        // defaults on both sides and so match.
        if (number != other.number || !(feature == other.feature) || reals != other.reals ||
            integers != other.integers || !(text == other.text))
            return false;
        if (features.Size() != other.features.Size()) return false;
        for (int i = 1; i <= features.Size(); ++i)
            if (!(features[i] == other.features[i])) return false;
        return true;
    }

    // Writes only what changed since the save: an attribute the edit did not come to stays untouched.
    void Restore() const
    {
        const KVRISpecAttrAccess_var access = Access(object.get());
        if (!access) return;
        const Resolved resolved = Resolve(access.get());
        KVRISpecAttrKey* k = resolved.key;
        // Comes before the absent test: a name that still finds nothing was not added by the edit,
        // so there is nothing to remove.
        if (!k) return;
        if (absent) {
            // Added by the edit: it goes again.
            if (const KVRISpecObject_var added{Feature(object.get())}) added->RemoveAttribute(k);
            return;
        }
        // The present state is read into a fresh Saved of the same kind, so both sides of the
        // comparison were filled by the same code.
        Saved now = Blank();
        now.Read(access.get(), k);
        if (now.Same(*this)) return;
        if (!valued) {
            access->UnsetValue(k);
            return;
        }
        switch (held) {
        case Held::Integer:
            access->SetInteger(k, static_cast<int>(number), 0);
            return;
        case Held::Boolean:
            access->SetBoolean(k, number != 0.0 ? TRUE : FALSE, 0);
            return;
        case Held::Real:
            access->SetReal(k, number, 0);
            return;
        case Held::Feature:
            access->SetSpecObject(k, feature.get(), 0);
            return;
        case Held::Reals:
            // A list that cannot be written whole again is left without a value rather than half.
            access->ClearValues(k);
            // Each write at index 0 adds one value to the emptied list, so the saved order is
            // kept.
            for (const double r : reals)
                if (FAILED(access->SetReal(k, r, 0))) {
                    access->UnsetValue(k);
                    return;
                }
            return;
        case Held::Integers: {
            KVRRawCollint list;
            for (const int value : integers)
                list.Append(value);
            access->SetIntegerList(k, &list);
            return;
        }
        case Held::Features:
            if (const KVRISpecAttrSet_var set = AttrSet(object.get())) set->SetSpecObjectList(k, features);
            return;
        case Held::String:
            access->SetString(k, text, 0);
            return;
        }
    }
};

} // namespace

namespace {
// An unresolved key is recorded only for a lookup by name, where it means the attribute does not
// exist yet. For a catalog key or a given key nothing is registered.
void Record(Undo& undo, Saved saved)
{
    const KVRISpecAttrAccess_var access = Access(saved.object.get());
    if (!access) return;
    const Resolved resolved = saved.Resolve(access.get());
    if (resolved.key)
        saved.Read(access.get(), resolved.key);
    else if (saved.name.empty())
        return;
    else
        saved.absent = true;
    undo.Then([saved = std::move(saved)] { saved.Restore(); });
}
} // namespace

void Undo::Save(const KVRBaseUnknown* object, const Key& key, Held held)
{
    Record(*this, Saved(object, key, held));
}

void Undo::Save(const KVRBaseUnknown* object, KVRISpecAttrKey* key, Held held)
{
    if (key) Record(*this, Saved(object, key, held));
}

void Undo::SaveByName(const KVRBaseUnknown* object, const char* name, Held held)
{
    // An empty name is refused because Saved takes it to mean "not found by name" and would fall
    // back to a blank catalog key.
    if (name && *name) Record(*this, Saved(object, name, held));
}

void Undo::SaveActivity(const KVRBaseUnknown* object, const Key& key)
{
    const KVRISpecAttrAccess_var access = Access(object);
    if (!access) return;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k) return;
    const int flag = access->GetAttrActivity(k);
    // The closure holds a reference to the object but neither access nor key: both are obtained
    // again when it runs, and the flag is written only if it differs by then.
    Then([object = KVRBaseUnknown_var(const_cast<KVRBaseUnknown*>(object)), key, flag] {
        if (const KVRISpecAttrAccess_var again = Access(object.get()))
            if (KVRISpecAttrKey* resolved = key.Resolve(again.get());
                resolved && again->GetAttrActivity(resolved) != flag)
                again->SetAttrActivity(resolved, flag);
    });
}

void Undo::SaveParameter(const KVRIKpvParm_var& parameter)
{
    if (!parameter) return;
    const KVRIParmValue_var value = parameter->GetValueObject();
    // A null value object means the parameter has no value; 0.0 then stands in for the number.
    const bool valued = static_cast<bool>(value);
    const double number = valued ? value->ToReal() : 0.0;
    const KVRBoolean enabled = parameter->IsEnabled();
    Then([parameter, valued, number, enabled] {
        const KVRIParmValue_var now = parameter->GetValueObject();
        if (static_cast<bool>(now) != valued || (now && now->ToReal() != number)) {
            // A parameter that had no value is written with 0.0 and then marked as not valued; one
            // that held 5 and now holds 7 gets 5 again.
            parameter->SetValue(number);
            if (!valued) parameter->SetValuated(FALSE);
        }
        if (parameter->IsEnabled() != enabled) parameter->SetEnabled(enabled);
    });
}

void Undo::Revert()
{
    // Reverse order matters when one attribute was saved twice: saved at 1, then at 2 and now 3,
    // it goes to 2 and ends at 1. Forward order would end at 2.
    for (auto putBack = putBacks_.rbegin(); putBack != putBacks_.rend(); ++putBack)
        (*putBack)();
    // Made objects go after the put-backs, so restored attributes no longer refer to them when
    // they are removed.
    for (auto made = made_.rbegin(); made != made_.rend(); ++made)
        KVRPylUtilitiesServices::Remove(*made);
    putBacks_.clear();
    made_.clear();
}

HRESULT SetReals(const KVRBaseUnknown* object, std::initializer_list<std::pair<Key, double>> values)
{
    Undo undo;
    for (const auto& [key, value] : values) {
        undo.Save(object, key, Held::Real);
        // A failed write leaves before Keep is reached, with the values saved so far still
        // registered in the local Undo.
        if (const HRESULT hr = SetReal(object, key, value); FAILED(hr)) return hr;
    }
    undo.Keep();
    return S_OK;
}

HRESULT ReplaceReals(const KVRBaseUnknown* object, const Key& key, std::initializer_list<double> values)
{
    const KVRISpecAttrAccess_var access = Access(object);
    if (!access) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(object);
    Undo undo;
    undo.Save(object, key, Held::Reals);
    // Stays E_FAIL if a platform error ends the frame before a result is assigned.
    HRESULT hr = E_FAIL;
    KVRRunInFrame([&] {
        KVRISpecAttrKey* k = key.Resolve(access.get());
        // Counted before anything is appended: it separates old positions 1 to old from the new
        // ones behind them.
        const int old = access->IsValuated(k) ? access->GetValueCount(k) : 0;
        if (old > 0 && !set) {
            // Nothing to take the old values out one by one: the list is emptied first.
            HRESULT written = access->UnsetValue(k);
            for (auto value = values.begin(); SUCCEEDED(written) && value != values.end(); ++value)
                written = access->SetReal(k, *value, 0);
            hr = written;
            return;
        }
        // The new values go in after the old ones, which leave only once all are in: a store that
        // refuses a value part way, and then every write after it, still lets the appended ones out.
        int appended = 0;
        HRESULT written = S_OK;
        for (auto value = values.begin(); SUCCEEDED(written) && value != values.end(); ++value)
            if (SUCCEEDED(written = access->SetReal(k, *value, 0))) ++appended;
        if (FAILED(written)) {
            // Taken out from the end, so positions still to be removed do not shift. With 2 old
            // values and 2 appended before the failure, positions 4 and 3 go.
            for (; appended > 0; --appended)
                set->RemoveValueAt(k, old + appended);
            // An attribute that began without a value goes back to having none, not to an empty
            // list.
            if (old == 0) access->UnsetValue(k);
            hr = written;
            return;
        }
        // Position 1 each time, since the rest move down after a removal: 2 old and 3 new values
        // make 5, and two removals leave the 3 new ones.
        for (int i = 0; SUCCEEDED(written) && i < old; ++i)
            written = set->RemoveValueAt(k, 1);
        hr = written;
    });
    return undo.Kept(hr);
}

} // namespace KVRPylAttr
