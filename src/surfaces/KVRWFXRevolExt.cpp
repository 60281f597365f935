/*
 * Stores a revolution's profile, line, angles, limits and orientation as attributes, nearly every
 * method being one call to a shared helper with the key it works on. The limit types are the
 * exception: their setters hand a whole limit (type, upto element, angle and offset keys) to
 * KVRPylLimitType, so that a change of type can act on the attributes that depend on it. The other
 * setters name a single key, so the caller sets the type and its angle or upto element in separate
 * calls.
 */
#include "KVRWFXRevolExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylLimitType.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXRevolExt, KVRIWFXRevol, TypeOfClass_CodeExtension, KVRIWFXRevol::MetaObject(),
                        "WFXRevol")
KVRPYL_BOA_CREATOR(KVRIWFXRevol, KVRWFXRevolExt)

using namespace KVRPylAttr;
using Ext = KVRWFXRevolExt;

namespace {
const Key kElement1 = WFX_KEY(Revol, Element1);
const Key kLine = WFX_KEY(Revol, Line);
const Key kAngle1 = WFX_KEY(Revol, Angle1);
const Key kAngle2 = WFX_KEY(Revol, Angle2);
const Key kAngleOffset1 = WFX_KEY(Revol, AngleOffset1);
const Key kAngleOffset2 = WFX_KEY(Revol, AngleOffset2);
const Key kFirstLimitType = WFX_KEY(Revol, FirstLimitType);
const Key kSecondLimitType = WFX_KEY(Revol, SecondLimitType);
const Key kFirstUpto = WFX_KEY(Revol, FirstUpto);
const Key kSecondUpto = WFX_KEY(Revol, SecondUpto);
const Key kOrientation = WFX_KEY(Revol, Orientation);
const Key kContext = WFX_KEY(Revol, Context);

// Surface and volume switch alike.
const KVRPylLimitType::Limit kFirst{kFirstLimitType, kFirstUpto, kAngle1, &kAngleOffset1, nullptr};
// Both limits are built from the keys above and must stay below them: objects at namespace scope
// in one file are initialised in the order of their definitions, so a limit moved higher could
// read keys not yet set. The offset key goes in by address and therefore has to live as long as
// the limit.
const KVRPylLimitType::Limit kSecond{kSecondLimitType, kSecondUpto, kAngle2, &kAngleOffset2, nullptr};

// A limit type is read with the dimension type as its default, the same for both limits.
constexpr Marks kDimensionFirst = DefaultsTo(KVRPylLimitType::kDimension);
} // namespace

KVRISpecObject_var Ext::GetElement1() { return FeatureValue(this, kElement1); }
KVRISpecObject_var Ext::GetLine() { return FeatureValue(this, kLine); }
HRESULT Ext::GetAngle1(KVRIKpvParm_var& o) { return GetParameter(this, kAngle1, o); }
HRESULT Ext::GetAngle1Value(double& o) { return GetValue(this, kAngle1, o); }
HRESULT Ext::GetAngle2(KVRIKpvParm_var& o) { return GetParameter(this, kAngle2, o); }
HRESULT Ext::GetAngle2Value(double& o) { return GetValue(this, kAngle2, o); }
HRESULT Ext::GetFirstLimitType(int& o) { return GetInteger(this, kFirstLimitType, o, kDimensionFirst); }
HRESULT Ext::GetSecondLimitType(int& o) { return GetInteger(this, kSecondLimitType, o, kDimensionFirst); }
HRESULT Ext::GetFirstUpto(KVRISpecObject_var& o) { return GetFeature(this, kFirstUpto, o); }
HRESULT Ext::GetSecondUpto(KVRISpecObject_var& o) { return GetFeature(this, kSecondUpto, o); }

HRESULT Ext::SetElement1(KVRISpecObject_var i) { return SetFeature(this, kElement1, i); }
HRESULT Ext::SetLine(KVRISpecObject_var i) { return SetFeature(this, kLine, i); }
HRESULT Ext::SetAngle1(KVRIKpvParm_var i) { return SetParameter(this, kAngle1, i); }
// The angles' values go through the length store, as the lengths of the other limit surfaces.
HRESULT Ext::SetAngle1Value(double i) { return StoreValue(this, kAngle1, i, StoredMagnitude::Length); }
HRESULT Ext::SetAngle2(KVRIKpvParm_var i) { return SetParameter(this, kAngle2, i); }
HRESULT Ext::SetAngle2Value(double i) { return StoreValue(this, kAngle2, i, StoredMagnitude::Length); }
HRESULT Ext::SetFirstLimitType(const int& i) { return KVRPylLimitType::Set(this, kFirst, i); }
HRESULT Ext::SetSecondLimitType(const int& i) { return KVRPylLimitType::Set(this, kSecond, i); }
// Names the upto key alone and does not go through kFirst, so the first limit's type is left to
// SetFirstLimitType.
HRESULT Ext::SetFirstUpto(const KVRISpecObject_var& i) { return SetFeature(this, kFirstUpto, i); }
HRESULT Ext::SetSecondUpto(const KVRISpecObject_var& i) { return SetFeature(this, kSecondUpto, i); }

HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o, Keeps()); }
HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }
// An unvalued orientation counts as TRUE, so its first inversion stores FALSE.
HRESULT Ext::InvertOrientation() { return KVRPylAttr::InvertOrientation(this, kOrientation, TRUE); }

HRESULT Ext::GetContext(int& o) { return GetInteger(this, kContext, o); }
// The namespace has to be written out: inside the class the plain name SetContext finds this
// method first, and the call would not reach the helper.
HRESULT Ext::SetContext(int i) { return KVRPylAttr::SetContext(this, kContext, i); }

HRESULT Ext::GetAngleOffset1(KVRIKpvParm_var& o)
{
    // Read under a mark that GetAngle1 and GetAngle2 do not pass, so do not count on an offset and
    // an angle giving the same result when there is no parameter to read.
    return GetParameter(this, kAngleOffset1, o, EFailUnlessRead());
}
HRESULT Ext::SetAngleOffset1(KVRIKpvParm_var i) { return SetParameter(this, kAngleOffset1, i); }
HRESULT Ext::GetAngleOffset2(KVRIKpvParm_var& o)
{
    return GetParameter(this, kAngleOffset2, o, EFailUnlessRead());
}
HRESULT Ext::SetAngleOffset2(KVRIKpvParm_var i) { return SetParameter(this, kAngleOffset2, i); }
