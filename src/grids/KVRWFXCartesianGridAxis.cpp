// The cartesian grid's axis: its directions, derived from the support plane of the working
// support that owns the grid where they are missing.
#include "KVRWFXCartesianGridExt.h"

using Ext = KVRWFXCartesianGridExt;

Ext::Owner::Owner(KVRWFXCartesianGridExt*) {}
Ext::Owner::~Owner()
{
    if (configuration) configuration->Release();
}

void Ext::Normalize(KVRMathVector&) {}

HRESULT Ext::GetGridAxis(double&, double&, double&, KVRMathVector&, KVRMathVector&) { return E_NOTIMPL; }
HRESULT Ext::GetDirection(KVRIWFXDirection_var&) { return E_NOTIMPL; }
HRESULT Ext::GetPosition(KVRMathVector&) { return E_NOTIMPL; }
