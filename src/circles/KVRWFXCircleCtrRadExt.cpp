#include "KVRWFXCircleCtrRadExt.h"

#include "KVRPylDirectionReads.h"
#include "KVRPylUtilitiesBody.h"

#include "KVRError.h"
#include "KVRGeoFactory.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylCircleKind.h"
#include "KVRPylUtilitiesServicesPrivate.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRWFXGeoServices.h"
#include "KVRWFXGetAxis.h"
#include "KVRWFXModuleState.h"
#include "KVRYwAlgoConfigServices.h"

#include <cmath>
#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleCtrRadExt, KVRIWFXCircleCtrRad, TypeOfClass_CodeExtension,
                        KVRIWFXCircleCtrRad::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleCtrRad, KVRWFXCircleCtrRadExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircleCtrRadExt;

namespace {
const KVRPylAttr::Key kFirstDirection = WFX_KEY(CircleCtrRad, FirstDirection);
const KVRPylAttr::Key kSecondDirection = WFX_KEY(CircleCtrRad, SecondDirection);

// Type objects built from this level on compute the support's plane the new way.
constexpr const char* kSupportPlaneModification = "{A1BFEBBA-46A5-0000-0280-020A3A000000}";
constexpr int kSupportPlaneNewLevel = 5;

// Set at load from the environment: the defaults wait until a first direction is wanted.
bool DefaultsAreLazy() { return KVRWFXModuleState::circleCtrRadSwitch != 0; }

// Unit length, keeping an exact unit vector as it is and reading the zero vector as I.
KVRMathVector Unit(double x, double y, double z)
{
    const double s = x * x + y * y + z * z;
    if (s == 1.0) return {x, y, z};
    if (s == 0.0) return {1.0, 0.0, 0.0};
    const double f = 1.0 / std::sqrt(s);
    return {x * f, y * f, z * f};
}

// 1 when the type object was built at a level that asks for the new plane computation, else 0.
int NewPlaneBehaviour(const KVRISpecObject_var& typeObject)
{
    const KVRSoftwareModification modification =
        KVRSoftwareModification::GetModification(kSupportPlaneModification);
    // Only the level is wanted: the plane computations run without a configuration.
    const auto release = [](KVRSoftwareConfiguration* c) { c->Release(); };
    const std::unique_ptr<KVRSoftwareConfiguration, decltype(release)> configuration(
        KVRYwAlgoConfigServices::GetConfiguration(typeObject), release);
    if (!configuration) return 0;
    const int level = modification.IsKnown() ? configuration->GetModificationLevel(modification) : 0;
    return level >= kSupportPlaneNewLevel ? 1 : 0;
}

// The resolution of the tolerance set of the circle's geometric factory; without a factory nothing
// counts as perpendicular, so a stored second direction is kept.
double Resolution(const KVRBaseUnknown* ext)
{
    const KVRGeoFactory_var factory =
        KVRPylUtilitiesBody::GetGeoFactory(KVRISpecObject_var(KVRPylAttr::Feature(ext)));
    return factory ? factory->GetToleranceSet().GetResolution() : 0.0;
}
} // namespace

HRESULT Ext::GetCenter(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(CircleCtrRad, Center), o);
}
HRESULT Ext::SetCenter(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(CircleCtrRad, Center), i);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(CircleCtrRad, Support), o);
}

// Eager defaults follow every new support, also one the store refused.
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    const HRESULT stored = Kind::SetFeature(this, WFX_KEY(CircleCtrRad, Support), i);
    if (!DefaultsAreLazy()) ComputeDefaultDirections();
    return stored;
}

KVRPYL_CIRCLE_GEODESIC_METHODS(Ext, CircleCtrRad)
KVRPYL_CIRCLE_SIZE_METHODS(Ext, CircleCtrRad)

// The service stores what it derives through this interface; its verdict changes nothing here.
void Ext::ComputeDefaultDirections()
{
    KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(KVRIWFXCircleCtrRad_var(this));
}

// Nothing stored, or a null entry, leaves the caller's handle; a stored feature that is no
// direction clears it.
HRESULT Ext::ReadFirstDirection(KVRIWFXDirection_var& o)
{
    HRESULT hr = S_OK;
    bool read = false;
    const KVRISpecObject_var stored =
        KVRPylAttr::ReadFeature(Kind::TypeObject(this).get(), kFirstDirection, hr, {}, read);
    if (!stored) return E_FAIL;
    o = KVRPylAttr::Query<KVRIWFXDirection>(stored.get());
    return o ? S_OK : E_FAIL;
}

HRESULT Ext::GetFirstDirection(KVRIWFXDirection_var& o)
{
    const HRESULT hr = ReadFirstDirection(o);
    if (hr == S_OK || !DefaultsAreLazy()) return hr;
    ComputeDefaultDirections();
    return ReadFirstDirection(o);
}

HRESULT Ext::SetFirstDirection(KVRIWFXDirection_var i) { return Kind::SetFeature(this, kFirstDirection, i); }

// A stored second direction is checked against the first one and the support's plane, and given
// up for the plane's own when it is not perpendicular to a first direction lying in that plane.
// Without an obtainable first direction the null-handle error is the caller's: that inconsistency
// must not pass for a verified direction.
HRESULT Ext::GetSecondDirection(KVRMathDirection& oDirection)
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    if (!typeObject) return E_FAIL;
    const int newBehaviour = NewPlaneBehaviour(typeObject);
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(typeObject.get());
    if (!access) return E_FAIL;

    bool valued = false;
    double xyz[3] = {0.0, 0.0, 0.0};
    KVRRunInFrame([&] {
        KVRISpecAttrKey* key = kSecondDirection.Resolve(access.get());
        valued = access->IsValuated(key);
        for (int i = 0; valued && i < 3; ++i)
            xyz[i] = access->GetReal(key, i + 1);
    });

    KVRISpecObject_var support;
    if (!valued) {
        GetSupport(support);
        if (!support) return S_OK;
        oDirection =
            KVRMathDirection(KVRWFXGetAxis(support, nullptr, 1, newBehaviour, nullptr).GetSecondDirection());
        SetSecondDirection(oDirection);
        return S_OK;
    }

    oDirection = KVRMathDirection(Unit(xyz[0], xyz[1], xyz[2]));
    GetSupport(support);
    if (!support) return S_OK;
    KVRIWFXDirection_var firstDirection;
    GetFirstDirection(firstDirection);
    // Without a first direction the null handle's error leaves: the one error this class lets out.
    if (!firstDirection) KVRIWFXDirection_var::ThrowErrorNullVar();
    double x = 0.0, y = 0.0, z = 0.0;
    KVRPylGetComponents(firstDirection, x, y, z);
    const KVRMathVector first = Unit(x, y, z);
    const double tolerance = Resolution(this);
    if (!(std::abs(first * oDirection) > tolerance)) return S_OK;

    const KVRISpecObject_var circle(KVRPylAttr::Feature(this));
    const KVRMathPlane plane = KVRWFXGetAxis(support, circle, 0, newBehaviour, nullptr);
    if (!(std::abs(first * plane.GetNormal()) < tolerance)) return S_OK;
    oDirection = KVRMathDirection(plane.GetSecondDirection());
    SetSecondDirection(oDirection);
    return S_OK;
}

// The three components replace the stored ones whole: a component the store refuses puts the
// direction back as it was.
HRESULT Ext::SetSecondDirection(const KVRMathDirection& iDirection)
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    return KVRPylAttr::ReplaceReals(typeObject.get(), kSecondDirection,
                                    {iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()});
}
