// The extrapolation's boundary propagation: the caller's boundary wire is laid down on the support
// and replaced by the boundary the modeller propagates from the support edge where the laid-down
// wire starts, unless that comes out shorter. Geometry only: of the feature just its applicative
// level and its stored lay-down tolerance are read, and nothing is written.
//
// The method runs no exception frame: the modeller's errors, its null-object failure among them,
// reach the caller. Whatever way the call ends, the caller's journal is set back on its data, every
// operator and status made is released, and a call that does not succeed leaves the caller's wire
// handle on the wire it was given.
#include "KVRWFXExtrapolExt.h"

#include "KVRIWFXApplicativeConfiguration.h"
#include "KVRIZRMLayDownOperator.h"
#include "KVRIZRMTopologicalOperator.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesTolerantModeling.h"
#include "KVRWQBnull.h"
#include "KVRZRMWireStatus.h"

#include <memory>
#include <optional>

namespace {

// From this level on the lay-down runs without the caller's journal, and the bodies the call made
// and does not hand back are disposed of; features built before it kept them.
constexpr int kDisposingLevel = 1501;
// The lay-down tolerance without a geometric factory or a stored tolerance.
constexpr double kDefaultLayDownTolerance = 0.001;
constexpr int kWireDimension = 1;
constexpr int kEdgeDimension = 1;

// The modeller's propagation mode for each of the interface's modes 0, 1 and 2.
constexpr KVRHybPropagateMode kModelerModes[] = {KVRHybPropagateMode{0}, KVRHybPropagateMode{2},
                                                 KVRHybPropagateMode{1}};

// A wire body: its first domain exists and is one-dimensional.
bool IsWire(const KVRBody_var& body)
{
    if (!body) return false;
    const KVRDomain_var domain = body->GetDomainAt(1, 0);
    return domain && domain->GetDimension() == kWireDimension;
}

// The length a wire status gives the wire body; none when no status can be made for it.
std::optional<double> Length(const KVRBody_var& wire)
{
    const std::unique_ptr<KVRZRMWireStatus> status(KVRZRMCreateWireStatus(wire.get()));
    if (!status) return std::nullopt;
    return status->GetLength();
}

// The caller's journal taken off its data for the scope, and set back on the way out, an error
// included.
class DetachedJournal {
public:
    DetachedJournal(KVRTopData* data, bool detach) : data_(detach ? data : nullptr)
    {
        if (!data_) return;
        saved_ = data_->GetJournal();
        data_->SetJournal(nullptr);
    }
    ~DetachedJournal()
    {
        if (data_) data_->SetJournal(saved_);
    }
    DetachedJournal(const DetachedJournal&) = delete;
    DetachedJournal& operator=(const DetachedJournal&) = delete;

private:
    KVRTopData* data_;
    KVRTopJournal* saved_ = nullptr;
};

// The software configuration a disposal works with: the caller's, or a default one made for the
// call and released with it.
class DisposalConfiguration {
public:
    explicit DisposalConfiguration(const KVRTopData* data)
        : made_(data ? nullptr : new KVRSoftwareConfiguration()),
          configuration_(data ? data->GetSoftwareConfiguration() : made_)
    {
    }
    ~DisposalConfiguration()
    {
        if (made_) made_->Release();
    }
    DisposalConfiguration(const DisposalConfiguration&) = delete;
    DisposalConfiguration& operator=(const DisposalConfiguration&) = delete;
    KVRSoftwareConfiguration* get() const { return configuration_; }

private:
    KVRSoftwareConfiguration* made_;
    KVRSoftwareConfiguration* configuration_;
};

// Disposes of `body` with a topological operator working with `data`; false when no operator can
// be made.
bool Dispose(const KVRGeoFactory_var& factory, KVRTopData* data, const KVRBody_var& body)
{
    const KVRIZRMTopologicalOperator_var disposer = KVRZRMCreateTopologicalOperator(factory.get(), data);
    if (!disposer) return false;
    disposer->DisposeBody(body.get());
    return true;
}

// The support edge to propagate from: the laid-down start when the support has it among its edges,
// else the first of them, in order, that the start matches; null when none does.
KVRCell* StartEdge(const KVRBody_var& support, const KVRCell_var& start)
{
    KVRListPtrKVRCell edges;
    if (support) support->GetAllCells(edges, kEdgeDimension);
    if (edges.Locate(start.get())) return start.get();
    for (KVRCell* edge : edges)
        if (start->MatchesCell(edge, 0, 0)) return edge;
    return nullptr;
}

// One call's state: the caller's wire handle and what it held on entry.
class Propagation {
public:
    Propagation(KVRBaseUnknown* feature, KVRBody_var& wire, const KVRBody_var& support,
                const KVRGeoFactory_var& factory, KVRTopData* data)
        : feature_(feature), wire_(wire), input_(wire), support_(support), factory_(factory), data_(data),
          disposing_(KVRWFXApplicativeLevel(KVRBaseUnknown_var(feature)) >= kDisposingLevel)
    {
    }

    HRESULT Run(KVRHybPropagateMode mode)
    {
        if (!IsWire(input_)) return E_FAIL;
        const std::optional<double> before = Length(input_);
        if (!before) return NullObject();

        const KVRBody_var laid = LayDown();
        const KVRCell_var start = KVRPylUtilitiesBody::GetFirstCellFromBody(laid, kEdgeDimension);
        // Without a laid-down edge the call ends here; a laid-down body without one is left as
        // it always was, not disposed.
        if (!start) return E_FAIL;

        HRESULT result = E_FAIL;
        if (KVRCell* edge = StartEdge(support_, start)) {
            const HRESULT propagated = KVRPylUtilitiesBody::BoundaryPropagation(factory_, support_, wire_,
                                                                                nullptr, edge, mode, data_);
            if (SUCCEEDED(propagated)) {
                std::optional<double> after = 0.0;
                if (IsWire(wire_)) after = Length(wire_);
                if (!after) return NullObject();
                result = S_OK;
                if (*after < *before && !GiveInputBack()) return NullObject();
            } else if (!GiveInputBack()) {
                return NullObject();
            }
        }
        if (disposing_ && laid && laid != input_) {
            const DisposalConfiguration configuration(data_);
            KVRTopData local(configuration.get(), nullptr);
            if (!Dispose(factory_, &local, laid)) return NullObject();
        }
        return result;
    }

private:
    // The wire laid down on the support, null when the lay-down makes none. From the disposing
    // level on, the caller's journal is off while it runs.
    KVRBody_var LayDown() const
    {
        const DetachedJournal detached(data_, disposing_);
        const KVRIZRMLayDownOperator_var layDown =
            KVRZRMCreateLayDownOperator(factory_.get(), data_, input_.get(), support_.get());
        if (!layDown) return nullptr;
        double tolerance = factory_ ? factory_->GetModelResolution(0) : kDefaultLayDownTolerance;
        KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(KVRBaseUnknown_var(feature_), tolerance);
        layDown->SetTolerance(tolerance);
        layDown->Compute();
        return layDown->GetOutputBody();
    }

    // The handle back on the wire the caller gave, what replaced it disposed of from the disposing
    // level on; false when no operator can be made for that.
    bool GiveInputBack()
    {
        if (disposing_ && wire_ && wire_ != input_ && !Dispose(factory_, data_, wire_)) return false;
        wire_ = input_;
        return true;
    }

    // An object the modeller had to make is missing: its null-object failure, with the caller's
    // wire back first. Should the failure return, the call did not succeed.
    HRESULT NullObject()
    {
        wire_ = input_;
        KVRWQBnull();
        return E_FAIL;
    }

    KVRBaseUnknown* feature_;
    KVRBody_var& wire_;
    const KVRBody_var input_;
    const KVRBody_var& support_;
    const KVRGeoFactory_var& factory_;
    KVRTopData* data_;
    const bool disposing_;
};

} // namespace

HRESULT KVRWFXExtrapolExt::PropagateBoundaryOnSupport(KVRBody_var& ioWire, KVRBody_var& iSupport,
                                                      KVRGeoFactory_var iFactory, KVRTopData* iData,
                                                      int iMode)
{
    if (KVRPylUtilitiesBody::IsInfiniteBody(iSupport)) return E_FAIL;
    // A mode the modeller has no counterpart for is refused before anything is laid down.
    if (iMode < 0 || iMode >= static_cast<int>(std::size(kModelerModes))) return E_FAIL;
    return Propagation(this, ioWire, iSupport, iFactory, iData).Run(kModelerModes[iMode]);
}
