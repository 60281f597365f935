// The transformation of space each transformation feature applies. The kind comes from the late
// type; its inputs are read through the kind's own interface, as any caller would read them.

#include "KVRPylTransfoAdapter.h"

#include "KVRBody.h"
#include "KVRCellHashTable.h"
#include "KVRConvertCoordinates.h"
#include "KVRCurve.h"
#include "KVREdge.h"
#include "KVRIWFXAffinity.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTranslate.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRIYwGeom.h"
#include "KVRIZRMCurveToCanonic.h"
#include "KVRLine.h"
#include "KVRMathConstants.h"
#include "KVRMathPlane.h"
#include "KVRPlane.h"
#include "KVRPoint.h"
#include "KVRPylErrors.h"
#include "KVRPylNormalised.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesBodyPrivate.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRSurface.h"
#include "KVRVertex.h"
#include "KVRWFXGeoServices.h"
#include "KVRWFXUtilitiesBody.h"
#include "KVRWire.h"
#include "KVRYwAlgoConfigServices.h"

#include <memory>
#include <optional>

namespace {

// The feature's software configuration, released once: at the end, or earlier where a kind says.
class Configuration {
public:
    // Both fields are filled by reference and start as null and 0, so a call that sets nothing
    // leaves a guard whose Release does nothing and whose StoreLevel is false.
    explicit Configuration(const KVRISpecObject_var& feature)
    {
        KVRYwAlgoConfigServices::GetConfiguration(feature, config_, storeLevel_);
    }
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;
    ~Configuration() { Release(); }

    KVRSoftwareConfiguration* get() const { return config_; }
    bool StoreLevel() const { return storeLevel_ != 0; }
    // Clearing the pointer makes a repeated call harmless. The early releases in Rotate and
    // GetTransfoMatrix rely on this, since the destructor calls it again. After the first call
    // get() returns null.
    void Release()
    {
        if (config_) config_->Release();
        config_ = nullptr;
    }

private:
    KVRSoftwareConfiguration* config_ = nullptr;
    int storeLevel_ = 0;
};

using Result = std::optional<KVRMathTransformation>;

// The coordinates of a point feature: its point geometry, else its body's only vertex, else the
// body's own point.
KVRMathPoint PointOf(const KVRISpecObject_var& pointFeature)
{
    KVRGeometry_var geometry;
    if (const KVRIYwGeom_var geom{pointFeature}) geom->GetGeometricResult(geometry);
    KVRPoint_var point(geometry);
    const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(pointFeature);
    if (!point && body) {
        // The table returned here is owned by this function and deleted at the end of the block.
        // It is only asked for when the feature's own geometry is not a point.
        if (const std::unique_ptr<KVRCellHashTable> vertices{body->GetCellsOfDimension(0)}) {
            // With two or more vertices none is picked, and the body's own point is used below.
            if (vertices->Size() == 1)
                if (const KVRVertex_var vertex{vertices->Get(0)}) point = vertex->GetPoint();
        }
    }
    if (point) return point->ToMathPoint();
    KVRMathPoint fromBody;
    KVRWFXUtilitiesBody::GetMathPointFromBody(body, fromBody);
    return fromBody;
}

// The point of a body's dimension-0 geometry, else the body's own point.
KVRMathPoint PointOfBody(const KVRBody_var& body)
{
    if (const KVRPoint_var point{KVRWFXGetGeoFromBody(body, 0)}) return point->ToMathPoint();
    KVRMathPoint fromBody;
    KVRWFXUtilitiesBody::GetMathPointFromBody(body, fromBody);
    return fromBody;
}

// Builds the shift vector by type: 0 and 3 take a direction and a distance, 1 takes two points, 2
// takes three coordinates. An empty result means a needed input is missing, which GetTransfoMatrix
// turns into E_FAIL. Another type leaves the zero vector, which is a translation that moves
// nothing and not a failure.
Result Translate(const KVRIWFXTranslate_var& translate)
{
    // The starting value counts: if GetType sets nothing, the direction and distance are used.
    int type = 3;
    translate->GetType(type);
    KVRMathVector vector(0.0, 0.0, 0.0);
    if (type == 0 || type == 3) {
        KVRIWFXDirection_var direction;
        translate->GetDirection(direction);
        if (!direction || !direction->IsDefined()) return {};
        KVRIKpvParm_var distance;
        translate->GetDistance(distance);
        // Without a distance parameter the null handle's error leaves the method.
        const double length = KVRIParmAsStored_var(distance)->GetStoredValue();
        double x = 0, y = 0, z = 0;
        direction->GetComponents(x, y, z);
        // The direction is normalised first, so the distance alone sets the length: direction (0,
        // 3, 4) with distance 10 gives (0, 6, 8).
        vector = KVRPylNormalised(KVRMathVector(x, y, z)) * length;
    } else if (type == 1) {
        KVRISpecObject_var first, second;
        translate->GetFirstPoint(first);
        if (!first) return {};
        const KVRMathPoint p1 = PointOf(first);
        translate->GetSecondPoint(second);
        if (!second) return {};
        // Second minus first, so the shift carries the first point onto the second: (1, 2, 3) and
        // (4, 6, 3) give (3, 4, 0).
        vector = PointOf(second) - p1;
    } else if (type == 2) {
        KVRIKpvParm_var x, y, z;
        translate->GetCoordX(x);
        translate->GetCoordY(y);
        translate->GetCoordZ(z);
        const KVRIParmAsStored_var sx(x), sy(y), sz(z);
        // One missing coordinate leaves the whole vector at zero; the two others are not used
        // alone.
        if (sx && sy && sz)
            vector = KVRMathVector(sx->GetStoredValue(), sy->GetStoredValue(), sz->GetStoredValue());
        KVRISpecObject_var refAxis;
        translate->GetRefAxis(refAxis);
        // Without a reference axis system the coordinates are taken as they stand. With one they
        // are converted, and the point that comes back is turned into a vector again.
        if (const KVRIYw3DAxisSystem_var axisSystem{refAxis}) {
            KVRMathAxis axis;
            axisSystem->GetMathAxis(axis);
            KVRMathPoint converted;
            ConvertCoordinates(axis, 0, 0, vector, converted);
            vector = KVRMathVector(converted);
        }
    }
    return KVRMathTransformation(vector);
}

// The axis line of a rotation about an axis feature, from its body.
KVRMathLine RotationAxis(const KVRBody_var& body, int level, const KVRGeoFactory_var& factory,
                         Configuration& config)
{
    // The cheaper description of the axis, from the centre of the body's first cell and the body's
    // direction. It serves levels below 1 and edges that have no curve.
    auto estimated = [&] {
        KVRMathPoint centre;
        KVRMathDirection direction;
        KVRPylUtilitiesBody::EstimateFirstCellCenter(body, centre);
        KVRWFXGetMathDirectionFromBody(body, direction);
        return KVRMathLine(centre, direction);
    };
    // This return and the next leave the configuration held; Rotate releases it after the call.
    if (level < 1) return estimated();

    // Each step tests the one before, so a missing wire gives a null edge and a null curve. Only
    // an edge without a curve takes the estimate; without a wire or an edge the default line is
    // returned further down.
    const KVRWire_var wire(body->GetDomainAt(1, 0));
    const KVREdge_var edge = wire ? wire->GetFirstEdge() : KVREdge_var();
    const KVRCurve_var curve = edge ? edge->GetCurve() : KVRCurve_var();
    if (wire && edge && !curve) return estimated();

    KVRMathLine axis;
    double start = 0, end = 0;
    KVRCurve_var canonic;
    // The conversion covers just the stretch of the curve between the edge's end parameters, so
    // these must be read first.
    if (curve && SUCCEEDED(edge->GetEndParameters(start, end))) {
        if (KVRIZRMCurveToCanonic_var op =
                KVRZRMCreateCurveToCanonic(factory.get(), config.get(), curve, start, end, 0, 0)) {
            op->Compute();
            canonic = op->GetOutputCurve();
        }
    }
    // Must stay after the block above, because the operator was created with this configuration
    // and lives until the block ends.
    config.Release();
    if (!canonic) return axis;
    const KVRLine_var line(canonic);
    // The operator may return the edge's own curve unchanged, and that one must stay in the
    // factory. Only a newly made curve is temporary and is discarded.
    if (!(canonic == curve) && factory) factory->DiscardObject(canonic.get(), 0);
    if (line) {
        axis = line->GetMathLine();
        KVRMathDirection direction;
        // The body's direction replaces the line's when it can be read, because the sense of the
        // direction decides which way a positive angle turns. If it cannot be read, the line keeps
        // its own.
        if (SUCCEEDED(KVRWFXGetMathDirectionFromBody(body, direction))) axis.SetDirection(direction);
    }
    return axis;
}

// Type 0 turns about an axis by a stored angle, 1 about an axis by the angle between two elements,
// and 2 by three points. The configuration arrives unreleased, unlike for the other kinds, because
// RotationAxis may need it to convert the axis curve. An empty result means a missing input, while
// an axis without a body raises an error.
Result Rotate(const KVRIWFXRotate_var& rotate, int level, const KVRGeoFactory_var& factory,
              Configuration& config)
{
    double angle = 0.0;
    KVRMathLine axisLine;
    int type = 3;
    rotate->GetRotationType(type);
    if (type == 0 || type == 1) {
        KVRISpecObject_var axis;
        rotate->GetAxis(axis);
        if (!axis) return {};
        const KVRBody_var body = KVRPylUtilitiesBody::GetBodyFromSpec(axis);
        if (!body) {
            // An axis without a body is a broken feature.
            config.Release();
            KVRError::Throw(new KVRPylInternalError("KVRPylInternalError", "WFXMODELINTERNAL_ERR_5500"),
                            __FILE__, __LINE__);
        }
        axisLine = RotationAxis(body, level, factory, config);
        // Needed for the estimated axis, where RotationAxis returns without releasing; after the
        // converted one it does nothing.
        config.Release();
        if (type == 0) {
            KVRIKpvParm_var parameter;
            rotate->GetAngle(parameter);
            // The parameter holds degrees and the transformation takes radians: 90 becomes about
            // 1.5708. Without a stored value the angle stays 0.
            if (const KVRIParmAsStored_var stored{parameter})
                angle = stored->GetStoredValue() * KVRDegreeToRadian;
        } else {
            KVRISpecObject_var element1, element2;
            rotate->GetElement1(element1);
            rotate->GetElement2(element2);
            if (!element1 || !element2) return {};
            unsigned char orientation1 = 0, orientation2 = 0;
            rotate->GetOrientation1(orientation1);
            rotate->GetOrientation2(orientation2);
            // The angle is measured about axisLine, so the axis has to be known before this call.
            KVRPylUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(
                angle, KVRPylUtilitiesBody::GetBodyFromSpec(element1),
                KVRPylUtilitiesBody::GetBodyFromSpec(element2), axisLine, nullptr, orientation1,
                orientation2);
        }
    } else if (type == 2) {
        // Three points need no configuration, so it is given up before they are read.
        config.Release();
        KVRISpecObject_var p1, p2, p3;
        rotate->GetPoint1(p1);
        rotate->GetPoint2(p2);
        rotate->GetPoint3(p3);
        if (!p1 || !p2 || !p3) return {};
        const KVRMathPoint a = PointOfBody(KVRPylUtilitiesBody::GetBodyFromSpec(p1));
        const KVRMathPoint b = PointOfBody(KVRPylUtilitiesBody::GetBodyFromSpec(p2));
        const KVRMathPoint c = PointOfBody(KVRPylUtilitiesBody::GetBodyFromSpec(p3));
        // Three points on one line have no plane: the maths error passes to the caller.
        const KVRMathDirection normal = KVRMathPlane(a, b, c).GetNormal();
        // The second point is the centre, and the angle runs from the first point to the third.
        // The same normal serves the line and the measurement, so both agree on the sense of the
        // turn. For (1, 0, 0), (0, 0, 0) and (0, 1, 0) the arms are (1, 0, 0) and (0, 1, 0), and
        // the axis passes through the origin parallel to z.
        axisLine = KVRMathLine(b, normal);
        angle = (a - b).GetAngleTo(c - b, normal);
    }
    return KVRMathTransformation(angle, axisLine);
}

// The highest dimension in the reference's body picks the mirror: 0 a point, 1 a line, anything
// else a plane.
Result Symmetry(const KVRIWFXSymmetry_var& symmetry)
{
    KVRISpecObject_var reference;
    symmetry->GetReference(reference);
    if (!reference) return {};
    const KVRBody_var body = KVRPylUtilitiesBody::GetBodyFromSpec(reference);
    // Without a body there is nothing to mirror in.
    if (!body) return {};
    const int dimension = KVRPylUtilitiesBody::GetHigherDimFromBody(body);
    // Scaling by -1 about a point is the mirror in that point: with centre (1, 0, 0), the point
    // (3, 0, 0) goes to (-1, 0, 0).
    if (dimension == 0) return KVRMathTransformation(PointOfBody(body), -1.0);
    if (dimension == 1) {
        KVRMathPoint origin(0.0, 0.0, 0.0);
        KVRMathVector direction(1.0, 0.0, 0.0);
        const KVRGeometry_var geometry = KVRWFXGetGeoFromBody(body, 1);
        // A true line is tried before a general curve, because it gives its origin and direction
        // directly and needs no evaluation.
        if (const KVRLine_var line{geometry}) {
            direction = line->GetDirection();
            origin = line->GetOrigin();
        } else if (const KVRCurve_var curve{geometry}) {
            // The middle of the curve gives both the tangent and the point of the line.
            const double middle = curve->GetParamFromRatio(0.5);
            KVRMathVector tangent;
            curve->EvalFirstDeriv(middle, tangent);
            direction = KVRPylNormalised(tangent);
            curve->EvalPoint(middle, origin);
        } else {
            KVRWFXUtilitiesBody::GetFirstCellCenterAndNormal(body, origin, direction);
        }
        // A mirror in a line is a half turn about it. This constructor takes the line first and
        // the angle as 180.0, while the one in Rotate takes the angle first and in radians, so the
        // two calls are not interchangeable.
        return KVRMathTransformation(KVRMathLine(origin, direction), 180.0);
    }
    KVRMathPoint point(0.0, 0.0, 0.0);
    KVRMathVector normal(1.0, 0.0, 0.0);
    if (const KVRSurface_var surface{KVRWFXGetGeoFromBody(body, 2)}) {
        KVRSurLimits limits;
        surface->GetLimits(limits);
        KVRSurParam middle;
        // Halfway through the limits in both parameters. Point and normal are evaluated at this
        // same place, so for a curved surface the mirror is the tangent plane there; for a flat
        // one the choice of place makes no difference.
        middle.SetParam(0.5, 0.5, limits);
        surface->EvalPoint(middle, point);
        surface->EvalNormal(middle, normal);
    } else if (FAILED(KVRWFXUtilitiesBody::GetFirstCellCenterAndNormal(body, point, normal))) {
        // A plane that cannot be read is no plane to mirror in.
        return {};
    }
    return KVRMathTransformation(point, normal);
}

// The reference's dimension decides what the ratio is applied to: 0 a point, 2 a plane. Any other
// dimension, a line included, gives no result, as does a missing reference or ratio.
Result Scaling(const KVRIWFXScaling_var& scaling)
{
    KVRISpecObject_var reference;
    KVRIKpvParm_var parameter;
    scaling->GetReference(reference);
    scaling->GetRatio(parameter);
    if (!reference || !parameter) return {};
    const double ratio = parameter->GetValueObject()->ToReal();
    const KVRBody_var body = KVRPylUtilitiesBody::GetBodyFromSpec(reference);
    const int dimension = KVRPylUtilitiesBody::GetHigherDimFromBody(body);
    if (dimension == 0) {
        KVRMathPoint centre(0.0, 0.0, 0.0);
        const KVRCell_var vertex = KVRPylUtilitiesBody::GetFirstCellFromBody(body, 0);
        if (const KVRPoint_var point{vertex ? KVRWFXGetGeoFromCellule(vertex) : KVRGeometry_var()})
            centre = point->ToMathPoint();
        // The centre stays fixed and distances from it are multiplied: ratio 2 about (1, 0, 0)
        // sends (3, 0, 0) to (5, 0, 0).
        return KVRMathTransformation(centre, ratio);
    }
    if (dimension == 2) {
        KVRMathPlane plane;
        const KVRCell_var face = KVRPylUtilitiesBody::GetFirstCellFromBody(body, 2);
        if (const KVRPlane_var geometric{face ? KVRWFXGetGeoFromCellule(face) : KVRGeometry_var()})
            plane = geometric->ToMathPlane();
        // -1 exactly is the plain mirror.
        if (ratio == -1.0) return KVRMathTransformation(plane);
        return KVRMathTransformation(plane, ratio);
    }
    return {};
}

Result Affinity(const KVRIWFXAffinity_var& affinity)
{
    KVRMathAxis axis;
    affinity->GetAffinityAxis(axis);
    KVRIKpvParm_var parameters[3];
    affinity->GetRatios(parameters[0], parameters[1], parameters[2]);
    // A missing ratio is 1.0, as the affinity's own ratio values read it.
    double ratios[3] = {1.0, 1.0, 1.0};
    // Both the parameter and its value object may be null, and either leaves that ratio alone: if
    // only the second holds a value, 2, the ratios are 1, 2, 1.
    for (int i = 0; i < 3; ++i)
        if (parameters[i])
            if (const KVRIParmValue_var value = parameters[i]->GetValueObject()) ratios[i] = value->ToReal();
    return KVRMathTransformation(axis, ratios[0], ratios[1], ratios[2]);
}

// The axis system of an axis feature that has a body and answers the axis-system interface.
std::optional<KVRMathAxis> AxisOf(const KVRISpecObject_var& feature)
{
    // The body is only a condition here; the axis itself comes from the interface below.
    if (!feature || !KVRPylUtilitiesBody::GetFirstBody(feature)) return {};
    const KVRIYw3DAxisSystem_var axisSystem(feature);
    if (!axisSystem) return {};
    KVRMathAxis axis;
    axisSystem->GetMathAxis(axis);
    return axis;
}

// Both axis systems are required, and the second is not read when the first fails. In the product
// the right-hand factor acts first: with parallel axes and origins (1, 0, 0) and (5, 0, 0), the
// first origin goes to (0, 0, 0) and then to (5, 0, 0).
Result AxisToAxis(const KVRIWFXAxisToAxis_var& axisToAxis)
{
    KVRISpecObject_var from, to;
    axisToAxis->GetAxisOrigin(from);
    const auto a = AxisOf(from);
    if (!a) return {};
    axisToAxis->GetAxis(to);
    const auto b = AxisOf(to);
    if (!b) return {};
    // From A to the absolute axis system, then from there to B.
    return KVRMathTransformation(KVRMathOIJK, *b) * KVRMathTransformation(*a, KVRMathOIJK);
}

} // namespace

// The late type selects one branch, and the feature must also answer that kind's interface. An
// unknown type, an unanswered interface or a missing input leaves the result empty and gives
// E_FAIL. Errors raised while a kind is computed pass through to the caller, and the local guard
// still releases the configuration.
HRESULT KVRPylTransfoAdapter::GetTransfoMatrix(KVRMathTransformation& oTransfo)
{
    const KVRISpecObject_var feature(this);
    if (!feature) return E_FAIL;
    const KVRGeoFactory_var factory = KVRWFXGetCurrentGeoFactory(feature);
    Configuration config(feature);
    // The level is stored when the configuration asks for it; that alone computes nothing, so its
    // result never turns a missing transformation into success.
    if (config.StoreLevel()) KVRPylUtilitiesBodyPrivate::StoreTransfoMatrixModificationLevel(config.get());
    // Read before the branches, since most of them release the configuration at once. Only Rotate
    // uses the level and the factory.
    const int level = KVRPylUtilitiesBodyPrivate::GetTransfoMatrixModificationLevel(config.get());

    Result result;
    if (feature->IsOfLateType("WFXTranslate")) {
        config.Release();
        if (const KVRIWFXTranslate_var kind{feature}) result = Translate(kind);
    } else if (feature->IsOfLateType("WFXRotate")) {
        // No release here: Rotate needs the configuration and decides itself when to give it up.
        if (const KVRIWFXRotate_var kind{feature}) result = Rotate(kind, level, factory, config);
    } else if (feature->IsOfLateType("WFXSymmetry")) {
        config.Release();
        if (const KVRIWFXSymmetry_var kind{feature}) result = Symmetry(kind);
    } else if (feature->IsOfLateType("WFXScaling")) {
        config.Release();
        if (const KVRIWFXScaling_var kind{feature}) result = Scaling(kind);
    } else if (feature->IsOfLateType("WFXAffinity")) {
        config.Release();
        if (const KVRIWFXAffinity_var kind{feature}) result = Affinity(kind);
    } else if (feature->IsOfLateType("WFXAxisToAxis")) {
        config.Release();
        if (const KVRIWFXAxisToAxis_var kind{feature}) result = AxisToAxis(kind);
    }
    if (!result) return E_FAIL;
    // Written on success only, so after E_FAIL the caller's transformation is unchanged.
    oTransfo = *result;
    return S_OK;
}
