/*
 * Reads and writes the inputs of a corner, and keeps those that depend on one another in step.
 * Most accessors are one helper call on one key. Inverting an orientation also writes its tangent
 * orientation, depending on the solution index, and setting the type also switches the direction's
 * activity. These linked writes go through an Undo object that restores the earlier state when a
 * later write is refused.
 */
#include "KVRWFXCornerExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrInvert.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCornerExt, KVRIWFXCorner, TypeOfClass_CodeExtension,
                        KVRIWFXCorner::MetaObject(), "WFXCorner")
KVRPYL_BOA_CREATOR(KVRIWFXCorner, KVRWFXCornerExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCornerExt;

namespace {
const Key kElement1 = WFX_KEY(Corner, Element1);
const Key kElement2 = WFX_KEY(Corner, Element2);
const Key kSupport = WFX_KEY(Corner, Support);
const Key kRadius = WFX_KEY(Corner, Radius);
const Key kOrientation1 = WFX_KEY(Corner, Orientation1);
const Key kOrientation2 = WFX_KEY(Corner, Orientation2);
const Key kTangentOrientation1 = WFX_KEY(Corner, TangentOrientation1);
const Key kTangentOrientation2 = WFX_KEY(Corner, TangentOrientation2);
const Key kTrim = WFX_KEY(Corner, Trim);
// Kept in X, Y, Z order, because the getter pairs this array by index with its output pointers and
// the setter with its arguments.
const Key kNormalPlane[] = {WFX_KEY(Corner, NormalPlaneX), WFX_KEY(Corner, NormalPlaneY),
                            WFX_KEY(Corner, NormalPlaneZ)};
const Key kDirection = WFX_KEY(Corner, Direction);
const Key kType = WFX_KEY(Corner, Type);
const Key kIndexSol = WFX_KEY(Corner, IndexSol);
const Key kBeginOfCorner = WFX_KEY(Corner, BeginOfCorner);
const Key kOnVertex = WFX_KEY(Corner, OnVertex);
const Key kNbRemainingSharpVertices = WFX_KEY(Corner, NbRemainingSharpVertices);

// TRUE is +1 and an unvalued orientation reads +1; only -1 stores FALSE.
constexpr OrientationEncoding kOrientation{TRUE, 1, -1};
// Every getter of the corner that cannot reach the attributes says so, after its default.
constexpr Marks kFails = EFailWithoutAccess();
// The one type that switches the direction off; SetType treats every other number, negative ones
// included, as asking for a direction.
constexpr int kNoType = 0;

// With no solution chosen the tangent orientation is unused, and is set back to +1 so that a later
// choice starts from it; with one chosen it turns with the orientation. A tangent orientation that
// cannot be written puts the orientation back: the pair turns whole or not at all.
HRESULT Invert(KVRIWFXCorner* corner, const Key& orientationKey,
               HRESULT (KVRIWFXCorner::*getOrientation)(int&), HRESULT (KVRIWFXCorner::*setOrientation)(int),
               HRESULT (KVRIWFXCorner::*getTangent)(int&), HRESULT (KVRIWFXCorner::*setTangent)(int))
{
    int orientation = 1;
    const HRESULT read = (corner->*getOrientation)(orientation);
    int indexSol = 0;
    // The result is not checked: only the number decides, and one left at 0 counts as no solution
    // chosen.
    corner->GetIndexSol(indexSol);
    int tangent = 1;
    const bool chosen = indexSol != 0;
    // All reads are judged before the first write, so a failed read leaves the corner unchanged.
    // The tangent orientation is read only when its value is needed, so without a chosen solution
    // it cannot make the call fail.
    if (read != S_OK || (chosen && (corner->*getTangent)(tangent) != S_OK)) return E_FAIL;
    Undo undo;
    // Must come before the setter, or the turned value would be the one saved. The tangent
    // orientation needs no saving, since it is the last write and nothing after it can fail.
    undo.Save(corner, orientationKey, Held::Boolean);
    if ((corner->*setOrientation)(Inverted(orientation)) != S_OK) return E_FAIL;
    // With index 2, orientation 1 and tangent 1, both end at -1. With index 0 the same corner ends
    // at orientation -1 and tangent 1.
    if ((corner->*setTangent)(chosen ? Inverted(tangent) : 1) != S_OK) return E_FAIL;
    // Without this the orientation would be put back on return although both writes succeeded.
    undo.Keep();
    return S_OK;
}
} // namespace

// The two options cover different cases: an empty slot leaves the caller's handle alone, while
// attributes that cannot be reached give a failure.
HRESULT Ext::GetElement1(KVRISpecObject_var& o) { return GetFeature(this, kElement1, o, Keeps() | kFails); }
HRESULT Ext::SetElement1(KVRISpecObject_var i) { return SetFeature(this, kElement1, i); }
HRESULT Ext::GetElement2(KVRISpecObject_var& o) { return GetFeature(this, kElement2, o, Keeps() | kFails); }
HRESULT Ext::SetElement2(KVRISpecObject_var i) { return SetFeature(this, kElement2, i); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o, Keeps() | kFails); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return GetParameter(this, kRadius, o, kFails); }
HRESULT Ext::GetRadiusValue(double& o) { return GetValue(this, kRadius, o); }
HRESULT Ext::SetRadius(KVRIKpvParm_var i) { return SetParameter(this, kRadius, i); }
HRESULT Ext::SetRadiusValue(double i) { return StoreValue(this, kRadius, i, StoredMagnitude::Length); }

HRESULT Ext::GetOrientation1(int& o) { return GetOrientation(this, kOrientation1, kOrientation, o, kFails); }
// Setting 0 or 5 stores TRUE and so reads back as 1.
HRESULT Ext::SetOrientation1(int i) { return SetOrientation(this, kOrientation1, kOrientation, i); }
HRESULT Ext::GetOrientation2(int& o) { return GetOrientation(this, kOrientation2, kOrientation, o, kFails); }
HRESULT Ext::SetOrientation2(int i) { return SetOrientation(this, kOrientation2, kOrientation, i); }

// Reads through the trim's own getter, so an unreachable trim reads FALSE.
HRESULT Ext::IsTrimmed(unsigned char& o)
{
    int trim = 0;
    GetTrim(trim);
    // A trim of 2 also reads TRUE, so passing this flag back through SetTrimmed would replace the
    // 2 with 1.
    o = trim != 0 ? TRUE : FALSE;
    return S_OK;
}
HRESULT Ext::SetTrimmed(unsigned char i) { return SetTrim(i ? 1 : 0); }
HRESULT Ext::GetTrim(int& o) { return GetInteger(this, kTrim, o, kFails); }
HRESULT Ext::SetTrim(int i) { return SetInteger(this, kTrim, i); }

HRESULT Ext::GetNormalPlane(double& oX, double& oY, double& oZ)
{
    HRESULT hr = S_OK;
    double* out[] = {&oX, &oY, &oZ};
    // The loop goes on after a failed component so that all three outputs are handled; one failure
    // is enough to make the whole result E_FAIL.
    for (int i = 0; i < 3; ++i)
        if (GetReal(this, kNormalPlane[i], *out[i], Clears() | kFails) != S_OK) hr = E_FAIL;
    return hr;
}

// Each component is written as given; the first one that cannot be written puts back the ones
// written before it.
HRESULT Ext::SetNormalPlane(double iX, double iY, double iZ)
{
    return SetReals(this, {{kNormalPlane[0], iX}, {kNormalPlane[1], iY}, {kNormalPlane[2], iZ}}) == S_OK
               ? S_OK
               : E_FAIL;
}

HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection, o, kFails); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var& i) { return SetFeature(this, kDirection, i); }

HRESULT Ext::GetType(int& o) { return GetInteger(this, kType, o, kFails); }
// The direction's activity follows the type on every call, even when the type stays; a type the
// store refuses puts the activity back.
HRESULT Ext::SetType(int i)
{
    Undo undo;
    // Saved before the change below, so that the activity restored is the one from before the
    // call.
    undo.SaveActivity(this, kDirection);
    // Type 0 gives activity 0, while 1 and -1 both give 1. The outcome of this step is not
    // checked; the result of the call is that of storing the type.
    SetActivity(this, kDirection, i != kNoType ? 1 : 0);
    return undo.Kept(SetInteger(this, kType, i));
}

HRESULT Ext::GetIndexSol(int& o) { return GetInteger(this, kIndexSol, o, kFails); }
// Leaves the tangent orientations alone: after a return to 0 they keep their values until an
// inversion resets the one it handles.
HRESULT Ext::SetIndexSol(int i) { return SetInteger(this, kIndexSol, i); }

HRESULT Ext::InvertOrientation1()
{
    // The key must belong to the same orientation as the accessors, since Invert saves through the
    // key but writes through the setter; a mismatch would put back the wrong attribute.
    return Invert(this, kOrientation1, &KVRIWFXCorner::GetOrientation1, &KVRIWFXCorner::SetOrientation1,
                  &KVRIWFXCorner::GetTangentOrientation1, &KVRIWFXCorner::SetTangentOrientation1);
}
HRESULT Ext::InvertOrientation2()
{
    return Invert(this, kOrientation2, &KVRIWFXCorner::GetOrientation2, &KVRIWFXCorner::SetOrientation2,
                  &KVRIWFXCorner::GetTangentOrientation2, &KVRIWFXCorner::SetTangentOrientation2);
}

HRESULT Ext::GetBeginOfCorner(int& o) { return GetInteger(this, kBeginOfCorner, o, kFails); }
HRESULT Ext::SetBeginOfCorner(int i) { return SetInteger(this, kBeginOfCorner, i); }

HRESULT Ext::GetTangentOrientation1(int& o)
{
    // Uses the same encoding as the orientations, so Invert can turn both values in the same way.
    return GetOrientation(this, kTangentOrientation1, kOrientation, o, kFails);
}
HRESULT Ext::SetTangentOrientation1(int i)
{
    return SetOrientation(this, kTangentOrientation1, kOrientation, i);
}
HRESULT Ext::GetTangentOrientation2(int& o)
{
    return GetOrientation(this, kTangentOrientation2, kOrientation, o, kFails);
}
HRESULT Ext::SetTangentOrientation2(int i)
{
    return SetOrientation(this, kTangentOrientation2, kOrientation, i);
}

HRESULT Ext::GetOnVertex(unsigned char& o) { return GetBoolean(this, kOnVertex, o, Keeps() | kFails); }
HRESULT Ext::SetOnVertex(unsigned char i) { return SetBoolean(this, kOnVertex, i); }
HRESULT Ext::GetNbRemainingSharpVertices(int& o)
{
    // Stricter than the other integers of the corner: a count that was not read is a failure, yet
    // the caller's number stays as it was.
    return GetInteger(this, kNbRemainingSharpVertices, o, Keeps() | EFailUnlessRead());
}
HRESULT Ext::SetNbRemainingSharpVertices(int i) { return SetInteger(this, kNbRemainingSharpVertices, i); }
