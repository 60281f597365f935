#pragma once
// The positioning of a profile ("WFXPositionTransfo"). Its owner, a develop parent or an explicit
// sweep above the sweep's type object, is found at each call and decides which length and angle
// entries an index reaches. Points and directions each sit in one of five states, their list and
// the bits of Mode never disagreeing. From all of it come the two positioned axis systems.

#include "KVRIWFXPositionTransfo.h"
#include "KVRPylExtension.h"

namespace KVRPylAttr {
class Undo;
}

class KVRWFXPositionTransfoExt : public KVRIWFXPositionTransfo {
    KVRPYL_DECLARE_EXTENSION(KVRWFXPositionTransfoExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXPositionTransfo_METHODS)

    enum class Element { Point, Direction };

private:
    // The feature that gives the reference axes; E_FAIL when unvalued or null.
    HRESULT GetPositioningInputs(KVRISpecObject_var& oInputs);
    // The whole packed integer; 0 when unvalued or without access.
    int ReadMode();
    // Writes the whole integer when it differs from ReadMode; E_FAIL without access.
    HRESULT WriteMode(int mode);
    // The element an index (1 or 2) reads through the kind's bits; E_FAIL when there is none.
    HRESULT GetPosiElement(Element kind, int index, KVRISpecObject_var& oElement);
    // One transition of the kind's state machine: the list edit first, then the bits, both saved in
    // `undo` before they are written; the first refusal is returned, `undo` taking the edit back.
    HRESULT SetPosiElement(Element kind, const KVRISpecObject_var& element, int index,
                           KVRPylAttr::Undo& undo);
    // The list position an index reaches under the current owner; 0 when refused.
    int MapLengthIndex(int index);
    int MapAngleIndex(int index);
    HRESULT ComputePositionedAxis(KVRMathAxis& oAxis, int index);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXPositionTransfo, KVRWFXPositionTransfoExt)
