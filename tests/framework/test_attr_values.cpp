// The numeric side of a dimension attribute: the value getter, and the value setter's three paths
// (an existing parameter, a new literal handed to the parameter setter, nothing to create with).

#include "test_attr_support.h"

#include "KVRIWFXFactory.h"
#include "KVRLiteral.h"
#include "KVRPylFactoryUtilities.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace KVRPylAttr;
using KVRPlatformTest::State;

class FrameworkAttrValueGetterTest : public FrameworkAttrFixture {};
// The journal helpers below answer for the time since the journal was last cleared, by NextRow or
// by PlantLiteral.
class FrameworkAttrValueSetterTest : public FrameworkAttrFixture {
protected:
    // Gives the feature an existing parameter without going through the setter under test, and
    // returns it so a test can check that the same object is still in place.
    KVRIKpvParm_var PlantLiteral(const KVRISpecObject_var& feature, double value)
    {
        const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
        KVRIKpvParm_var literal = factory->CreateLengthLiteral(value, "Planted");
        KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(literal));
        // Drops the creator call made just above; otherwise FactoryCalls would report 1 in tests
        // that expect the setter to create nothing.
        KVRPlatformTest::ClearJournal();
        return literal;
    }
    // The parameter must be a literal, as the converted pointer is dereferenced directly.
    static double Stored(const KVRIKpvParm_var& literal)
    {
        return kvr::AsLiteral(literal.get())->StoredValue();
    }
    // A running count, so tests compare it with a reading taken before the call and not with a
    // fixed number.
    static long Literals() { return KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal); }
    static int FactoryCalls()
    {
        int calls = 0;
        // Matching on the prefix counts a call to any creator of the private factory, whatever
        // kind of literal it makes.
        for (const auto& e : KVRPlatformTest::Journal())
            calls += e.service.starts_with("KVRIWFXPrivateFactory::") ? 1 : 0;
        return calls;
    }
    // The argument DeleteLiteralIfUnused journaled ("kept" or "deleted"), "" when it was not called.
    static std::string LiteralFate()
    {
        // The first entry decides. A "?" stands for a call journaled without an argument and
        // equals neither expected fate, so such an entry fails the test.
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "DeleteLiteralIfUnused") return e.args.empty() ? "?" : e.args.front();
        return "";
    }
};

// The getter answers S_OK in every row, so only the output tells the cases apart: a stored value
// or 0.0 replaces the caller's number, while a fault leaves it as it was.
TEST_F(FrameworkAttrValueGetterTest, NoValuedTestAndKeepsWithoutAccess)
{
    struct Row {
        const char* what;
        bool planted;
        Fault fault;
        double expected;
    };
    // Differs from both 12.5 and 0.0, so finding it afterwards shows that the getter did not write
    // to the output.
    constexpr double kCaller = 7.5;
    const std::vector<Row> rows = {
        {"a parameter", true, Fault::None, 12.5},
        {"never set: the attribute set's answer", false, Fault::None, 0.0},
        {"no access", true, Fault::NoAccess, kCaller},
        {"query throws", true, Fault::AccessThrows, kCaller},
        {"no attribute set", true, Fault::NoAttrSet, kCaller},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        if (row.planted) {
            const auto factory =
                KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
            KVRPlatformTest::PlantObject(feature, "Distance",
                                         KVRBaseUnknown_var(factory->CreateLengthLiteral(12.5, "Length")));
        }
        // Armed after the planting, so the set-up works on a healthy feature and only the getter
        // meets the fault.
        Arm(feature, row.fault, "WFXTranslate", "Distance");
        const auto ext = Bind(feature);

        double out = kCaller;
        EXPECT_EQ(GetValue(ext.get(), WFX_KEY(Translate, Distance), out), S_OK);
        EXPECT_EQ(out, row.expected);
    }
}

// With no parameter to change, the value setter has the factory make a literal of the extension's
// kind and passes it to SetDistance. Each kind must reach its own creator and end up with the
// matching magnitude.
TEST_F(FrameworkAttrValueSetterTest, WithoutAParameterSetsANewNamedLiteral)
{
    struct Row {
        LiteralKind kind;
        const char* creator;
        kvr::Magnitude magnitude;
    };
    const std::vector<Row> rows = {
        {LiteralKind::Length, "KVRIWFXPrivateFactory::CreateLengthLiteral", kvr::Magnitude::Length},
        {LiteralKind::Coordinate, "KVRIWFXPrivateFactory::CreateCoordinateLiteral",
         kvr::Magnitude::Coordinate},
        {LiteralKind::Angle, "KVRIWFXPrivateFactory::CreateAngleLiteral", kvr::Magnitude::Angle},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.creator);
        NextRow();
        const auto feature = Make("WFXTranslate");
        const auto ext = Bind(feature);
        ext->literalKind = row.kind;

        EXPECT_EQ(ext->SetDistanceValue(20), S_OK);
        ASSERT_EQ(KVRPlatformTest::JournalCount(row.creator), 1);
        const KVRIKpvParm_var held(KVRPlatformTest::Object(feature, "Distance"));
        // Stops the test here if nothing was stored, since the lines below dereference the
        // parameter.
        ASSERT_TRUE(held);
        // The name is the string SetDistanceValue passes on, so it is "Length" for the coordinate
        // and angle rows too.
        EXPECT_EQ(held->GetName().str(), "Length");
        EXPECT_EQ(Stored(held), 20.0);
        ASSERT_NE(kvr::LiteralMagnitude(held.get()), nullptr);
        EXPECT_EQ(*kvr::LiteralMagnitude(held.get()), row.magnitude);
        // The literal is now the feature's Distance, so the clean-up after the set must leave it
        // alive.
        EXPECT_EQ(LiteralFate(), "kept");
    }
}

// The parameter setter's result is the value setter's, and the literal it did not take goes again.
TEST_F(FrameworkAttrValueSetterTest, LiteralTheSetterRefusesIsDeleted)
{
    // Both faults let the setter get as far as creating a literal and then make SetDistance fail,
    // which is the only moment a literal could be left over.
    for (const Fault fault : {Fault::RefusedWrites, Fault::NoAccess}) {
        SCOPED_TRACE(FaultName(fault));
        NextRow();
        const auto feature = Make("WFXTranslate");
        Arm(feature, fault, "WFXTranslate", "Distance");
        const auto ext = Bind(feature);
        // Read after the feature and extension exist, so the later comparison covers just what the
        // set itself leaves behind.
        const long literals = Literals();

        EXPECT_EQ(ext->SetDistanceValue(20), E_FAIL);
        // One creator call shows that the failure came after the literal was made, so the deletion
        // below is not passed trivially.
        EXPECT_EQ(FactoryCalls(), 1);
        EXPECT_EQ(LiteralFate(), "deleted");
        EXPECT_EQ(Literals(), literals);
        EXPECT_EQ(KVRPlatformTest::StateOf(feature, "Distance"), State::Unvalued);
    }
}

// An existing parameter is changed in place: no creator is called, and the literal clean-up does
// not run because there is no new literal.
TEST_F(FrameworkAttrValueSetterTest, WithAParameterOnlyItsValueChanges)
{
    struct Row {
        const char* what;
        ValueWrite how;
        bool withoutStoredView;
        double expected;
    };
    // Writing in stored units needs the parameter's stored view. Without one the write is skipped
    // but still answers S_OK, so 12.5 stays; SetValue does not depend on that view and gives 20.0
    // either way.
    const std::vector<Row> rows = {
        {"stored units", ValueWrite::StoredUnits, false, 20.0},
        {"SetValue", ValueWrite::SetValue, false, 20.0},
        {"stored units, no stored view: nothing written", ValueWrite::StoredUnits, true, 12.5},
        {"SetValue, no stored view", ValueWrite::SetValue, true, 20.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        const auto literal = PlantLiteral(feature, 12.5);
        kvr::SetLiteralWithoutParmAsStored(literal.get(), row.withoutStoredView);
        const auto ext = Bind(feature);
        ext->valueWrite = row.how;

        EXPECT_EQ(ext->SetDistanceValue(20), S_OK);
        EXPECT_EQ(Stored(literal), row.expected);
        EXPECT_EQ(KVRPlatformTest::Object(feature, "Distance"), literal) << "the same parameter";
        EXPECT_EQ(FactoryCalls(), 0);
        EXPECT_EQ(LiteralFate(), "");
    }
}

// There are two ways to have nothing to create with: no factory, so 0 creator calls, or a creator
// that yields no literal, so 1 call. In both, the result is the one GetDistance gave for the unset
// attribute: S_OK with default marks, E_FAIL with EFailUnlessRead.
TEST_F(FrameworkAttrValueSetterTest, WithNothingToCreateWithReturnsTheGettersResult)
{
    struct Row {
        const char* what;
        bool factoryOff;
        Marks getterMarks;
        HRESULT hr;
        int factoryCalls;
    };
    const std::vector<Row> rows = {
        {"no private factory", true, {}, S_OK, 0},
        {"no private factory, failing getter", true, EFailUnlessRead(), E_FAIL, 0},
        {"the factory makes no literal", false, {}, S_OK, 1},
        {"the factory makes no literal, failing getter", false, EFailUnlessRead(), E_FAIL, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        if (row.factoryOff)
            KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
        else
            ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateLengthLiteral", true));
        const auto feature = Make("WFXTranslate");
        const auto ext = Bind(feature);
        ext->distanceGetterMarks = row.getterMarks;
        const long literals = Literals();

        EXPECT_EQ(ext->SetDistanceValue(20), row.hr);
        EXPECT_EQ(FactoryCalls(), row.factoryCalls);
        EXPECT_EQ(Literals(), literals);
        // With no literal made there is none to keep or delete, so the clean-up must not be
        // called.
        EXPECT_EQ(LiteralFate(), "");
        EXPECT_EQ(KVRPlatformTest::StateOf(feature, "Distance"), State::Unvalued);
        // Both switches sit on the container that the rows share, so both are turned off whichever
        // one this row used; one left on would change the next row's outcome.
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        kvr::SetCreatorMakesNone(container_.get(), "CreateLengthLiteral", false);
    }
}

// StoreValue is called directly here, without the extension's accessors. It makes a literal of the
// requested magnitude when the attribute is empty and reports E_FAIL when the store cannot be
// reached or refuses.
TEST_F(FrameworkAttrValueSetterTest, TheValueStoreAnswersWhatTheStoreAnswers)
{
    struct Row {
        const char* what;
        StoredMagnitude magnitude;
        Fault fault;
        HRESULT hr;
        // Empty for the rows whose store must fail, which also selects the shorter check below.
        std::optional<kvr::Magnitude> made;
    };
    const std::vector<Row> rows = {
        {"length", StoredMagnitude::Length, Fault::None, S_OK, kvr::Magnitude::Length},
        {"angle", StoredMagnitude::Angle, Fault::None, S_OK, kvr::Magnitude::Angle},
        {"real", StoredMagnitude::Real, Fault::None, S_OK, kvr::Magnitude::Real},
        {"refused", StoredMagnitude::Real, Fault::RefusedWrites, E_FAIL, {}},
        {"no access", StoredMagnitude::Length, Fault::NoAccess, E_FAIL, {}},
        {"query throws", StoredMagnitude::Length, Fault::AccessThrows, E_FAIL, {}},
        {"no attribute set", StoredMagnitude::Length, Fault::NoAttrSet, E_FAIL, {}},
        {"attribute set query throws", StoredMagnitude::Length, Fault::AttrSetThrows, E_FAIL, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        Arm(feature, row.fault, "WFXTranslate", "Distance");
        const auto ext = Bind(feature);

        EXPECT_EQ(StoreValue(ext.get(), WFX_KEY(Translate, Distance), 2.5, row.magnitude), row.hr);
        // A failed store must leave the attribute as it was, and there is no literal for the
        // remaining checks to look at.
        if (!row.made) {
            EXPECT_EQ(KVRPlatformTest::StateOf(feature, "Distance"), State::Unvalued);
            continue;
        }
        const KVRIKpvParm_var stored(KVRPlatformTest::Object(feature, "Distance"));
        ASSERT_TRUE(stored);
        ASSERT_NE(kvr::LiteralMagnitude(stored.get()), nullptr);
        EXPECT_EQ(*kvr::LiteralMagnitude(stored.get()), *row.made);
        // A second store updates the literal it made.
        EXPECT_EQ(StoreValue(ext.get(), WFX_KEY(Translate, Distance), 4.0, row.magnitude), S_OK);
        // The same object after 2.5 and then 4.0 means that the second store changed the literal
        // and did not replace it.
        EXPECT_TRUE(KVRPlatformTest::Object(feature, "Distance") == stored);
        EXPECT_EQ(Stored(stored), 4.0);
    }
}

} // namespace
