/*
 * Registers the multi-selection access under "WFXSplit" and gathers the split's secondary inputs
 * by reading them through its own getters.
 */
#include "KVRWFXSplitMS.h"

#include "KVRIWFXApproxManager.h"
#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSplitMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXSplit")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXSplitMS)

namespace KVRPylOperationMSKind {

void Split::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    using KVRPylTransfoMS::AppendInput;
    // Starts at 0 so that a count call which writes nothing leaves the loop without a pass.
    int n = 0;
    f.GetNbCuttingElem(n);
    for (int i = 1; i <= n; ++i) {
        // Declared inside the loop, so a getter that writes nothing cannot repeat the previous
        // element.
        KVRISpecObject_var cutting;
        f.GetCuttingElem(cutting, i);
        AppendInput(inputs, KVRBaseUnknown_var(cutting));
    }
    KVRISpecObject_var support;
    f.GetSupport(support);
    AppendInput(inputs, KVRBaseUnknown_var(support));
    // Without this interface on the feature, the list ends at the support.
    if (const KVRIWFXApproxManager_var manager = KVRPylAttr::Query<KVRIWFXApproxManager>(&f)) {
        KVRISpecObject_var approximated;
        manager->GetApproxElement(approximated);
        AppendInput(inputs, KVRBaseUnknown_var(approximated));
    }
}

} // namespace KVRPylOperationMSKind
