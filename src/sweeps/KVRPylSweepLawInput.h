#pragma once
// Value-or-law inputs of a sweep: a dimension held as a list of knowledge parameters (the values),
// one or two law features, integer law types and boolean law inversions, all on one sub-feature
// (as a rule the kind's type object).
//
// Law types: 0 and 1 one value, 2 and 3 a start and an end value, 4 a law feature. A single law
// keeps its start at position 1 and its end at 2. A law pair keeps the first start at 1, the second
// start at 2, the first end at 3 and the second end at 4; a law of type 4 keeps its feature in its
// law attribute, and its positions hold a copy of another given value so that the list has no holes.
//
// One engine serves every such input; a descriptor names its attributes and the variants of its
// kind. Each kind method is one call naming the input and the role. A setter of several writes that
// is refused part-way returns the refusal with what it wrote before put back.

#include "KVRIKpvLaw.h"
#include "KVRPylSweepKind.h"

namespace KVRPylSweepLawInput {

using KVRPylAttr::Key;

enum class Shape {
    Single,   // one law: law-values getter and setter over positions 1 and 2
    Pair,     // two laws over positions 1 to 4
    Elements, // one law whose kind reads and writes both values with a protocol of its own (the
              // element, value, law, type and inversion roles serve it)
};

// Where position 1 goes when the first start is no value (a law, or not given) in the pair setter.
enum class Position1Fallback {
    WhenSecondTypeNotZero, // the second start, also a null one (then the null rule applies)
    WhenGiven,             // the second start, only when given
};

struct Descriptor {
    Key values;
    KVRPylAttr::StoredMagnitude magnitude;
    Shape shape;
    Key law[2];
    Key lawType[2];
    Key lawInversion[2];
    // Variants.
    Position1Fallback fallback = Position1Fallback::WhenSecondTypeNotZero;
    // The list's activity flag stays on while another listed parameter is enabled.
    bool activitySearch = false;
    // A value getter fails on a parameter without a stored view (else 0.0 and S_OK).
    bool valueNeedsStoredView = false;
    // The law-values getter compares the type as an unsigned number (negative types read both).
    bool unsignedTypeTest = false;
    // The law-type and inversion getters and setters fail on an unresolved key.
    bool typeKeyMustResolve = true;
};

// The sub-feature holding the input, and the kind's own refusal of its setters (null: none).
struct Reach {
    KVRISpecObject_var (*subFeature)(const KVRBaseUnknown* ext) = &KVRPylSweepKind::TypeObject;
    bool (*refuses)(KVRBaseUnknown* ext) = nullptr;
};

struct Input {
    const Descriptor& descriptor;
    Reach reach = {};
};

// --- element operations on the value list ---
HRESULT GetElement(KVRBaseUnknown* ext, const Input& input, int position, KVRISpecObject_var& out);
HRESULT GetParameter(KVRBaseUnknown* ext, const Input& input, int position, KVRIKpvParm_var& out);
// k: 0 the value list at `position`, 1 and 2 the first and second law attribute. `nothingToDo` tells
// the caller that the null rule refused a position other than the last.
HRESULT SetElement(KVRBaseUnknown* ext, const Input& input, const KVRISpecObject_var& element, int position,
                   int k = 0, bool* nothingToDo = nullptr);
HRESULT GetValue(KVRBaseUnknown* ext, const Input& input, int position, double& out);
HRESULT SetValue(KVRBaseUnknown* ext, const Input& input, double value, int position);
HRESULT GetCount(KVRBaseUnknown* ext, const Input& input, int& out);
HRESULT RemoveAll(KVRBaseUnknown* ext, const Input& input);

// --- law, law type and inversion (index 0 the first law, 1 the second) ---
HRESULT GetLaw(KVRBaseUnknown* ext, const Input& input, KVRIKpvLaw_var& out, int which = 0);
// A given law sets the type to 4 first; the law attribute then takes the law, a null one included.
// A refused write fails the call with the type as it was.
HRESULT SetLaw(KVRBaseUnknown* ext, const Input& input, const KVRIKpvLaw_var& law);
HRESULT GetLawType(KVRBaseUnknown* ext, const Input& input, int& out, int which = 0);
HRESULT SetLawType(KVRBaseUnknown* ext, const Input& input, int type, int which = 0);
HRESULT GetLawInversion(KVRBaseUnknown* ext, const Input& input, unsigned char& out, int which = 0);
HRESULT SetLawInversion(KVRBaseUnknown* ext, const Input& input, unsigned char inversion, int which = 0);

// --- single law: both values and the type ---
HRESULT GetLawValues(KVRBaseUnknown* ext, const Input& input, KVRIKpvParm_var& first, KVRIKpvParm_var& second,
                     int& type);
HRESULT SetLawValues(KVRBaseUnknown* ext, const Input& input, const KVRIKpvParm_var& first,
                     const KVRIKpvParm_var& second, int type);

// --- law pair ---
struct PairObjects {
    KVRISpecObject_var firstStart, firstEnd;
    int firstType = 0;
    KVRISpecObject_var secondStart, secondEnd;
    int secondType = 0;
};
HRESULT GetPair(KVRBaseUnknown* ext, const Input& input, PairObjects& out);
// As GetPair, into the six outputs of a kind's object-form getter.
HRESULT GetPairSpecs(KVRBaseUnknown* ext, const Input& input, KVRISpecObject_var& firstStart,
                     KVRISpecObject_var& firstEnd, int& firstType, KVRISpecObject_var& secondStart,
                     KVRISpecObject_var& secondEnd, int& secondType);
// As GetPair, with parameters; E_FAIL when either type is 4 (the outputs are filled all the same).
HRESULT GetPairParameters(KVRBaseUnknown* ext, const Input& input, KVRIKpvParm_var& firstStart,
                          KVRIKpvParm_var& firstEnd, int& firstType, KVRIKpvParm_var& secondStart,
                          KVRIKpvParm_var& secondEnd, int& secondType);
HRESULT SetPair(KVRBaseUnknown* ext, const Input& input, const PairObjects& in);
// E_FAIL when either type is 4, before anything is written.
HRESULT SetPairParameters(KVRBaseUnknown* ext, const Input& input, const KVRIKpvParm_var& firstStart,
                          const KVRIKpvParm_var& firstEnd, int firstType, const KVRIKpvParm_var& secondStart,
                          const KVRIKpvParm_var& secondEnd, int secondType);
HRESULT GetTypePair(KVRBaseUnknown* ext, const Input& input, int& first, int& second);
HRESULT SetTypePair(KVRBaseUnknown* ext, const Input& input, int first, int second);
HRESULT GetInversionPair(KVRBaseUnknown* ext, const Input& input, unsigned char& first,
                         unsigned char& second);
HRESULT SetInversionPair(KVRBaseUnknown* ext, const Input& input, unsigned char first, unsigned char second);

} // namespace KVRPylSweepLawInput
