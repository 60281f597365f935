#pragma once
// How the fuzzer draws the arguments of one call and makes the call, for any method of a table:
// one drawer per parameter type, chosen by the method pointer's own signature, so a method is
// never written out by hand. Out-parameters are drawn too: a getter that keeps or clears the
// caller's value meets both a null and a filled one.

#include "KVRFuzzDraw.h"
#include "KVRLists.h"
#include "KVRMathDirection.h"
#include "KVRTopData.h"
#include "KVRUnicodeString.h"

#include <climits>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvrfuzz {

// The storage of one argument of type T (a parameter's type without reference and const).
// ref() is what the call receives; the storage outlives the call.
template <class T> struct Value {
    static_assert(std::is_default_constructible_v<T>, "the fuzzer needs a drawer for this parameter type");
    T v{};
    explicit Value(Draw& d) { d.Describe("{}"); }
    T& ref() { return v; }
};

template <> struct Value<int> {
    int v;
    explicit Value(Draw& d) : v(d.Int()) { d.Describe(std::to_string(v)); }
    int& ref() { return v; }
};

template <> struct Value<long> {
    long v;
    explicit Value(Draw& d) : v(d.Int()) { d.Describe(std::to_string(v)); }
    long& ref() { return v; }
};

template <> struct Value<bool> {
    bool v;
    explicit Value(Draw& d) : v(d.Below(2) == 1) { d.Describe(v ? "true" : "false"); }
    bool& ref() { return v; }
};

template <> struct Value<unsigned char> {
    unsigned char v;
    explicit Value(Draw& d) : v(d.Byte()) { d.Describe(std::to_string(v)); }
    unsigned char& ref() { return v; }
};

template <> struct Value<double> {
    double v;
    explicit Value(Draw& d) : v(d.Real()) { d.Describe(DescribeReal(v)); }
    double& ref() { return v; }
};

template <> struct Value<KVRUnicodeString> {
    KVRUnicodeString v;
    explicit Value(Draw& d) : v(d.Text()) { d.Describe("\"" + std::string(v.ConvertToChar()) + "\""); }
    KVRUnicodeString& ref() { return v; }
};

// Handles: an object of the pool as the handle's interface sees it (a plausible one, one of the
// wrong kind, a removed feature, a literal, the target itself), or null.
template <class I> struct Value<KVR_var<I>> {
    KVR_var<I> v;
    explicit Value(Draw& d)
    {
        KVRBaseUnknown* o = d.Object(I::ClassId());
        if constexpr (std::is_same_v<I, KVRISpecObject>) {
            v = static_cast<KVRISpecObject*>(o);
        } else {
            try {
                v = KVR_var<I>(o);
            } catch (const KVRError::ThrowSmartPtr&) { // a query fault switched on: no handle
            }
        }
        d.Describe(d.Label(o) + (o && !v ? "(as null)" : ""));
    }
    KVR_var<I>& ref() { return v; }
};

template <> struct Value<KVRListValKVRISpecObject_var> {
    KVRListValKVRISpecObject_var v;
    explicit Value(Draw& d)
    {
        d.FillList(v);
        d.Describe(d.Label(v));
    }
    KVRListValKVRISpecObject_var& ref() { return v; }
};

// Number lists: up to four ints, up to three reals (as often too few as enough for what a method
// reads from them).
template <class T> struct NumberList {
    KVRRawColl<T> v;
    explicit NumberList(Draw& d)
    {
        constexpr bool reals = std::is_floating_point_v<T>;
        std::string text = reals ? "reals[" : "ints[";
        for (int n = d.Below(reals ? 4 : 5); n > 0; --n) {
            if constexpr (reals) {
                v.Append(d.Real());
                text += DescribeReal(v[v.Size()]);
            } else {
                v.Append(d.Int());
                text += std::to_string(v[v.Size()]);
            }
            text += n > 1 ? " " : "";
        }
        d.Describe(text + "]");
    }
    KVRRawColl<T>& ref() { return v; }
};
template <> struct Value<KVRRawCollint> : NumberList<int> {
    using NumberList::NumberList;
};
template <> struct Value<KVRRawColldouble> : NumberList<double> {
    using NumberList::NumberList;
};

template <> struct Value<KVRMathDirection> {
    KVRMathDirection v;
    explicit Value(Draw& d)
    {
        static const double axes[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, 0.8, 0}, {-1, 0, 0}};
        const auto& a = axes[d.Below(5)];
        v = KVRMathDirection(a[0], a[1], a[2]);
        d.Describe("dir(" + DescribeReal(a[0]) + "," + DescribeReal(a[1]) + "," + DescribeReal(a[2]) + ")");
    }
    KVRMathDirection& ref() { return v; }
};

// A position array: exactly as many ints as the list drawn before it in the same call (the
// method's planned size), on the heap, so an overrun shows under the sanitizers; or null.
template <> struct Value<int*> {
    std::unique_ptr<int[]> owned;
    int* p = nullptr;
    explicit Value(Draw& d)
    {
        // "int oTypes[2]": exactly the declared entries, never null.
        const int extent = d.ParameterExtent();
        if (extent == 0 && d.Below(6) == 0) {
            d.Describe("null");
            return;
        }
        const int n = extent > 0 ? extent : d.PlannedSize() >= 0 ? d.PlannedSize() : d.Below(5);
        owned.reset(new int[static_cast<std::size_t>(n)]);
        for (int i = 0; i < n; ++i)
            owned[static_cast<std::size_t>(i)] = d.Int();
        p = owned.get();
        d.Describe("int[" + std::to_string(n) + "]");
    }
    int*& ref() { return p; }
};

// Arrays of reals are the three components of a vector: exactly three, on the heap; or null.
template <class D> struct ThreeReals {
    std::unique_ptr<double[]> owned;
    D* p = nullptr;
    explicit ThreeReals(Draw& d)
    {
        if (d.Below(6) == 0 && !d.ParameterIsArray()) {
            d.Describe("null");
            return;
        }
        owned.reset(new double[3]);
        std::string text = "(";
        for (int i = 0; i < 3; ++i) {
            owned[static_cast<std::size_t>(i)] = d.Real();
            text += DescribeReal(owned[static_cast<std::size_t>(i)]) + (i < 2 ? "," : ")");
        }
        p = owned.get();
        d.Describe(text);
    }
    D*& ref() { return p; }
};
template <> struct Value<double*> : ThreeReals<double> {
    using ThreeReals::ThreeReals;
};
template <> struct Value<const double*> : ThreeReals<const double> {
    using ThreeReals::ThreeReals;
};

template <> struct Value<unsigned> {
    unsigned v;
    explicit Value(Draw& d) : v(static_cast<unsigned>(d.Int())) { d.Describe(std::to_string(v)); }
    unsigned& ref() { return v; }
};

// A raw interface pointer in: a pool object drawn as a handle would be, held for the call.
template <class I>
requires std::derived_from<I, KVRBaseUnknown>
struct Value<I*> {
    Value<KVR_var<I>> held;
    I* p;
    explicit Value(Draw& d) : held(d), p(held.v.get()) {}
    I*& ref() { return p; }
};

// A raw interface pointer out: what the method hands back is AddRef'd for the caller, who releases it.
template <class I>
requires std::derived_from<I, KVRBaseUnknown>
struct Value<I**> {
    I* slot = nullptr;
    I** p = &slot;
    explicit Value(Draw& d)
    {
        if (d.Below(6) == 0) p = nullptr;
        d.Describe(p ? "&" : "null");
    }
    ~Value()
    {
        if (slot) slot->Release();
    }
    Value(Value&& o) noexcept : slot(std::exchange(o.slot, nullptr)), p(o.p ? &slot : nullptr) {}
    Value& operator=(Value&&) = delete;
    I**& ref() { return p; }
};

// Any other pointer: null, or one to an owned value drawn as above. A method may hand back a
// pointer of its own through a pointer reference; that one is the caller's and is deleted too.
// Declared as an array ("KVRISpecObject_var oCurves[2]", "KVRRawColldouble* ioValues[2]"): exactly
// its entries, each drawn as above, contiguous on the heap so an overrun shows.
template <class T> struct Value<T*> {
    std::unique_ptr<Value<T>> owned;
    std::vector<Value<T>> entries;
    std::unique_ptr<T[]> array;
    T* p = nullptr;
    explicit Value(Draw& d)
    {
        if (const int extent = d.ParameterExtent(); extent > 0) {
            entries.reserve(static_cast<std::size_t>(extent));
            array = std::make_unique<T[]>(static_cast<std::size_t>(extent));
            for (int i = 0; i < extent; ++i) {
                entries.emplace_back(d);
                array[static_cast<std::size_t>(i)] = entries.back().ref();
            }
            p = array.get();
            return;
        }
        if (d.Below(4) == 0) {
            d.Describe("null");
            if constexpr (std::is_same_v<T, KVRListValKVRISpecObject_var>) d.SetPlannedSize(0);
        } else {
            d.Describe("&");
            owned = std::make_unique<Value<T>>(d);
            p = &owned->ref();
            if constexpr (std::is_same_v<T, KVRListValKVRISpecObject_var>) d.SetPlannedSize(p->Size());
        }
    }
    ~Value()
    {
        if (p && !array && (!owned || p != &owned->ref())) delete p;
    }
    Value(Value&& o) noexcept
        : owned(std::move(o.owned)), entries(std::move(o.entries)), array(std::move(o.array)),
          p(std::exchange(o.p, nullptr))
    {
    }
    Value& operator=(Value&&) = delete;
    T*& ref() { return p; }
};

// Operator data: null, or data of its own with no configuration and no journal.
template <> struct Value<KVRTopData*> {
    std::unique_ptr<KVRTopData> owned;
    KVRTopData* p = nullptr;
    explicit Value(Draw& d)
    {
        if (d.Below(2) == 0) {
            d.Describe("null");
            return;
        }
        owned = std::make_unique<KVRTopData>();
        p = owned.get();
        d.Describe("topdata");
    }
    KVRTopData*& ref() { return p; }
};

template <class M> struct MemberTraits;
template <class C, class R, class... A> struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {
};

template <auto PM, class... A, std::size_t... I>
auto CallDrawn(typename MemberTraits<decltype(PM)>::Class* self, Draw& d, std::tuple<A...>*,
               std::index_sequence<I...>)
{
    // Braced initialisation draws the arguments left to right, as a caller writes them; each knows
    // its parameter's name.
    std::tuple<Value<std::remove_cvref_t<A>>...> args{
        (d.AtParameter(I), Value<std::remove_cvref_t<A>>(d))...};
    d.BeforeCall();
    return std::apply([&](auto&... a) { return (self->*PM)(a.ref()...); }, args);
}

// The invoker of one method of a table: `target` is the object that answered the interface. A
// method whose table does not declare a result code answers S_OK.
template <auto PM, bool answersResult> HRESULT InvokeMember(KVRBaseUnknown* target, Draw& d)
{
    using Traits = MemberTraits<decltype(PM)>;
    using Args = typename Traits::Args;
    auto* self = static_cast<typename Traits::Class*>(target);
    auto* args = static_cast<Args*>(nullptr);
    if constexpr (answersResult) {
        return CallDrawn<PM>(self, d, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
    } else if constexpr (std::is_pointer_v<typename Traits::Result> &&
                         !std::is_base_of_v<KVRBaseUnknown, std::remove_pointer_t<typename Traits::Result>>) {
        // A new object handed back (a list): the caller's to delete.
        delete CallDrawn<PM>(self, d, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
        return S_OK;
    } else {
        (void)CallDrawn<PM>(self, d, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
        return S_OK;
    }
}

constexpr bool IsResultCode(std::string_view returnType) { return returnType == "HRESULT"; }

} // namespace kvrfuzz

// One method of a table, as a fuzzer entry. Used with `Iface` naming the table's interface.
#define KVRFUZZ_METHOD_(R, name, params, args)                                                               \
    {#name,                                                                                                  \
     #params,                                                                                                \
     &kvrfuzz::InvokeMember<static_cast<R(Iface::*) params>(&Iface::name), kvrfuzz::IsResultCode(#R)>,       \
     {},                                                                                                     \
     {},                                                                                                     \
     {}},
#define KVRFUZZ_INTERFACE_(Name)                                                                             \
    [] {                                                                                                     \
        using Iface = Name;                                                                                  \
        return kvrfuzz::InterfaceEntry{#Name, Name::ClassId(), {Name##_METHODS(KVRFUZZ_METHOD_)}};           \
    }(),
