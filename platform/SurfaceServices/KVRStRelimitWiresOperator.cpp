/*
 * Plays back a scripted relimitation and records how it was used. Each operator appends a record
 * to g_calls when constructed and keeps its index, through which Run and the destructor later mark
 * that record. Run reads g_script when it is called, so a script set after construction still
 * applies. The bodies it makes stay in the operator, and GetRelimitedWires only lends them out.
 */
#include "KVRStRelimitWiresOperator.h"

#include "KVRError.h"

namespace {
kvr::RelimitationScript g_script;
std::vector<kvr::RelimitationCall> g_calls;

std::vector<const void*> Identities(const KVRListPtrKVRBody& bodies)
{
    std::vector<const void*> ids;
    // The platform list counts from 1, hence the inclusive upper bound.
    for (int i = 1; i <= bodies.Size(); ++i)
        ids.push_back(bodies[i]);
    return ids;
}

// A call recorded before the last reset is no longer there to be marked.
kvr::RelimitationCall* CallAt(std::size_t index)
{
    return index < g_calls.size() ? &g_calls[index] : nullptr;
}
} // namespace

KVRStRelimitWiresOperator::KVRStRelimitWiresOperator(KVRGeoFactory* factory, KVRTopData* data,
                                                     const KVRListPtrKVRBody& wires,
                                                     const KVRListPtrKVRBody& supports, KVRSkillValue skill)
    : factory_(factory), call_(g_calls.size())
{
    // call_ was set from the size before this push_back, so it is the index of this very record: 0
    // for the first operator.
    g_calls.push_back({factory, data, Identities(wires), Identities(supports), static_cast<int>(skill)});
}

KVRStRelimitWiresOperator::~KVRStRelimitWiresOperator()
{
    if (kvr::RelimitationCall* call = CallAt(call_)) call->destroyed = true;
}

int KVRStRelimitWiresOperator::Run()
{
    kvr::RelimitationCall* call = CallAt(call_);
    // Marked before the script can raise an error or fail, so those runs count as well.
    if (call) call->ran = true;
    if (g_script.throws)
        KVRError::Throw(new KVRError("KVRStRelimitWiresOperator", "Run"), __FILE__, __LINE__);
    // A failing run leaves the wires of an earlier successful one in place.
    if (g_script.result < 0) return g_script.result;
    // With three wires given, a scripted -1 makes three bodies, 0 makes none and 5 makes five.
    const int count =
        g_script.wires >= 0 ? g_script.wires : (call ? static_cast<int>(call->wires.size()) : 0);
    // A repeated Run replaces its wires instead of adding to them, and the operator drops its hold
    // on the earlier ones.
    relimited_.clear();
    for (int i = 0; i < count; ++i)
        relimited_.push_back(KVRBody_var::Adopt(new KVRBody(factory_)));
    return g_script.result;
}

void KVRStRelimitWiresOperator::GetRelimitedWires(KVRListPtrKVRBody& oWires) const
{
    for (const KVRBody_var& wire : relimited_)
        oWires.Append(wire.get());
}

namespace kvr {
void ScriptRelimitation(const RelimitationScript& script) { g_script = script; }
const std::vector<RelimitationCall>& RelimitationCalls() { return g_calls; }
void ResetRelimitation()
{
    g_script = {};
    g_calls.clear();
}
} // namespace kvr
