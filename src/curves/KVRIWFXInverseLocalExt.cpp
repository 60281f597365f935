#include "KVRIWFXInverseLocalExt.h"

#include "KVRIWFXInverse.h"

KVRPYL_DEFINE_EXTENSION(KVRIWFXInverseLocalExt, KVRIWFXInverseLocal, TypeOfClass_CodeExtension,
                        KVRIWFXInverseLocal::MetaObject(), "WFXInverseLocal")
KVRPYL_BOA_CREATOR(KVRIWFXInverseLocal, KVRIWFXInverseLocalExt)

using Ext = KVRIWFXInverseLocalExt;

namespace {
// The feature as an inversion; dereferencing a null handle raises the null-handle error, which
// callers of a local inversion see as they see it from any handle.
KVRIWFXInverse_var Inversion(const KVRBaseUnknown* ext) { return KVRIWFXInverse_var(ext->GetImpl(0)); }
} // namespace

KVRISpecObject_var Ext::GetInverseElem() { return Inversion(this)->GetInverseElem(); }
int Ext::InvertOrientation() { return Inversion(this)->Invert(); }
