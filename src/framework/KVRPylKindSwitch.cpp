/*
 * Replaces a feature's type object and kind code as one step that is either kept or undone. The
 * new object is made first, the undo then records it and the old values, and the writes follow;
 * returning before Keep leaves the undo to take them back.
 */
#include "KVRPylKindSwitch.h"

#include "KVRIPylInputManager.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"

namespace KVRPylKindSwitch {

using namespace KVRPylAttr;

HRESULT Switch(const KVRBaseUnknown* ext, const Kind& kind, int code, Outcome& outcome,
               const Prepare& prepare)
{
    // outcome is set ahead of the exits it covers: Refused without access, Unchanged while a type
    // object is still being sought, Refused again once one exists.
    outcome = Outcome::Refused;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* const typeKey = kind.type.Resolve(access.get());
    outcome = Outcome::Unchanged;
    // An unvalued code counts as a change, whatever is asked.
    if (access->IsValuated(typeKey) && access->GetInteger(typeKey, 0) == code) return S_OK;

    const KVRBaseUnknown_var feature(Feature(ext));
    KVRIWFXPrivateFactory_var factory;
    const HRESULT lookup = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature, factory);
    // A lookup that reports failure yet gives a factory does not stop the switch; its code is
    // returned at the end, so a failing result can come with Switched.
    if (!factory) return FAILED(lookup) ? lookup : E_FAIL;
    const KVRISpecObject_var made = (factory.get()->*kind.create)(code);
    if (!made) return FAILED(lookup) ? lookup : E_FAIL;

    Undo undo;
    undo.Made(made);
    outcome = Outcome::Refused;
    // The key is had before anyone is told of the old type object: a switch that cannot store the
    // new one hands nothing over.
    KVRISpecAttrKey* const typeObjectKey = kind.typeObject.Resolve(access.get());
    if (!typeObjectKey) return E_FAIL;
    const KVRISpecAttrSet_var set = kind.throughAttrSet ? AttrSet(ext) : nullptr;
    if (kind.throughAttrSet && !set) return E_FAIL;

    const KVRISpecObject_var oldObject =
        access->IsValuated(typeObjectKey) ? KVRISpecObject_var::Adopt(access->GetSpecObject(typeObjectKey, 0))
                                          : nullptr;
    undo.SaveActivity(ext, kind.typeObject);
    undo.SaveActivity(ext, kind.type);
    if (prepare) prepare(access.get(), oldObject, made, undo);
    // Told while the attribute still holds the old object; a feature with no type object yet has
    // nothing to transfer.
    if (oldObject)
        if (const KVRIPylInputManager_var manager = Query<KVRIPylInputManager>(feature.get()))
            manager->TransferInputs(oldObject, typeObjectKey);

    undo.Save(ext, typeObjectKey, Held::Feature);
    const HRESULT stored = set ? set->SetSpecObject(typeObjectKey, made, 0)
                               : access->SetSpecObject(typeObjectKey, made.get(), 0, 0, 0);
    if (FAILED(stored)) return stored;
    if (const HRESULT hr = access->SetInteger(typeKey, code, 0); FAILED(hr)) return hr;
    undo.Keep();
    outcome = Outcome::Switched;
    return lookup;
}

} // namespace KVRPylKindSwitch
