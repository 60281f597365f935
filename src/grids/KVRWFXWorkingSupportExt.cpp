#include "KVRWFXWorkingSupportExt.h"

#include "KVRISpecAttribute.h"
#include "KVRIWFXCartesianGrid.h"
#include "KVRIWFXGrid.h"
#include "KVRIWFXProject.h"
#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRIYwGeom.h"
#include "KVRIYwPlane.h"
#include "KVRPlane.h"
#include "KVRPoint.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesOperators.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRWFXGetAxis.h"
#include "KVRYwAlgoConfigServices.h"

#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXWorkingSupportExt, KVRIWFXWorkingSupport, TypeOfClass_CodeExtension,
                        KVRIWFXWorkingSupport::MetaObject(), "WFXWSupport")
KVRPYL_BOA_CREATOR(KVRIWFXWorkingSupport, KVRWFXWorkingSupportExt)

namespace {

const KVRPylAttr::Key kSupport = WFX_KEY(WSupport, Support);
const KVRPylAttr::Key kRefPoint = WFX_KEY(WSupport, RefPoint);
const KVRPylAttr::Key kGridIn = WFX_KEY(WSupport, GridIn);
const KVRPylAttr::Key kGeometricData = WFX_KEY(WSupport, GeometricData);

// The mark another feature carries: the working support it lies on.
constexpr KVRPylDynamicAttr::Spec kOnSupport{"OnSupport", tk_specobject, 0};
// A projection that was the reference point and is kept in the geometric data at this position.
constexpr int kKeptProjection = 3;
// The change from which a plane support's origin is taken with the newer axis rule.
constexpr const char* kOriginModification = "{3FE92242-6F69-4DAF-B561-816A992D7A73}";
constexpr int kNewerOriginLevel = 2;

// What a lay-down check is primed with, and the answers by which the element lies on the support.
constexpr int kLayDownPrimed = 301;
constexpr int kLaysDownFully = 302;
constexpr int kLaysDownWithin = 303;
constexpr double kLayDownTolerance = 0.001;

KVRISpecObject_var FeatureOf(const KVRBaseUnknown* ext)
{
    return KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(ext));
}

// The feature's container as the working-support factory; null without one.
KVRIWFXWorkingSupportFactory_var FactoryOf(const KVRISpecObject_var& feature)
{
    if (!feature) return {};
    const KVRBaseUnknown_var container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
    return KVRPylAttr::Query<KVRIWFXWorkingSupportFactory>(container.get());
}

// A software configuration held for one call.
struct Configuration {
    explicit Configuration(const KVRISpecObject_var& feature)
        : held(KVRYwAlgoConfigServices::GetConfiguration(feature))
    {
    }
    ~Configuration()
    {
        if (held) held->Release();
    }
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;
    KVRSoftwareConfiguration* held;
};

bool IsPlane(const KVRISpecObject_var& support)
{
    return KVRPylAttr::Query<KVRIYwPlane>(support.get()) || KVRPylAttr::Query<KVRPlane>(support.get());
}

bool IsGridComponent(const KVRBaseUnknown_var& component)
{
    const KVRISpecObject_var feature = KVRPylAttr::Query<KVRISpecObject>(component.get());
    return feature && (feature->IsOfLateType("WFXGridPoint") || feature->IsOfLateType("WFXGridTranslate"));
}

bool IsComponentOf(const KVRISpecObject_var& component, const KVRISpecObject_var& feature)
{
    const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(component->GetAggregatingFeature());
    return owner && KVRIdentity(owner.get()) == KVRIdentity(feature.get());
}

} // namespace

KVRBoolean KVRWFXWorkingSupportExt::IsActive()
{
    const KVRIWFXWorkingSupportFactory_var factory = FactoryOf(FeatureOf(this));
    if (!factory) return FALSE;
    const KVRIWFXWorkingSupportSet_var set =
        KVRPylAttr::Query<KVRIWFXWorkingSupportSet>(factory->GetWorkingSupportSet(0).get());
    if (!set) return FALSE;
    KVRBaseUnknown_var self(this);
    return set->IsActiveGrid(self);
}

HRESULT KVRWFXWorkingSupportExt::GetSupport(KVRISpecObject_var& oSupport)
{
    KVRPylAttr::GetFeature(this, kSupport, oSupport, KVRPylAttr::Keeps());
    return oSupport ? S_OK : E_FAIL;
}

HRESULT KVRWFXWorkingSupportExt::SetSupport(const KVRISpecObject_var& iSupport)
{
    return KVRPylAttr::SetFeature(this, kSupport, iSupport);
}

HRESULT KVRWFXWorkingSupportExt::GetRefPoint(KVRISpecObject_var& oRefPoint)
{
    KVRPylAttr::GetFeature(this, kRefPoint, oRefPoint, KVRPylAttr::Keeps());
    return oRefPoint ? S_OK : E_FAIL;
}

// Every way that finds no origin leaves the caller's point as it was: a reference point without
// point geometry, a grid that would have to give it, no support, or a plane without the
// configuration that decides which axis rule applies.
HRESULT KVRWFXWorkingSupportExt::GetOriginPoint(KVRMathPoint& oOrigin)
{
    KVRISpecObject_var refPoint;
    if (SUCCEEDED(GetRefPoint(refPoint))) {
        const KVRIYwGeom_var geom = KVRPylAttr::Query<KVRIYwGeom>(refPoint.get());
        if (!geom) return E_FAIL;
        KVRGeometry_var geometry;
        KVRRunInFrame([&] { geom->GetGeometricResult(geometry); });
        const KVRPoint_var point = KVRPylAttr::Query<KVRPoint>(geometry.get());
        if (!point) return E_FAIL;
        oOrigin = point->ToMathPoint();
        return S_OK;
    }
    KVRIWFXGrid_var grid;
    if (SUCCEEDED(GetGridIn(grid))) return E_FAIL;
    KVRISpecObject_var support;
    if (FAILED(GetSupport(support))) return E_FAIL;
    if (!IsPlane(support))
        return KVRPylUtilitiesBody::EstimateFirstCellCenter(KVRPylUtilitiesBody::GetBodyFromSpec(support),
                                                            oOrigin);
    const KVRSoftwareModification modification =
        KVRSoftwareModification::GetModification(kOriginModification);
    const Configuration configuration(FeatureOf(this));
    if (!configuration.held) return E_FAIL;
    const int flag = modification.IsKnown() &&
                             static_cast<short>(configuration.held->GetModificationLevel(modification)) >=
                                 kNewerOriginLevel
                         ? 1
                         : 0;
    oOrigin = KVRWFXGetAxis(support, nullptr, 1, flag, configuration.held).GetOrigin();
    return S_OK;
}

// A projection kept from "NO_MODIFY" goes to the geometric data first; when the new point is then
// refused, it is taken out again so that the call changes nothing.
HRESULT KVRWFXWorkingSupportExt::SetRefPoint(const KVRISpecObject_var& iRefPoint)
{
    KVRPylAttr::Undo undo;
    KVRISpecObject_var old;
    if (SUCCEEDED(GetRefPoint(old)) && KVRPylAttr::Query<KVRIWFXProject>(old.get())) {
        const KVRISpecAttrAccess_var oldAccess = KVRPylAttr::Query<KVRISpecAttrAccess>(old.get());
        if (KVRPylDynamicAttr::Find(oldAccess.get(), "NO_MODIFY")) {
            undo.Save(this, kGeometricData, KVRPylAttr::Held::Features);
            if (const KVRPylAttr::ListFrame list = KVRPylAttr::ReachList(this, kGeometricData))
                list.set->ReplaceValueAt(list.key, old, kKeptProjection);
        }
    }
    return undo.Kept(KVRPylAttr::SetFeature(this, kRefPoint, iRefPoint));
}

HRESULT KVRWFXWorkingSupportExt::GetGridType(int& oType)
{
    oType = 1;
    KVRIWFXGrid_var grid;
    if (SUCCEEDED(GetGridIn(grid)) && KVRPylAttr::Query<KVRIWFXCartesianGrid>(grid.get())) oType = 2;
    return S_OK;
}

// The new grid is made and written before anything of the old one goes, so that a container that
// makes no grid, or a refused write, leaves the working support as it was. The old grid's geometric
// data go only after that; their last removal answers for the call, as it always has.
HRESULT KVRWFXWorkingSupportExt::SetGridType(int iType)
{
    int current = 1;
    GetGridType(current);
    if (current == iType) return S_OK;
    const KVRISpecObject_var feature = FeatureOf(this);
    const KVRPylAttr::ListFrame frame = KVRPylAttr::ReachList(this, kGeometricData);
    if (!feature || !frame.access) return E_FAIL;
    KVRISpecAttrKey* gridKey = kGridIn.Resolve(frame.access.get());
    const bool hadGrid = frame.access->IsValuated(gridKey);
    // The old grid's data could not be removed.
    if (hadGrid && !frame.set) return E_FAIL;
    const KVRIWFXWorkingSupportFactory_var factory = FactoryOf(feature);
    if (!factory) return E_FAIL;
    const KVRISpecObject_var old =
        hadGrid ? KVRISpecObject_var::Adopt(frame.access->GetSpecObject(gridKey, 0)) : KVRISpecObject_var();

    if (iType == 2) {
        KVRPylAttr::Undo undo;
        const KVRISpecObject_var grid =
            KVRPylAttr::Query<KVRISpecObject>(factory->CreateCartesianGrid().get());
        if (!grid) return E_FAIL;
        undo.Made(grid);
        if (const HRESULT hr = frame.access->SetSpecObject(gridKey, grid.get(), 0, FALSE, 0); FAILED(hr))
            return hr;
        undo.Keep();
    } else if (old && !IsComponentOf(old, feature)) {
        // A grid the working support does not aggregate cannot go as its component: its value is
        // unset first, so that a refusal leaves everything as it was and no grid stays behind a
        // switch that answers success.
        if (const HRESULT hr = frame.access->UnsetValue(gridKey); FAILED(hr)) return hr;
    }
    if (!hadGrid) return S_OK;
    HRESULT hr = S_OK;
    for (int position = 3; position >= 1; --position)
        hr = frame.set->RemoveValueAt(frame.key, position);
    if (old) feature->RemoveComponent(old.get(), 0);
    return hr;
}

HRESULT KVRWFXWorkingSupportExt::GetGridIn(KVRIWFXGrid_var& oGrid)
{
    KVRPylAttr::GetFeatureInFrame(this, kGridIn, oGrid);
    return oGrid ? S_OK : E_FAIL;
}

HRESULT KVRWFXWorkingSupportExt::GetGeometricData(KVRISpecObject_var& oData, int iPosition)
{
    KVRPylAttr::GetAt(this, kGeometricData, iPosition, oData);
    return oData ? S_OK : E_FAIL;
}

// A failed mark leaves no attribute behind on the element.
HRESULT KVRWFXWorkingSupportExt::SetOnSupport(const KVRISpecObject_var& iElement)
{
    if (!iElement || KVRPylAttr::Query<KVRIWFXWorkingSupport>(iElement.get())) return E_FAIL;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Query<KVRISpecAttrAccess>(iElement.get());
    if (!access) return E_FAIL;
    KVRPylAttr::Undo undo;
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::FindOrAdd(access.get(), iElement, kOnSupport, &undo);
    if (!key) return E_FAIL;
    return undo.Kept(access->SetSpecObject(key.get(), FeatureOf(this).get(), 0, FALSE, 0));
}

HRESULT KVRWFXWorkingSupportExt::ListElementsOnSupport(KVRListValKVRISpecObject_var& ioElements)
{
    const KVRISpecObject_var feature = FeatureOf(this);
    if (!feature) return S_OK;
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> pointing(
        feature->ListPointingAttributes("KVRISpecObject", "OnSupport", ""));
    if (!pointing) return S_OK;
    for (int i = 1; i <= pointing->Size(); ++i) {
        const KVRISpecAttribute_var attribute = KVRPylAttr::Query<KVRISpecAttribute>((*pointing)[i].get());
        if (!attribute) continue;
        const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(attribute->GetOwner());
        if (owner && SUCCEEDED(ValidateElementOnSupport(owner))) ioElements.Append(owner);
    }
    return S_OK;
}

HRESULT KVRWFXWorkingSupportExt::ValidateElementOnSupport(const KVRISpecObject_var& iElement)
{
    const int dimension = KVRPylUtilitiesBody::GetHigherDimFromSpec(iElement);
    KVRISpecObject_var support;
    if (FAILED(GetSupport(support))) return E_FAIL;
    switch (dimension) {
    case 0:
        return S_OK;
    case 1: {
        double tolerance = kLayDownTolerance;
        KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(iElement, tolerance);
        int diagnostic = kLayDownPrimed;
        if (KVRPylUtilitiesOperators::CanBeFullyLaidDown(iElement, support, diagnostic, tolerance) < 0)
            return E_FAIL;
        return diagnostic == kLaysDownFully || diagnostic == kLaysDownWithin ? S_OK : E_FAIL;
    }
    case 2: {
        const std::unique_ptr<KVRListValKVRBaseUnknown_var> components(
            KVRPylUtilitiesServices::GetAllComponents(iElement));
        if (!components) return E_FAIL;
        bool found = false;
        for (int i = 1; i <= components->Size() && !found; ++i)
            found = IsGridComponent((*components)[i]);
        return found ? S_OK : E_FAIL;
    }
    default:
        return E_FAIL;
    }
}
