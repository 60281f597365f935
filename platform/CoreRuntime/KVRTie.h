#pragma once
// Ties: an object that implements an interface by forwarding each call to an extension object
// that need not derive from the interface. One tie per feature and interface lives at a time.
//
// A tie interface is declared from a method table, for instance
//     #define KVRIFoo_METHODS(M) M(HRESULT, GetBar, (int& oBar), (oBar)) M(HRESULT, SetBar, (int iBar),
//     (iBar)) KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIFoo, KVRBaseUnknown, KVRIFoo_METHODS)
//     KVR_DECLARE_TIE(KVRIFoo, KVRIFoo_METHODS)
// which gives the abstract interface and the tie template TIE_KVRIFoo<Extension>.

#include "KVRDictionary.h"
#include "KVRMetaClass.h"

KVR_PLATFORM_API KVRBaseUnknown* Tie_Link(KVRBaseUnknown* object, KVRBaseUnknown* context, const IID& iid);
KVR_PLATFORM_API void* Tie_Construct(KVRBaseUnknown* tie, KVRMetaClass* tieMeta, KVRBaseUnknown** secondField,
                                     int mode, KVRBaseUnknown* object, const CLSID& classId, int classKind,
                                     void* classContext, KVRConstructorFn constructor,
                                     KVRBaseUnknown* context, void** fourthField);
KVR_PLATFORM_API HRESULT Tie_Query(KVRBaseUnknown* tie, const IID& iid, void** out);
KVR_PLATFORM_API unsigned long Tie_AddRef(KVRBaseUnknown* tie);
KVR_PLATFORM_API unsigned long Tie_Release(KVRBaseUnknown* tie);
KVR_PLATFORM_API void Tie_Destruct(KVRBaseUnknown* tie);
KVR_PLATFORM_API HRESULT Tie_GetTypeInfoCount(KVRBaseUnknown* tie, unsigned int* count);
KVR_PLATFORM_API HRESULT Tie_GetTypeInfo(KVRBaseUnknown* tie, unsigned int index, unsigned long locale,
                                         void** info);
KVR_PLATFORM_API HRESULT Tie_GetIDsOfNames(KVRBaseUnknown* tie);
KVR_PLATFORM_API HRESULT Tie_Invoke(KVRBaseUnknown* tie);

struct KVR_PLATFORM_API Tie_StackCtx {
    // The object a tie's call goes to.
    static KVRBaseUnknown* Run(void* classContext, const KVRBaseUnknown* tie);
};

namespace kvr {
// Fault switch: Tie_Construct hands out no class context, so ties call their extension directly.
KVR_PLATFORM_API void SetNoTieContext(bool on);
} // namespace kvr

// What the runtime keeps in every tie, whatever interface it ties.
class KVR_PLATFORM_API KVRTieState {
public:
    // Out of line, so that the type information lives in the platform and not in every module
    // that instantiates a tie.
    virtual ~KVRTieState();
    KVRBaseUnknown* implementation_ = nullptr; // the extension object (the tie's second field)
    void* tieData_ = nullptr;                  // the tie's fourth field, the runtime's to use
    KVRMetaClass* tieMeta_ = nullptr;          // the tie class's meta-object, given by Tie_Construct
};

// The common part of every tie: the platform's tie services behind the base slots.
template <class I> class KVRTie : public I, public KVRTieState {
public:
    KVRTie() { this->SetLiveCategory(KVRLiveCategory::Tie); }
    KVRTie(const KVRTie&) = delete;
    KVRTie& operator=(const KVRTie&) = delete;
    ~KVRTie() override { Tie_Destruct(this); }

    using I::QueryInterface; // keeps the by-name query visible beside the override
    HRESULT QueryInterface(const IID& iid, void** out) override { return Tie_Query(this, iid, out); }
    unsigned long AddRef() override { return Tie_AddRef(this); }
    unsigned long Release() override { return Tie_Release(this); }
    // A tie shows its tie class (kind 7 or 6, named after the interface), once constructed.
    KVRMetaClass* GetMetaObject() const override { return tieMeta_ ? tieMeta_ : I::GetMetaObject(); }
    HRESULT GetTypeInfoCount(unsigned int* count) override { return Tie_GetTypeInfoCount(this, count); }
    HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info) override
    {
        return Tie_GetTypeInfo(this, index, locale, info);
    }
    HRESULT GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) override
    {
        return Tie_GetIDsOfNames(this);
    }
    HRESULT Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*,
                   unsigned int*) override
    {
        return Tie_Invoke(this);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == I::ClassId() || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
    KVRBaseUnknown* Target(void* classContext) const
    {
        return classContext ? Tie_StackCtx::Run(classContext, this) : implementation_;
    }
};

#define KVR_TABLE_PURE_(R, name, params, args) virtual R name params = 0;
#define KVR_TABLE_FORWARD_(R, name, params, args)                                                            \
    R name params override { return static_cast<Extension*>(this->Target(classContext))->name args; }

#define KVR_TABLE_OVERRIDE_(R, name, params, args) R name params override;
// A stand-in that implements only some methods of a table: the others answer E_NOTIMPL.
template <class... Args> HRESULT KVRNotImplemented(Args&&...) { return E_NOTIMPL; }
#define KVR_TABLE_NOTIMPL_(R, name, params, args)                                                            \
    R name params override { return KVRNotImplemented args; }
// In a class implementing an interface declared from a table: the overrides of all its methods.
#define KVR_DECLARE_OVERRIDES(TABLE) TABLE(KVR_TABLE_OVERRIDE_)
#define KVR_TABLE_DECLARE_(R, name, params, args) R name params;
// In an extension reached only through ties: the methods of a table, which the tie calls.
#define KVR_DECLARE_METHODS(TABLE) TABLE(KVR_TABLE_DECLARE_)

#define KVR_DECLARE_INTERFACE_FROM_TABLE(Name, Parent, TABLE)                                                \
    KVR_INTERFACE_IID(Name)                                                                                  \
    class KVR_PLATFORM_API Name : public Parent {                                                            \
        KVR_DECLARE_INTERFACE(Name)                                                                          \
    public:                                                                                                  \
        TABLE(KVR_TABLE_PURE_)                                                                               \
    };                                                                                                       \
    KVR_DECLARE_HANDLE(Name)

#define KVR_DECLARE_TIE(Name, TABLE)                                                                         \
    template <class Extension> class TIE_##Name : public KVRTie<Name> {                                      \
    public:                                                                                                  \
        /* The per-class context that Tie_Construct hands back; kept by the tie creator. */                  \
        static inline void* classContext = nullptr;                                                          \
        TABLE(KVR_TABLE_FORWARD_)                                                                            \
    };
