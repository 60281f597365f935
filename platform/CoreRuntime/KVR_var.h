#pragma once
// Reference-counting handles. A handle holds one reference; constructing or assigning it from
// another interface asks that object for this handle's interface (null when it is not offered).

#include "KVRBaseUnknown.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace kvr {
[[noreturn]] KVR_PLATFORM_API void ThrowErrorNullVar();

template <class I> I* QueryAs(KVRBaseUnknown* object)
{
    if (!object) return nullptr;
    void* out = nullptr;
    if (FAILED(object->QueryInterface(I::ClassId(), &out)) || !out) return nullptr;
    return static_cast<I*>(static_cast<KVRBaseUnknown*>(out));
}
} // namespace kvr

template <class I> class KVR_var {
public:
    KVR_var() noexcept = default;
    KVR_var(std::nullptr_t) noexcept {}
    KVR_var(I* p) noexcept : p_(p)
    {
        if (p_) p_->AddRef();
    }
    template <class J>
    requires(!std::derived_from<J, I>) explicit KVR_var(J* p) : p_(kvr::QueryAs<I>(p)) {}
    KVR_var(const KVR_var& o) noexcept : KVR_var(o.p_) {}
    KVR_var(KVR_var&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class J>
    requires std::derived_from<J, I> KVR_var(const KVR_var<J>& o)
    noexcept : KVR_var(static_cast<I*>(o.get())) {}
    template <class J>
    requires(!std::derived_from<J, I>) KVR_var(const KVR_var<J>& o) : p_(kvr::QueryAs<I>(o.get())) {}
    ~KVR_var() { reset(); }

    KVR_var& operator=(const KVR_var& o) noexcept
    {
        KVR_var(o).swap(*this);
        return *this;
    }
    KVR_var& operator=(KVR_var&& o) noexcept
    {
        KVR_var(std::move(o)).swap(*this);
        return *this;
    }
    KVR_var& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }
    KVR_var& operator=(I* p) noexcept
    {
        KVR_var(p).swap(*this);
        return *this;
    }
    template <class J> KVR_var& operator=(const KVR_var<J>& o)
    {
        KVR_var(o).swap(*this);
        return *this;
    }

    // Takes over a reference the caller already owns (an AddRef'd out-pointer, a new object).
    static KVR_var Adopt(I* p) noexcept
    {
        KVR_var h;
        h.p_ = p;
        return h;
    }
    // Hands the reference to the caller, leaving the handle null.
    I* Detach() noexcept { return std::exchange(p_, nullptr); }

    I* operator->() const
    {
        if (!p_) ThrowErrorNullVar();
        return p_;
    }
    I& operator*() const
    {
        if (!p_) ThrowErrorNullVar();
        return *p_;
    }
    I* get() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator!() const noexcept { return p_ == nullptr; }

    void reset() noexcept
    {
        if (I* p = std::exchange(p_, nullptr)) p->Release();
    }
    void swap(KVR_var& o) noexcept { std::swap(p_, o.p_); }

    [[noreturn]] static void ThrowErrorNullVar() { kvr::ThrowErrorNullVar(); }

private:
    I* p_ = nullptr;
};

// Handles compare by identity: two extensions of one feature are equal, and two null handles are.
template <class I, class J> bool operator==(const KVR_var<I>& a, const KVR_var<J>& b)
{
    return KVRIdentity(a.get()) == KVRIdentity(b.get());
}
template <class I> bool operator==(const KVR_var<I>& a, std::nullptr_t) { return a.get() == nullptr; }

using KVRBaseUnknown_var = KVR_var<KVRBaseUnknown>;

#define KVR_DECLARE_HANDLE(Name) using Name##_var = KVR_var<Name>;

// The null handle, for callers that spell it the platform's way.
inline constexpr std::nullptr_t NULL_var = nullptr;
