#pragma once
// The geometry script of a feature: what the stand-in's body and geometry services answer for it,
// planted by the host kit. It rides on the feature as an attached facet, so it lives and goes with
// the feature; a feature without one answers none of the geometric services.

#include "KVRBody.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRStoreInterfaces.h"

#include <string>
#include <vector>

namespace kvr {

inline constexpr IID IID_GeometryScript = KVRMakeGUID("kvr::GeometryScript");

class KVR_PLATFORM_API GeometryScript : public KVRBaseUnknown {
public:
    GeometryScript();
    ~GeometryScript() override;
    GeometryScript(const GeometryScript&) = delete;
    GeometryScript& operator=(const GeometryScript&) = delete;

    // Set once any geometric entry was planted, even a null one: the feature then answers the part
    // interfaces of its result (result body, geometric result), a null entry giving a failure.
    bool geometric = false;
    KVRBody_var firstBody;
    KVRBody_var bodyFromSpec;
    KVRBody_var resultBody;
    KVRGeometry_var geometricResult;
    int configurationFlag = 0;
    // GetFirstGeometry raises a platform error instead of answering.
    bool firstGeometryThrows = false;
    // The highest dimension of the feature's own geometry (2: a face), -1 when none was planted.
    int higherDimension = -1;
    // A closed wire, and what featurizing a vertex on it gives: its indicator, or no point.
    bool closedWire = false;
    int vertexIndicator = 0;
    bool vertexMakesNone = false;
    // The components KVRPylUtilitiesServices::GetAllComponents lists; none until planted.
    bool componentsPlanted = false;
    std::vector<KVRISpecObject_var> components;
    // What KVRPylUtilitiesOperators::CanBeFullyLaidDown answers for the feature as element: its
    // result and, when `layDownDiagnostic` is not -1, the diagnostic it hands back.
    HRESULT layDownResult = S_OK;
    int layDownDiagnostic = -1;

    // The feature's configuration, made on first use and owned by the script. `feature` is the
    // identity the configuration reports.
    KVRSoftwareConfiguration& Configuration(const void* feature);

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;

private:
    KVRSoftwareConfiguration* configuration_ = nullptr;
};

// The script `feature` carries, null when it has none (or is not a store feature). Not AddRef'd:
// the feature keeps it.
KVR_PLATFORM_API GeometryScript* FindGeometryScript(const KVRBaseUnknown* feature);
// The same, attaching an empty one first when missing; null only for an object that is not a
// store feature.
KVR_PLATFORM_API GeometryScript* EnsureGeometryScript(const KVRBaseUnknown* feature);

// Opt-in journaling of the read-only body and geometry queries ("TraceQueries").
KVR_PLATFORM_API void SetTraceQueries(bool on);
KVR_PLATFORM_API bool TracingQueries();
KVR_PLATFORM_API void TraceQuery(const char* service, const KVRBaseUnknown* subject,
                                 std::vector<std::string> args = {});

} // namespace kvr
