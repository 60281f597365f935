/*
 * Evaluates points, curves and surfaces from the values or functions they were built with. Lines,
 * circles and planes use closed formulas, while scripted curves and surfaces call the given
 * functions and fall back to central differences when no derivative or normal function was given.
 * Curves share one linear mapping from ratio to parameter. Evaluation does not clamp parameters to
 * the limits.
 */
#include "KVRGeometryFakes.h"

#include "KVRError.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kvr {
namespace {
// Step of the central differences, relative to the parameter range.
constexpr double kDifferenceStep = 1e-6;
// Chords summed by a scripted curve's length.
constexpr int kLengthChords = 256;

// Linear and unclamped: over 2 to 4, ratio 0.5 gives 3 and ratio 1.5 gives 5. Reversed limits work
// too.
double FromRatio(double start, double end, double ratio) { return start + ratio * (end - start); }
} // namespace

FakePoint::FakePoint(KVRGeoFactory* factory, const KVRMathPoint& point) : FakeGeometry(factory), point_(point)
{
}

void FakePoint::GetCoordinates(double& oX, double& oY, double& oZ) const { point_.GetCoord(oX, oY, oZ); }

// --- scripted curve ---

FakeCurve::FakeCurve(KVRGeoFactory* factory, CurveScript script)
    : FakeGeometry(factory), script_(std::move(script))
{
}

void FakeCurve::GetLimits(double& oStart, double& oEnd) const
{
    oStart = script_.start;
    oEnd = script_.end;
}

double FakeCurve::GetParamFromRatio(double iRatio) const
{
    return FromRatio(script_.start, script_.end, iRatio);
}

void FakeCurve::EvalPoint(double iParam, KVRMathPoint& oPoint) const
{
    oPoint = script_.point ? script_.point(iParam) : KVRMathO;
}

void FakeCurve::EvalFirstDeriv(double iParam, KVRMathVector& oDeriv) const
{
    if (script_.derivative) {
        oDeriv = script_.derivative(iParam);
        return;
    }
    // The step follows the range so that it suits the curve's own parameter scale: a range of 10
    // gives h = 1e-5. An empty range counts as 1, which keeps the division below away from zero.
    const double range = std::abs(script_.end - script_.start);
    const double h = kDifferenceStep * (range > 0.0 ? range : 1.0);
    KVRMathPoint before, after;
    // At a limit one of the two samples falls just outside the range, so the point function must
    // accept parameters slightly beyond start and end.
    EvalPoint(iParam - h, before);
    EvalPoint(iParam + h, after);
    oDeriv = (after - before) / (2.0 * h);
}

double FakeCurve::GetLength() const
{
    // One chord is exact for a straight curve. Others need many: a single chord across a closed
    // curve would measure about zero.
    const int chords = script_.straight ? 1 : kLengthChords;
    double length = 0.0;
    KVRMathPoint previous;
    EvalPoint(script_.start, previous);
    for (int i = 1; i <= chords; ++i) {
        KVRMathPoint next;
        // The cast keeps the division in floating point; integer division would give 0 for every
        // step but the last.
        EvalPoint(FromRatio(script_.start, script_.end, static_cast<double>(i) / chords), next);
        length += previous.DistanceTo(next);
        previous = next;
    }
    return length;
}

// --- line ---

FakeLine::FakeLine(KVRGeoFactory* factory, const KVRMathLine& line, double start, double end)
    : FakeGeometry(factory), line_(line), start_(start), end_(end)
{
}

void FakeLine::GetLimits(double& oStart, double& oEnd) const
{
    oStart = start_;
    oEnd = end_;
}

double FakeLine::GetParamFromRatio(double iRatio) const { return FromRatio(start_, end_, iRatio); }
void FakeLine::EvalPoint(double iParam, KVRMathPoint& oPoint) const { oPoint = line_.EvalPoint(iParam); }
void FakeLine::EvalFirstDeriv(double, KVRMathVector& oDeriv) const { oDeriv = line_.GetDirection(); }
// The parameter is scaled by the direction's norm: limits 2 and 5 with a norm of 2 give a length
// of 6. The absolute value allows reversed limits.
double FakeLine::GetLength() const { return std::abs(end_ - start_) * line_.GetDirection().Norm(); }

// --- circle ---

FakeCircle::FakeCircle(KVRGeoFactory* factory, const KVRMathAxis& axis, double radius, double start,
                       double end)
    : FakeGeometry(factory), axis_(axis), radius_(radius), start_(start), end_(end)
{
}

void FakeCircle::GetLimits(double& oStart, double& oEnd) const
{
    oStart = start_;
    oEnd = end_;
}

double FakeCircle::GetParamFromRatio(double iRatio) const { return FromRatio(start_, end_, iRatio); }

void FakeCircle::EvalPoint(double iParam, KVRMathPoint& oPoint) const
{
    // Parameter 0 lies on the first direction and pi/2 on the second, so a rising parameter turns
    // from first towards second.
    oPoint = axis_.GetOrigin() + radius_ * (std::cos(iParam) * axis_.GetFirstDirection() +
                                            std::sin(iParam) * axis_.GetSecondDirection());
}

void FakeCircle::EvalFirstDeriv(double iParam, KVRMathVector& oDeriv) const
{
    // The exact derivative of EvalPoint by the angle, so its size grows with the radius; it is not
    // a unit tangent.
    oDeriv = radius_ *
             (std::cos(iParam) * axis_.GetSecondDirection() - std::sin(iParam) * axis_.GetFirstDirection());
}

KVRBoolean FakeCircle::IsClosed() const
{
    // Compared without a tolerance: limits 0 and 6.28 fall just short of 2 pi and leave the circle
    // open.
    return std::abs(end_ - start_) >= 2.0 * std::numbers::pi ? TRUE : FALSE;
}

// Arc length is radius times angle: radius 2 over 0 to pi gives 2 pi.
double FakeCircle::GetLength() const { return std::abs(radius_ * (end_ - start_)); }

// --- scripted surface ---

FakeSurface::FakeSurface(KVRGeoFactory* factory, SurfaceScript script)
    : FakeGeometry(factory), script_(std::move(script))
{
}

void FakeSurface::EvalPoint(const KVRSurParam& iParam, KVRMathPoint& oPoint) const
{
    oPoint = script_.point ? script_.point(iParam.GetU(), iParam.GetV()) : KVRMathO;
}

void FakeSurface::EvalNormal(const KVRSurParam& iParam, KVRMathVector& oNormal) const
{
    const double u = iParam.GetU();
    const double v = iParam.GetV();
    if (script_.normal) {
        // Passed on as given, without normalising, unlike the computed normal below.
        oNormal = script_.normal(u, v);
        return;
    }
    const KVRSurLimits& l = script_.limits;
    // Each direction gets its own step, since u and v may have very different ranges; equal limits
    // count as a range of 1.
    const double hu =
        kDifferenceStep * (l.GetHighU() != l.GetLowU() ? std::abs(l.GetHighU() - l.GetLowU()) : 1.0);
    const double hv =
        kDifferenceStep * (l.GetHighV() != l.GetLowV() ? std::abs(l.GetHighV() - l.GetLowV()) : 1.0);
    KVRMathPoint u0, u1, v0, v1;
    EvalPoint(KVRSurParam(u - hu, v), u0);
    EvalPoint(KVRSurParam(u + hu, v), u1);
    EvalPoint(KVRSurParam(u, v - hv), v0);
    EvalPoint(KVRSurParam(u, v + hv), v1);
    // The differences are not divided by their steps because only the direction of the product is
    // used. The order u then v decides which side the normal points to; swapping them would flip
    // it.
    const KVRMathVector cross = (u1 - u0).Cross(v1 - v0);
    // A degenerate point has no normal: zero shows it instead of inventing one.
    oNormal = cross.SquareNorm() > 0.0 ? KVRMathVector(KVRMathDirection(cross)) : KVRMathVector();
}

// --- plane ---

FakePlane::FakePlane(KVRGeoFactory* factory, const KVRMathPlane& plane, const KVRSurLimits& limits)
    : FakeGeometry(factory), plane_(plane), limits_(limits)
{
}

void FakePlane::EvalPoint(const KVRSurParam& iParam, KVRMathPoint& oPoint) const
{
    oPoint = plane_.EvalPoint(iParam.GetU(), iParam.GetV());
}

void FakePlane::EvalNormal(const KVRSurParam&, KVRMathVector& oNormal) const { oNormal = plane_.GetNormal(); }

// --- failing delegates ---

void ThrowingCall::Throw() const { KVRError::Throw(new KVRError("KVRGeometry", method), __FILE__, __LINE__); }

} // namespace kvr
