// Sections given as faces: the loft makes the face's boundary curve and keeps the face as the
// section's start or end face; a closed section curve gets a closing point.
#include "KVRComponents.h"
#include "KVRITqaContextualManager.h"
#include "KVRITqaPartInfrastructurePreferencesAtt.h"
#include "KVRIWFXDatum.h"
#include "KVRPylAttrUndo.h"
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
    // What it makes stays in the model: the caller holds the boundary.
    Undo made;
    const HRESULT hr = MakeBoundary(iInput, oBoundary, made);
    made.Keep();
    return hr;
}

HRESULT Ext::MakeBoundary(const KVRISpecObject_var& iInput, KVRISpecObject_var& oBoundary, Undo& undo)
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
    undo.Made(extract);
    undo.Made(boundary);
    return S_OK;
}

// A closed curve's section takes the closing point made on it; an open curve drops the closing point
// of its section, where it has one.
HRESULT Ext::SetCurveWithClosingPoint(KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint,
                                      int& oClosure)
{
    oClosingPoint = nullptr;
    oClosure = 0;
    if (!iCurve) return E_FAIL;
    return KVRPylMultiSection::FollowClosure(
        iCurve, kVertexMode, [&](const KVRISpecObject_var& point) { return SetSectionPoint(iCurve, point); },
        [&] { return Locate(this, kSectionList, iCurve).component ? RemoveSectionPoint(iCurve) : S_OK; },
        oClosingPoint, oClosure);
}

namespace {
// A face section that could not be completed: what the call wrote is put back and what it made
// removed, so nothing is handed out.
HRESULT Abandon(Undo& undo, HRESULT hr, KVRISpecObject_var& oBoundary, KVRISpecObject_var& oClosingPoint,
                int& oClosure)
{
    oBoundary = nullptr;
    oClosingPoint = nullptr;
    oClosure = 0;
    undo.Revert();
    return hr;
}
} // namespace

// The face and its compute-tangent value are written before the closing point, which comes last, so
// that every step but the last can still be put back whole. A face put between two sections has no
// end data to take it: the section stays, with its closing point, and the face is refused.
HRESULT Ext::AddSection(KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary,
                        KVRISpecObject_var& oClosingPoint, int& oClosure, int iMode,
                        KVRISpecObject_var iReference)
{
    oBoundary = nullptr;
    oClosingPoint = nullptr;
    oClosure = 0;
    Undo undo;
    HRESULT hr = MakeBoundary(iInput, oBoundary, undo);
    if (FAILED(hr)) return hr;
    const KVRISpecObject_var section = oBoundary ? oBoundary : iInput;
    if (hr = InsertSectionWith(undo, section, iMode, iReference); FAILED(hr))
        return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    const bool atEnd = oBoundary && IdentityOf(this, oBoundary) != End::Neither;
    if (atEnd) {
        SaveEnds(undo, this);
        if (hr = SetSectionFace(oBoundary, iInput); FAILED(hr))
            return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
        if (hr = SetSectionComputeTangent(oBoundary, kFromFace); FAILED(hr))
            return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    }
    if (hr = SetCurveWithClosingPoint(section, oClosingPoint, oClosure); FAILED(hr))
        return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    // The section stands with its closing point; a face between two sections is refused on its own.
    undo.Keep();
    return oBoundary && !atEnd ? SetSectionComputeTangent(oBoundary, kFromFace) : S_OK;
}

// As for an added section, the face data come before the closing point. A face that gave no boundary
// is the section itself: its place keeps the face stored for it.
HRESULT Ext::ReplaceSection(KVRISpecObject_var iOld, KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary,
                            KVRISpecObject_var& oClosingPoint, int& oClosure)
{
    oBoundary = nullptr;
    oClosingPoint = nullptr;
    oClosure = 0;
    Undo undo;
    HRESULT hr = MakeBoundary(iInput, oBoundary, undo);
    if (FAILED(hr)) return hr;
    const KVRISpecObject_var section = oBoundary ? oBoundary : iInput;
    undo.Save(this, kSections, Held::Features);
    if (const Entry old = Locate(this, kSectionList, iOld); old.component)
        undo.Save(old.value.get(), kSectionCurve, Held::Feature);
    if (hr = ReplaceSectionCurve(iOld, section); FAILED(hr))
        return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    SaveEnds(undo, this);
    KVRISpecObject_var storedFace;
    GetSectionFace(section, storedFace);
    HRESULT result = S_OK;
    if (oBoundary) {
        // Only the first and the last section have a face; a section between them refuses it.
        if (IdentityOf(this, section) == End::Neither) {
            result = E_FAIL;
        } else {
            if (hr = SetSectionFace(section, iInput); FAILED(hr))
                return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
            if (!storedFace && FAILED(hr = SetSectionComputeTangent(section, kFromFace)))
                return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
        }
    } else if (storedFace && KVRPylUtilitiesBody::GetHigherDimFromSpec(iInput) != kFaceDimension) {
        if (hr = RemoveSectionFace(section); FAILED(hr))
            return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
        if (hr = SetSectionComputeTangent(section, kNotComputed); FAILED(hr))
            return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    }
    if (hr = SetCurveWithClosingPoint(section, oClosingPoint, oClosure); FAILED(hr))
        return Abandon(undo, hr, oBoundary, oClosingPoint, oClosure);
    // A face refused between two sections leaves the replaced section standing.
    undo.Keep();
    return result;
}
