// A grid face's readers.
#include "KVRWFXGridFaceExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridFaceExt, KVRIWFXGridFace, TypeOfClass_CodeExtension,
                        KVRIWFXGridFace::MetaObject(), "WFXGridFace")
KVRPYL_BOA_CREATOR(KVRIWFXGridFace, KVRWFXGridFaceExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridFaceExt;

HRESULT Ext::GetReference(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetOffset(double&) { return E_NOTIMPL; }
HRESULT Ext::GetOffsetFromOrigin(double&) { return E_NOTIMPL; }
HRESULT Ext::IsOffsetFace() { return E_NOTIMPL; }
HRESULT Ext::GetDirection(KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::GetInvDirSet(KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::GetGridSubset(KVRIWFXGridSubset_var&) { return E_NOTIMPL; }
HRESULT Ext::GetGridSet(KVRIWFXGridSet_var&) { return E_NOTIMPL; }
