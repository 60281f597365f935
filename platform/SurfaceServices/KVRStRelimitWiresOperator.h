#pragma once
// The relimitation of wires on their supports: each wire is cut where it meets the next, so that
// together they close. The stand-in computes nothing: Run answers what the host kit scripted and
// every construction is recorded with its arguments.

#include "KVRBody.h"
#include "KVRLists.h"
#include "KVRTopData.h"

#include <vector>

// How hard an operator tries; the meaning of each level is the operator's.
enum class KVRSkillValue : int { Basic = 0, Advanced = 1, Expert = 2 };

class KVR_PLATFORM_API KVRStRelimitWiresOperator {
public:
    // `supports` runs parallel to `wires`, a null entry for a wire without support.
    KVRStRelimitWiresOperator(KVRGeoFactory* factory, KVRTopData* data, const KVRListPtrKVRBody& wires,
                              const KVRListPtrKVRBody& supports, KVRSkillValue skill);
    ~KVRStRelimitWiresOperator();
    KVRStRelimitWiresOperator(const KVRStRelimitWiresOperator&) = delete;
    KVRStRelimitWiresOperator& operator=(const KVRStRelimitWiresOperator&) = delete;

    // The scripted result (>= 0 success); the relimited wires exist from then on. May raise a
    // platform error when scripted to.
    int Run();
    // Appends the relimited wires after a successful Run. They remain the operator's: they go with
    // it.
    void GetRelimitedWires(KVRListPtrKVRBody& oWires) const;

private:
    KVRGeoFactory_var factory_;
    std::size_t call_;
    std::vector<KVRBody_var> relimited_;
};

namespace kvr {
// What the next relimitations answer: Run's result, the number of relimited wires (-1: as many as
// given), or an error raised by Run.
struct RelimitationScript {
    int result = 0;
    int wires = -1;
    bool throws = false;
};
// One construction, by identity: the factory, the data, the wires and supports given (a null
// support as null), the skill value, and whether Run was called and the operator destroyed.
struct RelimitationCall {
    const void* factory = nullptr;
    const void* data = nullptr;
    std::vector<const void*> wires;
    std::vector<const void*> supports;
    int skill = 0;
    bool ran = false;
    bool destroyed = false;
};
KVR_PLATFORM_API void ScriptRelimitation(const RelimitationScript& script);
KVR_PLATFORM_API const std::vector<RelimitationCall>& RelimitationCalls();
// Back to the default script (success, as many wires as given) and no recorded call.
KVR_PLATFORM_API void ResetRelimitation();
} // namespace kvr
