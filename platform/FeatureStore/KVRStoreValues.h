#pragma once
// How the store's files read a slot's values and journal their writes. Internal to the store: the
// accessors call these on every read and write, so they stay inline in each file that uses them.

#include "KVRStoreFeature.h"

namespace kvr {

// SetTraceStore's switch, and the journal entry a traced write makes.
[[gnu::visibility("hidden")]] extern bool g_traceStore;
[[gnu::visibility("hidden")]] void RecordWrite(const SpecFeature& f, const Slot& s, const char* op);

namespace {

inline void Trace(const SpecFeature& f, const Slot& s, const char* op)
{
    if (g_traceStore) [[unlikely]]
        RecordWrite(f, s, op);
}

inline const KVRBaseUnknown* ObjectIdentity(const Value& v)
{
    const auto* obj = std::get_if<KVRISpecObject_var>(&v);
    return obj ? KVRIdentity(obj->get()) : nullptr;
}

inline bool SameIdentity(const Value& v, const KVRBaseUnknown* identity)
{
    return v.index() == 3 && ObjectIdentity(v) == identity;
}

// The value a read at `index` sees, or null: single attributes ignore the index; lists take 1..n.
inline const Value* ReadAt(const Slot* s, int index)
{
    if (!s || !s->valued || s->values.empty()) return nullptr;
    if (!s->list) return &s->values.front();
    if (index < 1 || index > static_cast<int>(s->values.size())) return nullptr;
    return &s->values[static_cast<std::size_t>(index - 1)];
}

inline long long ReadNumber(const Slot* s, int index)
{
    const Value* v = ReadAt(s, index);
    const auto* n = v ? std::get_if<long long>(v) : nullptr;
    return n ? *n : 0;
}

inline KVRISpecObject_var ReadObject(const Slot* s, int index)
{
    const Value* v = ReadAt(s, index);
    const auto* o = v ? std::get_if<KVRISpecObject_var>(v) : nullptr;
    return o ? *o : KVRISpecObject_var();
}

} // namespace
} // namespace kvr
