#pragma once
// The call-sequence fuzzer: random sequences of calls into the loaded module, through every method
// of every registered interface, with fault switches flipped between calls. A sequence is a seed and
// the indices of its steps; each step draws everything from its own index, so any subset of a
// failing sequence replays, and the minimiser only drops steps.

#include <cstdint>
#include <string>
#include <vector>

namespace kvrfuzz {

enum class FailureKind { None, Escape, ResultCode, Leak, Crash, Setup };
const char* KindName(FailureKind kind);

struct Failure {
    FailureKind kind = FailureKind::None;
    int step = -1;    // the step's index, -1 after the last one (teardown)
    std::string call; // "Interface::Method" of the failing call
    std::string message;
    explicit operator bool() const { return kind != FailureKind::None; }
};

struct Sequence {
    std::uint64_t seed = 0;
    std::vector<int> steps;
    static Sequence First(std::uint64_t seed, int count);
};

// Methods are numbered across the registered interfaces, in dictionary then table order.
struct Method {
    std::string interfaceName;
    std::string name;
    std::string Full() const { return interfaceName + "::" + name; }
};

struct Stats {
    long calls = 0;
    long steps = 0;
    std::vector<long> reached; // calls per method
    long knownEscapes = 0;     // exceptions of known faults, met and gone past
    void Add(const Stats& other);
};

// Loads the module (once) and reads its rows: the methods the fuzzer reaches. Empty with `problems`
// filled when the module cannot be loaded or a registered interface has no method table.
const std::vector<Method>& Methods();
const std::vector<std::string>& RegistryProblems();

// Runs in this process. `labels`, when given, receives one line per step saying what it did.
Failure Run(const Sequence& sequence, Stats* stats = nullptr, std::vector<std::string>* labels = nullptr);
// Runs in a child process, so a sanitizer report or a crash is a result and not the end. With `quiet`
// the child's own output is dropped.
Failure RunIsolated(const Sequence& sequence, bool quiet, Stats* stats = nullptr);
// The smallest subset of the failing sequence's steps that still fails the same way.
Sequence Minimise(const Sequence& sequence, const Failure& failure);
// What each step of the sequence does, one line a step, from a child process: a run that dies
// in a call still says which.
std::vector<std::string> Describe(const Sequence& sequence);
// The sequence as a replay file: a seed line, then one step a line with what it does.
std::string Format(const Sequence& sequence);
bool Parse(const std::string& text, Sequence& out);

// Which exceptions may leave a method: one table by interface and method (KVRFuzzRules.cpp).
enum Escape : unsigned {
    NullHandleError = 1u,    // the null handle's error, raised through a null handle outside any frame
    MathError = 2u,          // the maths library's error on degenerate input
    InternalError = 4u,      // the module's own internal error
    OtherPlatformError = 8u, // any other platform error raised outside an exception frame
    FatalError = 16u,        // a broken invariant
    // A list indexed out of its range: a platform error too, but one the module's own code raises,
    // so no rule lets it out.
    IndexError = 32u,
    AnyPlatformError = NullHandleError | MathError | InternalError | OtherPlatformError,
};
unsigned AllowedEscapes(const std::string& interfaceName, const std::string& method);
// The result codes the module answers with.
bool IsModuleResult(long hr);

// Faults the suite knows of and waits on: a failure matching one is reported and not counted.
struct KnownFault {
    const char* owner;       // where the mend is made
    const char* fault;       // what goes wrong
    FailureKind kind;        // how it shows
    const char* sequenceHas; // a step label every minimal sequence of it contains
};
const std::vector<KnownFault>& KnownFaults();
// The known fault whose exception this call lets out: the run goes on past it.
const KnownFault* KnownEscape(const std::string& call);
// While a removed feature keeps the references it holds, teardown clears what removed features of
// the part hold, so that the fault does not hide the others; off with SetStrict(true).
void SetStrict(bool strict);
const KnownFault* MatchKnownFault(const Sequence& sequence, const Failure& failure);

} // namespace kvrfuzz
