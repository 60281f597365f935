#include "KVRWFXWorkingSupportExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXWorkingSupportExt, KVRIWFXWorkingSupport, TypeOfClass_CodeExtension,
                        KVRIWFXWorkingSupport::MetaObject(), "WFXWSupport")
KVRPYL_BOA_CREATOR(KVRIWFXWorkingSupport, KVRWFXWorkingSupportExt)

using Ext = KVRWFXWorkingSupportExt;

HRESULT Ext::ValidateElementOnSupport(const KVRISpecObject_var&) { return E_NOTIMPL; }

KVRBoolean Ext::IsActive() { return FALSE; }
HRESULT Ext::GetSupport(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetSupport(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetRefPoint(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetOriginPoint(KVRMathPoint&) { return E_NOTIMPL; }
HRESULT Ext::SetRefPoint(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetGridType(int&) { return E_NOTIMPL; }
HRESULT Ext::SetGridType(int) { return E_NOTIMPL; }
HRESULT Ext::GetGridIn(KVRIWFXGrid_var&) { return E_NOTIMPL; }
HRESULT Ext::GetGeometricData(KVRISpecObject_var&, int) { return E_NOTIMPL; }
HRESULT Ext::SetOnSupport(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::ListElementsOnSupport(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }
