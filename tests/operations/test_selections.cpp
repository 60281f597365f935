// The selection features: the advanced far by name with its orientation reading, the extremum with
// its types shown as 1 or 0 and the names its second and third directions give their components,
// and the polar extremum with its 16-bit type and read-only parameters.

#include "KVRIWFXAdvancedFar.h"
#include "KVRIWFXExtremum.h"
#include "KVRIWFXExtremumPolar.h"
#include "KVRJournalEvents.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"
#include "KVRSysServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::SetNoAttrAccess;
using KVRPlatformTest::SetNoAttrSet;
using KVRPlatformTest::SetRefuseWrites;
using KVRPlatformTest::SetToolKitNameAbsent;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

template <class I> class SelectionTest : public KVRFeatureFixture<I> {
protected:
    using Base = KVRFeatureFixture<I>;
    explicit SelectionTest(const char* lateType) : Base(lateType) {}

    void SetUp() override
    {
        Base::SetUp();
        KVRPlatformTest::TraceStore(true);
    }
    void TearDown() override
    {
        kvr::ResetMessages();
        Base::TearDown();
    }

    KVRIKpvParm_var Literal(const char* name, int level = 2, double value = 1.0, bool angle = false)
    {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(this->feature_));
        KVRIKpvParm_var literal =
            angle ? factory->CreateAngleLiteral(value, name) : factory->CreateLengthLiteral(value, name);
        literal->SetAccessLevel(level);
        return literal;
    }
    // A direction with the given component parameters (null ones left out).
    KVRIWFXDirection_var Direction(const std::vector<KVRIKpvParm_var>& components = {})
    {
        const KVRISpecObject_var direction = this->Make("WFXDirection");
        const char* names[3] = {"ComponentX", "ComponentY", "ComponentZ"};
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]) PlantObject(direction, names[i], KVRBaseUnknown_var(components[i]));
        return KVRIWFXDirection_var(direction);
    }
};

// --- the advanced far ---

class AdvancedFarTest : public SelectionTest<KVRIWFXAdvancedFar> {
protected:
    AdvancedFarTest() : SelectionTest("WFXAdvancedFar") {}

    struct Orientation {
        const char* name;
        HRESULT (KVRIWFXAdvancedFar::*get)(int&);
        HRESULT (KVRIWFXAdvancedFar::*set)(const int&);
    };
    static std::vector<Orientation> Orientations()
    {
        return {
            {"Orientation", &KVRIWFXAdvancedFar::GetOrientationByName, &KVRIWFXAdvancedFar::SetOrientation},
            {"Orientation2", &KVRIWFXAdvancedFar::GetOrientation2, &KVRIWFXAdvancedFar::SetOrientation2},
            {"Orientation3", &KVRIWFXAdvancedFar::GetOrientation3, &KVRIWFXAdvancedFar::SetOrientation3}};
    }
    int Read(const Orientation& o, HRESULT expected = S_OK)
    {
        int read = 9;
        EXPECT_EQ((interface_.get()->*o.get)(read), expected);
        return read;
    }
};

TEST_F(AdvancedFarTest, OnlyAStoredMinusOneReadsMinusOne)
{
    struct Case {
        std::optional<int> stored; // none: never written
        int reads;
    };
    const std::vector<Case> cases = {{-1, -1}, {0, 1}, {1, 1}, {5, 1}, {std::nullopt, 1}};
    for (const auto& o : Orientations())
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << o.name << " stored " << (c.stored ? *c.stored : 99));
            const KVRISpecObject_var far = Make("WFXAdvancedFar");
            if (c.stored) PlantInteger(far, o.name, *c.stored);
            int read = 9;
            EXPECT_EQ((KVRIWFXAdvancedFar_var(far).get()->*o.get)(read), S_OK);
            EXPECT_EQ(read, c.reads);
        }

    // A name that cannot be read gives the tool kit's failure, and +1.
    for (const auto& o : Orientations()) {
        SCOPED_TRACE(o.name);
        PlantInteger(feature_, o.name, -1);
        SetToolKitNameAbsent(o.name, true);
        EXPECT_EQ(Read(o, E_FAIL), 1);
        SetToolKitNameAbsent(o.name, false);
    }
}

TEST_F(AdvancedFarTest, SettersCompareWithTheReadingAndStoreTheValueAsGiven)
{
    struct Step {
        int value;
        int writes;
        std::optional<int> stored;
        int reads;
    };
    // A fresh feature reads +1, so 1 writes nothing and -1 is the first write. A stored 0 reads
    // +1: 1 leaves it, 0 writes it again.
    const std::vector<Step> steps = {{1, 0, std::nullopt, 1},
                                     {-1, 1, -1, -1},
                                     {-1, 0, -1, -1},
                                     {0, 1, 0, 1},
                                     {1, 0, 0, 1},
                                     {0, 1, 0, 1},
                                     {5, 1, 5, 1}};
    for (const auto& o : Orientations())
        for (const auto& step : steps) {
            SCOPED_TRACE(::testing::Message() << o.name << " set " << step.value);
            KVRPlatformTest::ClearJournal();
            EXPECT_EQ((interface_.get()->*o.set)(step.value), S_OK);
            EXPECT_EQ(KVRWritesOf(o.name), step.writes);
            if (step.stored)
                EXPECT_EQ(Integer(feature_, o.name), *step.stored);
            else
                EXPECT_EQ(StateOf(feature_, o.name), State::Unvalued);
            EXPECT_EQ(Read(o), step.reads);
        }
}

TEST_F(AdvancedFarTest, AnOrientationSetterRefusesOnlyWhenItsReadingFailsOrTheStoreRefuses)
{
    for (const auto& o : Orientations()) {
        SCOPED_TRACE(o.name);
        PlantInteger(feature_, o.name, 0);
        KVRPlatformTest::ClearJournal();
        SetToolKitNameAbsent(o.name, true);
        for (const int value : {-1, 0, 1, 2})
            EXPECT_EQ((interface_.get()->*o.set)(value), E_FAIL) << value;
        SetToolKitNameAbsent(o.name, false);
        EXPECT_EQ(KVRWritesOf(o.name), 0);

        SetRefuseWrites(feature_, o.name, true);
        EXPECT_EQ((interface_.get()->*o.set)(-1), E_FAIL);
        EXPECT_EQ((interface_.get()->*o.set)(1), S_OK) << "nothing to write";
        SetRefuseWrites(feature_, o.name, false);
        EXPECT_EQ(Integer(feature_, o.name), 0);
    }
}

TEST_F(AdvancedFarTest, DirectionsAndTheMultiElementByName)
{
    using Get = HRESULT (KVRIWFXAdvancedFar::*)(KVRIWFXDirection_var&);
    using Set = HRESULT (KVRIWFXAdvancedFar::*)(const KVRIWFXDirection_var&);
    struct Dir {
        const char* name;
        Get get;
        Set set;
    };
    const std::vector<Dir> dirs = {
        {"Direction", &KVRIWFXAdvancedFar::GetDirection, &KVRIWFXAdvancedFar::SetDirection},
        {"Direction2", &KVRIWFXAdvancedFar::GetDirection2, &KVRIWFXAdvancedFar::SetDirection2},
        {"Direction3", &KVRIWFXAdvancedFar::GetDirection3, &KVRIWFXAdvancedFar::SetDirection3}};
    const KVRISpecObject_var point = Make("WFXPoint");
    for (const auto& d : dirs) {
        SCOPED_TRACE(d.name);
        KVRIWFXAdvancedFar* far = interface_.get();
        KVRIWFXDirection_var read = Direction();
        EXPECT_EQ((far->*d.get)(read), E_FAIL) << "the tool kit: nothing stored";
        EXPECT_FALSE(read);

        const KVRIWFXDirection_var direction = Direction();
        EXPECT_EQ((far->*d.set)(direction), S_OK);
        EXPECT_EQ((far->*d.get)(read), S_OK);
        EXPECT_EQ(read, direction);

        PlantObject(feature_, d.name, KVRBaseUnknown_var(point));
        EXPECT_EQ((far->*d.get)(read), S_OK) << "the read's result, whatever the cast gives";
        EXPECT_FALSE(read) << "a point is no direction";

        EXPECT_EQ((far->*d.set)(KVRIWFXDirection_var()), S_OK);
        EXPECT_EQ(StateOf(feature_, d.name), State::ValuedNull);
    }

    // The multi-element is read into the caller's handle, which stays when nothing is read.
    const KVRISpecObject_var caller = Make("WFXPoint");
    KVRISpecObject_var element = caller;
    EXPECT_EQ(interface_->GetMultiElement(element), E_FAIL);
    EXPECT_EQ(element, caller);
    EXPECT_EQ(interface_->SetMultiElement(point), S_OK);
    EXPECT_EQ(interface_->GetMultiElement(element), S_OK);
    EXPECT_EQ(element, point);
    SetToolKitNameAbsent("MultiElement", true);
    EXPECT_EQ(interface_->SetMultiElement(caller), E_FAIL);
    SetToolKitNameAbsent("MultiElement", false);
    EXPECT_EQ(Object(feature_, "MultiElement"), point);
}

// --- the extremum ---

class ExtremumTest : public SelectionTest<KVRIWFXExtremum> {
protected:
    ExtremumTest() : SelectionTest("WFXExtremum") {}

    void SetUp() override
    {
        SelectionTest::SetUp();
        for (const char* axis : {"X", "Y", "Z"})
            for (const char* n : {"2", "3"}) {
                const std::string key = std::string("Ratio") + axis + n;
                kvr::SetMessage("KVRMixedFormNLS", key.c_str(), (std::string(axis) + " ratio " + n).c_str());
            }
    }

    struct Type {
        const char* name;
        HRESULT (KVRIWFXExtremum::*get)(int&);
        HRESULT (KVRIWFXExtremum::*set)(int);
    };
    static std::vector<Type> Types()
    {
        return {{"ExtremumType", &KVRIWFXExtremum::GetExtremumType, &KVRIWFXExtremum::SetExtremumType},
                {"ExtremumType2", &KVRIWFXExtremum::GetExtremumType2, &KVRIWFXExtremum::SetExtremumType2},
                {"ExtremumType3", &KVRIWFXExtremum::GetExtremumType3, &KVRIWFXExtremum::SetExtremumType3}};
    }
    // "name@level" of each parameter, and the level each was last renamed under.
    static std::string Names(const std::vector<KVRIKpvParm_var>& parameters)
    {
        std::string text;
        for (const auto& p : parameters) {
            const auto& changes = kvr::AsLiteral(p.get())->NameChanges();
            text +=
                (text.empty() ? "" : ", ") + p->GetName().str() + "@" + std::to_string(p->GetAccessLevel());
            if (!changes.empty()) text += " (" + std::to_string(changes.back().accessLevel) + ")";
        }
        return text;
    }
};

TEST_F(ExtremumTest, TypesReadZeroOnlyForAStoredMinusOne)
{
    struct Case {
        std::optional<int> stored;
        int reads;
    };
    const std::vector<Case> cases = {{std::nullopt, 1}, {-1, 0}, {1, 1}, {0, 1}, {5, 1}};
    for (const auto& t : Types())
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << t.name << " stored " << (c.stored ? *c.stored : 99));
            const KVRISpecObject_var extremum = Make("WFXExtremum");
            if (c.stored) PlantInteger(extremum, t.name, *c.stored);
            int read = 9;
            EXPECT_EQ((KVRIWFXExtremum_var(extremum).get()->*t.get)(read), S_OK);
            EXPECT_EQ(read, c.reads);
            SetNoAttrAccess(extremum, true);
            read = 9;
            EXPECT_EQ((KVRIWFXExtremum_var(extremum).get()->*t.get)(read), S_OK) << "without access";
            EXPECT_EQ(read, 1);
            SetNoAttrAccess(extremum, false);
        }
}

TEST_F(ExtremumTest, TypeSettersStorePlusOrMinusOneOnChange)
{
    struct Step {
        int value;
        int writes;
        int stored;
        int reads;
    };
    const std::vector<Step> steps = {{0, 1, -1, 0}, {0, 0, -1, 0}, {5, 1, 1, 1}, {1, 0, 1, 1}, {-3, 0, 1, 1}};
    for (const auto& t : Types())
        for (const auto& step : steps) {
            SCOPED_TRACE(::testing::Message() << t.name << " set " << step.value);
            KVRPlatformTest::ClearJournal();
            EXPECT_EQ((interface_.get()->*t.set)(step.value), S_OK);
            EXPECT_EQ(KVRWritesOf(t.name), step.writes);
            EXPECT_EQ(Integer(feature_, t.name), step.stored);
            int read = 9;
            (interface_.get()->*t.get)(read);
            EXPECT_EQ(read, step.reads);
        }

    // Without access, or with the write refused, the setter fails and the type stays.
    for (const auto& t : Types()) {
        SCOPED_TRACE(t.name);
        SetNoAttrAccess(feature_, true);
        EXPECT_EQ((interface_.get()->*t.set)(0), E_FAIL);
        SetNoAttrAccess(feature_, false);
        SetRefuseWrites(feature_, t.name, true);
        EXPECT_EQ((interface_.get()->*t.set)(0), E_FAIL);
        SetRefuseWrites(feature_, t.name, false);
        EXPECT_EQ(Integer(feature_, t.name), 1);
    }
}

TEST_F(ExtremumTest, TheSecondAndThirdDirectionsNameTheirComponentsFirst)
{
    const std::vector<KVRIKpvParm_var> xyz = {Literal("x", 2), Literal("y", 3), Literal("z", 0)};
    const KVRIWFXDirection_var direction = Direction(xyz);

    EXPECT_EQ(interface_->SetDirection(direction), S_OK);
    EXPECT_EQ(Names(xyz), "x@2, y@3, z@0") << "the first direction names nothing";

    EXPECT_EQ(interface_->SetDirection2(direction), S_OK);
    EXPECT_EQ(Names(xyz), "X ratio 2@2 (4), Y ratio 2@3 (4), Z ratio 2@0 (4)")
        << "renamed under level 4, each level given back";
    EXPECT_EQ(Object(feature_, "Direction2"), KVRISpecObject_var(direction));

    EXPECT_EQ(interface_->SetDirection3(direction), S_OK);
    EXPECT_EQ(Names(xyz), "X ratio 3@2 (4), Y ratio 3@3 (4), Z ratio 3@0 (4)");
    EXPECT_EQ(interface_->SetDirection3(direction), S_OK);
    EXPECT_EQ(kvr::AsLiteral(xyz[0].get())->NameChanges().size(), 3u) << "also for the stored direction";

    // Only the components the direction has; none for a direction without any, or a null one.
    const std::vector<KVRIKpvParm_var> onlyY = {nullptr, Literal("y", 1)};
    EXPECT_EQ(interface_->SetDirection2(Direction(onlyY)), S_OK);
    EXPECT_EQ(Names({onlyY[1]}), "Y ratio 2@1 (4)");
    const KVRIWFXDirection_var bare = Direction();
    EXPECT_EQ(interface_->SetDirection2(bare), S_OK);
    EXPECT_EQ(Object(feature_, "Direction2"), KVRISpecObject_var(bare));
    EXPECT_EQ(interface_->SetDirection3(KVRIWFXDirection_var()), S_OK);
    EXPECT_EQ(StateOf(feature_, "Direction3"), State::ValuedNull);

    // The catalog as shipped names them after the key.
    kvr::ResetMessages();
    const std::vector<KVRIKpvParm_var> shipped = {Literal("a"), Literal("b"), Literal("c")};
    EXPECT_EQ(interface_->SetDirection3(Direction(shipped)), S_OK);
    EXPECT_EQ(Names(shipped), "RatioX3@2 (4), RatioY3@2 (4), RatioZ3@2 (4)");
}

TEST_F(ExtremumTest, NoComponentIsRenamedWhenTheDirectionCannotBeWritten)
{
    const std::vector<KVRIKpvParm_var> xyz = {Literal("x"), Literal("y"), Literal("z")};
    const KVRIWFXDirection_var direction = Direction(xyz);
    const KVRIWFXDirection_var stored = Direction();
    ASSERT_EQ(interface_->SetDirection2(stored), S_OK);

    // Without access or attribute set nothing is renamed at all; a write the store refuses gives
    // the names back.
    struct Fault {
        const char* what;
        std::function<void(bool)> arm;
        std::string names;
    };
    const std::vector<Fault> faults = {
        {"no access", [&](bool on) { SetNoAttrAccess(feature_, on); }, "x@2, y@2, z@2"},
        {"no attribute set", [&](bool on) { SetNoAttrSet(feature_, on); }, "x@2, y@2, z@2"},
        {"a refused write", [&](bool on) { SetRefuseWrites(feature_, "Direction2", on); },
         "x@2 (4), y@2 (4), z@2 (4)"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        fault.arm(true);
        EXPECT_EQ(interface_->SetDirection2(direction), E_FAIL);
        fault.arm(false);
        EXPECT_EQ(Names(xyz), fault.names);
        EXPECT_EQ(Object(feature_, "Direction2"), KVRISpecObject_var(stored));
    }
}

TEST_F(ExtremumTest, AThrowingAccessQueryCountsAsNoAccess)
{
    const std::vector<KVRIKpvParm_var> xyz = {Literal("x"), Literal("y"), Literal("z")};
    const KVRISpecObject_var point = Make("WFXPoint");
    PlantObject(feature_, "Reference", KVRBaseUnknown_var(point));
    PlantInteger(feature_, "ExtremumType2", -1);
    const std::string before = KVRStateLine(feature_, {"Reference", "Direction2", "ExtremumType2"});
    KVRPlatformTest::SetAttrAccessThrows(feature_, true);
    KVRISpecObject_var reference = point;
    EXPECT_EQ(interface_->GetReference(reference), S_OK);
    EXPECT_FALSE(reference);
    int type = 9;
    EXPECT_EQ(interface_->GetExtremumType2(type), S_OK);
    EXPECT_EQ(type, 1) << "read as nothing stored";
    EXPECT_EQ(interface_->SetExtremumType2(1), E_FAIL);
    EXPECT_EQ(interface_->SetReference(KVRISpecObject_var()), E_FAIL);
    EXPECT_EQ(interface_->SetDirection2(Direction(xyz)), E_FAIL);
    KVRPlatformTest::SetAttrAccessThrows(feature_, false);
    EXPECT_EQ(Names(xyz), "x@2, y@2, z@2") << "nothing renamed";
    EXPECT_EQ(KVRStateLine(feature_, {"Reference", "Direction2", "ExtremumType2"}), before);
}

TEST_F(ExtremumTest, GettersNeverFail)
{
    const KVRISpecObject_var point = Make("WFXPoint");
    PlantObject(feature_, "Reference", KVRBaseUnknown_var(point));
    PlantObject(feature_, "Direction", KVRBaseUnknown_var(point));
    KVRISpecObject_var reference;
    EXPECT_EQ(interface_->GetReference(reference), S_OK);
    EXPECT_EQ(reference, point);
    KVRIWFXDirection_var direction = Direction();
    EXPECT_EQ(interface_->GetDirection(direction), S_OK);
    EXPECT_FALSE(direction) << "a point is no direction";
    direction = Direction();
    EXPECT_EQ(interface_->GetDirection3(direction), S_OK);
    EXPECT_FALSE(direction) << "nothing stored";

    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetReference(reference), S_OK);
    EXPECT_FALSE(reference);
    EXPECT_EQ(interface_->SetReference(point), E_FAIL);
    SetNoAttrAccess(feature_, false);
    SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetReference(KVRISpecObject_var()), E_FAIL);
    EXPECT_EQ(interface_->SetDirection(Direction()), E_FAIL);
    SetNoAttrSet(feature_, false);
    EXPECT_EQ(Object(feature_, "Reference"), point);
}

// --- the polar extremum ---

class ExtremumPolarTest : public SelectionTest<KVRIWFXExtremumPolar> {
protected:
    ExtremumPolarTest() : SelectionTest("WFXExtremumPolar") {}

    // No radius to read: E_FAIL with a null parameter and a value of 0.0.
    void ExpectNoRadius()
    {
        KVRIKpvParm_var radius = Literal("kept");
        double value = 9.0;
        EXPECT_EQ(interface_->GetRadius(radius), E_FAIL);
        EXPECT_FALSE(radius);
        EXPECT_EQ(interface_->GetRadiusValue(value), E_FAIL);
        EXPECT_EQ(value, 0.0);
    }
};

TEST_F(ExtremumPolarTest, TheTypeReadsAsItsLow16Bits)
{
    struct Case {
        std::optional<int> stored;
        unsigned short reads;
    };
    const std::vector<Case> cases = {{std::nullopt, 0}, {7, 7}, {(1 << 16) + 1, 1}, {-1, 0xFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : 99);
        const KVRISpecObject_var polar = Make("WFXExtremumPolar");
        if (c.stored) PlantInteger(polar, "ExtremumType", *c.stored);
        unsigned short read = 9;
        EXPECT_EQ(KVRIWFXExtremumPolar_var(polar)->GetExtremumType(read), S_OK);
        EXPECT_EQ(read, c.reads);
    }

    // Stored as given, compared as an integer without sign.
    EXPECT_EQ(interface_->SetExtremumType(0xFFFF), S_OK);
    EXPECT_EQ(Integer(feature_, "ExtremumType"), 0xFFFF);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetExtremumType(0xFFFF), S_OK);
    EXPECT_EQ(KVRWritesOf("ExtremumType"), 0) << "the value stored";
    PlantInteger(feature_, "ExtremumType", (1 << 16) + 1);
    EXPECT_EQ(interface_->SetExtremumType(1), S_OK);
    EXPECT_EQ(Integer(feature_, "ExtremumType"), 1) << "reading 1 is not storing 1";

    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetExtremumType(2), E_FAIL);
    SetNoAttrAccess(feature_, false);
    SetRefuseWrites(feature_, "ExtremumType", true);
    EXPECT_EQ(interface_->SetExtremumType(2), E_FAIL);
    SetRefuseWrites(feature_, "ExtremumType", false);
    EXPECT_EQ(Integer(feature_, "ExtremumType"), 1);
}

TEST_F(ExtremumPolarTest, RadiusAndAngleAreReadAsParametersAndInTheirStoredUnit)
{
    ExpectNoRadius();
    KVRIKpvParm_var radius;
    double value = 9.0;

    const KVRIKpvParm_var r = Literal("R", 2, 12.5);
    const KVRIKpvParm_var a = Literal("A", 2, 30.0, true);
    PlantObject(feature_, "Radius", KVRBaseUnknown_var(r));
    PlantObject(feature_, "Angle", KVRBaseUnknown_var(a));
    EXPECT_EQ(interface_->GetRadius(radius), S_OK);
    EXPECT_EQ(radius, r);
    EXPECT_EQ(interface_->GetRadiusValue(value), S_OK);
    EXPECT_EQ(value, 12.5);
    KVRIKpvParm_var angle;
    EXPECT_EQ(interface_->GetAngle(angle), S_OK);
    EXPECT_EQ(angle, a);
    EXPECT_EQ(interface_->GetAngleValue(value), S_OK);
    EXPECT_EQ(value, 30.0) << "in the stored unit, unconverted";

    // A parameter without its stored view has no value to give; a feature that is no parameter
    // is no radius.
    kvr::AsLiteral(a.get())->withoutParmAsStored = true;
    value = 9.0;
    EXPECT_EQ(interface_->GetAngle(angle), S_OK);
    EXPECT_EQ(interface_->GetAngleValue(value), E_FAIL);
    EXPECT_EQ(value, 0.0);
    PlantObject(feature_, "Radius", KVRBaseUnknown_var(Make("WFXPoint")));
    EXPECT_EQ(interface_->GetRadius(radius), E_FAIL);
    EXPECT_FALSE(radius);
    EXPECT_EQ(interface_->GetRadiusValue(value), E_FAIL);

    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetAngle(angle), E_FAIL);
    EXPECT_FALSE(angle);
    EXPECT_EQ(interface_->GetAngleValue(value), E_FAIL);
    SetNoAttrAccess(feature_, false);
}

TEST_F(ExtremumPolarTest, AThrowingAccessQueryCountsAsNoAccess)
{
    PlantInteger(feature_, "ExtremumType", 3);
    PlantObject(feature_, "Radius", KVRBaseUnknown_var(Literal("R", 2, 12.5)));
    PlantObject(feature_, "Profile", KVRBaseUnknown_var(Make("WFXPoint")));
    KVRPlatformTest::SetAttrAccessThrows(feature_, true);
    unsigned short type = 9;
    EXPECT_EQ(interface_->GetExtremumType(type), S_OK);
    EXPECT_EQ(type, 0);
    KVRISpecObject_var profile = Make("WFXPoint");
    EXPECT_EQ(interface_->GetProfile(profile), S_OK);
    EXPECT_FALSE(profile);
    ExpectNoRadius();
    EXPECT_EQ(interface_->SetExtremumType(4), E_FAIL);
    EXPECT_EQ(interface_->SetProfile(KVRISpecObject_var()), E_FAIL);
    KVRPlatformTest::SetAttrAccessThrows(feature_, false);
    EXPECT_EQ(Integer(feature_, "ExtremumType"), 3);
    EXPECT_TRUE(Object(feature_, "Profile"));
}

TEST_F(ExtremumPolarTest, FeatureSettersWriteWithoutComparing)
{
    using Get = HRESULT (KVRIWFXExtremumPolar::*)(KVRISpecObject_var&);
    using Set = HRESULT (KVRIWFXExtremumPolar::*)(KVRISpecObject_var);
    struct Input {
        const char* name;
        Get get;
        Set set;
    };
    const std::vector<Input> inputs = {
        {"Profile", &KVRIWFXExtremumPolar::GetProfile, &KVRIWFXExtremumPolar::SetProfile},
        {"Support", &KVRIWFXExtremumPolar::GetSupport, &KVRIWFXExtremumPolar::SetSupport},
        {"AxisOrigin", &KVRIWFXExtremumPolar::GetAxisOrigin, &KVRIWFXExtremumPolar::SetAxisOrigin}};
    const KVRISpecObject_var point = Make("WFXPoint");
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.name);
        KVRIWFXExtremumPolar* polar = interface_.get();
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ((polar->*in.set)(point), S_OK);
        EXPECT_EQ((polar->*in.set)(point), S_OK);
        EXPECT_EQ(KVRWritesOf(in.name), 2) << "the same input is written again";
        KVRISpecObject_var read;
        EXPECT_EQ((polar->*in.get)(read), S_OK);
        EXPECT_EQ(read, point);
        SetNoAttrAccess(feature_, true);
        EXPECT_EQ((polar->*in.get)(read), S_OK);
        EXPECT_FALSE(read);
        EXPECT_EQ((polar->*in.set)(KVRISpecObject_var()), E_FAIL);
        SetNoAttrAccess(feature_, false);
    }

    const KVRIWFXDirection_var direction = Direction({Literal("x")});
    EXPECT_EQ(interface_->SetDirection(direction), S_OK);
    KVRIWFXDirection_var read;
    EXPECT_EQ(interface_->GetDirection(read), S_OK);
    EXPECT_EQ(read, direction);
    PlantObject(feature_, "Direction", KVRBaseUnknown_var(point));
    EXPECT_EQ(interface_->GetDirection(read), S_OK);
    EXPECT_FALSE(read);
}

} // namespace
