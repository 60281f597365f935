/*
 * Reads and writes the inputs of a mirror image, passing each call straight on to the attribute
 * helpers or to the bodies shared with the other transformations.
 */
#include "KVRWFXSymmetryExt.h"

#include "KVRPylAttr.h"
#include "KVRPylTransfoBodies.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSymmetryExt, KVRIWFXSymmetry, TypeOfClass_CodeExtension,
                        KVRIWFXSymmetry::MetaObject(), "WFXSymmetry")
KVRPYL_BOA_CREATOR(KVRIWFXSymmetry, KVRWFXSymmetryExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSymmetryExt;

HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }
HRESULT Ext::GetReference(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Symmetry, Reference), o); }
// Whether the reference is a point, a curve or a surface is not checked here; the helper's result
// is returned unchanged.
HRESULT Ext::SetReference(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Symmetry, Reference), i); }
HRESULT Ext::GetCreationMode(unsigned char& o) { return KVRPylTransfo::GetCreationMode(this, o); }
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }
