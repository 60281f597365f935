#pragma once
// The descriptor layouts of the multiple-solution managers, as data. A manager's table lists, per
// kind and mode of its feature, the kind interface that reads and records a solution, the width k
// of a descriptor, the calls of that interface (each reading and writing some of the k entries, in
// the order a solution is recorded), which entries the current solution is compared on, and how
// orientation entries are signed. One code path, below, serves every manager and kind.
//
// A table row reads, for instance:
//
//     {0, kAnyMode, &IID_KVRIWFXCorner, 6, FirstEntries(4),
//      {WFX_SOLUTION_CALL(KVRIWFXCorner, Orientation1, 0), ...,
//       WFX_SOLUTION_CALL_WHEN(KVRIWFXCorner, IndexSol, When::EntryNonZero, 4)},
//      {Test::CurrentEntryZero, 4, Entries({0, 1}), ~0u}}

#include "KVRPylUtilitiesBody.h"
#include "KVRStoreInterfaces.h"
#include "KVRWFXMultipleSolutionsManagerAdapter.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

namespace KVRPylSolutionLayout {

inline constexpr int kMostEntries = 8;
inline constexpr int kMostArguments = 5;
// Modes do not count for a feature whose kind alone says the layout.
inline constexpr int kAnyMode = -1;

// A set of descriptor entries (0-based), as bits.
using EntrySet = unsigned;
constexpr EntrySet Entries(std::initializer_list<int> entries)
{
    EntrySet set = 0;
    for (int e : entries)
        set |= 1u << e;
    return set;
}
constexpr EntrySet FirstEntries(int count) { return (1u << count) - 1u; }

// When a call of the recording runs.
enum class When : std::uint8_t {
    Always,
    ElementIsCurve, // the row's element is a curve (highest dimension 1)
    EntryNonZero,   // the call's first entry is not 0 in the chosen descriptor
};

// Which entries the current solution is compared on: `whenTrue` when the test holds, else
// `otherwise`.
enum class Test : std::uint8_t {
    None,
    ElementIsCurve,   // the row's element is a curve
    CurrentEntryZero, // the feature's current value of entry `entry` is 0
};
struct Comparison {
    Test test = Test::None;
    int entry = 0;
    EntrySet whenTrue = ~0u; // every entry of the descriptor
    EntrySet otherwise = ~0u;
};

// How a manager writes an orientation entry x.
enum class SignRule : std::uint8_t {
    BySign,       // +1 for x >= 0, -1 below
    MinusOneOnly, // -1 only for x == -1, +1 for anything else
};

// One method pair of the kind interface: the getter fills `arity` values, the setter takes them,
// argument j being descriptor entry entries[j].
using ReadFn = HRESULT (*)(KVRBaseUnknown* kindInterface, int* values);
using WriteFn = HRESULT (*)(KVRBaseUnknown* kindInterface, const int* values);
struct Call {
    ReadFn read = nullptr;
    WriteFn write = nullptr;
    int arity = 0;
    std::array<std::int8_t, kMostArguments> entries{};
    When when = When::Always;
};

// The highest dimension of the element a row's tests look at.
using ElementDimFn = int (*)(KVRBaseUnknown* kindInterface);

struct Row {
    int kind = 0;
    int mode = kAnyMode;
    const IID* kindInterface = nullptr;
    int width = 0;
    // Entries that are orientations: read starting from +1, written through the sign rule; the
    // others (indexes, begins, choices) start from 0 and are written as they are.
    EntrySet orientations = 0;
    std::array<Call, kMostEntries> calls{};
    Comparison compared{};
    ElementDimFn elementDim = nullptr;
};

// The feature's kind and mode, as the manager reads them.
struct Kind {
    int kind = 0;
    int mode = kAnyMode;
};
using KindFn = Kind (*)(KVRBaseUnknown* feature);

struct Table {
    KindFn readKind = nullptr;
    SignRule sign = SignRule::BySign;
    // Whether a failing getter means no current solution (otherwise its outputs keep their starting
    // values and the comparison goes on).
    bool readsMustSucceed = false;
    std::span<const Row> rows;
};

// The three operations a manager answers from its table.
int Width(const Table& table, KVRBaseUnknown* feature);
HRESULT SetCurrent(const Table& table, KVRBaseUnknown* feature,
                   const KVRWFXMultipleSolutionsManagerAdapter::Computed& solutions, int iSolution);
HRESULT GetCurrent(const Table& table, KVRBaseUnknown* feature,
                   const KVRWFXMultipleSolutionsManagerAdapter::Computed& solutions, int& oSolution);

// --- building calls from the kind interface's methods ---

namespace detail {
template <class M> struct Setter;
template <class I, class... A> struct Setter<HRESULT (I::*)(A...)> {
    using Interface = I;
    static constexpr int arity = sizeof...(A);
};

template <auto Get, auto Set> HRESULT Read(KVRBaseUnknown* p, int* v)
{
    using I = typename Setter<decltype(Set)>::Interface;
    auto* kind = static_cast<I*>(p);
    if constexpr (std::is_same_v<decltype(Get), int (I::*)()>) {
        // A getter that gives the value itself, without a result.
        v[0] = (kind->*Get)();
        return S_OK;
    } else {
        return [&]<std::size_t... j>(std::index_sequence<j...>) { return (kind->*Get)(v[j]...); }
        (std::make_index_sequence<Setter<decltype(Set)>::arity>{});
    }
}

template <auto Set> HRESULT Write(KVRBaseUnknown* p, const int* v)
{
    using I = typename Setter<decltype(Set)>::Interface;
    return [&]<std::size_t... j>(std::index_sequence<j...>) { return (static_cast<I*>(p)->*Set)(v[j]...); }
    (std::make_index_sequence<Setter<decltype(Set)>::arity>{});
}
} // namespace detail

template <auto Get, auto Set>
constexpr Call Through(std::initializer_list<int> entries, When when = When::Always)
{
    Call call{&detail::Read<Get, Set>, &detail::Write<Set>, detail::Setter<decltype(Set)>::arity, {}, when};
    int j = 0;
    for (int e : entries)
        call.entries[static_cast<std::size_t>(j++)] = static_cast<std::int8_t>(e);
    return call;
}

// The highest dimension of the feature input a getter of the kind interface gives.
template <class I, HRESULT (I::*GetElement)(KVRISpecObject_var&)> int ElementDimOf(KVRBaseUnknown* p)
{
    KVRISpecObject_var element;
    (static_cast<I*>(p)->*GetElement)(element);
    return KVRPylUtilitiesBody::GetHigherDimFromSpec(element);
}

} // namespace KVRPylSolutionLayout

// A getter and setter pair of interface I named after `Name` (GetName, SetName), for the entries
// given.
// A manager answering the two kind-dependent operations from its table.
class KVRPylSolutionTableManager : public KVRWFXMultipleSolutionsManagerAdapter {
public:
    HRESULT SetCurrentSolution(int iSolution) override;
    HRESULT GetCurrentSolution(int& oSolution) override;

protected:
    int DescriptorWidth() override;
    virtual const KVRPylSolutionLayout::Table& Layout() const = 0;
};

#define WFX_SOLUTION_CALL(I, Name, ...)                                                                      \
    KVRPylSolutionLayout::Through<&I::Get##Name, &I::Set##Name>({__VA_ARGS__})
#define WFX_SOLUTION_CALL_WHEN(I, Name, when, ...)                                                           \
    KVRPylSolutionLayout::Through<&I::Get##Name, &I::Set##Name>({__VA_ARGS__}, when)
