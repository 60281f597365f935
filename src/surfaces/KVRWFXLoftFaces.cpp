// Sections given as faces: the loft makes the face's boundary curve and keeps the face as the
// section's start or end face; a closed section curve gets a closing point.
#include "KVRITqaContextualManager.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesSpec.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXLoftExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
constexpr int kFromFace = 1, kNotComputed = 2;
constexpr int kFaceDimension = 2;
constexpr int kExtractCode = 3, kBoundaryCode = 4;
constexpr int kInContext = 1;
constexpr int kVertexMode = 2;

void MarkInContext(const KVRISpecObject_var& feature)
{
    if (const KVRITqaContextualManager_var manager = Query<KVRITqaContextualManager>(feature.get()))
        manager->SetContextualMode(kInContext);
}
} // namespace

HRESULT Ext::BoundaryFromFace(KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary)
{
    oBoundary = nullptr;
    if (KVRPylUtilitiesBody::GetHigherDimFromSpec(iInput) != kFaceDimension) return S_OK;
    const KVRIWFXFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXFactory(KVRBaseUnknown_var(Feature(this)));
    const KVRISpecObject_var extract = factory ? factory->CreateExtractSolide(iInput, kExtractCode) : nullptr;
    if (!extract) return S_OK;
    MarkInContext(extract);
    // Without a boundary the extract stays in the model: the face itself becomes the section.
    const KVRISpecObject_var boundary =
        factory->CreateBoundary(extract, nullptr, kBoundaryCode, nullptr, nullptr, 1, 1);
    if (!boundary) return S_OK;
    if (!KVRRunInFrame([&] { boundary->Update(); })) {
        KVRPylUtilitiesServices::Remove(boundary);
        KVRPylUtilitiesServices::Remove(extract);
        return E_FAIL;
    }
    oBoundary = boundary;
    return S_OK;
}

HRESULT Ext::SetCurveWithClosingPoint(KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint,
                                      int& oClosure)
{
    oClosingPoint = nullptr;
    oClosure = 0;
    if (!iCurve) return E_FAIL;
    if (!KVRPylUtilitiesBody::IsAClosedWire(iCurve)) {
        RemoveSectionPoint(iCurve);
        return S_OK;
    }
    int indicator = 0;
    const KVRISpecObject_var point =
        KVRPylUtilitiesSpec::FeaturizeVertexOnCurve(iCurve, indicator, kVertexMode, nullptr);
    if (!point) return S_OK;
    SetSectionPoint(iCurve, point);
    oClosingPoint = point;
    oClosure = indicator;
    return S_OK;
}

HRESULT Ext::AddSection(KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary,
                        KVRISpecObject_var& oClosingPoint, int& oClosure, int iMode,
                        KVRISpecObject_var iReference)
{
    oBoundary = nullptr;
    oClosingPoint = nullptr;
    oClosure = 0;
    HRESULT hr = BoundaryFromFace(iInput, oBoundary);
    if (FAILED(hr)) return hr;
    const KVRISpecObject_var section = oBoundary ? oBoundary : iInput;
    hr = InsertSection(section, iMode, iReference);
    if (FAILED(hr)) return hr;
    SetCurveWithClosingPoint(section, oClosingPoint, oClosure);
    if (!oBoundary) return S_OK;
    SetSectionFace(oBoundary, iInput);
    return SetSectionComputeTangent(oBoundary, kFromFace);
}

HRESULT Ext::ReplaceSection(KVRISpecObject_var iOld, KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary,
                            KVRISpecObject_var& oClosingPoint, int& oClosure)
{
    oBoundary = nullptr;
    oClosingPoint = nullptr;
    oClosure = 0;
    HRESULT hr = BoundaryFromFace(iInput, oBoundary);
    if (FAILED(hr)) return hr;
    const KVRISpecObject_var section = oBoundary ? oBoundary : iInput;
    hr = ReplaceSectionCurve(iOld, section);
    if (FAILED(hr)) return hr;
    SetCurveWithClosingPoint(section, oClosingPoint, oClosure);
    KVRISpecObject_var storedFace;
    GetSectionFace(section, storedFace);
    if (oBoundary) {
        hr = SetSectionFace(section, iInput);
        return storedFace ? hr : SetSectionComputeTangent(section, kFromFace);
    }
    if (!storedFace) return S_OK;
    RemoveSectionFace(section);
    return SetSectionComputeTangent(section, kNotComputed);
}
