#pragma once
// Every module interface that is declared from a method table, for tools that walk the tables (the
// call-sequence fuzzer generates its calls from them). By convention the table of interface Name
// is Name_METHODS. An interface that gets a table of its own joins this list.

#include "KVRCircle.h"
#include "KVRCurve.h"
#include "KVRGeometry.h"
#include "KVRISurfacicIndustryContext.h"
#include "KVRIWFX3DCurveOffset.h"
#include "KVRIWFXAffinity.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXBodyMotion.h"
#include "KVRIWFXCircle.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircle3Points.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterAxis.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleCtrPt.h"
#include "KVRIWFXCircleCtrRad.h"
#include "KVRIWFXCircleTritangent.h"
#include "KVRIWFXCombine.h"
#include "KVRIWFXConic.h"
#include "KVRIWFXConnect.h"
#include "KVRIWFXContour.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXCurvePar.h"
#include "KVRIWFXInternalTypeObjectOwner.h"
#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRIWFXOrient.h"
#include "KVRIWFXPositionTransfo.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSpine.h"
#include "KVRIWFXSymbolicGroupResult.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTolerantModeling.h"
#include "KVRIWFXToolPath.h"
#include "KVRIWFXTransfo.h"
#include "KVRIWFXTranslate.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRPlane.h"
#include "KVRSurface.h"

// clang-format off
#define KVRWFX_METHOD_TABLES(X)                                                                              \
    X(KVRCircle)                                                                                             \
    X(KVRCurve)                                                                                              \
    X(KVRGeometry)                                                                                           \
    X(KVRPlane)                                                                                              \
    X(KVRSurface)                                                                                            \
    X(KVRIYw3DAxisSystem)                                                                                    \
    X(KVRISurfacicIndustryContext)                                                                           \
    X(KVRIWFXSymbolicGroupResult)                                                                            \
    X(KVRIWFXInternalTypeObjectOwner)                                                                        \
    X(KVRIWFXTolerantModeling)                                                                               \
    X(KVRIWFX3DCurveOffset)                                                                                  \
    X(KVRIWFXCombine)                                                                                        \
    X(KVRIWFXConnect)                                                                                        \
    X(KVRIWFXContour)                                                                                        \
    X(KVRIWFXCurvePar)                                                                                       \
    X(KVRIWFXSpine)                                                                                          \
    X(KVRIWFXAffinity)                                                                                       \
    X(KVRIWFXAxisToAxis)                                                                                     \
    X(KVRIWFXBodyMotion)                                                                                     \
    X(KVRIWFXCircle)                                                                                         \
    X(KVRIWFXCircle2PointsRad)                                                                               \
    X(KVRIWFXCircle3Points)                                                                                  \
    X(KVRIWFXCircleBitangentPoint)                                                                           \
    X(KVRIWFXCircleBitangentRadius)                                                                          \
    X(KVRIWFXCircleCenterAxis)                                                                               \
    X(KVRIWFXCircleCenterTangent)                                                                            \
    X(KVRIWFXCircleCtrPt)                                                                                    \
    X(KVRIWFXCircleCtrRad)                                                                                   \
    X(KVRIWFXCircleTritangent)                                                                               \
    X(KVRIWFXConic)                                                                                          \
    X(KVRIWFXCurveCst)                                                                                       \
    X(KVRIWFXMultiSel)                                                                                       \
    X(KVRIWFXMultiSelAccess)                                                                                 \
    X(KVRIWFXOrient)                                                                                         \
    X(KVRIWFXPositionTransfo)                                                                                \
    X(KVRIWFXRotate)                                                                                         \
    X(KVRIWFXScaling)                                                                                        \
    X(KVRIWFXSymmetry)                                                                                       \
    X(KVRIWFXToolPath)                                                                                       \
    X(KVRIWFXTransfo)                                                                                        \
    X(KVRIWFXTranslate)
// clang-format on
