/*
 * Binds each tie to its feature and to the extension that does the work. Tie_Construct creates the
 * extension, fills in the tie's state and enters the tie in Links, where Tie_Link finds it until
 * Tie_Destruct takes it out. The context that Tie_Construct returns decides the route of later
 * calls: a non-null one leads through Tie_StackCtx::Run, which journals the call, a null one
 * straight to the extension.
 */
#include "KVRTie.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
struct TieKey {
    const KVRBaseUnknown* identity;
    IID iid;
    friend auto operator<=>(const TieKey&, const TieKey&) = default;
};

// Every live tie per (feature, interface), oldest first: coupling ties may stand beside each other.
std::map<TieKey, std::vector<KVRBaseUnknown*>>& Links()
{
    static auto* links = new std::map<TieKey, std::vector<KVRBaseUnknown*>>();
    return *links;
}

// One token per tie class: the context that routes calls through Tie_StackCtx::Run.
struct ClassContext {
    KVRMetaClass* tieMeta;
};
// Map nodes keep their address, so a context handed out stays valid while further tie classes are
// added.
std::map<const KVRMetaClass*, ClassContext>& Contexts()
{
    static auto* contexts = new std::map<const KVRMetaClass*, ClassContext>();
    return *contexts;
}

bool g_noTieContext = false;

// A cast across to the tie's second base class; it gives null when the object is not a tie.
KVRTieState* StateOf(const KVRBaseUnknown* tie)
{
    return dynamic_cast<KVRTieState*>(const_cast<KVRBaseUnknown*>(tie));
}
} // namespace

namespace kvr {
void SetNoTieContext(bool on) { g_noTieContext = on; }
} // namespace kvr

KVRBaseUnknown* Tie_Link(KVRBaseUnknown* object, KVRBaseUnknown*, const IID& iid)
{
    const auto it = Links().find({KVRIdentity(object), iid});
    if (it == Links().end() || it->second.empty()) return nullptr;
    // The newest tie is returned with a reference that the caller must release.
    it->second.back()->AddRef();
    return it->second.back();
}

void* Tie_Construct(KVRBaseUnknown* tie, KVRMetaClass* tieMeta, KVRBaseUnknown** secondField, int,
                    KVRBaseUnknown* object, const CLSID&, int, void* classContext,
                    KVRConstructorFn constructor, KVRBaseUnknown*, void**)
{
    if (!tie || !tieMeta) return classContext;
    if (constructor && secondField) {
        // No AddRef here: the tie takes over the reference that comes with the new extension, and
        // Tie_Destruct releases it.
        if (KVRBaseUnknown* extension = constructor()) {
            extension->SetImpl(object);
            *secondField = extension;
        }
    }
    tie->SetImpl(object);
    if (KVRTieState* state = StateOf(tie)) state->tieMeta_ = tieMeta;
    Links()[{KVRIdentity(object), tieMeta->GetClassId()}].push_back(tie);
    // The switch outranks even a context passed in, but the tie is already bound and linked by
    // now. Otherwise a given context is reused, and without one the tie class gets its single
    // entry in Contexts.
    if (g_noTieContext) return nullptr;
    if (classContext) return classContext;
    return &Contexts().try_emplace(tieMeta, ClassContext{tieMeta}).first->second;
}

// The base operations already follow the tie rules: its own interface answers, the rest goes to the
// bound feature, and the last release deletes.
HRESULT Tie_Query(KVRBaseUnknown* tie, const IID& iid, void** out)
{
    // The qualified call bypasses virtual dispatch. KVRTie's override forwards here, so a plain
    // call would recurse without end; Tie_AddRef and Tie_Release do the same.
    return tie->KVRBaseUnknown::QueryInterface(iid, out);
}
unsigned long Tie_AddRef(KVRBaseUnknown* tie) { return tie->KVRBaseUnknown::AddRef(); }
unsigned long Tie_Release(KVRBaseUnknown* tie) { return tie->KVRBaseUnknown::Release(); }

void Tie_Destruct(KVRBaseUnknown* tie)
{
    // The search goes by tie pointer, so the feature need not be asked for its identity. The loop
    // must stop after the erase, which can invalidate `it`.
    for (auto it = Links().begin(); it != Links().end(); ++it) {
        if (std::erase(it->second, tie)) {
            if (it->second.empty()) Links().erase(it);
            break;
        }
    }
    KVRTieState* state = StateOf(tie);
    if (!state) return;
    // The field is cleared before the release, so code reached from Release no longer finds the
    // extension through this tie.
    if (KVRBaseUnknown* extension = std::exchange(state->implementation_, nullptr)) extension->Release();
}

HRESULT Tie_GetTypeInfoCount(KVRBaseUnknown*, unsigned int*) { return E_NOTIMPL; }
HRESULT Tie_GetTypeInfo(KVRBaseUnknown*, unsigned int, unsigned long, void**) { return E_NOTIMPL; }
HRESULT Tie_GetIDsOfNames(KVRBaseUnknown*) { return E_NOTIMPL; }
HRESULT Tie_Invoke(KVRBaseUnknown*) { return E_NOTIMPL; }

KVRBaseUnknown* Tie_StackCtx::Run(void* classContext, const KVRBaseUnknown* tie)
{
    KVRTieState* state = StateOf(tie);
    // `classContext` must be a pointer that Tie_Construct took from Contexts, since the cast
    // checks nothing; null only leaves the journalled name empty.
    const auto* ctx = static_cast<const ClassContext*>(classContext);
    kvr::JournalRecord(
        {"Tie_StackCtx::Run", tie, false, {ctx && ctx->tieMeta ? ctx->tieMeta->ClassName() : ""}});
    return state ? state->implementation_ : nullptr;
}
KVRTieState::~KVRTieState() = default;
