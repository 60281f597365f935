#include "KVRPylAttrUndo.h"

#include <memory>
#include <utility>

namespace KVRPylAttr {
namespace {

// One attribute as it stood before the edit wrote it.
struct Saved {
    Saved(const KVRBaseUnknown* of, const Key& k, Held h)
        : object(const_cast<KVRBaseUnknown*>(of)), key(k), held(h)
    {
    }

    KVRBaseUnknown_var object;
    Key key;
    Held held;
    bool valued = false;
    double number = 0.0; // an integer, a boolean or a real
    KVRISpecObject_var feature;
    std::vector<double> reals;
    KVRListValKVRISpecObject_var features;

    void Read(KVRISpecAttrAccess* access, KVRISpecAttrKey* k)
    {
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
            for (int i = 1, n = access->GetValueCount(k); i <= n; ++i)
                reals.push_back(access->GetReal(k, i));
            return;
        case Held::Features:
            if (const std::unique_ptr<KVRListValKVRBaseUnknown_var> list{access->GetSpecObjectList(k, 0)})
                for (int i = 1; i <= list->Size(); ++i)
                    features.Append(KVRISpecObject_var((*list)[i]));
            return;
        }
    }

    void Restore() const
    {
        const KVRISpecAttrAccess_var access = Access(object.get());
        if (!access) return;
        KVRISpecAttrKey* k = key.Resolve(access.get());
        if (!k) return;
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
            for (const double r : reals)
                if (FAILED(access->SetReal(k, r, 0))) {
                    access->UnsetValue(k);
                    return;
                }
            return;
        case Held::Features:
            if (const KVRISpecAttrSet_var set = AttrSet(object.get())) set->SetSpecObjectList(k, features);
            return;
        }
    }
};

} // namespace

void Undo::Save(const KVRBaseUnknown* object, const Key& key, Held held)
{
    const KVRISpecAttrAccess_var access = Access(object);
    if (!access) return;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k) return;
    Saved saved(object, key, held);
    saved.Read(access.get(), k);
    Then([saved = std::move(saved)] { saved.Restore(); });
}

void Undo::SaveActivity(const KVRBaseUnknown* object, const Key& key)
{
    const KVRISpecAttrAccess_var access = Access(object);
    if (!access) return;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k) return;
    const int flag = access->GetAttrActivity(k);
    Then([object = KVRBaseUnknown_var(const_cast<KVRBaseUnknown*>(object)), key, flag] {
        if (const KVRISpecAttrAccess_var again = Access(object.get()))
            if (KVRISpecAttrKey* resolved = key.Resolve(again.get());
                resolved && again->GetAttrActivity(resolved) != flag)
                again->SetAttrActivity(resolved, flag);
    });
}

void Undo::Revert()
{
    for (auto putBack = putBacks_.rbegin(); putBack != putBacks_.rend(); ++putBack)
        (*putBack)();
    putBacks_.clear();
}

HRESULT SetReals(const KVRBaseUnknown* object, std::initializer_list<std::pair<Key, double>> values)
{
    Undo undo;
    for (const auto& [key, value] : values) {
        undo.Save(object, key, Held::Real);
        if (const HRESULT hr = SetReal(object, key, value); FAILED(hr)) return hr;
    }
    undo.Keep();
    return S_OK;
}

} // namespace KVRPylAttr
