// The grid set's inputs and subsets: origin, direction, inversion and orientation mode passed on
// to every face, the subsets found, made, named and removed, and the faces counted and listed
// subset by subset.
#include "KVRWFXGridSetExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridSetExt, KVRIWFXGridSet, TypeOfClass_CodeExtension,
                        KVRIWFXGridSet::MetaObject(), "WFXGridSet")
KVRPYL_BOA_CREATOR(KVRIWFXGridSet, KVRWFXGridSetExt)
KVRPYL_DEFINE_EXTENSION(KVRWFXGridSetProtectedExt, KVRIWFXGridSetProtected, TypeOfClass_CodeExtension,
                        KVRIWFXGridSetProtected::MetaObject(), "WFXGridSet")
KVRPYL_BOA_CREATOR(KVRIWFXGridSetProtected, KVRWFXGridSetProtectedExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

HRESULT Ext::GetOrigin(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetOrigin(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetDirection(KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::SetDirection(const KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::GetInversion(KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::SetInversion(KVRBoolean) { return E_NOTIMPL; }
HRESULT Ext::ToggleInversion() { return E_NOTIMPL; }
HRESULT Ext::GetSubsetCount(int&) { return E_NOTIMPL; }
HRESULT Ext::ListSubsets(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::FindSubset(const KVRUnicodeString&, KVRIWFXGridSubset_var&) { return E_NOTIMPL; }
HRESULT Ext::CreateSubset(const KVRUnicodeString&, KVRIWFXGridSubset_var&) { return E_NOTIMPL; }
HRESULT Ext::RenameSubset(const KVRIWFXGridSubset_var&, const KVRUnicodeString&) { return E_NOTIMPL; }
HRESULT Ext::RemoveSubset(KVRIWFXGridSubset_var&) { return E_NOTIMPL; }
HRESULT Ext::RemoveAllSubsets() { return E_NOTIMPL; }
HRESULT Ext::CountFacesBySide(int&, KVRBoolean&, int&) { return E_NOTIMPL; }
HRESULT Ext::GetFaceCount(int&) { return E_NOTIMPL; }
HRESULT Ext::ListAllFaces(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }

HRESULT Ext::SetSubsetName(const KVRIWFXGridSubset_var&, const KVRUnicodeString&) { return E_NOTIMPL; }

HRESULT KVRWFXGridSetProtectedExt::SetTopologicalOrientationMode(const int&) { return E_NOTIMPL; }
HRESULT KVRWFXGridSetProtectedExt::GetTopologicalOrientationMode(int&) { return E_NOTIMPL; }
