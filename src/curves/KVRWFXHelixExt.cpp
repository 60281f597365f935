/*
 * Reads and writes the inputs of a helix feature, one attribute key per input, through the
 * KVRPylAttr helpers. Pitches, number, revolutions and angles can each be reached in two ways, as
 * the parameter object or as a plain double, and both ways use the same key. The options handed to
 * a getter decide what its output holds when the attribute has no value. Only the inversion toggle
 * and the helix type setter take more than one step; the other methods are single calls that do
 * not check one input against another.
 */
#include "KVRWFXHelixExt.h"

#include "KVRPylAttr.h"
#include "KVRYqbYqaFeatureCompatibility.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXHelixExt, KVRIWFXHelix, TypeOfClass_CodeExtension, KVRIWFXHelix::MetaObject(),
                        "WFXHelix")
KVRPYL_BOA_CREATOR(KVRIWFXHelix, KVRWFXHelixExt)

using namespace KVRPylAttr;
using Ext = KVRWFXHelixExt;

namespace {
const Key kRefPoint = WFX_KEY(Helix, RefPoint);
const Key kDirection = WFX_KEY(Helix, Direction);
const Key kRadiusLaw = WFX_KEY(Helix, RadiusLaw);
const Key kPitch = WFX_KEY(Helix, Pitch);
const Key kPitch2 = WFX_KEY(Helix, Pitch2);
const Key kNumber = WFX_KEY(Helix, Number);
const Key kRevolutions = WFX_KEY(Helix, Revolutions);
const Key kAngle1 = WFX_KEY(Helix, Angle1);
const Key kAngle2 = WFX_KEY(Helix, Angle2);
const Key kPitchLawType = WFX_KEY(Helix, PitchLawType);
const Key kHelixType = WFX_KEY(Helix, HelixType);
const Key kOrientation = WFX_KEY(Helix, Orientation);
const Key kInvertDirection = WFX_KEY(Helix, InvertDirection);
const Key kTransitionType = WFX_KEY(Helix, TransitionType);

// Every value of the helix, its angles and revolutions included, goes through the length store:
// stored helices hold length literals there.
HRESULT StoreLength(const KVRBaseUnknown* ext, const Key& key, double value)
{
    // The magnitude is fixed here for all six value setters. Passing another one for the angles or
    // revolutions would write literals of a different kind from those in stored helices.
    return StoreValue(ext, key, value, StoredMagnitude::Length);
}
} // namespace

// No HRESULT comes back from the feature getters, so a caller has only the returned handle to
// test.
KVRISpecObject_var Ext::GetDirection() { return FeatureValue(this, kDirection); }
// With Keeps, an unread attribute leaves the caller's byte as it was, so the caller must set it to
// the wanted default before the call. The orientation and transition getters follow the same rule.
HRESULT Ext::GetInvertDirection(unsigned char& o) { return GetBoolean(this, kInvertDirection, o, Keeps()); }
KVRISpecObject_var Ext::GetRefPoint() { return FeatureValue(this, kRefPoint); }
KVRISpecObject_var Ext::GetRadiusLaw() { return FeatureValue(this, kRadiusLaw); }
HRESULT Ext::GetPitch(KVRIKpvParm_var& o) { return GetParameter(this, kPitch, o); }
HRESULT Ext::GetPitchValue(double& o) { return GetValue(this, kPitch, o); }
HRESULT Ext::GetPitch2(KVRIKpvParm_var& o) { return GetParameter(this, kPitch2, o); }
HRESULT Ext::GetPitch2Value(double& o) { return GetValue(this, kPitch2, o); }
HRESULT Ext::GetPitchLawType(int& o) { return GetInteger(this, kPitchLawType, o); }
HRESULT Ext::GetNumber(KVRIKpvParm_var& o) { return GetParameter(this, kNumber, o); }
HRESULT Ext::GetNumberValue(double& o) { return GetValue(this, kNumber, o); }
HRESULT Ext::GetRevolutions(KVRIKpvParm_var& o) { return GetParameter(this, kRevolutions, o); }
HRESULT Ext::GetRevolutionsValue(double& o) { return GetValue(this, kRevolutions, o); }
HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o, Keeps()); }
HRESULT Ext::GetAngle2(KVRIKpvParm_var& o) { return GetParameter(this, kAngle2, o); }
HRESULT Ext::GetAngle2Value(double& o) { return GetValue(this, kAngle2, o); }
HRESULT Ext::GetAngle1(KVRIKpvParm_var& o) { return GetParameter(this, kAngle1, o); }
HRESULT Ext::GetAngle1Value(double& o) { return GetValue(this, kAngle1, o); }
HRESULT Ext::GetTransitionType(unsigned char& o) { return GetBoolean(this, kTransitionType, o, Keeps()); }

HRESULT Ext::SetDirection(KVRISpecObject_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::SetRefPoint(KVRISpecObject_var i) { return SetFeature(this, kRefPoint, i); }
HRESULT Ext::SetRadiusLaw(KVRISpecObject_var i) { return SetFeature(this, kRadiusLaw, i); }
HRESULT Ext::SetPitch(KVRIKpvParm_var i) { return SetParameter(this, kPitch, i); }
HRESULT Ext::SetPitchValue(double i) { return StoreLength(this, kPitch, i); }
HRESULT Ext::SetPitch2(KVRIKpvParm_var i) { return SetParameter(this, kPitch2, i); }
HRESULT Ext::SetPitch2Value(double i) { return StoreLength(this, kPitch2, i); }
// Unlike SetHelixType, this stores its integer without marking the feature as incompatible.
HRESULT Ext::SetPitchLawType(int i) { return SetInteger(this, kPitchLawType, i); }
HRESULT Ext::SetNumber(KVRIKpvParm_var i) { return SetParameter(this, kNumber, i); }
HRESULT Ext::SetNumberValue(double i) { return StoreLength(this, kNumber, i); }
HRESULT Ext::SetRevolutions(KVRIKpvParm_var i) { return SetParameter(this, kRevolutions, i); }
HRESULT Ext::SetRevolutionsValue(double i) { return StoreLength(this, kRevolutions, i); }
HRESULT Ext::SetAngle2(KVRIKpvParm_var i) { return SetParameter(this, kAngle2, i); }
HRESULT Ext::SetAngle2Value(double i) { return StoreLength(this, kAngle2, i); }
HRESULT Ext::SetAngle1(KVRIKpvParm_var i) { return SetParameter(this, kAngle1, i); }
HRESULT Ext::SetAngle1Value(double i) { return StoreLength(this, kAngle1, i); }
// Stores the given sense whatever was there before; ToggleInvertDirection is the one that depends
// on the stored value.
HRESULT Ext::SetInvertDirection(unsigned char i) { return SetBoolean(this, kInvertDirection, i); }

// An inversion never written counts as TRUE, so the first toggle stores FALSE.
HRESULT Ext::ToggleInvertDirection()
{
    // The preset stands in for a missing value. From an unvalued attribute, the first call stores
    // FALSE, the second reads that FALSE and stores TRUE, and later calls alternate.
    unsigned char invert = TRUE;
    // The result is not tested because a read that finds nothing is an expected case; the caller
    // gets the result of the store instead.
    GetBoolean(this, kInvertDirection, invert, Keeps());
    return SetBoolean(this, kInvertDirection, invert ? FALSE : TRUE, WritesAlways());
}

HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }
HRESULT Ext::SetTransitionType(unsigned char i) { return SetBoolean(this, kTransitionType, i); }

// The mark comes first and whatever follows: a type asked for is an option the older generation
// cannot read, stored or not.
HRESULT Ext::SetHelixType(int i)
{
    // The outcome of the mark is not consulted, so the HRESULT returned speaks for the integer
    // store alone. A failure therefore does not mean that the feature was left unmarked.
    KVRYqbYqaFeatureCompatibility(KVRISpecObject_var(Feature(this))).MakeYqaYqbHzqbIncompatible();
    return SetInteger(this, kHelixType, i);
}
// The two options work together: the caller's integer stays untouched when no type is read, and
// the failure code tells that case apart from a stored type. Reading sets no compatibility mark.
HRESULT Ext::GetHelixType(int& o) { return GetInteger(this, kHelixType, o, Keeps() | EFailUnlessRead()); }
