#include "KVRIZRMCurveToCanonic.h"

#include "KVRGeometryFakes.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIZRMCurveToCanonic, KVRBaseUnknown)

namespace {
bool g_canonicMakesNothing = false;

class CurveToCanonic final : public KVRIZRMCurveToCanonic {
public:
    CurveToCanonic(KVRGeoFactory* factory, const KVRCurve_var& curve, double start, double end)
        : factory_(factory), curve_(curve), start_(start), end_(end)
    {
        SetLiveCategory(KVRLiveCategory::Geometry);
    }

    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    HRESULT Compute() override
    {
        output_ = Canonic();
        return S_OK;
    }
    KVRCurve_var GetOutputCurve() const override { return output_; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIZRMCurveToCanonic || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRCurve_var Canonic() const
    {
        if (KVRLine_var(curve_)) return curve_;
        const auto* fake = dynamic_cast<const kvr::FakeCurve*>(curve_.get());
        if (!fake || !fake->IsStraight()) return nullptr;
        KVRMathPoint from, to;
        curve_->EvalPoint(start_, from);
        curve_->EvalPoint(end_, to);
        const double length = from.DistanceTo(to);
        if (!(length > 0.0)) return nullptr;
        KVRGeoFactory* factory = factory_ ? factory_.get() : curve_->GetFactory();
        const KVRMathLine line(from, KVRMathDirection(to - from));
        return KVRCurve_var::Adopt(new kvr::FakeLine(factory, line, 0.0, length));
    }

    KVRGeoFactory_var factory_;
    KVRCurve_var curve_;
    double start_;
    double end_;
    KVRCurve_var output_;
};
} // namespace

namespace kvr {
void SetCanonicMakesNothing(bool on) { g_canonicMakesNothing = on; }
} // namespace kvr

KVRIZRMCurveToCanonic_var KVRZRMCreateCurveToCanonic(KVRGeoFactory* factory, KVRSoftwareConfiguration*,
                                                     const KVRCurve_var& curve, double start, double end, int,
                                                     int)
{
    if (g_canonicMakesNothing || !curve) return nullptr;
    return KVRIZRMCurveToCanonic_var::Adopt(new CurveToCanonic(factory, curve, start, end));
}
