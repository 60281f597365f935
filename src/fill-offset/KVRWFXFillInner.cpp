// The fill's inner contours: curves added to a chosen or an automatic contour, inserted, replaced
// and removed by position, their supports and continuities, and the closure check that decides
// where an automatic curve goes.
#include "KVRWFXFillExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXFill;
using Ext = KVRWFXFillExt;

HRESULT Ext::AddInnerBoundaryCurve(const KVRISpecObject_var&, int) { return E_NOTIMPL; }
HRESULT Ext::InsertInnerBoundaryCurveAfter(const KVRISpecObject_var&, int, int) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryCount(int&) { return E_NOTIMPL; }
HRESULT Ext::InsertInnerBoundaryCurveBefore(const KVRISpecObject_var&, int, int) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryCurvePosition(const KVRISpecObject_var&, const int&, int&) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryCurve(KVRISpecObject_var&, const int&, const int&) { return E_NOTIMPL; }
HRESULT Ext::RemoveInnerBoundaryCurve(int, int) { return E_NOTIMPL; }
HRESULT Ext::RemoveInnerBoundary(int) { return E_NOTIMPL; }
HRESULT Ext::ReplaceInnerBoundaryCurve(const KVRISpecObject_var&, int, int) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryCurveCount(int, int&) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryCurves(KVRListValKVRISpecObject_var&, KVRListValKVRISpecObject_var&, int)
{
    return E_NOTIMPL;
}
HRESULT Ext::SetInnerBoundarySupport(const KVRISpecObject_var&, const KVRISpecObject_var&, int)
{
    return E_NOTIMPL;
}
HRESULT Ext::GetInnerBoundarySupport(KVRISpecObject_var&, int, int) { return E_NOTIMPL; }
HRESULT Ext::RemoveInnerBoundarySupport(int, int) { return E_NOTIMPL; }
HRESULT Ext::ReplaceInnerBoundarySupport(const KVRISpecObject_var&, int, int) { return E_NOTIMPL; }
HRESULT Ext::GetInnerBoundaryContinuity(int&, int, int) { return E_NOTIMPL; }
HRESULT Ext::SetInnerBoundaryContinuity(int, int, int) { return E_NOTIMPL; }
HRESULT Ext::AddInnerBoundary() { return E_NOTIMPL; }

unsigned char Ext::CheckInnerContourClosure(const KVRListValKVRISpecObject_var&,
                                            const KVRListValKVRISpecObject_var&)
{
    return 0;
}
