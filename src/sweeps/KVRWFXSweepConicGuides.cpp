// The conic sweep's guides. An entry of "Guide" is the guide curve itself (a plain entry) or an
// extended guide, a sub-feature holding the curve beside a reference and an angle given as one or
// two parameters or as a law. A plain entry is converted the first time a reference or an angle is
// given for it; there is no way back.

#include "KVRWFXSweepConicExt.h"

#include "KVRIWFXFactory.h"
#include "KVRIYwBRep.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylSweepKind.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXNames.h"

namespace Kind = KVRPylSweepKind;
using Kind::Key;
using Kind::Reach;
using Kind::WriteClass;
using Ext = KVRWFXSweepConicExt;

namespace {
const Key kGuide = WFX_KEY(SweepConic, Guide);
// The extended guide's own attributes.
const Key kCurve = WFX_KEY(SweepConicExtendedGuide, Guide);
const Key kReference = WFX_KEY(SweepConicExtendedGuide, Reference);
const Key kAngle = WFX_KEY(SweepConicExtendedGuide, Angle);
const Key kAngleLaw = WFX_KEY(SweepConicExtendedGuide, AngleLaw);
const Key kAngleLawType = WFX_KEY(SweepConicExtendedGuide, AngleLawType);
const Key kAngleLawInv = WFX_KEY(SweepConicExtendedGuide, AngleLawInv);

// Insertion stops at this many entries; appending has no limit.
constexpr int kInsertionLimit = 5;

bool IsExtended(const KVRISpecObject_var& entry)
{
    return entry && entry->IsOfLateType(charWFXSweepConicExtendedGuide) != 0;
}

// The guide list on the type object: its reach and the number of entries, counted once.
struct Guides {
    Guides(const Ext* ext, bool withSet) : reach(Kind::ReachOn(Kind::TypeObject(ext), kGuide, withSet))
    {
        if (reach.access) count = reach.access->GetValueCount(reach.key);
    }
    // The entry at a listed position; null beyond the count and below 1.
    KVRISpecObject_var At(int position) const
    {
        if (!reach.access || position > count) return {};
        return KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, position));
    }
    Reach reach;
    int count = 0;
};

// The extended guide at a listed position, with its access; empty for a plain or null entry.
Reach ExtendedAt(const Ext* ext, int position, const Key& key, bool withSet)
{
    const KVRISpecObject_var entry = Guides(ext, false).At(position);
    if (!IsExtended(entry)) return {};
    return Kind::ReachOn(entry, key, withSet);
}

KVRISpecObject_var ReadOn(const Reach& on, const Key& key, int index)
{
    return KVRISpecObject_var::Adopt(on.access->GetSpecObject(key.Resolve(on.access.get()), index));
}

// --- the guide data: a reference and an angle as a law (first) or as two parameters ---
enum class AngleForm { Law, Values };
struct GuideData {
    KVRISpecObject_var reference, first, second;
    int type = 0;
};

HRESULT ReadGuideData(const Ext* ext, int position, AngleForm form, GuideData& out)
{
    out = {};
    const Reach guide = ExtendedAt(ext, position, kReference, false);
    if (!guide.access) return E_FAIL;
    out.reference = ReadOn(guide, kReference, 0);
    if (form == AngleForm::Law) {
        const KVRISpecObject_var law = ReadOn(guide, kAngleLaw, 0);
        if (KVRPylAttr::Query<KVRIKpvLaw>(law.get())) out.first = law;
    } else {
        out.first = ReadOn(guide, kAngle, 1);
        out.second = ReadOn(guide, kAngle, 2);
    }
    out.type = guide.access->GetInteger(kAngleLawType.Resolve(guide.access.get()), 0);
    return S_OK;
}

// The reference is set or cleared, the angle written only when a first one is given, and the law
// type written when it differs. Every write the store refuses ends the call with its result.
HRESULT WriteInto(const KVRISpecObject_var& guide, AngleForm form, const GuideData& in)
{
    const Reach target = Kind::ReachOn(guide, kReference, true);
    if (!target.set) return E_FAIL;
    KVRISpecAttrSet* set = target.set.get();
    KVRISpecAttrAccess* access = target.access.get();
    HRESULT hr = in.reference ? set->SetSpecObject(target.key, in.reference, 0) : set->ClearValue(target.key);
    if (FAILED(hr)) return hr;
    if (in.first) {
        if (form == AngleForm::Law) {
            hr = set->SetSpecObject(kAngleLaw.Resolve(access), in.first, 0);
        } else {
            KVRISpecAttrKey* angles = kAngle.Resolve(access);
            hr = set->SetSpecObject(angles, in.first, 1);
            if (SUCCEEDED(hr) && in.second) hr = set->SetSpecObject(angles, in.second, 2);
        }
        if (FAILED(hr)) return hr;
    }
    KVRISpecAttrKey* type = kAngleLawType.Resolve(access);
    if (access->GetInteger(type, 0) != in.type) return access->SetInteger(type, in.type, 0);
    return S_OK;
}

// Makes an extended guide for the entry at `position` (a curve, or none at count + 1), holding the
// curve and the guide data, and then puts it in the entry's place; a B-rep curve moves under it
// last. Anything that cannot be done takes the new guide away again and leaves the entry as it was,
// so no curve is ever lost.
HRESULT Convert(const Guides& guides, const KVRISpecObject_var& curve, int position, AngleForm form,
                const GuideData& in)
{
    const KVRISpecObject_var& typeObject = guides.reach.sub;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(typeObject));
    if (!factory || !guides.reach.set) return E_FAIL;
    const KVRISpecObject_var guide = factory->CreateSweepConicExtendedGuide();
    if (!guide) return E_FAIL;
    const Reach made = Kind::ReachOn(guide, kCurve, true);
    HRESULT hr = made.set ? S_OK : E_FAIL;
    if (SUCCEEDED(hr) && curve) hr = made.set->SetSpecObject(made.key, curve, 0);
    if (SUCCEEDED(hr)) hr = WriteInto(guide, form, in);
    if (SUCCEEDED(hr)) hr = guides.reach.set->SetSpecObject(guides.reach.key, guide, position);
    if (FAILED(hr)) {
        KVRPylUtilitiesServices::Remove(guide);
        return hr;
    }
    if (KVRPylAttr::Query<KVRIYwBRep>(curve.get()))
        curve->AddComponent(strWFXCompo, guide.get(), strWFXCompo);
    return S_OK;
}

// An extended guide takes the data, or keeps what it held when a write is refused; a plain entry,
// or the position after the last, is converted when there is data to hold.
HRESULT WriteGuideData(const Ext* ext, int position, AngleForm form, const GuideData& in)
{
    const Guides guides(ext, true);
    if (!guides.reach.access || position > guides.count + 1) return E_FAIL;
    const KVRISpecObject_var entry = guides.At(position);
    if (!IsExtended(entry)) {
        if (!in.reference && !in.first && !in.second) return E_FAIL;
        return Convert(guides, entry, position, form, in);
    }
    const bool law = form == AngleForm::Law;
    Kind::Undo undo;
    undo.SaveWithActivity(entry.get(), kReference, Kind::Held::Feature);
    undo.SaveWithActivity(entry.get(), law ? kAngleLaw : kAngle,
                          law ? Kind::Held::Feature : Kind::Held::Features);
    undo.SaveWithActivity(entry.get(), kAngleLawType, Kind::Held::Integer);
    return undo.Kept(WriteInto(entry, form, in));
}
} // namespace

// --- the list ---
HRESULT Ext::GetGuide(KVRISpecObject_var& o, int iPosition)
{
    o = nullptr;
    const KVRISpecObject_var entry = Guides(this, false).At(iPosition);
    if (!entry) return E_FAIL;
    if (!IsExtended(entry)) {
        o = entry;
        return S_OK;
    }
    const Reach guide = Kind::ReachOn(entry, kCurve, false);
    if (!guide.access) return E_FAIL;
    // An extended guide made for an empty position holds no curve yet: null, and S_OK.
    o = ReadOn(guide, kCurve, 0);
    return S_OK;
}

// A plain entry is replaced, or removed for a null guide; an extended guide keeps its place, its
// reference and its angles, and only its curve changes.
HRESULT Ext::SetGuide(KVRISpecObject_var iGuide, int iPosition)
{
    const Guides guides(this, true);
    const Reach& list = guides.reach;
    if (!list.access) return E_FAIL;
    if (iPosition > guides.count) {
        if (iPosition != guides.count + 1 || !list.set) return E_FAIL;
        return list.set->SetSpecObject(list.key, iGuide, iPosition);
    }
    const KVRISpecObject_var entry = guides.At(iPosition);
    if (!entry) return E_FAIL;
    if (!IsExtended(entry)) {
        if (!list.set) return E_FAIL;
        return iGuide ? list.set->SetSpecObject(list.key, iGuide, iPosition)
                      : list.set->RemoveValueAt(list.key, iPosition);
    }
    const Reach guide = Kind::ReachOn(entry, kCurve, true);
    if (!guide.set) return E_FAIL;
    return iGuide ? guide.set->SetSpecObject(guide.key, iGuide, 0) : guide.set->ClearValue(guide.key);
}

HRESULT Ext::InsertGuide(KVRISpecObject_var iGuide, int iPosition)
{
    const Guides guides(this, true);
    if (!guides.reach.set || guides.count >= kInsertionLimit) return E_FAIL;
    return guides.reach.set->InsertValueBefore(guides.reach.key, iGuide, iPosition);
}

// The entry only leaves the list: an extended guide is not deleted.
HRESULT Ext::RemoveGuide(int iPosition)
{
    const Guides guides(this, true);
    if (!guides.reach.set || iPosition > guides.count) return E_FAIL;
    return guides.reach.set->RemoveValueAt(guides.reach.key, iPosition);
}

HRESULT Ext::GetGuideCount(int& o) { return Kind::GetCount(this, kGuide, o); }

// --- reference and angles ---
HRESULT Ext::GetGuideAngleLaw(KVRISpecObject_var& oReference, KVRIKpvLaw_var& oLaw, int iPosition)
{
    GuideData data;
    const HRESULT hr = ReadGuideData(this, iPosition, AngleForm::Law, data);
    oReference = data.reference;
    oLaw = KVRPylAttr::Query<KVRIKpvLaw>(data.first.get());
    return hr;
}
HRESULT Ext::GetGuideAngles(KVRISpecObject_var& oReference, KVRIKpvParm_var& oAngle1,
                            KVRIKpvParm_var& oAngle2, int& oLawType, int iPosition)
{
    GuideData data;
    const HRESULT hr = ReadGuideData(this, iPosition, AngleForm::Values, data);
    oReference = data.reference;
    oAngle1 = KVRPylAttr::Query<KVRIKpvParm>(data.first.get());
    oAngle2 = KVRPylAttr::Query<KVRIKpvParm>(data.second.get());
    oLawType = data.type;
    return hr;
}
HRESULT Ext::SetGuideAngleLaw(KVRISpecObject_var iReference, KVRIKpvLaw_var iLaw, int iPosition)
{
    constexpr int kLaw = 4;
    return WriteGuideData(this, iPosition, AngleForm::Law,
                          {iReference, KVRISpecObject_var(iLaw), nullptr, kLaw});
}
HRESULT Ext::SetGuideAngles(KVRISpecObject_var iReference, KVRIKpvParm_var iAngle1, KVRIKpvParm_var iAngle2,
                            const int& iLawType, int iPosition)
{
    return WriteGuideData(this, iPosition, AngleForm::Values,
                          {iReference, KVRISpecObject_var(iAngle1), KVRISpecObject_var(iAngle2), iLawType});
}
// A plain entry is not converted for nothing: E_FAIL.
HRESULT Ext::RemoveGuideReference(int iPosition)
{
    return WriteGuideData(this, iPosition, AngleForm::Values, {});
}

// --- the angle law's inversion, on extended guides only ---
HRESULT Ext::GetGuideAngleLawInv(int iPosition, unsigned char& o)
{
    o = FALSE;
    if (iPosition < 1) return E_FAIL;
    const Reach guide = ExtendedAt(this, iPosition, kAngleLawInv, false);
    if (!guide.access) return E_FAIL;
    if (guide.access->IsValuated(guide.key)) o = guide.access->GetBoolean(guide.key, 0);
    return S_OK;
}
HRESULT Ext::SetGuideAngleLawInv(int iPosition, unsigned char iInv)
{
    unsigned char current = FALSE;
    GetGuideAngleLawInv(iPosition, current);
    if (current == iInv) return S_OK;
    if (iPosition < 1) return E_FAIL;
    const Reach guide = ExtendedAt(this, iPosition, kAngleLawInv, false);
    if (!guide.access) return E_FAIL;
    return Kind::SetBooleanOn(guide.sub, kAngleLawInv, iInv, WriteClass::CompareBeforeWrite, true);
}
