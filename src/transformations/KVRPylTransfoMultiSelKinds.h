#pragma once
// What differs between the six transformation kinds' multi-selection access: the feature interface,
// the inputs GetInputs lists, the definition the consistency check reads (a failing read of the
// reference operation ends the check), and the reference strength by container version.

#include "KVRIWFXAffinity.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTranslate.h"
#include "KVRPylTransfoMultiSel.h"

namespace KVRPylTransfoMSKind {

using KVRPylTransfoMS::Definition;
using KVRPylTransfoMS::Strength;

// A kind's feature interface and its reference strength in version 0 and in later versions.
template <class I, Strength Version0, Strength Later> struct KindOf : KVRPylTransfoMS::SingleInput<I> {
    using Interface = I;
    static Strength StrengthFor(int version) { return version == 0 ? Version0 : Later; }
    // Kinds without modes compare every operation in mode 0.
    static int Mode(Interface&) { return 0; }
};

// What every kind states: the inputs GetInputs appends, and the definition the check reads.
#define KVRPYL_TRANSFO_MS_KIND_METHODS                                                                       \
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);                      \
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);

// Translate lists and compares by its mode (GetType): 0 direction and distance, 1 two points,
// 2 coordinates in a reference axis system.
struct Translate : KindOf<KVRIWFXTranslate, Strength::Full, Strength::Identity> {
    static int Mode(Interface& feature);
    KVRPYL_TRANSFO_MS_KIND_METHODS
};
// Rotate lists by its definition set but compares only its axis and angle value.
struct Rotate : KindOf<KVRIWFXRotate, Strength::Full, Strength::BRepIdentity> {
    KVRPYL_TRANSFO_MS_KIND_METHODS
};
struct Symmetry : KindOf<KVRIWFXSymmetry, Strength::Full, Strength::BRepIdentity> {
    KVRPYL_TRANSFO_MS_KIND_METHODS
};
struct Scaling : KindOf<KVRIWFXScaling, Strength::Full, Strength::Identity> {
    KVRPYL_TRANSFO_MS_KIND_METHODS
};
struct Affinity : KindOf<KVRIWFXAffinity, Strength::Full, Strength::Identity> {
    KVRPYL_TRANSFO_MS_KIND_METHODS
};
struct AxisToAxis : KindOf<KVRIWFXAxisToAxis, Strength::Identity, Strength::Identity> {
    KVRPYL_TRANSFO_MS_KIND_METHODS
};

} // namespace KVRPylTransfoMSKind
