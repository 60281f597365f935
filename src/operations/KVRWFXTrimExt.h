#pragma once
// The trim's feature interface, over its three forms ("Mode"): two elements in "Element1" and
// "Element2" with an orientation each; the list form, "Trimmed" with an orientation list at each
// side of the elements' meetings; and the piece form, "Trimmed" holding trim elements that name
// their pieces, and the pieces that cut them, by position in "PiecesSupport". Reads fall back from
// the lists to the two-element attributes, so the methods see one trim whatever its form.
//
// An edit that writes more than one value runs as one Edit: a write the store refuses, or an
// attribute the edit cannot reach, takes back everything the call wrote (KVRPylAttr::Undo); a
// position the form's rules refuse is an ordinary failure and keeps what the rules say stands.
// The companions (the intersection feature, the notices) are told before the trim's own writes
// and are not taken back.
//
// Sources: KVRWFXTrimExt.cpp (the two elements, options, the intersection feature),
// KVRWFXTrimList.cpp (the list form and the conversion to it), KVRWFXTrimPieces.cpp (the piece form,
// kept pieces and the trim elements' integers).

#include "KVRIWFXTrim.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylExtension.h"

namespace KVRWFXTrim {

using KVRPylAttr::Key;

inline const Key kElement1 = WFX_KEY(Trim, Element1);
inline const Key kElement2 = WFX_KEY(Trim, Element2);
inline const Key kOrientation1 = WFX_KEY(Trim, Orientation1);
inline const Key kOrientation2 = WFX_KEY(Trim, Orientation2);
inline const Key kMode = WFX_KEY(Trim, Mode);
inline const Key kTrimmed = WFX_KEY(Trim, Trimmed);
inline const Key kNext = WFX_KEY(Trim, OrientationNext);
inline const Key kPrevious = WFX_KEY(Trim, OrientationPrevious);
inline const Key kPieces = WFX_KEY(Trim, PiecesSupport);
inline const Key kKeepAllPieces = WFX_KEY(Trim, KeepAllPieces);
inline const Key kSupport = WFX_KEY(Trim, Support);
inline const Key kToKeep = WFX_KEY(Trim, SubElementsToKeep);
inline const Key kToRemove = WFX_KEY(Trim, SubElementsToRemove);
inline const Key kExtrapolateMode = WFX_KEY(Trim, ExtrapolateMode);
inline const Key kSimplify = WFX_KEY(Trim, Simplify);
inline const Key kConnex = WFX_KEY(Trim, Connex);
inline const Key kManifold = WFX_KEY(Trim, Manifold);
inline const Key kComputation = WFX_KEY(Trim, IntersectionsComputation);
inline const Key kIntersection = WFX_KEY(Trim, Intersections);

inline const Key kElementIdx = WFX_KEY(TrimElement, ElementIdx);
inline const Key kElements = WFX_KEY(TrimElement, Elements);
inline const Key kCuttersIdx = WFX_KEY(TrimElement, CuttersIdx);
inline const Key kCutterOrientations = WFX_KEY(TrimElement, OrientationCutters);
inline const Key kIndex = WFX_KEY(TrimElement, Index);
inline const Key kPortions = WFX_KEY(TrimElement, Portions);
inline const Key kElemIntersections = WFX_KEY(TrimElement, Intersections);

inline constexpr const char* charWFXTrimElement = "WFXTrimElement";

// One call's writes. Must() marks a write that has to stand; the first one that does not makes the
// call's result and, at Close(), takes back everything recorded in `undo`.
struct Edit {
    KVRPylAttr::Undo undo;
    HRESULT refusal = S_OK;

    bool Refused() const { return FAILED(refusal); }
    HRESULT Must(HRESULT hr)
    {
        if (FAILED(hr) && !Refused()) refusal = hr;
        return hr;
    }
    HRESULT Close(HRESULT hr)
    {
        if (Refused()) return refusal;
        undo.Keep();
        return hr;
    }
    // Takes back now what was recorded, and starts over clean.
    void TakeBack()
    {
        undo.Revert();
        refusal = S_OK;
    }
};

// Records how to put back the value a removal is about to take out of a list: inserted again at its
// position (once the removal happened), so a long list is not copied for the edit.
inline void TakeBackRemoval(Edit& edit, const KVRISpecAttrSet_var& set, KVRISpecAttrKey* key, int position)
{
    const int before = set->GetValueCount(key);
    edit.undo.Then([set, key, position, before, value = set->GetSpecObject(key, position)] {
        if (set->GetValueCount(key) == before - 1) set->InsertValueBefore(key, value, position);
    });
}

// Records how to take back an append to a list of `owner`: the value at the new last position
// removed again. A list without a value yet is saved as it stands (empty), so it goes back unvalued.
inline void TakeBackAppend(Edit& edit, const KVRBaseUnknown* owner, KVRISpecAttrKey* key)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(owner);
    const KVRISpecAttrSet_var set = KVRPylAttr::AttrSet(owner);
    if (!access || !set || !key) return;
    if (!access->IsValuated(key)) return edit.undo.Save(owner, key, KVRPylAttr::Held::Features);
    const int at = set->GetValueCount(key) + 1;
    edit.undo.Then([set, key, at] {
        if (set->GetValueCount(key) >= at) set->RemoveValueAt(key, at);
    });
}

// The form a method reads when it starts.
struct Form {
    int mode = 1;
    bool keepAll = false;
    bool List() const { return mode == 1; }
    bool Pieces() const { return mode == 2 && !keepAll; }
};

} // namespace KVRWFXTrim

class KVRWFXTrimExt : public KVRIWFXTrim {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTrimExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXTrim_METHODS)

private:
    using Edit = KVRWFXTrim::Edit;
    using Form = KVRWFXTrim::Form;

    Form ReadForm();

    // --- two elements (KVRWFXTrimExt.cpp) ---
    // SetElem1 (which 1) and SetElem2 (which 2).
    HRESULT ReplaceElement(const KVRISpecObject_var& element, int which);
    // When the flag asks for it, the intersection feature made again or its missing elements filled.
    void RefreshIntersection();

    // --- the list form (KVRWFXTrimList.cpp) ---
    // SetTrimmed, RemoveTrimmed.
    HRESULT Store(const KVRISpecObject_var& element, int position, Edit& edit);
    HRESULT Remove(int position, Edit& edit);
    // An entry of an orientation list that holds one entry per element but `slack`; `refusedPosition`
    // tells a position the rules refuse from a write that could not be made.
    HRESULT WriteEntry(const KVRPylAttr::Key& list, int slack, int orientation, int position, Edit& edit,
                       bool& refusedPosition);
    // SetOrientation1 (second false) and SetOrientation2.
    HRESULT WriteOrientation(bool second, int orientation, Edit& edit);

    // --- the piece form (KVRWFXTrimPieces.cpp) ---
    // The trim element at a position of "Trimmed", or null.
    KVRISpecObject_var TrimElementAt(int position);
    // The element a trim element names.
    HRESULT ReadPiece(KVRISpecObject_var& element, int position);
    HRESULT SetTrimmedElement(const KVRISpecObject_var& element, int position, Edit& edit);
    // Releases the piece of the element at `position`, which is about to go; `ownCutters` renumbers
    // that position's cutters too (its trim element stays and names another element).
    HRESULT RenumberTrimElements(int position, bool ownCutters, Edit& edit);
    HRESULT NamePiece(const KVRISpecObject_var& trimElement, const KVRISpecObject_var& element, Edit& edit);
    HRESULT AppendPiece(const KVRISpecObject_var& element, Edit& edit);
    HRESULT RemovePieceAt(int position, Edit& edit);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTrim, KVRWFXTrimExt)
