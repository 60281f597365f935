#pragma once
// The container of a document's features: their creation order, their removal, the services it
// offers them and the index of which features refer to which.

#include "KVRStoreFeature.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvr {

// Services hold a raw pointer back to their container; the container clears it when it goes.
class KVR_PLATFORM_API ContainerBound {
public:
    virtual ~ContainerBound() = default;
    Container* container = nullptr;
};

// A service a container offers to its features (factories, relation factory ...), built per container.
using ContainerServiceMaker = KVRBaseUnknown* (*)(Container* container);
KVR_PLATFORM_API void RegisterContainerService(const IID& iid, ContainerServiceMaker maker);

class KVR_PLATFORM_API Container : public KVRBaseUnknown {
public:
    Container();
    ~Container() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    using KVRBaseUnknown::QueryInterface;

    // Creates a feature of a declared late type (null for an undeclared one), named `name` or
    // "<late type>.<n>".
    SpecFeature_var CreateFeature(const std::string& lateType, const std::string& name = "");
    // Takes a feature built by a platform library (a literal, a relation) into the container.
    SpecFeature_var Adopt(SpecFeature* feature);
    std::string NextName(const std::string& lateType);
    // The live features in creation order.
    const std::vector<SpecFeature_var>& Features() const;

    // Service switches: a switched-off service is not answered. Setting one sets `servicesArmed`.
    std::map<IID, bool> serviceOff;
    bool servicesArmed = false;

    // Removes a feature: releases what its attributes hold, marks it deleted, detaches it, removes
    // its aggregated sub-features too and makes every reference to it read null (single values
    // unvalued, list entries null entries). Costs what it holds and what refers to it, not the
    // size of the container.
    void Remove(SpecFeature* feature);
    // True when some live attribute of another feature of the container refers to `target`.
    bool IsReferenced(const KVRBaseUnknown* target) const;
    // The live features whose attributes refer to `target`, each once, in no particular order.
    // `f` must not edit references: collect first, then edit.
    template <class F> void ForEachHolder(const KVRBaseUnknown* target, F&& f) const
    {
        const auto it = inbound_.find(target);
        if (it == inbound_.end()) return;
        for (const auto& [holder, count] : it->second)
            f(*holder);
    }
    // Checks the reference index against a full scan of the live features' attributes; empty when
    // they agree, else what differs. For tests.
    std::string CheckIndex() const;

private:
    friend class SpecFeature;
    void Track(const KVRBaseUnknown* target, SpecFeature* holder, int delta);
    void Compact() const;

    // Creation order; a removed feature leaves a null entry until the next compaction.
    mutable std::vector<SpecFeature_var> features_;
    mutable std::size_t removed_ = 0;
    std::uint64_t serials_ = 0;
    // The reference index: target identity to the live features holding it, with how many values.
    std::unordered_map<const KVRBaseUnknown*, std::vector<std::pair<SpecFeature*, int>>> inbound_;
    // Removed features someone still holds: a value written into one after its removal would
    // otherwise outlive the container (a removed feature referring to itself, say).
    std::vector<SpecFeature*> removedAlive_;
    std::map<std::string, int> counters_;
    std::map<IID, KVRBaseUnknown_var> services_;
};

} // namespace kvr
