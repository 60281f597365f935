/*
 * Answers topology queries on axis-system cells from tables that the Plant functions fill. Cells
 * match by address, and the first planted entry wins, so planting a cell again does not change its
 * answer. One static set of tables serves all callers until ClearAxisSystemTopology empties it.
 */
#include "KVRAxisSystemTopology.h"

#include "KVRCoordinateSystem.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRCoordinateSystem, KVRBaseUnknown)

namespace {

// Keyed by the planted cells, held so no address is reused while planted.
struct Tables {
    std::vector<std::pair<KVRCell_var, int>> codes;
    std::vector<std::pair<KVRCell_var, KVRIBRepAccess_var>> breps;
    // Raw pointers: an entry here does not keep its cell alive.
    std::vector<const KVRCell*> decoded;
};

Tables& T()
{
    static Tables tables;
    return tables;
}

} // namespace

int KVRYwTopoServices::GetAxisSystemElemCode(const KVRBody_var&, const KVRCell_var& cell)
{
    for (const auto& [planted, code] : T().codes)
        if (planted.get() == cell.get()) return code;
    return 0;
}

KVRIBRepAccess_var KVRBRepDecode(KVRCell* cell, KVRBaseUnknown*)
{
    // Recorded before the lookup, so cells without a planted B-rep are listed too.
    T().decoded.push_back(cell);
    for (const auto& [planted, brep] : T().breps)
        if (planted.get() == cell) return brep;
    return {};
}

namespace kvr {
void PlantAxisSystemElemCode(const KVRCell_var& cell, int code) { T().codes.emplace_back(cell, code); }
void PlantBRepDecode(const KVRCell_var& cell, const KVRIBRepAccess_var& brep)
{
    T().breps.emplace_back(cell, brep);
}
const std::vector<const KVRCell*>& DecodedCells() { return T().decoded; }
void ClearAxisSystemTopology() { T() = Tables(); }
} // namespace kvr
