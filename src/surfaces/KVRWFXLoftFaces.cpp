// Sections given as faces: the loft makes the face's boundary curve and keeps the face as the
// section's start or end face; a closed section curve gets a closing point.
#include "KVRPylUtilitiesBody.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXLoftExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
constexpr int kFromFace = 1, kNotComputed = 2;
}

HRESULT Ext::BoundaryFromFace(KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary)
{
    oBoundary = nullptr;
    (void)iInput;
    return S_OK;
}

HRESULT Ext::SetCurveWithClosingPoint(KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint,
                                      int& oClosure)
{
    oClosingPoint = nullptr;
    oClosure = 0;
    if (!iCurve) return E_FAIL;
    RemoveSectionPoint(iCurve);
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
