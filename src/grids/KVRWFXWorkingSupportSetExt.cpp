#include "KVRWFXWorkingSupportSetExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXWorkingSupportSetExt, KVRIWFXWorkingSupportSet, TypeOfClass_CodeExtension,
                        KVRIWFXWorkingSupportSet::MetaObject(), "WFXWSupportSet")
KVRPYL_BOA_CREATOR(KVRIWFXWorkingSupportSet, KVRWFXWorkingSupportSetExt)

using Ext = KVRWFXWorkingSupportSetExt;

KVRListValKVRBaseUnknown_var* Ext::ListWorkingSupports() { return nullptr; }
HRESULT Ext::AddWorkingSupport(KVRBaseUnknown_var&, int) { return E_NOTIMPL; }
HRESULT Ext::GetActiveGrid(KVRIWFXWorkingSupport_var&) { return E_NOTIMPL; }
HRESULT Ext::SetActiveGrid(KVRBaseUnknown_var&) { return E_NOTIMPL; }
KVRBoolean Ext::IsActiveGrid(KVRBaseUnknown_var&) { return FALSE; }
HRESULT Ext::RemoveWorkingSupport(KVRBaseUnknown_var&) { return E_NOTIMPL; }
