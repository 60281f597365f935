/*
 * Forwards each read and write of a circle kind's attribute to KVRPylAttr, with the circle's type
 * object in place of the circle. TypeObject fetches that sub-feature anew on each call, so a
 * replaced type object is used from the next call on. When there is none, a null pointer is passed
 * on and KVRPylAttr's result is returned as it is.
 */
#include "KVRPylCircleKind.h"

#include "KVRPylTypeObject.h"

namespace KVRPylCircleKind {

namespace {
// The accessor kinds act on the type object: it is its own implementation object.
const KVRBaseUnknown* On(const KVRISpecObject_var& typeObject) { return typeObject.get(); }
// TRUE stands for -1 and only -1 stores it; nothing stored reads +1.
constexpr KVRPylAttr::OrientationEncoding kOrientation{.plusOne = FALSE, .unvalued = 1, .exact = -1};
} // namespace

KVRISpecObject_var TypeObject(const KVRBaseUnknown* ext)
{
    return KVRPylTypeObject::Read(ext, WFX_KEY(Circle, TypeObject));
}

HRESULT GetFeature(const KVRBaseUnknown* ext, const Key& key, KVRISpecObject_var& out)
{
    // The handle TypeObject returns is a temporary that lives until the end of this statement,
    // which keeps the raw pointer from On valid during the call. The other accessors rely on the
    // same rule.
    return KVRPylAttr::GetFeature(On(TypeObject(ext)), key, out, KVRPylAttr::Keeps());
}

HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value)
{
    return KVRPylAttr::SetFeature(On(TypeObject(ext)), key, value);
}

HRESULT GetParameter(const KVRBaseUnknown* ext, const Key& key, KVRIKpvParm_var& out)
{
    // The parameter is read as a feature, in line with the Held::Feature under which SetSize saves
    // it.
    return KVRPylAttr::GetFeatureInFrame(On(TypeObject(ext)), key, out);
}

HRESULT SetParameter(const KVRBaseUnknown* ext, const Key& key, const KVRIKpvParm_var& value)
{
    return KVRPylAttr::SetParameter(On(TypeObject(ext)), key, value);
}

HRESULT GetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char& out, KVRPylAttr::Marks marks)
{
    return KVRPylAttr::GetBoolean(On(TypeObject(ext)), key, out, marks);
}

HRESULT SetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char value)
{
    return KVRPylAttr::SetBoolean(On(TypeObject(ext)), key, value);
}

HRESULT GetInteger(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    return KVRPylAttr::GetInteger(On(TypeObject(ext)), key, out);
}

HRESULT SetInteger(const KVRBaseUnknown* ext, const Key& key, int value, KVRPylAttr::Marks marks)
{
    return KVRPylAttr::SetInteger(On(TypeObject(ext)), key, value, marks);
}

HRESULT GetReal(const KVRBaseUnknown* ext, const Key& key, double& out)
{
    return KVRPylAttr::GetReal(On(TypeObject(ext)), key, out);
}

HRESULT SetReal(const KVRBaseUnknown* ext, const Key& key, double value)
{
    return KVRPylAttr::SetReal(On(TypeObject(ext)), key, value);
}

HRESULT GetOrientation(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    return KVRPylAttr::GetOrientation(On(TypeObject(ext)), key, kOrientation, out);
}

HRESULT SetOrientation(const KVRBaseUnknown* ext, const Key& key, int orientation)
{
    // With this encoding -1 round-trips, but -2 or 0 is stored as FALSE and reads back as +1.
    return KVRPylAttr::SetOrientation(On(TypeObject(ext)), key, kOrientation, orientation);
}

HRESULT InvertOrientation(const KVRBaseUnknown* ext, const Key& key)
{
    unsigned char inverted = FALSE;
    // The result of the read is not looked at: with nothing stored, `inverted` is FALSE and TRUE
    // is written, which is -1. A second call finds TRUE and writes FALSE, back to +1. Only the
    // write's result reaches the caller.
    KVRPylCircleKind::GetBoolean(ext, key, inverted);
    return KVRPylCircleKind::SetBoolean(ext, key, inverted ? FALSE : TRUE);
}

} // namespace KVRPylCircleKind
