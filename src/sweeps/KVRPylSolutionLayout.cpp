/*
 * Records a chosen solution on a feature, and finds which computed solution the feature now holds,
 * by interpreting a table of rows. Both ways start by building a Bound, which picks the row for
 * the feature's kind and mode and checks it against the computed width. Record then writes
 * descriptor entries through the row's setters, while Match reads the current entries through its
 * getters and compares them with each descriptor in turn. The public functions check their
 * arguments and run this work inside KVRRunInFrame.
 */
#include "KVRPylSolutionLayout.h"

#include "KVRError.h"

#include <cstddef>

namespace KVRPylSolutionLayout {
namespace {

using Computed = KVRWFXMultipleSolutionsManagerAdapter::Computed;

constexpr int kCurveDimension = 1;

bool Has(EntrySet set, int entry) { return ((set >> entry) & 1u) != 0; }

// The two rules part only below -1: for -5 BySign gives -1 and MinusOneOnly gives +1, while 0
// gives +1 under both.
int Signed(SignRule rule, int x)
{
    if (rule == SignRule::MinusOneOnly) return x == -1 ? -1 : 1;
    return x >= 0 ? 1 : -1;
}

const Row* Find(const Table& table, KVRBaseUnknown* feature)
{
    const Kind kind = table.readKind(feature);
    // The first fitting row wins, so a row with kAnyMode placed before one for a given mode of the
    // same kind would hide it.
    for (const Row& row : table.rows)
        if (row.kind == kind.kind && (row.mode == kAnyMode || row.mode == kind.mode)) return &row;
    return nullptr;
}

// The feature's row as it is now, with its kind interface, when both are there and the row's width
// is the one the solutions were computed with: a kind or mode changed since then lays its
// descriptors out otherwise, and reading them with the new layout would read past them.
class Bound {
public:
    Bound(const Table& table, KVRBaseUnknown* feature, int computedWidth)
    {
        const Row* row = Find(table, feature);
        if (!row || row->width != computedWidth) return;
        void* raw = nullptr;
        // The pointer is later cast straight to the interface named in the row's calls, so
        // kindInterface must be the identifier of that same interface.
        if (FAILED(feature->QueryInterface(*row->kindInterface, &raw)) || !raw) return;
        kind_ = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(raw));
        // Set last, so that a Bound tests true only when it holds both the row and the interface.
        row_ = row;
    }
    explicit operator bool() const { return row_ != nullptr; }
    const Row& row() const { return *row_; }
    KVRBaseUnknown* kind() const { return kind_.get(); }
    // Asked once, whatever the number of calls or tests that need it.
    bool ElementIsCurve()
    {
        if (curve_ < 0) curve_ = row_->elementDim && row_->elementDim(kind_.get()) == kCurveDimension ? 1 : 0;
        return curve_ == 1;
    }

private:
    const Row* row_ = nullptr;
    KVRBaseUnknown_var kind_;
    int curve_ = -1; // -1 until asked
};

const int* Descriptor(const Computed& solutions, int i)
{
    // Descriptors lie end to end and solutions count from 1: with a width of 6, solution 3 starts
    // at offset 12.
    return solutions.descriptors +
           static_cast<std::size_t>(solutions.width) * static_cast<std::size_t>(i - 1);
}

bool Runs(const Call& call, const int* descriptor, Bound& bound)
{
    switch (call.when) {
    case When::ElementIsCurve:
        return bound.ElementIsCurve();
    case When::EntryNonZero:
        return descriptor[call.entries[0]] != 0;
    case When::Always:
        break;
    }
    return true;
}

// The calls run in the row's order, each read through its getter first; a call the feature refuses
// ends the recording and the calls before it get their values back, last first, so a solution is
// recorded whole or not at all.
HRESULT Record(const Table& table, KVRBaseUnknown* feature, const Computed& solutions, int i)
{
    Bound bound(table, feature, solutions.width);
    if (!bound) return E_FAIL;
    const Row& row = bound.row();
    const int* descriptor = Descriptor(solutions, i);
    struct Before {
        const Call* call = nullptr;
        bool read = false;
        int values[kMostArguments] = {};
    };
    // As long as the row's array of calls, so one slot per call is always enough.
    std::array<Before, kMostEntries> done{};
    std::size_t count = 0;
    for (const Call& call : row.calls) {
        // Unused places in the array have null functions, and the first of them ends the row's
        // calls.
        if (!call.write) break;
        if (!Runs(call, descriptor, bound)) continue;
        Before& before = done[count];
        before.call = &call;
        // Noted before the write, since the old values are gone after it. If the getter is missing
        // or fails, the call is not put back later.
        before.read = call.read && SUCCEEDED(call.read(bound.kind(), before.values));
        int values[kMostArguments] = {};
        for (int j = 0; j < call.arity; ++j) {
            const int entry = call.entries[static_cast<std::size_t>(j)];
            values[j] =
                Has(row.orientations, entry) ? Signed(table.sign, descriptor[entry]) : descriptor[entry];
        }
        const HRESULT hr = call.write(bound.kind(), values);
        if (FAILED(hr)) {
            // The refused call is not among those undone, because count grows only after a write
            // has succeeded.
            while (count > 0) {
                const Before& back = done[--count];
                if (back.read) back.call->write(bound.kind(), back.values);
            }
            return hr;
        }
        ++count;
    }
    return S_OK;
}

// The test may look at the current entries, so Match calls this after all its reads. In the
// header's corner row, a current entry 4 of 0 limits the comparison to entries 0 and 1; otherwise
// all entries count.
EntrySet Compared(const Comparison& c, const int* current, Bound& bound)
{
    switch (c.test) {
    case Test::ElementIsCurve:
        return bound.ElementIsCurve() ? c.whenTrue : c.otherwise;
    case Test::CurrentEntryZero:
        return current[c.entry] == 0 ? c.whenTrue : c.otherwise;
    case Test::None:
        break;
    }
    return c.whenTrue;
}

HRESULT Match(const Table& table, KVRBaseUnknown* feature, const Computed& solutions, int& oSolution)
{
    Bound bound(table, feature, solutions.width);
    if (!bound) return E_FAIL;
    const Row& row = bound.row();
    int current[kMostEntries] = {};
    for (int e = 0; e < row.width; ++e)
        current[e] = Has(row.orientations, e) ? 1 : 0;
    for (const Call& call : row.calls) {
        if (!call.read) break;
        int values[kMostArguments] = {};
        // The getter is handed the starting values, so one that fails without writing leaves them
        // to be compared.
        for (int j = 0; j < call.arity; ++j)
            values[j] = current[call.entries[static_cast<std::size_t>(j)]];
        if (FAILED(call.read(bound.kind(), values)) && table.readsMustSucceed) return E_FAIL;
        for (int j = 0; j < call.arity; ++j)
            current[call.entries[static_cast<std::size_t>(j)]] = values[j];
    }
    // The default set has every bit on; the mask cuts it to the descriptor, leaving bits 0 to 5
    // for a width of 6.
    const EntrySet compared = Compared(row.compared, current, bound) & FirstEntries(row.width);
    // The lowest-numbered match is returned when several solutions agree on the compared entries.
    for (int i = 1; i <= solutions.count; ++i) {
        const int* descriptor = Descriptor(solutions, i);
        bool same = true;
        for (int e = 0; e < row.width && same; ++e)
            same = !Has(compared, e) || descriptor[e] == current[e];
        if (same) {
            oSolution = i;
            return S_OK;
        }
    }
    return E_FAIL;
}

} // namespace

int Width(const Table& table, KVRBaseUnknown* feature)
{
    // Stays 0 when no row fits the feature.
    int width = 0;
    KVRRunInFrame([&] {
        if (const Row* row = Find(table, feature)) width = row->width;
    });
    return width;
}

HRESULT SetCurrent(const Table& table, KVRBaseUnknown* feature, const Computed& solutions, int iSolution)
{
    // Descriptor does its pointer arithmetic unchecked, so the range and the null pointer are
    // ruled out here.
    if (iSolution < 1 || iSolution > solutions.count || !solutions.descriptors) return E_FAIL;
    HRESULT hr = E_FAIL;
    if (!KVRRunInFrame([&] { hr = Record(table, feature, solutions, iSolution); })) return E_FAIL;
    return hr;
}

HRESULT GetCurrent(const Table& table, KVRBaseUnknown* feature, const Computed& solutions, int& oSolution)
{
    oSolution = 0;
    if (!solutions.descriptors) return E_FAIL;
    HRESULT hr = E_FAIL;
    if (!KVRRunInFrame([&] { hr = Match(table, feature, solutions, oSolution); })) {
        // Reset again, so that a failed run does not leave a solution number with the caller.
        oSolution = 0;
        return E_FAIL;
    }
    return hr;
}

} // namespace KVRPylSolutionLayout

HRESULT KVRPylSolutionTableManager::SetCurrentSolution(int iSolution)
{
    return KVRPylSolutionLayout::SetCurrent(Layout(), GetImpl(0), Solutions(), iSolution);
}

HRESULT KVRPylSolutionTableManager::GetCurrentSolution(int& oSolution)
{
    return KVRPylSolutionLayout::GetCurrent(Layout(), GetImpl(0), Solutions(), oSolution);
}

int KVRPylSolutionTableManager::DescriptorWidth()
{
    return KVRPylSolutionLayout::Width(Layout(), GetImpl(0));
}
