// The step coupling of the cartesian grid: the relations made once and then only switched, what a
// coupling request that cannot couple leaves, and the steps driven while coupled.

#include "KVRWorkingSupportFixture.h"

#include <algorithm>

namespace {

using KVRPlatformTest::State;

class CartesianGridCouplingTest : public KVRWorkingSupportFixture {
protected:
    void SetUp() override
    {
        KVRWorkingSupportFixture::SetUp();
        MakeWorkingSupport();
        MakeGrid();
        grid = CartesianGrid();
        ASSERT_TRUE(grid);
    }
    void TearDown() override
    {
        grid = nullptr;
        KVRWorkingSupportFixture::TearDown();
    }

    int Relations() const { return KVRPlatformTest::LiveFeatures(container_, "KvpRelation"); }
    bool IsChild(const KVRBaseUnknown* relation) const
    {
        const auto children = KVRPlatformTest::Children(grid_);
        return std::ranges::any_of(children, [&](const KVRISpecObject_var& c) {
            return KVRIdentity(c.get()) == KVRIdentity(relation);
        });
    }
    KVRIKpvRelation_var Stored(const char* attr) const
    {
        return KVRIKpvRelation_var(KVRPlatformTest::Object(grid_, attr));
    }
    static bool On(const KVRIKpvRelation_var& r) { return r && r->IsSwitchedOn() == KVRKpv::True; }
    static double ValueOf(const KVRIKpvParm_var& p) { return p->GetValueObject()->ToReal(); }
    // A relation of the container driving `driven` from a parameter of its own, switched on.
    KVRIKpvRelation_var Driver(const KVRIKpvParm_var& driven, const char* name)
    {
        const KVRIKpvRelation_var r = relations_->CreateLinearRelation(
            name, "", "", parameters_->CreateLengthLiteral(1.0, name), driven, 3.0, 0.0);
        r->SwitchOn();
        return r;
    }

    KVRIWFXCartesianGrid_var grid;
};

// The three states a grid's coupling can be in, each asked to couple (1, and the other value 2) and
// to uncouple; the relations, once made, are the ones switched from then on.
TEST_F(CartesianGridCouplingTest, StateTable)
{
    enum class From { Never, Coupled, Uncoupled };
    const struct {
        From from;
        int on;
        HRESULT result;
        bool coupled;
        int made; // relations the call makes
    } rows[] = {
        {From::Never, 1, S_OK, true, 2},     {From::Never, 0, S_OK, false, 0},
        {From::Never, 2, S_OK, false, 0},    {From::Coupled, 1, S_OK, true, 0},
        {From::Coupled, 0, S_OK, false, 0},  {From::Coupled, 2, S_OK, true, 0},
        {From::Uncoupled, 1, S_OK, true, 0}, {From::Uncoupled, 0, S_OK, false, 0},
        {From::Uncoupled, 2, S_OK, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "from state " << static_cast<int>(row.from) << ", on " << row.on);
        MakeGrid();
        grid = CartesianGrid();
        steps_.clear();
        PlantSteps();
        if (row.from != From::Never) {
            ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
        }
        if (row.from == From::Uncoupled) {
            ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
        }
        const KVRIKpvRelation_var formula = Stored("Formula"), formula2 = Stored("Formula2");
        const int before = Relations();

        EXPECT_EQ(grid->SetStepsCoupled(row.on), row.result);
        EXPECT_EQ(grid->IsStepsCoupled(), row.coupled ? TRUE : FALSE);
        EXPECT_EQ(Relations() - before, row.made);
        if (row.from != From::Never) {
            EXPECT_TRUE(Stored("Formula") == formula && Stored("Formula2") == formula2)
                << "switched, never made again";
            continue;
        }
        if (!row.made) {
            EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Formula"), State::Unvalued);
            EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Formula2"), State::Unvalued);
            continue;
        }
        const KVRIKpvRelation_var made = Stored("Formula"), made2 = Stored("Formula2");
        ASSERT_TRUE(made && made2);
        EXPECT_EQ(KVRISpecObject_var(made)->GetFeatureName(), KVRUnicodeString("SymRel"));
        EXPECT_EQ(KVRISpecObject_var(made2)->GetFeatureName(), KVRUnicodeString("SymRel2"));
        const kvr::LinearRelation* linear = kvr::AsLinearRelation(made.get());
        const kvr::LinearRelation* linear2 = kvr::AsLinearRelation(made2.get());
        ASSERT_TRUE(linear && linear2);
        EXPECT_EQ(linear->Comment() + "/" + linear->Family(), "comment/family");
        EXPECT_EQ(linear2->Comment() + "/" + linear2->Family(), "comment2/family2");
        EXPECT_EQ(linear->Factor(), 1.0);
        EXPECT_EQ(linear2->Offset(), 0.0);
        EXPECT_TRUE(IsChild(made.get()) && IsChild(made2.get()));
    }
}

// Coupled, step 3 follows step 1 and step 4 follows step 2; uncoupled, they keep what they had.
TEST_F(CartesianGridCouplingTest, CoupledStepsFollowTheFirstTwo)
{
    PlantSteps();
    ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
    EXPECT_EQ(ValueOf(steps_[2]), 10.0);
    EXPECT_EQ(ValueOf(steps_[3]), 5.0);
    steps_[0]->SetValue(42.0);
    steps_[1]->SetValue(6.0);
    EXPECT_EQ(ValueOf(steps_[2]), 42.0);
    EXPECT_EQ(ValueOf(steps_[3]), 6.0);

    ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
    steps_[0]->SetValue(1.0);
    EXPECT_EQ(ValueOf(steps_[2]), 42.0);
}

// A coupling request that cannot make the pair fails and leaves the grid as it found it: nothing
// stored, no new relation on or aggregated, and the relations that drove steps 3 and 4 drive again.
TEST_F(CartesianGridCouplingTest, ACouplingThatCannotBeMadeLeavesTheGridAsItWas)
{
    enum class Fault {
        ThreeSteps,
        NoRelationFactory,
        SecondNotMade,
        FirstNotMade,
        FormulaRefused,
        Formula2Refused,
        NoAttrSet,
        FormulaKeyLost
    };
    const struct {
        const char* what;
        Fault fault;
    } rows[] = {
        {"three steps", Fault::ThreeSteps},
        {"no relation factory", Fault::NoRelationFactory},
        {"\"SymRel2\" not made", Fault::SecondNotMade},
        {"\"SymRel\" not made", Fault::FirstNotMade},
        {"\"Formula\" refused", Fault::FormulaRefused},
        {"\"Formula2\" refused", Fault::Formula2Refused},
        {"no attribute set", Fault::NoAttrSet},
        {"\"Formula2\" key unresolvable", Fault::FormulaKeyLost},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MakeGrid();
        grid = CartesianGrid();
        steps_.clear();
        PlantSteps(row.fault == Fault::ThreeSteps ? 3 : 4);
        // Steps 3 and 4 driven by relations of their own (step 4 by a free parameter when absent).
        const KVRIKpvRelation_var third = Driver(steps_[2], "Third");
        const KVRIKpvRelation_var fourth =
            Driver(steps_.size() > 3 ? steps_[3] : parameters_->CreateRealLiteral(0.0, "Free"), "Fourth");
        switch (row.fault) {
        case Fault::NoRelationFactory:
            KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, true);
            break;
        case Fault::SecondNotMade:
            kvr::SetLinearRelationMakesNoneNamed(container_.get(), "SymRel2");
            break;
        case Fault::FirstNotMade:
            kvr::SetLinearRelationMakesNoneNamed(container_.get(), "SymRel");
            break;
        case Fault::FormulaRefused:
            KVRPlatformTest::SetRefuseWrites(grid_, "Formula", true);
            break;
        case Fault::Formula2Refused:
            KVRPlatformTest::SetRefuseWrites(grid_, "Formula2", true);
            break;
        case Fault::NoAttrSet:
            KVRPlatformTest::SetNoAttrSet(grid_, true);
            break;
        case Fault::FormulaKeyLost:
            KVRPlatformTest::SetKeyUnresolvable("WFXCartGrid", "Formula2", true);
            break;
        case Fault::ThreeSteps:
            break;
        }
        EXPECT_EQ(grid->SetStepsCoupled(1), E_FAIL);
        EXPECT_EQ(grid->IsStepsCoupled(), FALSE);
        EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Formula"), State::Unvalued);
        EXPECT_EQ(KVRPlatformTest::StateOf(grid_, "Formula2"), State::Unvalued);
        EXPECT_TRUE(On(third) && On(fourth)) << "the former drivers drive again";
        EXPECT_TRUE(steps_[2]->GetDrivingRelation() == third);
        EXPECT_EQ(KVRPlatformTest::Children(grid_).size(), 0u) << "no relation aggregated";
        for (const auto& feature : container_->Features()) {
            if (!feature || feature->IsDeleted() || feature->LateType() != "KvpRelation") continue;
            const KVRISpecObject_var relation(feature.get());
            const std::string name = relation->GetFeatureName().str();
            if (name == "SymRel" || name == "SymRel2") {
                EXPECT_FALSE(On(KVRIKpvRelation_var(relation))) << "a relation made is switched off";
            }
        }

        KVRPlatformTest::SetServiceOff(container_, IID_KVRIKpvRelationFactory, false);
        kvr::SetLinearRelationMakesNoneNamed(container_.get(), "");
        KVRPlatformTest::SetRefuseWrites(grid_, "Formula", false);
        KVRPlatformTest::SetRefuseWrites(grid_, "Formula2", false);
        KVRPlatformTest::SetNoAttrSet(grid_, false);
        KVRPlatformTest::SetKeyUnresolvable("WFXCartGrid", "Formula2", false);
    }
}

// The pair drives steps 3 and 4 as soon as it is on; a coupling whose storing is then refused gives
// the steps back their own values, where no former driver is left to set them again.
TEST_F(CartesianGridCouplingTest, ARefusedCouplingKeepsTheStepValues)
{
    for (const char* refused : {"Formula", "Formula2"}) {
        SCOPED_TRACE(refused);
        MakeGrid();
        grid = CartesianGrid();
        steps_.clear();
        PlantSteps();
        KVRPlatformTest::SetRefuseWrites(grid_, refused, true);
        EXPECT_EQ(grid->SetStepsCoupled(1), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(grid_, refused, false);
        EXPECT_EQ(ValueOf(steps_[2]), 20.0);
        EXPECT_EQ(ValueOf(steps_[3]), 7.0);
        steps_[0]->SetValue(42.0);
        EXPECT_EQ(ValueOf(steps_[2]), 20.0) << "nothing drives step 3";
    }
}

// Driving relations are switched off only as a pair: a step 3 driven alone keeps its driver on, and
// the coupling relation switched on after it drives the step.
TEST_F(CartesianGridCouplingTest, AStepDrivenAloneKeepsItsDriver)
{
    PlantSteps();
    ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
    ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
    const KVRIKpvRelation_var alone = Driver(steps_[2], "Alone");

    EXPECT_EQ(grid->SetStepsCoupled(1), S_OK);
    EXPECT_TRUE(On(alone));
    EXPECT_EQ(grid->IsStepsCoupled(), TRUE);
}

// What is stored where the relations belong decides: a feature that is no relation cannot be
// switched (a coupling request fails, uncoupling has nothing to do), and a half-lost pair counts as
// never made, the old relation staying an unreferenced child.
TEST_F(CartesianGridCouplingTest, WhatIsStoredInPlaceOfThePair)
{
    PlantSteps();
    const KVRISpecObject_var stranger = Make("WFXPoint", "Stranger");
    KVRPlatformTest::PlantObject(grid_, "Formula", stranger);
    KVRPlatformTest::PlantObject(grid_, "Formula2", stranger);
    for (const int on : {1, 2})
        EXPECT_EQ(grid->SetStepsCoupled(on), E_FAIL) << on;
    EXPECT_EQ(grid->SetStepsCoupled(0), S_OK);
    EXPECT_EQ(grid->IsStepsCoupled(), FALSE);

    KVRPlatformTest::PlantUnvalued(grid_, "Formula");
    KVRPlatformTest::PlantUnvalued(grid_, "Formula2");
    ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
    const KVRIKpvRelation_var old = Stored("Formula");
    KVRPlatformTest::PlantUnvalued(grid_, "Formula2");
    EXPECT_EQ(grid->IsStepsCoupled(), FALSE);
    EXPECT_EQ(grid->SetStepsCoupled(2), S_OK) << "a value other than 1 makes nothing";
    EXPECT_TRUE(Stored("Formula") == old);

    EXPECT_EQ(grid->SetStepsCoupled(1), S_OK);
    EXPECT_EQ(grid->IsStepsCoupled(), TRUE);
    EXPECT_FALSE(Stored("Formula") == old);
    EXPECT_TRUE(IsChild(old.get())) << "left as a child nothing refers to";
}

// A grid whose children cannot be asked for, the query raising, couples without aggregating: no
// platform error leaves the call.
TEST_F(CartesianGridCouplingTest, AGridWithoutChildrenCouplesWithoutAggregating)
{
    PlantSteps();
    KVRPlatformTest::SetQueryFault(grid_, IID_KVRIDescendants, kvr::QueryFault::Throw);
    HRESULT hr = E_FAIL;
    EXPECT_NO_THROW(hr = grid->SetStepsCoupled(1));
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(grid->IsStepsCoupled(), TRUE);
    EXPECT_NO_THROW(hr = grid->SetStepsCoupled(0));
    EXPECT_EQ(hr, S_OK);
    KVRPlatformTest::SetQueryFault(grid_, IID_KVRIDescendants, kvr::QueryFault::None);
    EXPECT_TRUE(KVRPlatformTest::Children(grid_).empty());
}

} // namespace
