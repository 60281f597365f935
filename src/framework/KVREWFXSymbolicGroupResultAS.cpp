/*
 * Answers axis queries from the coordinate system held in the result body of the extended object.
 * GetMathAxis does the lookup; GetOrigin and GetVectors build on it and write the caller's
 * arguments only when it succeeds. The B-rep, current-system and naming calls hand over to the
 * shared helpers in KVRPylAxisSystem.
 */
#include "KVREWFXSymbolicGroupResultAS.h"

#include "KVRCoordinateSystem.h"
#include "KVRError.h"
#include "KVRIGeometricalElement.h"

KVRPYL_DEFINE_EXTENSION(KVREWFXSymbolicGroupResultAS, KVRIYw3DAxisSystem, TypeOfClass_CodeExtension,
                        KVRIYw3DAxisSystem::MetaObject(), "WFXSymbolicGroupResult")
KVRPYL_BOA_CREATOR(KVRIYw3DAxisSystem, KVREWFXSymbolicGroupResultAS)

using Ext = KVREWFXSymbolicGroupResultAS;
using namespace KVRPylAxisSystem;

HRESULT Ext::GetMathAxis(KVRMathAxis& oAxis)
{
    // Stays E_FAIL if the object has no geometrical interface or its body yields no coordinate
    // system; otherwise GetAxis decides the result, and with it that of GetOrigin and GetVectors.
    HRESULT hr = E_FAIL;
    KVRRunInFrame([&] {
        const KVRIGeometricalElement_var geometrical(GetImpl(0));
        if (!geometrical) return;
        KVRBody_var body;
        geometrical->GetResultBody(body);
        const KVRCoordinateSystem_var system(body);
        if (system) hr = system->GetAxis(oAxis);
    });
    return hr;
}

HRESULT Ext::GetOrigin(KVRMathPoint& oOrigin)
{
    KVRMathAxis axis;
    const HRESULT hr = GetMathAxis(axis);
    if (SUCCEEDED(hr)) oOrigin = axis.GetOrigin();
    return hr;
}

HRESULT Ext::GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond)
{
    KVRMathAxis axis;
    const HRESULT hr = GetMathAxis(axis);
    if (SUCCEEDED(hr)) {
        oFirst = axis.GetFirstDirection();
        oSecond = axis.GetSecondDirection();
    }
    return hr;
}

HRESULT Ext::GetOriginBRep(KVRIBRepAccess_var& o) { return ReturnNotImplemented(o); }
HRESULT Ext::GetAxisBRep(int i, KVRIBRepAccess_var& o) { return ReturnNotImplemented(i, o); }
HRESULT Ext::GetPlaneBRep(int i, KVRIBRepAccess_var& o) { return ReturnNotImplemented(i, o); }
HRESULT Ext::IsCurrentAxisSystem(KVRBoolean& oCurrent) { return ReturnNotCurrent(oCurrent); }

HRESULT Ext::GetAxisSystemElementName(const KVRCell_var& iElement, KVRUnicodeString& oName)
{
    return KVRPylAxisSystem::GetAxisSystemElementName(GetImpl(0), iElement, oName);
}
