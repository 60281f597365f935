#pragma once
// The kind layer of the fillets: the bi-tangent and the tri-tangent interfaces read and write the
// attributes of their own kind on whatever sub-feature the fillet's TypeObject holds, and never look
// at the fillet's Type. Each accessor takes the type object as the feature the accessor kinds act
// on; without one (not valued, null, or no access on the fillet) it reads as a type object without
// attribute access: the getters give their defaults, the setters E_FAIL.
//
// What differs between the two kinds:
//
//     kind          unvalued orientation   inverts through (getter/setter slots)   SupportsTrim
//     bi-tangent    -1                     9/10, 11/12                              hold-trim fallback
//     tri-tangent   +1                     7/8, 9/10, 11/12                         an input of its own
//
// An orientation is stored as a boolean, TRUE for +1: -1 stores FALSE and every other value TRUE.

#include "KVRPylAttr.h"
#include "KVRPylTypeObject.h"

#include <type_traits>

namespace KVRPylFilletKind {

inline const KVRPylAttr::Key kTypeObject = WFX_KEY(Fillet, TypeObject);

// The quiet form: the type object, null when there is none to be had.
inline KVRISpecObject_var TypeObject(const KVRBaseUnknown* ext)
{
    return KVRPylTypeObject::Read(ext, kTypeObject);
}
// The checked form: E_FAIL with a null handle when there is no type object.
inline HRESULT GetFilletTypeObject(const KVRBaseUnknown* ext, KVRISpecObject_var& out)
{
    out = TypeObject(ext);
    return out ? S_OK : E_FAIL;
}

class Kind {
public:
    constexpr explicit Kind(int unvaluedOrientation) : orientation_{TRUE, unvaluedOrientation, -1} {}

    // Feature reads clear the handle; S_OK always. A stored feature is viewed as the handle's
    // interface inside the exception frame: one whose query raises reads as null.
    template <class I>
    HRESULT GetFeature(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, KVR_var<I>& out) const
    {
        if constexpr (std::is_same_v<I, KVRISpecObject>)
            return KVRPylAttr::GetFeature(TypeObject(ext).get(), key, out);
        else
            return KVRPylAttr::GetFeatureInFrame(TypeObject(ext).get(), key, out);
    }
    // Written every time, a null handle too; E_FAIL without access or attribute set, else the
    // store's result. A parameter or law is taken as a feature inside the exception frame.
    template <class I>
    HRESULT SetFeature(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, const KVR_var<I>& value) const
    {
        if constexpr (std::is_same_v<I, KVRISpecObject>)
            return KVRPylAttr::SetFeature(TypeObject(ext).get(), key, value);
        else
            return KVRPylAttr::SetFeature(TypeObject(ext).get(), key,
                                          KVRPylAttr::Query<KVRISpecObject>(value.get()));
    }
    // Always written, the unvalued reading when nothing is read; S_OK always.
    HRESULT GetOrientation(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int& out) const
    {
        return KVRPylAttr::GetOrientation(TypeObject(ext).get(), key, orientation_, out);
    }
    // Written on change; E_FAIL without access or key, else the store's result.
    HRESULT SetOrientation(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int value) const
    {
        return KVRPylAttr::SetOrientation(TypeObject(ext).get(), key, orientation_, value);
    }
    // Always written, 0 when nothing is read; S_OK always.
    HRESULT GetInteger(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int& out) const
    {
        return KVRPylAttr::GetInteger(TypeObject(ext).get(), key, out);
    }
    // Written on change; E_FAIL without access, else the store's result.
    HRESULT SetInteger(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int value) const
    {
        return KVRPylAttr::SetInteger(TypeObject(ext).get(), key, value);
    }

private:
    KVRPylAttr::OrientationEncoding orientation_;
};

inline constexpr Kind kBiTangent{-1};
inline constexpr Kind kTriTangent{1};

} // namespace KVRPylFilletKind
