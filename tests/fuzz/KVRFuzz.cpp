// The fuzzer's engine: the part it builds, the steps it takes, the checks after each call, the
// isolated runs and the minimiser.

#include "KVRFuzz.h"

#include "KVRError.h"
#include "KVRFuzzDraw.h"
#include "KVRIGeometricalElement.h"
#include "KVRIKpvParm.h"
#include "KVRIPylInputManager.h"
#include "KVRIReplace.h"
#include "KVRIWFXApplicativeConfiguration.h"
#include "KVRIWFXDirection.h"
#include "KVRIWFXFactory.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRIYwGeom.h"
#include "KVRLive.h"
#include "KVRModuleLoader.h"
#include "KVRPlatformTest.h"
#include "KVRPlatformTestSharedExt.h"
#include "KVRPlatformTestSolutions.h"
#include "KVRPylErrors.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRSchema.h"
#include "KVRTie.h"
#include "KVRWFXInterfaceIdentities.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <set>
#include <sstream>

// Drives the module's registered methods with random calls and faults, and finds a short sequence
// that still shows a failure. Run builds a Part from the seed, carries out the numbered steps on
// it, and compares the live-object counts after teardown with those taken before. RunIsolated and
// Describe do the same in a forked child, so that a crash ends the child and not the caller.
// Minimise repeats isolated runs with fewer steps. All of it rests on a step's draws depending on
// the seed and the step's number alone.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));
// In a coverage build, a child's counts are written out before it ends without exit handlers.
extern "C" void __gcov_dump() __attribute__((weak));

namespace kvrfuzz {

using namespace KVRPlatformTest;
using kvr::schema::AttrClass;

const char* KindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::None:
        return "none";
    case FailureKind::Escape:
        return "exception";
    case FailureKind::ResultCode:
        return "result code";
    case FailureKind::Leak:
        return "leak";
    case FailureKind::Crash:
        return "crash";
    case FailureKind::Setup:
        return "setup";
    }
    // Reached for a number outside the enum, which is possible because RunIsolated casts the kind
    // it reads from a child's text.
    return "?";
}

// A step is just a number from which its action is drawn later. A count of 3 gives the steps 0, 1,
// 2, and a count of zero or less gives none.
Sequence Sequence::First(std::uint64_t seed, int count)
{
    Sequence s{seed, {}};
    for (int i = 0; i < count; ++i)
        s.steps.push_back(i);
    return s;
}

void Stats::Add(const Stats& other)
{
    calls += other.calls;
    steps += other.steps;
    knownEscapes += other.knownEscapes;
    // The calls are counted by method number, and the two lists may differ in length. Adding {3,
    // 4, 5} to {1, 2} first grows the latter to {1, 2, 0} and ends with {4, 6, 5}.
    if (reached.size() < other.reached.size()) reached.resize(other.reached.size());
    for (std::size_t i = 0; i < other.reached.size(); ++i)
        reached[i] += other.reached[i];
}

std::string DescribeReal(double v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // -0.0 compares equal to 0, so the sign bit has to be asked to keep the two apart in a label.
    if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
    std::ostringstream o;
    o << v;
    return o.str();
}

// --- the registered methods ---

namespace {

struct Registered {
    // Points into the list InterfaceTables returns, which has to stay in place as long as the
    // registry does.
    const InterfaceEntry* table = nullptr;
    std::set<std::string> lateTypes; // of the rows serving it
};

// What can be called and on what. The entries of methods and methodAt belong together by position,
// and that position is the method number used for drawing and in Stats::reached. Problems are
// collected as text, and Run reports the first of them as a Setup failure.
struct Registry {
    std::set<std::string> conditionalLateTypes; // of rows that serve only when a condition holds
    std::vector<Registered> interfaces;
    std::vector<Method> methods;
    std::vector<std::pair<int, int>> methodAt; // (interface, method in table) by method number
    std::vector<std::string> problems;
};

const Registry& Reg()
{
    // Built once, on first use, from the dictionary rows the loaded module has registered. Later
    // calls return the same object, so method numbers stay fixed within the process.
    static const Registry reg = [] {
        Registry r;
        if (!KVRLoadModule()) {
            r.problems.push_back(std::string("cannot load the module from ") + KVRModulePath());
            return r;
        }
        // Interfaces listed by identity alone. One of these may be registered without a method
        // table and is skipped without being reported as a problem.
        std::set<std::string> identityOnly;
#define WFX_INTERFACE(Name, Base) identityOnly.insert(#Name);
#include "KVRWFXInterfaceIdentities.def"
#undef WFX_INTERFACE
        std::map<std::string, int> byName;
        for (const auto& row : kvr::DictionaryRows()) {
            if (row.refused || std::strcmp(row.classMeta->GetFramework(), "WFXModel") != 0) continue;
            const std::string name = row.interfaceMeta->ClassName();
            const InterfaceEntry* table = nullptr;
            for (const auto& t : InterfaceTables())
                if (name == t.name) table = &t;
            if (!table) {
                if (!identityOnly.contains(name))
                    r.problems.push_back(name + " is registered but its method table is not in "
                                                "KVRWFX_METHOD_TABLES");
                continue;
            }
            if (row.condition)
                for (const auto& lt : row.classMeta->LateTypes())
                    r.conditionalLateTypes.insert(lt);
            // Several rows can register the same interface. The first one makes the entry and the
            // later ones add their late types to it, so each interface has its methods listed
            // once.
            auto [it, fresh] = byName.try_emplace(name, static_cast<int>(r.interfaces.size()));
            if (fresh) r.interfaces.push_back({table, {}});
            for (const auto& lt : row.classMeta->LateTypes())
                r.interfaces[static_cast<std::size_t>(it->second)].lateTypes.insert(lt);
        }
        for (std::size_t i = 0; i < r.interfaces.size(); ++i) {
            auto& entry = r.interfaces[i];
            const auto& ms = entry.table->methods;
            for (std::size_t m = 0; m < ms.size(); ++m) {
                // An overloaded method is told apart by its number of parameters.
                std::string name = ms[m].name;
                // Compared with the unchanged names in the table, and left at the first match,
                // since name itself has just been extended. Two methods called Set with one and
                // two parameters become Set/1 and Set/2.
                for (std::size_t o = 0; o < ms.size(); ++o)
                    if (o != m && name == ms[o].name) {
                        name += "/" + std::to_string(ms[m].paramNames.size());
                        break;
                    }
                r.methods.push_back({entry.table->name, name});
                r.methodAt.emplace_back(static_cast<int>(i), static_cast<int>(m));
            }
        }
        return r;
    }();
    return reg;
}

} // namespace

const std::vector<Method>& Methods() { return Reg().methods; }
const std::vector<std::string>& RegistryProblems() { return Reg().problems; }

// --- the part ---

struct PoolObject {
    KVRISpecObject_var feature;
    std::string label;
    std::string lateType;
    bool literal = false;
    std::vector<char> serves; // by registered interface: its late type has a row for it
};

// The model a run works on: two containers and a pool of the features in them. The pool is added
// to but not shrunk before teardown, so positions and labels stay valid; a removed feature keeps
// its place and can still be drawn. Growing the pool can move its elements, so references into it
// must not be held across Add or Make.
class Part {
public:
    explicit Part(std::uint64_t seed);
    ~Part()
    {
        // The faults are lifted first, so the teardown runs without them. The feature handles then
        // go before the containers that hold those features.
        ResetFaults();
        pool.clear();
        second = nullptr;
        first = nullptr;
    }
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    void Add(const KVRISpecObject_var& feature, const std::string& lateType, bool literal = false);
    KVRISpecObject_var Make(const std::string& lateType, bool inSecond = false)
    {
        KVRISpecObject_var f = CreateFeature(inSecond ? second : first, lateType);
        if (f) Add(f, lateType);
        return f;
    }
    const PoolObject* Find(const KVRBaseUnknown* object) const
    {
        // An object has several interface pointers, so the identity is looked up and compared, not
        // the pointer as given. Null means the object is not one of the pool.
        const KVRBaseUnknown* identity = KVRIdentity(object);
        for (const auto& o : pool)
            if (o.feature.get() == identity) return &o;
        return nullptr;
    }
    // Mostly one of the part as built, so that dropping a creation step leaves the other steps'
    // picks as they were; the draws taken are the same either way.
    std::size_t Pick(Rng& rng) const
    {
        // The draw stands first in the condition, so it is taken even when nothing has been
        // created since. With 100 objects built and 103 in the pool, a created pick is 100 + r % 3
        // and the usual one is r % 100.
        const bool created = rng.Below(4) == 0 && pool.size() > built;
        const std::uint64_t r = rng.Next();
        return created ? built + r % (pool.size() - built) : r % built;
    }
    PoolObject& Any(Rng& rng) { return pool[Pick(rng)]; }
    // Stays 0 until the constructor's last statement. Pick takes a remainder by it, so Pick must
    // not be called while the part is being built.
    std::size_t built = 0;

    Container_var first;
    Container_var second;
    std::vector<PoolObject> pool;
};

void Part::Add(const KVRISpecObject_var& feature, const std::string& lateType, bool literal)
{
    // The number in the label is the position the object is about to take, so a label such as
    // WFXPoint#12 names pool[12].
    PoolObject o{feature, lateType + "#" + std::to_string(pool.size()), lateType, literal, {}};
    const auto& chain = kvr::schema::Chain(lateType);
    // A row registered for a late type also serves the types derived from it, so the whole chain
    // is searched. The results are stored in the order of Reg().interfaces, and CallStep looks
    // them up by interface number.
    for (const auto& reg : Reg().interfaces) {
        bool serves = false;
        for (const auto& lt : chain)
            serves = serves || reg.lateTypes.contains(lt);
        o.serves.push_back(serves);
    }
    pool.push_back(std::move(o));
}

Part::Part(std::uint64_t seed)
{
    // The part draws from a generator of its own, so the number of draws made here has no effect
    // on the steps.
    Rng rng(seed ^ 0x5eedull);
    first = CreateContainer();
    second = CreateContainer();

    // Two features of every late type that has a row.
    std::set<std::string> served;
    // A std::set keeps the names sorted, so for the same registry the features are made in the
    // same order and get the same labels.
    for (const auto& reg : Reg().interfaces)
        served.insert(reg.lateTypes.begin(), reg.lateTypes.end());
    for (const auto& lt : served)
        for (int i = 0; i < 2; ++i)
            Make(lt);
    // One of every other late type of the catalog: sub-features and type objects, and the features
    // that own or are read by the served ones.
    for (const auto& decl : kvr::schema::LateTypes())
        if (decl.kind != kvr::schema::LateTypeKind::External && !served.contains(decl.name)) Make(decl.name);

    // Geometry: points, a line, a plane, directions and an axis system, with what the body services
    // answer about them.
    for (const KVRMathPoint& p : {KVRMathPoint(0, 0, 0), KVRMathPoint(1, 2, 3), KVRMathPoint(1, 2, 3)}) {
        // The second and third points are both (1, 2, 3), so calls can also meet two distinct
        // features at the same place.
        KVRISpecObject_var f = Make("WFXPoint");
        const KVRPoint_var point = MakePoint(first, p);
        KVRBody_var body = MakeBody(first, {}, {MakeVertex(point)});
        ScriptGeometry(body, 0, point);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        ScriptGeometricResult(f, point);
    }
    {
        KVRISpecObject_var f = Make("WFXLine");
        KVRLine_var line = MakeLine(first, KVRMathPoint(0, 0, 0), KVRMathVector(1, 0, 0));
        KVRBody_var body = MakeBody(first, {MakeWire({MakeEdge(line, 0.0, 1.0)})});
        ScriptGeometry(body, 1, line);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        ScriptGeometricResult(f, line);
    }
    {
        KVRISpecObject_var f = Make("WFXPlane");
        const KVRPlane_var plane = MakePlane(
            first, KVRMathPlane(KVRMathPoint(0, 0, 0), KVRMathVector(1, 0, 0), KVRMathVector(0, 1, 0)));
        KVRBody_var body = MakeBody(first, {}, {MakeCell(2, plane)});
        ScriptGeometry(body, 2, plane);
        ScriptFirstBody(f, body);
        ScriptBodyFromSpec(f, body);
        ScriptGeometricResult(f, plane);
    }
    for (int i = 0; i < 3; ++i) {
        KVRISpecObject_var f = Make("WFXDirection");
        // A unit vector, then (3, 4, 0) of length 5, then a zero vector. The last is planted with
        // ByComponents false and refers to the first feature of the pool as its element.
        const double c[3][3] = {{0, 0, 1}, {3, 4, 0}, {0, 0, 0}};
        for (double x : c[i])
            PlantReal(f, "Components", x, 0);
        PlantBoolean(f, "ByComponents", i != 2);
        if (i == 2) PlantObject(f, "Element", pool.front().feature);
    }
    AttachAxisSystem(Make("WFXPoint"), KVRMathAxis(KVRMathPoint(5, 5, 5), KVRMathVector(0, 1, 0),
                                                   KVRMathVector(-1, 0, 0), KVRMathVector(0, 0, 1)));

    // Literals of each kind.
    if (auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(first.get()))) {
        const KVRIKpvParm_var literals[] = {
            factory->CreateLengthLiteral(10.0, "L"), factory->CreateCoordinateLiteral(-2.5, "C"),
            factory->CreateAngleLiteral(90.0, "A"), factory->CreateRealLiteral(0.5, "R")};
        for (const auto& l : literals) {
            KVRISpecObject_var f(l.get());
            if (f) Add(f, f->GetLateTypeName().str(), true);
        }
    }

    // A second container, so that foreign features are among the arguments.
    Make("WFXPoint", true);
    if (!served.empty()) Make(*served.begin(), true);

    // Each aggregating attribute of a feature holds a sub-feature of some kind to start with.
    const std::size_t made = pool.size();
    // The bound was taken before the loop, because Add lengthens the pool: the sub-features made
    // here get no sub-features in turn. The objects are reached by index since growth can move
    // them.
    for (std::size_t i = 0; i < made; ++i) {
        for (const auto* attr : kvr::schema::AllAttrs(pool[i].lateType)) {
            // List attributes are passed over, and of the single aggregating ones about half are
            // left without a sub-feature.
            if (attr->cls != AttrClass::Sub || attr->list || rng.Below(2) == 0) continue;
            std::vector<std::string> kinds;
            for (const auto& decl : kvr::schema::LateTypes())
                if (decl.kind == kvr::schema::LateTypeKind::SubFeature) kinds.push_back(decl.name);
            if (kinds.empty()) continue;
            const std::string kind =
                kinds[static_cast<std::size_t>(rng.Below(static_cast<int>(kinds.size())))];
            KVRISpecObject_var sub = CreateFeature(first, kind);
            if (!sub) continue;
            PlantObject(pool[i].feature, attr->name, sub);
            Add(sub, kind);
        }
    }
    // Features whose rows serve on a condition (a delegate the platform names) get one, of some kind.
    for (auto& o : pool) {
        bool conditional = false;
        for (const auto& lt : kvr::schema::Chain(o.lateType))
            conditional = conditional || Reg().conditionalLateTypes.contains(lt);
        if (!conditional) continue;
        // Stays null for one draw in five, so a feature served on a condition is also met with no
        // delegate.
        KVRBaseUnknown_var delegate;
        switch (rng.Below(5)) {
        case 0:
            delegate = MakeCircle(first, KVRMathAxis(), 2.0);
            break;
        case 1:
            delegate = MakePlane(first, KVRMathPlane());
            break;
        case 2:
            delegate = MakeThrowingCircle();
            break;
        case 3:
            delegate = MakeThrowingPlane();
            break;
        default:
            break;
        }
        SetDelegate(o.feature, delegate);
    }
    // Features with several answers preview some: two solutions of the widest layout, a body each
    // (one outside any factory), or a computation that breaks down after listing them.
    for (auto& o : pool) {
        if (o.lateType != "WFXCircle" && o.lateType != "WFXCorner" && o.lateType != "WFXLine" &&
            o.lateType != "WFXSweep")
            continue;
        PreviewScript script{{MakeBody(first), MakeBodyWithoutFactory()}, {}, 2, rng.Below(4) == 0};
        for (int i = 0; i < 16; ++i)
            script.descriptors.push_back(rng.Below(2) == 0 ? 1 : -1);
        AttachPreview(o.feature, script);
        if (o.lateType == "WFXLine") {
            kvr::LineTable line;
            line.kind = std::array{0, 2, 5, 6}[static_cast<std::size_t>(rng.Below(4))];
            PlantLine(o.feature, line);
        }
    }
    // Marks the end of the part as built. Everything later in the pool comes from a step, and both
    // Pick and CallStep tell the two groups apart by this number.
    built = pool.size();
}

// --- drawing ---

bool Draw::ParameterIsArray() const
{
    // A Draw can be made without a method, as PlantStep does. This and the next two then answer
    // with false, 0 and an empty name, as they do for a position past the table's end.
    return method_ && param_ < method_->paramArrays.size() && method_->paramArrays[param_];
}

int Draw::ParameterExtent() const
{
    return method_ && param_ < method_->paramExtents.size() ? method_->paramExtents[param_] : 0;
}

const std::string& Draw::ParameterName() const
{
    static const std::string none;
    return method_ && param_ < method_->paramNames.size() ? method_->paramNames[param_] : none;
}

int Draw::Int()
{
    // Ten draws in sixteen give one of the listed values, among them both ends of the int range.
    // The other six take a second draw, which gives -1 to 10.
    static const int special[] = {0, 1, -1, 2, 3, 4, 5, 30, INT_MIN, INT_MAX};
    const int r = Below(16);
    return r < 10 ? special[r] : Below(12) - 1;
}

unsigned char Draw::Byte()
{
    static const unsigned char values[] = {0, 1, 2, 255};
    return values[Below(4)];
}

double Draw::Real()
{
    static const double values[] = {0.0,
                                    -0.0,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e300,
                                    -1e300,
                                    1.0,
                                    -1.0,
                                    0.5,
                                    10.0,
                                    1e-12};
    const int r = Below(16);
    // Twelve draws in sixteen give a listed value. The rest give -100.0 to 100.0 in steps of 0.1;
    // a second draw of 1250, for example, gives 25.0.
    return r < 12 ? values[r] : (Below(2001) - 1000) / 10.0;
}

std::string Draw::Text()
{
    static const char* texts[] = {"", "Name", "X", "Distance", "Length"};
    return texts[Below(5)];
}

// Picks an object argument in one of ten ways: null, the target itself, a removed feature, a
// literal, any object, one that fits the parameter's name, or a live one that offers the wanted
// interface. The pointer is borrowed, since the pool keeps the reference. Nothing guarantees that
// the object offers iid.
KVRBaseUnknown* Draw::Object(const IID& iid)
{
    auto& pool = part_.pool;
    auto pick = [&](auto&& accept) -> KVRBaseUnknown* {
        // Gives up after eight picks and answers null. A condition that no object meets, such as a
        // removed feature before anything was removed, therefore cannot loop for ever.
        for (int tries = 0; tries < 8; ++tries) {
            const auto& o = pool[part_.Pick(rng_)];
            if (accept(o)) return o.feature.get();
        }
        return nullptr;
    };
    switch (Below(10)) {
    case 0:
        return nullptr;
    case 1:
        return target_;
    case 2:
        return pick([](const PoolObject& o) { return IsDeleted(o.feature); });
    case 3:
        return pick([](const PoolObject& o) { return o.literal; });
    case 4:
        return pool[part_.Pick(rng_)].feature.get();
    case 5:
    case 6: {
        // One of the kind the parameter's name asks for.
        struct Hint {
            const char* word;
            std::vector<std::string> lateTypes;
        };
        // The first word found in the name decides, so the order counts. RefAxis also contains
        // Axis and has to come before it, or a reference axis would be given lines instead of
        // points.
        static const Hint hints[] = {{"RefAxis", {"WFXPoint"}},
                                     {"Axis", {"WFXLine"}},
                                     {"Point", {"WFXPoint"}},
                                     {"Center", {"WFXPoint"}},
                                     {"Origin", {"WFXPoint"}},
                                     {"Plane", {"WFXPlane"}},
                                     {"Support", {"WFXPlane"}},
                                     {"Direction", {"WFXDirection", "WFXLine"}},
                                     {"Elem", {"WFXPoint", "WFXLine", "WFXPlane"}}};
        const std::string& name = ParameterName();
        std::vector<KVRBaseUnknown*> fitting;
        for (const auto& hint : hints) {
            if (name.find(hint.word) == std::string::npos) continue;
            for (const auto& o : pool)
                if (std::find(hint.lateTypes.begin(), hint.lateTypes.end(), o.lateType) !=
                        hint.lateTypes.end() &&
                    !IsDeleted(o.feature))
                    fitting.push_back(o.feature.get());
            break;
        }
        const std::uint64_t r = rng_.Next();
        // If no live object fits, or no hint matched the name, control falls through to the
        // general search for a plausible object.
        if (!fitting.empty()) return fitting[r % fitting.size()];
        [[fallthrough]];
    }
    default:
        // A plausible one: a live object that offers the handle's interface.
        return pick([&](const PoolObject& o) {
            if (IsDeleted(o.feature)) return false;
            if (iid == IID_KVRISpecObject) return true;
            try {
                void* out = nullptr;
                if (FAILED(o.feature->QueryInterface(iid, &out)) || !out) return false;
                // The query was a test only. The feature's own pointer is what gets returned, so
                // the reference just obtained must be given back or it would show up as a leak.
                static_cast<KVRBaseUnknown*>(out)->Release();
                return true;
            } catch (const KVRError::ThrowSmartPtr&) {
                // A feature with a throwing query fault counts as not offering the interface.
                // Without the catch, the error would escape from the drawing and be blamed on the
                // method under test.
                return false;
            }
        });
    }
}

void Draw::FillList(KVRListValKVRISpecObject_var& list)
{
    // Zero to four entries, each drawn like a single argument, so a list may hold nulls, removed
    // features or the same object twice.
    const int n = Below(5);
    for (int i = 0; i < n; ++i) {
        KVRBaseUnknown* o = Object(IID_KVRISpecObject);
        // The cast is valid because Object returns null, a pool feature or the target, and the
        // latter is given to Draw as a feature.
        list.Append(KVRISpecObject_var(static_cast<KVRISpecObject*>(o)));
    }
    plannedSize_ = n;
}

namespace {
// Where a described run streams its step lines as they happen (a child's pipe), or -1.
int streamFd = -1;

void WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // A write may take just part of the text, hence the loop. On an error the rest is dropped
        // without notice, and the reader has to cope with a text cut short.
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void Stream(const std::string& line)
{
    if (streamFd >= 0) WriteAll(streamFd, line + "\n");
}

// Runs `body` in a child process (the module is loaded first, so the child has it) and returns
// what the child wrote to the descriptor it was given. With `quiet` the child's output is dropped.
template <class Body> std::string InChild(bool quiet, int& status, Body&& body)
{
    Reg();
    // Stays -1 if the pipe or the fork fails. The text returned is empty then, which RunIsolated
    // reports as a crash since it cannot read a result from it.
    status = -1;
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Flushed before the fork: the child gets a copy of the buffers, and output still waiting in
    // them could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        body(fds[1]);
        close(fds[1]);
        // The symbol is weak, so its address is null unless the program is linked with coverage
        // support. The call is needed because _exit runs no exit handlers, which would otherwise
        // write the counts.
        if (__gcov_dump) __gcov_dump();
        _exit(0);
    }
    // The parent must close its copy of the writing end, or the read loop below would not see the
    // end of the text when the child is gone.
    close(fds[1]);
    std::string text;
    char buf[4096];
    // The pipe is emptied before the wait. Waiting first could hang for ever, with the child
    // blocked on a full pipe and the parent not reading.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    waitpid(pid, &status, 0);
    return text;
}
} // namespace

void Draw::BeforeCall()
{
    if (!announce_.empty()) {
        std::string args;
        for (const auto& a : args_)
            args += (args.empty() ? "" : ", ") + a;
        // The announcement was set before the arguments were drawn, so they are put in here. From
        // "5  Name( on WFXPoint#3" and two arguments comes "~5  Name(a, b) on WFXPoint#3". The
        // tilde marks a call that has begun, and Describe uses it to name the call a run died in.
        const auto open = announce_.find('(');
        Stream("~" + announce_.substr(0, open) + "(" + args + ")" + announce_.substr(open + 1));
    }
    // Armed last, after the arguments are drawn and described, so the failures fall into the call
    // itself.
    if (failAllocations_ > 0) FailNextAllocations(failAllocations_);
}

// Names an argument for the step's line. An object outside the pool is simply called object, and a
// feature that has been removed says so after its label.
std::string Draw::Label(const KVRBaseUnknown* object) const
{
    if (!object) return "null";
    if (object == target_) return "target";
    const PoolObject* o = part_.Find(object);
    std::string label = o ? o->label : "object";
    if (o && IsDeleted(o->feature)) label += "(removed)";
    return label;
}

std::string Draw::Label(const KVRListValKVRISpecObject_var& list) const
{
    std::string s = "[";
    // The platform's lists count from 1, so the last entry is at Size() itself.
    for (int i = 1; i <= list.Size(); ++i)
        s += (i > 1 ? " " : "") + Label(list[i].get());
    return s + "]";
}

// --- steps ---

namespace {

// Mixes the run's seed with the step's number, in unsigned arithmetic that may wrap. Step 7 thus
// draws from the same stream whether or not steps 0 to 6 are run, which is what lets Minimise
// leave steps out and still repeat the others.
std::uint64_t StepSeed(std::uint64_t seed, int index)
{
    Rng r(seed * 0x100000001b3ull + static_cast<std::uint64_t>(index) * 0x9e3779b97f4a7c15ull);
    return r.Next();
}

const IID& FaultedInterface(Rng& rng)
{
    static const IID platform[] = {IID_KVRISpecAttrAccess,
                                   IID_KVRISpecAttrSet,
                                   IID_KVRIKpvParm,
                                   IID_KVRIParmAsStored,
                                   IID_KVRIWFXDirection,
                                   IID_KVRIGeometricalElement,
                                   IID_KVRIYwGeom,
                                   IID_KVRIYw3DAxisSystem,
                                   IID_KVRIReplace,
                                   IID_KVRIPylInputManager,
                                   IID_KVRIWFXApplicativeConfiguration};
    const auto& regs = Reg().interfaces;
    const int n = static_cast<int>(std::size(platform));
    // One draw covers both lists, so each interface is equally likely. The platform list has 11
    // entries: a draw of 4 takes one of them, while 13 takes the registered interface at index 2.
    const int r = rng.Below(n + static_cast<int>(regs.size()));
    return r < n ? platform[r] : regs[static_cast<std::size_t>(r - n)].table->iid;
}

std::string AttrOf(Rng& rng, const std::string& lateType)
{
    const auto attrs = kvr::schema::AllAttrs(lateType);
    // A late type without attributes still gets a name to plant a fault on.
    if (attrs.empty()) return "Name";
    return attrs[static_cast<std::size_t>(rng.Below(static_cast<int>(attrs.size())))]->name;
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

std::string ResultText(HRESULT hr)
{
    // Results that are not negative are printed in decimal and the others as eight hex digits, so
    // -1 reads 0xffffffff.
    if (hr >= 0) return std::to_string(hr);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08x", static_cast<unsigned>(hr));
    return code;
}

// Everything a call may raise, sorted by what the escape rules name.
unsigned Classify(const KVRError* e)
{
    // The error object itself could not be made (a failed allocation): it is whichever error the
    // method may let pass.
    if (!e) return 0;
    // Sorts the error by the first class that matches. CallStep compares the answer with the
    // escapes allowed for the method, and whatever matches none of these classes is
    // OtherPlatformError.
    KVRMetaClass* meta = e->GetMetaObject();
    if (KVRMetaClass::IsAKindOf(meta, "KVRNullVarError")) return NullHandleError;
    if (KVRMetaClass::IsAKindOf(meta, "KVRMathError")) return MathError;
    if (KVRMetaClass::IsAKindOf(meta, "KVRPylInternalError")) return InternalError;
    if (KVRMetaClass::IsAKindOf(meta, "KVRIndexError")) return IndexError;
    return OtherPlatformError;
}

// What one step works with. The generator is the step's own, so the draws it takes do not reach
// the next step. Both stats and label may be null, and a null label also spares the work of
// describing the arguments.
struct StepContext {
    Part& part;
    int index;
    Rng rng;
    Stats* stats;
    std::string* label;
};

// Draws a method, a target that serves it and the arguments, makes the call and judges how it
// ended. It fails if an exception escapes that the method may not let pass, or if the result code
// is not one of the module's. Without a target, or when the target does not answer for the
// interface, it ends quietly and is not counted as a call.
Failure CallStep(StepContext& s)
{
    const Registry& reg = Reg();
    if (reg.methods.empty()) return {};
    const int number = s.rng.Below(static_cast<int>(reg.methods.size()));
    const auto [ifaceIndex, methodIndex] = reg.methodAt[static_cast<std::size_t>(number)];
    const Registered& iface = reg.interfaces[static_cast<std::size_t>(ifaceIndex)];
    const MethodEntry& method = iface.table->methods[static_cast<std::size_t>(methodIndex)];
    const std::string full = reg.methods[static_cast<std::size_t>(number)].Full();

    std::vector<PoolObject*> targets[2]; // of the part as built, created since
    for (std::size_t i = 0; i < s.part.pool.size(); ++i)
        if (s.part.pool[i].serves[static_cast<std::size_t>(ifaceIndex)])
            targets[i >= s.part.built].push_back(&s.part.pool[i]);
    // Like Pick, this mostly stays with the objects built at the start, and the draw is taken
    // whether or not there are newer ones. Removing a creation step therefore disturbs the later
    // targets less.
    const auto& from = s.rng.Below(4) == 0 && !targets[1].empty() ? targets[1] : targets[0];
    const std::uint64_t r = s.rng.Next();
    if (from.empty()) {
        if (s.label) *s.label = full + ": no target";
        return {};
    }
    // Refers into the pool, which must not grow until the step is over.
    PoolObject& target = *from[r % from.size()];

    // Asked for as a host asks: a query fault may make the feature refuse or throw.
    KVRBaseUnknown* answer = nullptr;
    try {
        void* out = nullptr;
        if (SUCCEEDED(target.feature->QueryInterface(iface.table->iid, &out)))
            answer = static_cast<KVRBaseUnknown*>(out);
    } catch (const KVRError::ThrowSmartPtr&) {
    }
    if (!answer) {
        if (s.label) *s.label = full + " on " + target.label + ": not answered";
        return {};
    }
    // Takes over the reference the query returned and gives it back on every way out of the step.
    KVR_var<KVRBaseUnknown> held = KVR_var<KVRBaseUnknown>::Adopt(answer);

    Draw d(s.part, s.rng, target.feature.get(), s.label != nullptr, &method);
    // One call in 25 has its next one to three allocations fail. This is drawn before the
    // arguments, so it does not depend on how many draws they take.
    const int failAllocations = s.rng.Below(25) == 0 ? 1 + s.rng.Below(3) : 0;
    d.FailAllocationsAroundCall(failAllocations);
    if (s.label && streamFd >= 0)
        d.AnnounceAs(
            std::to_string(s.index) + "  " + full + "( on " + target.label +
            (failAllocations ? " failing " + std::to_string(failAllocations) + " allocation(s)" : ""));

    unsigned escaped = 0;
    std::string what;
    HRESULT hr = S_OK;
    try {
        hr = method.invoke(answer, d);
    } catch (const KVRError::ThrowSmartPtr& e) {
        // The error object may be null when making it failed too. That passes if the method may
        // let any error out, and otherwise counts as a platform error that is not allowed.
        escaped = e.get()                                          ? Classify(e.get())
                  : AllowedEscapes(iface.table->name, method.name) ? 0u
                                                                   : OtherPlatformError;
        what = std::string("platform error ") + (e.get() ? e->GetMetaObject()->ClassName() : "?") + " \"" +
               (e.get() ? e->GetMsgId() : "") + "\"";
    } catch (const KVRFatalErrorException& e) {
        escaped = FatalError;
        what = std::string("fatal error: ") + e.what();
    } catch (const std::exception& e) {
        // All bits set marks an exception that is not the platform's. No allowed set can excuse
        // it, and it is not looked up among the known escapes either.
        escaped = ~0u;
        what = std::string("C++ exception: ") + e.what();
    } catch (...) {
        escaped = ~0u;
        what = "unknown exception";
    }
    // Disarms what the call did not use up. A call that allocated once with three failures armed
    // would otherwise leave two for the harness.
    FailNextAllocations(0);
    if (s.stats) {
        ++s.stats->calls;
        ++s.stats->reached[static_cast<std::size_t>(number)];
    }
    if (s.label) {
        std::string args;
        for (const auto& a : d.Args())
            args += (args.empty() ? "" : ", ") + a;
        *s.label = full + "(" + args + ") on " + target.label +
                   (failAllocations ? " failing " + std::to_string(failAllocations) + " allocation(s)" : "") +
                   (escaped ? " -> " + what : " -> " + ResultText(hr));
    }
    if (escaped) {
        const unsigned allowed = AllowedEscapes(iface.table->name, method.name);
        // Every bit that escaped has to be among the allowed ones. A known escape is then counted
        // in the statistics and lets the run go on, while anything else ends it; the step number
        // is filled in by Run.
        if (escaped == ~0u || (escaped & allowed) != escaped) {
            if (escaped != ~0u && KnownEscape(full)) {
                if (s.stats) ++s.stats->knownEscapes;
                return {};
            }
            return {FailureKind::Escape, -1, full, what + " left " + full};
        }
    } else if (!IsModuleResult(hr)) {
        return {FailureKind::ResultCode, -1, full, full + " answered " + ResultText(hr)};
    }
    return {};
}

// Plants one fault or activity on a drawn feature. It stays for the following steps, until another
// step lifts it, a reset step clears it or the run ends. Most of the switches are turned on two
// times in three and off otherwise, so faults can pile up and also go away again.
void FeatureFaultStep(StepContext& s)
{
    PoolObject& o = s.part.Any(s.rng);
    const bool on = s.rng.Below(3) != 0;
    std::string what;
    switch (s.rng.Below(8)) {
    case 0:
        SetNoAttrAccess(o.feature, on), what = "no attribute access " + OnOff(on);
        break;
    case 1:
        SetAttrAccessThrows(o.feature, on), what = "throwing access query " + OnOff(on);
        break;
    case 2:
        SetNoAttrSet(o.feature, on), what = "no attribute set " + OnOff(on);
        break;
    case 3:
        SetAttrSetThrows(o.feature, on), what = "throwing set query " + OnOff(on);
        break;
    case 4: {
        const IID& iid = FaultedInterface(s.rng);
        // The cast needs the values of QueryFault to be numbered 0 to 2.
        const auto fault = static_cast<kvr::QueryFault>(s.rng.Below(3));
        SetQueryFault(o.feature, iid, fault);
        what = std::string("query fault ") + (fault == kvr::QueryFault::None   ? "none"
                                              : fault == kvr::QueryFault::Null ? "null"
                                                                               : "throw");
        break;
    }
    case 5: {
        const std::string attr = AttrOf(s.rng, o.lateType);
        SetRefuseWrites(o.feature, attr, on);
        what = "refused writes of " + attr + " " + OnOff(on);
        break;
    }
    case 6: {
        const std::string attr = AttrOf(s.rng, o.lateType);
        // This fault takes no on or off, so unlike its neighbours it is not lifted by drawing the
        // same case again.
        SetFindKeyMisses(o.feature, attr);
        what = "key by name misses " + attr;
        break;
    }
    default: {
        const std::string attr = AttrOf(s.rng, o.lateType);
        const int flag = s.rng.Below(2);
        PlantActivity(o.feature, attr, flag);
        what = "activity of " + attr + " = " + std::to_string(flag);
        break;
    }
    }
    if (s.label) *s.label = "fault on " + o.label + ": " + what;
}

// Plants a fault that is not tied to one feature: on a late type's key, on the first container's
// services and creators, or on the platform as a whole.
void GlobalFaultStep(StepContext& s)
{
    static const char* creators[] = {
        "CreateLengthLiteral", "CreateCoordinateLiteral", "CreateAngleLiteral", "CreateAngleLiteralRadians",
        "CreateRealLiteral",   "CreateCircleTypeObject",  "CreateAxisLine",     "CreatePointCenter"};
    const bool on = s.rng.Below(3) != 0;
    std::string what;
    switch (s.rng.Below(7)) {
    case 0: {
        PoolObject& o = s.part.Any(s.rng);
        const std::string attr = AttrOf(s.rng, o.lateType);
        SetKeyUnresolvable(o.lateType, attr, on);
        what = "key " + o.lateType + "." + attr + " unresolvable " + OnOff(on);
        break;
    }
    case 1: {
        const bool priv = s.rng.Below(2) == 0;
        SetServiceOff(s.part.first, priv ? IID_KVRIWFXPrivateFactory : IID_KVRIWFXFactory, on);
        // In this label the last word belongs to the fault: "factory off on" means that the
        // factory has been switched off, and "factory off off" that it is back.
        what = std::string(priv ? "private factory" : "factory") + " off " + OnOff(on);
        break;
    }
    case 2: {
        const char* creator = creators[s.rng.Below(static_cast<int>(std::size(creators)))];
        kvr::SetCreatorMakesNone(s.part.first.get(), creator, on);
        what = std::string(creator) + " makes none " + OnOff(on);
        break;
    }
    case 3:
        SetNoConfiguration(on), what = "no configuration " + OnOff(on);
        break;
    case 4:
        SetNoGeoFactory(on), what = "no geometric factory " + OnOff(on);
        break;
    case 5:
        SetCanonicMakesNothing(on), what = "canonic operator makes nothing " + OnOff(on);
        break;
    default:
        kvr::SetNoTieContext(on), what = "no tie context " + OnOff(on);
        break;
    }
    if (s.label) *s.label = "fault: " + what;
}

// Writes a drawn value straight into a feature's attribute, without going through a method of the
// module. Later calls then meet states such as an attribute without a value, a NaN or a reference
// to a removed feature.
void PlantStep(StepContext& s)
{
    PoolObject& o = s.part.Any(s.rng);
    const auto attrs = kvr::schema::AllAttrs(o.lateType);
    if (attrs.empty()) {
        if (s.label) *s.label = "plant on " + o.label + ": no attribute";
        return;
    }
    const auto& attr = *attrs[static_cast<std::size_t>(s.rng.Below(static_cast<int>(attrs.size())))];
    // No method is given, so there is no parameter name and the hints in Object match nothing.
    Draw d(s.part, s.rng, o.feature.get(), s.label != nullptr);
    std::string what;
    try {
        if (s.rng.Below(8) == 0) {
            if (attr.list && s.rng.Below(2) == 0)
                PlantEmptyList(o.feature, attr.name), what = "empty list";
            else
                PlantUnvalued(o.feature, attr.name), what = "unvalued";
        } else {
            switch (attr.cls) {
            case AttrClass::Int: {
                const int v = d.Int();
                PlantInteger(o.feature, attr.name, v);
                what = std::to_string(v);
                break;
            }
            case AttrClass::Bool: {
                const bool v = s.rng.Below(2) == 1;
                PlantBoolean(o.feature, attr.name, v);
                what = v ? "true" : "false";
                break;
            }
            case AttrClass::Real: {
                const double v = d.Real();
                PlantReal(o.feature, attr.name, v);
                what = DescribeReal(v);
                break;
            }
            case AttrClass::Str:
                PlantString(o.feature, attr.name, d.Text()), what = "a string";
                break;
            case AttrClass::Obj:
            case AttrClass::Sub: {
                // A borrowed pointer that may be null, in which case a null reference is planted.
                KVRBaseUnknown* v = d.Object(IID_KVRISpecObject);
                PlantObject(o.feature, attr.name, KVRBaseUnknown_var(v));
                what = d.Label(v);
                break;
            }
            }
        }
    } catch (const KVRError::ThrowSmartPtr&) {
        what += " (refused)";
    }
    if (s.label) *s.label = "plant " + o.label + "." + attr.name + " = " + what;
}

Failure Step(Part& part, std::uint64_t seed, int index, Stats* stats, std::string* label)
{
    StepContext s{part, index, Rng(StepSeed(seed, index)), stats, label};
    if (stats) ++stats->steps;
    // Out of 100 draws, 72 make a call, 8 plant a fault on a feature, 3 a wider fault, 2 reset all
    // faults, 4 remove a feature, 3 create one and the last 8 plant a value. The limits are
    // running totals, so a change to one share moves its neighbour's too.
    const int roll = s.rng.Below(100);
    if (roll < 72) return CallStep(s);
    if (roll < 80) {
        FeatureFaultStep(s);
    } else if (roll < 83) {
        GlobalFaultStep(s);
    } else if (roll < 85) {
        ResetFaults();
        if (label) *label = "faults reset";
    } else if (roll < 89) {
        PoolObject& o = part.Any(s.rng);
        Remove(o.feature);
        if (label) *label = "remove " + o.label;
    } else if (roll < 92) {
        const PoolObject& o = part.Any(s.rng);
        // Copied because Make appends to the pool, which can move the object that o refers to.
        const std::string lateType = o.lateType;
        const bool second = s.rng.Below(4) == 0;
        KVRISpecObject_var f = part.Make(lateType, second);
        if (label)
            *label = "create " + (f ? part.pool.back().label : lateType + " (none)") +
                     (second ? " in the second container" : "");
    } else {
        PlantStep(s);
    }
    return {};
}

} // namespace

// Carries out a sequence in this process and returns its first failure, or an empty one. The
// optional stats are added to, not reset, and labels receives one line per step carried out.
// Problems found while the registry was built end the run before any step.
Failure Run(const Sequence& sequence, Stats* stats, std::vector<std::string>* labels)
{
    const Registry& reg = Reg();
    if (!reg.problems.empty()) return {FailureKind::Setup, -1, "", reg.problems.front()};
    // CallStep writes to reached by method number without a check, so the list has to be long
    // enough beforehand.
    if (stats && stats->reached.size() < reg.methods.size()) stats->reached.resize(reg.methods.size());

    ResetFaults();
    ClearJournal();
    // Taken before the part exists. Each of these counts has to be reached again once the part is
    // gone, and the difference is reported as a leak.
    long before[static_cast<int>(KVRLiveCategory::Count_)];
    for (int c = 0; c < static_cast<int>(KVRLiveCategory::Count_); ++c)
        before[c] = LiveObjects(static_cast<KVRLiveCategory>(c));
    Failure failure;
    long acquires = 0, releases = 0;
    {
        // Lives in a scope of its own, so that its features and containers are released before the
        // counts are compared.
        Part part(sequence.seed);
        for (int index : sequence.steps) {
            std::string label;
            failure = Step(part, sequence.seed, index, stats, labels ? &label : nullptr);
            if (labels) {
                labels->push_back(std::to_string(index) + "  " + label);
                Stream(labels->back());
            }
            if (failure) {
                failure.step = index;
                break;
            }
        }
        // Read while the part still stands, so the two numbers cover the steps and not the
        // teardown.
        acquires = ConfigurationAcquires();
        releases = ConfigurationReleases();
    }
    // An error object kept from the last call would otherwise be counted as a leak.
    kvr::ClearLastReturnedError();
    ResetFaults();
    ClearJournal();
    // A failure found by a step goes first, and the counts are not looked at in that case.
    if (failure) return failure;

    std::string leaked;
    // Ends before the Immortal category, so objects that are meant to stay for the life of the
    // process are not taken for leaks.
    for (int c = 0; c < static_cast<int>(KVRLiveCategory::Immortal); ++c) {
        const long now = LiveObjects(static_cast<KVRLiveCategory>(c));
        if (now != before[c])
            leaked += " category " + std::to_string(c) + ": " + std::to_string(now - before[c]) + ";";
    }
    if (acquires != releases)
        leaked += " configurations taken " + std::to_string(acquires) + ", released " +
                  std::to_string(releases) + ";";
    if (!leaked.empty()) return {FailureKind::Leak, -1, "", "live objects after teardown differ:" + leaked};
    return {};
}

// --- isolated runs ---

Failure RunIsolated(const Sequence& sequence, bool quiet, Stats* stats)
{
    int status = 0;
    const std::string text = InChild(quiet, status, [&](int fd) {
        // The child has its own memory, so the caller's stats cannot be filled from there. Counts
        // and failure are written as text, with kind, step, call and message on a line each, and
        // read back below in the same order. A line break within the message would shift what
        // follows it.
        Stats local;
        Failure f = Run(sequence, &local);
        // Leaks of plain memory that the live counts cannot see.
        if (!f && __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0)
            f = {FailureKind::Leak, -1, "", "the leak sanitizer reports memory left after teardown"};
        std::ostringstream out;
        out << static_cast<int>(f.kind) << '\n' << f.step << '\n' << f.call << '\n' << f.message << '\n';
        out << local.calls << ' ' << local.steps << ' ' << local.knownEscapes << ' ' << local.reached.size();
        for (long r : local.reached)
            out << ' ' << r;
        WriteAll(fd, out.str());
    });
    std::istringstream in(text);
    int kind = 0;
    Failure f;
    // A run counts as crashed if its report cannot be read, if a signal ended it or if its exit
    // status is not 0, even when a report did arrive.
    if (!(in >> kind >> f.step) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        f.kind = FailureKind::Crash;
        // Which step was running is not known here. Minimise therefore cannot cut off the steps
        // after the failure at once and has to find them by trial.
        f.step = -1;
        f.message = WIFSIGNALED(status) ? "the run died of signal " + std::to_string(WTERMSIG(status))
                                        : "the run ended with status " + std::to_string(WEXITSTATUS(status)) +
                                              " (a sanitizer report?)";
        return f;
    }
    f.kind = static_cast<FailureKind>(kind);
    // Skips the line break after the step number. Without this the first getline would read an
    // empty call and the real one would end up in the message.
    in.ignore();
    std::getline(in, f.call);
    std::getline(in, f.message);
    Stats local;
    std::size_t n = 0;
    in >> local.calls >> local.steps >> local.knownEscapes >> n;
    local.reached.resize(n);
    for (auto& r : local.reached)
        in >> r;
    if (stats) stats->Add(local);
    return f;
}

// --- minimising ---

namespace {

// The step and the message are left out of the comparison, since a message may hold counts that
// change as steps are dropped. Crashes carry no call, so any crash counts as the same one.
bool SameFailure(const Failure& a, const Failure& b) { return a.kind == b.kind && a.call == b.call; }

} // namespace

// Returns a shorter sequence that still fails in the same way, or the given one if nothing can be
// dropped. Every candidate costs a forked run, so large chunks are tried before single steps.
Sequence Minimise(const Sequence& sequence, const Failure& failure)
{
    Sequence best = sequence;
    // A failing call ends the run: nothing after it matters.
    if (failure.step >= 0) {
        // Searched by value, because the step's number is not its position once the sequence has
        // gaps.
        auto end = std::find(best.steps.begin(), best.steps.end(), failure.step);
        if (end != best.steps.end()) best.steps.erase(end + 1, best.steps.end());
    }
    auto stillFails = [&](const Sequence& candidate) {
        return SameFailure(RunIsolated(candidate, true), failure);
    };
    // Drop chunks, halving their size, then single steps, until nothing more can go.
    for (std::size_t chunk = std::max<std::size_t>(best.steps.size() / 2, 1);;
         chunk = std::max<std::size_t>(chunk / 2, 1)) {
        // The chunk size is halved after each pass, whether or not something was dropped. Eight
        // steps are tried in chunks of 4, 2 and 1, and the pass with single steps is repeated
        // until it drops nothing, since one removal can make another possible.
        bool dropped = false;
        for (std::size_t at = 0; at < best.steps.size();) {
            Sequence candidate = best;
            const std::size_t last = std::min(at + chunk, candidate.steps.size());
            // The failing call itself stays.
            if (failure.step >= 0 && last == candidate.steps.size()) {
                // The last chunk leaves out the failing step. With 5 steps, at = 3 and a chunk of
                // 2, just the entry at index 3 is erased and index 4 stays. If the failing step is
                // all that is left, the pass is over.
                if (at + 1 >= candidate.steps.size()) break;
                candidate.steps.erase(candidate.steps.begin() + static_cast<long>(at),
                                      candidate.steps.begin() + static_cast<long>(last - 1));
            } else {
                candidate.steps.erase(candidate.steps.begin() + static_cast<long>(at),
                                      candidate.steps.begin() + static_cast<long>(last));
            }
            if (stillFails(candidate)) {
                // The position is not moved on, because the steps behind the dropped chunk have
                // slid into its place.
                best = candidate;
                dropped = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !dropped) break;
    }
    return best;
}

std::vector<std::string> Describe(const Sequence& sequence)
{
    int status = 0;
    const std::string text = InChild(true, status, [&](int fd) {
        // Set in the child's copy alone, so the parent's descriptor stays -1 and its own runs
        // stream nothing.
        streamFd = fd;
        std::vector<std::string> mine;
        // Begins with spaces and a word where a step's line has its number, so Parse passes over
        // it when the text is read back.
        if (const Failure f = Run(sequence, nullptr, &mine))
            Stream("   " + std::string(KindName(f.kind)) + ": " + f.message);
    });
    std::vector<std::string> labels;
    std::istringstream in(text);
    std::string pending;
    for (std::string line; std::getline(in, line);) {
        // A call is announced before it is made, and its finished line follows once it has
        // returned. The announcement is dropped when that line arrives; if none does, it was the
        // last thing the child did, and it is listed as the place of death.
        if (line.starts_with("~")) {
            pending = line.substr(1);
            continue;
        }
        pending.clear();
        labels.push_back(line);
    }
    if (!pending.empty()) labels.push_back(pending + " -> the run dies here");
    return labels;
}

// Runs the sequence once more to describe it. The result starts with the seed, and each step's
// line starts with its number, which is what Parse needs to rebuild the sequence.
std::string Format(const Sequence& sequence)
{
    const std::vector<std::string> labels = Describe(sequence);
    std::string text = "seed " + std::to_string(sequence.seed) + "\n";
    for (const auto& l : labels)
        text += l + "\n";
    return text;
}

// Reads the text made by Format. Apart from the seed, only a number at the start of a line
// matters: "17  Name(a) on WFXPoint#3" gives step 17, and the rest may be edited freely. Lines
// without a leading number are skipped. It answers false if the seed line cannot be read, and
// out.seed may have been changed by then.
bool Parse(const std::string& text, Sequence& out)
{
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || word != "seed" || !(in >> out.seed)) return false;
    out.steps.clear();
    std::string line;
    // Drops what is left of the seed line, so that the loop starts with the first step.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream l(line);
        int index = 0;
        if (l >> index) out.steps.push_back(index);
    }
    return true;
}

} // namespace kvrfuzz
