// Sections given as faces: the loft makes the face's boundary curve and keeps the face as the
// section's start or end face; a closed section curve gets a closing point.
#include "KVRComponents.h"
#include "KVRITqaContextualManager.h"
#include "KVRITqaPartInfrastructurePreferencesAtt.h"
#include "KVRIWFXDatum.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylMecModServices.h"
#include "KVRPylMultiSection.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXLoftExt.h"
#include "KVRWfxJournaling.h"

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
constexpr int kFromFace = 1, kNotComputed = 2;
constexpr int kFaceDimension = 2;
constexpr int kExtractCode = 3, kBoundaryCode = 4;
constexpr int kInContext = 1;
constexpr int kVertexMode = 2;
constexpr int kDatumMode = 1;
constexpr const char* kPreferencesComponent = "KVRTqbPartInfrastructurePreferencesCtrl";

void MarkInContext(const KVRISpecObject_var& feature)
{
    if (const KVRITqaContextualManager_var manager = Query<KVRITqaContextualManager>(feature.get()))
        manager->SetContextualMode(kInContext);
}

// A loft lying in a hybrid set or an ordered geometrical set builds its boundary in context.
bool LiesInGeometricalSet(const KVRISpecObject_var& loft)
{
    if (!loft) return false;
    const KVRISpecObject_var set = KVRISpecObject_var::Adopt(loft->GetAggregatingFeature());
    return set && (KVRPylMecModServices::IsAnHybridTool(set) || KVRPylMecModServices::IsAnOGS(set));
}

// Records an automatic creation in the update journal, when the host keeps one.
template <class Journaling>
void JournalCreation(const KVRISpecObject_var& created,
                     HRESULT (Journaling::*creation)(const KVRISpecObject_var&, const KVRISpecObject_var&))
{
    if (!KVRWfxJournaling::TstIsJournalActif()) return;
    Journaling entry;
    entry.ForceOpenLog();
    (entry.*creation)(created, nullptr);
    entry.RemiseAJourEtatLog();
}

// Whether the part infrastructure asks for datum features; off when its preferences are not there.
bool DatumPreferred()
{
    void* raw = nullptr;
    if (FAILED(KVRInstantiateComponent(kPreferencesComponent, IID_KVRITqaPartInfrastructurePreferencesAtt,
                                       &raw)))
        return false;
    const auto preferences = KVRITqaPartInfrastructurePreferencesAtt_var::Adopt(
        static_cast<KVRITqaPartInfrastructurePreferencesAtt*>(raw));
    int mode = 0;
    return preferences && SUCCEEDED(preferences->GetDatumMode(mode)) && mode != 0;
}

// The datum copy of a feature takes its place and the feature goes; without a copy the feature
// stays as it is.
KVRISpecObject_var ToDatum(const KVRISpecObject_var& feature)
{
    const KVRIWFXDatum_var datum = Query<KVRIWFXDatum>(feature.get());
    if (!datum) return feature;
    KVRListValKVRISpecObject_var copies;
    datum->MakeDatum(copies, kDatumMode);
    datum->PlaceDatum(copies);
    if (copies.Size() < 1 || !copies[1]) return feature;
    KVRPylUtilitiesServices::Remove(feature);
    return copies[1];
}

void AddToProceduralView(const KVRISpecObject_var& feature)
{
    if (const KVRIWFXProceduralView_var view = Query<KVRIWFXProceduralView>(feature.get()))
        view->AddToProceduralView(nullptr, 0, nullptr);
}
} // namespace

HRESULT Ext::BoundaryFromFace(KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary)
{
    oBoundary = nullptr;
    if (KVRPylUtilitiesBody::GetHigherDimFromSpec(iInput) != kFaceDimension) return S_OK;
    const KVRISpecObject_var loft(Feature(this));
    const bool inContext = LiesInGeometricalSet(loft);
    const KVRIWFXFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXFactory(KVRBaseUnknown_var(loft));
    KVRISpecObject_var extract = factory ? factory->CreateExtractSolide(iInput, kExtractCode) : nullptr;
    if (!extract) return S_OK;
    MarkInContext(extract);
    JournalCreation(extract, &KVRWfxExtractJournaling::CreationExtract);
    const bool datum = DatumPreferred();
    if (datum) extract = ToDatum(extract);
    AddToProceduralView(extract);
    // Without a boundary the extract stays in the model: the face itself becomes the section.
    KVRISpecObject_var boundary =
        factory->CreateBoundary(extract, nullptr, kBoundaryCode, nullptr, nullptr, 1, 1);
    if (!boundary) return S_OK;
    if (!KVRRunInFrame([&] { boundary->Update(); })) {
        KVRPylUtilitiesServices::Remove(boundary);
        KVRPylUtilitiesServices::Remove(extract);
        return E_FAIL;
    }
    if (inContext) MarkInContext(boundary);
    JournalCreation(boundary, &KVRWfxBoundaryJournaling::CreationBoundary);
    if (datum) boundary = ToDatum(boundary);
    oBoundary = boundary;
    AddToProceduralView(boundary);
    return S_OK;
}

HRESULT Ext::SetCurveWithClosingPoint(KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint,
                                      int& oClosure)
{
    oClosingPoint = nullptr;
    oClosure = 0;
    if (!iCurve) return E_FAIL;
    KVRPylMultiSection::FollowClosure(
        iCurve, kVertexMode, [&](const KVRISpecObject_var& point) { SetSectionPoint(iCurve, point); },
        [&] { RemoveSectionPoint(iCurve); }, oClosingPoint, oClosure);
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
    // A face that gave no boundary is the section itself: its place keeps the face stored for it.
    if (!storedFace || KVRPylUtilitiesBody::GetHigherDimFromSpec(iInput) == kFaceDimension) return S_OK;
    RemoveSectionFace(section);
    return SetSectionComputeTangent(section, kNotComputed);
}
