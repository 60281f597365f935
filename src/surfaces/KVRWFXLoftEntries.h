#pragma once
// What the loft's interfaces share: its keys, the entries of its section and guide lists, the
// section identity of the first and last section, and the removal of a section by position.
//
// A section or guide is addressed by its curve and found in the stored list: the first entry
// whose curve it is, either the bare entry itself or a component holding it. That stored position
// drives every edit of the stored lists, so a null entry or a curve-less component before it never
// shifts an edit onto another entry.

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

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

// A list of entries: bare curves, or components of one late type holding their curve.
struct EntryList {
    Key list;
    const char* componentType;
    Key curve;
};
inline const EntryList kSectionList{kSections, "WFXLoftSection", kSectionCurve};
inline const EntryList kGuideList{kGuides, "WFXLoftGuide", kGuideCurve};

// One stored entry: its position (0 when the curve is not listed) and value.
struct Entry {
    int position = 0;
    KVRISpecObject_var value;
    bool component = false;
};

bool IsComponent(const KVRISpecObject_var& value, const EntryList& entries);
// The curve of a component (null without one), or the bare entry itself.
KVRISpecObject_var CurveOf(const KVRISpecObject_var& value, const EntryList& entries);
// The first stored entry whose curve `curve` is.
Entry Locate(const KVRBaseUnknown* loft, const EntryList& entries, const KVRISpecObject_var& curve);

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
