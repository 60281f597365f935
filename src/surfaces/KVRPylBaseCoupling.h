#pragma once
// Couplings of a multi-section surface, whatever feature owns them. An owner is one table entry:
// the list that keeps its couplings, how many sections it has, which position a section feature
// has, and how its coupling mode is read. The owner classes (tie implementations of
// KVRIWFXCoupling) add their meta-object and the entry; everything else is done here.
//
// Every coupling holds one entry per section: the chosen point, or a "WFXCouplingPoint"
// placeholder, so that entry k of every coupling belongs to section k. An edit never leaves an
// orphan: a coupling or placeholder the store refused to take is removed again, and so is a coupling
// made on demand for a point that could not be stored.

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

#include <optional>

struct KVRPylCouplingOwner {
    KVRPylAttr::Key list;
    // The owner's section count; the result of reading it.
    HRESULT (*sectionCount)(const KVRBaseUnknown* ext, int& count);
    // The position of `section` among the owner's sections (0 when it is none of them); nullopt
    // when the owner has nothing to say about that section and the query succeeds empty.
    std::optional<int> (*sectionPosition)(const KVRBaseUnknown* ext, const KVRISpecObject_var& section);
    // The owner's coupling mode: 1 when unvalued or unreadable, 0 without the owner's interface.
    int (*mode)(const KVRBaseUnknown* ext);
};

class KVRPylBaseCoupling : public KVRBaseUnknown {
public:
    virtual HRESULT CreateCoupling(int position);
    virtual HRESULT SetCouplingPoint(int coupling, int sectionCount, int position, KVRISpecObject_var point);
    virtual HRESULT ReplaceCouplingPoint(int coupling, int position, KVRISpecObject_var point);
    virtual HRESULT RemoveCouplingPoint(int coupling, int position);
    virtual HRESULT GetCouplingPoints(int coupling, KVRListValKVRISpecObject_var& points);
    virtual HRESULT CollectSectionPoints(int section, int couplingCount,
                                         KVRListValKVRISpecObject_var& points);
    virtual HRESULT SetCouplingAt(int position, KVRISpecObject_var& coupling) = 0;
    virtual HRESULT GetCouplingAt(int position, KVRISpecObject_var& coupling) = 0;

    // The tie's own calls, from the owner's entry.
    HRESULT RemoveCoupling(int position);
    HRESULT GetCouplingCount(int& count);
    HRESULT GetSectionCount(int coupling, int& count);
    HRESULT SetCouplingPoint(int coupling, int position, KVRISpecObject_var point);
    HRESULT GetSectionCouplingPoints(KVRISpecObject_var section, KVRListValKVRISpecObject_var& points);
    HRESULT GetCouplingMode(int& mode);

protected:
    explicit KVRPylBaseCoupling(const KVRPylCouplingOwner& owner) : owner_(owner) {}
    // The two pure operations, as the owner's list keeps them.
    HRESULT SetCouplingInList(int position, KVRISpecObject_var& coupling);
    HRESULT GetCouplingInList(int position, KVRISpecObject_var& coupling);

private:
    // `point`, or a new placeholder from the coupling's private factory (null when none is made).
    static KVRISpecObject_var PointOrPlaceholder(const KVRISpecObject_var& coupling,
                                                 const KVRISpecObject_var& point, bool& made);

    const KVRPylCouplingOwner& owner_;
};

// The edits that keep every coupling of `owner` (held in its list `couplings`) in step with its
// sections: a placeholder at a new section's position (0 appends), the entry of a removed section
// removed. A coupling that, as it stands, cannot take the placeholder (complete, or still being
// filled and ending before the position) or holds no entry there has nothing to edit. What each
// edit writes is saved in `undo` first and each placeholder named as made; the first refusal is
// returned, `undo` taking the edit back.
HRESULT KVRPylCouplingsInsertSection(const KVRBaseUnknown* owner, const KVRPylAttr::Key& couplings,
                                     int position, KVRPylAttr::Undo& undo);
HRESULT KVRPylCouplingsRemoveSection(const KVRBaseUnknown* owner, const KVRPylAttr::Key& couplings,
                                     int position, KVRPylAttr::Undo& undo);
