#pragma once
// The optional thresholds: a knowledge parameter held in an attribute, with its value, the parameter
// itself and an activity kept in two places that go together: the parameter's own activity (what
// the activity test reports) and the attribute's activity flag. Every feature with such a threshold
// runs the same accessors; a row of ThresholdRule states where an owner differs.
//
// The threshold's attribute may sit on the extended feature or on one of its sub-features (a
// constraint at a position): an Owner names both the extension that runs the method and what holds
// the attribute, and a holder that is missing means the threshold cannot be reached there.
//
// The accessors that need another one are handed the class's own method (a parameter read, the
// activation switch), so that a class states each of them once.

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

namespace KVRPylThreshold {

// Whose update flag is set to 0 after a threshold is switched off.
enum class UpdateFlagOn {
    Feature,    // the extended feature
    Constraint, // the sub-feature that holds the threshold
    None,
};

// When switching off writes the attribute's flag 0 (before anything is compared).
enum class FlagOff {
    OnChange, // only when it holds another flag
    Always,   // on every call that switches off
};

struct ThresholdRule {
    FlagOff flagOff;
    UpdateFlagOn update;
    // Where no threshold can be reached (no holder, or a holder without access): the answer of the
    // activation switch, and that of the activity test, which reads FALSE.
    HRESULT outOfRange;
    HRESULT testOutOfRange;
};

// Rows: owners only add theirs.
inline constexpr ThresholdRule kCurveSmooth{FlagOff::OnChange, UpdateFlagOn::Feature, E_FAIL, E_FAIL};
inline constexpr ThresholdRule kExtract{FlagOff::Always, UpdateFlagOn::Feature, E_FAIL, S_OK};
inline constexpr ThresholdRule kMultiExtractConstraint{FlagOff::Always, UpdateFlagOn::Constraint, E_FAIL,
                                                       S_OK};

// One threshold: its attribute, what its value store writes, and its owner's rule.
struct Threshold {
    KVRPylAttr::Key key;
    KVRPylAttr::StoredMagnitude magnitude;
    const ThresholdRule& rule;
};

// The extension whose method runs, and what holds the threshold's attribute: the extension itself
// (that is, its feature) or a sub-feature; null where nothing holds one (a position out of range).
struct Owner {
    const KVRBaseUnknown* ext;
    const KVRBaseUnknown* holder;
};
// A threshold on the extended feature itself.
inline Owner Own(const KVRBaseUnknown* ext) { return {ext, ext}; }

// TRUE when the stored parameter exists and is enabled.
inline bool IsEnabled(const KVRIKpvParm_var& parameter)
{
    return parameter && parameter->IsEnabled() == KVRKpv::True;
}

// The feature whose update flag a switch-off clears, as the rule names it; null for none.
inline const KVRBaseUnknown* UpdateFlagged(const Owner& owner, UpdateFlagOn on)
{
    switch (on) {
    case UpdateFlagOn::Feature:
        return KVRPylAttr::Feature(owner.ext);
    case UpdateFlagOn::Constraint:
        return KVRPylAttr::Feature(owner.holder);
    case UpdateFlagOn::None:
        break;
    }
    return nullptr;
}

// Sets the attribute's flag to `flag` unless it already holds it; false without access.
bool SetFlagOnChange(const KVRBaseUnknown* holder, const KVRPylAttr::Key& key, int flag);

// The parameter read: the out handle is cleared, then the stored parameter; E_FAIL when none is read.
inline HRESULT GetParameter(const Owner& owner, const Threshold& t, KVRIKpvParm_var& out)
{
    out = nullptr;
    if (!owner.holder) return E_FAIL;
    return KVRPylAttr::GetParameter(owner.holder, t.key, out, KVRPylAttr::EFailUnlessRead());
}

// The value getter: 0.0 first, then the stored parameter's value in its stored unit; E_FAIL when the
// parameter getter fails or the parameter has no stored-unit view.
HRESULT StoredValue(HRESULT got, const KVRIKpvParm_var& parameter, double& out);
template <class GetParameterFn> HRESULT GetValue(double& out, GetParameterFn parameter)
{
    out = 0.0;
    KVRIKpvParm_var stored;
    const HRESULT got = parameter(stored);
    return StoredValue(got, stored, out);
}

// The value store: the holder's attribute set updates the literal or creates one; its result, E_FAIL
// without a holder, its access or its set.
inline HRESULT SetValue(const Owner& owner, const Threshold& t, double value)
{
    if (!owner.holder) return E_FAIL;
    return KVRPylAttr::StoreValue(owner.holder, t.key, value, t.magnitude);
}

// The activity test: FALSE first, then whether the parameter the class's own read gives is enabled.
template <class GetParameterFn>
HRESULT IsActive(const Owner& owner, const Threshold& t, KVRBoolean& out, GetParameterFn parameter)
{
    out = FALSE;
    if (!owner.holder || !KVRPylAttr::Access(owner.holder)) return t.rule.testOutOfRange;
    KVRIKpvParm_var stored;
    parameter(stored);
    out = IsEnabled(stored) ? TRUE : FALSE;
    return S_OK;
}

// Switches the threshold on or off; `parameter` is the class's own parameter read, asked afresh at
// each step. Switching off writes the flag 0 first, whatever is compared after.
template <class GetParameterFn>
HRESULT SetActivity(const Owner& owner, const Threshold& t, bool on, GetParameterFn parameter)
{
    const ThresholdRule& rule = t.rule;
    if (!owner.holder || !KVRPylAttr::Access(owner.holder)) return rule.outOfRange;
    if (!on) {
        if (rule.flagOff == FlagOff::Always)
            KVRPylAttr::SetActivity(owner.holder, t.key, 0);
        else
            SetFlagOnChange(owner.holder, t.key, 0);
    }
    KVRIKpvParm_var stored;
    parameter(stored);
    if (IsEnabled(stored) == on) return S_OK;
    if (on) {
        SetFlagOnChange(owner.holder, t.key, 1);
        stored = nullptr;
        parameter(stored);
        if (stored) stored->SetEnabled(KVRKpv::True);
        return S_OK;
    }
    stored = nullptr;
    parameter(stored);
    if (stored) stored->SetEnabled(KVRKpv::False);
    if (const KVRISpecObject_var feature =
            KVRPylAttr::Query<KVRISpecObject>(UpdateFlagged(owner, rule.update)))
        feature->SetUpdateFlag(0);
    return S_OK;
}

// Stores `value` after applying its activity to the parameter stored so far (`activate` is the
// class's own activation switch; its result is not looked at); a store the holder refuses puts that
// parameter's activity and the attribute's flag back (the update flag stays set: it only asks for
// an update). A null value is stored as it comes, no activity touched. E_FAIL without a holder.
template <class ActivateFn>
HRESULT SetParameter(const Owner& owner, const Threshold& t, const KVRIKpvParm_var& value,
                     ActivateFn activate)
{
    if (!owner.holder) return E_FAIL;
    KVRPylAttr::Undo undo;
    if (value) {
        KVRIKpvParm_var stored;
        KVRPylAttr::GetParameter(owner.holder, t.key, stored);
        undo.SaveParameter(stored);
        undo.SaveActivity(owner.holder, t.key);
        activate(value->IsEnabled() == KVRKpv::True);
    }
    return undo.Kept(KVRPylAttr::SetParameter(owner.holder, t.key, value));
}

} // namespace KVRPylThreshold

// The accessors of a threshold held by the extended feature itself, as methods of `Class`: its value,
// its parameter and its value store; the key `k<Name>` is a Threshold of the class.
#define KVRPYL_THRESHOLD_VALUE_METHODS(Class, Name)                                                          \
    HRESULT Class::Get##Name##Value(double& o)                                                               \
    {                                                                                                        \
        return KVRPylThreshold::GetValue(o, [this](KVRIKpvParm_var& p) { return Get##Name(p); });            \
    }                                                                                                        \
    HRESULT Class::Get##Name(KVRIKpvParm_var& o)                                                             \
    {                                                                                                        \
        return KVRPylThreshold::GetParameter(KVRPylThreshold::Own(this), k##Name, o);                        \
    }                                                                                                        \
    HRESULT Class::Set##Name##Value(double i)                                                                \
    {                                                                                                        \
        return KVRPylThreshold::SetValue(KVRPylThreshold::Own(this), k##Name, i);                            \
    }

// The same for a threshold that can be switched off: the parameter setter follows its activity, and
// the activity test and switch read and write the parameter's enabled state.
#define KVRPYL_SWITCHED_THRESHOLD_METHODS(Class, Name, TestMethod, SwitchMethod)                             \
    HRESULT Class::Set##Name(KVRIKpvParm_var i)                                                              \
    {                                                                                                        \
        return KVRPylThreshold::SetParameter(KVRPylThreshold::Own(this), k##Name, i,                         \
                                             [this](bool on) { SwitchMethod(on ? TRUE : FALSE); });          \
    }                                                                                                        \
    HRESULT Class::TestMethod(KVRBoolean& o)                                                                 \
    {                                                                                                        \
        return KVRPylThreshold::IsActive(KVRPylThreshold::Own(this), k##Name, o,                             \
                                         [this](KVRIKpvParm_var& p) { Get##Name(p); });                      \
    }                                                                                                        \
    HRESULT Class::SwitchMethod(KVRBoolean i)                                                                \
    {                                                                                                        \
        return KVRPylThreshold::SetActivity(KVRPylThreshold::Own(this), k##Name, i != 0,                     \
                                            [this](KVRIKpvParm_var& p) { Get##Name(p); });                   \
    }
