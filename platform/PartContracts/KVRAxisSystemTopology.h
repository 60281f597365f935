#pragma once
// What the topology service tells of the cells of an axis system's result body: the element code
// of a cell (1, 2, 3 planes; 12, 23, 31 axes; 123 origin) and the B-rep a cell decodes into. The
// stand-in answers from host-kit tables.

#include "KVRBody.h"
#include "KVRIBRepAccess.h"

class KVR_PLATFORM_API KVRYwTopoServices {
public:
    // 0 for a cell the table does not know.
    static int GetAxisSystemElemCode(const KVRBody_var& body, const KVRCell_var& cell);
};

// The B-rep of `cell` in the result of `element`, or null.
KVR_PLATFORM_API KVRIBRepAccess_var KVRBRepDecode(KVRCell* cell, KVRBaseUnknown* element);

namespace kvr {
KVR_PLATFORM_API void PlantAxisSystemElemCode(const KVRCell_var& cell, int code);
KVR_PLATFORM_API void PlantBRepDecode(const KVRCell_var& cell, const KVRIBRepAccess_var& brep);
// The cells decoded since the last clear, in order.
KVR_PLATFORM_API const std::vector<const KVRCell*>& DecodedCells();
KVR_PLATFORM_API void ClearAxisSystemTopology();
} // namespace kvr
