// The fill's inner contours: curves added to a chosen or an automatic contour, inserted, replaced
// and removed by position, their supports and continuities, and the closure check that decides
// where an automatic curve goes.
#include "KVRWFXFillExt.h"

#include "KVRIZRMHybIntersect.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRStRelimitWiresOperator.h"
#include "KVRTopData.h"
#include "KVRZRMTopTools.h"

#include <memory>
#include <vector>

using namespace KVRPylAttr;
using namespace KVRWFXFill;
using Ext = KVRWFXFillExt;
using KVRPylEntries::IsComponent;

namespace {

// The list `key` of `owner` can be written: access, attribute set and key are there. Its value
// count, when asked for.
bool Reaches(const KVRBaseUnknown* owner, const Key& key, int* count = nullptr)
{
    const KVRISpecAttrAccess_var access = Access(owner);
    const KVRISpecAttrSet_var set = access ? AttrSet(owner) : nullptr;
    KVRISpecAttrKey* k = set ? key.Resolve(access.get()) : nullptr;
    if (!k) return false;
    if (count) *count = set->GetValueCount(k);
    return true;
}

// The entry when it is a WFXFillBoundary holding a support; null otherwise.
KVRISpecObject_var WithSupport(const KVRISpecObject_var& entry)
{
    if (!IsComponent(entry, kInnerList)) return nullptr;
    const KVRISpecAttrAccess_var access = Access(entry.get());
    return access && access->IsValuated(kSupport.Resolve(access.get())) ? entry : nullptr;
}

KVRIWFXPrivateFactory_var PrivateFactory(const KVRBaseUnknown* fill)
{
    const KVRBaseUnknown_var feature(Feature(fill));
    return feature ? KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature) : nullptr;
}

// A new inner contour, holding `curve` when one is given, appended to the fill's contours. The
// contour is filled before it is listed, so a refusal on either list leaves the fill as it was and
// takes the new contour away again.
HRESULT AppendNewInner(const KVRBaseUnknown* fill, const KVRIWFXPrivateFactory_var& factory,
                       const KVRISpecObject_var* curve)
{
    const KVRISpecObject_var inner = factory->CreateFillInnerBoundary();
    if (!inner) return E_FAIL;
    Undo undo;
    undo.Then([&inner] { KVRPylUtilitiesServices::Remove(inner); });
    if (curve) {
        if (!Reaches(inner.get(), kInnerCurves)) return E_FAIL;
        if (const HRESULT hr = Append(inner.get(), kInnerCurves, *curve); FAILED(hr)) return hr;
    }
    return undo.Kept(Append(fill, kInnerBoundaries, inner));
}

// --- the closure check ---

// What the check works to when the fill has no geometric factory.
constexpr double kDefaultResolution = 0.001;
constexpr double kDefaultLengthTolerance = 1.0;
// The ends of one open curve may miss each other by this share of the length tolerance.
constexpr double kEndGapShare = 0.1;
// The modes the platform's calls are made with; their meaning is the platform's.
constexpr int kBodyLikeWire = 1;
constexpr int kWireIntoBody = 3;
constexpr int kDiscardMode = 1;

struct ConfigurationRelease {
    void operator()(KVRSoftwareConfiguration* configuration) const { configuration->Release(); }
};

// A body the check made or was handed goes back to the factory on every path.
class DiscardedBody {
public:
    DiscardedBody(KVRGeoFactory_var factory, KVRBody_var body)
        : factory_(std::move(factory)), body_(std::move(body))
    {
    }
    DiscardedBody(const DiscardedBody&) = delete;
    DiscardedBody& operator=(const DiscardedBody&) = delete;
    ~DiscardedBody()
    {
        if (factory_ && body_) factory_->DiscardObject(body_.get(), kDiscardMode);
    }
    const KVRBody_var& get() const { return body_; }

private:
    KVRGeoFactory_var factory_;
    KVRBody_var body_;
};

struct Closure {
    KVRGeoFactory_var factory; // null: only what needs no factory is proved
    double resolution = kDefaultResolution;
    double lengthTolerance = kDefaultLengthTolerance;
    KVRTopData* data = nullptr;

    // The ends of the body's wire; false when they cannot be read, which proves nothing.
    bool Ends(const KVRBody_var& body, KVRMathPoint& start, KVRMathPoint& end) const
    {
        return SUCCEEDED(KVRPylUtilitiesBody::GetWireExtremities(factory, body, start, end));
    }

    // Every domain of the one curve is closed: not a wire, a closed wire, or an open wire whose ends
    // meet within the end gap.
    unsigned char OneCurve(const KVRBody_var& body) const
    {
        const int m = body->CountDomains();
        if (m < 1) return 0;
        for (int d = 1; d <= m; ++d) {
            const KVRDomain_var domain = body->GetDomainAt(d, 0);
            if (!domain || !domain->IsOfType(KVRWireType)) continue;
            const KVRWire_var wire(domain);
            if (!wire || wire->IsClosed()) continue;
            if (!factory) return 0;
            const DiscardedBody alone(
                factory, KVRZRMTopTools::CreateBodyWithTheSameTypeOf(wire, factory, kBodyLikeWire));
            if (!alone.get()) return 0;
            alone.get()->AddDomain(wire, kWireIntoBody);
            KVRMathPoint start, end;
            if (!Ends(alone.get(), start, end)) return 0;
            if (start.DistanceTo(end) > kEndGapShare * lengthTolerance) return 0;
        }
        return 1;
    }

    // Two curves close when they cross twice, or join end to end at both ends.
    unsigned char TwoCurves(const KVRBody_var& first, const KVRBody_var& second) const
    {
        if (!factory) return 0;
        const KVRIZRMHybIntersect_var intersection =
            KVRZRMCreateTopIntersect(factory.get(), data, first.get(), second.get());
        if (!intersection) return 0;
        intersection->Compute();
        int crossings = 0;
        {
            const DiscardedBody output(factory, intersection->GetOutputBody());
            if (!output.get()) return 0;
            crossings = output.get()->CountDomains();
        }
        if (crossings == 2) return 1;
        if (crossings > 2) return 0;
        KVRMathPoint p0, p1, p2, p3;
        if (!Ends(first, p0, p1) || !Ends(second, p2, p3)) return 0;
        const auto meet = [this](const KVRMathPoint& a, const KVRMathPoint& b) {
            return a.DistanceTo(b) <= resolution;
        };
        return (meet(p0, p2) && meet(p1, p3)) || (meet(p0, p3) && meet(p1, p2)) ? 1 : 0;
    }

    // Three curves or more close when their relimitation on the supports succeeds. The relimited
    // wires are the operator's and go with it.
    unsigned char Relimited(const KVRListPtrKVRBody& curves, const KVRListPtrKVRBody& supports) const
    {
        if (!factory) return 0;
        KVRStRelimitWiresOperator relimitation(factory.get(), data, curves, supports,
                                               KVRSkillValue::Advanced);
        if (relimitation.Run() < 0) return 0;
        KVRListPtrKVRBody relimited;
        relimitation.GetRelimitedWires(relimited);
        return 1;
    }
};

unsigned char CheckClosure(const KVRISpecObject_var& fill, const KVRListValKVRISpecObject_var& curves,
                           const KVRListValKVRISpecObject_var& supports)
{
    const int n = curves.Size();
    if (n == 0) return 0;
    // The handles keep the bodies alive while the operators' lists point at them.
    std::vector<KVRBody_var> held;
    KVRListPtrKVRBody curveBodies, supportBodies;
    for (int k = 1; k <= n; ++k) {
        if (curves[k])
            if (KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(curves[k])) {
                curveBodies.Append(body.get());
                held.push_back(std::move(body));
            }
        const KVRISpecObject_var support = k <= supports.Size() ? supports[k] : KVRISpecObject_var();
        KVRBody_var body = support ? KVRPylUtilitiesBody::GetFirstBody(support) : nullptr;
        supportBodies.Append(body.get());
        held.push_back(std::move(body));
    }
    if (curveBodies.Size() < n) return 0;

    Closure closure;
    closure.factory = KVRPylUtilitiesBody::GetGeoFactory(fill);
    if (closure.factory) {
        closure.resolution = closure.factory->GetModelResolution(0);
        const KVRTolerance tolerance = closure.factory->GetToleranceSet();
        tolerance.CheckValidity();
        closure.lengthTolerance = tolerance.GetLengthTolerance();
    }
    // The data refers to the configuration: it goes first.
    const std::unique_ptr<KVRSoftwareConfiguration, ConfigurationRelease> configuration(
        new KVRSoftwareConfiguration());
    const auto data = std::make_unique<KVRTopData>(configuration.get(), nullptr);
    closure.data = data.get();

    if (n == 1) return closure.OneCurve(KVRBody_var(curveBodies[1]));
    if (n == 2) return closure.TwoCurves(KVRBody_var(curveBodies[1]), KVRBody_var(curveBodies[2]));
    return closure.Relimited(curveBodies, supportBodies);
}

} // namespace

// The check answers 0 for whatever it cannot prove, a platform error included, but for an invalid
// tolerance object: that one is the caller's to see, as everywhere tolerances are read.
unsigned char Ext::CheckInnerContourClosure(const KVRListValKVRISpecObject_var& iCurves,
                                            const KVRListValKVRISpecObject_var& iSupports)
{
    try {
        return CheckClosure(KVRISpecObject_var(Feature(this)), iCurves, iSupports);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        const KVRBaseUnknown* error = caught.get();
        if (error && error->IsAKindOf("KVRToleranceError")) throw;
        KVRXHContextCxx frame;
        frame.CatchBlockProlog(caught);
        frame.Flush();
        return 0;
    }
}

// --- inner contours ---

HRESULT Ext::GetValuedCount(const KVRBaseUnknown* owner, const Key& key, int& oCount)
{
    const KVRISpecAttrAccess_var access = Access(owner);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!access->IsValuated(k)) return E_FAIL;
    oCount = access->GetValueCount(k);
    return S_OK;
}

// An automatic curve (-1) joins the last contour until that one is closed; a curve never lands
// nowhere: when it cannot be stored the call fails and takes back the contour it made.
HRESULT Ext::AddInnerBoundaryCurve(const KVRISpecObject_var& iCurve, int iIndex)
{
    const KVRIWFXPrivateFactory_var factory = PrivateFactory(this);
    int n = 0;
    if (!factory || !Reaches(this, kInnerBoundaries, &n)) return E_FAIL;
    KVRISpecObject_var target;
    bool fresh = false;
    if (n == 0) {
        if (iIndex != -1 && iIndex != 1) return E_FAIL;
        fresh = true;
    } else {
        KVRISpecObject_var last;
        GetInnerBoundary(n, last);
        if (!last) return E_FAIL;
        if (iIndex == -1) {
            if (!Reaches(last.get(), kInnerCurves)) return E_FAIL;
            KVRListValKVRISpecObject_var curves, supports;
            GetInnerBoundaryCurves(curves, supports, n);
            fresh = CheckInnerContourClosure(curves, supports) != 0;
            if (!fresh) target = last;
        } else if (iIndex >= 1 && iIndex <= n) {
            GetInnerBoundary(iIndex, target);
        } else if (iIndex == n + 1) {
            fresh = true;
        } else {
            return E_FAIL;
        }
    }
    if (fresh) return AppendNewInner(this, factory, &iCurve);
    if (!Reaches(target.get(), kInnerCurves)) return E_FAIL;
    return Append(target.get(), kInnerCurves, iCurve);
}

HRESULT Ext::InsertInnerBoundaryCurveAfter(const KVRISpecObject_var& iCurve, int iInner, int iPosition)
{
    KVRISpecObject_var inner;
    if (FAILED(GetInnerBoundary(iInner, inner))) return E_FAIL;
    return InsertAfter(inner.get(), kInnerCurves, iCurve, iPosition, ChecksPosition());
}

HRESULT Ext::GetInnerBoundaryCount(int& oCount) { return GetValuedCount(this, kInnerBoundaries, oCount); }

HRESULT Ext::InsertInnerBoundaryCurveBefore(const KVRISpecObject_var& iCurve, int iInner, int iPosition)
{
    KVRISpecObject_var inner;
    if (FAILED(GetInnerBoundary(iInner, inner))) return E_FAIL;
    return InsertBefore(inner.get(), kInnerCurves, iCurve, iPosition, ChecksPosition());
}

// The stored position of the curve's entry, as every edit by position addresses it.
HRESULT Ext::GetInnerBoundaryCurvePosition(const KVRISpecObject_var& iCurve, const int& iInner,
                                           int& oPosition)
{
    if (!iCurve) return E_FAIL;
    KVRISpecObject_var inner;
    GetInnerBoundary(iInner, inner);
    oPosition = LocateEntry(inner.get(), kInnerList, iCurve).position;
    return S_OK;
}

HRESULT Ext::GetInnerBoundaryCurve(KVRISpecObject_var& oCurve, const int& iInner, const int& iPosition)
{
    KVRISpecObject_var entry;
    if (const HRESULT hr = GetInnerBoundaryEntry(entry, iInner, iPosition); FAILED(hr)) return hr;
    if (!IsComponent(entry, kInnerList)) {
        if (entry) oCurve = entry;
        return S_OK;
    }
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var wire = ReadFeature(entry.get(), kBoundaryWire, hr, {}, read);
    if (read) oCurve = wire;
    return S_OK;
}

// A contour that loses its last curve leaves the fill; when it cannot, the curve is put back.
HRESULT Ext::RemoveInnerBoundaryCurve(int iInner, int iPosition)
{
    KVRISpecObject_var inner, entry;
    if (FAILED(GetInnerBoundaryEntry(entry, iInner, iPosition))) return E_FAIL;
    GetInnerBoundary(iInner, inner);
    Undo undo;
    undo.Save(inner.get(), kInnerCurves, Held::Features);
    if (const HRESULT hr = RemoveAt(inner.get(), kInnerCurves, iPosition); FAILED(hr)) return hr;
    int left = 0;
    GetCount(inner.get(), kInnerCurves, left);
    if (left == 0)
        if (const HRESULT hr = RemoveInnerBoundary(iInner); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

HRESULT Ext::RemoveInnerBoundary(int iInner)
{
    return RemoveAt(this, kInnerBoundaries, iInner, ChecksPosition());
}

HRESULT Ext::ReplaceInnerBoundaryCurve(const KVRISpecObject_var& iCurve, int iInner, int iPosition)
{
    KVRISpecObject_var inner, entry;
    if (FAILED(GetInnerBoundaryEntry(entry, iInner, iPosition))) return E_FAIL;
    GetInnerBoundary(iInner, inner);
    return Replace(inner.get(), kInnerCurves, iCurve, iPosition);
}

HRESULT Ext::GetInnerBoundaryCurveCount(int iInner, int& oCount)
{
    KVRISpecObject_var inner;
    if (FAILED(GetInnerBoundary(iInner, inner))) return E_FAIL;
    return GetValuedCount(inner.get(), kInnerCurves, oCount);
}

HRESULT Ext::GetInnerBoundaryCurves(KVRListValKVRISpecObject_var& oCurves,
                                    KVRListValKVRISpecObject_var& oSupports, int iInner)
{
    KVRISpecObject_var inner;
    if (const HRESULT hr = GetInnerBoundary(iInner, inner); FAILED(hr)) return hr;
    if (!Reaches(inner.get(), kInnerCurves)) return S_OK;
    return ListEntries(inner.get(), kInnerList, oCurves, oSupports);
}

HRESULT Ext::SetInnerBoundarySupport(const KVRISpecObject_var& iCurve, const KVRISpecObject_var& iSupport,
                                     int iInner)
{
    KVRISpecObject_var inner;
    if (FAILED(GetInnerBoundary(iInner, inner)) || !inner) return E_FAIL;
    return SetEntrySupport(inner.get(), kInnerList, iCurve, iSupport);
}

HRESULT Ext::GetInnerBoundarySupport(KVRISpecObject_var& oSupport, int iInner, int iPosition)
{
    oSupport = nullptr;
    KVRISpecObject_var inner, entry;
    if (FAILED(GetInnerBoundary(iInner, inner))) return E_FAIL;
    GetInnerBoundaryEntry(entry, iInner, iPosition);
    if (IsComponent(entry, kInnerList)) oSupport = FeatureValue(entry.get(), kSupport);
    return S_OK;
}

// The support edits work on a WFXFillBoundary holding a support only: the attributes of a bare
// curve are the curve's own, and a support is given by SetInnerBoundarySupport alone.
HRESULT Ext::RemoveInnerBoundarySupport(int iInner, int iPosition)
{
    KVRISpecObject_var entry;
    GetInnerBoundaryEntry(entry, iInner, iPosition);
    const KVRISpecObject_var boundary = WithSupport(entry);
    if (!boundary) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(boundary.get());
    const KVRISpecAttrSet_var set = AttrSet(boundary.get());
    if (!set) return E_FAIL;
    return set->ClearValue(kSupport.Resolve(access.get()));
}

HRESULT Ext::ReplaceInnerBoundarySupport(const KVRISpecObject_var& iSupport, int iInner, int iPosition)
{
    KVRISpecObject_var entry;
    GetInnerBoundaryEntry(entry, iInner, iPosition);
    const KVRISpecObject_var boundary = WithSupport(entry);
    if (!boundary) return E_FAIL;
    return SetFeature(boundary.get(), kSupport, iSupport, NullKeyFails());
}

HRESULT Ext::GetInnerBoundaryContinuity(int& oContinuity, int iInner, int iPosition)
{
    KVRISpecObject_var entry;
    if (FAILED(GetInnerBoundaryEntry(entry, iInner, iPosition)) || !entry) return E_FAIL;
    if (!IsComponent(entry, kInnerList)) {
        oContinuity = -1;
        return S_OK;
    }
    const KVRISpecAttrAccess_var access = Access(entry.get());
    if (!access) return E_FAIL;
    oContinuity = access->GetInteger(kBoundaryContinuity.Resolve(access.get()), 0);
    return S_OK;
}

HRESULT Ext::SetInnerBoundaryContinuity(int iContinuity, int iInner, int iPosition)
{
    KVRISpecObject_var entry;
    if (FAILED(GetInnerBoundaryEntry(entry, iInner, iPosition)) || !IsComponent(entry, kInnerList))
        return E_FAIL;
    return SetInteger(entry.get(), kBoundaryContinuity, iContinuity, NullKeyFails());
}

HRESULT Ext::AddInnerBoundary()
{
    const KVRIWFXPrivateFactory_var factory = PrivateFactory(this);
    if (!factory || !Reaches(this, kInnerBoundaries)) return E_FAIL;
    return AppendNewInner(this, factory, nullptr);
}
