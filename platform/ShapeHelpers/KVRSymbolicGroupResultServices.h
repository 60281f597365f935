#pragma once
// The group-result services: symbolic path names and references of elements, the targets behind
// references, and the rules on a group's default geometry. The stand-in answers from host-kit
// tables; each service can be made to fail.

#include "KVRStoreInterfaces.h"

#include <string>
#include <vector>

class KVRBody;

class KVR_PLATFORM_API KVRWFXSymbolicGroupResultServices {
public:
    // The element's (or its reference's) path, one name per level; E_FAIL when none is known.
    static HRESULT GetSymbolicPathName(const KVRBaseUnknown_var& element, KVRListValKVRUnicodeString& oPath);
    // The same path joined by "/".
    static HRESULT GetSymbolicPathName(const KVRBaseUnknown_var& element, KVRUnicodeString& oPath);
    // The reference a path leads to from `group`; E_FAIL with a null out when none.
    static HRESULT GetSymbolicReference(const KVRBaseUnknown_var& group,
                                        const KVRListValKVRUnicodeString& path,
                                        KVRISpecObject_var& oReference);
    // Appends the element behind each known reference, in order.
    static HRESULT GetAllTargets(const KVRListValKVRISpecObject_var& references,
                                 KVRListValKVRBaseUnknown_var& oTargets);
};

class KVR_PLATFORM_API KVRPylSymbolicGroupResultServices {
public:
    // Whether a group of that build mode may have a default geometry (TRUE unless planted).
    static HRESULT AuthorizeDefaultGeometry(int buildMode, KVRBoolean& oAuthorized);
    // Whether `candidate` is valid for (dimension, buildMode); `oDimension` the dimension it would
    // be valid for, `oHint` whether another build mode could take it. Unplanted: valid, the same
    // dimension, no hint. Journaled.
    static HRESULT IsValidDefaultGeometry(const KVRBaseUnknown_var& candidate, int dimension, int buildMode,
                                          KVRBoolean& oValid, int& oDimension, KVRBoolean& oHint,
                                          KVRBody* body);
    // Whether the two features lie in one container.
    static HRESULT SameContainer(const KVRBaseUnknown_var& first, const KVRBaseUnknown_var& second,
                                 KVRBoolean& oSame);
    // The feature a B-rep selection stands for; E_FAIL with a null out when none is planted.
    static HRESULT GetVisibleSelectingMasterFeatureFromSelectionObject(const KVRBaseUnknown_var& selection,
                                                                       KVRISpecObject_var& oMaster);
};

namespace kvr {
enum class GroupResultService {
    PathName,
    Reference,
    AllTargets,
    Authorize,
    Validity,
    SameContainer,
    SelectingMaster
};
struct DefaultGeometryValidity {
    bool valid = true;
    int dimension = 0;
    bool hint = false;
};
// `element` has `path`; the path leads to `reference`, whose target is `element`.
KVR_PLATFORM_API void PlantSymbolicPath(const KVRBaseUnknown_var& element, std::vector<std::string> path,
                                        const KVRISpecObject_var& reference);
KVR_PLATFORM_API void SetDefaultGeometryAuthorized(int buildMode, bool authorized);
KVR_PLATFORM_API void PlantDefaultGeometryValidity(const KVRBaseUnknown_var& candidate, int dimension,
                                                   int buildMode, DefaultGeometryValidity answer);
KVR_PLATFORM_API void PlantSelectingMaster(const KVRBaseUnknown_var& selection,
                                           const KVRISpecObject_var& master);
KVR_PLATFORM_API void FailGroupResultService(GroupResultService service, bool on);
KVR_PLATFORM_API void ClearGroupResultTables();
} // namespace kvr
