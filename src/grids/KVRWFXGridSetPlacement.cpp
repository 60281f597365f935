// The placement of single faces: found at an offset, inserted at an offset or next to a
// neighbour, added beyond the outermost face of a side, moved into another subset and removed, with
// the neighbours re-linked so that the faces beyond keep their steps.
#include "KVRWFXGridSetExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

HRESULT Ext::FindFaceAtOffset(double, KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::InsertFaceAtOffset(double, const KVRIWFXGridSubset_var&, KVRISpecObject_var&)
{
    return E_NOTIMPL;
}
HRESULT Ext::InsertFaceNextTo(KVRBoolean, KVRBoolean, double, const KVRIWFXGridSubset_var&,
                              KVRISpecObject_var&, KVRISpecObject_var)
{
    return E_NOTIMPL;
}
HRESULT Ext::AddOuterFace(double, const KVRIWFXGridSubset_var&, KVRBoolean, KVRISpecObject_var&)
{
    return E_NOTIMPL;
}
HRESULT Ext::MoveFaceToSubset(KVRISpecObject_var, KVRIWFXGridSubset_var) { return E_NOTIMPL; }
HRESULT Ext::RemoveFace(KVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::RemoveOuterFaces(int, int) { return E_NOTIMPL; }

HRESULT Ext::ReadFaceInputs(FaceInputs&) { return E_NOTIMPL; }
HRESULT Ext::SetUpFace(const KVRISpecObject_var&, const FaceInputs&, const KVRIKpvParm_var&, KVRBoolean,
                       const KVRISpecObject_var&)
{
    return E_NOTIMPL;
}
HRESULT Ext::MoveFaceIntoSubset(const KVRISpecObject_var&, const KVRIWFXGridSubset_var&, int)
{
    return E_NOTIMPL;
}
HRESULT Ext::InsertFaceInSubsetByOffset(const KVRIWFXGridSubset_var&, const KVRISpecObject_var&, double)
{
    return E_NOTIMPL;
}
HRESULT Ext::FindInsertionNeighbours(double, KVRISpecObject_var&, double&, KVRISpecObject_var&, double&,
                                     KVRISpecObject_var&, double&)
{
    return E_NOTIMPL;
}
HRESULT Ext::ListFacesReferencing(const KVRISpecObject_var&, KVRListValKVRISpecObject_var&)
{
    return E_NOTIMPL;
}
