#pragma once
// The body motion through parameter points ("WFXBodyMotionParameters1"): per point two angles A, B
// and three offsets X, Y, Z relative to a base axis system, with optional corners. The tool
// path's applicative level chooses the axis scheme and the constructor; its motion type (1, 2, 3)
// the interpolation degree (1, 3, 5).

#include "KVRIWFXBodyMotion.h"
#include "KVRPylExtension.h"

class KVRWFXBodyMotionParameters1Ext : public KVRIWFXBodyMotion {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBodyMotionParameters1Ext)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBodyMotion_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionParameters1Ext)
