#include "KVRWFXGrid.h"

#include <cmath>
#include <limits>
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
    // The faces walked and the sum before each, so that a memo learns every one of them.
    struct Walked {
        const KVRBaseUnknown* face;
        double before;
    };
    std::vector<Walked> walked;
    const HRESULT hr = WalkChain(
        face, origin,
        [&](const KVRBaseUnknown* id) {
            double known = 0.0;
            if (!memo || !memo->Find(id, known)) return false;
            out += known;
            return true;
        },
        [&](const KVRBaseUnknown* id, double step) {
            if (memo) walked.push_back({id, out});
            out += step;
        });
    if (SUCCEEDED(hr) && memo)
        for (const Walked& w : walked)
            memo->Record(w.face, out - w.before);
    return hr;
}

ChainCache::Offset::Offset(const ChainCache* chains, const KVRBaseUnknown* face, const Node& node)
    : chains_(chains), face_(face), sum_(node.sum)
{
    // Each order of adding d steps lies within about d * u * total of the exact sum (u the unit
    // roundoff); the bound doubles that for the two orders and again for the rounding of the
    // comparisons themselves, plus the absolute error of subnormal sums. Beyond the range where the
    // walk could overflow, no bound holds.
    constexpr double u = std::numeric_limits<double>::epsilon() / 2;
    const double d = node.depth + 2.0;
    bound_ = node.total > 1e300 ? std::numeric_limits<double>::infinity()
                                : 8.0 * d * (u * node.total + std::numeric_limits<double>::denorm_min());
}

double ChainCache::Offset::Walked() const
{
    if (!chains_) return sum_;
    double out = 0.0;
    for (const KVRBaseUnknown* id = face_; id != chains_->origin_;) {
        const Node& node = chains_->nodes_.find(Id{id})->second;
        out += node.step;
        id = node.next;
    }
    return out;
}

void ChainCache::Drop(const KVRBaseUnknown* face)
{
    const auto it = nodes_.find(Id{KVRIdentity(face)});
    if (it == nodes_.end()) return;
    if (it->second.leaning > 0) return Forget();
    if (it->second.next != origin_) --nodes_.find(Id{it->second.next})->second.leaning;
    nodes_.erase(it);
}

bool ChainCache::Offset::AtMost(const Offset& a, const Offset& b)
{
    // Decided by the kept sums only when their bounds keep them apart (never for a NaN or an
    // infinite bound); else by the walks' own sums.
    if (a.sum_ + a.bound_ < b.sum_ - b.bound_) return true;
    if (a.sum_ - a.bound_ > b.sum_ + b.bound_) return false;
    return a.Walked() <= b.Walked();
}

HRESULT ChainCache::Read(const KVRBaseUnknown* face, Offset& out)
{
    out = Offset();
    // A walk that starts at the origin itself counts the origin's step, which no chain holds.
    if (KVRIdentity(face) == origin_) {
        double walkedSum = 0.0;
        const HRESULT hr = OffsetFromOrigin(face, origin_, walkedSum);
        out = Offset(walkedSum);
        return hr;
    }
    struct Walked {
        const KVRBaseUnknown* face;
        double step;
    };
    std::vector<Walked> walked;
    const KVRBaseUnknown* end = origin_;
    const HRESULT hr = WalkChain(
        face, origin_,
        [&](const KVRBaseUnknown* id) {
            if (!nodes_.contains(Id{id})) return false;
            end = id;
            return true;
        },
        [&](const KVRBaseUnknown* id, double step) {
            walked.push_back({id, step});
        });
    if (FAILED(hr)) return hr;
    // The faces walked, from the inside out, on what was known or the origin.
    Node inner{origin_, 0.0, 0.0, 0.0, 0, 0};
    const KVRBaseUnknown* next = end;
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        if (next != origin_) {
            Node& referenced = nodes_.find(Id{next})->second;
            ++referenced.leaning;
            inner = referenced;
        }
        inner = {next, it->step, inner.sum + it->step, inner.total + std::fabs(it->step), inner.depth + 1, 0};
        nodes_.emplace(Id{it->face}, inner);
        next = it->face;
    }
    const KVRBaseUnknown* id = KVRIdentity(face);
    out = Offset(this, id, nodes_.find(Id{id})->second);
    return S_OK;
}

} // namespace KVRWFXGrid
