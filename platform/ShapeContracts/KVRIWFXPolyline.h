#pragma once
// A polyline with corner radii ("WFXLineCorner"): one vertex list mixing plain points and corner
// points ("WFXLineCornerPoint", a point with a radius). Positions are 1-based. After each edit of
// the list the radii are marked as applying or not: never at the ends of an open polyline, never
// where the radius is 0.0.

#include "KVRIKpvParm.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXPolyline_METHODS(M)                                                                           \
    M(HRESULT, InsertElement, (KVRISpecObject_var iElement, int iPosition), (iElement, iPosition))           \
    M(HRESULT, ReplaceElement, (KVRISpecObject_var iElement, int iPosition), (iElement, iPosition))          \
    M(HRESULT, RemoveElement, (int iPosition), (iPosition))                                                  \
    M(HRESULT, GetElements, (KVRListValKVRISpecObject_var& oPoints, KVRListValKVRISpecObject_var& oRadii),  \
      (oPoints, oRadii))                                                                                     \
    M(HRESULT, SetRadius, (int iPosition, KVRIKpvParm_var iRadius), (iPosition, iRadius))                    \
    M(HRESULT, GetRadius, (int iPosition, KVRIKpvParm_var& oRadius), (iPosition, oRadius))                   \
    M(HRESULT, SetSplineClose, (unsigned char iClosed), (iClosed))                                           \
    M(HRESULT, GetSplineClose, (unsigned char& oClosed), (oClosed))                                          \
    M(HRESULT, SetPoint, (int iPosition, KVRISpecObject_var iPoint), (iPosition, iPoint))                    \
    M(HRESULT, UpdateElements, (int iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXPolyline, KVRBaseUnknown, KVRIWFXPolyline_METHODS)
