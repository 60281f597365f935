#pragma once
// The loft's feature interface: sections and guides with their parallel data (orientations,
// closing points, tangents, couplings, start and end conditions), sections from faces, and the
// loft's options and smoothing parameters.

#include "KVRIWFXLoft.h"
#include "KVRPylExtension.h"

namespace KVRPylAttr {
class Undo;
}

class KVRWFXLoftExt : public KVRIWFXLoft {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLoftExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXLoft_METHODS)

private:
    // InsertSection with what it writes saved in `undo`; the first refusal is returned for the caller
    // to put back.
    HRESULT InsertSectionWith(KVRPylAttr::Undo& undo, const KVRISpecObject_var& section, int mode,
                              const KVRISpecObject_var& reference);
    // BoundaryFromFace, naming the extract and the boundary it keeps as made in `undo`.
    HRESULT MakeBoundary(const KVRISpecObject_var& input, KVRISpecObject_var& oBoundary,
                         KVRPylAttr::Undo& undo);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXLoft, KVRWFXLoftExt)
