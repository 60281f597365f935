#pragma once
// The type-object pattern: a feature keeps its kind's inputs on a sub-feature stored in one of its
// attributes ("TypeObject" of a circle, a sweep, a fillet). The kind layers reach it here and then
// apply the accessor kinds with the sub-feature as the feature they act on: a sub-feature is its own
// implementation object.

#include "KVRPylAttr.h"

namespace KVRPylTypeObject {

// The sub-feature `key` holds on the extended feature, read inside the exception frame; null
// without access, without value or for a null value.
inline KVRISpecObject_var Read(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key)
{
    KVRISpecObject_var typeObject;
    KVRPylAttr::GetFeature(ext, key, typeObject);
    return typeObject;
}

// Whether the kind code `key` holds is `kind`. -1 is no kind code, so an unvalued kind matches none;
// a null object reads as one without access.
inline KVRBoolean HasKind(const KVRBaseUnknown* object, const KVRPylAttr::Key& key, int kind)
{
    int stored = -1;
    KVRPylAttr::GetInteger(object, key, stored, KVRPylAttr::Keeps());
    return stored == kind ? TRUE : FALSE;
}

} // namespace KVRPylTypeObject
