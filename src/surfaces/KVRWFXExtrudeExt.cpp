/*
 * Maps the extrusion's interface onto stored attributes, with plain accessors passing this object
 * and a key to a KVRPylAttr helper. Two parts do more than that. A limit type is set through a
 * record of the keys that belong to the same limit, and the mirrored extent is a relation between
 * the two length parameters that is switched or made anew. No value is kept in the extension, so a
 * change made by one method reaches the others through the feature's attributes.
 */
#include "KVRWFXExtrudeExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylLimitType.h"
#include "KVRPylMirroredExtent.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXExtrudeExt, KVRIWFXExtrude, TypeOfClass_CodeExtension,
                        KVRIWFXExtrude::MetaObject(), "WFXExtrude")
KVRPYL_BOA_CREATOR(KVRIWFXExtrude, KVRWFXExtrudeExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtrudeExt;

namespace {
const Key kElement1 = WFX_KEY(Extrude, Element1);
const Key kDirection = WFX_KEY(Extrude, Direction);
const Key kLength1 = WFX_KEY(Extrude, Length1);
const Key kLength2 = WFX_KEY(Extrude, Length2);
const Key kFirstLimitType = WFX_KEY(Extrude, FirstLimitType);
const Key kSecondLimitType = WFX_KEY(Extrude, SecondLimitType);
const Key kFirstUpto = WFX_KEY(Extrude, FirstUpto);
const Key kSecondUpto = WFX_KEY(Extrude, SecondUpto);
const Key kOrientation = WFX_KEY(Extrude, Orientation);
const Key kContext = WFX_KEY(Extrude, Context);
const Key kFormula = WFX_KEY(Extrude, Formula);
const Key kAutomatic = WFX_KEY(Extrude, Automatic);

// A volume's length stays on for an up-to limit.
const KVRPylLimitType::Limit kFirst{kFirstLimitType, kFirstUpto, kLength1, nullptr, &kContext};
// Each limit has its own type, up-to element and length, but both records point at the same
// context key, so one context value governs both limits.
const KVRPylLimitType::Limit kSecond{kSecondLimitType, kSecondUpto, kLength2, nullptr, &kContext};

// Passed by both limit type getters, so that an extrusion whose limit type was never stored reads
// as limited by a dimension.
constexpr Marks kDimensionFirst = DefaultsTo(KVRPylLimitType::kDimension);
} // namespace

KVRISpecObject_var Ext::GetElement1() { return FeatureValue(this, kElement1); }
KVRIWFXDirection_var Ext::GetDirection() { return KVRIWFXDirection_var(FeatureValue(this, kDirection)); }
HRESULT Ext::GetLength1(KVRIKpvParm_var& o) { return GetParameter(this, kLength1, o); }
HRESULT Ext::GetLength1Value(double& o) { return GetValue(this, kLength1, o); }
HRESULT Ext::GetLength2(KVRIKpvParm_var& o) { return GetParameter(this, kLength2, o); }
HRESULT Ext::GetLength2Value(double& o) { return GetValue(this, kLength2, o); }
HRESULT Ext::GetFirstLimitType(int& o) { return GetInteger(this, kFirstLimitType, o, kDimensionFirst); }
HRESULT Ext::GetSecondLimitType(int& o) { return GetInteger(this, kSecondLimitType, o, kDimensionFirst); }
HRESULT Ext::GetFirstUpto(KVRISpecObject_var& o) { return GetFeature(this, kFirstUpto, o); }
HRESULT Ext::GetSecondUpto(KVRISpecObject_var& o) { return GetFeature(this, kSecondUpto, o); }
HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o); }

HRESULT Ext::SetElement1(KVRISpecObject_var i) { return SetFeature(this, kElement1, i); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::SetLength1(KVRIKpvParm_var i) { return SetParameter(this, kLength1, i); }
HRESULT Ext::SetLength1Value(double i) { return StoreValue(this, kLength1, i, StoredMagnitude::Length); }
HRESULT Ext::SetLength2(KVRIKpvParm_var i) { return SetParameter(this, kLength2, i); }
HRESULT Ext::SetLength2Value(double i) { return StoreValue(this, kLength2, i, StoredMagnitude::Length); }
// A limit type is not a lone integer: the helper gets the whole record because the type also
// affects the length that belongs to the limit. A plain SetInteger would leave that length behind.
HRESULT Ext::SetFirstLimitType(const int& i) { return KVRPylLimitType::Set(this, kFirst, i); }
HRESULT Ext::SetSecondLimitType(const int& i) { return KVRPylLimitType::Set(this, kSecond, i); }
// Stores the element alone and leaves the limit type as it is, so a caller that wants an up-to
// limit sets both.
HRESULT Ext::SetFirstUpto(const KVRISpecObject_var& i) { return SetFeature(this, kFirstUpto, i); }
HRESULT Ext::SetSecondUpto(const KVRISpecObject_var& i) { return SetFeature(this, kSecondUpto, i); }
HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }
// An unvalued orientation reads FALSE, as GetOrientation reports it.
HRESULT Ext::InvertOrientation() { return KVRPylAttr::InvertOrientation(this, kOrientation, FALSE); }

HRESULT Ext::GetContext(int& o) { return GetInteger(this, kContext, o); }
// The qualification is needed: inside the class the bare name finds this one-argument member and
// hides the helper.
HRESULT Ext::SetContext(int i) { return KVRPylAttr::SetContext(this, kContext, i); }

// The stored relation is switched and reused while it drives the current second length; after
// that length was replaced, it is left off and detached, and a new one takes its place.
HRESULT Ext::SetMirroredExtent(unsigned char i)
{
    const KVRPylMirroredExtent::Formula formula(this, kFormula);
    if (!formula) return E_FAIL;
    KVRIKpvParm_var second;
    GetLength2(second);
    bool needNew = false;
    // The answer comes back in needNew. For example, when SetLength2 has put another parameter in
    // place of the one the stored relation drives, the next request to mirror finds that the two
    // differ, and a relation to the current parameter is made below.
    UpdateMirroredExtentRelation(i, formula.Stored(), second, formula.Owner(), needNew);
    if (!needNew) return S_OK;
    KVRIKpvParm_var first;
    // The first length is read just on this path, since switching a stored relation needs only the
    // second one.
    GetLength1(first);
    return formula.CreateAndStore(KVRPylMirroredExtent::kMirroredExtentName, first, second);
}

HRESULT Ext::GetMirroredExtent(unsigned char& o)
{
    // Stays false unless IsRelationActivated sets it, so an extrusion without a formula reports
    // FALSE with S_OK.
    bool active = false;
    IsRelationActivated(FeatureValue(this, kFormula), active);
    o = active ? TRUE : FALSE;
    return S_OK;
}

// With Keeps, an attribute without a value leaves the caller's variable as it came in, so the
// caller should give it a starting value. The limit type getters supply a default instead.
HRESULT Ext::GetAutomatic(int& o) { return GetInteger(this, kAutomatic, o, Keeps()); }
HRESULT Ext::SetAutomatic(const int& i) { return SetInteger(this, kAutomatic, i); }
