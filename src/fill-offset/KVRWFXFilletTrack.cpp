// The fillet's tracks: attributes of the fillet itself, reached through the tie of KVRIWFXFilletTrack.

#include "KVRWFXFilletBiTangentExt.h"

KVRPYL_TIE_CREATOR(KVRIWFXFilletTrack, KVRWFXFilletBiTangentExt, TypeOfClass_Tie, true)

using Ext = KVRWFXFilletBiTangentExt;

HRESULT Ext::GetTrackActivation(unsigned char& oActive)
{
    oActive = FALSE;
    return E_NOTIMPL;
}
HRESULT Ext::SetTrackActivation(unsigned char) { return E_NOTIMPL; }
HRESULT Ext::GetTrack1(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetTrack1(const KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetTrack2(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::SetTrack2(const KVRISpecObject_var&) { return E_NOTIMPL; }
