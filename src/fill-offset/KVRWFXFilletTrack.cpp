// The fillet's tracks, reached through the tie of KVRIWFXFilletTrack: attributes of the fillet itself,
// added by name on their first write. A track written here is aggregated under the fillet; the one it
// replaces is detached from whatever aggregates it, or deleted when nothing does. The attribute access
// is asked for without an exception frame.

#include "KVRWFXFilletBiTangentExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"
#include "KVRPylUtilitiesServices.h"

KVRPYL_TIE_CREATOR(KVRIWFXFilletTrack, KVRWFXFilletBiTangentExt, TypeOfClass_Tie, true)

using Ext = KVRWFXFilletBiTangentExt;

namespace {

const KVRPylDynamicAttr::Spec kTrack1{"track1", tk_specobject, 2};
const KVRPylDynamicAttr::Spec kTrack2{"track2", tk_specobject, 2};
const KVRPylDynamicAttr::Spec kActivation{"trackActivation", tk_boolean, 1};

KVRISpecAttrAccess_var AccessOf(const KVRBaseUnknown* ext)
{
    return KVRISpecAttrAccess_var(KVRPylAttr::Feature(ext));
}

// The track the attribute holds, or null.
KVRISpecObject_var HeldTrack(KVRISpecAttrAccess* access, const char* name)
{
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::Find(access, name);
    if (!key || !access->IsValuated(key.get())) return {};
    return KVRISpecObject_var::Adopt(access->GetSpecObject(key.get(), 0));
}

HRESULT GetTrack(const KVRBaseUnknown* ext, const char* name, KVRISpecObject_var& oTrack)
{
    const KVRISpecAttrAccess_var access = AccessOf(ext);
    if (!access) return S_OK;
    if (KVRISpecObject_var held = HeldTrack(access.get(), name)) oTrack = std::move(held);
    return S_OK;
}

// Detached from the feature that aggregates it, or deleted when none does.
void Drop(const KVRISpecObject_var& track)
{
    const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(track->GetAggregatingFeature());
    if (const KVRIDescendants_var children = KVRPylAttr::Query<KVRIDescendants>(owner.get()))
        children->RemoveChild(track.get());
    else
        KVRPylUtilitiesServices::Remove(track);
}

// The old track goes only once the new value is stored: a refused write leaves the fillet holding
// it, in place, where dropping it first would leave the attribute naming a detached or deleted
// feature. An attribute added for a write that is refused is removed again.
HRESULT SetTrack(const KVRBaseUnknown* ext, const KVRPylDynamicAttr::Spec& spec,
                 const KVRISpecObject_var& track)
{
    const KVRISpecAttrAccess_var access = AccessOf(ext);
    if (!access) return E_FAIL;
    const KVRISpecObject_var fillet(KVRPylAttr::Feature(ext));
    const KVRISpecObject_var old = HeldTrack(access.get(), spec.name);
    KVRPylAttr::Undo undo;
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::FindOrAdd(access.get(), fillet, spec, &undo);
    if (!key) return E_FAIL;
    const HRESULT hr =
        track ? access->SetSpecObject(key.get(), track.get(), 0, 0, 0) : access->UnsetValue(key.get());
    if (FAILED(hr)) return hr;
    undo.Keep();
    if (old && old != track) Drop(old);
    if (track)
        if (const KVRIDescendants_var children = KVRPylAttr::Query<KVRIDescendants>(fillet.get()))
            children->AddChild(track.get());
    return hr;
}

} // namespace

HRESULT Ext::GetTrackActivation(unsigned char& oActive)
{
    oActive = FALSE;
    const KVRISpecAttrAccess_var access = AccessOf(this);
    if (!access) return S_OK;
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::Find(access.get(), kActivation.name);
    if (key && access->IsValuated(key.get())) oActive = access->GetBoolean(key.get(), 0);
    return S_OK;
}

// Written every time, the stored value too.
HRESULT Ext::SetTrackActivation(unsigned char iActive)
{
    const KVRISpecAttrAccess_var access = AccessOf(this);
    if (!access) return E_FAIL;
    KVRPylAttr::Undo undo;
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::FindOrAdd(
        access.get(), KVRISpecObject_var(KVRPylAttr::Feature(this)), kActivation, &undo);
    if (!key) return E_FAIL;
    return undo.Kept(access->SetBoolean(key.get(), iActive, 0));
}

HRESULT Ext::GetTrack1(KVRISpecObject_var& oTrack) { return GetTrack(this, kTrack1.name, oTrack); }
HRESULT Ext::SetTrack1(const KVRISpecObject_var& iTrack) { return SetTrack(this, kTrack1, iTrack); }
HRESULT Ext::GetTrack2(KVRISpecObject_var& oTrack) { return GetTrack(this, kTrack2.name, oTrack); }
HRESULT Ext::SetTrack2(const KVRISpecObject_var& iTrack) { return SetTrack(this, kTrack2, iTrack); }
