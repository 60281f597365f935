#pragma once
// The offset surface's feature interface and, through a tie, its reference direction
// (KVRIVXNConceptDirection): both on one extension of "WFXOffset".
//
// What is more than plain access: the offset type falls back to the boolean "RoughOffset" older
// features carry instead (read, never migrated, so writing -1 puts it back in force); every write of
// the suppress mode switches the activity of the tricky faces (active in mode 0 only); and the local
// regularization, a boolean, is shown as 0 (not valued), 1 (TRUE) or 2 (FALSE).

#include "KVRIVXNConceptDirection.h"
#include "KVRIWFXOffset.h"
#include "KVRPylExtension.h"

class KVRWFXOffsetExt : public KVRIWFXOffset {
    KVRPYL_DECLARE_EXTENSION(KVRWFXOffsetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXOffset_METHODS)
    KVR_DECLARE_METHODS(KVRIVXNConceptDirection_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXOffset, KVRWFXOffsetExt)
KVRPYL_DECLARE_TIE_CREATOR(KVRIVXNConceptDirection, KVRWFXOffsetExt)
