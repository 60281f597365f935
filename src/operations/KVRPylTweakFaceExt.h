#pragma once
// A tweak face ("WFXTweakFace"). Its two switches, of the mode and of the transformation kind, are
// one edit each: they write the new value, clear the inputs it does not use and make the default
// parameters (and direction) of those it does; when a step is refused, everything the switch did
// goes back, what it made for the call included, and the refused step's failure is returned.
// Replacing a parameter tells the container's dimension provider of the parameter it replaces.

#include "KVRIWFXTweakFace.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylExtension.h"

class KVRPylTweakFaceExt : public KVRIWFXTweakFace {
    KVRPYL_DECLARE_EXTENSION(KVRPylTweakFaceExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXTweakFace_METHODS)

    // Outside the interface: the switches' own writes of the created inputs (null clears).
    HRESULT SetOffset(const KVRIKpvParm_var& iOffset);
    HRESULT SetLength(const KVRIKpvParm_var& iLength);
    HRESULT SetAngle(const KVRIKpvParm_var& iAngle);
    HRESULT SetTranslateDir(const KVRIWFXDirection_var& iDirection);

private:
    using Getter = HRESULT (KVRPylTweakFaceExt::*)(KVRIKpvParm_var&);

    HRESULT SwitchMode(int mode, KVRPylAttr::Undo& undo);
    // The transformation switch, when `kind` is not the current one.
    HRESULT SwitchTransfoMode(int kind, KVRPylAttr::Undo& undo);
    HRESULT ReplaceParameter(const KVRPylAttr::Key& key, Getter current, const KVRIKpvParm_var& parameter,
                             KVRPylAttr::Undo& undo);
    // A new literal of `kind` named after `key` stored through ReplaceParameter; none without a
    // private factory or literal.
    HRESULT CreateParameter(const KVRPylAttr::Key& key, Getter current, KVRPylAttr::LiteralKind kind,
                            KVRPylAttr::Undo& undo);
    HRESULT CreateTranslateDir(KVRPylAttr::Undo& undo);
    HRESULT Clear(const KVRPylAttr::Key& key, KVRPylAttr::Undo& undo);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTweakFace, KVRPylTweakFaceExt)
