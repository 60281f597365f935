#pragma once
// Delegating extensions: a feature answers a geometric interface of the modeller through another
// object, its delegate, which the platform's delegation service names when the interface is asked
// for. The extension forwards every call of the interface and its bases to the delegate unchanged,
// so the module implements none of the geometry itself.
//
// One declaration per (interface, late type) makes the class DelegatingExtension<Interface><LateType>:
//
//     // header
//     KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRCircle, WFXCircle)
//     // source
//     KVRPYL_DEFINE_DELEGATING_EXTENSION(KVRCircle, WFXCircle)
//
// and its row, WFX_DELEGATING_ROW, carries the class's condition function and flag 0.
//
// The hand-over: the dictionary calls Condition, which lets the delegation service leave the
// delegate's interface, with one reference, in the class's pending slot TheInterface; the creator
// that the dictionary runs right after takes that reference over into m_RealInterface and empties
// the slot. Whatever path the creation takes, the pending reference is either owned by the new
// object or released, so the slot never goes stale.

#include "KVRDelegation.h"
#include "KVRError.h"
#include "KVRPylExtension.h"
#include "KVRSysServices.h"

#include <new>

// A forwarder: the delegate's method in the same slot, same arguments, its result as it comes. It
// tests, converts, keeps and catches nothing.
#define KVRPYL_DELEGATE_FORWARD_(R, name, params, args)                                                      \
    R name params override { return m_RealInterface->name args; }

#define KVRPYL_DECLARE_DELEGATING_EXTENSION(Interface, LateType)                                             \
    class DelegatingExtension##Interface##LateType final : public Interface {                                \
        KVRPYL_DECLARE_EXTENSION(DelegatingExtension##Interface##LateType)                                   \
    public:                                                                                                  \
        using Class = DelegatingExtension##Interface##LateType;                                              \
        static constexpr int kDeclarationLine = __LINE__;                                                    \
        /* Non-zero when the delegation service found a delegate, left pending for the creator. */           \
        static int Condition(KVRBaseUnknown* object);                                                        \
                                                                                                             \
        explicit DelegatingExtension##Interface##LateType(Interface* delegate)                               \
            : m_RealInterface(delegate) {}                                                                   \
        DelegatingExtension##Interface##LateType(const Class&) = delete;                                     \
        Class& operator=(const Class&) = delete;                                                             \
        ~DelegatingExtension##Interface##LateType() override;                                                \
                                                                                                             \
        using Interface::QueryInterface;                                                                     \
        HRESULT QueryInterface(const IID& iid, void** out) override;                                         \
                                                                                                             \
    private:                                                                                                 \
        /* The delegate, one reference owned; set by the creator, never null while the object lives. */      \
        Interface* m_RealInterface;                                                                          \
        /* The delegate's interface between condition and creator (one reference), else null. */             \
        static void* TheInterface;                                                                           \
        static const char* internedLateType_;                                                                \
                                                                                                             \
    public:                                                                                                  \
        Interface##_ALL_METHODS(KVRPYL_DELEGATE_FORWARD_)                                                    \
    };                                                                                                       \
    KVRPYL_DECLARE_BOA_CREATOR(Interface, DelegatingExtension##Interface##LateType)

#define KVRPYL_DEFINE_DELEGATING_EXTENSION(Interface, LateType)                                              \
    KVRPYL_DEFINE_EXTENSION_TYPE(DelegatingExtension##Interface##LateType, Interface,                        \
                                 TypeOfClass_CodeExtension, Interface::MetaObject(), #LateType)              \
    KVRPYL_BOA_CREATOR(Interface, DelegatingExtension##Interface##LateType)                                  \
    void* DelegatingExtension##Interface##LateType::TheInterface = nullptr;                                  \
    const char* DelegatingExtension##Interface##LateType::internedLateType_ = nullptr;                       \
                                                                                                             \
    int DelegatingExtension##Interface##LateType::Condition(KVRBaseUnknown* object)                          \
    {                                                                                                        \
        if (!internedLateType_) internedLateType_ = KVRSysAddStringInDico(#LateType, 0);                     \
        const int found =                                                                                    \
            KVRDelegation::canDelegate(internedLateType_, object, &TheInterface, Interface::ClassId());      \
        return found == 0 ? 1 : 0;                                                                           \
    }                                                                                                        \
                                                                                                             \
    KVRBaseUnknown* DelegatingExtension##Interface##LateType::ConstructorFunction()                          \
    {                                                                                                        \
        return KVRPylDelegation::Construct<Class, Interface>(TheInterface, __FILE__, kDeclarationLine);      \
    }                                                                                                        \
                                                                                                             \
    DelegatingExtension##Interface##LateType::~DelegatingExtension##Interface##LateType()                    \
    {                                                                                                        \
        KVRPylDelegation::ReleaseDelegate(m_RealInterface, __FILE__, kDeclarationLine);                      \
    }                                                                                                        \
                                                                                                             \
    HRESULT DelegatingExtension##Interface##LateType::QueryInterface(const IID& iid, void** out)             \
    {                                                                                                        \
        if (iid == IID_KVRInterfaceOnDelegate && out) {                                                      \
            *out = static_cast<KVRBaseUnknown*>(m_RealInterface);                                            \
            m_RealInterface->AddRef();                                                                       \
            return S_OK;                                                                                     \
        }                                                                                                    \
        return Interface::QueryInterface(iid, out);                                                          \
    }

namespace KVRPylDelegation {

// Takes the pending delegate over into a new `Class`. The pending slot is empty afterwards on every
// path: a failed allocation releases the reference instead of leaving it to the next request.
template <class Class, class Interface> KVRBaseUnknown* Construct(void*& pending, const char* file, int line)
{
    void* memory = KVRBaseUnknown::operator new(sizeof(Class));
    if (!memory) {
        if (auto* stale = static_cast<KVRBaseUnknown*>(pending)) {
            pending = nullptr;
            stale->Release();
        }
        return nullptr;
    }
    if (!pending) {
        KVRBaseUnknown::operator delete(memory);
        KVRFatalError("AssertionFailed:TheInterface!=NULL", file, line);
    }
    auto* delegate = static_cast<Interface*>(static_cast<KVRBaseUnknown*>(pending));
    pending = nullptr;
    return ::new (memory) Class(delegate);
}

// The destructor's part: drops the one delegate reference the object owns.
template <class Interface> void ReleaseDelegate(Interface*& delegate, const char* file, int line)
{
    if (!delegate) KVRFatalError("AssertionFailed:m_RealInterface", file, line);
    Interface* owned = delegate;
    delegate = nullptr;
    owned->Release();
}

} // namespace KVRPylDelegation
