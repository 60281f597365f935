// Where the cartesian grid takes what it does not hold from the support plane of the working support
// that aggregates it: the grid axis, the default first direction and the second direction.

#include "KVRWFXCartesianGridExt.h"

#include "KVRGeoFactory.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRPylAttrDirection.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylNormalised.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXGetAxis.h"
#include "KVRYwAlgoConfigServices.h"

#include <cmath>

using Ext = KVRWFXCartesianGridExt;

namespace {
const KVRPylAttr::Key kAxisOrigin = WFX_KEY(CartGrid, AxisOrigin);
const KVRPylAttr::Key kDirection = WFX_KEY(CartGrid, Direction);
const KVRPylAttr::Key kPosition = WFX_KEY(CartGrid, Position);

// The components of a direction, normalised; false when the direction gives none.
bool UnitOf(const KVRIWFXDirection_var& direction, KVRMathVector& unit)
{
    double x = 0.0, y = 0.0, z = 0.0;
    HRESULT hr = E_FAIL;
    if (direction) KVRRunInFrame([&] { hr = direction->GetComponents(x, y, z); });
    if (FAILED(hr)) return false;
    unit = KVRPylNormalised(KVRMathVector(x, y, z));
    return true;
}

// The tolerance of the dot-product tests: the direction tolerance of the grid's geometric factory,
// read once the tolerance object has passed its validity test (an invalid one raises to the caller);
// without a factory nothing is within tolerance of anything.
double DirectionTolerance(const KVRBaseUnknown* ext)
{
    const KVRGeoFactory_var factory =
        KVRPylUtilitiesBody::GetGeoFactory(KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(ext)));
    if (!factory) return 0.0;
    const KVRTolerance tolerance = factory->GetToleranceSet();
    tolerance.CheckValidity();
    return tolerance.directionTolerance;
}
} // namespace

Ext::Owner::Owner(KVRWFXCartesianGridExt* grid)
{
    const KVRISpecObject_var self = KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(grid));
    if (!self) return;
    feature = KVRISpecObject_var::Adopt(self->GetAggregatingFeature());
    if (!feature) return;
    configuration = KVRYwAlgoConfigServices::GetConfiguration(feature);
    workingSupport = KVRPylAttr::Query<KVRIWFXWorkingSupport>(feature.get());
    if (workingSupport) workingSupport->GetSupport(support);
}

Ext::Owner::~Owner()
{
    if (configuration) configuration->Release();
}

HRESULT Ext::GetGridAxis(double& oX, double& oY, double& oZ, KVRMathVector& oFirst, KVRMathVector& oSecond)
{
    oX = oY = oZ = 0.0;
    if (const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this)) {
        KVRISpecAttrKey* key = kAxisOrigin.Resolve(access.get());
        if (access->IsValuated(key) && access->GetValueCount(key) == 3) {
            oX = access->GetReal(key, 1);
            oY = access->GetReal(key, 2);
            oZ = access->GetReal(key, 3);
        }
    }

    const Owner owner(this);
    if (!owner.feature) {
        // Without a working support the grid's own directions are given, but they make no axis.
        KVRIWFXDirection_var first;
        if (SUCCEEDED(GetDirection(first))) UnitOf(first, oFirst);
        GetPosition(oSecond);
        return E_FAIL;
    }
    if (!owner.support) return E_FAIL;
    const KVRMathPlane plane =
        KVRWFXGetAxis(owner.support, KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(this)), 1, 0,
                      owner.configuration);
    plane.GetDirections(oFirst, oSecond);
    return S_OK;
}

// A direction made here is written only with the second direction it goes with; should either write
// be refused, neither stays and the new direction goes again.
HRESULT Ext::GetDirection(KVRIWFXDirection_var& oDirection)
{
    KVRPylAttr::GetDirection(this, kDirection, oDirection);
    if (oDirection) return S_OK;

    const KVRBaseUnknown_var self(KVRPylAttr::Feature(this));
    const KVRIWFXFactory_var factory = self ? KVRWFXGetCurrentFactory(self) : nullptr;
    if (!factory) return E_FAIL;
    oDirection = factory->CreateDirection(nullptr);
    if (!oDirection) return E_FAIL;

    KVRPylAttr::Undo undo;
    undo.Made(KVRPylAttr::Query<KVRISpecObject>(oDirection.get()));
    {
        const Owner owner(this);
        if (owner.support) {
            const KVRMathPlane plane = KVRWFXGetAxis(owner.support, nullptr, 1, 0, owner.configuration);
            const KVRMathVector first = plane.GetFirstDirection();
            const KVRMathVector second = plane.GetSecondDirection();
            oDirection->SetComponents(first.GetX(), first.GetY(), first.GetZ());
            undo.Save(this, kPosition, KVRPylAttr::Held::Reals);
            if (const HRESULT hr = SetPosition(second.GetX(), second.GetY(), second.GetZ()); FAILED(hr)) {
                oDirection = nullptr;
                return hr;
            }
        }
    }
    const HRESULT hr = undo.Kept(SetDirection(oDirection));
    if (FAILED(hr)) oDirection = nullptr;
    return hr;
}

HRESULT Ext::GetPosition(KVRMathVector& oSecond)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kPosition.Resolve(access.get());

    if (!access->IsValuated(key)) {
        const Owner owner(this);
        if (!owner.support) return E_FAIL;
        const KVRMathVector second =
            KVRWFXGetAxis(owner.support, nullptr, 0, 0, owner.configuration).GetSecondDirection();
        oSecond = second;
        return SetPosition(second.GetX(), second.GetY(), second.GetZ());
    }

    if (access->GetValueCount(key) != 3) return E_FAIL;
    oSecond = KVRPylNormalised(
        KVRMathVector(access->GetReal(key, 1), access->GetReal(key, 2), access->GetReal(key, 3)));

    const Owner owner(this);
    if (!owner.support) return E_FAIL;
    KVRIWFXDirection_var direction;
    KVRMathVector first;
    if (FAILED(GetDirection(direction)) || !UnitOf(direction, first)) return E_FAIL;
    const double tolerance = DirectionTolerance(this);
    if (!(std::abs(first * oSecond) > tolerance)) return S_OK;

    // The stored second direction is not perpendicular to the first: the plane's replaces it, but
    // only while the first direction lies in the plane.
    const KVRMathPlane plane =
        KVRWFXGetAxis(owner.support, KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(this)), 0, 0,
                      owner.configuration);
    if (!(std::abs(plane.GetNormal() * first) < tolerance)) return S_OK;
    const KVRMathVector second = plane.GetSecondDirection();
    oSecond = second;
    return SetPosition(second.GetX(), second.GetY(), second.GetZ());
}
