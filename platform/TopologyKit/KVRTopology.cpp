/*
 * Builds the topology from cells through domains to bodies and answers queries on it. Each
 * constructor leaves a list of type codes, the general kind first and the special one after it,
 * which IsOfType searches; interface queries walk the meta-object chain instead. A body holds
 * domains and loose cells, and CellsOfDimension merges the two for both the cell table and the
 * pointer list.
 */
#include "KVRBody.h"

#include "KVRGeoFactory.h"
#include "KVRLive.h"
#include "KVRMetaClass.h"

#include <algorithm>
#include <string>

KVR_DEFINE_INTERFACE(KVRTopology, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRCell, KVRTopology)
KVR_DEFINE_INTERFACE(KVRVertex, KVRCell)
KVR_DEFINE_INTERFACE(KVREdge, KVRCell)
KVR_DEFINE_INTERFACE(KVRDomain, KVRTopology)
KVR_DEFINE_INTERFACE(KVRWire, KVRDomain)
KVR_DEFINE_INTERFACE(KVRBody, KVRTopology)

namespace {
// A dimension outside 0 to 3 gets the plain cell code, which the KVRCell constructor takes as
// nothing to add.
unsigned CellTypeOf(int dimension)
{
    switch (dimension) {
    case 0:
        return KVRVertexType;
    case 1:
        return KVREdgeType;
    case 2:
        return KVRFaceType;
    case 3:
        return KVRVolumeType;
    default:
        return KVRCellType;
    }
}

// Null edges pass through here; the KVRDomain constructor drops them.
std::vector<KVRCell_var> AsCells(const std::vector<KVREdge_var>& edges)
{
    return {edges.begin(), edges.end()};
}
} // namespace

// --- topology ---

KVRTopology::KVRTopology(unsigned type) : types_{type} { SetLiveCategory(KVRLiveCategory::Geometry); }

int KVRTopology::IsOfType(unsigned type) const
{
    return std::find(types_.begin(), types_.end(), type) != types_.end() ? 1 : 0;
}

KVRBaseUnknown* KVRTopology::FindOwnInterface(const IID& iid)
{
    // GetMetaObject is virtual, so the search starts at the object's own class: a wire answers as
    // KVRWire, KVRDomain and KVRTopology.
    return kvr::InterfaceChainHas(GetMetaObject(), iid) ? this : nullptr;
}

// --- cells ---

KVRCell::KVRCell(int dimension, const KVRGeometry_var& geometry)
    : KVRCell(CellTypeOf(dimension), dimension, geometry)
{
}

KVRCell::KVRCell(unsigned type, int dimension, const KVRGeometry_var& geometry)
    : KVRTopology(KVRCellType), dimension_(dimension), geometry_(geometry)
{
    // The base already stored KVRCellType. Dimension 2 thus ends with the cell and face codes,
    // while dimension 7 keeps the cell code once instead of twice.
    if (type != KVRCellType) AddType(type);
}

KVRBoolean KVRCell::MatchesCell(const KVRCell* other, int, int) const
{
    // Compares addresses. Null is refused before the search, so even a null given to AddMatch
    // never matches.
    return other && std::find(matches_.begin(), matches_.end(), other) != matches_.end() ? TRUE : FALSE;
}

KVRVertex::KVRVertex(const KVRPoint_var& point) : KVRCell(KVRVertexType, 0, point) {}

KVRPoint_var KVRVertex::GetPoint() const { return KVRPoint_var(GetGeometry()); }

KVREdge::KVREdge(const KVRCurve_var& curve) : KVRCell(KVREdgeType, 1, curve) {}

KVREdge::KVREdge(const KVRCurve_var& curve, double start, double end)
    : KVRCell(KVREdgeType, 1, curve), bounded_(true), start_(start), end_(end)
{
}

KVRCurve_var KVREdge::GetCurve() const { return KVRCurve_var(GetGeometry()); }

HRESULT KVREdge::GetEndParameters(double& start, double& end) const
{
    if (!bounded_) return E_FAIL;
    start = start_;
    end = end_;
    return S_OK;
}

// --- domains ---

KVRDomain::KVRDomain(int dimension, std::vector<KVRCell_var> cells)
    : KVRDomain(KVRDomainType, dimension, std::move(cells))
{
}

KVRDomain::KVRDomain(unsigned type, int dimension, std::vector<KVRCell_var> cells)
    : KVRTopology(KVRDomainType), dimension_(dimension), cells_(std::move(cells))
{
    if (type != KVRDomainType) AddType(type);
    // CellsOfDimension dereferences the entries without a check, so nulls must go here. Positions
    // close up: {a, null, b} becomes {a, b}.
    std::erase(cells_, nullptr);
}

KVRWire::KVRWire(const std::vector<KVREdge_var>& edges, bool closed)
    : KVRDomain(KVRWireType, 1, AsCells(edges)), closed_(closed)
{
}

// Null edges are already gone, so a wire made from {null, e} answers e.
KVREdge_var KVRWire::GetFirstEdge() const { return Cells().empty() ? nullptr : KVREdge_var(Cells().front()); }

// --- cell tables ---

KVRCellHashTable::KVRCellHashTable(std::vector<KVRCell_var> cells) : cells_(std::move(cells))
{
    // Counted like the topology it lists, so a table nobody deleted shows as a leak.
    kvr::LiveAdd(KVRLiveCategory::Geometry, 1);
}

KVRCellHashTable::~KVRCellHashTable() { kvr::LiveAdd(KVRLiveCategory::Geometry, -1); }

KVRCell* KVRCellHashTable::Get(int i) const
{
    if (i < 0 || i >= Size()) return nullptr;
    return cells_[static_cast<std::size_t>(i)].get();
}

// --- bodies ---

KVRBody::KVRBody(const KVRGeoFactory_var& factory) : KVRTopology(KVRBodyType), factory_(factory) {}

KVRDomain_var KVRBody::GetDomainAt(int i, int) const
{
    // Positions count from 1: 1 reads domains_[0], and 0 gives null.
    if (i < 1 || i > CountDomains()) return nullptr;
    return domains_[static_cast<std::size_t>(i - 1)];
}

KVRCellHashTable* KVRBody::GetCellsOfDimension(int dimension) const
{
    return new KVRCellHashTable(CellsOfDimension(dimension));
}

void KVRBody::GetAllCells(KVRListPtrKVRCell& list, int dimension) const
{
    // The temporary vector drops its handles after the loop, but the body still holds the cells
    // behind the pointers. The list is not emptied first, so a second call with the same list
    // appends the cells again.
    for (const KVRCell_var& cell : CellsOfDimension(dimension))
        list.Append(cell.get());
}

std::vector<KVRCell_var> KVRBody::CellsOfDimension(int dimension) const
{
    std::vector<KVRCell_var> found;
    // A cell shared by two domains, or also added through AddCell, is listed once, at the place
    // where it was first met.
    const auto take = [&](const KVRCell_var& cell) {
        if (cell->GetDimension() != dimension) return;
        if (std::find(found.begin(), found.end(), cell) == found.end()) found.push_back(cell);
    };
    for (const auto& domain : domains_)
        for (const auto& cell : domain->Cells())
            take(cell);
    // Loose cells come after those of the domains, so the order is stable as long as the body is
    // unchanged.
    for (const auto& cell : cells_)
        take(cell);
    return found;
}

// Duplicates are kept: a domain added twice is stored twice, though its cells are still listed
// once.
HRESULT KVRBody::AddDomain(const KVRDomain_var& domain)
{
    if (!domain) return E_INVALIDARG;
    domains_.push_back(domain);
    return S_OK;
}

HRESULT KVRBody::AddDomain(const KVRDomain_var& domain, int mode)
{
    // Journaled before the null check, so a refused domain leaves an entry too.
    kvr::JournalRecord({"KVRBody::AddDomain", KVRIdentity(this), false, {std::to_string(mode)}});
    return AddDomain(domain);
}

HRESULT KVRBody::AddCell(const KVRCell_var& cell)
{
    // A null stored here would be dereferenced by CellsOfDimension.
    if (!cell) return E_INVALIDARG;
    cells_.push_back(cell);
    return S_OK;
}
