#include "KVRWFXFilletExt.h"

#include "KVRPylAttr.h"
#include "KVRPylKindSwitch.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXFilletExt, KVRIWFXFillet, TypeOfClass_CodeExtension,
                        KVRIWFXFillet::MetaObject(), "WFXFillet")
KVRPYL_BOA_CREATOR(KVRIWFXFillet, KVRWFXFilletExt)

using namespace KVRPylAttr;
using Ext = KVRWFXFilletExt;

namespace {
const Key kType = WFX_KEY(Fillet, Type);
const KVRPylKindSwitch::Kind kFilletKind{kType, WFX_KEY(Fillet, TypeObject),
                                         &KVRIWFXPrivateFactory::CreateFilletTypeObject};
} // namespace

HRESULT Ext::GetType(int& oType) { return GetInteger(this, kType, oType, Keeps()); }

// The tracks are the fillet's own attributes and stay as they are whatever the kind.
HRESULT Ext::SetType(int iType)
{
    KVRPylKindSwitch::Outcome outcome;
    return KVRPylKindSwitch::Switch(this, kFilletKind, iType, outcome);
}
