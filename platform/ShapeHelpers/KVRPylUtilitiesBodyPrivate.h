#pragma once
// Body services of the shape features that depend on the software level.

#include "KVRBody.h"
#include "KVRMathLine.h"
#include "KVRSoftwareConfiguration.h"

#include <vector>

// The modification that changed how transformation matrices are computed.
inline constexpr const char* KVRTransfoMatrixModificationId = "{5C0D7A21-93E4-4B8F-A6D2-7E41C0B3F905}";

class KVR_PLATFORM_API KVRPylUtilitiesBodyPrivate {
public:
    // Records that the caller stores the transformation-matrix level in `config` (journaled as
    // "KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel", counted on the
    // configuration) and returns the host kit's result, S_OK by default; no level changes. E_FAIL
    // for null, recording nothing.
    static HRESULT StoreTransfoMatrixModificationLevel(KVRSoftwareConfiguration* config);
    // The configuration's level of the transformation-matrix modification; 0 for null.
    static int GetTransfoMatrixModificationLevel(KVRSoftwareConfiguration* config);
    // The angle, in radians, between two elements about an axis, as the host kit scripted it (its
    // result, S_OK by default). Without a script: E_FAIL and `angle` untouched. The arguments of
    // every call are recorded.
    static HRESULT GetAngleForAxisTwoElementsMode(double& angle, const KVRBody_var& body1,
                                                  const KVRBody_var& body2, const KVRMathLine& axis,
                                                  KVRSoftwareConfiguration* config, int orientation1,
                                                  int orientation2);
};

namespace kvr {
// One call of GetAngleForAxisTwoElementsMode; bodies and configuration by identity only.
struct TwoElementsAngleCall {
    const void* body1 = nullptr;
    const void* body2 = nullptr;
    KVRMathLine axis;
    const void* config = nullptr;
    int orientation1 = 0;
    int orientation2 = 0;
};
KVR_PLATFORM_API void ScriptTwoElementsAngle(double radians, HRESULT result);
KVR_PLATFORM_API const std::vector<TwoElementsAngleCall>& TwoElementsAngleCalls();
KVR_PLATFORM_API void SetStoreTransfoLevelResult(HRESULT result);
KVR_PLATFORM_API void ResetBodyPrivateScripts();
} // namespace kvr
