// The fill's passing constraints with the older single constraint, its continuity, deviation and
// deviation mode with the older tolerant mode, and its options.
//
// Older fills hold one passing constraint in Constraint and a boolean TolerantMode; both stay
// readable, and the first edit of the newer layout moves the older value over: the single
// constraint into ListOfConstraint, the tolerant mode into DeviationMode. Every edit that writes
// more than one attribute takes back what it wrote when a later write is refused.
#include "KVRWFXFillExt.h"

#include "KVRPylAttrUndo.h"

#include <source_location>

using namespace KVRPylAttr;
using namespace KVRWFXFill;
using Ext = KVRWFXFillExt;

namespace {

constexpr int kDeviationApplies = 3, kTolerantOff = 2;

// The constraint methods answer through the platform's result service, with the place of the
// return for its journal.
HRESULT Return(bool success, std::source_location where = std::source_location::current())
{
    return KVRError::GetReturn(success ? 1 : 0, nullptr, nullptr, "KVRWFXFillExt",
                               static_cast<int>(where.line()));
}
HRESULT Return(HRESULT hr, std::source_location where = std::source_location::current())
{
    return Return(SUCCEEDED(hr), where);
}

// The two layouts of the passing constraints, reached through one access; a key that does not
// resolve stays null, and so does the attribute set when the feature gives none.
struct Constraints {
    explicit Constraints(const KVRBaseUnknown* fill)
        : access(Access(fill)), set(access ? AttrSet(fill) : nullptr),
          list(access ? kListOfConstraint.Resolve(access.get()) : nullptr),
          single(access ? kConstraint.Resolve(access.get()) : nullptr)
    {
    }

    // Both keys resolve (so the access is there).
    bool Read() const { return list && single; }
    // ... and the attribute set writes.
    bool Reached() const { return set && Read(); }
    // The list is edited through the attribute set.
    bool ListReached() const { return set && list; }
    int Count() const { return access->IsValuated(list) ? access->GetValueCount(list) : 0; }
    // The single constraint when valued and non-null.
    KVRISpecObject_var Single() const
    {
        if (!single || !access->IsValuated(single)) return {};
        return KVRISpecObject_var::Adopt(access->GetSpecObject(single, 0));
    }
    // Unsets the single constraint; nothing to do when it holds no value.
    HRESULT ClearSingle() const { return access->IsValuated(single) ? set->ClearValue(single) : S_OK; }

    KVRISpecAttrAccess_var access;
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey* list;
    KVRISpecAttrKey* single;
};

// The deviation parameter applies in the deviation mode only.
void SwitchDeviation(const KVRIKpvParm_var& deviation, int mode)
{
    if (!deviation) return;
    const bool applies = mode == kDeviationApplies;
    deviation->SetInapplicable(applies ? KVRKpv::False : KVRKpv::True);
    deviation->SetEnabled(applies ? KVRKpv::True : KVRKpv::False);
}

} // namespace

// --- continuity and options ---

HRESULT Ext::GetContinuity(int& o) { return GetInteger(this, kContinuity, o, DefaultsTo(1)); }
HRESULT Ext::SetContinuity(int i) { return SetInteger(this, kContinuity, i, NullKeyFails()); }

HRESULT Ext::GetPlaneOnly(KVRBoolean& o) { return GetBoolean(this, kPlaneOnly, o); }
HRESULT Ext::SetPlaneOnly(KVRBoolean i) { return SetBoolean(this, kPlaneOnly, i); }

HRESULT Ext::GetCanonicalShapeDetection(int& o)
{
    return GetInteger(this, kCanonicalShapeDetection, o, EFailUnlessRead());
}
HRESULT Ext::SetCanonicalShapeDetection(int i)
{
    return SetInteger(this, kCanonicalShapeDetection, i, NullKeyFails());
}

// Stored as an integer, shown as a boolean.
HRESULT Ext::GetCheckTrimMode(KVRBoolean& o)
{
    int stored = 0;
    const HRESULT hr = GetIntegerByName(this, kCheckTrimMode, stored);
    o = SUCCEEDED(hr) && stored != 0 ? TRUE : FALSE;
    return hr;
}
HRESULT Ext::SetCheckTrimMode(const KVRBoolean& i)
{
    return SetIntegerByName(this, kCheckTrimMode, i ? 1 : 0);
}

// --- deviation ---

HRESULT Ext::GetDeviation(KVRIKpvParm_var& o) { return GetParameter(this, kDeviation, o); }
HRESULT Ext::SetDeviation(KVRIKpvParm_var i) { return SetParameter(this, kDeviation, i, NullKeyFails()); }

// An older fill without a mode reads its tolerant mode: on is the deviation mode, off the mode
// that ignores the deviation. A stored mode outside 1..3 reads as 0.
HRESULT Ext::GetDeviationMode(int& o)
{
    int stored = 0;
    if (GetInteger(this, kDeviationMode, stored, EFailUnlessRead()) == S_OK) {
        o = stored >= 1 && stored <= 3 ? stored : 0;
        return S_OK;
    }
    KVRBoolean tolerant = FALSE;
    GetBoolean(this, kTolerantMode, tolerant);
    o = tolerant ? kDeviationApplies : kTolerantOff;
    return S_OK;
}

// Writes the mode, drops the older tolerant mode, then switches the parameter: a write refused on
// the way leaves the mode, the tolerant mode and the parameter as they were.
HRESULT Ext::SetDeviationMode(const int& iMode)
{
    const int mode = iMode;
    const Frame frame(this);
    if (!frame.access || !kDeviationMode.Resolve(frame.access.get())) return E_FAIL;
    Undo undo;
    undo.Save(this, kDeviationMode, Held::Integer);
    if (const HRESULT hr = SetInteger(frame, kDeviationMode, mode); FAILED(hr)) return hr;
    if (KVRISpecAttrKey* tolerant = kTolerantMode.Resolve(frame.access.get());
        frame.access->IsValuated(tolerant))
        if (const HRESULT hr = frame.access->UnsetValue(tolerant); FAILED(hr)) return hr;
    undo.Keep();
    KVRIKpvParm_var deviation;
    GetDeviation(deviation);
    SwitchDeviation(deviation, mode);
    return S_OK;
}

HRESULT Ext::GetTolerantMode(KVRBoolean& o)
{
    o = FALSE;
    int mode = 0;
    const HRESULT hr = GetDeviationMode(mode);
    if (mode == kDeviationApplies) o = TRUE;
    return hr;
}
HRESULT Ext::SetTolerantMode(KVRBoolean i)
{
    return SetDeviationMode(i == 1 ? kDeviationApplies : kTolerantOff);
}

// --- passing constraints ---
// Once the list holds a constraint, the single-constraint methods refuse: the list rules.

HRESULT Ext::GetConstraint(KVRISpecObject_var& o)
{
    const Constraints c(this);
    if (!c.Read() || c.Count() > 0) return Return(false);
    if (c.access->IsValuated(c.single)) o = KVRISpecObject_var::Adopt(c.access->GetSpecObject(c.single, 0));
    return Return(true);
}

HRESULT Ext::SetConstraint(KVRISpecObject_var i)
{
    const Constraints c(this);
    if (!c.Reached() || c.Count() > 0) return Return(false);
    return Return(i ? c.set->SetSpecObject(c.single, i, 0) : c.ClearSingle());
}

// The list, null elements included, then the single constraint.
HRESULT Ext::GetConstraints(KVRListValKVRISpecObject_var& o)
{
    const Constraints c(this);
    if (!c.Reached()) return Return(false);
    GetListByCount(this, kListOfConstraint, o);
    if (KVRISpecObject_var single = c.Single()) o.Append(single);
    return Return(true);
}

// The single constraint moves to the list first, so the new one follows it.
HRESULT Ext::AddConstraint(KVRISpecObject_var i)
{
    const Constraints c(this);
    if (!c.Reached()) return Return(false);
    Undo undo;
    undo.Save(this, kListOfConstraint, Held::Features);
    undo.Save(this, kConstraint, Held::Feature);
    if (const KVRISpecObject_var single = c.Single())
        if (FAILED(c.set->SetSpecObject(c.list, single, 0))) return Return(false);
    if (FAILED(c.ClearSingle()) || FAILED(c.set->SetSpecObject(c.list, i, 0))) return Return(false);
    undo.Keep();
    return Return(true);
}

// Positions address the list while it holds a constraint, and the single constraint as 1 while it
// is empty; any other position holds no entry and is refused, where the store would append.
HRESULT Ext::RemoveConstraint(int iPosition)
{
    const Constraints c(this);
    if (!c.ListReached() || iPosition < 1) return Return(false);
    if (const int n = c.Count(); n > 0)
        return Return(iPosition <= n && SUCCEEDED(c.set->RemoveValueAt(c.list, iPosition)));
    if (iPosition != 1 || !c.Single()) return Return(false);
    return Return(c.ClearSingle());
}

// On the single constraint the new one joins the list before the old one goes, so a constraint is
// stored at every step; a refused clear takes the new one out of the list again.
HRESULT Ext::ReplaceConstraint(int iPosition, const KVRISpecObject_var& iConstraint)
{
    const Constraints c(this);
    if (!c.ListReached() || iPosition < 1) return Return(false);
    if (const int n = c.Count(); n > 0)
        return Return(iPosition <= n && SUCCEEDED(c.set->SetSpecObject(c.list, iConstraint, iPosition)));
    if (iPosition != 1 || !c.Single()) return Return(false);
    Undo undo;
    undo.Save(this, kListOfConstraint, Held::Features);
    if (FAILED(c.set->SetSpecObject(c.list, iConstraint, 0)) || FAILED(c.ClearSingle())) return Return(false);
    undo.Keep();
    return Return(true);
}

// The list is emptied before the single constraint is reached: without that key the list stays
// emptied and the call fails; a refused clear puts the list back.
HRESULT Ext::RemoveAllConstraints()
{
    const Constraints c(this);
    if (!c.ListReached()) return Return(false);
    Undo undo;
    undo.Save(this, kListOfConstraint, Held::Features);
    const HRESULT emptied = c.set->RemoveAllValues(c.list);
    if (FAILED(emptied)) return Return(false);
    if (!c.single) {
        undo.Keep();
        return Return(false);
    }
    if (FAILED(c.ClearSingle())) return Return(false);
    undo.Keep();
    return emptied;
}
