// The container: the services it offers its features, the features' creation (names, serials),
// their creation order with its compaction, and removal, which lets go of what a feature holds and
// of every reference to it.

#include "KVRStoreContainer.h"

#include <algorithm>

namespace kvr {

namespace {
std::vector<std::pair<IID, ContainerServiceMaker>>& ServiceMakers()
{
    static auto* makers = new std::vector<std::pair<IID, ContainerServiceMaker>>();
    return *makers;
}
} // namespace

void RegisterContainerService(const IID& iid, ContainerServiceMaker maker)
{
    ServiceMakers().emplace_back(iid, maker);
}

Container::Container()
{
    SetLiveCategory(KVRLiveCategory::Container);
    for (const auto& [iid, maker] : ServiceMakers())
        if (KVRBaseUnknown* service = maker(this)) services_[iid] = KVRBaseUnknown_var::Adopt(service);
}

Container::~Container()
{
    // Attributes first: features referring to each other must not keep each other alive.
    for (auto& f : features_)
        if (f) f->ClearAllSlots();
    for (auto& f : features_) {
        if (!f) continue;
        f->Detach();
        f->ForgetContainer();
    }
    features_.clear();
    // Removed features still held elsewhere let go of whatever was written into them since.
    std::vector<SpecFeature_var> removed(removedAlive_.begin(), removedAlive_.end());
    for (auto& f : removed)
        f->ClearAllSlots();
    for (auto& f : removed)
        f->ForgetContainer();
    removedAlive_.clear();
    removed.clear();
    inbound_.clear();
    for (auto& [iid, service] : services_)
        if (auto* bound = dynamic_cast<ContainerBound*>(service.get())) bound->container = nullptr;
    services_.clear();
}

HRESULT Container::QueryInterface(const IID& iid, void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (iid == IID_KVRBaseUnknown) {
        AddRef();
        *out = static_cast<KVRBaseUnknown*>(this);
        return S_OK;
    }
    const auto it = services_.find(iid);
    if (it == services_.end()) return E_NOINTERFACE;
    if (servicesArmed)
        if (const auto off = serviceOff.find(iid); off != serviceOff.end() && off->second)
            return E_NOINTERFACE;
    return it->second->QueryInterface(iid, out);
}

std::string Container::NextName(const std::string& lateType)
{
    return lateType + "." + std::to_string(++counters_[lateType]);
}

SpecFeature_var Container::CreateFeature(const std::string& lateType, const std::string& name)
{
    if (!schema::FindLateType(lateType)) return {};
    return Adopt(new SpecFeature(this, lateType, name.empty() ? NextName(lateType) : name));
}

SpecFeature_var Container::Adopt(SpecFeature* feature)
{
    if (!feature) return {};
    auto handle = SpecFeature_var::Adopt(feature);
    feature->serial_ = ++serials_;
    feature->position_ = features_.size();
    features_.push_back(handle);
    return handle;
}

const std::vector<SpecFeature_var>& Container::Features() const
{
    if (removed_) Compact();
    return features_;
}

void Container::Compact() const
{
    std::erase_if(features_, [](const SpecFeature_var& f) { return !f; });
    for (std::size_t i = 0; i < features_.size(); ++i)
        features_[i]->position_ = i;
    removed_ = 0;
}

void Container::Remove(SpecFeature* feature)
{
    if (!feature || feature->IsDeleted() || feature->GetContainer() != this) return;
    SpecFeature_var keep(feature);
    // What the removed feature holds goes with it, so nothing it refers to outlives the container.
    feature->ReleaseReferences();
    feature->MarkDeleted();
    feature->removedPosition_ = removedAlive_.size();
    removedAlive_.push_back(feature);
    for (const auto& child : std::vector<SpecFeature_var>(feature->Children()))
        Remove(child.get());
    feature->Detach();
    if (const auto it = inbound_.find(feature); it != inbound_.end()) {
        std::vector<SpecFeature_var> holders;
        for (const auto& [holder, count] : it->second)
            holders.emplace_back(holder);
        for (const auto& holder : holders)
            holder->ClearReferencesTo(feature);
    }
    if (feature->position_ < features_.size() && features_[feature->position_].get() == feature) {
        features_[feature->position_] = nullptr;
        ++removed_;
        // The last made is the likeliest to go (a literal nothing kept): its entry just goes.
        while (!features_.empty() && !features_.back()) {
            features_.pop_back();
            --removed_;
        }
        if (removed_ > features_.size() / 2) Compact();
    }
}

} // namespace kvr
