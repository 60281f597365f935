// The fill's passing constraints with the older single constraint, its continuity, deviation and
// deviation mode with the older tolerant mode, and its options.
#include "KVRWFXFillExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXFill;
using Ext = KVRWFXFillExt;

HRESULT Ext::GetContinuity(int&) { return E_NOTIMPL; }
HRESULT Ext::SetContinuity(int) { return E_NOTIMPL; }
HRESULT Ext::GetConstraint(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetConstraint(KVRISpecObject_var) { return E_NOTIMPL; }
HRESULT Ext::GetConstraints(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::AddConstraint(KVRISpecObject_var) { return E_NOTIMPL; }
HRESULT Ext::RemoveConstraint(int) { return E_NOTIMPL; }
HRESULT Ext::ReplaceConstraint(int, const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetPlaneOnly(KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::SetPlaneOnly(KVRBoolean) { return E_NOTIMPL; }
HRESULT Ext::SetTolerantMode(KVRBoolean) { return E_NOTIMPL; }
HRESULT Ext::GetTolerantMode(KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::SetDeviation(KVRIKpvParm_var) { return E_NOTIMPL; }
HRESULT Ext::GetDeviation(KVRIKpvParm_var&) { return E_NOTIMPL; }
HRESULT Ext::RemoveAllConstraints() { return E_NOTIMPL; }
HRESULT Ext::SetCanonicalShapeDetection(int) { return E_NOTIMPL; }
HRESULT Ext::GetCanonicalShapeDetection(int&) { return E_NOTIMPL; }
HRESULT Ext::SetDeviationMode(const int&) { return E_NOTIMPL; }
HRESULT Ext::GetDeviationMode(int&) { return E_NOTIMPL; }
HRESULT Ext::SetCheckTrimMode(const KVRBoolean&) { return E_NOTIMPL; }
HRESULT Ext::GetCheckTrimMode(KVRBoolean&) { return E_NOTIMPL; }
