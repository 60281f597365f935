/*
 * Answers the body services from script state shared by the whole file: the kvr functions plant an
 * angle and a store result, and the services return them while recording their calls. That state
 * persists until ResetBodyPrivateScripts, so a script planted for one caller also answers the
 * next. ConvertCoordinates uses none of it.
 */
#include "KVRPylUtilitiesBodyPrivate.h"

#include "KVRConvertCoordinates.h"
#include "KVRGeometryScript.h"

#include <optional>
#include <string>

namespace {
struct AngleScript {
    double radians = 0.0;
    HRESULT result = S_OK;
};
// Empty means no script was planted, which differs from a scripted angle of 0.
std::optional<AngleScript> g_angle;
std::vector<kvr::TwoElementsAngleCall> g_angleCalls;
HRESULT g_storeResult = S_OK;
} // namespace

namespace kvr {
void ScriptTwoElementsAngle(double radians, HRESULT result) { g_angle = AngleScript{radians, result}; }
// Hands out the live list by reference, so later calls lengthen it and a reset empties it.
const std::vector<TwoElementsAngleCall>& TwoElementsAngleCalls() { return g_angleCalls; }
void SetStoreTransfoLevelResult(HRESULT result) { g_storeResult = result; }
void ResetBodyPrivateScripts()
{
    g_angle.reset();
    g_angleCalls.clear();
    g_storeResult = S_OK;
}
} // namespace kvr

HRESULT KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(KVRSoftwareConfiguration* config)
{
    if (!config) return E_FAIL;
    ++config->transfoLevelStores;
    // The journal names the configuration's feature when there is one, else the configuration
    // itself.
    const void* subject = config->Feature() ? config->Feature() : config;
    kvr::JournalRecord(
        {"KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel", subject, false, {}});
    return g_storeResult;
}

int KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(KVRSoftwareConfiguration* config)
{
    if (!config) return 0;
    return config->GetModificationLevel(
        KVRSoftwareModification::GetModification(KVRTransfoMatrixModificationId));
}

HRESULT KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(double& angle, const KVRBody_var& body1,
                                                                   const KVRBody_var& body2,
                                                                   const KVRMathLine& axis,
                                                                   KVRSoftwareConfiguration* config,
                                                                   int orientation1, int orientation2)
{
    // Recorded before the script is checked, so calls that fail are listed too.
    g_angleCalls.push_back({body1.get(), body2.get(), axis, config, orientation1, orientation2});
    kvr::TraceQuery("KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode", body1.get(),
                    {std::to_string(orientation1), std::to_string(orientation2)});
    if (!g_angle) return E_FAIL;
    // A scripted failure leaves `angle` as the caller had it.
    if (SUCCEEDED(g_angle->result)) angle = g_angle->radians;
    return g_angle->result;
}

HRESULT ConvertCoordinates(const KVRMathAxis& axis, int, int, const KVRMathVector& local,
                           KVRMathPoint& global)
{
    // For example, local (2, 3, 0) with first direction (0, 1, 0) and second (-1, 0, 0) gives (-3,
    // 2, 0).
    const KVRMathVector v = local.GetX() * axis.GetFirstDirection() +
                            local.GetY() * axis.GetSecondDirection() +
                            local.GetZ() * axis.GetThirdDirection();
    global = KVRMathPoint(v);
    return S_OK;
}
