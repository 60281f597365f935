#include "KVRWFXBodyMotionParameters1Ext.h"

#include "KVRIKpvParm.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRKpvGlobalFunctions.h"
#include "KVRMathConstants.h"
#include "KVRMathLine.h"
#include "KVRMathTransformation.h"
#include "KVRPylBodyMotion.h"

#include <algorithm>
#include <array>
#include <span>

KVRPYL_DEFINE_EXTENSION(KVRWFXBodyMotionParameters1Ext, KVRIWFXBodyMotion, TypeOfClass_CodeExtension,
                        KVRIWFXBodyMotion::MetaObject(), "WFXBodyMotionParameters1")
KVRPYL_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionParameters1Ext)

using Ext = KVRWFXBodyMotionParameters1Ext;

namespace {

constexpr int kValuesPerPoint = 5;
constexpr int kValuesPerCorner = 12;

// One point's values in stored units: A and B in degrees, X, Y and Z lengths. A missing parameter
// counts as 0.0, never as another point's value.
struct PointValues {
    double a = 0.0, b = 0.0, x = 0.0, y = 0.0, z = 0.0;
};

double StoredValue(const KVRBaseUnknown_var& entry, double otherwise)
{
    const KVRIParmAsStored_var stored{KVRIKpvParm_var(entry)};
    return stored ? stored->GetStoredValue() : otherwise;
}

// Five parameters to five values; a parameter without a stored value keeps its output.
HRESULT ReadMotionValues(std::span<const KVRBaseUnknown_var> group, PointValues& out)
{
    if (group.size() != kValuesPerPoint) return E_FAIL;
    const std::array<double*, kValuesPerPoint> outputs = {&out.a, &out.b, &out.x, &out.y, &out.z};
    for (std::size_t j = 0; j < outputs.size(); ++j)
        *outputs[j] = StoredValue(group[j], *outputs[j]);
    return S_OK;
}

// The parameters of point i (1-based) among the 5n of the tool path.
std::span<const KVRBaseUnknown_var> PointGroup(const KVRListValKVRBaseUnknown_var& parameters, int i)
{
    return {parameters.begin() + kValuesPerPoint * (i - 1), static_cast<std::size_t>(kValuesPerPoint)};
}

KVRMathAxis Turned(const KVRMathAxis& axis, double degrees, const KVRMathPoint& through,
                   const KVRMathVector& along)
{
    return KVRMathTransformation(degrees * KVRDegreeToRadian, KVRMathLine(through, along)).ApplyToAxis(axis);
}

// The axis of one point from the base axis R. From level 2 on the base is turned first (B about its
// second direction, then A about its own first one) and the offsets are read in the turned axis;
// below, the base is first moved by X along its first direction and turned about the moved axis'
// directions, so X stays along the unturned first direction.
HRESULT ComputePointAxis(const KVRMathAxis& base, std::span<const KVRBaseUnknown_var> group, int level,
                         PointValues& values, KVRMathAxis& pointAxis)
{
    PointValues read;
    if (FAILED(ReadMotionValues(group, read))) return E_FAIL;
    const KVRMathPoint o = base.GetOrigin();
    KVRMathAxis turned;
    KVRMathPoint origin;
    if (level >= 2) {
        const KVRMathAxis r1 = Turned(base, read.b, o, base.GetSecondDirection());
        turned = Turned(r1, read.a, o, base.GetFirstDirection());
        KVRMathTransformation toTurned;
        toTurned.SetFromOIJKToAxis(turned);
        origin = toTurned * KVRMathPoint(read.x, read.y, read.z);
    } else {
        const KVRMathAxis r0 = KVRMathTransformation(read.x * base.GetFirstDirection()).ApplyToAxis(base);
        const KVRMathAxis r1 = Turned(r0, read.b, r0.GetOrigin(), r0.GetSecondDirection());
        turned = Turned(r1, read.a, r1.GetOrigin(), r1.GetFirstDirection());
        origin =
            turned.GetOrigin() + read.y * turned.GetSecondDirection() + read.z * turned.GetThirdDirection();
    }
    pointAxis.SetOrigin(origin);
    pointAxis.SetVectors(turned.GetFirstDirection(), turned.GetSecondDirection(), turned.GetThirdDirection());
    values = read;
    return S_OK;
}

// What every method needs of the tool path: a point motion type, its base axis and parameters.
struct PointMotion {
    KVRIWFXToolPath_var toolPath;
    int type = 0;
    int points = 0;
    KVRMathAxis base;
    KVRListValKVRBaseUnknown_var parameters;
};

HRESULT ReadPointMotion(const KVRBaseUnknown* ext, PointMotion& motion)
{
    motion.toolPath = KVRPylBodyMotion::ToolPath(ext);
    motion.type = KVRPylBodyMotion::MotionType(motion.toolPath);
    if (!motion.toolPath || motion.type < 1 || motion.type > 3) return E_FAIL;
    KVRISpecObject_var axisFeature;
    if (FAILED(motion.toolPath->GetMotionParameters(axisFeature, motion.points, motion.parameters)))
        return E_FAIL;
    const KVRIYw3DAxisSystem_var axisSystem(axisFeature);
    if (!axisSystem || FAILED(axisSystem->GetMathAxis(motion.base))) return E_FAIL;
    return S_OK;
}

// The twelve corner lists for m positions, and the constructor choice: 2 the factory-first one, 1
// the one with a degree, 0 none. Corner values go out only when there is one flag per position.
HRESULT ReadCornerValues(const KVRIWFXToolPath_var& toolPath, int m, KVRBodyMotionCorners& corners,
                         int& choice)
{
    const int type = KVRPylBodyMotion::MotionType(toolPath);
    if (!toolPath || type < 1 || type > 3) return E_FAIL;
    int defined = 0;
    KVRListValKVRBaseUnknown_var values;
    KVRRawCollint flags;
    const HRESULT hr = toolPath->GetCorners(defined, values, flags);

    if (flags.Size() == m) {
        int q = 0;
        for (int j = 1; j <= m; ++j) {
            const bool corner = flags[j] == 1;
            for (int r = 1; r <= kValuesPerCorner; ++r) {
                const int at = q + r;
                const bool held = corner && at <= values.Size();
                corners[static_cast<std::size_t>(r - 1)].Append(held ? StoredValue(values[at], 0.0) : 0.0);
            }
            if (corner) q += kValuesPerCorner;
        }
    }

    // Only two known and different types tell the corners apart from the reference.
    bool differs = false;
    if (flags.Locate(1) != 0 && values.Size() >= 1) {
        const KVRIKpvParm_var first(values[1]);
        const char* type1 = first ? first->GetParmType() : nullptr;
        const char* reference = KVRKpvGlobalFunctions::GetParmDictionary()->GetReferenceParmType();
        differs = type1 && reference && type1 != reference;
    }
    if (defined < 1)
        choice = type == 1 ? 2 : 1;
    else
        choice = differs ? 1 : type == 1 ? 2 : 0;
    return hr;
}

} // namespace

HRESULT Ext::GetStartAxis(KVRMathAxis& oAxis)
{
    PointMotion motion;
    if (FAILED(ReadPointMotion(this, motion)) || motion.parameters.Size() < kValuesPerPoint) return E_FAIL;
    PointValues values;
    return ComputePointAxis(motion.base, PointGroup(motion.parameters, 1),
                            KVRPylBodyMotion::ApplicativeLevel(motion.toolPath), values, oAxis);
}

HRESULT Ext::GetBodyMotion(KVRBodyMotion& oMotion)
{
    PointMotion motion;
    if (FAILED(ReadPointMotion(this, motion))) return E_FAIL;
    const int level = KVRPylBodyMotion::ApplicativeLevel(motion.toolPath);

    KVRListValKVRMathPoint positions;
    KVRRawColldouble a, b, c, cornerA, cornerB;
    KVRMathTransformation toBase;
    toBase.SetFromAxisToOIJK(motion.base);
    const int groups = motion.parameters.Size() / kValuesPerPoint;
    for (int i = 1; i <= std::min(motion.points, groups); ++i) {
        const auto group = PointGroup(motion.parameters, i);
        PointValues values;
        if (level < 3) {
            KVRMathAxis pointAxis;
            if (FAILED(ComputePointAxis(motion.base, group, level, values, pointAxis))) continue;
            a.Append(values.a * KVRDegreeToRadian);
            b.Append(values.b * KVRDegreeToRadian);
            c.Append(0.0);
            positions.Append(level > 0 ? toBase * pointAxis.GetOrigin() : pointAxis.GetOrigin());
        } else {
            if (FAILED(ReadMotionValues(group, values))) continue;
            positions.Append(KVRMathPoint(values.x, values.y, values.z));
            cornerA.Append(values.a * KVRDegreeToRadian);
            cornerB.Append(values.b * KVRDegreeToRadian);
        }
    }

    const KVRGeoFactory_var factory = KVRPylBodyMotion::GeoFactory(this);
    if (!factory) return E_FAIL;
    const int degree = motion.type == 2 ? 3 : motion.type == 3 ? 5 : 1;
    const KVRPylBodyMotion::Configuration configuration(motion.toolPath);

    if (level < 3) {
        if (positions.Size() == 0 || a.Size() == 0 || b.Size() == 0 || c.Size() == 0) return E_FAIL;
        oMotion = KVRBodyMotion(motion.base, positions, a, b, c, FALSE, factory, degree, configuration.get());
        return S_OK;
    }
    if (positions.Size() == 0 || cornerA.Size() == 0 || cornerB.Size() == 0) return E_FAIL;
    KVRBodyMotionCorners corners;
    int choice = 2;
    ReadCornerValues(motion.toolPath, positions.Size(), corners, choice);
    switch (choice) {
    case 2:
        oMotion =
            KVRBodyMotion(factory, configuration.get(), motion.base, positions, cornerA, cornerB, corners);
        return S_OK;
    case 1:
        oMotion = KVRBodyMotion(motion.base, positions, cornerA, cornerB, corners, factory, degree,
                                configuration.get());
        return S_OK;
    default:
        return E_FAIL;
    }
}
