/*
 * Gives access to the inputs of a curve smoothing feature, each kept under its own attribute key
 * except the two extremity conditions, which share one integer. Most methods pass straight to the
 * KVRPylAttr helpers, and macros supply the threshold value and activity methods. An extremity
 * setter first reads the shared integer, because changing one condition means rebuilding the
 * number that also carries the other.
 */
#include "KVRWFXCurveSmoothExt.h"

#include "KVRPylAttr.h"
#include "KVRPylThresholdActivity.h"

#include <cmath>
#include <limits>

KVRPYL_DEFINE_EXTENSION(KVRWFXCurveSmoothExt, KVRIWFXCurveSmooth, TypeOfClass_CodeExtension,
                        KVRIWFXCurveSmooth::MetaObject(), "WFXCurveSmooth")
KVRPYL_BOA_CREATOR(KVRIWFXCurveSmooth, KVRWFXCurveSmoothExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCurveSmoothExt;

namespace {
namespace Packing {
// What an unvalued attribute reads as: both conditions 2.
constexpr int kUnvalued = 33;
// The last digit holds the second condition plus 1 and the digits above it the first plus 1, so
// that -1 can be stored as 0. A code of 12 reads as conditions 0 and 1.
int First(int packed) { return static_cast<int>(std::floor(packed / 10.0)) - 1; }
int Second(int packed) { return packed % 10 - 1; }
} // namespace Packing

const Key kCurveToSmooth = WFX_KEY(CurveSmooth, CurveToSmooth);
const Key kSupport = WFX_KEY(CurveSmooth, Support);
using KVRPylThreshold::Threshold;
constexpr auto& kRule = KVRPylThreshold::kCurveSmooth;
// The three thresholds differ in stored magnitude but share kRule, so a change to that rule
// reaches them all.
const Threshold kTangencyThreshold{WFX_KEY(CurveSmooth, TangencyThreshold), StoredMagnitude::Angle, kRule};
const Threshold kCurvatureThreshold{WFX_KEY(CurveSmooth, CurvatureThreshold), StoredMagnitude::Real, kRule};
const Threshold kMaximumDeviation{WFX_KEY(CurveSmooth, MaximumDeviation), StoredMagnitude::Length, kRule};
const Key kTopoSimplifActivity = WFX_KEY(CurveSmooth, TopoSimplifActivity);
const Key kFixedVertices = WFX_KEY(CurveSmooth, FixedVertices);
const Key kFixedEdges = WFX_KEY(CurveSmooth, FixedEdges);
const Key kExtremityCondition = WFX_KEY(CurveSmooth, ExtremityCondition);
const Key kCorrectionMode = WFX_KEY(CurveSmooth, CorrectionMode);

constexpr Marks kFails = EFailWithoutAccess();

// Emptied first; nothing more without access or attribute set.
HRESULT ReadList(const Ext* ext, const Key& key, KVRListValKVRISpecObject_var& out)
{
    out.RemoveAll();
    if (!Access(ext) || !AttrSet(ext)) return E_FAIL;
    return GetListByCount(ext, key, out);
}

int ReadPacked(const Ext* ext)
{
    // The preset matters: Keeps leaves it in place when nothing is read, so getters and setters
    // start from the same default.
    int packed = Packing::kUnvalued;
    GetInteger(ext, kExtremityCondition, packed, Keeps());
    return packed;
}

HRESULT GetCondition(const Ext* ext, int& out, int (*digit)(int))
{
    // Written before the access check, so a failing call still hands back 2.
    out = digit(Packing::kUnvalued);
    if (!Access(ext)) return E_FAIL;
    out = digit(ReadPacked(ext));
    return S_OK;
}

// Each condition owns one decimal digit: a value that would spill into the other is refused
// rather than change it.
enum class Which { First, Second };
HRESULT SetCondition(const Ext* ext, Which which, int condition)
{
    // The second condition must fit one digit, so -1 to 8 is stored as 0 to 9. The first may use
    // all the higher digits: its largest value, 214748362, gives 2147483630 plus at most 9, which
    // still fits a 32-bit int.
    const bool fits = which == Which::Second
                          ? condition >= -1 && condition <= 8
                          : condition >= -1 && condition < std::numeric_limits<int>::max() / 10 - 1;
    if (!fits) return E_INVALIDARG;
    const int packed = ReadPacked(ext);
    const int digit = condition + 1;
    // In 64 bits: the other digit of a stored code near the int limits would overflow.
    long long next = 0;
    // From the unvalued code 33, setting the first condition to 0 gives 3 + 10 = 13, and setting
    // the second to 1 gives 30 + 2 = 32. A condition already held returns S_OK without a write, so
    // setting 2 on an unvalued attribute leaves it unvalued.
    if (which == Which::First) {
        if (std::floor(packed / 10.0) == digit) return S_OK;
        next = packed % 10 + digit * 10LL;
    } else {
        if (packed % 10 == digit) return S_OK;
        next = static_cast<long long>(std::floor(packed / 10.0)) * 10 + digit;
    }
    return SetInteger(ext, kExtremityCondition, static_cast<int>(next));
}
} // namespace

HRESULT Ext::GetCurveToSmooth(KVRISpecObject_var& o) { return GetFeature(this, kCurveToSmooth, o, kFails); }
HRESULT Ext::SetCurveToSmooth(KVRISpecObject_var i) { return SetFeature(this, kCurveToSmooth, i); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o, kFails); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }

// Tangency has no activity switch here, unlike the curvature threshold and the maximum deviation,
// whose macros name an activity getter and setter.
KVRPYL_THRESHOLD_VALUE_METHODS(Ext, TangencyThreshold)
HRESULT Ext::SetTangencyThreshold(KVRIKpvParm_var i) { return SetParameter(this, kTangencyThreshold.key, i); }

KVRPYL_THRESHOLD_VALUE_METHODS(Ext, CurvatureThreshold)
KVRPYL_SWITCHED_THRESHOLD_METHODS(Ext, CurvatureThreshold, GetCurvatureThresholdActivity,
                                  SetCurvatureThresholdActivity)

KVRPYL_THRESHOLD_VALUE_METHODS(Ext, MaximumDeviation)
KVRPYL_SWITCHED_THRESHOLD_METHODS(Ext, MaximumDeviation, GetMaximumDeviationActivity,
                                  SetMaximumDeviationActivity)

HRESULT Ext::GetTopoSimplifActivity(unsigned char& o)
{
    return GetBoolean(this, kTopoSimplifActivity, o, kFails);
}
HRESULT Ext::SetTopoSimplifActivity(unsigned char i) { return SetBoolean(this, kTopoSimplifActivity, i); }

HRESULT Ext::GetFixedVertices(KVRListValKVRISpecObject_var& o) { return ReadList(this, kFixedVertices, o); }
HRESULT Ext::AddFixedVertex(KVRISpecObject_var i) { return Append(this, kFixedVertices, i); }
HRESULT Ext::SetFixedVertices(KVRListValKVRISpecObject_var& i) { return SetList(this, kFixedVertices, i); }
HRESULT Ext::RemoveAllFixedVertices() { return RemoveAll(this, kFixedVertices); }
HRESULT Ext::GetFixedEdges(KVRListValKVRISpecObject_var& o) { return ReadList(this, kFixedEdges, o); }
HRESULT Ext::AddFixedEdge(KVRISpecObject_var i) { return Append(this, kFixedEdges, i); }
HRESULT Ext::SetFixedEdges(KVRListValKVRISpecObject_var& i) { return SetList(this, kFixedEdges, i); }
HRESULT Ext::RemoveAllFixedEdges() { return RemoveAll(this, kFixedEdges); }

HRESULT Ext::GetExtremityCondition1(int& o) { return GetCondition(this, o, Packing::First); }
HRESULT Ext::SetExtremityCondition1(int i) { return SetCondition(this, Which::First, i); }
HRESULT Ext::GetExtremityCondition2(int& o) { return GetCondition(this, o, Packing::Second); }
HRESULT Ext::SetExtremityCondition2(int i) { return SetCondition(this, Which::Second, i); }

// The mode fills an attribute of its own, so the digit limits of the extremity conditions do not
// apply to it.
HRESULT Ext::GetCorrectionMode(int& o) { return GetInteger(this, kCorrectionMode, o, kFails); }
HRESULT Ext::SetCorrectionMode(int i) { return SetInteger(this, kCorrectionMode, i); }
