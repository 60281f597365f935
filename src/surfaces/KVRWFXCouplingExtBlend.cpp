#include "KVRWFXCouplingExtBlend.h"

#include "KVRIWFXBlend.h"

using namespace KVRPylAttr;

KVRPYL_DEFINE_EXTENSION(KVRWFXCouplingExtBlend, KVRBaseUnknown, TypeOfClass_CacheExtension,
                        KVRBaseUnknown::MetaObject(), "WFXBlend")
KVRPYL_TIE_CREATOR(KVRIWFXCoupling, KVRWFXCouplingExtBlend, TypeOfClass_TieChain, false)

namespace {
// A blend always has its two limits as sections, whatever it holds.
HRESULT SectionCount(const KVRBaseUnknown*, int& count)
{
    count = 2;
    return S_OK;
}

// 1 or 2 for the start or end limit's curve, by identity; nothing to say of any other feature.
std::optional<int> SectionPosition(const KVRBaseUnknown* ext, const KVRISpecObject_var& section)
{
    const KVRIWFXBlend_var blend = Query<KVRIWFXBlend>(ext);
    if (!blend) return std::nullopt;
    KVRISpecObject_var curves[2], points[2], supports[2];
    int orientations[2], transitions[2], continuities[2], trims[2];
    blend->GetLimits(curves, orientations, points, supports, transitions, continuities, trims);
    for (int i = 0; i < 2; ++i)
        if (curves[i] == section) return i + 1;
    return std::nullopt;
}

int Mode(const KVRBaseUnknown* ext)
{
    const KVRIWFXBlend_var blend = Query<KVRIWFXBlend>(ext);
    if (!blend) return 0;
    int mode = 1;
    blend->GetCouplingMode(mode);
    return mode;
}

const KVRPylCouplingOwner kBlendOwner{WFX_KEY(Blend, LimitCouplingPoints), &SectionCount, &SectionPosition,
                                      &Mode};
} // namespace

KVRWFXCouplingExtBlend::KVRWFXCouplingExtBlend() : KVRPylBaseCoupling(kBlendOwner) {}
