/*
 * Keeps an owner's list of couplings and the points inside each one, so that the same entry
 * position means the same section in every coupling. Writes go through the owner's list: a missing
 * coupling is created on demand, a missing point becomes a placeholder, and readers see that
 * placeholder as null. The owner's table entry supplies the list key, the section count, the
 * section positions and the mode. The two free functions walk all couplings when a section comes
 * or goes, calling back through KVRIWFXCoupling, and rely on the caller's undo to reverse a partly
 * finished walk.
 */
#include "KVRPylBaseCoupling.h"

#include "KVRIWFXCoupling.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXNames.h"

using namespace KVRPylAttr;

namespace {
const Key kPoints = WFX_KEY(Coupling, CouplingPoints);

// The type name has to match exactly, and null matches no type.
bool IsOfType(const KVRISpecObject_var& feature, const char* lateType)
{
    return feature && feature->GetLateTypeName() == lateType;
}

// What the store refused to take goes again, so that no orphan stays in the model.
void Discard(const KVRISpecObject_var& feature)
{
    if (feature) KVRPylUtilitiesServices::Remove(feature);
}

// -1 marks a coupling whose attributes cannot be reached, as distinct from 0 for one without
// entries; callers test for a negative count before comparing it.
int EntryCount(const KVRISpecObject_var& coupling)
{
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(coupling.get());
    return access ? access->GetValueCount(kPoints.Resolve(access.get())) : -1;
}

// Entry `position` of a coupling's points, or of the owner's couplings; null when none stands there.
KVRISpecObject_var EntryAt(const KVRBaseUnknown* holder, const Key& list, int position)
{
    const KVRISpecAttrAccess_var access = Access(holder);
    KVRISpecAttrKey* k = access ? list.Resolve(access.get()) : nullptr;
    if (!k || position < 1 || position > access->GetValueCount(k)) return {};
    return KVRISpecObject_var::Adopt(access->GetSpecObject(k, position));
}
} // namespace

// The coupling is stored through the virtual SetCouplingAt, so the owner class decides where it
// goes, and it is removed again if that call fails.
HRESULT KVRPylBaseCoupling::CreateCoupling(int position)
{
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    if (!factory) return E_FAIL;
    KVRISpecObject_var coupling = factory->CreateCoupling();
    if (!coupling) return E_FAIL;
    const HRESULT hr = SetCouplingAt(position, coupling);
    if (FAILED(hr)) Discard(coupling);
    return hr;
}

// `made` is true only for a placeholder created here. Callers discard the entry after a failed
// write only when it is set, so a point passed in by the caller is never removed.
KVRISpecObject_var KVRPylBaseCoupling::PointOrPlaceholder(const KVRISpecObject_var& coupling,
                                                          const KVRISpecObject_var& point, bool& made)
{
    made = false;
    if (point) return point;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(coupling));
    if (!factory) return {};
    KVRISpecObject_var placeholder = factory->CreateCouplingPoint();
    made = static_cast<bool>(placeholder);
    return placeholder;
}

// A coupling made here for the point goes again when the point is not stored.
HRESULT KVRPylBaseCoupling::SetCouplingPoint(int coupling, int sectionCount, int position,
                                             KVRISpecObject_var point)
{
    Undo undo;
    KVRISpecObject_var found;
    HRESULT hr = GetCouplingAt(coupling, found);
    if (!found) {
        // The list is saved before the creation, so each return that does not reach Keep leaves
        // the undo to restore it.
        undo.Save(this, owner_.list, Held::Features);
        hr = CreateCoupling(coupling);
        if (SUCCEEDED(hr)) {
            // Inserted before the position, or appended for 0.
            int count = 0;
            GetCouplingCount(count);
            KVRISpecObject_var created;
            // A coupling created for 0 stands last, so the fresh count is its position: with two
            // couplings before, it is number 3.
            GetCouplingAt(coupling >= 1 ? coupling : count, created);
            undo.Made(created);
            hr = GetCouplingAt(coupling, found);
        }
    }
    if (!found) return E_FAIL;
    const int entries = EntryCount(found);
    // A coupling takes at most one entry per section: with four sections, three entries leave room
    // for one more and four refuse it.
    if (entries < 0 || entries >= sectionCount) return E_FAIL;
    // A position below 0 writes nothing, so no placeholder is made for it.
    if (position < 0) {
        undo.Keep();
        return hr;
    }
    bool made = false;
    const KVRISpecObject_var entry = PointOrPlaceholder(found, point, made);
    if (!entry) return E_FAIL;
    const HRESULT written = position == 0 ? Append(found.get(), kPoints, entry)
                                          : InsertBefore(found.get(), kPoints, entry, position);
    if (FAILED(written)) {
        // The undo knows nothing of the placeholder, so it is removed by hand; a coupling made
        // above goes with the undo.
        if (made) Discard(entry);
        return written;
    }
    undo.Keep();
    return hr;
}

HRESULT KVRPylBaseCoupling::ReplaceCouplingPoint(int coupling, int position, KVRISpecObject_var point)
{
    KVRISpecObject_var found;
    GetCouplingAt(coupling, found);
    if (!found) return E_FAIL;
    const int entries = EntryCount(found);
    if (entries < 0) return E_FAIL;
    // A position past the last entry succeeds without a write, and the test comes first so that no
    // placeholder is made for it.
    if (position > entries) return S_OK;
    bool made = false;
    const KVRISpecObject_var entry = PointOrPlaceholder(found, point, made);
    if (!entry) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(found.get());
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(found.get());
    const HRESULT written =
        set && access ? set->SetSpecObject(kPoints.Resolve(access.get()), entry, position) : E_FAIL;
    if (FAILED(written) && made) Discard(entry);
    return written;
}

HRESULT KVRPylBaseCoupling::RemoveCouplingPoint(int coupling, int position)
{
    KVRISpecObject_var found;
    GetCouplingAt(coupling, found);
    if (!found) return E_FAIL;
    return RemoveAt(found.get(), kPoints, position);
}

HRESULT KVRPylBaseCoupling::GetCouplingPoints(int coupling, KVRListValKVRISpecObject_var& points)
{
    KVRISpecObject_var found;
    GetCouplingAt(coupling, found);
    if (!found) return E_FAIL;
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(found.get());
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = kPoints.Resolve(access.get());
    if (!k) return E_FAIL;
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i) {
        KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        // A placeholder is reported as null, not skipped, so that list positions still match
        // sections: a point, a placeholder and a point give three entries with null in the middle.
        if (IsOfType(entry, charWFXCouplingPoint)) entry = nullptr;
        points.Append(entry);
    }
    return S_OK;
}

// One point per coupling is appended, in coupling order. For section 3 with couplings of three and
// two entries, the first adds its point, then the second empties `points` and the call fails;
// entries the caller already had there go too.
HRESULT KVRPylBaseCoupling::CollectSectionPoints(int section, int couplingCount,
                                                 KVRListValKVRISpecObject_var& points)
{
    if (section < 1) return E_FAIL;
    KVRListValKVRISpecObject_var scratch;
    for (int c = 1; c <= couplingCount; ++c) {
        // A coupling that cannot be read leaves the scratch list empty and so fails the size test
        // below. GetCouplingPoints only appends, which is why the list is emptied after each
        // round.
        GetCouplingPoints(c, scratch);
        // A coupling that does not reach the section spoils the whole answer.
        if (section > scratch.Size()) {
            points.RemoveAll();
            return E_FAIL;
        }
        points.Append(scratch[section]);
        scratch.RemoveAll();
    }
    return S_OK;
}

// Position 0 appends and a higher one inserts before that position; only a feature of the coupling
// type is accepted.
HRESULT KVRPylBaseCoupling::SetCouplingInList(int position, KVRISpecObject_var& coupling)
{
    if (!IsOfType(coupling, charWFXCoupling) || position < 0) return E_FAIL;
    return position == 0 ? Append(this, owner_.list, coupling)
                         : InsertBefore(this, owner_.list, coupling, position);
}

HRESULT KVRPylBaseCoupling::GetCouplingInList(int position, KVRISpecObject_var& coupling)
{
    coupling = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = owner_.list.Resolve(access.get());
    if (!k || position < 1 || position > access->GetValueCount(k)) return E_FAIL;
    coupling = KVRISpecObject_var::Adopt(access->GetSpecObject(k, position));
    return S_OK;
}

HRESULT KVRPylBaseCoupling::RemoveCoupling(int position)
{
    // 0 means append when storing, but names no coupling to remove.
    if (position < 1) return E_FAIL;
    return RemoveAt(this, owner_.list, position);
}

// `count` is left untouched on failure, so callers set it to 0 beforehand.
HRESULT KVRPylBaseCoupling::GetCouplingCount(int& count)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = owner_.list.Resolve(access.get());
    if (!k) return E_FAIL;
    count = access->GetValueCount(k);
    return S_OK;
}

// The coupling number is ignored, because every coupling shares the owner's sections.
HRESULT KVRPylBaseCoupling::GetSectionCount(int, int& count) { return owner_.sectionCount(this, count); }

HRESULT KVRPylBaseCoupling::SetCouplingPoint(int coupling, int position, KVRISpecObject_var point)
{
    // If the count stays 0, the call below fails for any coupling, since even an empty one already
    // has as many entries as sections.
    int sections = 0;
    owner_.sectionCount(this, sections);
    return SetCouplingPoint(coupling, sections, position, std::move(point));
}

HRESULT KVRPylBaseCoupling::GetSectionCouplingPoints(KVRISpecObject_var section,
                                                     KVRListValKVRISpecObject_var& points)
{
    if (!section) return E_FAIL;
    const std::optional<int> position = owner_.sectionPosition(this, section);
    // Without a position the call succeeds and adds nothing. Position 0, a section that is not the
    // owner's, goes on to CollectSectionPoints and fails there.
    if (!position) return S_OK;
    int couplings = 0;
    if (FAILED(GetCouplingCount(couplings))) couplings = 0;
    return CollectSectionPoints(*position, couplings, points);
}

HRESULT KVRPylBaseCoupling::GetCouplingMode(int& mode)
{
    mode = owner_.mode(this);
    return S_OK;
}

HRESULT KVRPylCouplingsInsertSection(const KVRBaseUnknown* owner, const Key& couplings, int position,
                                     Undo& undo)
{
    const KVRIWFXCoupling_var tie = Query<KVRIWFXCoupling>(owner);
    // An owner without the coupling interface has no couplings to keep in step, which counts as
    // success.
    if (!tie) return S_OK;
    int count = 0;
    tie->GetCouplingCount(count);
    // The whole list is saved because SetCouplingPoint may create a coupling where none stands.
    undo.Save(owner, couplings, Held::Features);
    for (int c = 1; c <= count; ++c) {
        const KVRISpecObject_var coupling = EntryAt(owner, couplings, c);
        const int entries = EntryCount(coupling);
        int sections = 0;
        tie->GetSectionCount(c, sections);
        // The section count must already include the new section. With four sections now, a
        // coupling of three entries takes a placeholder at 2 or 4 but is passed over for position
        // 5, as is one that already has four entries.
        if (coupling && entries >= 0 && (entries >= sections || position > entries + 1)) continue;
        if (coupling) undo.Save(coupling.get(), kPoints, Held::Features);
        if (const HRESULT hr = tie->SetCouplingPoint(c, position, KVRISpecObject_var()); FAILED(hr))
            return hr;
        // The placeholder just stored, in the coupling that now stands there (made, where none stood).
        const KVRISpecObject_var filled = EntryAt(owner, couplings, c);
        if (filled != coupling) undo.Made(filled);
        // For position 0 the placeholder was appended, so it is the last entry; otherwise it
        // stands at the position itself.
        undo.Made(EntryAt(filled.get(), kPoints, position == 0 ? EntryCount(filled) : position));
    }
    return S_OK;
}

// The section count is not consulted, only the entries each coupling holds, so a coupling too
// short to reach the position is passed over.
HRESULT KVRPylCouplingsRemoveSection(const KVRBaseUnknown* owner, const Key& couplings, int position,
                                     Undo& undo)
{
    const KVRIWFXCoupling_var tie = Query<KVRIWFXCoupling>(owner);
    if (!tie) return S_OK;
    int count = 0;
    tie->GetCouplingCount(count);
    for (int c = 1; c <= count; ++c) {
        const KVRISpecObject_var coupling = EntryAt(owner, couplings, c);
        const int entries = EntryCount(coupling);
        if (!coupling || (entries >= 0 && position > entries)) continue;
        // Each coupling's points are saved just before its own entry goes, so a refusal further on
        // can be undone for all couplings already changed.
        undo.Save(coupling.get(), kPoints, Held::Features);
        if (const HRESULT hr = tie->RemoveCouplingPoint(c, position); FAILED(hr)) return hr;
    }
    return S_OK;
}
