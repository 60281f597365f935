#include "KVRWFXExtractMultiExt.h"

#include "KVRIWFXFactory.h"
#include "KVRIYwBRep.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylEntries.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylThresholdActivity.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXNames.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXExtractMultiExt, KVRIWFXExtractMulti, TypeOfClass_CodeExtension,
                        KVRIWFXExtractMulti::MetaObject(), "WFXMultiExtract")
KVRPYL_BOA_CREATOR(KVRIWFXExtractMulti, KVRWFXExtractMultiExt)
KVRPYL_DEFINE_EXTENSION(KVRWFXExtractMultiPrivateExt, KVRIWFXExtractMultiPrivate, TypeOfClass_CodeExtension,
                        KVRIWFXExtractMultiPrivate::MetaObject(), "WFXMultiExtract")
KVRPYL_BOA_CREATOR(KVRIWFXExtractMultiPrivate, KVRWFXExtractMultiPrivateExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtractMultiExt;
using PrivateExt = KVRWFXExtractMultiPrivateExt;

namespace {
const Key kList = WFX_KEY(MultiExtract, ListOfMultiExtractConstraints);
const Key kBan = WFX_KEY(MultiExtract, BanDomainMerging);
constexpr const char* kResultType = "NewResultType";
constexpr const char* kLegacyResultType = "ResultType";

constexpr const char* kConstraintType = "WFXMultiExtractConstraint";
const Key kElement = WFX_KEY(MultiExtractConstraint, MultiExtractConstraint);
const Key kType = WFX_KEY(MultiExtractConstraint, ExtractType);
const Key kComplementary = WFX_KEY(MultiExtractConstraint, EXTRACTSOLIDE_COMPLEMENTAIRE);
const Key kFederation = WFX_KEY(MultiExtractConstraint, Federation);
const Key kSupport = WFX_KEY(MultiExtractConstraint, EXTRACTSOLIDE_SUPPORT);

// The add finds an element as a bare entry or as the element a constraint holds.
const KVRPylEntries::EntryList kEntries{kList, kConstraintType, kElement};

// The number of entries, or -1 when the list cannot be read: no key, or never written.
int StoredCount(KVRISpecAttrAccess* access, KVRISpecAttrKey* list)
{
    return list && access->IsValuated(list) ? access->GetValueCount(list) : -1;
}

bool IsConstraint(const KVRISpecObject_var& entry) { return entry && entry->IsOfLateType(kConstraintType); }

// The constraint at a position, and whether the position lies in the list at all.
struct ConstraintAt {
    bool inRange = false;
    KVRISpecObject_var constraint; // null for an empty entry or a bare element
};

// The one lookup of every positional accessor: a list that cannot be read puts every position out
// of range.
ConstraintAt ConstraintLookup(const KVRBaseUnknown* ext, int position)
{
    ConstraintAt at;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return at;
    KVRISpecAttrKey* list = kList.Resolve(access.get());
    if (position < 1 || position > StoredCount(access.get(), list)) return at;
    at.inRange = true;
    KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(list, position));
    if (IsConstraint(entry)) at.constraint = std::move(entry);
    return at;
}

// A write on the constraint at a position; E_FAIL where none stands.
template <class Write> HRESULT OnConstraint(const KVRBaseUnknown* ext, int position, Write write)
{
    const ConstraintAt at = ConstraintLookup(ext, position);
    return at.constraint ? write(at.constraint.get()) : E_FAIL;
}
} // namespace

// --- the constraint's settings ---

KVRISpecObject_var Ext::GetElement(int iPosition)
{
    KVRISpecObject_var element;
    GetFeature(ConstraintLookup(this, iPosition).constraint.get(), kElement, element);
    return element;
}

HRESULT Ext::SetElement(KVRISpecObject_var iElement, int iPosition)
{
    return OnConstraint(this, iPosition,
                        [&](const KVRBaseUnknown* c) { return SetFeature(c, kElement, iElement); });
}

int Ext::GetExtractType(int iPosition)
{
    int type = 0;
    GetInteger(ConstraintLookup(this, iPosition).constraint.get(), kType, type);
    return type;
}

HRESULT Ext::SetExtractType(int iType, int iPosition)
{
    return OnConstraint(this, iPosition,
                        [&](const KVRBaseUnknown* c) { return SetInteger(c, kType, iType); });
}

HRESULT Ext::SetComplementary(KVRBoolean iComplementary, int iPosition)
{
    return OnConstraint(this, iPosition, [&](const KVRBaseUnknown* c) {
        return SetBoolean(c, kComplementary, iComplementary);
    });
}

KVRBoolean Ext::GetComplementary(int iPosition)
{
    unsigned char stored = FALSE;
    GetBoolean(ConstraintLookup(this, iPosition).constraint.get(), kComplementary, stored);
    return stored == 1 ? TRUE : FALSE;
}

// The constraint keeps an integer where the single extract keeps a boolean: only 1 is on.
HRESULT Ext::GetFederation(KVRBoolean& oFederation, int iPosition)
{
    oFederation = FALSE;
    const ConstraintAt at = ConstraintLookup(this, iPosition);
    if (!at.inRange) return E_FAIL;
    int stored = 0;
    GetInteger(at.constraint.get(), kFederation, stored);
    oFederation = stored == 1 ? TRUE : FALSE;
    return S_OK;
}

HRESULT Ext::SetFederation(KVRBoolean iFederation, int iPosition)
{
    const int stored = iFederation == 1 ? 1 : 0;
    return OnConstraint(this, iPosition,
                        [&](const KVRBaseUnknown* c) { return SetInteger(c, kFederation, stored); });
}

HRESULT Ext::GetSupport(int iPosition, KVRISpecObject_var& oSupport)
{
    GetFeature(ConstraintLookup(this, iPosition).constraint.get(), kSupport, oSupport, Keeps());
    return S_OK;
}

HRESULT Ext::SetSupport(KVRISpecObject_var iSupport, int iPosition)
{
    return OnConstraint(this, iPosition,
                        [&](const KVRBaseUnknown* c) { return SetFeature(c, kSupport, iSupport); });
}

// --- the list ---

// One entry per stored entry: a constraint's element, or an empty handle for a constraint without
// one and for a bare element; an empty entry is skipped and fails the call.
HRESULT Ext::GetElements(KVRListValKVRISpecObject_var& oElements)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* list = kList.Resolve(access.get());
    const int count = StoredCount(access.get(), list);
    if (count < 0) return E_FAIL;
    HRESULT hr = S_OK;
    for (int i = 1; i <= count; ++i) {
        const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(list, i));
        if (!entry) {
            hr = E_FAIL;
            continue;
        }
        KVRISpecObject_var element;
        if (IsConstraint(entry)) GetFeature(entry.get(), kElement, element);
        oElements.Append(element);
    }
    return hr;
}

HRESULT Ext::GetConstraintCount(int& oCount)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    const int count = StoredCount(access.get(), kList.Resolve(access.get()));
    if (count < 0) return E_FAIL;
    oCount = count;
    return S_OK;
}

// --- the thresholds of a constraint ---

namespace {
using KVRPylThreshold::Threshold;
constexpr auto& kRule = KVRPylThreshold::kMultiExtractConstraint;
const Threshold kCurvatureThreshold{WFX_KEY(MultiExtractConstraint, CurvatureThreshold),
                                    StoredMagnitude::Real, kRule};
const Threshold kDistanceThreshold{WFX_KEY(MultiExtractConstraint, DistanceThreshold),
                                   StoredMagnitude::Length, kRule};
const Threshold kAngularThreshold{WFX_KEY(MultiExtractConstraint, AngularThreshold), StoredMagnitude::Angle,
                                  kRule};

// The threshold's owner for a position: this extension, and the constraint there (none out of range).
struct OwnerAt {
    OwnerAt(const Ext* ext, int position)
        : at(ConstraintLookup(ext, position)), owner{ext, at.constraint.get()}
    {
    }
    ConstraintAt at;
    KVRPylThreshold::Owner owner;
};
} // namespace

// The six accessors of a constraint's threshold; those that need another reach it through this
// extension's own method with the same position.
#define KVRPYL_CONSTRAINT_THRESHOLD_METHODS(Name)                                                            \
    HRESULT Ext::Get##Name(KVRIKpvParm_var& oThreshold, int iPosition)                                       \
    {                                                                                                        \
        return KVRPylThreshold::GetParameter(OwnerAt(this, iPosition).owner, k##Name, oThreshold);           \
    }                                                                                                        \
    HRESULT Ext::Get##Name##Value(double& oValue, int iPosition)                                             \
    {                                                                                                        \
        return KVRPylThreshold::GetValue(oValue,                                                             \
                                         [&](KVRIKpvParm_var& p) { return Get##Name(p, iPosition); });       \
    }                                                                                                        \
    HRESULT Ext::Set##Name##Value(double iValue, int iPosition)                                              \
    {                                                                                                        \
        return KVRPylThreshold::SetValue(OwnerAt(this, iPosition).owner, k##Name, iValue);                   \
    }                                                                                                        \
    HRESULT Ext::Set##Name(KVRIKpvParm_var iThreshold, int iPosition)                                        \
    {                                                                                                        \
        return KVRPylThreshold::SetParameter(                                                                \
            OwnerAt(this, iPosition).owner, k##Name, iThreshold,                                             \
            [&](bool on) { Activate##Name(on ? TRUE : FALSE, iPosition); });                                 \
    }                                                                                                        \
    HRESULT Ext::Is##Name##Active(KVRBoolean& oActive, int iPosition)                                        \
    {                                                                                                        \
        return KVRPylThreshold::IsActive(OwnerAt(this, iPosition).owner, k##Name, oActive,                   \
                                         [&](KVRIKpvParm_var& p) { Get##Name(p, iPosition); });              \
    }                                                                                                        \
    HRESULT Ext::Activate##Name(KVRBoolean iOn, int iPosition)                                               \
    {                                                                                                        \
        return KVRPylThreshold::SetActivity(OwnerAt(this, iPosition).owner, k##Name, iOn != 0,               \
                                            [&](KVRIKpvParm_var& p) { Get##Name(p, iPosition); });           \
    }

KVRPYL_CONSTRAINT_THRESHOLD_METHODS(CurvatureThreshold)
KVRPYL_CONSTRAINT_THRESHOLD_METHODS(DistanceThreshold)
KVRPYL_CONSTRAINT_THRESHOLD_METHODS(AngularThreshold)

// --- editing ---

namespace {
// What an add gives a constraint. The first overload has only the curvature parameter.
struct Settings {
    KVRISpecObject_var element;
    int type;
    KVRBoolean complementary;
    int federation;
    KVRIKpvParm_var curvature;
    KVRIKpvParm_var distance;
    KVRIKpvParm_var angular;
    bool allThresholds;
};

// Writes the settings into constraint c: the element first when c is new, then the kind, flags and
// federation where they differ, then the thresholds as given (no activity follows them), the last
// one deciding. The first write refused ends the fill with its failure; on a constraint already
// listed each write is recorded, so that the caller's undo puts it back.
HRESULT Fill(const KVRISpecObject_var& c, const Settings& s, bool fresh, Undo& undo)
{
    const KVRBaseUnknown* constraint = c.get();
    const auto save = [&](const Key& key, Held held) {
        if (!fresh) undo.Save(constraint, key, held);
    };
    if (fresh && SetFeature(constraint, kElement, s.element) != S_OK) return E_FAIL;
    const Frame frame(constraint);
    if (frame.access) {
        save(kType, Held::Integer);
        if (const HRESULT hr = SetInteger(frame, kType, s.type); FAILED(hr)) return hr;
        if (kComplementary.Resolve(frame.access.get())) {
            save(kComplementary, Held::Boolean);
            if (const HRESULT hr = SetBoolean(constraint, kComplementary, s.complementary); FAILED(hr))
                return hr;
        }
        save(kFederation, Held::Integer);
        if (const HRESULT hr = SetInteger(frame, kFederation, s.federation); FAILED(hr)) return hr;
        if (s.allThresholds)
            for (const auto& [key, parameter] : {std::pair{kCurvatureThreshold.key, s.curvature},
                                                 std::pair{kDistanceThreshold.key, s.distance}}) {
                save(key, Held::Feature);
                if (const HRESULT hr = SetParameter(constraint, key, parameter); FAILED(hr)) return hr;
            }
    }
    const Key& deciding = s.allThresholds ? kAngularThreshold.key : kCurvatureThreshold.key;
    save(deciding, Held::Feature);
    return SetParameter(constraint, deciding, s.allThresholds ? s.angular : s.curvature);
}

// Updates the constraint holding the element, turns a bare entry of it into a constraint in place,
// or files a new constraint at the position (0 or n + 1: appended). A constraint made for the call
// goes again when it is not filed; the element moves under its constraint only once that is listed,
// so a constraint taken back never takes the element with it.
HRESULT Add(const Ext* ext, const Settings& s, int position)
{
    if (!s.element) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* list = kList.Resolve(access.get());
    if (!list) return E_FAIL;
    const int count = access->GetValueCount(list);
    const KVRPylEntries::Entry hit = KVRPylEntries::Locate(ext, kEntries, s.element);
    Undo undo;
    if (hit.component) return undo.Kept(Fill(hit.value, s, false, undo));
    if (!hit.position && (position < 0 || position > count + 1)) return E_FAIL;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(ext)));
    const KVRISpecObject_var c = factory ? factory->CreateMultiExtractConstraint() : KVRISpecObject_var();
    if (!c) return E_FAIL;
    undo.Made(c);
    if (Fill(c, s, true, undo) != S_OK) return E_FAIL;
    HRESULT hr = S_OK;
    if (hit.position)
        hr = Replace(ext, kList, c, hit.position);
    else if (position == 0 || position == count + 1)
        hr = Append(ext, kList, c);
    else
        hr = InsertAfter(ext, kList, c, position - 1);
    if (FAILED(hr)) return hr;
    undo.Keep();
    s.element->AddComponent(strWFXCompo, c.get(), strWFXCompo);
    return hr;
}
} // namespace

HRESULT Ext::AddMultiExtractConstraint(KVRISpecObject_var iElement, int iType, KVRBoolean iComplementary,
                                       int iFederation, KVRIKpvParm_var iCurvature, int iPosition)
{
    return Add(this, {iElement, iType, iComplementary, iFederation, iCurvature, {}, {}, false}, iPosition);
}

HRESULT Ext::AddMultiExtractConstraint(KVRISpecObject_var iElement, int iType, KVRBoolean iComplementary,
                                       int iFederation, KVRIKpvParm_var iDistance, KVRIKpvParm_var iAngular,
                                       KVRIKpvParm_var iCurvature, int iPosition)
{
    return Add(this, {iElement, iType, iComplementary, iFederation, iCurvature, iDistance, iAngular, true},
               iPosition);
}

HRESULT Ext::RemoveMultiExtractConstraint(int iPosition) { return RemoveAt(this, kList, iPosition); }

// The old element goes, when it is a B-rep selection, only once the new one is stored.
HRESULT Ext::ReplaceElement(KVRISpecObject_var iOldElement, KVRISpecObject_var iNewElement, int iPosition)
{
    const ConstraintAt at = ConstraintLookup(this, iPosition);
    if (!at.constraint) return E_FAIL;
    KVRISpecObject_var current;
    GetFeature(at.constraint.get(), kElement, current);
    if (iOldElement != current) return S_OK;
    const HRESULT hr = SetFeature(at.constraint.get(), kElement, iNewElement);
    if (FAILED(hr)) return hr;
    if (current && current != iNewElement && Query<KVRIYwBRep>(current.get()))
        KVRPylUtilitiesServices::Remove(current);
    return hr;
}

// --- the restricted interface ---

HRESULT PrivateExt::GetBanDomainMerging(KVRBoolean& oBan)
{
    return GetBoolean(this, kBan, oBan, EFailUnlessRead());
}

HRESULT PrivateExt::SetBanDomainMerging(const KVRBoolean& iBan) { return SetBoolean(this, kBan, iBan); }

namespace {
// The older boolean result type, found by name; null when the feature holds none.
KVRISpecAttrKey_var LegacyResultType(const KVRISpecAttrAccess_var& access)
{
    if (!access) return {};
    KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kLegacyResultType));
    return key && access->IsValuated(key.get()) ? key : KVRISpecAttrKey_var();
}
} // namespace

HRESULT PrivateExt::GetResultType(int& oType)
{
    oType = 0;
    const KVRISpecAttrAccess_var access = Access(this);
    if (const KVRISpecAttrKey_var legacy = LegacyResultType(access)) {
        oType = access->GetBoolean(legacy.get(), 0) == 1 ? 1 : 0;
        return S_OK;
    }
    return GetIntegerByName(this, kResultType, oType);
}

// The new value is written before the older one goes, so a refusal keeps the result type stored.
HRESULT PrivateExt::SetResultType(const int& iType)
{
    Undo undo;
    undo.SaveByName(this, kResultType, Held::Integer);
    const HRESULT hr = SetIntegerByName(this, kResultType, iType);
    if (FAILED(hr)) return hr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (const KVRISpecAttrKey_var legacy = LegacyResultType(access))
        if (const HRESULT unset = access->UnsetValue(legacy.get()); FAILED(unset)) return unset;
    undo.Keep();
    return hr;
}
