#pragma once
// The curve operations' rows of the shared multi-selection access (KVRPylTransfoMultiSel.h): the
// smoothing and the projection multi-select one input, the intersection both of its inputs; the
// smoothing and the intersection accept any multi-selection, the projection compares its settings.

#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXProject.h"
#include "KVRPylTransfoMultiSel.h"

namespace KVRPylCurveMSKind {

struct CurveSmooth : KVRPylTransfoMS::SingleInput<KVRIWFXCurveSmooth, &KVRIWFXCurveSmooth::GetCurveToSmooth,
                                                  &KVRIWFXCurveSmooth::SetCurveToSmooth>,
                     KVRPylTransfoMS::AcceptMultiSelection {
    // Support, fixed vertices, fixed edges, then the thresholds that exist.
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
};

struct Intersect : KVRPylTransfoMS::AcceptMultiSelection {
    using Interface = KVRIWFXIntersect;
    static bool Accepts(int position) { return position == 1 || position == 2; }
    static constexpr bool kEmptiesInputs = true;
    static constexpr HRESULT kInputsWithoutInterface = S_OK;
    static HRESULT SetInput(Interface& f, const KVRISpecObject_var& element, int position);
    // The handle is not cleared first.
    static HRESULT GetInput(Interface& f, KVRISpecObject_var& element, int position);
    // The inputs that are not null, first then second.
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    // One entry each, null for an unvalued input.
    static HRESULT AppendParts(Interface& f, KVRListValKVRISpecObject_var& part1,
                               KVRListValKVRISpecObject_var& part2);
};

struct Project : KVRPylTransfoMS::SingleInput<KVRIWFXProject, &KVRIWFXProject::GetToProject,
                                              &KVRIWFXProject::SetToProject> {
    static constexpr bool kEmptiesInputs = true;
    // Support, the direction unless projecting normally, the smoothing deviation.
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    // Every projection of the container alike in direction, support, normal flag, solution and
    // smoothing: by identity from version 1 on, tolerantly (directions by value, grid elements and
    // B-rep selections) in version 0.
    static HRESULT Check(Interface& feature, KVRISpecObject_var& container, unsigned char& consistent);
};

} // namespace KVRPylCurveMSKind
