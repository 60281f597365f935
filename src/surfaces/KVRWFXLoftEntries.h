#pragma once
// What the loft's interfaces share: its keys, the entries of its section and guide lists, the
// section identity of the first and last section, and the removal of a section by position.
//
// A section or guide is addressed by its curve and found in the stored list (KVRPylEntries.h).

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylEntries.h"

namespace KVRWFXLoft {

using KVRPylAttr::Key;

inline const Key kSections = WFX_KEY(Loft, Sections);
inline const Key kOrientations = WFX_KEY(Loft, SectionOrientations);
inline const Key kGuides = WFX_KEY(Loft, Guides);
inline const Key kCouplings = WFX_KEY(Loft, SectionCouplingPoints);
inline const Key kStartTangent = WFX_KEY(Loft, StartSectionTangent);
inline const Key kStartContinuity = WFX_KEY(Loft, StartSectionContinuity);
inline const Key kStartFace = WFX_KEY(Loft, StartFace);
inline const Key kStartComputeTang = WFX_KEY(Loft, StartComputeTang);
inline const Key kEndTangent = WFX_KEY(Loft, EndSectionTangent);
inline const Key kEndContinuity = WFX_KEY(Loft, EndSectionContinuity);
inline const Key kEndFace = WFX_KEY(Loft, EndFace);
inline const Key kEndComputeTang = WFX_KEY(Loft, EndComputeTang);
inline const Key kSectionCurve = WFX_KEY(LoftSection, SectionCurve);
inline const Key kSectionPoint = WFX_KEY(LoftSection, SectionPoint);
inline const Key kGuideCurve = WFX_KEY(LoftGuide, GuideCurve);
inline const Key kGuideTangent = WFX_KEY(LoftGuide, GuideTangent);
inline const Key kGuideContinuity = WFX_KEY(LoftGuide, GuideContinuity);

using KVRPylEntries::CurveOf;
using KVRPylEntries::Entry;
using KVRPylEntries::EntryList;
using KVRPylEntries::IsComponent;
using KVRPylEntries::ListHolding;
using KVRPylEntries::Locate;

inline const EntryList kSectionList{kSections, "WFXLoftSection", kSectionCurve};
inline const EntryList kGuideList{kGuides, "WFXLoftGuide", kGuideCurve};

// A section's place among the section curves the loft lists (0 when absent), and their number.
// Couplings hold one entry per listed section, so their positions are these.
struct Listed {
    int index = 0;
    int count = 0;
};
Listed ListedIndexOf(const KVRBaseUnknown* loft, const KVRISpecObject_var& section);

// Which end data a section addresses: its place among the listed section curves.
enum class End { Start, End, Neither };
End IdentityOf(const KVRBaseUnknown* loft, const KVRISpecObject_var& section);

// Removal of the stored entry at `position` with the parallel data: the component's curve cleared
// after the removal, the orientation at that position, the start and end data by the listed index
// and count, and every coupling's entry at the listed index. The keys are checked by the caller.
// What it writes is saved in `undo` first; the first refusal is returned, `undo` taking the edit back.
HRESULT RemoveSectionAt(const KVRBaseUnknown* loft, int position, int listedIndex, int listedCount,
                        KVRPylAttr::Undo& undo);
// Saves the start and end data (tangents, continuities, faces, compute-tangent values) in `undo`.
void SaveEnds(KVRPylAttr::Undo& undo, const KVRBaseUnknown* loft);
// The keys that removal needs, resolved on the loft's access.
bool RemovalKeysResolve(const KVRISpecAttrAccess_var& access);

// Makes a sketch that lies before the loft in its hybrid set an in-context input. Its outcome is
// never looked at.
void AbsorbSketch(const KVRBaseUnknown* loft, const KVRISpecObject_var& input);

} // namespace KVRWFXLoft
