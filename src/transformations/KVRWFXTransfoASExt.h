#pragma once
// The axis system a translate, rotate, symmetry or axis-to-axis feature makes of the axis system it
// transforms: the element's origin, vectors and axis moved by the feature's transformation, the
// element's other readings forwarded, B-rep access to the elements of the feature's own result,
// and the current-axis-system flag with its line type. The events name this object.

#include "KVRPylAxisSystem.h"
#include "KVRPylExtension.h"

class KVRWFXTransfoASExt : public KVRPylAxisSystemSlots<KVRPylAxisSystem::Failure> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTransfoASExt)
public:
    HRESULT GetOrigin(KVRMathPoint& oOrigin) override;
    HRESULT GetVectors(KVRMathVector& oFirst, KVRMathVector& oSecond) override;
    HRESULT GetMathAxis(KVRMathAxis& oAxis) override;
    HRESULT GetOriginPoint(KVRISpecObject_var& oPoint) override;
    HRESULT GetAxisDirection(int iAxis, KVRISpecObject_var& oDirection) override;
    HRESULT GetPlaneElement(int iPlane, KVRISpecObject_var& oElement) override;
    HRESULT GetReferenceAxis(KVRISpecObject_var& oAxis) override;
    HRESULT RefreshLineType() override;
    HRESULT GetOriginBRep(KVRIBRepAccess_var& oBRep) override;
    HRESULT GetAxisBRep(int iAxis, KVRIBRepAccess_var& oBRep) override;
    HRESULT GetPlaneBRep(int iPlane, KVRIBRepAccess_var& oBRep) override;
    HRESULT IsCurrentAxisSystem(KVRBoolean& oCurrent) override;
    HRESULT IsDirectAxis(int& oCode) override;
    HRESULT GetAxisSystemElementName(const KVRCell_var& iElement, KVRUnicodeString& oName) override;
    HRESULT SetCurrentAxisSystem(KVRBoolean iCurrent) override;

private:
    // The element to transform as an axis system, or null.
    KVRIYw3DAxisSystem_var Element() const;
    HRESULT Transformation(KVRMathTransformation& oTransfo) const;
    template <class Call> HRESULT Forward(Call call) const;
    HRESULT ResultBRep(int dimension, int position, KVRIBRepAccess_var& oBRep) const;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIYw3DAxisSystem, KVRWFXTransfoASExt)
