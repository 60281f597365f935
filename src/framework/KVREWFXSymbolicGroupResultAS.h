#pragma once
// A symbolic group result whose result is a coordinate system, seen as an axis system: its axis,
// origin and first two vectors, and the names of its elements. Everything else is refused.

#include "KVRPylAxisSystem.h"
#include "KVRPylExtension.h"

class KVREWFXSymbolicGroupResultAS : public KVRPylAxisSystemSlots<KVRPylAxisSystem::Failure> {
    KVRPYL_DECLARE_EXTENSION(KVREWFXSymbolicGroupResultAS)
public:
    HRESULT GetOrigin(KVRMathPoint& oOrigin) override;
    HRESULT GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond) override;
    HRESULT GetMathAxis(KVRMathAxis& oAxis) override;
    HRESULT GetOriginBRep(KVRIBRepAccess_var& oBRep) override;
    HRESULT GetAxisBRep(int iAxis, KVRIBRepAccess_var& oBRep) override;
    HRESULT GetPlaneBRep(int iPlane, KVRIBRepAccess_var& oBRep) override;
    HRESULT IsCurrentAxisSystem(KVRBoolean& oCurrent) override;
    HRESULT GetAxisSystemElementName(const KVRCell_var& iElement, KVRUnicodeString& oName) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIYw3DAxisSystem, KVREWFXSymbolicGroupResultAS)
