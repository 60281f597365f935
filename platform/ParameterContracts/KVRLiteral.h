#pragma once
// Literals as store objects: what the private factory and the attribute set's value stores create.

#include "KVRIParmRange.h"
#include "KVRStoreObjects.h"

#include <memory>
#include <string>
#include <vector>

namespace kvr {

enum class Magnitude : int { Length, Coordinate, Angle, Real, Integer };

// A new literal of `magnitude` in `container` (value in stored units: millimetres, degrees), named
// `name`. Null when the container is null.
KVR_PLATFORM_API SpecFeature_var MakeLiteral(Container* container, Magnitude magnitude, double value,
                                             const std::string& name);
// What a literal records for tests: its magnitude as created, null for a non-literal.
KVR_PLATFORM_API const Magnitude* LiteralMagnitude(const KVRBaseUnknown* object);

// The late type a literal of `magnitude` is made of (a coordinate is a length).
KVR_PLATFORM_API const char* LiteralLateType(Magnitude magnitude);
// The parameter type token of `magnitude`: one pointer per token, so callers may compare identities.
KVR_PLATFORM_API const char* ParmTypeToken(Magnitude magnitude);

struct LiteralNameChange {
    std::string name;
    int accessLevel = 0; // the level in force when the name changed
};

// A knowledge parameter holding one double in stored units. It answers KVRIKpvParm and, unless
// switched off, KVRIParmAsStored; both are facets of the literal, so the literal is their identity.
class KVR_PLATFORM_API Literal : public SpecFeature {
public:
    Literal(Container* container, Magnitude magnitude, double value, std::string name);
    ~Literal() override;

    KVRUnicodeString GetFeatureName() const override { return name_; }

    Magnitude GetMagnitude() const { return magnitude_; }
    const Magnitude* MagnitudePtr() const { return &magnitude_; }
    double StoredValue() const { return value_; }
    // The one write path for users and relations alike: the literal becomes valuated, and when what
    // it reads changed, the relations it drives follow.
    void Assign(double value);

    const std::string& Name() const { return name_; }
    void Rename(const std::string& name);
    const std::vector<LiteralNameChange>& NameChanges() const { return nameChanges_; }

    bool enabled = true;
    bool inapplicable = false;
    bool valuated = true;
    int accessLevel = 0;
    // Fault switch: the literal does not answer KVRIParmAsStored.
    bool withoutParmAsStored = false;
    // The range applied last, or the literal's own once asked for (null before either).
    KVRIParmRange_var range;

protected:
    KVRBaseUnknown* FindNativeInterface(const IID& iid) override;

private:
    class Parm;
    class AsStored;
    Magnitude magnitude_;
    double value_;
    std::string name_;
    std::vector<LiteralNameChange> nameChanges_;
    std::unique_ptr<Parm> parm_;
    std::unique_ptr<AsStored> asStored_;
};

// The literal behind an interface pointer of it (a facet or the literal itself), else null.
KVR_PLATFORM_API Literal* AsLiteral(const KVRBaseUnknown* object);

// Fault switch for tests: the literal stops (or resumes) answering KVRIParmAsStored. False when
// `literal` is not a literal.
KVR_PLATFORM_API bool SetLiteralWithoutParmAsStored(KVRBaseUnknown* literal, bool on);
// Fault switch for tests: every literal's GetRange gives null (neither its own range nor one applied).
KVR_PLATFORM_API void SetLiteralsGiveNoRange(bool on);

} // namespace kvr
