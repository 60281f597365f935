/*
 * Gives the shared coupling base the loft's own answers: how many sections there are, where a
 * section stands among them, and which coupling mode applies. Each function asks the extended
 * object for KVRIWFXLoft and works on what that interface returns, so nothing is cached here. The
 * constructor passes them to the base in one static record, together with the key of the coupling
 * list.
 */
#include "KVRWFXCouplingExtLoft.h"

#include "KVRIWFXLoft.h"

using namespace KVRPylAttr;

KVRPYL_DEFINE_EXTENSION(KVRWFXCouplingExtLoft, KVRBaseUnknown, TypeOfClass_CacheExtension,
                        KVRBaseUnknown::MetaObject(), "WFXLoft")
KVRPYL_TIE_CREATOR(KVRIWFXCoupling, KVRWFXCouplingExtLoft, TypeOfClass_TieChain, false)

namespace {
HRESULT LoftSections(const KVRBaseUnknown* ext, KVRListValKVRISpecObject_var& curves)
{
    const KVRIWFXLoft_var loft = Query<KVRIWFXLoft>(ext);
    if (!loft) return E_FAIL;
    KVRRawCollint orientations;
    KVRListValKVRISpecObject_var points;
    KVRISpecObject_var startTangent, endTangent;
    int startContinuity = 0, endContinuity = 0;
    return loft->GetSections(curves, orientations, points, startTangent, startContinuity, endTangent,
                             endContinuity);
}

HRESULT SectionCount(const KVRBaseUnknown* ext, int& count)
{
    count = 0;
    KVRListValKVRISpecObject_var curves;
    const HRESULT hr = LoftSections(ext, curves);
    if (SUCCEEDED(hr)) count = curves.Size();
    return hr;
}

std::optional<int> SectionPosition(const KVRBaseUnknown* ext, const KVRISpecObject_var& section)
{
    KVRListValKVRISpecObject_var curves;
    LoftSections(ext, curves);
    return curves.Locate(section);
}

int Mode(const KVRBaseUnknown* ext)
{
    const KVRIWFXLoft_var loft = Query<KVRIWFXLoft>(ext);
    if (!loft) return 0;
    // A loft that answers without writing a mode reads as 1, while an object without the loft
    // interface reads as 0.
    int mode = 1;
    loft->GetSectionCoupling(mode);
    return mode;
}

const KVRPylCouplingOwner kLoftOwner{WFX_KEY(Loft, SectionCouplingPoints), &SectionCount, &SectionPosition,
                                     &Mode};
} // namespace

KVRWFXCouplingExtLoft::KVRWFXCouplingExtLoft() : KVRPylBaseCoupling(kLoftOwner) {}
