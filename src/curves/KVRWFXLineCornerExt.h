#pragma once
// A polyline with corner radii ("WFXLineCorner"). Its vertex list mixes plain points and corner
// points; a vertex view lists usable vertices only (a corner point that lost its point is skipped),
// so positions in a view can differ from stored positions. Every list edit ends with the
// applicability refresh of the radii, whatever its outcome.

#include "KVRIWFXPolyline.h"
#include "KVRPylExtension.h"

class KVRWFXLineCornerExt : public KVRIWFXPolyline {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLineCornerExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXPolyline_METHODS)

private:
    HRESULT Refreshed(HRESULT result);
    HRESULT Replace(const KVRISpecObject_var& element, int position);
    HRESULT PlacePoint(int position, const KVRISpecObject_var& point);
    HRESULT CheckOrPurge(int mode);
    void RefreshApplicability(bool closed);
    void ResetInapplicable();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXPolyline, KVRWFXLineCornerExt)
