#pragma once
// The stand-in's geometry: objects holding the math values a test gave them, answering the
// geometric interfaces from those values. They belong to a geometric factory, which they keep
// alive; the host kit builds them.

#include "KVRCircle.h"
#include "KVRGeoFactory.h"
#include "KVRLine.h"
#include "KVRPlane.h"
#include "KVRPoint.h"
#include "KVRSurface.h"

#include <functional>

namespace kvr {

// What every stand-in geometry object shares: its live category and the queries of its interface
// chain.
template <class I> class GeometryObject : public I {
public:
    GeometryObject() { this->SetLiveCategory(KVRLiveCategory::Geometry); }
    GeometryObject(const GeometryObject&) = delete;
    GeometryObject& operator=(const GeometryObject&) = delete;

    KVRMetaClass* GetMetaObject() const override { return I::MetaObject(); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return InterfaceChainHas(I::MetaObject(), iid) ? this : nullptr;
    }
};

// What every fake holding values shares besides: its factory and its persistent tag.
template <class I> class FakeGeometry : public GeometryObject<I> {
public:
    explicit FakeGeometry(KVRGeoFactory* factory) : factory_(factory), tag_(factory ? factory->NextTag() : 0)
    {
    }

    KVRBoolean IsNullGeometry() const override { return FALSE; }
    KVRGeoFactory* GetFactory() const override { return factory_.get(); }
    unsigned long GetPersistentTag() const override { return tag_; }

private:
    KVRGeoFactory_var factory_;
    unsigned long tag_;
};

class KVR_PLATFORM_API FakePoint final : public FakeGeometry<KVRPoint> {
public:
    FakePoint(KVRGeoFactory* factory, const KVRMathPoint& point);

    int GetDimension() const override { return 0; }
    KVRMathPoint ToMathPoint() const override { return point_; }
    void GetCoordinates(double& oX, double& oY, double& oZ) const override;

private:
    KVRMathPoint point_;
};

// A curve given by a function of its parameter over [start, end]. Without a derivative the
// derivative is a central difference; without a point function every parameter gives the origin.
// `straight` says the curve is a line in disguise, which the canonic operator recognises.
struct CurveScript {
    double start = 0.0;
    double end = 1.0;
    std::function<KVRMathPoint(double)> point;
    std::function<KVRMathVector(double)> derivative;
    bool straight = false;
    bool closed = false;
};

class KVR_PLATFORM_API FakeCurve final : public FakeGeometry<KVRCurve> {
public:
    FakeCurve(KVRGeoFactory* factory, CurveScript script);

    int GetDimension() const override { return 1; }
    void GetLimits(double& oStart, double& oEnd) const override;
    double GetParamFromRatio(double iRatio) const override;
    void EvalPoint(double iParam, KVRMathPoint& oPoint) const override;
    void EvalFirstDeriv(double iParam, KVRMathVector& oDeriv) const override;
    KVRBoolean IsClosed() const override { return script_.closed ? TRUE : FALSE; }
    // Summed chords: exact for a straight curve, close enough for the others.
    double GetLength() const override;

    bool IsStraight() const { return script_.straight; }

private:
    CurveScript script_;
};

// The line origin + t.direction over [start, end].
class KVR_PLATFORM_API FakeLine final : public FakeGeometry<KVRLine> {
public:
    FakeLine(KVRGeoFactory* factory, const KVRMathLine& line, double start, double end);

    int GetDimension() const override { return 1; }
    void GetLimits(double& oStart, double& oEnd) const override;
    double GetParamFromRatio(double iRatio) const override;
    void EvalPoint(double iParam, KVRMathPoint& oPoint) const override;
    void EvalFirstDeriv(double iParam, KVRMathVector& oDeriv) const override;
    KVRBoolean IsClosed() const override { return FALSE; }
    double GetLength() const override;
    KVRMathPoint GetOrigin() const override { return line_.GetOrigin(); }
    KVRMathVector GetDirection() const override { return line_.GetDirection(); }
    KVRMathLine GetMathLine() const override { return line_; }

private:
    KVRMathLine line_;
    double start_;
    double end_;
};

// centre + r.(cos t.first + sin t.second) over [start, end] radians, with the axis' directions as
// stored; the third direction is the circle's normal.
class KVR_PLATFORM_API FakeCircle final : public FakeGeometry<KVRCircle> {
public:
    FakeCircle(KVRGeoFactory* factory, const KVRMathAxis& axis, double radius, double start, double end);

    int GetDimension() const override { return 1; }
    void GetLimits(double& oStart, double& oEnd) const override;
    double GetParamFromRatio(double iRatio) const override;
    void EvalPoint(double iParam, KVRMathPoint& oPoint) const override;
    void EvalFirstDeriv(double iParam, KVRMathVector& oDeriv) const override;
    // A full turn or more closes the circle.
    KVRBoolean IsClosed() const override;
    double GetLength() const override;
    void GetCenter(KVRMathPoint& oCenter) const override { oCenter = axis_.GetOrigin(); }
    double GetRadius() const override { return radius_; }
    void GetAxis(KVRMathAxis& oAxis) const override { oAxis = axis_; }

private:
    KVRMathAxis axis_;
    double radius_;
    double start_;
    double end_;
};

// A surface given by functions of (u, v) over its limits. Without a normal function the normal is
// the unit cross product of central-difference partials; without a point function, the origin.
struct SurfaceScript {
    KVRSurLimits limits;
    std::function<KVRMathPoint(double, double)> point;
    std::function<KVRMathVector(double, double)> normal;
};

class KVR_PLATFORM_API FakeSurface final : public FakeGeometry<KVRSurface> {
public:
    FakeSurface(KVRGeoFactory* factory, SurfaceScript script);

    int GetDimension() const override { return 2; }
    void GetLimits(KVRSurLimits& oLimits) const override { oLimits = script_.limits; }
    void EvalPoint(const KVRSurParam& iParam, KVRMathPoint& oPoint) const override;
    void EvalNormal(const KVRSurParam& iParam, KVRMathVector& oNormal) const override;

private:
    SurfaceScript script_;
};

// The plane origin + u.first + v.second over its limits.
class KVR_PLATFORM_API FakePlane final : public FakeGeometry<KVRPlane> {
public:
    FakePlane(KVRGeoFactory* factory, const KVRMathPlane& plane, const KVRSurLimits& limits);

    int GetDimension() const override { return 2; }
    void GetLimits(KVRSurLimits& oLimits) const override { oLimits = limits_; }
    void EvalPoint(const KVRSurParam& iParam, KVRMathPoint& oPoint) const override;
    void EvalNormal(const KVRSurParam& iParam, KVRMathVector& oNormal) const override;
    KVRMathDirection GetNormal() const override { return plane_.GetNormal(); }
    KVRMathPoint GetOrigin() const override { return plane_.GetOrigin(); }
    KVRMathPlane ToMathPlane() const override { return plane_; }

private:
    KVRMathPlane plane_;
    KVRSurLimits limits_;
};

// Stands for a modeller object whose every method fails: each call throws a KVRError naming the
// method, so a caller can show that such errors reach it unchanged.
struct KVR_PLATFORM_API ThrowingCall {
    const char* method;
    template <class... A> [[noreturn]] void operator()(const A&...) const { Throw(); }
    [[noreturn]] void Throw() const;
};

#define KVR_TABLE_THROWING_(R, name, params, args)                                                           \
    R name params override { ThrowingCall{#name} args; }

class KVR_PLATFORM_API ThrowingCircle final : public GeometryObject<KVRCircle> {
public:
    KVRCircle_ALL_METHODS(KVR_TABLE_THROWING_)
};

class KVR_PLATFORM_API ThrowingPlane final : public GeometryObject<KVRPlane> {
public:
    KVRPlane_ALL_METHODS(KVR_TABLE_THROWING_)
};

} // namespace kvr
