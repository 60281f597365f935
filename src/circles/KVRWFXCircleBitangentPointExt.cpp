/*
 * Implements the circle tangent to two elements through a point entirely from shared macros:
 * feature methods for its inputs, and tangent-group methods for its solution.
 */
#include "KVRWFXCircleBitangentPointExt.h"

#include "KVRPylCircleTangentGroup.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleBitangentPointExt, KVRIWFXCircleBitangentPoint, TypeOfClass_CodeExtension,
                        KVRIWFXCircleBitangentPoint::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleBitangentPoint, KVRWFXCircleBitangentPointExt)

using Ext = KVRWFXCircleBitangentPointExt;
using KVRPylCircleTangentGroup::kBitangentPt;

// The attribute type name and the key table must belong to the same kind; another kind's table
// would compile but address the wrong attributes.
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentPt, Element1)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentPt, Element2)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentPt, RefPoint)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleBitangentPt, Support)
KVRPYL_CIRCLE_ORIENTATION_METHODS(Ext, kBitangentPt)
KVRPYL_CIRCLE_ORIENTATION_INVERTS(Ext, kBitangentPt)
KVRPYL_CIRCLE_TANGENT_SOLUTION_METHODS(Ext, kBitangentPt)
KVRPYL_CIRCLE_TRIM_METHODS(Ext, kBitangentPt)
