#pragma once
// The reference-counted base of every platform object and every extension.
//
// Convention for QueryInterface: the void* it fills holds the KVRBaseUnknown* of the object that
// implements the interface asked for; handles static_cast it down to the interface. Every interface
// derives from KVRBaseUnknown through a single chain, so that cast is always well defined.

#include "KVRLive.h"
#include "KVRTypes.h"

#include <cstddef>

class KVRMetaClass;

inline constexpr IID IID_KVRBaseUnknown = KVRMakeGUID("KVRBaseUnknown");

class KVR_PLATFORM_API KVRBaseUnknown {
public:
    static const IID& ClassId() { return IID_KVRBaseUnknown; }
    static KVRMetaClass* MetaObject();

    KVRBaseUnknown();
    // A copy is a new object: its own count, no binding. Copying exists because exported classes of
    // the module offer copy construction and assignment.
    KVRBaseUnknown(const KVRBaseUnknown&);
    KVRBaseUnknown& operator=(const KVRBaseUnknown&) { return *this; }

    virtual HRESULT QueryInterface(const IID& iid, void** out);
    virtual unsigned long AddRef();
    virtual unsigned long Release();
    virtual HRESULT GetTypeInfoCount(unsigned int* count);
    virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info);
    virtual HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count, unsigned long locale,
                                  long* ids);
    virtual HRESULT Invoke(long id, const IID& iid, unsigned long locale, unsigned short flags, void* params,
                           void* result, void* exception, unsigned int* argError);
    virtual HRESULT QueryInterface(const char* interfaceName, void** out);
    virtual ~KVRBaseUnknown();
    virtual KVRMetaClass* GetMetaObject() const;
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* name) const;
    // The object that this one stands for: the bound feature of an extension or tie, else itself.
    // Not AddRef'd for the caller.
    virtual KVRBaseUnknown* GetImpl(int mode = 0) const;
    // Binds an extension to its feature; the extension then holds one reference to it.
    virtual void SetImpl(KVRBaseUnknown* impl);
    virtual int IsNull() const;
    virtual int IsEqual(const KVRBaseUnknown* other) const;
    virtual HRESULT ChangeComponentState(int fromState, int toState, KVRBaseUnknown* context);

    // Null on an injected allocation failure; the compiler then skips the constructor.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    unsigned long RefCount() const { return refs_; }
    // Counting without dispatch, for objects that count on behalf of their owner (facets): the
    // owner's own AddRef and Release are these unless it overrides them.
    unsigned long CountUp() { return ++refs_; }
    unsigned long CountDown()
    {
        const unsigned long left = --refs_;
        if (left == 0) delete this;
        return left;
    }

protected:
    // The interfaces that this very object answers; others go to the bound feature.
    virtual KVRBaseUnknown* FindOwnInterface(const IID& iid);
    void SetLiveCategory(KVRLiveCategory category);
    KVRBaseUnknown* BoundImpl() const { return impl_; }

private:
    unsigned long refs_ = 1;
    KVRBaseUnknown* impl_ = nullptr;
    KVRLiveCategory category_ = KVRLiveCategory::Extension;
};

// Identity of an object as the store compares it: what it stands for.
inline const KVRBaseUnknown* KVRIdentity(const KVRBaseUnknown* p) { return p ? p->GetImpl(0) : nullptr; }

namespace kvr {
// Fault switch: the next `count` allocations through KVRBaseUnknown::operator new fail.
KVR_PLATFORM_API void FailNextAllocations(int count);
} // namespace kvr

// Interface boilerplate. In a header:
//     KVR_INTERFACE_IID(KVRIFoo)
//     class KVR_PLATFORM_API KVRIFoo : public KVRBaseUnknown { KVR_DECLARE_INTERFACE(KVRIFoo) ... };
//     KVR_DECLARE_HANDLE(KVRIFoo)
// and once in a platform source: KVR_DEFINE_INTERFACE(KVRIFoo, KVRBaseUnknown)
#define KVR_INTERFACE_IID(Name) inline constexpr IID IID_##Name = KVRMakeGUID(#Name);

#define KVR_DECLARE_INTERFACE(Name)                                                                          \
public:                                                                                                      \
    static const IID& ClassId() { return IID_##Name; }                                                       \
    static const char* InterfaceName() { return #Name; }                                                     \
    static KVRMetaClass* MetaObject();                                                                       \
    /* Out of line, so the interface's vtable and type information live in the platform only. */             \
    ~Name() override;                                                                                        \
                                                                                                             \
private:

#define KVR_DEFINE_INTERFACE(Name, Parent)                                                                   \
    Name::~Name() = default;                                                                                 \
    KVRMetaClass* Name::MetaObject()                                                                         \
    {                                                                                                        \
        static KVRMetaClass* meta = KVRMetaClass::InterfaceMeta(#Name, IID_##Name, Parent::MetaObject());    \
        return meta;                                                                                         \
    }
