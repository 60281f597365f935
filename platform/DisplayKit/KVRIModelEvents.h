#pragma once
// Model events: what a part or an object tells its viewers. An event names the object it is
// about; the object is held while the event lives.

#include "KVRPathElement.h"
#include "KVRVisPropertiesValues.h"
#include "KVR_var.h"

#include <string>
#include <vector>

class KVR_PLATFORM_API KVRModelEvent {
public:
    explicit KVRModelEvent(KVRBaseUnknown* object) : object_(object) {}
    virtual ~KVRModelEvent();
    KVRBaseUnknown* GetObject() const { return object_.get(); }
    virtual const char* EventName() const = 0;
    // What the event carries beside its object, as text (for the journal).
    virtual std::vector<std::string> Describe() const = 0;

private:
    KVRBaseUnknown_var object_;
};

class KVR_PLATFORM_API KVRModify final : public KVRModelEvent {
public:
    KVRModify(KVRBaseUnknown* object, const IID& iid, int flag)
        : KVRModelEvent(object), iid_(iid), flag_(flag)
    {
    }
    const char* EventName() const override { return "KVRModify"; }
    std::vector<std::string> Describe() const override;
    const IID& GetInterface() const { return iid_; }

private:
    IID iid_;
    int flag_;
};

class KVR_PLATFORM_API KVRModifyVisProperties final : public KVRModelEvent {
public:
    KVRModifyVisProperties(KVRBaseUnknown* object, const KVRPathElement& path, int propertyType,
                           int geometryType, const KVRVisPropertiesValues& values)
        : KVRModelEvent(object), path_(path), propertyType_(propertyType), geometryType_(geometryType),
          values_(values)
    {
    }
    const char* EventName() const override { return "KVRModifyVisProperties"; }
    std::vector<std::string> Describe() const override;

private:
    KVRPathElement path_;
    int propertyType_;
    int geometryType_;
    KVRVisPropertiesValues values_;
};

// The show attribute of an object changed.
class KVR_PLATFORM_API KVRModifyShowAttribut final : public KVRModelEvent {
public:
    KVRModifyShowAttribut(KVRBaseUnknown* object, int show, int flag1, int flag2)
        : KVRModelEvent(object), show_(show), flag1_(flag1), flag2_(flag2)
    {
    }
    const char* EventName() const override { return "KVRModifyShowAttribut"; }
    std::vector<std::string> Describe() const override;
    int GetShow() const { return show_; }

private:
    int show_;
    int flag1_;
    int flag2_;
};

KVR_INTERFACE_IID(KVRIModelEvents)
class KVR_PLATFORM_API KVRIModelEvents : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIModelEvents)
public:
    virtual HRESULT SendEvent(const KVRModelEvent& event) = 0;
};
KVR_DECLARE_HANDLE(KVRIModelEvents)
