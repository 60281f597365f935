#pragma once
// The root of the topological objects: cells (vertices, edges, faces, volumes), domains (wires and
// other connected sets of cells) and bodies. The stand-in's topology holds what the host kit
// built; nothing is computed from geometry.

#include "KVR_var.h"

#include <vector>

// Type codes answered by KVRTopology::IsOfType. Each object answers its own code and those of the
// kinds it is made from (a wire is a domain, a vertex a cell).
inline constexpr unsigned KVRCellType = 0x8113001;
inline constexpr unsigned KVRVertexType = 0x8113002;
inline constexpr unsigned KVREdgeType = 0x8113003;
inline constexpr unsigned KVRDomainType = 0x8113004;
inline constexpr unsigned KVRWireType = 0x8113005;
inline constexpr unsigned KVRBodyType = 0x8113006;
inline constexpr unsigned KVRFaceType = 0x8113007;
inline constexpr unsigned KVRVolumeType = 0x8113008;

KVR_INTERFACE_IID(KVRTopology)
class KVR_PLATFORM_API KVRTopology : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRTopology)
public:
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }
    int IsOfType(unsigned type) const;

protected:
    explicit KVRTopology(unsigned type);
    void AddType(unsigned type) { types_.push_back(type); }
    // Every class of the chain answers its own interface and its bases', read from its meta-object.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;

private:
    std::vector<unsigned> types_;
};
KVR_DECLARE_HANDLE(KVRTopology)
