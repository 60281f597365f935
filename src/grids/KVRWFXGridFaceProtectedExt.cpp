// A grid face's writers and the getters of its step parameter, side and orientation mode.
#include "KVRWFXGridFaceProtectedExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridFaceProtectedExt, KVRIWFXGridFaceProtected, TypeOfClass_CodeExtension,
                        KVRIWFXGridFaceProtected::MetaObject(), "WFXGridFace")
KVRPYL_BOA_CREATOR(KVRIWFXGridFaceProtected, KVRWFXGridFaceProtectedExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridFaceProtectedExt;

HRESULT Ext::SetReference(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetOffsetValue(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetOffsetValue(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetPositiveOffset(KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::SetPositiveOffset(KVRBoolean) { return E_NOTIMPL; }
HRESULT Ext::SetDirection(const KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::SetInvDirSet(KVRBoolean) { return E_NOTIMPL; }
HRESULT Ext::SetTopologicalOrientationMode(const int&) { return E_NOTIMPL; }
HRESULT Ext::GetTopologicalOrientationMode(int&) { return E_NOTIMPL; }
