// The container's reference index: for each object a value refers to, the live features that hold
// it and with how many values. Every edit of an object value is counted here, so removing a feature
// finds what refers to it without scanning the container; CheckIndex is that scan, for tests.

#include "KVRStoreContainer.h"
#include "KVRStoreValues.h"

#include <algorithm>
#include <map>
#include <string>

namespace kvr {

void SpecFeature::TrackObject(const Value& v, int delta)
{
    if (!container_ || deleted_) return;
    if (const KVRBaseUnknown* target = ObjectIdentity(v)) container_->Track(target, this, delta);
}

void SpecFeature::Track(const Slot& s, int delta)
{
    if (!container_ || deleted_) return;
    for (const Value& v : s.values)
        Track(v, delta);
}

void SpecFeature::ReleaseReferences()
{
    ForEachSlot([&](Slot& slot) {
        if (std::none_of(slot.values.begin(), slot.values.end(),
                         [](const Value& v) { return v.index() == 3; }))
            return;
        Track(slot, -1);
        auto old = std::move(slot.values);
        slot.values.clear();
        slot.valued = slot.list && slot.valued; // a list stays valued, and empty, as one cleared does
    });
}

void SpecFeature::ClearReferencesTo(const KVRBaseUnknown* target)
{
    ForEachSlot([&](Slot& slot) {
        if (!slot.valued) return;
        if (!slot.list) {
            if (!slot.values.empty() && SameIdentity(slot.values.front(), target)) {
                Track(slot, -1);
                auto old = std::move(slot.values);
                slot.values.clear();
                slot.valued = false;
            }
            return;
        }
        // Entries become null instead of going, so parallel lists keep their positions.
        for (auto& v : slot.values)
            if (SameIdentity(v, target)) {
                Track(v, -1);
                v = KVRISpecObject_var();
            }
    });
}

void Container::Track(const KVRBaseUnknown* target, SpecFeature* holder, int delta)
{
    auto& holders = inbound_[target];
    const auto it =
        std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.first == holder; });
    if (it == holders.end()) {
        if (delta > 0) holders.emplace_back(holder, delta);
    } else if ((it->second += delta) <= 0) {
        *it = holders.back();
        holders.pop_back();
    }
    if (holders.empty()) inbound_.erase(target);
}

bool Container::IsReferenced(const KVRBaseUnknown* target) const
{
    const KVRBaseUnknown* identity = KVRIdentity(target);
    const auto it = inbound_.find(identity);
    if (it == inbound_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& h) { return h.first != identity && h.second > 0; });
}

std::string Container::CheckIndex() const
{
    std::map<std::pair<const KVRBaseUnknown*, const SpecFeature*>, int> scanned;
    for (const auto& f : features_) {
        if (!f) continue;
        f->ForEachSlot([&](const Slot& s) {
            for (const Value& v : s.values)
                if (const KVRBaseUnknown* target = v.index() == 3 ? ObjectIdentity(v) : nullptr)
                    ++scanned[{target, f.get()}];
        });
    }
    std::map<std::pair<const KVRBaseUnknown*, const SpecFeature*>, int> indexed;
    for (const auto& [target, holders] : inbound_)
        for (const auto& [holder, count] : holders)
            indexed[{target, holder}] += count;
    if (scanned == indexed) return {};
    std::string why;
    for (const auto& [pair, count] : scanned)
        if (indexed[pair] != count)
            why += pair.second->GetFeatureName().str() + " holds " + std::to_string(count) + ", indexed " +
                   std::to_string(indexed[pair]) + "; ";
    for (const auto& [pair, count] : indexed)
        if (!scanned.count(pair))
            why += "indexed " + std::to_string(count) + " from " + pair.second->GetFeatureName().str() +
                   " that holds none; ";
    return why.empty() ? "index and scan differ" : why;
}

} // namespace kvr

namespace kvr {
namespace {

// An attribute of one feature, handed out by ListPointingAttributes: the key of its slot that also
// knows the feature it belongs to.
class OwnedKey final : public AttrKey {
public:
    OwnedKey(SpecFeature& owner, const Slot& slot)
        : AttrKey(owner.LateType(), slot.Name(), slot.cls, slot.list, slot.aggregating, false),
          owner_(KVRISpecObject_var(&owner))
    {
    }
    KVRISpecObject* GetOwner() const override
    {
        KVRISpecObject* owner = owner_.get();
        if (owner) owner->AddRef();
        return owner;
    }

private:
    KVRISpecObject_var owner_;
};

} // namespace

KVRListValKVRBaseUnknown_var* SpecFeature::ListPointingAttributes(const char* interfaceName,
                                                                  const char* attrName, const char* /*facet*/)
{
    if (!container_ || !attrName || !*attrName) return nullptr;
    KVRISpecObject::MetaObject(); // the name below is known once the meta-object is built
    const KVRMetaClass* meta = interfaceName && *interfaceName ? fct_FindMetaObject(interfaceName) : nullptr;
    if (!meta) return nullptr;
    const IID iid = meta->GetClassId();
    const KVRBaseUnknown* target = KVRIdentity(this);
    std::vector<std::pair<SpecFeature*, const Slot*>> found;
    container_->ForEachHolder(target, [&](SpecFeature& holder) {
        const Slot* s = holder.FindSlot(attrName);
        if (s && std::any_of(s->values.begin(), s->values.end(),
                             [&](const Value& v) { return SameIdentity(v, target); }))
            found.emplace_back(&holder, s);
    });
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first->Serial() < b.first->Serial(); });
    KVRListValKVRBaseUnknown_var* list = nullptr;
    for (const auto& [holder, slot] : found) {
        void* p = nullptr;
        if (FAILED(holder->QueryInterface(iid, &p)) || !p) continue;
        static_cast<KVRBaseUnknown*>(p)->Release();
        if (!list) list = new KVRListValKVRBaseUnknown_var();
        list->Append(KVRBaseUnknown_var::Adopt(new OwnedKey(*holder, *slot)));
    }
    return list;
}

} // namespace kvr
