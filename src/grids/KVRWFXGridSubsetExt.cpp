// A grid subset's readers.
#include "KVRWFXGridSubsetExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridSubsetExt, KVRIWFXGridSubset, TypeOfClass_CodeExtension,
                        KVRIWFXGridSubset::MetaObject(), "WFXGridSubset")
KVRPYL_BOA_CREATOR(KVRIWFXGridSubset, KVRWFXGridSubsetExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSubsetExt;

HRESULT Ext::GetFaceName(KVRUnicodeString&) { return E_NOTIMPL; }
HRESULT Ext::GetFacesBySide(KVRListValKVRISpecObject_var&, KVRIWFXGridFace_var&,
                            KVRListValKVRISpecObject_var&, KVRRawColldouble&, KVRRawColldouble&)
{
    return E_NOTIMPL;
}
HRESULT Ext::GetFacesWithOffsets(KVRListValKVRISpecObject_var&, KVRRawColldouble&) { return E_NOTIMPL; }
HRESULT Ext::GetFaces(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::CountFacesBySide(int&, KVRBoolean&, int&) { return E_NOTIMPL; }
HRESULT Ext::GetFaceCount(int&) { return E_NOTIMPL; }
HRESULT Ext::GetGridSet(KVRIWFXGridSet_var&) { return E_NOTIMPL; }
