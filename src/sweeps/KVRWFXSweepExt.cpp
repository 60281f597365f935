/*
 * Reads and writes the attributes kept on the sweep feature itself, leaving the profile's inputs
 * to the type object. Plain options go straight to the KVRPylAttr helpers with one key each. Cut
 * points and fill points are flat lists in which a pair is two entries, so the edits here undo a
 * half-made change before they report failure. A new kind goes through KVRPylKindSwitch, which
 * gets the keys of the kind and the type object together with the factory method for the new
 * object.
 */
#include "KVRWFXSweepExt.h"

#include "KVRPylAttr.h"
#include "KVRPylKindSwitch.h"
#include "KVRPylSweepKind.h"

#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXSweepExt, KVRIWFXSweep, TypeOfClass_CodeExtension, KVRIWFXSweep::MetaObject(),
                        "WFXSweep")
KVRPYL_BOA_CREATOR(KVRIWFXSweep, KVRWFXSweepExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSweepExt;

namespace {
const Key kType = WFX_KEY(Sweep, Type);
const Key kTypeObject = WFX_KEY(Sweep, TypeObject);
const Key kCutPoints = WFX_KEY(Sweep, CutPoints);
const Key kFillPoints = WFX_KEY(Sweep, FillPoints);
const Key kSetback = WFX_KEY(Sweep, Setback);
const Key kC0VerticesMode = WFX_KEY(Sweep, C0VerticesMode);
const Key kFillTwistedAreas = WFX_KEY(Sweep, FillTwistedAreas);

// A pair goes to the end of the list, first before second, or not at all: a second append the store
// refuses takes the first one back, so that later pairs keep their alignment.
HRESULT AddPair(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& first,
                const KVRISpecObject_var& second)
{
    if (!first || !second) return E_FAIL;
    const ListFrame list = ReachList(ext, key);
    if (!list) return E_FAIL;
    // A point already listed, on either side of a pair, refuses the new pair before anything is
    // written. RemoveFillPoints relies on this, as it finds a point by its position alone.
    if (list.access->LocateSpecObject(list.key, first.get()) > 0 ||
        list.access->LocateSpecObject(list.key, second.get()) > 0)
        return E_FAIL;
    HRESULT hr = list.set->SetSpecObject(list.key, first, 0);
    if (FAILED(hr)) return hr;
    hr = list.set->SetSpecObject(list.key, second, 0);
    // The count is read again because the first append has moved the end: a list of 4 holds 5
    // entries here, and entry 5 is the first point.
    if (FAILED(hr)) list.set->RemoveValueAt(list.key, list.set->GetValueCount(list.key));
    return hr;
}

HRESULT GetPoints(const KVRBaseUnknown* ext, const Key& key, KVRListValKVRISpecObject_var& out)
{
    // Emptied before the read, so a failed call cannot leave the caller's earlier points in the
    // list.
    out.RemoveAll();
    return GetList(ext, key, out);
}

} // namespace

HRESULT Ext::GetCutPoints(KVRListValKVRISpecObject_var& o) { return GetPoints(this, kCutPoints, o); }
HRESULT Ext::AddCutPoints(const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond)
{
    return AddPair(this, kCutPoints, iFirst, iSecond);
}
HRESULT Ext::RemoveAllCutPoints() { return RemoveAll(this, kCutPoints); }

void Ext::GetSweepType(int& oType) { GetInteger(this, kType, oType, Keeps()); }

// The type object is written through the sweep's attribute set: a sweep without one keeps its kind.
void Ext::SetSweepType(int iType)
{
    static const KVRPylKindSwitch::Kind kSweepKind{kType, kTypeObject,
                                                   &KVRIWFXPrivateFactory::CreateSweepTypeObject, true};
    // The outcome is not passed on, since the method returns nothing; a caller who must know reads
    // the kind back.
    KVRPylKindSwitch::Outcome outcome;
    KVRPylKindSwitch::Switch(this, kSweepKind, iType, outcome);
}

HRESULT Ext::GetFillPoints(KVRListValKVRISpecObject_var& o) { return GetPoints(this, kFillPoints, o); }
HRESULT Ext::AddFillPoints(const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond)
{
    return AddPair(this, kFillPoints, iFirst, iSecond);
}
HRESULT Ext::RemoveAllFillPoints() { return RemoveAll(this, kFillPoints); }

// The first point names the pair; the second goes with it when it is listed, or the first comes back
// to its place.
HRESULT Ext::RemoveFillPoints(const KVRISpecObject_var& iFirst, const KVRISpecObject_var& iSecond)
{
    if (!iFirst) return E_FAIL;
    const ListFrame list = ReachList(this, kFillPoints);
    if (!list) return E_FAIL;
    const int first = list.access->LocateSpecObject(list.key, iFirst.get());
    if (first == 0) return E_FAIL;
    const HRESULT removed = list.set->RemoveValueAt(list.key, first);
    if (FAILED(removed) || !iSecond) return removed;
    // Located only now because the first removal moves later entries down: for a pair at 3 and 4,
    // the second point is found at 3.
    const int second = list.access->LocateSpecObject(list.key, iSecond.get());
    if (second == 0) return removed;
    const HRESULT hr = list.set->RemoveValueAt(list.key, second);
    // The caller gets the error of the refused removal, whatever the reinsertion returns.
    if (FAILED(hr)) list.set->InsertValueBefore(list.key, iFirst, first);
    return hr;
}

HRESULT Ext::SetSetback(double iSetback) { return SetReal(this, kSetback, iSetback); }
HRESULT Ext::GetSetback(double& o) { return GetReal(this, kSetback, o, Clears() | EFailUnlessRead()); }
HRESULT Ext::SetFillTwistedAreas(int i) { return SetInteger(this, kFillTwistedAreas, i); }
HRESULT Ext::GetFillTwistedAreas(int& o) { return GetInteger(this, kFillTwistedAreas, o, EFailUnlessRead()); }
HRESULT Ext::SetC0VerticesMode(unsigned char i) { return SetBoolean(this, kC0VerticesMode, i); }
HRESULT Ext::GetC0VerticesMode(unsigned char& o)
{
    return GetBoolean(this, kC0VerticesMode, o, Keeps() | EFailUnlessRead());
}
