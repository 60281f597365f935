/*
 * Reads and writes a cylinder's attributes, where a plain accessor is one call to a KVRPylAttr
 * helper with this object and a key. The values live in the feature's attributes, so the methods
 * share state only through them. The mirrored extent is the exception to the one-call pattern: it
 * is a relation between the two length parameters, stored under the formula key, and the getter
 * reports whether that relation is active.
 */
#include "KVRWFXCylinderExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylMirroredExtent.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCylinderExt, KVRIWFXCylinder, TypeOfClass_CodeExtension,
                        KVRIWFXCylinder::MetaObject(), "WFXCylinder")
KVRPYL_BOA_CREATOR(KVRIWFXCylinder, KVRWFXCylinderExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCylinderExt;

namespace {
const Key kCenter = WFX_KEY(Cylinder, Center);
const Key kDirection = WFX_KEY(Cylinder, Direction);
const Key kRadius = WFX_KEY(Cylinder, Radius);
const Key kLength1 = WFX_KEY(Cylinder, Length1);
const Key kLength2 = WFX_KEY(Cylinder, Length2);
const Key kOrientation = WFX_KEY(Cylinder, Orientation);
const Key kFormula = WFX_KEY(Cylinder, Formula);

constexpr const char* kSymRel = "SymRel";
} // namespace

KVRISpecObject_var Ext::GetCenter() { return FeatureValue(this, kCenter); }
KVRIWFXDirection_var Ext::GetDirection() { return KVRIWFXDirection_var(FeatureValue(this, kDirection)); }
HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return GetParameter(this, kRadius, o); }
HRESULT Ext::GetRadiusValue(double& o) { return GetValue(this, kRadius, o); }
HRESULT Ext::GetLength1(KVRIKpvParm_var& o) { return GetParameter(this, kLength1, o); }
HRESULT Ext::GetLength1Value(double& o) { return GetValue(this, kLength1, o); }
HRESULT Ext::GetLength2(KVRIKpvParm_var& o) { return GetParameter(this, kLength2, o); }
HRESULT Ext::GetLength2Value(double& o) { return GetValue(this, kLength2, o); }
HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o); }

HRESULT Ext::SetCenter(KVRISpecObject_var i) { return SetFeature(this, kCenter, i); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::SetRadius(KVRIKpvParm_var i) { return SetParameter(this, kRadius, i); }
// The radius and both lengths pass the Length magnitude, so that the bare number is stored as a
// length.
HRESULT Ext::SetRadiusValue(double i) { return StoreValue(this, kRadius, i, StoredMagnitude::Length); }
HRESULT Ext::SetLength1(KVRIKpvParm_var i) { return SetParameter(this, kLength1, i); }
HRESULT Ext::SetLength1Value(double i) { return StoreValue(this, kLength1, i, StoredMagnitude::Length); }
HRESULT Ext::SetLength2(KVRIKpvParm_var i) { return SetParameter(this, kLength2, i); }
HRESULT Ext::SetLength2Value(double i) { return StoreValue(this, kLength2, i, StoredMagnitude::Length); }
HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }
// An unvalued orientation reads FALSE, as GetOrientation reports it.
HRESULT Ext::InvertOrientation() { return KVRPylAttr::InvertOrientation(this, kOrientation, FALSE); }

// Unlike the extrusion's, the relation once stored is only switched, whatever parameters it links
// by then: a cylinder never replaces it.
HRESULT Ext::SetMirroredExtent(unsigned char i)
{
    const KVRPylMirroredExtent::Formula formula(this, kFormula);
    if (!formula) return E_FAIL;
    KVRIKpvParm_var second;
    // The result is not checked: unless the getter fills it, the handle stays null and is passed
    // on like that.
    GetLength2(second);
    // A stored formula ends the request here with S_OK, even when the stored object is not a
    // relation and nothing is switched.
    if (const KVRISpecObject_var stored = formula.Stored()) {
        if (const KVRIKpvRelation_var relation{stored}) KVRPylMirroredExtent::Switch(i, relation, second);
        return S_OK;
    }
    // Without a stored formula there is nothing to switch off. A relation is made for exactly
    // TRUE; every other value leaves the cylinder as it is.
    if (i != TRUE) return S_OK;
    KVRIKpvParm_var first;
    GetLength1(first);
    return formula.CreateAndStore(kSymRel, first, second);
}

HRESULT Ext::GetMirroredExtent(unsigned char& o)
{
    // Starting from false, a cylinder reads as not mirrored unless IsRelationActivated says
    // otherwise. Its result is dropped, so a missing formula is not an error for the caller.
    bool active = false;
    IsRelationActivated(FeatureValue(this, kFormula), active);
    o = active ? TRUE : FALSE;
    return S_OK;
}
