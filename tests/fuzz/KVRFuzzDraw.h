#pragma once
// The call-sequence fuzzer's shared pieces: its random source, the drawing context of one call and
// the entries generated from the interfaces' method tables.

#include "KVRStoreInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvrfuzz {

// splitmix64: small, fast and the same on every machine, so a seed replays anywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (0 for n <= 0).
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t s_;
};

class Part;
struct MethodEntry;

// What one call draws from: the part, the target, the random source, and the record of what was
// drawn when a sequence is being described.
class Draw {
public:
    Draw(Part& part, Rng& rng, KVRISpecObject* target, bool describe, const MethodEntry* method = nullptr)
        : part_(part), rng_(rng), target_(target), describe_(describe), method_(method)
    {
    }
    // Declared as an array, so the caller must supply one.
    bool ParameterIsArray() const;
    // Its declared number of entries; 0 when not an array or none is declared.
    int ParameterExtent() const;
    // The parameter being drawn: its name hints at the kind of feature a caller passes.
    void AtParameter(std::size_t index) { param_ = index; }
    const std::string& ParameterName() const;

    int Below(int n) { return rng_.Below(n); }
    // 0, 1, -1, small values and positions, the kind codes, and the ends of the range.
    int Int();
    unsigned char Byte();
    // 0, -0, NaN, +-inf, +-1e300 and ordinary values.
    double Real();
    std::string Text();
    // A pool object as a handle of interface `iid` sees it, or null; not AddRef'd.
    KVRBaseUnknown* Object(const IID& iid);
    // 0-4 entries, null entries among them; sets the planned size of a position array that follows.
    void FillList(KVRListValKVRISpecObject_var& list);
    int PlannedSize() const { return plannedSize_; }
    void SetPlannedSize(int n) { plannedSize_ = n; }

    // Arms the allocation failure chosen for this call once every argument is drawn.
    void BeforeCall();
    void FailAllocationsAroundCall(int count) { failAllocations_ = count; }
    // Said once the arguments are drawn, before the call: what a run that dies in it last did.
    void AnnounceAs(std::string call) { announce_ = std::move(call); }

    void Describe(const std::string& text)
    {
        if (describe_) args_.push_back(text);
    }
    bool Describing() const { return describe_; }
    std::string Label(const KVRBaseUnknown* object) const;
    std::string Label(const KVRListValKVRISpecObject_var& list) const;
    const std::vector<std::string>& Args() const { return args_; }

private:
    Part& part_;
    Rng& rng_;
    KVRISpecObject* target_;
    bool describe_;
    const MethodEntry* method_;
    std::size_t param_ = 0;
    int plannedSize_ = -1;
    int failAllocations_ = 0;
    std::string announce_;
    std::vector<std::string> args_;
};

std::string DescribeReal(double v);

using Invoker = HRESULT (*)(KVRBaseUnknown* target, Draw& d);

struct MethodEntry {
    const char* name;
    const char* params; // the table's parameter list, as written
    Invoker invoke;
    std::vector<std::string> paramNames;
    std::vector<bool> paramArrays; // declared as arrays: never null
    std::vector<int> paramExtents; // their declared entry counts, 0 when none
};

struct InterfaceEntry {
    const char* name;
    IID iid;
    std::vector<MethodEntry> methods;
};

// Every interface of KVRWFX_METHOD_TABLES with its methods in table order.
const std::vector<InterfaceEntry>& InterfaceTables();

} // namespace kvrfuzz
