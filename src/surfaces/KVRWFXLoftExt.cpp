/*
 * Implements the loft's section and guide lists. Orientations lie in a list parallel to the
 * sections, and every coupling has an entry per listed section, so inserting or removing a section
 * must keep all of them in step. An entry is either the bare curve or a component holding the
 * curve with a point, or with a tangent and continuity; methods find it by its curve. Setting such
 * data turns a bare entry into a component, and removing it puts the curve back. Insertions are
 * planned before anything is written, and edits of several steps run under an Undo.
 */
#include "KVRWFXLoftExt.h"

#include "KVRPylAttrUndo.h"
#include "KVRPylBaseCoupling.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXNames.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXLoftExt, KVRIWFXLoft, TypeOfClass_CodeExtension, KVRIWFXLoft::MetaObject(),
                        "WFXLoft")
KVRPYL_BOA_CREATOR(KVRIWFXLoft, KVRWFXLoftExt)

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
// The insertion modes a caller may pass; PlanInsertion refuses other values before anything is
// written.
constexpr int kAppend = 1, kAfter = 2, kBefore = 3;

// The name of the aggregation list of `owner` that holds `child`, as the owner says it; empty when
// the owner does not answer or does not hold it.
std::string AggregationListName(const KVRISpecObject_var& owner, const KVRISpecObject_var& child)
{
    const KVRINewDescendants_var children = Query<KVRINewDescendants>(owner.get());
    KVRUnicodeString name;
    if (!children || FAILED(children->GetAggregationListName(child.get(), name))) return {};
    return name.str();
}

// A null feature yields a null owner here, so callers need no test before the call.
KVRISpecObject_var OwnerOf(const KVRISpecObject_var& feature)
{
    return feature ? KVRISpecObject_var::Adopt(feature->GetAggregatingFeature()) : KVRISpecObject_var();
}

KVRISpecObject_var Self(const KVRBaseUnknown* ext) { return KVRISpecObject_var(Feature(ext)); }

// The insertion of a section or guide: the stored position it takes and the coupling position
// (0 appends), or a refusal before anything is written.
struct Insertion {
    HRESULT hr = S_OK;
    int position = 0; // where the value goes (0: append)
    // Looked at when the position is above 0: chooses between inserting after and before that
    // entry.
    bool after = false;
    // This is the reference's stored position, not the new section's; InsertSectionOrientation
    // works out the new place from it and the mode.
    int orientationAt = 0; // 0: no orientation step
    // Counted among the listed curves, not the stored entries, since GetSections skips an entry
    // that yields no curve. If the second of three entries is skipped, the third has stored
    // position 3 but listed index 2, and inserting after it gives coupling position 3.
    int couplingAt = 0;
};

// Turns a mode and a reference into positions, writing nothing. With sections A, B and C all
// listed, inserting after B gives stored position 2 with `after` set and coupling position 3;
// inserting before B gives 2 for both. A reference that is not in the list is refused rather than
// treated as an append.
Insertion PlanInsertion(const Ext* ext, const EntryList& entries, int mode,
                        const KVRISpecObject_var& reference)
{
    Insertion plan;
    const KVRISpecAttrAccess_var access = Access(ext);
    KVRISpecAttrKey* k = access ? entries.list.Resolve(access.get()) : nullptr;
    if (!k) {
        plan.hr = E_FAIL;
        return plan;
    }
    const int n = access->GetValueCount(k);
    // The untouched plan is all zeros, which means an append everywhere: the value goes to the end
    // of its list, no orientation is written, and the coupling placeholders are appended too.
    if (mode == kAppend || (mode == kAfter && !reference)) return plan;
    // Without a reference, "before" means before the last entry. With three stored sections the
    // position is 3, so the new one becomes the third and the former last one the fourth.
    if (mode == kBefore && !reference) {
        // On an empty list there is nothing to insert before: the section is appended.
        plan.position = n;
        plan.orientationAt = n;
        plan.couplingAt = ListedIndexOf(ext, nullptr).count;
        return plan;
    }
    if (mode != kAfter && mode != kBefore) {
        plan.hr = E_FAIL;
        return plan;
    }
    const int p = Locate(ext, entries, reference).position;
    if (p < 1) {
        plan.hr = E_FAIL;
        return plan;
    }
    plan.position = p;
    plan.after = mode == kAfter;
    plan.orientationAt = p;
    const int listed = ListedIndexOf(ext, reference).index;
    plan.couplingAt = mode == kAfter ? listed + 1 : listed;
    return plan;
}

HRESULT Insert(Ext* ext, const EntryList& entries, const KVRISpecObject_var& value, const Insertion& plan)
{
    AbsorbSketch(ext, value);
    // Position 0 has to be handled first, because stored positions start at 1 and the two insert
    // calls need an existing entry to refer to.
    if (plan.position == 0) return Append(ext, entries.list, value);
    return plan.after ? InsertAfter(ext, entries.list, value, plan.position)
                      : InsertBefore(ext, entries.list, value, plan.position);
}

// The value at a stored position replaced by `value` (index p of the attribute set).
HRESULT ReplaceEntry(const Ext* ext, const Key& list, int position, const KVRISpecObject_var& value)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!access || !set) return E_FAIL;
    // Writing at an existing position overwrites that entry. The list keeps its length, so
    // orientations and couplings, which are matched by position, need no change.
    return set->SetSpecObject(list.Resolve(access.get()), value, position);
}

// Run before ReplaceEntry, which resolves the key again without testing it. The section methods
// also require the list to have a value; the guide methods do not.
bool ListUsable(const Ext* ext, const Key& list, bool mustBeValued)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return false;
    KVRISpecAttrKey* k = list.Resolve(access.get());
    return k && (!mustBeValued || access->IsValuated(k));
}
} // namespace

// --- reading ---

HRESULT Ext::GetSections(KVRListValKVRISpecObject_var& oCurves, KVRRawCollint& oOrientations,
                         KVRListValKVRISpecObject_var& oPoints, KVRISpecObject_var& oStartTangent,
                         int& oStartContinuity, KVRISpecObject_var& oEndTangent, int& oEndContinuity)
{
    // Only the tangents are reset. The three lists are appended to, so the caller passes them in
    // empty, and a continuity is written only when its tangent attribute has a value.
    oStartTangent = nullptr;
    oEndTangent = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* ks = kSections.Resolve(access.get());
    KVRISpecAttrKey* ko = kOrientations.Resolve(access.get());
    KVRISpecAttrKey* kst = kStartTangent.Resolve(access.get());
    KVRISpecAttrKey* ket = kEndTangent.Resolve(access.get());
    if (!ks || !ko || !kst || !ket) return E_FAIL;
    const int n = access->GetValueCount(ks);
    const int m = access->GetValueCount(ko);
    for (int i = 1; i <= n; ++i) {
        const KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(ks, i));
        // A skipped entry is left out of all three lists at once. They stay parallel to each
        // other, but from here on a listed index can be smaller than the stored position.
        if (!value) continue;
        KVRISpecObject_var curve = value, point;
        if (IsComponent(value, kSectionList)) {
            const KVRISpecAttrAccess_var component = Query<KVRISpecAttrAccess>(value.get());
            KVRISpecAttrKey* kc = component ? kSectionCurve.Resolve(component.get()) : nullptr;
            if (!kc) continue;
            curve = KVRISpecObject_var::Adopt(component->GetSpecObject(kc, 0));
            if (!curve) continue;
            point = KVRISpecObject_var::Adopt(
                component->GetSpecObject(kSectionPoint.Resolve(component.get()), 0));
        }
        oCurves.Append(curve);
        oPoints.Append(point);
        // The orientation is looked up by the stored position, not by the place in the output. A
        // list that is too short reads as 1 for the rest: three sections with the single stored
        // value -1 give -1, 1, 1.
        oOrientations.Append(i <= m ? access->GetInteger(ko, i) : 1);
    }
    // Reads the tangent and continuity of one end. Without a tangent value the caller's continuity
    // stays as it was; a tangent without a stored continuity reports 1.
    const auto end = [&](KVRISpecAttrKey* kt, const Key& continuity, KVRISpecObject_var& tangent, int& cont) {
        if (!access->IsValuated(kt)) return;
        tangent = KVRISpecObject_var::Adopt(access->GetSpecObject(kt, 0));
        KVRISpecAttrKey* kc = continuity.Resolve(access.get());
        cont = access->IsValuated(kc) ? access->GetInteger(kc, 0) : 1;
    };
    end(kst, kStartContinuity, oStartTangent, oStartContinuity);
    end(ket, kEndContinuity, oEndTangent, oEndContinuity);
    return S_OK;
}

HRESULT Ext::GetSections(KVRListValKVRISpecObject_var& oCurves, KVRRawCollint& oOrientations,
                         KVRListValKVRISpecObject_var& oPoints, KVRISpecObject_var& oStartTangent,
                         KVRISpecObject_var& oEndTangent)
{
    int startContinuity = 0, endContinuity = 0;
    return GetSections(oCurves, oOrientations, oPoints, oStartTangent, startContinuity, oEndTangent,
                       endContinuity);
}

HRESULT Ext::GetGuides(KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oTangents,
                       KVRRawCollint& oContinuities)
{
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kGuides.Resolve(access.get()) : nullptr;
    // A guide list that cannot be reached reads as no guides with S_OK, whereas GetSections fails
    // in the same case.
    if (!k) return S_OK;
    HRESULT hr = S_OK;
    const int n = access->GetValueCount(k);
    for (int i = 1; i <= n; ++i) {
        const KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!value) continue;
        if (!IsComponent(value, kGuideList)) {
            oCurves.Append(value);
            oTangents.Append(KVRISpecObject_var());
            // A bare guide reports continuity 0, which differs from the 1 reported for a component
            // whose continuity has no value.
            oContinuities.Append(0);
            continue;
        }
        const KVRISpecAttrAccess_var component = Query<KVRISpecAttrAccess>(value.get());
        KVRISpecAttrKey* kc = component ? kGuideCurve.Resolve(component.get()) : nullptr;
        KVRISpecObject_var curve = kc ? KVRISpecObject_var::Adopt(component->GetSpecObject(kc, 0)) : nullptr;
        if (!curve) {
            // A component without a curve is left out of all three lists and makes the result
            // E_FAIL, but the loop goes on, so the caller still receives the other guides.
            hr = E_FAIL;
            continue;
        }
        oCurves.Append(curve);
        oTangents.Append(
            KVRISpecObject_var::Adopt(component->GetSpecObject(kGuideTangent.Resolve(component.get()), 0)));
        KVRISpecAttrKey* kcont = kGuideContinuity.Resolve(component.get());
        oContinuities.Append(component->IsValuated(kcont) ? component->GetInteger(kcont, 0) : 1);
    }
    return hr;
}

HRESULT Ext::GetGuides(KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oTangents)
{
    KVRRawCollint continuities;
    return GetGuides(oCurves, oTangents, continuities);
}

HRESULT Ext::GetGuideCurves(KVRListValKVRISpecObject_var& oCurves)
{
    KVRListValKVRISpecObject_var tangents;
    return GetGuides(oCurves, tangents);
}

// --- sections ---

// The section, its orientation and every coupling's placeholder go in together or not at all.
HRESULT Ext::InsertSection(KVRISpecObject_var iSection, int iMode, KVRISpecObject_var iReference)
{
    Undo undo;
    if (const HRESULT hr = InsertSectionWith(undo, iSection, iMode, iReference); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

// Carries out the insertion under the caller's Undo and never keeps it itself, so a failing return
// leaves the rollback to the caller. The order is list, orientation, couplings, and each list is
// saved right before its own write.
HRESULT Ext::InsertSectionWith(Undo& undo, const KVRISpecObject_var& section, int mode,
                               const KVRISpecObject_var& reference)
{
    const Insertion plan = PlanInsertion(this, kSectionList, mode, reference);
    if (FAILED(plan.hr)) return plan.hr;
    undo.Save(this, kSections, Held::Features);
    if (FAILED(Insert(this, kSectionList, section, plan))) return E_FAIL;
    if (plan.orientationAt > 0) {
        undo.Save(this, kOrientations, Held::Integers);
        if (const HRESULT hr = InsertSectionOrientation(plan.orientationAt, mode); FAILED(hr)) return hr;
    }
    return KVRPylCouplingsInsertSection(this, kCouplings, plan.couplingAt, undo);
}

// Takes the reference's position and makes room for the new section with the neutral value 1. From
// -1, -1, -1 an insertion after position 2 gives -1, -1, 1, -1, and one before position 2 gives
// -1, 1, -1, -1.
HRESULT Ext::InsertSectionOrientation(int iPosition, int iMode)
{
    if (iPosition < 1) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kOrientations.Resolve(access.get()) : nullptr;
    if (!k) return E_FAIL;
    const int m = access->GetValueCount(k);
    // The list may be shorter than the section list. Past its end every section already reads as
    // 1, so the new one needs no value.
    if (m < iPosition) return S_OK;
    // Index 0 appends; SetSectionOrientation relies on the same when it fills the list.
    if (iMode == kAppend) return access->SetInteger(k, 1, 0);
    const std::unique_ptr<KVRRawCollint> values(access->GetIntegerList(k));
    if (!values) return E_FAIL;
    if (iMode == kAfter) {
        // After the last stored value there is no position to insert at, so the new value is
        // appended.
        if (iPosition + 1 > m)
            values->Append(1);
        else
            values->InsertAt(iPosition + 1, 1);
    } else if (iMode == kBefore) {
        values->InsertAt(iPosition, 1);
    }
    return access->SetIntegerList(k, values.get());
}

HRESULT Ext::RemoveSection(KVRISpecObject_var iSection)
{
    if (!iSection) return E_FAIL;
    const Listed listed = ListedIndexOf(this, iSection);
    // Everything that removal needs is checked before the first write, because RemoveSectionAt
    // resolves the section and orientation keys without testing them.
    if (!RemovalKeysResolve(Access(this)) || listed.index < 1) return E_FAIL;
    const Entry entry = Locate(this, kSectionList, iSection);
    if (entry.position < 1) return E_FAIL;
    Undo undo;
    // Both counts are needed: the stored position addresses the section and orientation lists,
    // while the listed index decides which end data is cleared or moved and which coupling entry
    // goes.
    return undo.Kept(RemoveSectionAt(this, entry.position, listed.index, listed.count, undo));
}

HRESULT Ext::ReplaceSectionCurve(KVRISpecObject_var iOld, KVRISpecObject_var iNew)
{
    if (!iOld || !iNew || iOld == iNew) return S_OK;
    const Entry entry = Locate(this, kSectionList, iOld);
    if (entry.position < 1 || !ListUsable(this, kSections, true)) return E_FAIL;
    AbsorbSketch(this, iNew);
    // A component keeps its place and its point; only the curve in it changes. The orientation,
    // end data and couplings go by position and so pass to the new curve.
    if (entry.component) return SetFeature(entry.value.get(), kSectionCurve, iNew);
    return ReplaceEntry(this, kSections, entry.position, iNew);
}

HRESULT Ext::SetSectionOrientation(KVRISpecObject_var iSection, int iOrientation)
{
    if (!iSection) return S_OK;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = kOrientations.Resolve(access.get());
    const int p = Locate(this, kSectionList, iSection).position;
    if (!k || p < 1) return E_FAIL;
    const int m = access->GetValueCount(k);
    // The comparison uses what a reader would see, so asking for 1 on a section without a stored
    // value writes nothing and does not lengthen the list.
    const int effective = p <= m ? access->GetInteger(k, p) : 1;
    if (effective == iOrientation) return S_OK;
    // The values that fill the list up to the section go again when its own is refused.
    Undo undo;
    undo.Save(this, kOrientations, Held::Integers);
    // Fills with 1 up to the section's position. With one stored value and a section at position
    // 3, two values are appended and the write below then replaces the third. When the position is
    // already stored, the loop does not run.
    for (int i = m; i < p; ++i)
        if (FAILED(access->SetInteger(k, 1, 0))) return E_FAIL;
    if (FAILED(access->SetInteger(k, iOrientation, p))) return E_FAIL;
    undo.Keep();
    return S_OK;
}

HRESULT Ext::SetSectionPoint(KVRISpecObject_var iSection, KVRISpecObject_var iPoint)
{
    if (!iSection || !iPoint) return S_OK;
    const Entry entry = Locate(this, kSectionList, iSection);
    if (entry.position < 1 || !ListUsable(this, kSections, true)) return E_FAIL;
    if (entry.component)
        return SUCCEEDED(SetFeature(entry.value.get(), kSectionPoint, iPoint)) ? S_OK : E_FAIL;
    // A bare entry becomes a component: it takes the entry's place once it holds the curve and the
    // point, and the curve moves under it last, so that a refused write leaves the entry and the
    // curve as they were and no component behind.
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    const KVRISpecObject_var component = factory ? factory->CreateLoftSection() : nullptr;
    if (!component) return E_FAIL;
    const KVRISpecObject_var loft = Self(this);
    // Determined before any write. Only a curve that the loft itself owns is moved under the
    // component; one owned elsewhere is merely referred to.
    const bool underLoft = OwnerOf(iSection) == loft;
    const std::string list = underLoft ? ListHolding(loft, iSection) : std::string();
    // Evaluation stops at the first refusal, so the loft's list is touched only after the
    // component holds both the curve and the point.
    if (FAILED(SetFeature(component.get(), kSectionCurve, iSection)) ||
        FAILED(SetFeature(component.get(), kSectionPoint, iPoint)) ||
        FAILED(ReplaceEntry(this, kSections, entry.position, component))) {
        KVRPylUtilitiesServices::Remove(component);
        return E_FAIL;
    }
    // The list name under which the loft held the curve is used again under the component.
    // RemoveSectionPoint later asks the component for it to move the curve back.
    if (underLoft && !list.empty()) iSection->AddComponent(list.c_str(), component.get(), list.c_str());
    return S_OK;
}

HRESULT Ext::RemoveSectionPoint(KVRISpecObject_var iSection)
{
    if (!iSection) return S_OK;
    const Entry entry = Locate(this, kSectionList, iSection);
    // A bare entry has no point to remove and is refused, unlike a null section, which is accepted
    // and ignored.
    if (entry.position < 1 || !ListUsable(this, kSections, true) || !entry.component) return E_FAIL;
    const KVRISpecObject_var curve = CurveOf(entry.value, kSectionList);
    if (!curve) return E_FAIL;
    // The curve moves back under the loft once it has the entry again.
    const std::string list = OwnerOf(curve) == entry.value ? AggregationListName(entry.value, curve) : "";
    if (FAILED(ReplaceEntry(this, kSections, entry.position, curve))) return E_FAIL;
    // The name is empty when the component does not own the curve or gives no list name for it;
    // the curve then stays with its present owner.
    if (!list.empty()) curve->AddComponent(list.c_str(), Self(this).get(), list.c_str());
    return S_OK;
}

// --- guides ---

HRESULT Ext::InsertGuide(KVRISpecObject_var iGuide, int iMode, KVRISpecObject_var iReference)
{
    const Insertion plan = PlanInsertion(this, kGuideList, iMode, iReference);
    if (FAILED(plan.hr)) return plan.hr;
    // Guides have no orientations or couplings, so those parts of the plan are ignored. The list
    // takes a single write, and no Undo is needed.
    return SUCCEEDED(Insert(this, kGuideList, iGuide, plan)) ? S_OK : E_FAIL;
}

HRESULT Ext::ReplaceGuide(KVRISpecObject_var iOld, KVRISpecObject_var iNew)
{
    if (!iOld || !iNew || iOld == iNew) return S_OK;
    const Entry entry = Locate(this, kGuideList, iOld);
    if (entry.position < 1 || !ListUsable(this, kGuides, false)) return E_FAIL;
    AbsorbSketch(this, iNew);
    // Only the component's curve changes, so the guide's tangent and continuity now apply to the
    // new curve.
    if (entry.component) return SetFeature(entry.value.get(), kGuideCurve, iNew);
    return ReplaceEntry(this, kGuides, entry.position, iNew);
}

HRESULT Ext::RemoveGuide(KVRISpecObject_var iGuide)
{
    if (!iGuide) return S_OK;
    const Entry entry = Locate(this, kGuideList, iGuide);
    if (entry.position < 1 || !ListUsable(this, kGuides, false)) return E_FAIL;
    return SUCCEEDED(RemoveAt(this, kGuides, entry.position)) ? S_OK : E_FAIL;
}

HRESULT Ext::SetGuideTangent(KVRISpecObject_var iGuide, KVRISpecObject_var iTangent)
{
    return SetGuideTangent(iGuide, iTangent, 1);
}

HRESULT Ext::SetGuideTangent(const KVRISpecObject_var& iGuide, const KVRISpecObject_var& iTangent,
                             const int& iContinuity)
{
    // A null tangent changes nothing; taking a tangent away is the task of ClearGuideTangent.
    if (!iGuide || !iTangent) return S_OK;
    const Entry entry = Locate(this, kGuideList, iGuide);
    if (entry.position < 1 || !ListUsable(this, kGuides, false)) return E_FAIL;
    // A bare entry becomes a new component, which takes the entry's place only once it holds the
    // curve, the tangent and the continuity; a component in place gets back its tangent and
    // continuity when one of them is refused.
    Undo undo;
    // Stands for the component in place or, for a bare entry, is replaced by a new one below, so
    // that the same writes serve both cases.
    KVRISpecObject_var component = entry.value;
    if (!entry.component) {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
        component = factory ? factory->CreateLoftGuide() : nullptr;
        if (!component) return E_FAIL;
        // Registered as soon as it exists, so that every later return without Keep also removes
        // the new component.
        undo.Made(component);
        AbsorbSketch(this, iGuide);
        if (FAILED(SetFeature(component.get(), kGuideCurve, iGuide))) return E_FAIL;
    }
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(component.get());
    if (!access || !kGuideTangent.Resolve(access.get())) return E_FAIL;
    AbsorbSketch(this, iTangent);
    undo.Save(component.get(), kGuideTangent, Held::Feature);
    undo.Save(component.get(), kGuideContinuity, Held::Integer);
    if (FAILED(SetFeature(component.get(), kGuideTangent, iTangent)) ||
        FAILED(SetInteger(component.get(), kGuideContinuity, iContinuity)))
        return E_FAIL;
    // For a bare entry this is the last write. If it is refused, the list still holds the curve
    // and the new component is removed.
    if (!entry.component && FAILED(ReplaceEntry(this, kGuides, entry.position, component))) return E_FAIL;
    undo.Keep();
    return S_OK;
}

// Puts the bare curve back in the entry's place, so the tangent and continuity leave the list
// together with the component. GetGuides then reports a null tangent and continuity 0 for this
// guide.
HRESULT Ext::ClearGuideTangent(const KVRISpecObject_var& iGuide)
{
    if (!iGuide) return S_OK;
    const Entry entry = Locate(this, kGuideList, iGuide);
    if (entry.position < 1 || !ListUsable(this, kGuides, false) || !entry.component) return E_FAIL;
    const KVRISpecObject_var curve = CurveOf(entry.value, kGuideList);
    if (!curve) return E_FAIL;
    return SUCCEEDED(ReplaceEntry(this, kGuides, entry.position, curve)) ? S_OK : E_FAIL;
}

HRESULT Ext::RemoveGuideTangent(KVRISpecObject_var iGuide) { return ClearGuideTangent(iGuide); }
