// The cartesian grid's stored settings: parameter lists, triples, labels, orientations, types.
#include "KVRWFXCartesianGridExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCartesianGridExt, KVRIWFXCartesianGrid, TypeOfClass_CodeExtension,
                        KVRIWFXCartesianGrid::MetaObject(), "WFXCartGrid")
KVRPYL_BOA_CREATOR(KVRIWFXCartesianGrid, KVRWFXCartesianGridExt)

using Ext = KVRWFXCartesianGridExt;

HRESULT Ext::GetListParameter(const KVRPylAttr::Key&, int, KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetListParameter(const KVRPylAttr::Key&, int, const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::WriteTriple(const KVRPylAttr::Key&, double, double, double) { return E_NOTIMPL; }

HRESULT Ext::SetAxisOrigin(double, double, double) { return E_NOTIMPL; }
HRESULT Ext::UnsetAxisOrigin() { return E_NOTIMPL; }
HRESULT Ext::SetDirection(const KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::SetPosition(double, double, double) { return E_NOTIMPL; }
int Ext::GetGridParams() { return 0; }
HRESULT Ext::SetGridParams(int) { return E_NOTIMPL; }
HRESULT Ext::GetStep1Value(double&) { return E_NOTIMPL; }
HRESULT Ext::GetStep1(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetStep1(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetStep2Value(int&) { return E_NOTIMPL; }
HRESULT Ext::GetStep2(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetStep2(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetStep3Value(double&) { return E_NOTIMPL; }
HRESULT Ext::GetStep3(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetStep3(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetStep4Value(int&) { return E_NOTIMPL; }
HRESULT Ext::GetStep4(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetStep4(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetLabels(int, const KVRUnicodeString&, const KVRUnicodeString&) { return E_NOTIMPL; }
HRESULT Ext::GetLabels(int&, KVRUnicodeString&, KVRUnicodeString&) { return E_NOTIMPL; }
HRESULT Ext::GetRange1(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetRange1(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetRange2(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::SetRange2(const KVRIKpvParm_var&) { return E_NOTIMPL; }
int Ext::GetOrientation1() { return 0; }
HRESULT Ext::SetOrientation1(int) { return E_NOTIMPL; }
int Ext::GetOrientation2() { return 0; }
HRESULT Ext::SetOrientation2(int) { return E_NOTIMPL; }
HRESULT Ext::GetOriginForRanges(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetOriginForRanges(const KVRISpecObject_var&) { return E_NOTIMPL; }
int Ext::GetType() { return 0; }
HRESULT Ext::SetType(int) { return E_NOTIMPL; }
HRESULT Ext::SetLabelHeight(const KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::GetLabelHeight(KVRIKpvParm_var&) { return E_NOTIMPL; }
