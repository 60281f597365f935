#pragma once
// The line feature ("WFXLine") of the wireframe framework, as far as the module reaches it: the
// line's kind code, and the solution choice of the kinds with several answers (a line tangent to two
// curves, a bisecting line, a line at an angle). The line feature implements them; the stand-in
// answers them from a per-line table the host kit plants.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXLine_METHODS(M)                                                                               \
    M(HRESULT, GetType, (int& oType), (oType))
// The solution index, then the four orientations (+1 or -1).
#define KVRIWFXLineBiTangent_METHODS(M)                                                                      \
    M(HRESULT, GetSolutionChoice, (int& oIndex, int& oO1, int& oO2, int& oO3, int& oO4),                     \
      (oIndex, oO1, oO2, oO3, oO4))                                                                          \
    M(HRESULT, SetSolutionChoice, (int iIndex, int iO1, int iO2, int iO3, int iO4),                          \
      (iIndex, iO1, iO2, iO3, iO4))
#define KVRIWFXLineBisecting_METHODS(M)                                                                      \
    M(int, GetSolutionChoice, (), ())                                                                        \
    M(HRESULT, SetSolutionChoice, (int iChoice), (iChoice))
#define KVRIWFXLineAngle_METHODS(M)                                                                          \
    M(HRESULT, GetSolutionChoice, (int& oChoice), (oChoice))                                                 \
    M(HRESULT, SetSolutionChoice, (int iChoice), (iChoice))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLine, KVRBaseUnknown, KVRIWFXLine_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLineBiTangent, KVRBaseUnknown, KVRIWFXLineBiTangent_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLineBisecting, KVRBaseUnknown, KVRIWFXLineBisecting_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLineAngle, KVRBaseUnknown, KVRIWFXLineAngle_METHODS)

namespace kvr {
// What the stand-in's line interfaces answer for one line; its setters store here. `setResult` is
// what every setter answers (a failure stores nothing).
struct LineTable {
    int kind = 0;
    int biTangentIndex = 0;
    int biTangentOrientations[4] = {1, 1, 1, 1};
    int bisectingChoice = 0;
    int angleChoice = 0;
    HRESULT setResult = S_OK;
};
// The table of `line`, planted on it on first use; null for an object that is not a store feature.
KVR_PLATFORM_API LineTable* LineTableOf(const KVRBaseUnknown* line);
} // namespace kvr
