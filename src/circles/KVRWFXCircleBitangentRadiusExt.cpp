/*
 * Implements the circle tangent to two elements with a size from shared macros, adding the size
 * methods to the inputs, orientations, solution and trim.
 */
#include "KVRWFXCircleBitangentRadiusExt.h"

#include "KVRPylCircleTangentGroup.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleBitangentRadiusExt, KVRIWFXCircleBitangentRadius,
                        TypeOfClass_CodeExtension, KVRIWFXCircleBitangentRadius::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleBitangentRadius, KVRWFXCircleBitangentRadiusExt)

using Ext = KVRWFXCircleBitangentRadiusExt;
using KVRPylCircleTangentGroup::kBitangentRad;

// The trim macro needs a BitangentKeys table, while the orientation and solution macros accept any
// Keys, so kBitangentRad serves them all.
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentRad, Element1)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentRad, Element2)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentRad, Support)
KVRPYL_CIRCLE_SIZE_METHODS(Ext, CircleBitangentRad)
KVRPYL_CIRCLE_ORIENTATION_METHODS(Ext, kBitangentRad)
KVRPYL_CIRCLE_ORIENTATION_INVERTS(Ext, kBitangentRad)
KVRPYL_CIRCLE_TANGENT_SOLUTION_METHODS(Ext, kBitangentRad)
KVRPYL_CIRCLE_TRIM_METHODS(Ext, kBitangentRad)
