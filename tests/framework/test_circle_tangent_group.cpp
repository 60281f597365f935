// The tangent circles' solution attributes, through the shared group on a circle whose type object
// is of each tangent kind: defaults when nothing is written or reachable, the orientations' boolean
// encoding, plain integers, the inverts each on its own attribute, and the normal plane triple.

#include "KVRIWFXFactory.h"
#include "KVRPylCircleTangentGroup.h"
#include "KVRPylFactoryUtilities.h"
#include "test_attr_support.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace Group = KVRPylCircleTangentGroup;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// One test parameter: the code that makes the type object, the late type this object must report,
// and the keys under which the group finds its attributes.
struct TangentKind {
    int code;
    const char* lateType;
    const Group::Keys* keys;
    const Group::BitangentKeys* bitangent; // null: the kind has no trim
};

// GoogleTest finds this overload by argument-dependent lookup and prints the late type in its
// messages in place of the struct's raw bytes.
void PrintTo(const TangentKind& kind, std::ostream* os) { *os << kind.lateType; }

// The bitangent kinds give the same object twice, since its address converts to both pointer
// types. The third kind has no trim, so its second pointer is null and must be tested before use.
const TangentKind kKinds[] = {
    {4, "WFXCircleBitangentRad", &Group::kBitangentRad, &Group::kBitangentRad},
    {5, "WFXCircleBitangentPt", &Group::kBitangentPt, &Group::kBitangentPt},
    {7, "WFXCircleCenterTangent", &Group::kCenterTangent, nullptr},
};

using Getter = std::function<HRESULT(const KVRBaseUnknown*, int&)>;
using Setter = std::function<HRESULT(const KVRBaseUnknown*, int)>;

// Hides which key structure and which group functions an attribute needs, so one loop can run the
// same checks over all of them.
struct Accessor {
    const char* attribute;
    Getter get;
    Setter set;
};

// In the order of Orientations(), and also the source of the names that GroupAttributes() checks
// and clears.
const char* const kOrientations[] = {"Orientation", "Orientation2", "TangentOrientation",
                                     "TangentOrientation2"};

// Counts the traced store writes whose first argument is the attribute. Writes to other attributes
// do not count, so a test can tell one write from a repeated one.
int WritesOf(const std::string& attribute)
{
    int writes = 0;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write" && e.args.at(0) == attribute) ++writes;
    return writes;
}

// The extension is bound to the circle while the attributes sit on the circle's type object. Every
// accessor therefore has to go through TypeObject, and the tests check the outcome directly on
// typeObject_.
class CircleTangentGroupTest : public FrameworkAttrFixture,
                               public ::testing::WithParamInterface<TangentKind> {
protected:
    void SetUp() override
    {
        FrameworkAttrFixture::SetUp();
        circle_ = Make("WFXCircle", "Circle.1");
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(circle_);
        ASSERT_TRUE(factory);
        typeObject_ = factory->CreateCircleTypeObject(GetParam().code);
        ASSERT_TRUE(typeObject_);
        // The late type also names the keys that tests make unresolvable, so a code that produced
        // another type would arm those faults on the wrong pair.
        ASSERT_EQ(typeObject_->GetLateTypeName().str(), GetParam().lateType);
        KVRPlatformTest::PlantObject(circle_, "TypeObject", typeObject_);
        ext_ = Bind(circle_);
        // The base set-up has already done this once; the repeat removes what creating and
        // planting the type object left in the journal.
        NextRow();
    }
    void TearDown() override
    {
        // The handles are dropped before the base fixture tears down the platform their objects
        // belong to, starting with the extension bound to the circle.
        ext_ = nullptr;
        typeObject_ = nullptr;
        circle_ = nullptr;
        FrameworkAttrFixture::TearDown();
    }

    const Group::Keys& Keys() const { return *GetParam().keys; }

    std::vector<Accessor> Orientations() const
    {
        const Group::Keys& k = Keys();
        // Binds the keys to a getter and setter pair. The keys are captured by reference, which
        // holds after this function returns because they are the objects kKinds points to, not
        // locals.
        const auto row = [&k](const char* attribute, auto get, auto set) {
            return Accessor{attribute, [&k, get](const KVRBaseUnknown* e, int& o) { return get(e, k, o); },
                            [&k, set](const KVRBaseUnknown* e, int i) { return set(e, k, i); }};
        };
        return {row("Orientation", Group::GetOrientation, Group::SetOrientation),
                row("Orientation2", Group::GetOrientation2, Group::SetOrientation2),
                row("TangentOrientation", Group::GetTangentOrientation, Group::SetTangentOrientation),
                row("TangentOrientation2", Group::GetTangentOrientation2, Group::SetTangentOrientation2)};
    }
    std::vector<Accessor> Integers() const
    {
        const Group::Keys& k = Keys();
        std::vector<Accessor> integers = {
            {"IndexSol", [&k](const KVRBaseUnknown* e, int& o) { return Group::GetIndexSol(e, k, o); },
             [&k](const KVRBaseUnknown* e, int i) { return Group::SetIndexSol(e, k, i); }},
            {"BeginOfCircle",
             [&k](const KVRBaseUnknown* e, int& o) { return Group::GetBeginOfCircle(e, k, o); },
             [&k](const KVRBaseUnknown* e, int i) { return Group::SetBeginOfCircle(e, k, i); }},
        };
        // Adds the trim only for kinds that have one, so the list has three entries for a
        // bitangent circle and two for a centre-tangent one. The pointer is captured by value, as
        // it is local to this block.
        if (const Group::BitangentKeys* b = GetParam().bitangent)
            integers.push_back({"Trim",
                                [b](const KVRBaseUnknown* e, int& o) { return Group::GetTrim(e, *b, o); },
                                [b](const KVRBaseUnknown* e, int i) { return Group::SetTrim(e, *b, i); }});
        return integers;
    }
    // With a trim this gives 4 orientations, 3 integers and 3 plane components, 10 names in all;
    // without one it gives 9.
    std::vector<std::string> GroupAttributes() const
    {
        std::vector<std::string> all(std::begin(kOrientations), std::end(kOrientations));
        for (const auto& i : Integers())
            all.push_back(i.attribute);
        for (const char* component : {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"})
            all.push_back(component);
        return all;
    }
    // Nothing of the group is valued but `except` (none for "").
    void ExpectOnlyValued(const std::string& except) const
    {
        for (const auto& attribute : GroupAttributes()) {
            if (attribute == except) continue;
            EXPECT_EQ(StateOf(typeObject_, attribute), State::Unvalued) << attribute;
        }
    }
    // Puts every attribute back to never written, so each pass of a loop starts alike. Callers
    // clear the journal afterwards so that only the setter's own writes are counted.
    void ClearGroup() const
    {
        for (const auto& attribute : GroupAttributes())
            KVRPlatformTest::PlantUnvalued(typeObject_, attribute);
    }

    KVRISpecObject_var circle_, typeObject_;
    TestAttrExt_var ext_;
};

// Getters answer S_OK with a default however the value is missing: nothing written, no type
// object, a type object whose access query throws, or a circle without access. Reading must not
// store the default either.
TEST_P(CircleTangentGroupTest, NothingReadableGivesTheDefaults)
{
    enum class Source { Fresh, NoTypeObject, TypeObjectAccessThrows, CircleWithoutAccess };
    for (const Source source :
         {Source::Fresh, Source::NoTypeObject, Source::TypeObjectAccessThrows, Source::CircleWithoutAccess}) {
        SCOPED_TRACE(static_cast<int>(source));
        const auto bare = Make("WFXCircle");
        // Only the missing type object needs another circle; the other sources use the fixture's
        // circle, with or without a fault.
        const auto ext = Bind(source == Source::NoTypeObject ? bare : circle_);
        if (source == Source::TypeObjectAccessThrows) KVRPlatformTest::SetAttrAccessThrows(typeObject_, true);
        if (source == Source::CircleWithoutAccess) KVRPlatformTest::SetNoAttrAccess(circle_, true);

        for (const auto& o : Orientations()) {
            // Starts at a number that is not the default, as do the 9 and the plane's 1, 2, 3
            // below, so a getter that left its output alone would fail.
            int orientation = 0;
            EXPECT_EQ(o.get(ext.get(), orientation), S_OK) << o.attribute;
            EXPECT_EQ(orientation, 1) << o.attribute;
        }
        for (const auto& i : Integers()) {
            int value = 9;
            EXPECT_EQ(i.get(ext.get(), value), S_OK) << i.attribute;
            EXPECT_EQ(value, 0) << i.attribute;
        }
        double x = 1.0, y = 2.0, z = 3.0;
        EXPECT_EQ(Group::GetNormalPlane(ext.get(), Keys(), x, y, z), S_OK);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
        EXPECT_EQ(z, 0.0);

        // Both faults are lifted before the stored states are checked, and so that they do not
        // carry over to the next source on the same circle.
        KVRPlatformTest::SetAttrAccessThrows(typeObject_, false);
        KVRPlatformTest::SetNoAttrAccess(circle_, false);
        ExpectOnlyValued("");
    }
}

// The store holds a boolean, so the number given is not kept: -1 becomes true and reads back as
// -1, while any other number becomes false and reads as 1. For example, 7 is stored as 0 and comes
// back as 1.
TEST_P(CircleTangentGroupTest, OrientationsStoreTrueExactlyForMinusOne)
{
    const struct {
        int given;
        int stored;
        int read;
    } values[] = {{-1, 1, -1}, {1, 0, 1}, {0, 0, 1}, {7, 0, 1}};
    for (const auto& o : Orientations()) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(o.attribute) + " " + std::to_string(v.given));
            // Clearing comes before NextRow, so the write count below starts from an empty
            // journal.
            ClearGroup();
            NextRow();
            EXPECT_EQ(o.set(ext_.get(), v.given), S_OK);
            EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, o.attribute), v.stored);
            ExpectOnlyValued(o.attribute);
            int orientation = 0;
            EXPECT_EQ(o.get(ext_.get(), orientation), S_OK);
            EXPECT_EQ(orientation, v.read);
            // Setting the same number again must add no write, which is why the count is still 1
            // after two calls.
            EXPECT_EQ(o.set(ext_.get(), v.given), S_OK);
            EXPECT_EQ(WritesOf(o.attribute), 1) << "an equal boolean is not written again";
        }
    }
}

// Integers are stored as given, negative ones included, and an equal value is skipped only when
// the attribute already holds one.
TEST_P(CircleTangentGroupTest, IntegersKeepAnyValue)
{
    for (const auto& i : Integers()) {
        // The 0 matters because an unvalued attribute also reads as 0: a setter that compared only
        // with what the getter reports would skip the first write.
        for (const int value : {-3, 0, 12}) {
            SCOPED_TRACE(std::string(i.attribute) + " " + std::to_string(value));
            ClearGroup();
            NextRow();
            EXPECT_EQ(i.set(ext_.get(), value), S_OK);
            EXPECT_EQ(StateOf(typeObject_, i.attribute), State::Valued)
                << "also 0 on a never-written attribute";
            EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, i.attribute), value);
            ExpectOnlyValued(i.attribute);
            int read = 9;
            EXPECT_EQ(i.get(ext_.get(), read), S_OK);
            EXPECT_EQ(read, value);
            EXPECT_EQ(i.set(ext_.get(), value), S_OK);
            EXPECT_EQ(WritesOf(i.attribute), 1) << "an equal value is not written again";
        }
    }
}

// The planted boolean makes the starting orientations 1, 1, -1, 1 in the order of Orientations().
// Each invert may change only its own place in that list, and calling it twice brings the list
// back.
TEST_P(CircleTangentGroupTest, EachInvertTurnsOnlyItsOwnOrientation)
{
    // A solution index and a tangent orientation that a coupled invert would touch.
    KVRPlatformTest::PlantInteger(typeObject_, "IndexSol", 2);
    KVRPlatformTest::PlantBoolean(typeObject_, "TangentOrientation", true);
    const auto read = [this] {
        std::vector<int> orientations;
        for (const auto& o : Orientations()) {
            int value = 0;
            o.get(ext_.get(), value);
            orientations.push_back(value);
        }
        return orientations;
    };
    EXPECT_EQ(Group::InvertOrientation2(ext_.get(), Keys()), S_OK);
    EXPECT_EQ(read(), (std::vector<int>{1, -1, -1, 1}));
    EXPECT_EQ(Group::InvertOrientation2(ext_.get(), Keys()), S_OK);
    EXPECT_EQ(read(), (std::vector<int>{1, 1, -1, 1}));
    EXPECT_EQ(Group::InvertOrientation(ext_.get(), Keys()), S_OK);
    EXPECT_EQ(read(), (std::vector<int>{-1, 1, -1, 1}));
    EXPECT_EQ(Group::InvertOrientation(ext_.get(), Keys()), S_OK);
    EXPECT_EQ(read(), (std::vector<int>{1, 1, -1, 1}));
    EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, "IndexSol"), 2);
    // Never planted and never inverted, so it must still be unvalued and not hold a stored
    // default.
    EXPECT_EQ(StateOf(typeObject_, "TangentOrientation2"), State::Unvalued);
}

// The components are stored and read one by one, with no scaling to unit length, but a set
// succeeds or fails for all three together.
TEST_P(CircleTangentGroupTest, TheNormalPlaneIsThreeIndependentComponents)
{
    EXPECT_EQ(Group::SetNormalPlane(ext_.get(), Keys(), 1.5, -2.0, 0.0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneX"), 1.5);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneY"), -2.0);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneZ"), 0.0);
    // Each start value differs from the expected one: z starts at 9.0 because its component is
    // 0.0, x and y at 0.0 because theirs are not.
    double x = 0.0, y = 0.0, z = 9.0;
    EXPECT_EQ(Group::GetNormalPlane(ext_.get(), Keys(), x, y, z), S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1.5, -2.0, 0.0})) << "not normalised";

    // Empties the journal so that only the second, equal set is counted. Unlike the orientation
    // and integer setters, this one does not skip equal values.
    NextRow();
    EXPECT_EQ(Group::SetNormalPlane(ext_.get(), Keys(), 1.5, -2.0, 0.0), S_OK);
    for (const char* component : {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"})
        EXPECT_EQ(WritesOf(component), 1) << component << " is written again, equal or not";

    // A component that cannot be reached reads 0.0 without stopping the others; written, it fails
    // the plane whole.
    KVRPlatformTest::SetKeyUnresolvable(GetParam().lateType, "NormalPlaneX", true);
    x = y = z = 7.0;
    EXPECT_EQ(Group::GetNormalPlane(ext_.get(), Keys(), x, y, z), S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({0.0, -2.0, 0.0}));
    // Y and Z still resolve, yet they keep -2.0 and 0.0 and do not become 5.0 and 6.0, so the
    // failure has to come before any component is written.
    EXPECT_EQ(Group::SetNormalPlane(ext_.get(), Keys(), 4.0, 5.0, 6.0), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneX"), 1.5);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneY"), -2.0);
    EXPECT_EQ(KVRPlatformTest::Real(typeObject_, "NormalPlaneZ"), 0.0);
}

// Getters fall back to a default without a type object, but a writer has nowhere to store and must
// report E_FAIL. The inverts fail as well, although the orientation they start from could be read
// as 1.
TEST_P(CircleTangentGroupTest, WritersFailWithoutATypeObject)
{
    const auto ext = Bind(Make("WFXCircle"));
    for (const auto& o : Orientations())
        EXPECT_EQ(o.set(ext.get(), -1), E_FAIL) << o.attribute;
    for (const auto& i : Integers())
        EXPECT_EQ(i.set(ext.get(), 3), E_FAIL) << i.attribute;
    EXPECT_EQ(Group::InvertOrientation(ext.get(), Keys()), E_FAIL);
    EXPECT_EQ(Group::InvertOrientation2(ext.get(), Keys()), E_FAIL);
    EXPECT_EQ(Group::SetNormalPlane(ext.get(), Keys(), 0.0, 0.0, 1.0), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0);
}

TEST_P(CircleTangentGroupTest, AnUnresolvedKeyStopsOrientationWritersOnly)
{
    // Only the keys fail here; the type object stays reachable, so the failures below come from
    // key resolution.
    for (const char* attribute : kOrientations)
        KVRPlatformTest::SetKeyUnresolvable(GetParam().lateType, attribute, true);
    for (const auto& o : Orientations())
        EXPECT_EQ(o.set(ext_.get(), -1), E_FAIL) << o.attribute;
    EXPECT_EQ(Group::InvertOrientation(ext_.get(), Keys()), E_FAIL);
    EXPECT_EQ(Group::InvertOrientation2(ext_.get(), Keys()), E_FAIL);

    // The integer setters hand the key on unchecked and answer the store's refusal; the begin of
    // circle fails on the key itself.
    KVRPlatformTest::SetKeyUnresolvable(GetParam().lateType, "IndexSol", true);
    EXPECT_EQ(Group::SetIndexSol(ext_.get(), Keys(), 4), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable(GetParam().lateType, "BeginOfCircle", true);
    EXPECT_EQ(Group::SetBeginOfCircle(ext_.get(), Keys(), 4), E_FAIL);
    // Covers every setter and invert called in this test: none of them may get a write through to
    // the store.
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0);
}

// Names each instance after its late type, which fits GoogleTest's rule that such names are unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TangentKinds, CircleTangentGroupTest, ::testing::ValuesIn(kKinds),
                         [](const auto& kind) { return std::string(kind.param.lateType); });

} // namespace
