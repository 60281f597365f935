/*
 * Stores and reads the inputs of a distance law as attributes of the feature, one key per value
 * and three for the normal plane. Scaling can be passed as a plain number or as a parameter
 * object, and both ways lead to the same key. The setters are independent of one another, so no
 * order of calls is needed. Only the normal plane spans several attributes, and its write is
 * therefore undone as a whole on failure.
 */
#include "KVRWFXLawDistProjExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXLawDistProjExt, KVRIWFXLawDistProj, TypeOfClass_CodeExtension,
                        KVRIWFXLawDistProj::MetaObject(), "WFXLawDistProj")
KVRPYL_BOA_CREATOR(KVRIWFXLawDistProj, KVRWFXLawDistProjExt)

using namespace KVRPylAttr;
using Ext = KVRWFXLawDistProjExt;

namespace {
const Key kReference = WFX_KEY(LawDistProj, Reference);
const Key kDefinition = WFX_KEY(LawDistProj, Definition);
const Key kParameter = WFX_KEY(LawDistProj, Parameter);
const Key kLawScaling = WFX_KEY(LawDistProj, LawScaling);
const Key kAppliedUnit = WFX_KEY(LawDistProj, AppliedUnit);
const Key kMeasureUnit = WFX_KEY(LawDistProj, MeasureUnit);
const Key kOrientation = WFX_KEY(LawDistProj, Orientation);
// Index 0, 1, 2 is X, Y, Z; the reader and the writer of the normal plane both rely on this order.
const Key kNormalPlane[3] = {WFX_KEY(LawDistProj, NormalPlaneX), WFX_KEY(LawDistProj, NormalPlaneY),
                             WFX_KEY(LawDistProj, NormalPlaneZ)};
} // namespace

HRESULT Ext::GetReference(KVRISpecObject_var& o) { return GetFeature(this, kReference, o); }
HRESULT Ext::SetReference(KVRISpecObject_var i) { return SetFeature(this, kReference, i); }
HRESULT Ext::GetDefinition(KVRISpecObject_var& o) { return GetFeature(this, kDefinition, o); }
HRESULT Ext::SetDefinition(KVRISpecObject_var i) { return SetFeature(this, kDefinition, i); }
HRESULT Ext::GetParameter(unsigned char& o) { return GetBoolean(this, kParameter, o); }
HRESULT Ext::SetParameter(unsigned char i) { return SetBoolean(this, kParameter, i); }
HRESULT Ext::SetLawScalingValue(double i) { return StoreValue(this, kLawScaling, i, StoredMagnitude::Real); }
HRESULT Ext::SetLawScaling(const KVRIKpvParm_var& i)
{
    // The qualifier is needed: this class has its own SetParameter for the boolean attribute, and
    // that member would hide the helper of the same name.
    return KVRPylAttr::SetParameter(this, kLawScaling, i);
}
HRESULT Ext::GetLawScalingValue(double& o) { return GetValue(this, kLawScaling, o); }
HRESULT Ext::GetLawScaling(KVRIKpvParm_var& o) { return KVRPylAttr::GetParameter(this, kLawScaling, o); }

// An empty unit name counts as none.
HRESULT Ext::HasMeasureUnit(unsigned char& oHas)
{
    KVRUnicodeString unit;
    // The read's result is dropped; the answer is S_OK in every case and rests on the string
    // alone.
    GetMeasureUnit(unit);
    oHas = unit.IsNull() ? FALSE : TRUE;
    return S_OK;
}

HRESULT Ext::SetAppliedUnit(const KVRUnicodeString& i) { return SetString(this, kAppliedUnit, i); }
HRESULT Ext::SetMeasureUnit(const KVRUnicodeString& i) { return SetString(this, kMeasureUnit, i); }
HRESULT Ext::GetAppliedUnit(KVRUnicodeString& o) { return GetString(this, kAppliedUnit, o); }
HRESULT Ext::GetMeasureUnit(KVRUnicodeString& o) { return GetString(this, kMeasureUnit, o); }

// Each component is read on its own: one that cannot be read stays 0.0.
HRESULT Ext::GetNormalPlane(double oPlane[3])
{
    // Read into a local array first, so nothing the caller left in oPlane shows through. If only Y
    // cannot be read and the others hold 0.0 and 1.0, the caller gets 0.0, 0.0, 1.0.
    double plane[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
        GetReal(this, kNormalPlane[i], plane[i]);
    for (int i = 0; i < 3; ++i)
        oPlane[i] = plane[i];
    return S_OK;
}

// Written whole, unchanged components too. A refused component ends the write with the store's
// answer and puts back the components written before it.
HRESULT Ext::SetNormalPlane(const double iPlane[3])
{
    // With 0, 0, 1 stored and 1, 0, 0 asked for, a refusal of Y sets X back to 0.
    return SetReals(
        this, {{kNormalPlane[0], iPlane[0]}, {kNormalPlane[1], iPlane[1]}, {kNormalPlane[2], iPlane[2]}});
}

HRESULT Ext::SetOrientation(int i) { return SetInteger(this, kOrientation, i); }
HRESULT Ext::GetOrientation(int& o) { return GetInteger(this, kOrientation, o); }
