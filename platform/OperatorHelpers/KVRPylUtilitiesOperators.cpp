/*
 * Deletes parameters that nothing refers to, and answers lay-down queries from the result scripted
 * for an element. Both operations leave journal entries, the deletion only while edits are
 * journaled.
 */
#include "KVRPylUtilitiesOperators.h"

#include "KVRGeometryScript.h"
#include "KVRIWFXFactory.h"
#include "KVRStoreObjects.h"

HRESULT DeleteLiteralIfUnused(const KVRIKpvParm_var& literal)
{
    kvr::SpecFeature* feature = kvr::AsSpecFeature(literal.get());
    if (!feature) return E_INVALIDARG;
    // May be null when the container is already gone; the reference check is then skipped and the
    // literal is only marked deleted.
    kvr::Container* container = feature->GetContainer();
    // Relations keep their parameters in attributes, so one reference index answers for both.
    if (container && container->IsReferenced(feature)) {
        if (kvr::JournalEdits()) kvr::JournalRecord({"DeleteLiteralIfUnused", feature, false, {"kept"}});
        return S_FALSE;
    }
    // Recorded before the removal, while the feature is still in its container.
    if (kvr::JournalEdits()) kvr::JournalRecord({"DeleteLiteralIfUnused", feature, false, {"deleted"}});
    if (container)
        container->Remove(feature);
    else
        feature->MarkDeleted(); // the container went first: nothing can refer to it any more
    return S_OK;
}

HRESULT KVRPylUtilitiesOperators::CanBeFullyLaidDown(const KVRISpecObject_var& element,
                                                     const KVRISpecObject_var& support, int& ioDiagnostic,
                                                     double tolerance)
{
    // Journaled before the script is read, so the entry holds the diagnostic the caller passed in.
    kvr::JournalRecord({"KVRPylUtilitiesOperators::CanBeFullyLaidDown",
                        KVRIdentity(element.get()),
                        false,
                        {support ? support->GetFeatureName().str() : std::string("null"),
                         std::to_string(ioDiagnostic), kvr::JournalNumber(tolerance)}});
    const kvr::GeometryScript* script = kvr::FindGeometryScript(element.get());
    if (!script) return S_OK;
    // A scripted -1 means no diagnostic: with 7 passed in, a scripted 3 returns 3, while -1 leaves
    // 7.
    if (script->layDownDiagnostic != -1) ioDiagnostic = script->layDownDiagnostic;
    return script->layDownResult;
}
