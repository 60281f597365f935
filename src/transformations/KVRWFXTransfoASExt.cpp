#include "KVRWFXTransfoASExt.h"

#include "KVRAxisSystemTopology.h"
#include "KVRError.h"
#include "KVRIGeometricalElement.h"
#include "KVRIWFXTransfo.h"
#include "KVRPylErrors.h"

#include <algorithm>
#include <memory>
#include <vector>

KVRPYL_DEFINE_EXTENSION(KVRWFXTransfoASExt, KVRIYw3DAxisSystem, TypeOfClass_CodeExtension,
                        KVRIYw3DAxisSystem::MetaObject(), "WFXTranslate", "WFXRotate", "WFXSymmetry",
                        "WFXAxisToAxis")
KVRPYL_BOA_CREATOR(KVRIYw3DAxisSystem, KVRWFXTransfoASExt)

using Ext = KVRWFXTransfoASExt;

namespace {
// Whether the chain of transformed elements that starts at `element` comes back to one of its
// features: the view of such an element would read itself without end.
bool LeadsBack(const KVRBaseUnknown* feature, KVRISpecObject_var element)
{
    std::vector<const KVRBaseUnknown*> seen{KVRIdentity(feature)};
    while (element) {
        const KVRBaseUnknown* identity = KVRIdentity(element.get());
        if (std::find(seen.begin(), seen.end(), identity) != seen.end()) return true;
        seen.push_back(identity);
        const KVRIWFXTransfo_var next(element);
        if (!next) return false;
        element = nullptr;
        next->GetElemToTransfo(element);
    }
    return false;
}
} // namespace

KVRIYw3DAxisSystem_var Ext::Element() const
{
    const KVRIWFXTransfo_var transfo(GetImpl(0));
    if (!transfo) return {};
    KVRISpecObject_var element;
    transfo->GetElemToTransfo(element);
    if (LeadsBack(GetImpl(0), element)) return {};
    return KVRIYw3DAxisSystem_var(element);
}

HRESULT Ext::Transformation(KVRMathTransformation& oTransfo) const
{
    // The transformation may read this very view again (a reference axis that is the feature
    // itself): such a transformation has no value, and reading it again would never end.
    thread_local std::vector<const KVRBaseUnknown*> computing;
    const KVRBaseUnknown* feature = KVRIdentity(this);
    if (std::find(computing.begin(), computing.end(), feature) != computing.end()) return E_FAIL;
    computing.push_back(feature);
    struct Done {
        ~Done() { computing.pop_back(); }
    } done;
    const KVRIWFXTransfo_var transfo(GetImpl(0));
    return transfo ? transfo->GetTransfoMatrix(oTransfo) : E_FAIL;
}

// When the element cannot give a value, its failure is returned as it stands: transforming the
// caller's own values would report them as the axis system's.
HRESULT Ext::GetOrigin(KVRMathPoint& oOrigin)
{
    const KVRIYw3DAxisSystem_var element = Element();
    if (!element) return E_FAIL;
    if (const HRESULT hr = element->GetOrigin(oOrigin); FAILED(hr)) return hr;
    KVRMathTransformation transformation;
    if (const HRESULT hr = Transformation(transformation); FAILED(hr)) return hr;
    oOrigin = transformation * oOrigin;
    return S_OK;
}

HRESULT Ext::GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond)
{
    const KVRIYw3DAxisSystem_var element = Element();
    if (!element) return E_FAIL;
    if (const HRESULT hr = element->GetVectors(oFirst, oSecond); FAILED(hr)) return hr;
    KVRMathTransformation transformation;
    if (const HRESULT hr = Transformation(transformation); FAILED(hr)) return hr;
    oFirst = transformation * oFirst;
    oSecond = transformation * oSecond;
    return S_OK;
}

// A broken transformation (a rotation without an axis) reads as a failure, the axis untouched;
// other platform errors pass.
HRESULT Ext::GetMathAxis(KVRMathAxis& oAxis)
{
    try {
        const KVRIYw3DAxisSystem_var element = Element();
        if (!element) return E_FAIL;
        KVRMathAxis axis;
        if (const HRESULT hr = element->GetMathAxis(axis); FAILED(hr)) return hr;
        KVRMathTransformation transformation;
        if (const HRESULT hr = Transformation(transformation); FAILED(hr)) return hr;
        oAxis.SetOrigin(transformation * axis.GetOrigin());
        oAxis.SetDirections(transformation * axis.GetFirstDirection(),
                            transformation * axis.GetSecondDirection(),
                            transformation * axis.GetThirdDirection());
        return S_OK;
    } catch (const KVRError::ThrowSmartPtr& caught) {
        // Asked through the base: the error class's own type information stays in the platform.
        const KVRBaseUnknown* error = caught.get();
        if (!error || !error->IsAKindOf("KVRPylInternalError")) throw;
        KVRXHContextCxx frame;
        frame.CatchBlockProlog(caught);
        frame.Flush();
        return E_FAIL;
    }
}

// Forwarded as they are; the element's answer is not the view's.
template <class Call> HRESULT Ext::Forward(Call call) const
{
    const KVRIYw3DAxisSystem_var element = Element();
    if (!element) return E_FAIL;
    call(*element);
    return S_OK;
}

HRESULT Ext::GetOriginPoint(KVRISpecObject_var& o)
{
    return Forward([&](KVRIYw3DAxisSystem& element) { element.GetOriginPoint(o); });
}
HRESULT Ext::GetAxisDirection(int i, KVRISpecObject_var& o)
{
    return Forward([&](KVRIYw3DAxisSystem& element) { element.GetAxisDirection(i, o); });
}
HRESULT Ext::GetPlaneElement(int i, KVRISpecObject_var& o)
{
    return Forward([&](KVRIYw3DAxisSystem& element) { element.GetPlaneElement(i, o); });
}
HRESULT Ext::GetReferenceAxis(KVRISpecObject_var& o)
{
    return Forward([&](KVRIYw3DAxisSystem& element) { element.GetReferenceAxis(o); });
}

HRESULT Ext::RefreshLineType()
{
    int code = KVRPylAxisSystem::kInvalid;
    IsDirectAxis(code);
    KVRBoolean current = FALSE;
    IsCurrentAxisSystem(current);
    KVRPylAxisSystem::ApplyLineType(this, code, current);
    return E_FAIL;
}

// --- B-rep of the elements of the feature's own result ---

HRESULT Ext::ResultBRep(int dimension, int position, KVRIBRepAccess_var& oBRep) const
{
    oBRep = nullptr;
    const KVRIGeometricalElement_var geometrical(GetImpl(0));
    if (!geometrical) return E_FAIL;
    KVRBody_var body;
    geometrical->GetResultBody(body);
    if (!body) return E_FAIL;
    const std::unique_ptr<KVRCellHashTable> cells(body->GetCellsOfDimension(dimension));
    if (!cells || cells->Size() == 0) return E_FAIL;
    KVRCell* cell = cells->Get(position);
    if (!cell) return E_FAIL;
    oBRep = KVRBRepDecode(cell, geometrical.get());
    return oBRep ? S_OK : E_FAIL;
}

HRESULT Ext::GetOriginBRep(KVRIBRepAccess_var& oBRep) { return ResultBRep(0, 0, oBRep); }

// Edges of an axis-system result: the three axes at 0, 3 and 6.
HRESULT Ext::GetAxisBRep(int iAxis, KVRIBRepAccess_var& oBRep)
{
    const int position = iAxis == 2 ? 3 : iAxis == 3 ? 6 : 0;
    return ResultBRep(1, position, oBRep);
}

// Faces: planes 1 and 2 at their own positions, any other plane at 0.
HRESULT Ext::GetPlaneBRep(int iPlane, KVRIBRepAccess_var& oBRep)
{
    const int position = iPlane == 1 || iPlane == 2 ? iPlane : 0;
    return ResultBRep(2, position, oBRep);
}

// --- the current axis system, asked of this object ---

HRESULT Ext::IsCurrentAxisSystem(KVRBoolean& oCurrent)
{
    return KVRPylAxisSystem::IsCurrentAxisSystem(this, oCurrent);
}
HRESULT Ext::IsDirectAxis(int& oCode) { return KVRPylAxisSystem::IsDirectAxis(*this, oCode); }
HRESULT Ext::GetAxisSystemElementName(const KVRCell_var& iElement, KVRUnicodeString& oName)
{
    return KVRPylAxisSystem::GetAxisSystemElementName(GetImpl(0), iElement, oName);
}
HRESULT Ext::SetCurrentAxisSystem(KVRBoolean iCurrent)
{
    return KVRPylAxisSystem::SetCurrentAxisSystem(this, *this, iCurrent);
}
