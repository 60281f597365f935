#pragma once
// The mid-surface's feature interface.
//
// What the class keeps consistent: a creation or computation mode empties the input lists the mode
// does not use, clears the parameters it does not use and makes, on demand, those it uses (each kind
// of parameter with its own name, default, range and step); any creation mode but 0 marks the
// feature as one the older product generation cannot read; a limiting mid-surface locks the offset
// ratio at one half; a face pair is a sub-feature of its own, appended whole or not at all.

#include "KVRIWFXMidSurface.h"
#include "KVRPylAttr.h"
#include "KVRPylExtension.h"

#include <span>

namespace KVRPylAttr {
class Undo;
}

class KVRWFXMidSurfaceExt : public KVRIWFXMidSurface {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMidSurfaceExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXMidSurface_METHODS)

    // Writes Offset, which the interface reads but does not set; as SetOffsetRatio.
    HRESULT SetOffset(const KVRIKpvParm_var& iOffset);
    // A new literal for parameter kind 1 (the offset ratio), 2 (the offset) or 3 (the threshold),
    // named after its attribute, with its default and its own range bounded and stepped; it is not
    // attached. E_FAIL without a private factory, for another kind or when no literal is made;
    // E_FAIL too, with the literal handed out all the same, when it gives no range to bound.
    HRESULT CreateMidSurfaceParameter(KVRIKpvParm_var& oParameter, const int& iKind);

    // One step of a mode's cascade.
    enum class Action { EmptyFacesToOffset, EmptyFacePairs, FreeLimit, Clear, Ensure };
    struct Step {
        Action action;
        int kind = 0; // the parameter cleared or ensured
    };

private:
    // Writes the mode on change; with `marks`, marks a mode other than 0 for the older generation,
    // also without access. The mode's steps run only once the mode stands, every one of them; the
    // first that fails gives the result.
    HRESULT SetMode(const KVRPylAttr::Key& key, int mode, bool marks, std::span<const Step> steps);
    HRESULT Run(const Step& step);
    // Reads the parameter of `kind`; when there is none, makes one and writes it. The literal is
    // written also when its range could not be bounded, and deleted again when not kept.
    HRESULT EnsureParameter(int kind);
    // The pair at `position` (null when none stands there), S_OK; E_FAIL without access, attribute
    // set or key.
    HRESULT PairAt(int position, KVRISpecObject_var& oPair) const;
    // Writes Face1 then Face2 of `pair`; a refused Face2 puts Face1 back (through `undo`).
    static HRESULT WriteFaces(KVRPylAttr::Undo& undo, const KVRISpecObject_var& pair,
                              const KVRISpecObject_var& iFace1, const KVRISpecObject_var& iFace2);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMidSurface, KVRWFXMidSurfaceExt)
