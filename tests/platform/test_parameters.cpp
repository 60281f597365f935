// Literals, linear relations, the container's factories and literal clean-up.

#include "KVRIKpvRelationFactory.h"
#include "KVRIParmPublisher.h"
#include "KVRIWFXFactory.h"
#include "KVRLeakCheck.h"
#include "KVRLiteral.h"
#include "KVRPlatformTest.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesOperators.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using KVRPlatformTest::Container_var;

// Reads the value through a fresh value object each time. An unvaluated parameter has none and
// gives NaN, which compares unequal to every number, so an EXPECT_EQ on a parameter that lost its
// value fails instead of matching a stray zero.
double ValueOf(const KVRIKpvParm_var& parm)
{
    const KVRIParmValue_var value = parm->GetValueObject();
    return value ? value->ToReal() : std::numeric_limits<double>::quiet_NaN();
}

KVRISpecObject_var Spec(const KVRBaseUnknown_var& object) { return KVRISpecObject_var(object); }

// Compares identities rather than interface pointers, because the same object can be held through
// a parameter, a spec object or a base handle.
bool ContainerHolds(const Container_var& container, const KVRBaseUnknown_var& object)
{
    for (const auto& f : container->Features())
        if (KVRIdentity(f.get()) == KVRIdentity(object.get())) return true;
    return false;
}

// Gives each test its own container and the two factories reached from it. Literals and relations
// made through Length and Linear are kept by that container, so a test may drop the returned
// handle and the object still works.
class ParamTest : public KVRLeakCheckedTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the container and all fixture
        // handles live entirely between the two.
        KVRLeakCheckedTest::SetUp();
        // The journal is reached through free functions, not through the container, so entries of
        // an earlier test would otherwise still be there.
        kvr::JournalClear();
        container = KVRPlatformTest::CreateContainer();
        factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container.get()));
        relations = KVRIKpvRelationFactory_var(container.get());
        // A fatal failure in SetUp makes googletest skip the test body, which is why the bodies
        // use both factories without checking them. TearDown still runs.
        ASSERT_TRUE(factory);
        ASSERT_TRUE(relations);
    }
    void TearDown() override
    {
        // A test may have released the container itself, as ParametersOutliveTheirContainerQuietly
        // does. Otherwise the index is checked while the test's objects are still in place.
        if (container) {
            EXPECT_EQ(container->CheckIndex(), "");
        }
        relations = nullptr;
        factory = nullptr;
        container = nullptr;
        // Runs after a failed assertion too, so a fault armed by a test that ended early is not
        // left for the next one.
        KVRPlatformTest::ResetFaults();
        kvr::JournalClear();
        KVRLeakCheckedTest::TearDown();
    }

public: // the case tables below arrange through a fixture reference
    // The default name means that several literals of one test are all called "L". The tests tell
    // them apart by handle, not by name.
    KVRIKpvParm_var Length(double value, const char* name = "L")
    {
        return factory->CreateLengthLiteral(value, name);
    }
    // The relation computes out = factor * in + offset, but only once switched on: it is returned
    // off, and the caller has to call SwitchOn. The result is null when either parameter is null.
    KVRIKpvRelation_var Linear(const KVRIKpvParm_var& in, const KVRIKpvParm_var& out, double factor,
                               double offset, const char* name = "R")
    {
        return relations->CreateLinearRelation(name, "comment", "family", in, out, factor, offset);
    }

    Container_var container;
    KVRIWFXPrivateFactory_var factory;
    KVRIKpvRelationFactory_var relations;
};

// --- literals ------------------------------------------------------------------------------------

using ParamLiterals = ParamTest;

// One row per creator of the private factory. The length and coordinate rows share a late type and
// a parameter type, so only the magnitude tells those two apart.
struct CreatorCase {
    const char* creator;
    // A pointer to member lets one loop call every creator; all of them take a value and a name.
    KVRIKpvParm_var (KVRIWFXPrivateFactory::*create)(double, const KVRUnicodeString&);
    double given;
    // What reads back afterwards. It differs from the given value only for the radians creator,
    // where pi / 2 is stored as 90 degrees.
    double stored;
    const char* lateType;
    kvr::Magnitude magnitude;
    const char* parmType;
};

const CreatorCase kCreators[] = {
    {"CreateLengthLiteral", &KVRIWFXPrivateFactory::CreateLengthLiteral, 12.5, 12.5, "KvpLength",
     kvr::Magnitude::Length, "Length"},
    {"CreateCoordinateLiteral", &KVRIWFXPrivateFactory::CreateCoordinateLiteral, -3.0, -3.0, "KvpLength",
     kvr::Magnitude::Coordinate, "Length"},
    {"CreateAngleLiteral", &KVRIWFXPrivateFactory::CreateAngleLiteral, 30.0, 30.0, "KvpAngle",
     kvr::Magnitude::Angle, "Angle"},
    {"CreateAngleLiteralRadians", &KVRIWFXPrivateFactory::CreateAngleLiteralRadians, std::numbers::pi / 2,
     90.0, "KvpAngle", kvr::Magnitude::Angle, "Angle"},
    {"CreateRealLiteral", &KVRIWFXPrivateFactory::CreateRealLiteral, 0.25, 0.25, "KvpReal",
     kvr::Magnitude::Real, "Real"},
};

TEST_F(ParamLiterals, EachCreatorMakesItsMagnitudeJournaledAndCanMakeNone)
{
    for (std::size_t i = 0; i < std::size(kCreators); ++i) {
        const CreatorCase& c = kCreators[i];
        // The next row, wrapping at the end: with five rows, index 4 gives (4 + 1) % 5 = 0. It is
        // therefore a different creator from the one under test.
        const CreatorCase& other = kCreators[(i + 1) % std::size(kCreators)];
        SCOPED_TRACE(c.creator);
        const KVRIKpvParm_var parm = (factory.get()->*c.create)(c.given, "P");
        ASSERT_TRUE(parm);
        // The tolerance leaves room for rounding in the conversion from radians to degrees.
        EXPECT_NEAR(ValueOf(parm), c.stored, 1e-12);
        EXPECT_NEAR(KVRIParmAsStored_var(parm)->GetStoredValue(), c.stored, 1e-12);
        EXPECT_EQ(parm->GetName(), KVRUnicodeString("P"));
        EXPECT_EQ(Spec(parm)->GetLateTypeName(), KVRUnicodeString(c.lateType));
        ASSERT_NE(kvr::LiteralMagnitude(parm.get()), nullptr);
        EXPECT_EQ(*kvr::LiteralMagnitude(parm.get()), c.magnitude);
        EXPECT_STREQ(parm->GetParmType(), c.parmType);
        // EXPECT_EQ on two char pointers compares addresses, where the line above compares text.
        // Both have to hold, so callers may compare the tokens by pointer.
        EXPECT_EQ(parm->GetParmType(), kvr::ParmTypeToken(c.magnitude)); // one token per type
        EXPECT_TRUE(Spec(parm) == parm);                                 // the facet stands for the literal
        EXPECT_TRUE(ContainerHolds(container, parm));

        const auto& entry = kvr::Journal().back();
        EXPECT_EQ(entry.service, std::string("KVRIWFXPrivateFactory::") + c.creator);
        // The journal keeps the argument as given, so the radians creator records pi / 2 and not
        // the 90 it stores.
        EXPECT_EQ(entry.args, (std::vector<std::string>{kvr::JournalNumber(c.given), "P"}));

        ASSERT_TRUE(kvr::SetCreatorMakesNone(container.get(), c.creator, true));
        // Taken after "P" was made and before the refused call, so an unchanged count shows that
        // the refusal added nothing to the container.
        const auto features = container->Features().size();
        EXPECT_FALSE((factory.get()->*c.create)(c.given, "Q"));
        EXPECT_EQ(container->Features().size(), features);
        // A refused call is journaled like a successful one: the entry tells that the creator was
        // called, not that it made something.
        EXPECT_EQ(kvr::Journal().back().args, (std::vector<std::string>{kvr::JournalNumber(c.given), "Q"}));
        EXPECT_TRUE((factory.get()->*other.create)(1.0, "Other")) << "only the switched creator makes none";
        // The switch belongs to the container, which all rows share. Left on, it would make this
        // creator fail when the following rows use the container.
        kvr::SetCreatorMakesNone(container.get(), c.creator, false);
        EXPECT_TRUE((factory.get()->*c.create)(c.given, "R"));
    }
}

// The number counts per late type, not per creator: the coordinate literal continues the KvpLength
// series with 2, while the first angle starts its own series at 1.
TEST_F(ParamLiterals, UnnamedLiteralsTakeTheirLateTypeName)
{
    EXPECT_EQ(factory->CreateLengthLiteral(1.0, "")->GetName(), KVRUnicodeString("KvpLength.1"));
    EXPECT_EQ(factory->CreateCoordinateLiteral(1.0, "")->GetName(), KVRUnicodeString("KvpLength.2"));
    EXPECT_EQ(Spec(factory->CreateAngleLiteral(1.0, ""))->GetFeatureName(), KVRUnicodeString("KvpAngle.1"));
}

TEST_F(ParamLiterals, StateFlagsAndValuation)
{
    const KVRIKpvParm_var parm = Length(4.0);
    EXPECT_EQ(parm->IsEnabled(), TRUE);
    EXPECT_EQ(parm->IsInapplicable(), FALSE);
    EXPECT_EQ(parm->IsValuated(), TRUE);
    EXPECT_EQ(parm->GetAccessLevel(), 0);

    parm->SetEnabled(FALSE);
    parm->SetInapplicable(TRUE);
    parm->SetAccessLevel(3);
    EXPECT_EQ(parm->IsEnabled(), FALSE);
    EXPECT_EQ(parm->IsInapplicable(), TRUE);
    EXPECT_EQ(parm->GetAccessLevel(), 3);

    // Taken while the value is 4.0 and kept across the changes below, to show at the end that it
    // did not follow them.
    const KVRIParmValue_var before = parm->GetValueObject();
    parm->SetValuated(FALSE);
    EXPECT_FALSE(parm->GetValueObject());
    EXPECT_EQ(parm->SetValue(2.6), S_OK);
    EXPECT_EQ(parm->IsValuated(), TRUE) << "a write valuates";
    // ToInteger rounds to the nearest integer: 2.6 gives 3, where truncation would give 2.
    EXPECT_EQ(parm->GetValueObject()->ToInteger(), 3);
    EXPECT_EQ(before->ToReal(), 4.0) << "a value object is a reading, not a view";
}

// The level is copied into the entry at the moment of the rename. Raising it from 2 to 5
// afterwards leaves the first entry at 2.
TEST_F(ParamLiterals, ChangeNameRecordsTheAccessLevelInForce)
{
    const KVRIKpvParm_var parm = Length(1.0, "Old");
    parm->SetAccessLevel(2);
    parm->ChangeName("First");
    parm->SetAccessLevel(5);
    parm->ChangeName("Second");

    EXPECT_EQ(parm->GetName(), KVRUnicodeString("Second"));
    EXPECT_EQ(Spec(parm)->GetFeatureName(), KVRUnicodeString("Second"));
    const auto& changes = kvr::AsLiteral(parm.get())->NameChanges();
    // Two entries for two renames: the name given at creation is not recorded as a change.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].name, "First");
    EXPECT_EQ(changes[0].accessLevel, 2);
    EXPECT_EQ(changes[1].name, "Second");
    EXPECT_EQ(changes[1].accessLevel, 5);
}

TEST_F(ParamLiterals, ParmAsStoredSharesTheValueAndCanBeSwitchedOff)
{
    const KVRIKpvParm_var parm = Length(1.0);
    const KVRIParmAsStored_var stored(parm);
    ASSERT_TRUE(stored);
    // Writes through one interface and reads through the other, so both must work on the same
    // value.
    EXPECT_EQ(stored->SetStoredValue(7.0), S_OK);
    EXPECT_EQ(ValueOf(parm), 7.0);

    // The switch works on the literal, not on a handle: a new query for the interface gives null
    // until it is turned back on.
    ASSERT_TRUE(kvr::SetLiteralWithoutParmAsStored(parm.get(), true));
    EXPECT_FALSE(KVRIParmAsStored_var(parm));
    EXPECT_TRUE(KVRIKpvParm_var(Spec(parm))) << "only the stored-value interface goes";
    kvr::SetLiteralWithoutParmAsStored(parm.get(), false);
    EXPECT_TRUE(KVRIParmAsStored_var(parm));

    // A feature that is not a literal is refused by the switch, which returns false, and gives
    // null when asked for the parameter interface.
    const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container, "WFXPoint");
    EXPECT_FALSE(kvr::SetLiteralWithoutParmAsStored(point.get(), true));
    EXPECT_FALSE(KVRIKpvParm_var(point));
}

TEST_F(ParamLiterals, FailedAllocationMakesNoLiteral)
{
    const auto features = container->Features().size();
    // Armed after the count was taken and right before the creator runs, so the creator is what
    // meets the failure. It has to give null and leave no half-made feature in the container.
    KVRPlatformTest::FailNextAllocations(1);
    EXPECT_FALSE(Length(1.0));
    EXPECT_EQ(container->Features().size(), features);
}

// --- relations -----------------------------------------------------------------------------------

using ParamRelations = ParamTest;

// Creating a relation only stores it. Had it been applied, the output would read 3 * 2 + 1 = 7
// instead of 0, and it would name a driving relation.
TEST_F(ParamRelations, CreatedOffWithItsParametersInTheStore)
{
    const KVRIKpvParm_var in = Length(2.0, "In");
    const KVRIKpvParm_var out = Length(0.0, "Out");
    const KVRIKpvRelation_var relation = Linear(in, out, 3.0, 1.0, "");
    ASSERT_TRUE(relation);

    EXPECT_EQ(relation->IsSwitchedOn(), KVRKpv::False);
    EXPECT_EQ(ValueOf(out), 0.0);
    EXPECT_FALSE(out->GetDrivingRelation());
    const KVRISpecObject_var spec(relation);
    EXPECT_EQ(spec->GetLateTypeName(), KVRUnicodeString("KvpRelation"));
    // An empty name is replaced by the late type with a number, as for literals.
    EXPECT_EQ(spec->GetFeatureName(), KVRUnicodeString("KvpRelation.1"));
    // Both parameters are ordinary object attributes of the relation. The relation thus refers to
    // its literals even while it is off.
    EXPECT_TRUE(KVRPlatformTest::Object(spec, "Input") == in);
    EXPECT_TRUE(KVRPlatformTest::Object(spec, "Output") == out);
    const kvr::LinearRelation* linear = kvr::AsLinearRelation(relation.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->Comment(), "comment");
    EXPECT_EQ(linear->Family(), "family");
}

TEST_F(ParamRelations, SwitchedOnDrivesNowAndOnInputChangesUntilSwitchedOff)
{
    const KVRIKpvParm_var in = Length(2.0);
    const KVRIKpvParm_var out = Length(0.0);
    const KVRIKpvRelation_var relation = Linear(in, out, 3.0, 1.0);

    EXPECT_EQ(relation->SwitchOn(), S_OK);
    EXPECT_EQ(relation->IsSwitchedOn(), KVRKpv::True);
    // Switching on applies the relation at once: 3 * 2 + 1 = 7, with no write to the input.
    EXPECT_EQ(ValueOf(out), 7.0);
    EXPECT_TRUE(out->GetDrivingRelation() == relation);
    EXPECT_FALSE(in->GetDrivingRelation());

    in->SetValue(4.0);
    EXPECT_EQ(ValueOf(out), 13.0);
    KVRIParmAsStored_var(in)->SetStoredValue(5.0);
    EXPECT_EQ(ValueOf(out), 16.0) << "every write path of the input propagates";

    // A driven value takes a write, and keeps it until the input actually changes.
    EXPECT_EQ(out->SetValue(100.0), S_OK);
    // The input already holds 5.0, so this write changes nothing and the relation does not run;
    // the 100 stays. The write of 6.0 is a change and gives 3 * 6 + 1 = 19.
    in->SetValue(5.0);
    EXPECT_EQ(ValueOf(out), 100.0);
    in->SetValue(6.0);
    EXPECT_EQ(ValueOf(out), 19.0);

    EXPECT_EQ(relation->SwitchOff(), S_OK);
    EXPECT_EQ(relation->IsSwitchedOn(), KVRKpv::False);
    EXPECT_FALSE(out->GetDrivingRelation());
    // Switching off keeps the last driven value. Still on, the relation would have given 31.
    in->SetValue(10.0);
    EXPECT_EQ(ValueOf(out), 19.0);
}

// The first relation gives b = 2 and the second c = 2 + 10 = 12. Setting a to 3 then runs both in
// turn: b = 6, c = 16. The relation handles are temporaries, so the container alone keeps the
// relations working.
TEST_F(ParamRelations, DrivenOutputsDriveFurther)
{
    const KVRIKpvParm_var a = Length(1.0);
    const KVRIKpvParm_var b = Length(0.0);
    const KVRIKpvParm_var c = Length(0.0);
    Linear(a, b, 2.0, 0.0)->SwitchOn();
    Linear(b, c, 1.0, 10.0)->SwitchOn();
    EXPECT_EQ(ValueOf(c), 12.0);
    a->SetValue(3.0);
    EXPECT_EQ(ValueOf(b), 6.0);
    EXPECT_EQ(ValueOf(c), 16.0);
}

// Two orders are at work. Relations run in creation order, which decides the value that remains,
// while the driving relation reported is the one switched on last. The two answers can name
// different relations.
TEST_F(ParamRelations, ChainsFollowSwitchesAndRemovalInCreationOrder)
{
    const KVRIKpvParm_var a = Length(1.0);
    const KVRIKpvParm_var b = Length(0.0);
    const KVRIKpvParm_var c = Length(0.0);
    const KVRIKpvRelation_var ab = Linear(a, b, 2.0, 0.0);
    const KVRIKpvRelation_var bc = Linear(b, c, 1.0, 10.0);
    // Two relations onto one output, switched on against their creation order: the later-made
    // one drives last and wins.
    const KVRIKpvRelation_var bcTripled = Linear(b, c, 3.0, 0.0);
    bcTripled->SwitchOn();
    bc->SwitchOn();
    // This sets b to 2, then bc writes 2 + 10 = 12 into c and bcTripled overwrites it with 3 * 2 =
    // 6.
    ab->SwitchOn();
    EXPECT_EQ(ValueOf(b), 2.0);
    EXPECT_EQ(ValueOf(c), 6.0);
    EXPECT_TRUE(c->GetDrivingRelation() == bc) << "the latest switched on";
    EXPECT_EQ(container->CheckIndex(), "");

    ab->SwitchOff();
    a->SetValue(5.0);
    EXPECT_EQ(ValueOf(b), 2.0);
    // Switching on again catches up with the change missed while off: b = 2 * 5 = 10, then c
    // becomes 20 and finally 30.
    ab->SwitchOn();
    EXPECT_EQ(ValueOf(b), 10.0);
    EXPECT_EQ(ValueOf(c), 30.0);

    // Removing the input empties the relation's attribute but neither deletes the relation nor
    // switches it off, so it still counts as the driver of b.
    KVRPlatformTest::Remove(KVRISpecObject_var(a));
    EXPECT_EQ(container->CheckIndex(), "");
    EXPECT_EQ(KVRPlatformTest::StateOf(KVRISpecObject_var(ab), "Input"), KVRPlatformTest::State::Unvalued);
    EXPECT_TRUE(b->GetDrivingRelation() == ab) << "its output is still driven by it";
    // Now bc gives 11 and bcTripled 3, and again the later-made one remains.
    b->SetValue(1.0);
    EXPECT_EQ(ValueOf(c), 3.0) << "the rest of the chain still follows";
}

TEST_F(ParamRelations, LoopsStopAfterOnePass)
{
    // An input shared with its output: the relation applies once per change.
    const KVRIKpvParm_var self = Length(3.0);
    const KVRIKpvRelation_var doubling = Linear(self, self, 2.0, 1.0);
    // One pass gives 2 * 3 + 1 = 7. Reacting to its own write, the relation would go on to 15, 31
    // and so forth without end.
    doubling->SwitchOn();
    EXPECT_EQ(ValueOf(self), 7.0);
    self->SetValue(1.0);
    EXPECT_EQ(ValueOf(self), 3.0);
    EXPECT_TRUE(self->GetDrivingRelation() == doubling);

    // Two relations driving each other: each runs once per change that reaches it.
    const KVRIKpvParm_var a = Length(0.0);
    const KVRIKpvParm_var b = Length(0.0);
    Linear(a, b, 1.0, 1.0)->SwitchOn(); // b = a + 1
    Linear(b, a, 1.0, 1.0)->SwitchOn(); // a = b + 1
    // The first relation sets b = 11, the second sets a = 12, and there it stops: the first does
    // not run again, so b is left at 11 and not raised to 13.
    a->SetValue(10.0);
    EXPECT_EQ(ValueOf(b), 11.0);
    EXPECT_EQ(ValueOf(a), 12.0);
}

// Each SwitchOn moves the relation to the end of the order, even if it was already on. The driver
// is the last one in that order still on, and null when none is.
TEST_F(ParamRelations, DrivingRelationIsTheLatestSwitchedOnThatIsOn)
{
    const KVRIKpvParm_var out = Length(0.0);
    const KVRIKpvRelation_var first = Linear(Length(1.0), out, 1.0, 0.0, "First");
    const KVRIKpvRelation_var second = Linear(Length(2.0), out, 1.0, 0.0, "Second");
    Linear(Length(3.0), Length(0.0), 1.0, 0.0)->SwitchOn(); // another output's relation never counts

    second->SwitchOn();
    first->SwitchOn();
    EXPECT_TRUE(out->GetDrivingRelation() == first);
    EXPECT_EQ(ValueOf(out), 1.0);
    // The driver falls back to the relation switched on before it, which needs no new SwitchOn.
    first->SwitchOff();
    EXPECT_TRUE(out->GetDrivingRelation() == second);
    second->SwitchOn();
    first->SwitchOn();
    second->SwitchOn();
    EXPECT_TRUE(out->GetDrivingRelation() == second) << "switching on again makes it the latest";
    second->SwitchOff();
    first->SwitchOff();
    EXPECT_FALSE(out->GetDrivingRelation());
}

// Goes through the ways to get no relation: a null parameter on either side, the switch for all
// names, the switch for one name, and the factory service turned off.
TEST_F(ParamRelations, MakesNoneForNullParametersAndWhenSwitched)
{
    const KVRIKpvParm_var p = Length(1.0);
    EXPECT_FALSE(Linear(p, nullptr, 1.0, 0.0));
    EXPECT_FALSE(Linear(nullptr, p, 1.0, 0.0));

    ASSERT_TRUE(kvr::SetLinearRelationMakesNone(container.get(), true));
    EXPECT_FALSE(Linear(p, Length(2.0), 1.0, 0.0));
    kvr::SetLinearRelationMakesNone(container.get(), false);
    EXPECT_TRUE(Linear(p, Length(2.0), 1.0, 0.0));

    ASSERT_TRUE(kvr::SetLinearRelationMakesNoneNamed(container.get(), "Second"));
    EXPECT_FALSE(Linear(p, Length(2.0), 1.0, 0.0, "Second"));
    EXPECT_TRUE(Linear(p, Length(2.0), 1.0, 0.0, "First")) << "other names are still made";
    // An empty name lifts the restriction, so "Second" can be made again.
    kvr::SetLinearRelationMakesNoneNamed(container.get(), "");
    EXPECT_TRUE(Linear(p, Length(2.0), 1.0, 0.0, "Second"));

    // With the service off the factory cannot be reached from the container, and both switches
    // report this by returning false. It comes last because the test does not turn the service
    // back on.
    KVRPlatformTest::SetServiceOff(container, IID_KVRIKpvRelationFactory, true);
    EXPECT_FALSE(KVRIKpvRelationFactory_var(container.get()));
    EXPECT_FALSE(kvr::SetLinearRelationMakesNone(container.get(), true));
    EXPECT_FALSE(kvr::SetLinearRelationMakesNoneNamed(container.get(), "Second"));
}

TEST_F(ParamRelations, OwnersAggregateTheirRelations)
{
    using kvr::schema::AttrClass;
    // The attribute is declared with class Sub, which is what makes the owner aggregate the
    // relation placed in it, not merely refer to it.
    KVRPlatformTest::DeclareLateType("ParamTestOwner", "",
                                     {{"Relations", AttrClass::Sub, true, true, 1, ""}});
    const KVRISpecObject_var owner = KVRPlatformTest::CreateFeature(container, "ParamTestOwner");
    const KVRISpecObject_var relation(Linear(Length(1.0), Length(2.0), 1.0, 0.0));
    const auto key =
        KVR_var<KVRISpecAttrKey>::Adopt(KVRISpecAttrAccess_var(owner)->FindKeyByName("Relations"));

    ASSERT_EQ(KVRISpecAttrSet_var(owner)->SetSpecObject(key.get(), relation, 0), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Owner(relation) == owner);
    // Removing the owner takes the aggregated relation with it; only the handle held here remains,
    // to a deleted object.
    KVRPlatformTest::Remove(owner);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(relation));
}

TEST_F(ParamRelations, ParametersOutliveTheirContainerQuietly)
{
    const KVRIKpvParm_var in = Length(1.0);
    const KVRIKpvParm_var out = Length(0.0);
    const KVRIKpvRelation_var relation = Linear(in, out, 1.0, 0.0);
    relation->SwitchOn();
    // The factory handle is kept on purpose for the late call below. The literals and the relation
    // live on through their own handles.
    relations = nullptr;
    container = nullptr;

    // The write itself succeeds, but nothing is propagated any more: the output keeps the 1.0 it
    // got from SwitchOn, and switching on again does not change it either.
    EXPECT_EQ(in->SetValue(5.0), S_OK);
    EXPECT_EQ(ValueOf(out), 1.0);
    EXPECT_FALSE(out->GetDrivingRelation());
    EXPECT_EQ(relation->SwitchOn(), S_OK);
    EXPECT_EQ(ValueOf(out), 1.0);
    EXPECT_FALSE(factory->CreateLengthLiteral(1.0, "Late")) << "a factory kept past its container makes none";
    EXPECT_EQ(DeleteLiteralIfUnused(in), S_OK);
}

// --- deleting unused literals --------------------------------------------------------------------

using ParamDeleteLiteral = ParamTest;

// The lambda brings a new literal into some state of reference. S_OK stands for a literal that
// ends up deleted, S_FALSE for one that is kept because something still refers to it.
struct DeleteCase {
    const char* name;
    std::function<void(ParamTest&, const KVRIKpvParm_var&)> arrange;
    HRESULT expected;
};

// Each case gets a fresh literal in the same container, so holders and relations left by earlier
// cases also show that references to other literals do not count.
TEST_F(ParamDeleteLiteral, DeletesOnlyWhatNothingRefersTo)
{
    // Returns the holding point so that a case can remove it again and so take the reference away.
    auto holder = [](ParamTest& t, const KVRIKpvParm_var& literal) {
        const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(t.container, "WFXPoint");
        KVRPlatformTest::PlantObject(point, "Ref", KVRBaseUnknown_var(literal));
        return point;
    };
    // Here the reference lies in the point's list of published parameters instead of an attribute,
    // and it has to protect the literal just the same.
    auto publisher = [](ParamTest& t, const KVRIKpvParm_var& literal) {
        const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(t.container, "WFXPoint");
        KVRPlatformTest::AttachParmPublisher(point);
        EXPECT_EQ(KVRKpvSharedServices::AppendElement(KVRIParmPublisher_var(point), literal), S_OK);
        EXPECT_EQ(KVRPlatformTest::Published(point), std::vector<KVRIKpvParm_var>{literal});
        return point;
    };
    // The table has to stay local: several lambdas capture holder and publisher by reference and
    // would dangle beyond this test.
    const DeleteCase cases[] = {
        {"unreferenced", [](ParamTest&, const KVRIKpvParm_var&) {}, S_OK},
        {"held by an attribute", [&](ParamTest& t, const KVRIKpvParm_var& l) { holder(t, l); }, S_FALSE},
        {"holder removed",
         [&](ParamTest& t, const KVRIKpvParm_var& l) { KVRPlatformTest::Remove(holder(t, l)); }, S_OK},
        {"shared, one holder removed",
         [&](ParamTest& t, const KVRIKpvParm_var& l) {
             // Two points hold the literal and one is removed, so one reference is left and the
             // literal stays.
             holder(t, l);
             KVRPlatformTest::Remove(holder(t, l));
         },
         S_FALSE},
        {"shared, both holders removed",
         [&](ParamTest& t, const KVRIKpvParm_var& l) {
             const KVRISpecObject_var first = holder(t, l);
             KVRPlatformTest::Remove(holder(t, l));
             KVRPlatformTest::Remove(first);
         },
         S_OK},
        {"read by a relation",
         [](ParamTest& t, const KVRIKpvParm_var& l) { t.Linear(l, t.Length(0.0), 1.0, 0.0); }, S_FALSE},
        {"driven by a relation",
         [](ParamTest& t, const KVRIKpvParm_var& l) { t.Linear(t.Length(0.0), l, 1.0, 0.0)->SwitchOn(); },
         S_FALSE},
        {"relation removed",
         [](ParamTest& t, const KVRIKpvParm_var& l) {
             // The relation was never switched on. Its reference counts from creation, as the
             // "read by a relation" case shows, and ends with its removal.
             KVRPlatformTest::Remove(KVRISpecObject_var(t.Linear(l, t.Length(0.0), 1.0, 0.0)));
         },
         S_OK},
        {"already deleted", [](ParamTest&, const KVRIKpvParm_var& l) { DeleteLiteralIfUnused(l); }, S_OK},
        {"published", [&](ParamTest& t, const KVRIKpvParm_var& l) { publisher(t, l); }, S_FALSE},
        {"publisher removed",
         [&](ParamTest& t, const KVRIKpvParm_var& l) { KVRPlatformTest::Remove(publisher(t, l)); }, S_OK},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KVRIKpvParm_var literal = Length(1.0);
        c.arrange(*this, literal);
        EXPECT_EQ(DeleteLiteralIfUnused(literal), c.expected);
        // This also fits the "already deleted" case: its second call gives S_OK again and the
        // literal stays deleted.
        const bool deleted = c.expected == S_OK;
        EXPECT_EQ(KVRPlatformTest::IsDeleted(Spec(literal)), deleted);
        EXPECT_EQ(ContainerHolds(container, literal), !deleted);
    }
    EXPECT_EQ(DeleteLiteralIfUnused(nullptr), E_INVALIDARG);
}

// --- reaching the factories ----------------------------------------------------------------------

class FactoryAccess : public ParamTest {};

TEST_F(FactoryAccess, AFeatureReachesItsContainersFactories)
{
    const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container, "WFXPoint");
    const KVRIKpvParm_var literal = Length(1.0);
    // A feature, a literal and the container itself must all lead to the same factory objects,
    // through the returning overload as well as the one with an output handle.
    for (const KVRBaseUnknown_var& from :
         {KVRBaseUnknown_var(point), KVRBaseUnknown_var(literal), KVRBaseUnknown_var(container.get())}) {
        EXPECT_TRUE(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(from) == factory);
        KVRIWFXPrivateFactory_var privateOut;
        EXPECT_EQ(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(from, privateOut), S_OK);
        EXPECT_TRUE(privateOut == factory);

        const KVRIWFXFactory_var publicFactory = KVRPylFactoryUtilities::GetCurrentWFXFactory(from);
        ASSERT_TRUE(publicFactory);
        // Compared as base objects, since the handles have different interface types: the public
        // and the private factory are two objects.
        EXPECT_FALSE(KVRBaseUnknown_var(publicFactory) == KVRBaseUnknown_var(factory));
        EXPECT_TRUE(KVRWFXGetCurrentFactory(from) == publicFactory);
        KVRIWFXFactory_var publicOut;
        EXPECT_EQ(KVRPylFactoryUtilities::GetCurrentWFXFactory(from, publicOut), S_OK);
        EXPECT_TRUE(publicOut == publicFactory);
    }
    const Container_var other = KVRPlatformTest::CreateContainer();
    EXPECT_FALSE(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(other.get())) ==
                 factory);
}

TEST_F(FactoryAccess, AbsentFactoriesGiveNullAndFailure)
{
    const KVRBaseUnknown_var point(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
    // Both outputs start with a factory in them, so finding them null later proves that a failing
    // call clears its output instead of leaving the old handle.
    KVRIWFXPrivateFactory_var privateOut = factory;
    KVRIWFXFactory_var publicOut = KVRWFXGetCurrentFactory(point);

    EXPECT_FALSE(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(nullptr));
    EXPECT_EQ(KVRPylFactoryUtilities::GetCurrentWFXFactory(nullptr, publicOut), E_FAIL);
    EXPECT_FALSE(publicOut);

    KVRPlatformTest::SetServiceOff(container, IID_KVRIWFXPrivateFactory, true);
    EXPECT_FALSE(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(point));
    EXPECT_EQ(KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(point, privateOut), E_FAIL);
    EXPECT_FALSE(privateOut);
    EXPECT_TRUE(KVRWFXGetCurrentFactory(point)) << "the factories go one at a time";

    KVRPlatformTest::SetServiceOff(container, IID_KVRIWFXFactory, true);
    EXPECT_FALSE(KVRWFXGetCurrentFactory(point));
    // The private factory is still off here, so there is no creator to switch and the call returns
    // false.
    EXPECT_FALSE(kvr::SetCreatorMakesNone(container.get(), "CreateLengthLiteral", true));

    const KVRBaseUnknown_var orphan = point;
    container = nullptr;
    factory = nullptr;
    relations = nullptr;
    // Holding a feature does not keep its container alive, and the lookup must end in null.
    EXPECT_FALSE(KVRWFXGetCurrentFactory(orphan)) << "a feature whose container is gone";
}

TEST_F(FactoryAccess, MakeNoneStaysWithItsContainer)
{
    kvr::SetCreatorMakesNone(container.get(), "CreateLengthLiteral", true);
    const Container_var other = KVRPlatformTest::CreateContainer();
    const auto otherFactory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(other.get()));
    // Length goes through the fixture's own factory, the one switched off. The same creator of the
    // other container still makes its literal.
    EXPECT_FALSE(Length(1.0));
    EXPECT_TRUE(otherFactory->CreateLengthLiteral(1.0, "L"));
}

} // namespace
