/*
 * Implements reference counting, interface queries and live-object accounting for the platform's
 * objects. A query first asks the object itself through FindOwnInterface and then the feature
 * bound by SetImpl, which is held by one reference until it is replaced or the destructor drops
 * it. Constructors, SetLiveCategory and the destructor keep the live count of category_ balanced.
 * Identity also follows the binding, so a bound object and its feature compare equal.
 */
#include "KVRBaseUnknown.h"

#include "KVRMetaClass.h"

#include <cstdlib>
#include <new>

namespace {
int g_failAllocations = 0;
}

namespace kvr {
// Replaces whatever is left of an earlier count, so 0 turns the failures off.
void FailNextAllocations(int count) { g_failAllocations = count; }
} // namespace kvr

KVRMetaClass* KVRBaseUnknown::MetaObject()
{
    static KVRMetaClass* meta = KVRMetaClass::InterfaceMeta("KVRBaseUnknown", IID_KVRBaseUnknown, nullptr);
    return meta;
}

KVRBaseUnknown::KVRBaseUnknown() { kvr::LiveAdd(category_, 1); }

KVRBaseUnknown::KVRBaseUnknown(const KVRBaseUnknown& other) : category_(other.category_)
{
    kvr::LiveAdd(category_, 1);
}

KVRBaseUnknown::~KVRBaseUnknown()
{
    kvr::LiveAdd(category_, -1);
    if (KVRBaseUnknown* impl = impl_) {
        // Cleared before the release, so code that the release runs finds no binding left.
        impl_ = nullptr;
        impl->Release();
    }
}

void KVRBaseUnknown::SetLiveCategory(KVRLiveCategory category)
{
    // Moves this object's one count between categories; the constructor has already booked it
    // under the old one.
    kvr::LiveAdd(category_, -1);
    category_ = category;
    kvr::LiveAdd(category_, 1);
}

KVRBaseUnknown* KVRBaseUnknown::FindOwnInterface(const IID& iid)
{
    return iid == IID_KVRBaseUnknown ? this : nullptr;
}

HRESULT KVRBaseUnknown::QueryInterface(const IID& iid, void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // The object's own answer comes first, so an extension's interface wins over the same one on
    // its feature.
    if (KVRBaseUnknown* own = FindOwnInterface(iid)) {
        own->AddRef();
        *out = own;
        return S_OK;
    }
    // An extension answers everything else through the feature it extends.
    if (impl_) return impl_->QueryInterface(iid, out);
    return E_NOINTERFACE;
}

unsigned long KVRBaseUnknown::AddRef() { return CountUp(); }

unsigned long KVRBaseUnknown::Release() { return CountDown(); }

HRESULT KVRBaseUnknown::GetTypeInfoCount(unsigned int*) { return E_NOTIMPL; }
HRESULT KVRBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void**) { return E_NOTIMPL; }
HRESULT KVRBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*)
{
    return E_NOTIMPL;
}
HRESULT KVRBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*,
                               unsigned int*)
{
    return E_NOTIMPL;
}

HRESULT KVRBaseUnknown::QueryInterface(const char* interfaceName, void** out)
{
    if (!interfaceName) {
        if (out) *out = nullptr;
        return E_INVALIDARG;
    }
    return QueryInterface(KVRMakeGUID(interfaceName), out);
}

KVRMetaClass* KVRBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* KVRBaseUnknown::IsA() const { return GetMetaObject()->ClassName(); }
int KVRBaseUnknown::IsAKindOf(const char* name) const
{
    return KVRMetaClass::IsAKindOf(GetMetaObject(), name);
}

KVRBaseUnknown* KVRBaseUnknown::GetImpl(int) const
{
    return impl_ ? impl_ : const_cast<KVRBaseUnknown*>(this);
}

void KVRBaseUnknown::SetImpl(KVRBaseUnknown* impl)
{
    // The new reference is taken before the old one is dropped: rebinding a feature held only by
    // this object goes 1, 2, 1 instead of reaching 0 and deleting it.
    if (impl) impl->AddRef();
    if (KVRBaseUnknown* old = impl_) old->Release();
    impl_ = impl;
}

int KVRBaseUnknown::IsNull() const { return 0; }

int KVRBaseUnknown::IsEqual(const KVRBaseUnknown* other) const
{
    return other && KVRIdentity(this) == KVRIdentity(other);
}

HRESULT KVRBaseUnknown::ChangeComponentState(int, int, KVRBaseUnknown*) { return S_OK; }

void* KVRBaseUnknown::operator new(std::size_t size) noexcept
{
    // Each failure uses up one: after FailNextAllocations(2) the third allocation reaches malloc
    // again.
    if (g_failAllocations > 0) {
        --g_failAllocations;
        return nullptr;
    }
    return std::malloc(size);
}

void KVRBaseUnknown::operator delete(void* p) noexcept { std::free(p); }
