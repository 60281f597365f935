/*
 * Stores a conic's constraints as feature attributes and decides whether they make a valid set.
 * The accessors pass a key to the KVRPylAttr helpers; Constraint maps the numbers 1 to 5 to them,
 * and point and tangent reads go through it. CheckInputs drives the rest: it places the points on
 * the support, counts conditions, then checks the parameter's range and the senses of the end
 * tangents, and gives a case code or the first fault. The geometric tests put their finding in a
 * status argument, apart from the HRESULT. Tolerance supplies the length they judge by.
 */
#include "KVRWFXConicExt.h"

#include "KVRPylDirectionReads.h"
#include "KVRPylUtilitiesBody.h"

#include "KVRMathLine.h"
#include "KVRPlane.h"
#include "KVRPylAttr.h"
#include "KVRPylErrors.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXGeoServices.h"

#include <array>

KVRPYL_DEFINE_EXTENSION(KVRWFXConicExt, KVRIWFXConic, TypeOfClass_CodeExtension, KVRIWFXConic::MetaObject(),
                        "WFXConic")
KVRPYL_BOA_CREATOR(KVRIWFXConic, KVRWFXConicExt)

using namespace KVRPylAttr;
using Ext = KVRWFXConicExt;

namespace {
const Key kSupport = WFX_KEY(Conic, Support);
const Key kStartCst = WFX_KEY(Conic, StartCst);
const Key kEndCst = WFX_KEY(Conic, EndCst);
// Zero-based, while the interface counts elements from 1: GetElement and SetElement subtract 1.
const Key kElements[3] = {WFX_KEY(Conic, Element1), WFX_KEY(Conic, Element2), WFX_KEY(Conic, Element3)};
const Key kPointTgtInt = WFX_KEY(Conic, PointTgtInt);
const Key kConicParm = WFX_KEY(Conic, ConicParm);
const Key kConicUserTol = WFX_KEY(Conic, ConicUserTol);
const Key kDefParabol = WFX_KEY(Conic, DefParabol);

constexpr const char* kSourceFile = "KVRWFXConicExt.cpp";
constexpr double kToleranceWithoutFactory = 0.001;
// Constraint numbers of the two ends; the numbers strictly between them are the intermediate
// elements.
constexpr int kStart = 1;
constexpr int kEnd = 5;
// Five conditions determine a conic, so a sixth would over-constrain it.
constexpr int kMostConditions = 5;

// Statuses of the geometric tests.
constexpr int kUndecided = -1;
constexpr int kPasses = 0;
// kOffPlane and kAligned come from CheckPointPosition. The range and orientation tests use 1 and 2
// with meanings of their own, so a status can be read only against the test that set it.
constexpr int kOffPlane = 1;
constexpr int kAligned = 2;
// With parallel tangents the orientation faults 1, 2 and 3 become 11, 12 and 13.
constexpr int kParallel = 10;
constexpr int kParallelWithParameter = -10;

// Case codes of the check.
constexpr int kFailedCase = 7;

// The check's faults leave as an input error of the catalog "KVRPylInputError", naming the line of
// the failing test.
HRESULT InputError(const char* id, int line, const char* parameter = nullptr)
{
    auto* err = new KVRPylInputError("KVRPylInputError", id);
    if (err && parameter) err->SetNLSDiagnosticParams(1, parameter);
    return KVRError::GetReturn(2, err, nullptr, kSourceFile, line);
}

HRESULT InputError(const char* id, int line, double parameter)
{
    KVRUnicodeString text;
    // Eight significant digits with trailing zeros kept: 0.999 reads 0.99900000.
    text.BuildFromNum(parameter, "%#.8g");
    return InputError(id, line, text.str().c_str());
}

HRESULT InputError(const char* id, int line, const KVRISpecObject_var& point)
{
    return InputError(id, line,
                      KVRPylUtilitiesServices::GetSpecDisplayName(KVRBaseUnknown_var(point)).str().c_str());
}

// The first geometry of dimension `dim` of a feature, viewed as `G`: null when the fetch fails or
// the geometry is no `G`. `hr` is the fetch's answer.
template <class G> KVR_var<G> Fetch(const KVRISpecObject_var& feature, int dim, HRESULT& hr)
{
    KVRGeometry_var geometry;
    hr = KVRPylUtilitiesBody::GetFirstGeometry(feature, dim, geometry);
    return FAILED(hr) ? nullptr : KVR_var<G>(geometry);
}

// A null pointer gives the default vector, so callers may pass no tangent at all.
KVRMathVector VectorOf(const double* xyz)
{
    return xyz ? KVRMathVector(xyz[0], xyz[1], xyz[2]) : KVRMathVector();
}

// Where the line through `a` along `ta` comes closest to the line through `b` along `tb`, read on
// the first line at the second parameter given back; false when the lines are parallel.
bool Meeting(const KVRMathPoint& a, const KVRMathVector& ta, const KVRMathPoint& b, const KVRMathVector& tb,
             KVRMathPoint& meeting, bool evenParallel)
{
    const KVRMathLine first(a, ta);
    double onOther = 0.0, onFirst = 0.0;
    int diag = 0;
    first.DistanceTo(KVRMathLine(b, tb), onOther, onFirst, diag);
    // A diag of 0 marks parallel lines. With evenParallel the point is still evaluated, at the
    // parameter DistanceTo gave back; without it `meeting` is left as it was.
    if (diag == 0 && !evenParallel) return false;
    // Lines that cross give their intersection: from (0,0,0) along (1,1,0) and from (2,0,0) along
    // (1,-1,0) the result is (1,1,0). For skew lines the point lies on the first line only, so
    // swapping the arguments would change it.
    meeting = first.EvalPoint(onFirst);
    return true;
}
} // namespace

// --- accessors ---

HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o, Keeps()); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::GetStartCst(KVRIWFXCurveCst_var& o) { return GetFeature(this, kStartCst, o); }
HRESULT Ext::SetStartCst(KVRIWFXCurveCst_var i) { return SetFeature(this, kStartCst, i); }
HRESULT Ext::GetEndCst(KVRIWFXCurveCst_var& o) { return GetFeature(this, kEndCst, o); }
HRESULT Ext::SetEndCst(KVRIWFXCurveCst_var i) { return SetFeature(this, kEndCst, i); }

HRESULT Ext::GetElement(KVRIWFXCurveCst_var& o, int iIndex)
{
    // Refused before the array is touched; 1 to 3 map to kElements[0] to kElements[2].
    if (iIndex < 1 || iIndex > 3) return E_FAIL;
    return GetFeature(this, kElements[iIndex - 1], o);
}

HRESULT Ext::SetElement(KVRIWFXCurveCst_var i, int iIndex)
{
    if (iIndex < 1 || iIndex > 3) return E_FAIL;
    return SetFeature(this, kElements[iIndex - 1], i);
}

HRESULT Ext::GetPointTgtInt(KVRISpecObject_var& o) { return GetFeature(this, kPointTgtInt, o, Keeps()); }
HRESULT Ext::SetPointTgtInt(KVRISpecObject_var i) { return SetFeature(this, kPointTgtInt, i); }
HRESULT Ext::GetConicParmValue(double& o) { return GetValue(this, kConicParm, o); }
HRESULT Ext::GetConicParm(KVRIKpvParm_var& o) { return GetParameter(this, kConicParm, o); }
// Stored as a plain real: the range check compares it with a tolerance divided by a distance,
// which has no unit.
HRESULT Ext::SetConicParmValue(double i) { return StoreValue(this, kConicParm, i, StoredMagnitude::Real); }
HRESULT Ext::SetConicParm(KVRIKpvParm_var i) { return SetParameter(this, kConicParm, i); }
HRESULT Ext::GetConicUserTol(KVRIKpvParm_var& o) { return GetParameter(this, kConicUserTol, o); }
HRESULT Ext::SetConicUserTol(KVRIKpvParm_var i) { return SetParameter(this, kConicUserTol, i); }
HRESULT Ext::GetDefParabol(int& o) { return GetInteger(this, kDefParabol, o, DefaultsTo(1)); }
HRESULT Ext::SetDefParabol(const int& i) { return SetInteger(this, kDefParabol, i); }

// --- constraints by number ---

KVRIWFXCurveCst_var Ext::Constraint(int number)
{
    // Number 1 reads the start, 5 the end, and 2 to 4 read elements 1 to 3, so number 3 is
    // GetElement(2). Any other number leaves the handle null, which callers take as no constraint.
    KVRIWFXCurveCst_var constraint;
    if (number == kStart)
        GetStartCst(constraint);
    else if (number == kEnd)
        GetEndCst(constraint);
    else if (number > kStart && number < kEnd)
        GetElement(constraint, number - 1);
    return constraint;
}

HRESULT Ext::GetConstraintPoint(int iNumber, KVRISpecObject_var& oPoint)
{
    // Cleared first, so that a missing constraint cannot leave the caller with the point of an
    // earlier call.
    oPoint = nullptr;
    const KVRIWFXCurveCst_var constraint = Constraint(iNumber);
    if (!constraint) return E_FAIL;
    return constraint->GetPt(oPoint);
}

// The stored direction, not inverted, and the flag beside it (0 when none is stored).
HRESULT Ext::GetConstraintTangent(int iNumber, KVRIWFXDirection_var& oDirection, int& oInvert)
{
    oDirection = nullptr;
    oInvert = 0;
    const KVRIWFXCurveCst_var constraint = Constraint(iNumber);
    if (!constraint) return E_FAIL;
    // The answer of this read is dropped and only the flag's is returned. Callers must test the
    // direction itself, as HasTangent and CheckInputs do.
    constraint->GetTgtDir(oDirection);
    return constraint->GetInvertDirection(oInvert);
}

HRESULT Ext::GetTangentVector(KVRIWFXDirection_var iDirection, int iInvert, double* oVector)
{
    if (!iDirection || !oVector) return E_FAIL;
    double x = 0.0, y = 0.0, z = 0.0;
    const HRESULT hr = KVRPylGetComponents(iDirection, x, y, z);
    // Only -1 reverses the direction; 0, 1 and any other flag keep it. A direction (1,2,0) with
    // flag -1 gives (-1,-2,0). The vector is not normalized here, and it is written even when the
    // components could not be read, so the HRESULT tells whether it means anything.
    const double sense = iInvert == -1 ? -1.0 : 1.0;
    oVector[0] = sense * x;
    oVector[1] = sense * y;
    oVector[2] = sense * z;
    return hr;
}

bool Ext::HasTangent(int number)
{
    KVRIWFXDirection_var direction;
    int invert = 0;
    GetConstraintTangent(number, direction, invert);
    // A stored direction is not enough: it must also be defined to count as a tangent.
    return direction && direction->IsDefined();
}

// With five conditions and one tangent, which of the four points carries it: 1 start, 2 Element1,
// 3 Element2, 4 end. Element2 wins over Element1; Element3 is never looked at.
HRESULT Ext::GetTangentPointRank(int iConditions, int& oRank)
{
    oRank = 0;
    if (iConditions != kMostConditions) return E_FAIL;
    // A tangent that raises while it is read stays here: the rank found so far, and a failure.
    const bool read = KVRRunInFrame([&] {
        // The ends are asked before the elements and the start before the end, so with several
        // tangents the start wins. With none the rank stays 0 and the answer is still S_OK.
        if (HasTangent(kStart)) {
            oRank = 1;
        } else if (HasTangent(kEnd)) {
            oRank = 4;
        } else {
            for (const int number : {2, 3})
                if (HasTangent(number)) oRank = number;
        }
    });
    return read ? S_OK : E_FAIL;
}

// --- the geometric tests ---

double Ext::Tolerance()
{
    const KVRGeoFactory_var factory = KVRWFXGetCurrentGeoFactory(KVRISpecObject_var(Feature(this)));
    // The resolution of the feature's own geometry factory is preferred; the constant serves only
    // when the feature has no factory.
    return factory ? factory->GetModelResolution(0) : kToleranceWithoutFactory;
}

// Platform errors pass to the caller; the handles go with the stack.
HRESULT Ext::CheckPointPosition(KVRISpecObject_var iPoint, KVRISpecObject_var iPlane, int& oStatus,
                                KVRISpecObject_var iP2, KVRISpecObject_var iP3)
{
    oStatus = kUndecided;
    HRESULT hr = E_FAIL;
    const KVRPoint_var point = iPoint ? Fetch<KVRPoint>(iPoint, 0, hr) : nullptr;
    if (!point) return E_FAIL;
    const KVRPlane_var plane = iPlane ? Fetch<KVRPlane>(iPlane, 2, hr) : nullptr;
    if (!plane) return E_FAIL;
    const KVRMathPoint p = point->ToMathPoint();
    // Written as a negated "less than", so a distance equal to the tolerance, or a NaN, counts as
    // off the plane.
    if (!(plane->ToMathPlane().DistanceTo(p) < Tolerance())) {
        oStatus = kOffPlane;
        return S_OK;
    }
    oStatus = kPasses;
    // The alignment test needs both other points; with either one null the plane test alone
    // decides.
    if (!iP2 || !iP3) return S_OK;
    // Back to undecided before the two fetches, so that a failed one is not read as a pass.
    oStatus = kUndecided;
    const KVRPoint_var p2 = Fetch<KVRPoint>(iP2, 0, hr);
    if (!p2) return E_FAIL;
    const KVRPoint_var p3 = Fetch<KVRPoint>(iP3, 0, hr);
    if (!p3) return E_FAIL;
    const KVRMathPoint q2 = p2->ToMathPoint();
    // The three points are in line when the vectors from iP2 to the point and to iP3 are parallel.
    // With iP2 (0,0,0) and iP3 (2,0,0), the point (1,0,0) is aligned and (1,1,0) passes.
    oStatus = KVRMathVector::IsParallel(p - q2, p3->ToMathPoint() - q2) ? kAligned : kPasses;
    return S_OK;
}

// Platform errors pass to the caller.
HRESULT Ext::ComputeMinimumConicParm(const double* iStartTangent, const double* iEndTangent,
                                     const KVRPoint_var& iStart, const KVRPoint_var& iEnd, double& oMinimum)
{
    const KVRMathVector ta = VectorOf(iStartTangent);
    const KVRMathVector tb = VectorOf(iEndTangent);
    if (!iStart || !iEnd || ta.SquareNorm() == 0.0 || tb.SquareNorm() == 0.0) return E_FAIL;
    const KVRMathPoint a = iStart->ToMathPoint();
    const KVRMathPoint b = iEnd->ToMathPoint();
    // Parallel tangents give both parameters 0: the meeting point is then the start itself.
    KVRMathPoint meeting;
    Meeting(a, ta, b, tb, meeting, true);
    // The distance from the middle of the chord to the meeting point. For ends (0,0,0) and (2,0,0)
    // with tangents meeting at (1,1,0), d is 1, so a tolerance of 0.001 gives a minimum of 0.001.
    // With parallel tangents d is half the chord.
    const double d = meeting.DistanceTo((a + b) * 0.5);
    const double tolerance = Tolerance();
    // Keeps the division away from zero and the minimum at 1 or below. It also refuses tangents
    // that meet at the middle of the chord.
    if (d < tolerance) return E_FAIL;
    oMinimum = tolerance / d;
    return S_OK;
}

// Platform errors pass to the caller.
HRESULT Ext::CheckConicParmRange(KVRISpecObject_var iMeeting, const double* iStartTangent,
                                 const double* iEndTangent, KVRISpecObject_var iStart,
                                 KVRISpecObject_var iEnd, const double* iValue, double& oMinimum,
                                 int& oStatus)
{
    oStatus = kUndecided;
    if (!iStart || !iEnd || !iValue) return E_FAIL;
    HRESULT hr = E_FAIL;
    const KVRPoint_var a = Fetch<KVRPoint>(iStart, 0, hr);
    const KVRPoint_var b = Fetch<KVRPoint>(iEnd, 0, hr);
    if (!a || !b) return hr;
    // Local copies, because a meeting point replaces the caller's tangents below.
    std::array<double, 3> ta = {}, tb = {};
    const KVRMathVector givenA = VectorOf(iStartTangent), givenB = VectorOf(iEndTangent);
    givenA.GetCoord(ta.data());
    givenB.GetCoord(tb.data());
    // A given meeting point fixes both tangent lines, so the vectors from the ends to it take over
    // from the tangents passed in. Their sense does not matter, since the minimum is computed from
    // whole lines.
    if (iMeeting) {
        const KVRPoint_var t = Fetch<KVRPoint>(iMeeting, 0, hr);
        if (!t) return hr;
        (t->ToMathPoint() - a->ToMathPoint()).GetCoord(ta.data());
        (t->ToMathPoint() - b->ToMathPoint()).GetCoord(tb.data());
    }
    double minimum = 0.0;
    hr = ComputeMinimumConicParm(ta.data(), tb.data(), a, b, minimum);
    if (FAILED(hr)) return hr;
    // Handed back before the value is judged, because CheckInputs quotes it in the message when
    // the range test fails.
    oMinimum = minimum;
    oStatus = kPasses;
    // The value must lie from minimum to 1 - minimum, both included. With a minimum of 0.001,
    // 0.0005 gives status 1 and 0.9995 gives status 2. When d is under twice the tolerance the
    // minimum exceeds 0.5 and no value passes.
    if (minimum > *iValue)
        oStatus = 1;
    else if (*iValue > 1.0 - minimum)
        oStatus = 2;
    return S_OK;
}

// A platform error is discarded here: the answer is the result held when it was raised, with the
// status as it then stood.
HRESULT Ext::CheckTangentOrientations(KVRISpecObject_var iMeeting, const double* iStartTangent,
                                      const double* iEndTangent, KVRISpecObject_var iStart,
                                      KVRISpecObject_var iEnd, KVRIKpvParm_var iParm,
                                      KVRISpecObject_var iPassing, int& oStatus)
{
    HRESULT hr = E_FAIL;
    KVRRunInFrame([&] {
        oStatus = kUndecided;
        if (!iStart || !iEnd) return;
        const KVRPoint_var a = Fetch<KVRPoint>(iStart, 0, hr);
        const KVRPoint_var b = Fetch<KVRPoint>(iEnd, 0, hr);
        if (!a || !b) return;
        KVRPoint_var t, q;
        // Both optional points are fetched before the status becomes kPasses, so one that is given
        // but has no readable point leaves the test undecided.
        if (iMeeting && !(t = Fetch<KVRPoint>(iMeeting, 0, hr))) return;
        if (iPassing && !(q = Fetch<KVRPoint>(iPassing, 0, hr))) return;
        oStatus = kPasses;
        hr = S_OK;

        const KVRMathPoint pa = a->ToMathPoint(), pb = b->ToMathPoint();
        const KVRMathVector ta = VectorOf(iStartTangent), tb = VectorOf(iEndTangent);
        KVRMathPoint meeting;
        if (t) meeting = t->ToMathPoint();
        if (t || Meeting(pa, ta, pb, tb, meeting, false)) {
            // The start tangent must head towards the meeting point and the end tangent away from
            // it, as when the curve is run from start to end. For ends (0,0,0) and (2,0,0) meeting
            // at (1,1,0), tangents (1,1,0) and (1,-1,0) give products 2 and -2 and pass; an end
            // tangent (-1,1,0) gives 2 and status 2. Zero tangents give 0 and pass.
            if ((meeting - pa) * ta < 0.0) oStatus = 1;
            if ((meeting - pb) * tb > 0.0) oStatus = oStatus == 1 ? 3 : 2;
            return;
        }
        oStatus = kParallel;
        // The conic parameter is measured towards the meeting point of the tangents, which
        // parallel tangents do not have.
        if (iParm && iParm->IsValuated()) {
            oStatus = kParallelWithParameter;
            return;
        }
        // Without a passing point nothing tells on which side of the chord the curve runs, so the
        // status stays kParallel.
        if (!q) return;
        const KVRMathVector d = pb - pa;
        const KVRMathVector n = d.Cross(q->ToMathPoint() - pa);
        // n points to the passing point's side of the chord, and the start tangent must leave
        // towards that side while the end tangent comes back across. With ends (0,0,0) and (2,0,0)
        // and passing point (1,1,0), tangents (0,1,0) and (0,-1,0) pass, while an end tangent
        // (0,1,0) gives 12.
        if (d.Cross(ta) * n < 0.0) oStatus = 11;
        if (d.Cross(tb) * n > 0.0) oStatus = oStatus == 11 ? 13 : 12;
    });
    return hr;
}

// --- the input check ---

// The first fault wins; platform errors pass to the caller after the handles are gone.
HRESULT Ext::CheckInputs(int& oCase)
{
    // Set before anything can fail, so each early return leaves this code; a successful check
    // gives 0 to 6.
    oCase = kFailedCase;
    KVRISpecObject_var support, start, end;
    GetSupport(support);
    if (!support) return E_FAIL;
    int status = kUndecided;
    GetConstraintPoint(kStart, start);
    if (!start) return E_FAIL;
    // No other points are given, so this tests only that the start lies on the support.
    CheckPointPosition(start, support, status, nullptr, nullptr);
    if (status == kOffPlane) return InputError("WFXMODELINPUT_ERR_3500", __LINE__);
    GetConstraintPoint(kEnd, end);
    if (!end) return E_FAIL;
    CheckPointPosition(end, support, status, nullptr, nullptr);
    if (status == kOffPlane) return InputError("WFXMODELINPUT_ERR_3600", __LINE__);

    // The start and end points are the first two conditions.
    int count = 2;
    KVRIKpvParm_var parm;
    GetConicParm(parm);
    const bool parmInForce = parm && parm->IsValuated();
    double value = 0.0;
    if (parmInForce) {
        ++count;
        GetConicParmValue(value);
    }

    // The passing point is the last intermediate point counted.
    KVRISpecObject_var passing;
    for (const int number : {2, 3, 4}) {
        KVRISpecObject_var point;
        GetConstraintPoint(number, point);
        if (!point) continue;
        // A proper conic meets a line in at most two points, so a third point in line with the
        // start and end is refused.
        CheckPointPosition(point, support, status, start, end);
        if (status == kOffPlane) return InputError("WFXMODELINPUT_ERR_3700", __LINE__, point);
        if (status == kAligned) return InputError("WFXMODELINPUT_ERR_3300", __LINE__, point);
        ++count;
        passing = point;
    }
    // True when the two ends have neither a parameter nor an intermediate point beside them. End
    // tangents do not help, as they are not counted yet.
    if (count < 3) return InputError("WFXMODELINPUT_ERR_3100", __LINE__);
    if (count > kMostConditions) return InputError("WFXMODELINPUT_ERR_2900", __LINE__);

    KVRISpecObject_var meeting;
    GetPointTgtInt(meeting);
    // These stay zero when a meeting point is given, which the orientation test then takes as
    // correctly oriented.
    double ta[3] = {0.0, 0.0, 0.0}, tb[3] = {0.0, 0.0, 0.0};
    int endTangents = 0;
    bool startTangent = false, endTangent = false;
    if (meeting) {
        CheckPointPosition(meeting, support, status, start, end);
        if (status == kOffPlane) return InputError("WFXMODELINPUT_ERR_3400", __LINE__);
        if (status == kAligned) return InputError("WFXMODELINPUT_ERR_4000", __LINE__);
        // The meeting point fixes both end tangents, so it counts as two conditions and the
        // directions stored at the ends are not read.
        endTangents = 2;
    } else {
        for (const int number : {kStart, kEnd}) {
            KVRIWFXDirection_var direction;
            int invert = 0;
            GetConstraintTangent(number, direction, invert);
            if (!direction || !direction->IsDefined()) continue;
            GetTangentVector(direction, invert, number == kStart ? ta : tb);
            (number == kStart ? startTangent : endTangent) = true;
            ++endTangents;
        }
    }
    // The limit is tested again because the end tangents add to the count: two ends, two
    // intermediate points and two tangents make 6.
    if (count + endTangents > kMostConditions) return InputError("WFXMODELINPUT_ERR_2900", __LINE__);
    // The end tangents are conditions from here on, so an intermediate tangent counts after them.
    count += endTangents;

    if (parmInForce) {
        // A parameter needs both end tangents. The three errors tell which one is there: only the
        // end's, only the start's, or neither.
        if (endTangents < 2) {
            if (endTangent) return InputError("WFXMODELINPUT_ERR_2700", __LINE__);
            if (startTangent) return InputError("WFXMODELINPUT_ERR_2800", __LINE__);
            return InputError("WFXMODELINPUT_ERR_2600", __LINE__);
        }
        double minimum = 0.0;
        if (CheckConicParmRange(meeting, ta, tb, start, end, &value, minimum, status) != S_OK)
            return InputError("WFXMODELINPUT_ERR_4000", __LINE__);
        // The message quotes the bound that was missed: the minimum here, 1 - minimum for a value
        // that is too large.
        if (status == 1) return InputError("WFXMODELINPUT_ERR_4100", __LINE__, minimum);
        if (status == 2) return InputError("WFXMODELINPUT_ERR_4200", __LINE__, 1.0 - minimum);
    }

    if (endTangents == 2) {
        // The passing point may be null here. A plain kParallel matches none of the tests below
        // and is accepted.
        CheckTangentOrientations(meeting, ta, tb, start, end, parm, passing, status);
        if (status == kParallelWithParameter) return InputError("WFXMODELINPUT_ERR_3200", __LINE__);
        if (status == 1 || status == 11) return InputError("WFXMODELINPUT_ERR_4300", __LINE__);
        if (status == 2 || status == 12) return InputError("WFXMODELINPUT_ERR_4500", __LINE__);
        if (status == 3 || status == 13) return InputError("WFXMODELINPUT_ERR_4600", __LINE__);
    }

    int tangents = endTangents;
    for (const int number : {2, 3}) {
        if (!HasTangent(number)) continue;
        // Tested before counting, so a tangent that would be the sixth condition is refused.
        if (count >= kMostConditions) return InputError("WFXMODELINPUT_ERR_2900", __LINE__);
        ++count;
        ++tangents;
    }

    // Two end tangents give 0, plus 1 for a parameter and 2 for a meeting point. Otherwise the
    // code is 4 plus the number of tangents: five points give 4, four points and one tangent give
    // 5. At least three conditions are not tangents, so it cannot pass 6.
    if (endTangents == 2)
        oCase = meeting ? 2 + (parmInForce ? 1 : 0) : (parmInForce ? 1 : 0);
    else
        oCase = 4 + tangents;
    return S_OK;
}
