#pragma once
// The fill's feature interface: its outer boundary and inner contours, each a list of boundary
// entries, its passing constraints, its deviation and its options.
//
// A boundary entry is a bare curve until the curve gets a support; the entry then becomes a
// WFXFillBoundary holding the curve, the support and the continuity on it, and the curve moves under
// the new boundary when the fill (or the inner contour) aggregated it. Readers accept both forms.
// An entry is addressed by its curve and found at its stored position (KVRPylEntries.h), so a null
// entry left by a removed curve never shifts a read or an edit onto another boundary.

#include "KVRIWFXFill.h"
#include "KVRPylEntries.h"
#include "KVRPylExtension.h"
#include "KVRWFXNames.h"

namespace KVRWFXFill {

using KVRPylAttr::Key;
using KVRPylEntries::Entry;
using KVRPylEntries::EntryList;

inline const Key kBoundary = WFX_KEY(Fill, Boundary);
inline const Key kInnerBoundaries = WFX_KEY(Fill, InnerBoundaries);
inline const Key kContinuity = WFX_KEY(Fill, Continuity);
inline const Key kDeviationMode = WFX_KEY(Fill, DeviationMode);
inline const Key kCanonicalShapeDetection = WFX_KEY(Fill, CanonicalShapeDetection);
inline const Key kListOfConstraint = WFX_KEY(Fill, ListOfConstraint);
inline const Key kConstraint = WFX_KEY(Fill, Constraint);
inline const Key kDeviation = WFX_KEY(Fill, Deviation);
inline const Key kTolerantMode = WFX_KEY(Fill, TolerantMode);
inline const Key kPlaneOnly = WFX_KEY(Fill, PlaneOnly);
inline constexpr const char* kCheckTrimMode = "CheckTrimMode";
inline const Key kBoundaryWire = WFX_KEY(FillBoundary, BoundaryWire);
inline const Key kSupport = WFX_KEY(FillBoundary, Support);
inline const Key kBoundaryContinuity = WFX_KEY(FillBoundary, BoundaryContinuity);
inline const Key kInnerCurves = WFX_KEY(FillInnerBoundary, Boundaries);

// The two lists of boundary entries. What differs: the outer boundary's reader leaves out a
// boundary whose curve is not there; an inner contour's lists it as itself.
inline const EntryList kOuterList{kBoundary, charWFXFillBoundary, kBoundaryWire, false};
inline const EntryList kInnerList{kInnerCurves, charWFXFillBoundary, kBoundaryWire, true};

} // namespace KVRWFXFill

class KVRWFXFillExt : public KVRIWFXFill {
    KVRPYL_DECLARE_EXTENSION(KVRWFXFillExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXFill_METHODS)

private:
    using EntryList = KVRPylEntries::EntryList;
    using Entry = KVRPylEntries::Entry;

    // --- the boundary entries, shared by the outer boundary and the inner contours; `owner` is the
    // fill (this) or an inner contour ---

    // The curve an entry stands for, as the list's reader gives it (null for an outer boundary
    // without its curve).
    static KVRISpecObject_var CurveOfEntry(const KVRISpecObject_var& entry, const EntryList& list);
    // The stored position of the first entry of `owner`'s list whose curve is `curve` (0: none).
    static Entry LocateEntry(const KVRBaseUnknown* owner, const EntryList& list,
                             const KVRISpecObject_var& curve);
    // Appends the curve and the support (or a null handle) of each entry to the two lists, which are
    // not emptied first, in one walk of the stored list; an entry that stands for no curve adds
    // nothing. Nothing without access or when the list is not valued. S_OK.
    static HRESULT ListEntries(const KVRBaseUnknown* owner, const EntryList& list,
                               KVRListValKVRISpecObject_var& oCurves,
                               KVRListValKVRISpecObject_var& oSupports);
    // Gives the entry of `curve` in `owner`'s list the support: writes Support on a WFXFillBoundary,
    // or converts a bare entry into a new one holding the curve and the support. The Support
    // write's result; E_FAIL for a null curve or support, an unlisted curve, and a conversion that
    // cannot make or place its boundary. A refused write leaves the entry and the curve as they were.
    HRESULT SetEntrySupport(const KVRBaseUnknown* owner, const EntryList& list,
                            const KVRISpecObject_var& curve, const KVRISpecObject_var& support);

    // --- inner contours ---

    // Inner contour i (1-based, may be a null element), S_OK; E_FAIL without attribute access,
    // attribute set or key, or for i outside 1..count.
    HRESULT GetInnerBoundary(int i, KVRISpecObject_var& oInner) const;
    // Entry j of inner contour i, S_OK; the contour's lookup failure, or E_FAIL without attribute
    // set, access or key on the contour, with its list not valued, or for j outside 1..count.
    HRESULT GetInnerBoundaryEntry(KVRISpecObject_var& oEntry, int i, int j) const;
    // The value count of `owner`'s list, S_OK; E_FAIL, the output untouched, without access or while
    // the list is not valued.
    static HRESULT GetValuedCount(const KVRBaseUnknown* owner, const KVRPylAttr::Key& key, int& oCount);
    // Whether the curves of one inner contour (with their parallel supports) form a closed contour:
    // 1 closed, 0 not proved closed.
    unsigned char CheckInnerContourClosure(const KVRListValKVRISpecObject_var& iCurves,
                                           const KVRListValKVRISpecObject_var& iSupports);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXFill, KVRWFXFillExt)
