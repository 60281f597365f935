#include "KVRWFXGrid.h"

#include <vector>

namespace KVRWFXGrid {

HRESULT ReadFlag(const KVRBaseUnknown* ext, const Key& key, KVRBoolean& out, bool storedNegated)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k) return E_FAIL;
    out = TRUE;
    if (access->IsValuated(k)) {
        const KVRBoolean stored = access->GetBoolean(k, 0);
        out = storedNegated ? (stored ? FALSE : TRUE) : stored;
    }
    return S_OK;
}

bool OffsetMemo::Find(const KVRBaseUnknown* face, double& out) const
{
    const auto it = offsets_.find({KVRIdentity(face)});
    if (it == offsets_.end()) return false;
    out = it->second;
    return true;
}

HRESULT OffsetFromOrigin(const KVRBaseUnknown* face, const KVRBaseUnknown* origin, double& out,
                         OffsetMemo* memo)
{
    out = 0.0;
    if (!face || !origin) return E_FAIL;
    const KVRBaseUnknown* const originId = KVRIdentity(origin);
    // The faces walked and the sum before each, so that a memo learns every one of them.
    struct Walked {
        const KVRBaseUnknown* face;
        double before;
    };
    std::vector<Walked> walked;
    auto learn = [&] {
        for (const Walked& w : walked)
            memo->Record(w.face, out - w.before);
    };
    ChainGuard guard(face);
    KVRBaseUnknown_var current(const_cast<KVRBaseUnknown*>(face));
    for (;;) {
        double known = 0.0;
        if (memo && memo->Find(current.get(), known)) {
            out += known;
            learn();
            return S_OK;
        }
        const KVRIWFXGridFace_var gridFace = KVRPylAttr::Query<KVRIWFXGridFace>(current.get());
        if (!gridFace) return E_FAIL;
        double step = 0.0;
        if (memo) walked.push_back({KVRIdentity(current.get()), out});
        if (FAILED(gridFace->GetOffset(step))) return E_FAIL;
        out += step;
        KVRISpecObject_var next;
        if (FAILED(gridFace->GetReference(next)) || !next) return E_FAIL;
        const KVRBaseUnknown* nextId = KVRIdentity(next.get());
        if (nextId == originId) {
            if (memo) learn();
            return S_OK;
        }
        if (guard.Loops(nextId)) return E_FAIL;
        current = next;
    }
}

} // namespace KVRWFXGrid
