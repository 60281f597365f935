// The properties flag of a grid, held by the extension object: 1 on every new object, kept while
// the platform keeps that object, never written into the feature.
#include "KVRWFXGridPropertiesExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridPropertiesExt, KVRBaseUnknown, TypeOfClass_DataExtension,
                        KVRBaseUnknown::MetaObject(), "WFXGrid")
// A feature's live tie is handed out again, so the flag lives as long as the platform keeps it.
KVRPYL_TIE_CREATOR(KVRIWFXGridProperties, KVRWFXGridPropertiesExt, TypeOfClass_Tie, true)

using Ext = KVRWFXGridPropertiesExt;

HRESULT Ext::SetPropertiesFlag(const unsigned char& iFlag)
{
    propertiesFlag_ = iFlag;
    return S_OK;
}

HRESULT Ext::GetPropertiesFlag(unsigned char& oFlag)
{
    oFlag = propertiesFlag_;
    return S_OK;
}
