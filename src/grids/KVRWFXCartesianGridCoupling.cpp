// The coupling of the cartesian grid's steps 3 and 4 to steps 1 and 2.
#include "KVRWFXCartesianGridExt.h"

using Ext = KVRWFXCartesianGridExt;

KVRBoolean Ext::IsStepsCoupled() { return FALSE; }
HRESULT Ext::SetStepsCoupled(int) { return E_NOTIMPL; }
