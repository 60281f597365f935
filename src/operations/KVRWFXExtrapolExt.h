#pragma once
// The extrapolation's interfaces: the full one and the private one (deviation), both on
// "WFXExtrapol".
//
// Each extrapolated boundary is an element (a WFXExtrapolExtrapolationElements) of the list
// ExtrapolationElements; position i is element i. Features stored before elements existed hold
// one boundary in five attributes of the feature itself; while its ToExtrapol holds a boundary,
// position 1 reads those, and the first edit that migrates moves them into a first element. The
// migration calls this object's own setters, so a flag on the object keeps them from starting a
// second migration: a fresh interface is another object and would.

#include "KVRIWFXExtrapol.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylExtension.h"

class KVRWFXExtrapolExt : public KVRIWFXExtrapol {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtrapolExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtrapol_METHODS)

    // What an attribute of a boundary is and how it is read and written; one row per attribute.
    struct Slot;

    // A new element from the feature's private factory, appended to the list: the append's
    // result; E_FAIL without a factory, for an element it does not make, without access or set.
    // An element that cannot be filed is removed again.
    HRESULT CreateExtrapolationElement(KVRISpecObject_var& oElement);
    // Element `position` (1..count): S_OK when it is there, else E_FAIL. Never migrates.
    HRESULT GetExtrapolationElement(int position, KVRISpecObject_var& oElement) const;
    // The length parameter of element `position`: S_OK when valued, else E_FAIL.
    HRESULT GetElementLength(int position, KVRIKpvParm_var& oLength) const;
    // Moves an older single-boundary layout into a first element; S_OK always.
    HRESULT MigrateToExtrapolationElements();
    // Before element 1 goes while an element 2 stands, the length parameter they may share is
    // handed to element 2. S_OK for other positions; E_FAIL at 1 without an element 2.
    HRESULT HandOverFirstLength(int position, const KVRISpecObject_var& element);

private:
    // Where position's value of a boundary attribute is read: the feature in the older layout, or
    // the element (null, with the lookup's failure, when missing).
    struct Holder {
        KVRISpecObject_var element;
        const KVRBaseUnknown* object = nullptr;
        bool older = false;
        HRESULT lookup = S_OK;
    };
    Holder HolderAt(int position) const;
    // Whether the older layout is in force: the feature's own ToExtrapol holds a boundary.
    bool HoldsOlderLayout() const;

    // The element an indexed setter writes: position 0 or n + 1 appends a new one (recorded in
    // `undo`), 1..n takes the stored one, any other position is E_FAIL.
    HRESULT SelectElement(int position, KVRISpecObject_var& oElement, KVRPylAttr::Undo& undo);
    // The migration the indexed setters start: always, or unless this object migrates already.
    void MigrateFor(const Slot& slot);

    HRESULT ReadAt(int position, const Slot& slot, int& out) const;
    HRESULT ReadAt(int position, const Slot& slot, KVRISpecObject_var& out) const;
    HRESULT WriteAt(int position, const Slot& slot, int value);
    HRESULT WriteAt(int position, const Slot& slot, const KVRISpecObject_var& value);
    template <class Edit> HRESULT Migrated(Edit edit);
    // The single form: the indexed twin at 1, else the feature's older attribute.
    template <class V> HRESULT WriteSingle(const Slot& slot, const V& value);

    unsigned char MigrationInProgress = 0;
};

class KVRWFXExtrapolPrivateExt : public KVRIWFXExtrapolPrivate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtrapolPrivateExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtrapolPrivate_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtrapol, KVRWFXExtrapolExt)
KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtrapolPrivate, KVRWFXExtrapolPrivateExt)
