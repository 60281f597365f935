#include "KVRWFXExtremumExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrDirection.h"
#include "KVRPylAttrUndo.h"
#include "KVRSysServices.h"

#include <array>

KVRPYL_DEFINE_EXTENSION(KVRWFXExtremumExt, KVRIWFXExtremum, TypeOfClass_CodeExtension,
                        KVRIWFXExtremum::MetaObject(), "WFXExtremum")
KVRPYL_BOA_CREATOR(KVRIWFXExtremum, KVRWFXExtremumExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtremumExt;

namespace {
const Key kReference = WFX_KEY(Extremum, Reference);
const Key kDirection = WFX_KEY(Extremum, Direction);
const Key kDirection2 = WFX_KEY(Extremum, Direction2);
const Key kDirection3 = WFX_KEY(Extremum, Direction3);
const Key kType = WFX_KEY(Extremum, ExtremumType);
const Key kType2 = WFX_KEY(Extremum, ExtremumType2);
const Key kType3 = WFX_KEY(Extremum, ExtremumType3);

// The catalog keys of the names the X, Y and Z parameters of a direction take.
using RatioNames = std::array<const char*, 3>;
constexpr RatioNames kRatios2 = {"RatioX2", "RatioY2", "RatioZ2"};
constexpr RatioNames kRatios3 = {"RatioX3", "RatioY3", "RatioZ3"};

// Each component parameter the direction has takes its name, in the order X, Y, Z; the name it had
// is given back if the edit is taken back.
void NameComponents(const KVRIWFXDirection_var& direction, const RatioNames& ratios, Undo& undo)
{
    if (!direction) return;
    std::array<KVRIKpvParm_var, 3> components;
    KVRRunInFrame([&] { direction->GetComponentParameters(components[0], components[1], components[2]); });
    for (std::size_t i = 0; i < components.size(); ++i) {
        const KVRIKpvParm_var& component = components[i];
        if (!component) continue;
        undo.Then([component, former = component->GetName()] { RenameLiteral(component, former); });
        RenameLiteral(component, KVRMsgCatalog::BuildMessage("KVRMixedFormNLS", ratios[i], nullptr, 0, ""));
    }
}

// The names come first, also for the direction already stored, but only once the write can be made:
// a feature without attribute access or attribute set renames nothing, and a write the store
// refuses gives the former names back.
HRESULT SetNamedDirection(const Ext* ext, const Key& key, const KVRIWFXDirection_var& direction,
                          const RatioNames& ratios)
{
    if (!Access(ext) || !AttrSet(ext)) return E_FAIL;
    Undo undo;
    NameComponents(direction, ratios, undo);
    return undo.Kept(SetDirection(ext, key, direction));
}
} // namespace

HRESULT Ext::GetReference(KVRISpecObject_var& o) { return GetFeature(this, kReference, o); }
HRESULT Ext::SetReference(KVRISpecObject_var i) { return SetFeature(this, kReference, i); }

HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return KVRPylAttr::GetDirection(this, kDirection, o); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return KVRPylAttr::SetDirection(this, kDirection, i); }
HRESULT Ext::GetDirection2(KVRIWFXDirection_var& o) { return KVRPylAttr::GetDirection(this, kDirection2, o); }
HRESULT Ext::SetDirection2(KVRIWFXDirection_var i)
{
    return SetNamedDirection(this, kDirection2, i, kRatios2);
}
HRESULT Ext::GetDirection3(KVRIWFXDirection_var& o) { return KVRPylAttr::GetDirection(this, kDirection3, o); }
HRESULT Ext::SetDirection3(KVRIWFXDirection_var i)
{
    return SetNamedDirection(this, kDirection3, i, kRatios3);
}

HRESULT Ext::GetExtremumType(int& o) { return GetSignAsFlag(this, kType, o); }
HRESULT Ext::SetExtremumType(int i) { return SetFlagAsSign(this, kType, i); }
HRESULT Ext::GetExtremumType2(int& o) { return GetSignAsFlag(this, kType2, o); }
HRESULT Ext::SetExtremumType2(int i) { return SetFlagAsSign(this, kType2, i); }
HRESULT Ext::GetExtremumType3(int& o) { return GetSignAsFlag(this, kType3, o); }
HRESULT Ext::SetExtremumType3(int i) { return SetFlagAsSign(this, kType3, i); }
