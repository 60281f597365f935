#pragma once
// Host-side API of the services a surface calls on the features it makes for itself: datum copies,
// the procedural view, the update journal, the datum preference, and the ranges its parameters
// receive. What is attached to a feature goes with it; the switches are cleared by ResetFaults.

#include "KVRIParmRange.h"
#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// Makes the feature answer KVRIWFXDatum. MakeDatum is journaled as "KVRIWFXDatum::MakeDatum" (the
// mode) and appends the datum copy, a new feature of the same late type named "<name>.Datum"
// answering KVRIWFXProceduralView when the feature does; with `makesCopy` false it appends nothing.
// PlaceDatum is journaled as "KVRIWFXDatum::PlaceDatum" (the list's size). The feature is the
// subject of both.
void AttachDatum(const KVRISpecObject_var& feature, bool makesCopy = true);
// Makes the feature answer KVRIWFXProceduralView; AddToProceduralView is journaled as
// "KVRIWFXProceduralView::AddToProceduralView" (parent name or "null", mode, before name or "null")
// with the feature for subject.
void AttachProceduralView(const KVRISpecObject_var& feature);

// The component "KVRTqbPartInfrastructurePreferencesCtrl": its GetDatumMode answers `mode` and is
// journaled as "KVRITqaPartInfrastructurePreferencesAtt::GetDatumMode". Without a call (or after
// ResetFaults) the component cannot be instantiated.
void SetDatumPreference(int mode);
// Whether the update journal is active (off by default).
void SetUpdateJournalActive(bool on);

// The range last applied to a literal, or its own once GetRange made it; null when it has neither.
const kvr::RangeRecord* AppliedRange(const KVRBaseUnknown_var& parameter);
// Fault switch: KVRIKpvParm::GetRange gives null on every literal (cleared by ResetFaults).
void SetGetRangeGivesNull(bool on);

} // namespace KVRPlatformTest
