// The explicit sweep's positioned profile: the link between it and the positioning inputs, and the
// settings of its KVRIWFXPositionTransfo shown through the sweep.

#include "KVRIWFXPositionTransfo.h"
#include "KVRPylSweepKind.h"
#include "KVRWFXSweepUnspecExt.h"

namespace Kind = KVRPylSweepKind;
using Ext = KVRWFXSweepUnspecExt;
using KVRPylAttr::Key;

namespace {

const Key kPositionedProfile = WFX_KEY(SweepUnspec, PositionedProfile);
const Key kPositioningInputs = WFX_KEY(SweepUnspec, PositioningInputs);
const Key kProfileInputs = WFX_KEY(PositionTransfo, PositioningInputs);

// Points the positioned profile at the positioning inputs.
HRESULT LinkToInputs(const KVRISpecObject_var& positioned, const KVRISpecObject_var& inputs)
{
    const Kind::Reach reach = Kind::ReachOn(positioned, kProfileInputs, true);
    if (!reach.access || !reach.set) return E_FAIL;
    return reach.set->SetSpecObject(reach.key, inputs, 0);
}

// How a forwarder passes a call on to the positioned profile.
enum class Cast {
    Raises,          // taken to be a positioning: another kind raises the null-handle error
    TestedGivesRead, // asked; without the interface, what GetPositionedProfile gave
    TestedFails,     // asked; without the interface, E_FAIL
};
struct Forwarding {
    int first = 0, last = 0;     // the indexes passed on; 0, 0: any
    bool refusesOutside = false; // a setter's index outside them fails, writing nothing
    Cast cast = Cast::Raises;
};
constexpr Forwarding kAnyIndex{};
constexpr Forwarding kLengths{1, 4};
constexpr Forwarding kLengthWrites{1, 4, true};
constexpr Forwarding kAngles{1, 2};
constexpr Forwarding kAngleWrites{1, 2, true};
constexpr Forwarding kTestedGivesRead{0, 0, false, Cast::TestedGivesRead};
constexpr Forwarding kTestedFails{0, 0, false, Cast::TestedFails};

// The one body of the positioned profile's forwarders: reads the profile (which may migrate the
// sweep), then hands `call` its positioning. Without a profile, what GetPositionedProfile gave; an
// index outside the range passes nothing on.
template <class Call> HRESULT Forward(Ext* ext, const Forwarding& how, int index, Call call)
{
    KVRISpecObject_var positioned;
    const HRESULT read = ext->GetPositionedProfile(positioned);
    if (how.cast != Cast::Raises) {
        const KVRIWFXPositionTransfo_var positioning =
            KVRPylAttr::Query<KVRIWFXPositionTransfo>(positioned.get());
        if (!positioning) return how.cast == Cast::TestedFails ? E_FAIL : read;
        return call(positioning);
    }
    if (FAILED(read)) return read;
    if (how.first != 0 && (index < how.first || index > how.last)) return how.refusesOutside ? E_FAIL : read;
    return call(KVRPylAttr::Query<KVRIWFXPositionTransfo>(positioned.get()));
}

} // namespace

HRESULT Ext::GetPositionedProfile(KVRISpecObject_var& o)
{
    o = nullptr;
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    if (!typeObject || !KVRPylAttr::Access(typeObject.get())) return E_FAIL;
    KVRISpecObject_var inputs;
    GetPositioningInputs(inputs);
    return Kind::GetFeatureOn(typeObject, kPositionedProfile, o);
}

// Never migrates: a profile set before the positioning inputs exist is linked when they are made.
HRESULT Ext::SetPositionedProfile(KVRISpecObject_var i)
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    if (!typeObject || !i) return E_FAIL;
    const Kind::Reach reach = Kind::ReachOn(typeObject, kPositionedProfile, true);
    if (!reach.access || !reach.set) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(typeObject.get(), kPositionedProfile, Kind::Held::Feature);
    const HRESULT stored = reach.set->SetSpecObject(reach.key, i, 0);
    if (stored != S_OK) return stored;
    const KVRISpecObject_var inputs = StoredPositioningInputs();
    if (!inputs) return undo.Kept(S_OK);
    // A profile that cannot be linked is not kept: it would place the profile without the inputs.
    return undo.Kept(LinkToInputs(i, inputs));
}

HRESULT Ext::SetPositioningInputs(const KVRISpecObject_var& iInputs)
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    if (!typeObject || !iInputs) return E_FAIL;
    const Kind::Reach reach = Kind::ReachOn(typeObject, kPositioningInputs, true);
    if (!reach.access || !reach.set) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(typeObject.get(), kPositioningInputs, Kind::Held::Feature);
    if (reach.set->SetSpecObject(reach.key, iInputs, 0) != S_OK) return E_FAIL;
    KVRISpecObject_var positioned;
    GetPositionedProfile(positioned);
    // Without a positioned profile the inputs stay, for the profile to be linked to when it comes.
    if (!positioned) {
        undo.Keep();
        return E_FAIL;
    }
    // Inputs the positioned profile cannot be linked to are not kept: both refer to the same ones.
    return undo.Kept(LinkToInputs(positioned, iInputs));
}

HRESULT Ext::GetPositionMode(int& o)
{
    o = 0;
    return Forward(this, kTestedGivesRead, 0, [&](auto p) { return p->GetMode(o); });
}
HRESULT Ext::SetPositionMode(int i)
{
    int current = 0;
    if (GetPositionMode(current) == S_OK && current == i) return S_OK;
    return Forward(this, kTestedGivesRead, 0, [&](auto p) { return p->SetMode(i); });
}

HRESULT Ext::GetLengthPosi(KVRIKpvParm_var& o, int iIndex)
{
    o = nullptr;
    return Forward(this, kLengths, iIndex, [&](auto p) { return p->GetLengthPosi(o, iIndex); });
}
HRESULT Ext::SetLengthPosiValue(double i, int iIndex)
{
    return Forward(this, kLengthWrites, iIndex, [&](auto p) { return p->SetLengthPosiValue(i, iIndex); });
}
HRESULT Ext::SetLengthPosi(KVRIKpvParm_var i, int iIndex)
{
    return Forward(this, kLengthWrites, iIndex, [&](auto p) { return p->SetLengthPosi(i, iIndex); });
}
HRESULT Ext::GetLengthPosiCount(int& o)
{
    o = 0;
    return Forward(this, kAnyIndex, 0, [&](auto p) { return p->GetLengthPosiCount(o); });
}
HRESULT Ext::GetAnglePosi(KVRIKpvParm_var& o, int iIndex)
{
    o = nullptr;
    return Forward(this, kAngles, iIndex, [&](auto p) { return p->GetAnglePosi(o, iIndex); });
}
HRESULT Ext::SetAnglePosiValue(double i, int iIndex)
{
    return Forward(this, kAngleWrites, iIndex, [&](auto p) { return p->SetAnglePosiValue(i, iIndex); });
}
HRESULT Ext::SetAnglePosi(KVRIKpvParm_var i, int iIndex)
{
    return Forward(this, kAngleWrites, iIndex, [&](auto p) { return p->SetAnglePosi(i, iIndex); });
}
HRESULT Ext::GetAnglePosiCount(int& o)
{
    o = 0;
    return Forward(this, kAnyIndex, 0, [&](auto p) { return p->GetAnglePosiCount(o); });
}

// Without a positioned profile the swap getters keep the caller's value.
HRESULT Ext::GetFirstSwapAxesPosi(int& o) { return GetSwapAxesPosi(o, 1); }
HRESULT Ext::GetSwapAxesPosi(int& o, int iIndex)
{
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->GetSwapAxesPosi(o, iIndex); });
}
HRESULT Ext::SetFirstSwapAxesPosi(int i) { return SetSwapAxesPosi(i, 1); }
HRESULT Ext::SetSwapAxesPosi(int i, int iIndex)
{
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->SetSwapAxesPosi(i, iIndex); });
}

HRESULT Ext::GetFirstPointPosi(KVRISpecObject_var& o) { return GetPointPosi(o, 1); }
HRESULT Ext::GetPointPosi(KVRISpecObject_var& o, int iIndex)
{
    o = nullptr;
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->GetPointPosi(o, iIndex); });
}
HRESULT Ext::SetFirstPointPosi(KVRISpecObject_var i) { return SetPointPosi(i, 1); }
HRESULT Ext::SetPointPosi(KVRISpecObject_var i, int iIndex)
{
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->SetPointPosi(i, iIndex); });
}

HRESULT Ext::GetFirstDirectionPosi(KVRIWFXDirection_var& o) { return GetDirectionPosi(o, 1); }
HRESULT Ext::GetDirectionPosi(KVRIWFXDirection_var& o, int iIndex)
{
    o = nullptr;
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->GetDirectionPosi(o, iIndex); });
}
HRESULT Ext::SetFirstDirectionPosi(KVRIWFXDirection_var i) { return SetDirectionPosi(i, 1); }
HRESULT Ext::SetDirectionPosi(KVRIWFXDirection_var i, int iIndex)
{
    return Forward(this, kAnyIndex, iIndex, [&](auto p) { return p->SetDirectionPosi(i, iIndex); });
}

HRESULT Ext::GetInitialDirCompMode(int& o)
{
    o = 0;
    return Forward(this, kTestedFails, 0, [&](auto p) { return p->GetInitialDirCompMode(o); });
}
HRESULT Ext::SetInitialDirCompMode(int i)
{
    return Forward(this, kTestedFails, 0, [&](auto p) { return p->SetInitialDirCompMode(i); });
}
