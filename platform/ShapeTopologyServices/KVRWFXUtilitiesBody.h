#pragma once
// Points and normals of bodies, from the body's script (host kit); each call is journaled while
// queries are traced.

#include "KVRBody.h"

class KVR_PLATFORM_API KVRWFXUtilitiesBody {
public:
    // The body's planted point; E_FAIL, `point` untouched, without one or for a null body.
    static HRESULT GetMathPointFromBody(const KVRBody_var& body, KVRMathPoint& point);
    // The planted centre and normal of the body's first cell; E_FAIL, both untouched, unless both
    // were planted.
    static HRESULT GetFirstCellCenterAndNormal(const KVRBody_var& body, KVRMathPoint& center,
                                               KVRMathVector& normal);
};
