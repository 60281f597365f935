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

// Kinds without modes compare every operation in mode 0.
struct NoModes {
    template <class I> static int Mode(I&) { return 0; }
};

// By GetType: 0 direction and distance, 1 two points, 2 coordinates in a reference axis system.
struct Translate {
    using Interface = KVRIWFXTranslate;
    static int Mode(Interface& feature);
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int version) { return version == 0 ? Strength::Full : Strength::Identity; }
};

// The definition set is not compared: only the axis and the angle value.
struct Rotate : NoModes {
    using Interface = KVRIWFXRotate;
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int version)
    {
        return version == 0 ? Strength::Full : Strength::BRepIdentity;
    }
};

struct Symmetry : NoModes {
    using Interface = KVRIWFXSymmetry;
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int version)
    {
        return version == 0 ? Strength::Full : Strength::BRepIdentity;
    }
};

struct Scaling : NoModes {
    using Interface = KVRIWFXScaling;
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int version) { return version == 0 ? Strength::Full : Strength::Identity; }
};

struct Affinity : NoModes {
    using Interface = KVRIWFXAffinity;
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int version) { return version == 0 ? Strength::Full : Strength::Identity; }
};

struct AxisToAxis : NoModes {
    using Interface = KVRIWFXAxisToAxis;
    static void AppendInputs(Interface& feature, KVRListValKVRISpecObject_var& inputs);
    static HRESULT Read(Interface& feature, int version, bool reference, Definition& definition);
    static Strength StrengthFor(int) { return Strength::Identity; }
};

} // namespace KVRPylTransfoMSKind
