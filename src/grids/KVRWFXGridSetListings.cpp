// The grid set's listings: its faces side by side and in order of offset, following their
// references from the outermost faces; the outermost faces, shown or not; the emptying of its
// lists; and the migration of the older single-subset layout.
#include "KVRWFXGridSetExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

HRESULT Ext::ListSideFacesWithOffsets(KVRListValKVRISpecObject_var&, KVRIWFXGridFace_var&,
                                      KVRListValKVRISpecObject_var&, KVRRawColldouble&, KVRRawColldouble&)
{
    return E_NOTIMPL;
}
HRESULT Ext::ListSideFaces(KVRListValKVRISpecObject_var&, KVRIWFXGridFace_var&, KVRListValKVRISpecObject_var&)
{
    return E_NOTIMPL;
}
HRESULT Ext::ListFacesWithOffsets(KVRListValKVRISpecObject_var&, KVRRawColldouble&) { return E_NOTIMPL; }
HRESULT Ext::ListFaces(KVRListValKVRISpecObject_var&) { return E_NOTIMPL; }
HRESULT Ext::GetExtremeFaces(KVRISpecObject_var&, KVRISpecObject_var&, double&, double&) { return E_NOTIMPL; }
HRESULT Ext::GetExtremeShownFaces(KVRISpecObject_var&, KVRISpecObject_var&, double&, double&)
{
    return E_NOTIMPL;
}
HRESULT Ext::ClearFacesAndSteps() { return E_NOTIMPL; }

HRESULT Ext::GetSubsetExtremeFaces(const KVRIWFXGridSubset_var&, KVRISpecObject_var&, KVRISpecObject_var&,
                                   double&, double&)
{
    return E_NOTIMPL;
}
HRESULT Ext::GetSubsetExtremeShownFaces(const KVRIWFXGridSubset_var&, KVRISpecObject_var&,
                                        KVRISpecObject_var&, double&, double&)
{
    return E_NOTIMPL;
}
HRESULT Ext::NeedsStepMigration() { return E_NOTIMPL; }
HRESULT Ext::MigrateStepLayout() { return E_NOTIMPL; }
