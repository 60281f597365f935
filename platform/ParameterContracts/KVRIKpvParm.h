#pragma once
// Knowledge parameters (literals): a value with an activity and a user-access level.

#include "KVRIParmRange.h"
#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRKpv {
public:
    enum Boolean { False = 0, True = 1 };
};

KVR_INTERFACE_IID(KVRIParmValue)
KVR_INTERFACE_IID(KVRIKpvRelation)
KVR_INTERFACE_IID(KVRIKpvParm)
KVR_INTERFACE_IID(KVRIParmAsStored)

// A parameter's value as read at one moment.
class KVR_PLATFORM_API KVRIParmValue : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIParmValue)
public:
    virtual double ToReal() const = 0;
    virtual int ToInteger() const = 0;
};
KVR_DECLARE_HANDLE(KVRIParmValue)

// A relation between parameters; a linear relation drives its output from its input.
class KVR_PLATFORM_API KVRIKpvRelation : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIKpvRelation)
public:
    virtual HRESULT SwitchOn() = 0;
    virtual HRESULT SwitchOff() = 0;
    virtual KVRKpv::Boolean IsSwitchedOn() const = 0;
};
KVR_DECLARE_HANDLE(KVRIKpvRelation)

class KVR_PLATFORM_API KVRIKpvParm : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIKpvParm)
public:
    virtual HRESULT SetValue(double value) = 0;
    // Null when the parameter is not valuated.
    virtual KVRIParmValue_var GetValueObject() const = 0;
    virtual KVRBoolean IsEnabled() const = 0;
    virtual HRESULT SetEnabled(KVRBoolean enabled) = 0;
    virtual KVRBoolean IsInapplicable() const = 0;
    virtual HRESULT SetInapplicable(KVRBoolean inapplicable) = 0;
    virtual KVRBoolean IsValuated() const = 0;
    virtual HRESULT SetValuated(KVRBoolean valuated) = 0;
    virtual int GetAccessLevel() const = 0;
    virtual HRESULT SetAccessLevel(int level) = 0;
    virtual HRESULT ChangeName(const KVRUnicodeString& name) = 0;
    virtual KVRUnicodeString GetName() const = 0;
    // A token per magnitude ("Length", "Angle", "Real", "Integer"), compared by identity.
    virtual const char* GetParmType() const = 0;
    // The most recently switched-on relation that is on and drives this parameter, else null.
    virtual KVRIKpvRelation_var GetDrivingRelation() const = 0;
    // Holds the parameter to the range's bounds and step from now on (a null range: E_FAIL).
    virtual HRESULT ApplyRange(const KVRIParmRange_var& iRange) = 0;
    // The range applied last, else the parameter's own range (made on first ask, without bounds or
    // step until they are set on it); null while the stand-in's no-range switch is on.
    virtual KVRIParmRange_var GetRange() const = 0;
};
KVR_DECLARE_HANDLE(KVRIKpvParm)

// A parameter's value in stored units (millimetres, degrees).
class KVR_PLATFORM_API KVRIParmAsStored : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIParmAsStored)
public:
    virtual double GetStoredValue() const = 0;
    virtual HRESULT SetStoredValue(double value) = 0;
};
KVR_DECLARE_HANDLE(KVRIParmAsStored)
