#pragma once
// Relations between knowledge parameters, made by the container's relation factory.

#include "KVRIKpvParm.h"
#include "KVRStoreObjects.h"

#include <memory>
#include <string>

KVR_INTERFACE_IID(KVRIKpvRelationFactory)

class KVR_PLATFORM_API KVRIKpvRelationFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIKpvRelationFactory)
public:
    // A relation output = factor × input + offset, made switched off; null when either parameter is
    // null or not a store object.
    virtual KVRIKpvRelation_var
    CreateLinearRelation(const KVRUnicodeString& name, const KVRUnicodeString& comment,
                         const KVRUnicodeString& family, const KVRIKpvParm_var& input,
                         const KVRIKpvParm_var& output, double factor, double offset) = 0;
};
KVR_DECLARE_HANDLE(KVRIKpvRelationFactory)

namespace kvr {

class Literal;

// A linear relation as the store keeps it: a "KvpRelation" feature whose "Input" and "Output"
// attributes hold the parameters, so the store's reference index sees both.
class KVR_PLATFORM_API LinearRelation : public SpecFeature {
public:
    LinearRelation(Container* container, std::string name, std::string comment, std::string family,
                   double factor, double offset);
    ~LinearRelation() override;

    const std::string& Comment() const { return comment_; }
    const std::string& Family() const { return family_; }
    double Factor() const { return factor_; }
    double Offset() const { return offset_; }

    HRESULT SwitchOn();
    HRESULT SwitchOff();
    bool IsOn() const { return on_; }
    // Orders switch-ons across all relations; 0 = never switched on.
    unsigned long long SwitchOnOrder() const { return switchOnOrder_; }

    // Null when the attribute is unvalued or its parameter was removed.
    KVRIKpvParm_var Input();
    KVRIKpvParm_var Output();
    const KVRBaseUnknown* InputIdentity();
    const KVRBaseUnknown* OutputIdentity();
    void SetParameters(const KVRISpecObject_var& input, const KVRISpecObject_var& output);

    // Writes factor × input + offset into the output, unless this relation is already driving
    // further up the chain (an input shared with its output, or a loop of relations).
    void Drive();

protected:
    KVRBaseUnknown* FindNativeInterface(const IID& iid) override;

private:
    class Facet;
    KVRISpecObject_var Read(const char* attr);
    std::string comment_;
    std::string family_;
    double factor_;
    double offset_;
    bool on_ = false;
    bool driving_ = false;
    unsigned long long switchOnOrder_ = 0;
    std::unique_ptr<Facet> facet_;
};

KVR_PLATFORM_API LinearRelation* AsLinearRelation(const KVRBaseUnknown* object);

// Called by a parameter whose value changed: every switched-on relation of its container that reads
// it drives its output, in creation order.
KVR_PLATFORM_API void DriveRelationsFrom(const SpecFeature& input);
// The most recently switched-on relation that is on and has `output` for output, else null.
KVR_PLATFORM_API KVRIKpvRelation_var DrivingRelationOf(const SpecFeature& output);

// Fault switch for tests: the container's CreateLinearRelation makes none (null). False when the
// container offers no relation factory.
KVR_PLATFORM_API bool SetLinearRelationMakesNone(Container* container, bool on);
// The same for the relations of one name only, so a caller making several can be stopped midway;
// an empty name disarms. False when the container offers no relation factory.
KVR_PLATFORM_API bool SetLinearRelationMakesNoneNamed(Container* container, const std::string& name);

} // namespace kvr
