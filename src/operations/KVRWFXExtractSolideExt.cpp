/*
 * Serves an extract's settings from its attributes and holds no state in the object itself: the
 * accessors hand a key constant to the shared attribute helpers, which do the reading and writing.
 * The setters written out here return the helper's result, while the getters that return a plain
 * value drop the status of the read. The three thresholds are described by constants, and the
 * macros at the end define their value and activity methods.
 */
#include "KVRWFXExtractSolideExt.h"

#include "KVRPylAttr.h"
#include "KVRPylThresholdActivity.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXExtractSolideExt, KVRIWFXExtractSolide, TypeOfClass_CodeExtension,
                        KVRIWFXExtractSolide::MetaObject(), "WFXExtract")
KVRPYL_BOA_CREATOR(KVRIWFXExtractSolide, KVRWFXExtractSolideExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtractSolideExt;

namespace {
const Key kElement = WFX_KEY(Extract, ExtractElem);
const Key kSupport = WFX_KEY(Extract, EXTRACTSOLIDE_SUPPORT);
const Key kExtractType = WFX_KEY(Extract, ExtractType);
const Key kComplementary = WFX_KEY(Extract, EXTRACTSOLIDE_COMPLEMENTAIRE);
const Key kFederation = WFX_KEY(Extract, Federation);

using KVRPylThreshold::Threshold;
constexpr auto& kRule = KVRPylThreshold::kExtract;
const Threshold kCurvatureThreshold{WFX_KEY(Extract, CurvatureThreshold), StoredMagnitude::Real, kRule};
const Threshold kDistanceThreshold{WFX_KEY(Extract, DistanceThreshold), StoredMagnitude::Length, kRule};
const Threshold kAngularThreshold{WFX_KEY(Extract, AngularThreshold), StoredMagnitude::Angle, kRule};

// The federation getter answers through the platform's outcome codes, naming this class and line.
constexpr const char* kSourceName = "KVRWFXExtractSolideExt";
// A fixed number handed to GetReturn, not taken from the position of the call, so moving code
// around leaves what is reported unchanged.
constexpr int kFederationLine = 269;
} // namespace

KVRISpecObject_var Ext::GetElement() { return FeatureValue(this, kElement); }
HRESULT Ext::SetElement(KVRISpecObject_var i) { return SetFeature(this, kElement, i); }
KVRISpecObject_var Ext::GetSupport() { return FeatureValue(this, kSupport); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }

int Ext::GetExtractType()
{
    // Stands when the read writes nothing; a caller cannot tell that case from a stored 0.
    int type = 0;
    GetInteger(this, kExtractType, type);
    return type;
}
HRESULT Ext::SetExtractType(int i) { return SetInteger(this, kExtractType, i); }

HRESULT Ext::SetComplementary(KVRBoolean i) { return SetBoolean(this, kComplementary, i); }
KVRBoolean Ext::GetComplementary()
{
    KVRBoolean complementary = FALSE;
    GetBoolean(this, kComplementary, complementary);
    return complementary;
}

HRESULT Ext::GetFederation(KVRBoolean& o)
{
    GetBoolean(this, kFederation, o);
    // The outcome of the read is dropped and the answer is built from constants alone, so it does
    // not tell a caller whether o was written.
    return KVRError::GetReturn(1, nullptr, nullptr, kSourceName, kFederationLine);
}
HRESULT Ext::SetFederation(KVRBoolean i) { return SetBoolean(this, kFederation, i); }

KVRPYL_THRESHOLD_VALUE_METHODS(Ext, CurvatureThreshold)
KVRPYL_SWITCHED_THRESHOLD_METHODS(Ext, CurvatureThreshold, IsCurvatureThresholdActive,
                                  ActivateCurvatureThreshold)
KVRPYL_THRESHOLD_VALUE_METHODS(Ext, DistanceThreshold)
KVRPYL_SWITCHED_THRESHOLD_METHODS(Ext, DistanceThreshold, IsDistanceThresholdActive,
                                  ActivateDistanceThreshold)
KVRPYL_THRESHOLD_VALUE_METHODS(Ext, AngularThreshold)
KVRPYL_SWITCHED_THRESHOLD_METHODS(Ext, AngularThreshold, IsAngularThresholdActive, ActivateAngularThreshold)
