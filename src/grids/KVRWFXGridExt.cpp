// The visibility bits of a grid.
#include "KVRWFXGridExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridExt, KVRIWFXGrid, TypeOfClass_CodeExtension, KVRIWFXGrid::MetaObject(),
                        "WFXGrid")
KVRPYL_BOA_CREATOR(KVRIWFXGrid, KVRWFXGridExt)

using Ext = KVRWFXGridExt;

int Ext::ReadBit(int) { return 0; }
HRESULT Ext::WriteBit(int, int) { return E_NOTIMPL; }

int Ext::GetVisibleFlag0() { return 0; }
HRESULT Ext::SetVisibleFlag0(int) { return E_NOTIMPL; }
HRESULT Ext::SetVisibleFlag2(int) { return E_NOTIMPL; }
int Ext::GetVisibleFlag2() { return 0; }
HRESULT Ext::SetVisibleFlag1(int) { return E_NOTIMPL; }
int Ext::GetVisibleFlag1() { return 0; }
