#pragma once
// The several answers of a construction with more than one (a circle tangent to two curves, a
// corner, a bitangent line, a sweep profile placed several ways): compute them all, count them, hand
// one out as a body, tell which one the feature produces and record a chosen one in the feature.
// Solution numbers are 1-based.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXMultipleSolutionsManager_METHODS(M)                                                           \
    M(HRESULT, ComputeSolutions, (), ())                                                                     \
    M(HRESULT, GetNbSolutions, (int& oCount), (oCount))                                                      \
    M(HRESULT, GetSolution, (int iSolution, KVRBaseUnknown_var& oBody), (iSolution, oBody))                  \
    M(HRESULT, SetCurrentSolution, (int iSolution), (iSolution))                                             \
    M(HRESULT, GetCurrentSolution, (int& oSolution), (oSolution))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXMultipleSolutionsManager, KVRBaseUnknown,
                                 KVRIWFXMultipleSolutionsManager_METHODS)
