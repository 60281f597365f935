#pragma once
// The activity of an optional threshold, kept in two places that go together: the parameter's own
// activity (what the activity getter reports) and the attribute's activity flag. Every feature with
// such a threshold runs the same rule; a row of ThresholdRule states where an owner differs.

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

namespace KVRPylThreshold {

// Whose update flag is set to 0 after a threshold is switched off.
enum class UpdateFlagOn {
    Feature, // the extended feature
    None,
};

struct ThresholdRule {
    bool clearsFlagWhenOff; // switching off clears the attribute's flag first, whatever changes after
    UpdateFlagOn update;
    HRESULT outOfRange; // the answer for a threshold the owner does not hold
};

// Rows: owners only add theirs.
inline constexpr ThresholdRule kCurveSmooth{true, UpdateFlagOn::Feature, E_FAIL};

// TRUE when the stored parameter exists and is enabled.
inline bool IsEnabled(const KVRIKpvParm_var& parameter)
{
    return parameter && parameter->IsEnabled() == KVRKpv::True;
}

// Sets the attribute's flag to `flag` unless it already holds it; false without access.
bool SetFlagOnChange(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, int flag);

// Switches the threshold on `key` on or off; `parameter` is the class's own parameter getter, read
// afresh at each step. E_FAIL without access.
template <class GetParameter>
HRESULT SetActivity(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, bool on, const ThresholdRule& rule,
                    GetParameter parameter)
{
    if (!KVRPylAttr::Access(ext)) return E_FAIL;
    if (!on && rule.clearsFlagWhenOff) SetFlagOnChange(ext, key, 0);
    KVRIKpvParm_var stored;
    parameter(stored);
    if (IsEnabled(stored) == on) return S_OK;
    if (on) {
        SetFlagOnChange(ext, key, 1);
        stored = nullptr;
        parameter(stored);
        if (stored) stored->SetEnabled(KVRKpv::True);
        return S_OK;
    }
    stored = nullptr;
    parameter(stored);
    if (stored) stored->SetEnabled(KVRKpv::False);
    if (rule.update == UpdateFlagOn::Feature)
        if (const KVRISpecObject_var feature = KVRISpecObject_var(KVRPylAttr::Feature(ext)))
            feature->SetUpdateFlag(0);
    return S_OK;
}

// Stores `value` on `key` after applying its activity to the parameter stored so far; a store the
// feature refuses puts that parameter's activity and the attribute's flag back (the update flag
// stays set: it only asks for an update).
template <class SetActivityFn>
HRESULT SetParameter(const KVRBaseUnknown* ext, const KVRPylAttr::Key& key, const KVRIKpvParm_var& value,
                     SetActivityFn setActivity)
{
    KVRPylAttr::Undo undo;
    if (value) {
        KVRIKpvParm_var stored;
        KVRPylAttr::GetParameter(ext, key, stored);
        undo.SaveParameter(stored);
        undo.SaveActivity(ext, key);
        setActivity(value->IsEnabled() == KVRKpv::True);
    }
    return undo.Kept(KVRPylAttr::SetParameter(ext, key, value));
}

// The value getter: 0.0 first, then the stored parameter's value in its stored unit; E_FAIL when the
// parameter getter fails or the parameter has no stored-unit view.
HRESULT StoredValue(HRESULT got, const KVRIKpvParm_var& parameter, double& out);

} // namespace KVRPylThreshold
