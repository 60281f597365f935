#pragma once
// A body: the topological result of a feature, made of domains and cells, belonging to a
// geometric factory.

#include "KVRCellHashTable.h"
#include "KVRDomain.h"
#include "KVREdge.h"
#include "KVRGeoFactory.h"
#include "KVRLists.h"
#include "KVRMathDirection.h"
#include "KVRMathPoint.h"
#include "KVRVertex.h"
#include "KVRWire.h"

#include <map>
#include <optional>

namespace kvr {
// The intersection of two bodies, as a test scripts it: an output body with that many domains, no
// output body, no operator at all, or an error raised while the operator is made.
struct IntersectionScript {
    enum class Outcome { Domains, NoBody, NoOperator, Throws };
    Outcome outcome = Outcome::Domains;
    int domains = 0;
};

// What the helper services answer about a body (geometry by dimension, its direction, its point,
// the centre and normal of its first cell); the host kit plants it, a missing entry is a failure.
struct BodyScript {
    std::map<int, KVRGeometry_var> geometry;
    std::optional<KVRMathDirection> direction;
    std::optional<KVRMathPoint> point;
    std::optional<KVRMathPoint> cellCenter;
    std::optional<KVRMathVector> cellNormal;
    // What the topological intersection of this body with another gives, by the other body (never
    // dereferenced); a pair without an entry intersects in nothing.
    std::map<const void*, IntersectionScript> intersections;
    // Whether the body is infinite (an unbounded plane, say).
    bool infinite = false;
    // The length a wire status reports for the body; without one no status can be made for it.
    std::optional<double> wireLength;
};
} // namespace kvr

KVR_INTERFACE_IID(KVRBody)
class KVR_PLATFORM_API KVRBody : public KVRTopology {
    KVR_DECLARE_INTERFACE(KVRBody)
public:
    explicit KVRBody(const KVRGeoFactory_var& factory);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    int CountDomains() const { return static_cast<int>(domains_.size()); }
    // 1-based; null out of range. The mode changes nothing.
    KVRDomain_var GetDomainAt(int i, int mode = 0) const;
    // A new table the caller deletes, never null: the cells of that dimension of the domains in
    // their order, then the body's own cells, each once.
    KVRCellHashTable* GetCellsOfDimension(int dimension) const;
    // Appends to `list` the same cells in the same order. The list holds no reference: the cells
    // stay valid while the body lives.
    void GetAllCells(KVRListPtrKVRCell& list, int dimension) const;
    KVRGeoFactory_var GetFactory() const { return factory_; }
    // E_INVALIDARG for a null domain.
    HRESULT AddDomain(const KVRDomain_var& domain);
    // The same, as operators call it: journaled as "KVRBody::AddDomain" with the body for subject
    // and the mode, which changes nothing else.
    HRESULT AddDomain(const KVRDomain_var& domain, int mode);
    // A cell outside any domain (an axis system's planes, say). E_INVALIDARG for null.
    HRESULT AddCell(const KVRCell_var& cell);

    kvr::BodyScript& Script() { return script_; }
    const kvr::BodyScript& Script() const { return script_; }

private:
    std::vector<KVRCell_var> CellsOfDimension(int dimension) const;

    KVRGeoFactory_var factory_;
    std::vector<KVRDomain_var> domains_;
    std::vector<KVRCell_var> cells_;
    kvr::BodyScript script_;
};
KVR_DECLARE_HANDLE(KVRBody)
