#pragma once
// The kind switch of the features that keep their kind's inputs on a type object (a circle, a sweep,
// a fillet): the kind code in one attribute, the type object in another. A real change makes a new
// type object through the feature's private factory, hands the old one to the feature's input
// manager, then stores the new type object and only then the code, so the code never names a kind
// whose type object is not stored. A write the store refuses leaves the feature as it was and the
// new type object goes again; what the input manager was told stays told (it has no call to take a
// transfer back).

#include "KVRIWFXFactory.h"
#include "KVRPylAttrUndo.h"

#include <functional>

namespace KVRPylKindSwitch {

// What differs between the features switched here.
struct Kind {
    KVRPylAttr::Key type;
    KVRPylAttr::Key typeObject;
    // The private factory's creator of a type object for a code.
    KVRISpecObject_var (KVRIWFXPrivateFactory::*create)(int code);
    // The type object is written through the feature's attribute set rather than its access.
    bool throughAttrSet = false;
};

// A feature's own steps, run once the new type object exists and before the old one is handed over;
// they record into the switch's undo so that a refusal later takes them back too.
using Prepare = std::function<void(KVRISpecAttrAccess* access, const KVRISpecObject_var& oldObject,
                                   const KVRISpecObject_var& newObject, KVRPylAttr::Undo& undo)>;

enum class Outcome {
    Unchanged, // the code was stored already, or no type object could be had: nothing written
    Switched,  // the new type object and the code are stored
    Refused,   // no access, or a key or write the store refused: the feature is as it was
};

// Switches the feature `ext` extends to `code`. S_OK when the code is stored already; without access
// E_FAIL; without a factory or a new type object the lookup's failure or E_FAIL; a refused key or
// write its failure (E_FAIL for a key); else the lookup's result.
HRESULT Switch(const KVRBaseUnknown* ext, const Kind& kind, int code, Outcome& outcome,
               const Prepare& prepare = {});

} // namespace KVRPylKindSwitch
