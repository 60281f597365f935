#pragma once
// The multi-selection access of the split ("WFXSplit"): the element to cut is its one
// multi-selected input (position 2 refused), the cutting elements, the support and the
// approximation element its other inputs; any multi-selection of splits is consistent, whether
// the feature answers the split's interface or not.

#include "KVRIWFXSplit.h"
#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSel.h"

namespace KVRPylOperationMSKind {

struct Split
    : KVRPylTransfoMS::SingleInput<KVRIWFXSplit, &KVRIWFXSplit::GetElemToCut, &KVRIWFXSplit::SetElemToCut>,
      KVRPylTransfoMS::AcceptMultiSelection {
    static constexpr bool kConsistentWithoutInterface = true;
    // The cutting elements that are not null, the support, then the approximation element.
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
};

} // namespace KVRPylOperationMSKind

class KVRWFXSplitMS : public KVRPylTransfoMultiSel<KVRPylOperationMSKind::Split> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSplitMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXSplitMS)
