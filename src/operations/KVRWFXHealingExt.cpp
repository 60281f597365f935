#include "KVRWFXHealingExt.h"

#include "KVRPylAttr.h"
#include "KVRPylFirstElement.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXHealingExt, KVRIWFXHealing, TypeOfClass_CodeExtension,
                        KVRIWFXHealing::MetaObject(), "WFXHealing")
KVRPYL_BOA_CREATOR(KVRIWFXHealing, KVRWFXHealingExt)

using namespace KVRPylAttr;
using Ext = KVRWFXHealingExt;

namespace {
const Key kFixElements = WFX_KEY(Healing, FixElements);
const Key kVivEdges = WFX_KEY(Healing, VivEdges);
const Key kMergeDist = WFX_KEY(Healing, MergeDist);
const Key kDevUserG0 = WFX_KEY(Healing, DevUserG0);
const Key kDevUserG1 = WFX_KEY(Healing, DevUserG1);
const Key kTangencyAngle = WFX_KEY(Healing, TangencyAngle);
const Key kSharpnessAngle = WFX_KEY(Healing, SharpnessAngle);
const Key kCurvatureDev = WFX_KEY(Healing, CurvatureDev);
const Key kCanonicFree = WFX_KEY(Healing, CanonicFree);
const Key kContinuity = WFX_KEY(Healing, Continuity);
const Key kMode = WFX_KEY(Healing, Mode);
const Key kUnfreeze = WFX_KEY(Healing, Unfreeze);

// A mode never written reads as the healing's standard one.
constexpr int kUnvaluedMode = 100;

// The bodies to heal: the first one is followed by the notifier. The read and the edits answer
// through the platform's outcome codes, naming this class and the line of each outcome.
const KVRPylFirstElement::List kBodies{
    .key = WFX_KEY(Healing, BodyToHeal),
    .source = "KVRWFXHealingExt",
    .readEmptiesFirst = true,
    .read = {.failure = 464, .success = 478},
    .add = {.failure = 493, .success = 517},
    .remove = {.failure = 533, .success = 565},
    .set = {.failure = 581, .success = 611},
};

// The fixed elements and sharp edges: the caller's list emptied, then the entries that are there.
HRESULT ReadList(const Ext* self, const Key& key, KVRListValKVRISpecObject_var& out)
{
    out.RemoveAll();
    return GetList(self, key, out);
}

// A position the list does not hold has nothing to remove; a removal the store refuses is reported.
HRESULT RemoveEntry(const Ext* self, const Key& key, int position)
{
    const ListFrame list = ReachList(self, key);
    if (!list || !list.key) return E_FAIL;
    if (position < 1 || position > list.set->GetValueCount(list.key)) return S_OK;
    return list.set->RemoveValueAt(list.key, position);
}

// The caller's parameter as stored, a valued null included; E_FAIL when nothing is stored.
HRESULT ReadParameter(const Ext* self, const Key& key, KVRIKpvParm_var& out)
{
    out = nullptr;
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var stored = ReadFeature(self, key, hr, EFailUnlessRead(), read);
    if (!read) return E_FAIL;
    out = KVRIKpvParm_var(stored);
    return S_OK;
}
} // namespace

HRESULT Ext::GetBodiesToHeal(KVRListValKVRISpecObject_var& o)
{
    return KVRPylFirstElement::Read(this, kBodies, o);
}
HRESULT Ext::GetFixElements(KVRListValKVRISpecObject_var& o) { return ReadList(this, kFixElements, o); }
HRESULT Ext::GetVivEdges(KVRListValKVRISpecObject_var& o) { return ReadList(this, kVivEdges, o); }

HRESULT Ext::AddFixElement(const KVRISpecObject_var& i) { return Append(this, kFixElements, i); }
HRESULT Ext::AddVivEdge(const KVRISpecObject_var& i) { return Append(this, kVivEdges, i); }
HRESULT Ext::RemoveFixElement(int i) { return RemoveEntry(this, kFixElements, i); }
HRESULT Ext::RemoveVivEdge(int i) { return RemoveEntry(this, kVivEdges, i); }

HRESULT Ext::AddBodyToHeal(const KVRISpecObject_var& i) { return KVRPylFirstElement::Add(this, kBodies, i); }
HRESULT Ext::RemoveBodyToHeal(int i) { return KVRPylFirstElement::Remove(this, kBodies, i); }
HRESULT Ext::SetBodyToHeal(int p, const KVRISpecObject_var& i)
{
    return KVRPylFirstElement::Set(this, kBodies, p, i);
}

HRESULT Ext::GetMergeDist(KVRIKpvParm_var& o) { return ReadParameter(this, kMergeDist, o); }
HRESULT Ext::SetMergeDist(const KVRIKpvParm_var& i) { return SetParameter(this, kMergeDist, i); }
HRESULT Ext::GetTangencyAngle(KVRIKpvParm_var& o) { return ReadParameter(this, kTangencyAngle, o); }
HRESULT Ext::SetTangencyAngle(const KVRIKpvParm_var& i) { return SetParameter(this, kTangencyAngle, i); }
HRESULT Ext::GetCurvatureDev(KVRIKpvParm_var& o) { return ReadParameter(this, kCurvatureDev, o); }
HRESULT Ext::SetCurvatureDev(const KVRIKpvParm_var& i) { return SetParameter(this, kCurvatureDev, i); }
HRESULT Ext::GetDevUserG0(KVRIKpvParm_var& o) { return ReadParameter(this, kDevUserG0, o); }
HRESULT Ext::SetDevUserG0(const KVRIKpvParm_var& i) { return SetParameter(this, kDevUserG0, i); }
HRESULT Ext::GetDevUserG1(KVRIKpvParm_var& o) { return ReadParameter(this, kDevUserG1, o); }
HRESULT Ext::SetDevUserG1(const KVRIKpvParm_var& i) { return SetParameter(this, kDevUserG1, i); }
HRESULT Ext::GetSharpnessAngle(KVRIKpvParm_var& o) { return ReadParameter(this, kSharpnessAngle, o); }
HRESULT Ext::SetSharpnessAngle(const KVRIKpvParm_var& i) { return SetParameter(this, kSharpnessAngle, i); }

HRESULT Ext::GetCanonicFree(int& o) { return GetInteger(this, kCanonicFree, o); }
HRESULT Ext::SetCanonicFree(int i) { return SetInteger(this, kCanonicFree, i); }
HRESULT Ext::GetContinuity(int& o) { return GetInteger(this, kContinuity, o); }
HRESULT Ext::SetContinuity(int i) { return SetInteger(this, kContinuity, i); }
HRESULT Ext::GetMode(int& o) { return GetInteger(this, kMode, o, DefaultsTo(kUnvaluedMode)); }
HRESULT Ext::SetMode(int i) { return SetInteger(this, kMode, i); }

HRESULT Ext::SetUnfreeze(int i) { return SetInteger(this, kUnfreeze, i); }
// Unlike the other settings, "Unfreeze" tells a reading of nothing stored from a stored 0; the
// caller's value stays only when the feature cannot be read at all.
HRESULT Ext::GetUnfreeze(int& o)
{
    if (!Access(this)) return E_FAIL;
    return GetInteger(this, kUnfreeze, o, EFailUnlessRead());
}
