// What both fillet kinds share: orientations shown as +1 / -1 over a stored boolean, their invert
// through the interface's own accessors, integer and feature accessors, all on the type object.

#include "KVRFilletFixture.h"
#include "KVRIWFXFilletBiTangent.h"
#include "KVRIWFXFilletTriTangent.h"

#include <ostream>
#include <string>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// One kind as the shared tests drive it: orientation `n` is 1 or 2 (both kinds have these).
struct KindUnderTest {
    const char* name;
    int code;
    // -1 for the bi-tangent and 1 for the tri-tangent, so the shared tests work out their expected
    // values from it.
    int unvalued; // what an unvalued orientation reads
    // Plain function pointers, filled by Kind<I>(), let one test body drive either interface
    // through methods that have the same names in both.
    HRESULT (*getOrientation)(const KVRISpecObject_var& fillet, int n, int& out);
    HRESULT (*setOrientation)(const KVRISpecObject_var& fillet, int n, int value);
    HRESULT (*invert)(const KVRISpecObject_var& fillet, int n);
    HRESULT (*getRibbon)(const KVRISpecObject_var& fillet, int& out);
    HRESULT (*setRibbon)(const KVRISpecObject_var& fillet, int value);
    HRESULT (*getElement1)(const KVRISpecObject_var& fillet, KVRISpecObject_var& out);
    HRESULT (*setElement1)(const KVRISpecObject_var& fillet, const KVRISpecObject_var& value);
};

// The test library finds this overload by argument lookup and prints the name; otherwise it would
// dump the bytes of the struct.
void PrintTo(const KindUnderTest& kind, std::ostream* os) { *os << kind.name; }

// Any `n` other than 1 goes to the second orientation. The interface handle lives for this one
// call and is not tested for null, so `f` must answer I.
template <class I> HRESULT GetOrientation(const KVRISpecObject_var& f, int n, int& out)
{
    return n == 1 ? KVR_var<I>(f)->GetOrientation1(out) : KVR_var<I>(f)->GetOrientation2(out);
}
template <class I> HRESULT SetOrientation(const KVRISpecObject_var& f, int n, int value)
{
    return n == 1 ? KVR_var<I>(f)->SetOrientation1(value) : KVR_var<I>(f)->SetOrientation2(value);
}
template <class I> HRESULT Invert(const KVRISpecObject_var& f, int n)
{
    return n == 1 ? KVR_var<I>(f)->InvertOrientation1() : KVR_var<I>(f)->InvertOrientation2();
}
template <class I> HRESULT GetRibbon(const KVRISpecObject_var& f, int& out)
{
    return KVR_var<I>(f)->GetRibbonRelimitation(out);
}
template <class I> HRESULT SetRibbon(const KVRISpecObject_var& f, int value)
{
    return KVR_var<I>(f)->SetRibbonRelimitation(value);
}
template <class I> HRESULT GetElement1(const KVRISpecObject_var& f, KVRISpecObject_var& out)
{
    return KVR_var<I>(f)->GetElement1(out);
}
template <class I> HRESULT SetElement1(const KVRISpecObject_var& f, const KVRISpecObject_var& value)
{
    return KVR_var<I>(f)->SetElement1(value);
}
// Taking the addresses instantiates every accessor for I, so an interface that lacks one of these
// methods stops the build and not a test run.
template <class I> KindUnderTest Kind(const char* name, int code, int unvalued)
{
    return {name,       code,          unvalued,      &GetOrientation<I>, &SetOrientation<I>,
            &Invert<I>, &GetRibbon<I>, &SetRibbon<I>, &GetElement1<I>,    &SetElement1<I>};
}

// The parameter interface is added beside the fixture, because TestWithParam would bring in a
// second test base class. Each test acts through the fillet and looks at the stored result on its
// type object.
class FilletKindsTest : public KVRFilletFixture, public ::testing::WithParamInterface<KindUnderTest> {
protected:
    void SetUp() override
    {
        KVRFilletFixture::SetUp();
        fillet_ = Fillet(GetParam().code);
        typeObject_ = TypeObject(fillet_);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the type
        // object without checking it.
        ASSERT_TRUE(typeObject_);
    }
    void TearDown() override
    {
        // Members are destroyed only with the test object, after TearDown, so the handles are let
        // go here before the base takes its own state down.
        fillet_ = typeObject_ = nullptr;
        KVRFilletFixture::TearDown();
    }
    int Orientation(int n)
    {
        // 99 is neither +1 nor -1, so a getter that leaves its output alone is noticed.
        int value = 99;
        EXPECT_EQ(GetParam().getOrientation(fillet_, n, value), S_OK);
        return value;
    }
    // Reads the attribute directly, not through the accessors under test. Unvalued is checked
    // first because the accessors hide it behind the default of the kind.
    std::string Stored(int n)
    {
        const std::string attr = "Orientation" + std::to_string(n);
        if (StateOf(typeObject_, attr) == State::Unvalued) return "unvalued";
        return KVRPlatformTest::Integer(typeObject_, attr) ? "TRUE" : "FALSE";
    }
    // A fillet whose TypeObject holds nothing.
    KVRISpecObject_var Bare() { return Make("WFXFillet", "Bare"); }

    KVRISpecObject_var fillet_;
    KVRISpecObject_var typeObject_;
};

TEST_P(FilletKindsTest, AnOrientationIsStoredAsABooleanAndReadAsPlusOrMinusOne)
{
    const KindUnderTest& kind = GetParam();
    EXPECT_EQ(Orientation(1), kind.unvalued) << "unvalued";
    struct Case {
        int set;
        const char* stored;
        int read;
    };
    // A -1 stands before each of 0, 1 and 5, so each TRUE is seen to replace a FALSE. 0 and 5 both
    // read back as 1: the number given is lost and only the boolean is kept.
    for (const Case& c : {Case{-1, "FALSE", -1}, Case{0, "TRUE", 1}, Case{-1, "FALSE", -1},
                          Case{1, "TRUE", 1}, Case{-1, "FALSE", -1}, Case{5, "TRUE", 1}}) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(kind.setOrientation(fillet_, 2, c.set), S_OK);
        EXPECT_EQ(Stored(2), c.stored);
        EXPECT_EQ(Orientation(2), c.read);
    }
    // The boolean is TRUE from the 5 above, and 0 stands for TRUE as well. The setter must compare
    // booleans and not the numbers given, or it would write here.
    EXPECT_EQ(WritesOn(typeObject_, [&] { EXPECT_EQ(kind.setOrientation(fillet_, 2, 0), S_OK); }),
              std::vector<std::string>{})
        << "the stored boolean is not written again";
    EXPECT_EQ(Stored(1), "unvalued") << "the other orientation stays";
}

TEST_P(FilletKindsTest, InvertingGoesThroughTheOwnAccessors)
{
    const KindUnderTest& kind = GetParam();
    // An unvalued orientation reads as the kind's default, so its inversion stores the other one.
    EXPECT_EQ(kind.invert(fillet_, 1), S_OK);
    // For the bi-tangent -1 turns into 1, stored as TRUE; for the tri-tangent 1 turns into -1,
    // stored as FALSE.
    EXPECT_EQ(Stored(1), kind.unvalued == -1 ? "TRUE" : "FALSE");
    EXPECT_EQ(Orientation(1), -kind.unvalued);
    EXPECT_EQ(kind.invert(fillet_, 1), S_OK);
    EXPECT_EQ(kind.invert(fillet_, 1), S_OK);
    EXPECT_EQ(Orientation(1), -kind.unvalued) << "twice restores";
    EXPECT_EQ(Stored(2), "unvalued");

    KVRPlatformTest::SetRefuseWrites(typeObject_, "Orientation1", true);
    EXPECT_EQ(kind.invert(fillet_, 1), E_FAIL) << "the refused write is the result";
    // Asks for the opposite of what is stored, so there is something to write and the refusal is
    // met. The stored value would have given S_OK without a write.
    EXPECT_EQ(kind.setOrientation(fillet_, 1, kind.unvalued), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(typeObject_, "Orientation1", false);
    EXPECT_EQ(Orientation(1), -kind.unvalued);
}

TEST_P(FilletKindsTest, WithoutTypeObjectReadsGiveDefaultsAndWritesFail)
{
    const KindUnderTest& kind = GetParam();
    // The first pass uses a fillet with no type object, the second the fixture's fillet with
    // access to its type object refused. Both must look the same to a caller.
    for (const bool noAccess : {false, true}) {
        SCOPED_TRACE(noAccess ? "type object without access" : "no type object");
        const KVRISpecObject_var fillet = noAccess ? fillet_ : Bare();
        if (noAccess) KVRPlatformTest::SetNoAttrAccess(typeObject_, true);
        int orientation = 99, ribbon = 99;
        EXPECT_EQ(kind.getOrientation(fillet, 1, orientation), S_OK);
        EXPECT_EQ(orientation, kind.unvalued);
        EXPECT_EQ(kind.setOrientation(fillet, 1, 1), E_FAIL);
        // The read inside the inversion succeeds with the default, so the failure can only come
        // from the write that follows.
        EXPECT_EQ(kind.invert(fillet, 1), E_FAIL) << "its setter's result";
        EXPECT_EQ(kind.getRibbon(fillet, ribbon), S_OK);
        EXPECT_EQ(ribbon, 0);
        EXPECT_EQ(kind.setRibbon(fillet, 3), E_FAIL);
        // Starts with a feature in the handle, so the check sees that the getter clears it.
        KVRISpecObject_var element = Make("WFXPoint");
        EXPECT_EQ(kind.getElement1(fillet, element), S_OK);
        EXPECT_FALSE(element);
        EXPECT_EQ(kind.setElement1(fillet, Make("WFXPoint")), E_FAIL);
        KVRPlatformTest::SetNoAttrAccess(typeObject_, false);
    }
    // Checked once access is back, since the state could not be judged before: the failed writes
    // have left no value.
    EXPECT_EQ(StateOf(typeObject_, "Orientation1"), State::Unvalued);
}

TEST_P(FilletKindsTest, IntegersAndFeatures)
{
    const KindUnderTest& kind = GetParam();
    int ribbon = 42;
    EXPECT_EQ(kind.getRibbon(fillet_, ribbon), S_OK);
    EXPECT_EQ(ribbon, 0) << "an unvalued integer overwrites the caller's value";
    EXPECT_EQ(kind.setRibbon(fillet_, 3), S_OK);
    EXPECT_EQ(kind.getRibbon(fillet_, ribbon), S_OK);
    EXPECT_EQ(ribbon, 3);
    // An integer equal to the stored one causes no write. That is why the refusal below is tried
    // with 4: 3 would return S_OK without reaching the store.
    EXPECT_EQ(WritesOn(typeObject_, [&] { EXPECT_EQ(kind.setRibbon(fillet_, 3), S_OK); }),
              std::vector<std::string>{});
    KVRPlatformTest::SetRefuseWrites(typeObject_, "RibbonRelimitation", true);
    EXPECT_EQ(kind.setRibbon(fillet_, 4), E_FAIL) << "the store's refusal is the result";
    KVRPlatformTest::SetRefuseWrites(typeObject_, "RibbonRelimitation", false);
    EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, "RibbonRelimitation"), 3);

    const KVRISpecObject_var element = Make("WFXPoint", "E");
    EXPECT_EQ(kind.setElement1(fillet_, element), S_OK);
    EXPECT_EQ(WritesOn(typeObject_, [&] { EXPECT_EQ(kind.setElement1(fillet_, element), S_OK); }),
              std::vector<std::string>{"Element1 set"})
        << "a feature is written every time";
    EXPECT_EQ(kind.setElement1(fillet_, nullptr), S_OK);
    // A null handle leaves the attribute valued and holding null, which is not the same state as
    // never written, though the getter gives a null handle for it.
    EXPECT_EQ(StateOf(typeObject_, "Element1"), State::ValuedNull) << "a null handle is written";
    KVRISpecObject_var read = element;
    EXPECT_EQ(kind.getElement1(fillet_, read), S_OK);
    EXPECT_FALSE(read);
    KVRPlatformTest::SetRefuseWrites(typeObject_, "Element1", true);
    EXPECT_EQ(kind.setElement1(fillet_, element), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(typeObject_, "Element1", false);
}

// Each kind brings its code and its unvalued orientation; the other expectations are shared.
INSTANTIATE_TEST_SUITE_P(BothKinds, FilletKindsTest,
                         ::testing::Values(Kind<KVRIWFXFilletBiTangent>("BiTangent", 1, -1),
                                           Kind<KVRIWFXFilletTriTangent>("TriTangent", 2, 1)),
                         [](const ::testing::TestParamInfo<KindUnderTest>& shown) {
                             // The returned name ends the test's name, so it must be unique and
                             // made of letters, digits or underscores. Without it the kinds would
                             // show as 0 and 1.
                             return shown.param.name;
                         });

} // namespace
