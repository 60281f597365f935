#pragma once
// What the circle kind extensions share. A circle ("WFXCircle") keeps its kind's inputs on a type
// object, a sub-feature stored in its "TypeObject"; every kind method reaches its attribute there.
// The accessor kinds apply unchanged with the type object as the feature they act on, with the
// circle kinds' own defaults: a feature getter keeps the caller's handle when nothing is read,
// booleans read FALSE, integers 0, orientations +1. No kind check is made: a kind's key is applied to
// whatever type object is stored.

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

namespace KVRPylCircleKind {

using KVRPylAttr::Key;

// The circle's type object, read inside the exception frame; null without access or value.
KVRISpecObject_var TypeObject(const KVRBaseUnknown* ext);

HRESULT GetFeature(const KVRBaseUnknown* ext, const Key& key, KVRISpecObject_var& out);
template <class H> HRESULT GetFeature(const KVRBaseUnknown* ext, const Key& key, H& out)
{
    return KVRPylAttr::GetFeature(TypeObject(ext).get(), key, out, KVRPylAttr::Keeps());
}
HRESULT SetFeature(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value);
HRESULT GetParameter(const KVRBaseUnknown* ext, const Key& key, KVRIKpvParm_var& out);
HRESULT SetParameter(const KVRBaseUnknown* ext, const Key& key, const KVRIKpvParm_var& value);
HRESULT GetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char& out,
                   KVRPylAttr::Marks marks = {});
HRESULT SetBoolean(const KVRBaseUnknown* ext, const Key& key, unsigned char value);
HRESULT GetInteger(const KVRBaseUnknown* ext, const Key& key, int& out);
HRESULT SetInteger(const KVRBaseUnknown* ext, const Key& key, int value, KVRPylAttr::Marks marks = {});
HRESULT GetReal(const KVRBaseUnknown* ext, const Key& key, double& out);
HRESULT SetReal(const KVRBaseUnknown* ext, const Key& key, double value);

// The orientation is stored as a boolean: TRUE stands for -1; FALSE, or nothing stored, for +1.
HRESULT GetOrientation(const KVRBaseUnknown* ext, const Key& key, int& out);
// Stores TRUE exactly for -1.
HRESULT SetOrientation(const KVRBaseUnknown* ext, const Key& key, int orientation);
// +1 becomes -1 and back; an orientation never written becomes -1.
HRESULT InvertOrientation(const KVRBaseUnknown* ext, const Key& key);

// --- the size literal: one "Radius" attribute, read as a radius or a diameter by "DiameterMode" ---
// The class's own GetDiameterMode, SetDiameterMode, GetRadius and GetDiameter are called through its
// interface, so a kind that refines one of them is obeyed here too.

template <class Ext> HRESULT GetRadius(Ext* ext, const Key& radius, KVRIKpvParm_var& out)
{
    unsigned char diameter = FALSE;
    ext->GetDiameterMode(diameter);
    if (diameter) return E_FAIL;
    return KVRPylCircleKind::GetParameter(ext, radius, out);
}

template <class Ext> HRESULT GetDiameter(Ext* ext, const Key& radius, KVRIKpvParm_var& out)
{
    unsigned char diameter = FALSE;
    ext->GetDiameterMode(diameter);
    if (!diameter) return E_FAIL;
    return KVRPylCircleKind::GetParameter(ext, radius, out);
}

// The literal and the mode go together: a mode the store refuses puts the former literal back.
template <class Ext> HRESULT SetSize(Ext* ext, const Key& radius, const KVRIKpvParm_var& value, bool diameter)
{
    KVRPylAttr::Undo undo;
    undo.Save(TypeObject(ext).get(), radius, KVRPylAttr::Held::Feature);
    const HRESULT written = KVRPylCircleKind::SetParameter(ext, radius, value);
    return FAILED(written) ? written : undo.Kept(ext->SetDiameterMode(diameter ? TRUE : FALSE));
}

template <class Ext> HRESULT SetRadius(Ext* ext, const Key& radius, const KVRIKpvParm_var& value)
{
    return SetSize(ext, radius, value, false);
}

template <class Ext> HRESULT SetDiameter(Ext* ext, const Key& radius, const KVRIKpvParm_var& value)
{
    return SetSize(ext, radius, value, true);
}

template <class Ext> HRESULT SetDiameterMode(Ext* ext, const Key& diameterMode, unsigned char mode)
{
    if (FAILED(KVRPylCircleKind::SetBoolean(ext, diameterMode, mode))) return E_FAIL;
    KVRIKpvParm_var literal;
    if (mode)
        ext->GetDiameter(literal);
    else
        ext->GetRadius(literal);
    // Named after the mode on every call, also when the mode was already stored.
    KVRPylAttr::RenameLiteral(literal, mode ? "Diameter" : "Radius");
    return S_OK;
}

} // namespace KVRPylCircleKind

// The common groups' methods of a kind class whose type object has the late type "WFX" + LateType,
// written once: the size literal's six and the geodesic option's three.
#define KVRPYL_CIRCLE_SIZE_METHODS(Class, LateType)                                                          \
    HRESULT Class::GetRadius(KVRIKpvParm_var& o)                                                             \
    {                                                                                                        \
        return KVRPylCircleKind::GetRadius(this, WFX_KEY(LateType, Radius), o);                              \
    }                                                                                                        \
    HRESULT Class::SetRadius(KVRIKpvParm_var i)                                                              \
    {                                                                                                        \
        return KVRPylCircleKind::SetRadius(this, WFX_KEY(LateType, Radius), i);                              \
    }                                                                                                        \
    HRESULT Class::GetDiameter(KVRIKpvParm_var& o)                                                           \
    {                                                                                                        \
        return KVRPylCircleKind::GetDiameter(this, WFX_KEY(LateType, Radius), o);                            \
    }                                                                                                        \
    HRESULT Class::SetDiameter(KVRIKpvParm_var i)                                                            \
    {                                                                                                        \
        return KVRPylCircleKind::SetDiameter(this, WFX_KEY(LateType, Radius), i);                            \
    }                                                                                                        \
    HRESULT Class::GetDiameterMode(unsigned char& o)                                                         \
    {                                                                                                        \
        return KVRPylCircleKind::GetBoolean(this, WFX_KEY(LateType, DiameterMode), o);                       \
    }                                                                                                        \
    HRESULT Class::SetDiameterMode(unsigned char i)                                                          \
    {                                                                                                        \
        return KVRPylCircleKind::SetDiameterMode(this, WFX_KEY(LateType, DiameterMode), i);                  \
    }

#define KVRPYL_CIRCLE_GEODESIC_METHODS(Class, LateType)                                                      \
    HRESULT Class::SetGeodesicOn()                                                                           \
    {                                                                                                        \
        return KVRPylCircleKind::SetBoolean(this, WFX_KEY(LateType, Geodesic), TRUE);                        \
    }                                                                                                        \
    HRESULT Class::SetGeodesicOff()                                                                          \
    {                                                                                                        \
        return KVRPylCircleKind::SetBoolean(this, WFX_KEY(LateType, Geodesic), FALSE);                       \
    }                                                                                                        \
    HRESULT Class::GetGeodesic(unsigned char& o)                                                             \
    {                                                                                                        \
        return KVRPylCircleKind::GetBoolean(this, WFX_KEY(LateType, Geodesic), o);                           \
    }

// The getter and setter of one feature input of the type object.
#define KVRPYL_CIRCLE_FEATURE_METHODS(Class, LateType, Attr)                                                 \
    HRESULT Class::Get##Attr(KVRISpecObject_var& o)                                                          \
    {                                                                                                        \
        return KVRPylCircleKind::GetFeature(this, WFX_KEY(LateType, Attr), o);                               \
    }                                                                                                        \
    HRESULT Class::Set##Attr(KVRISpecObject_var i)                                                           \
    {                                                                                                        \
        return KVRPylCircleKind::SetFeature(this, WFX_KEY(LateType, Attr), i);                               \
    }
