// What the extrapolation's boundary propagation relies on in the platform: the cells of a body as a
// pointer list, cells matching from the host kit's table, wire statuses with planted lengths, the
// scripted lay-down and the journaled disposal, infinite bodies, the propagation scripted per start
// edge, the stored lay-down tolerance and the modeller's null-object failure.

#include "KVRError.h"
#include "KVRIZRMLayDownOperator.h"
#include "KVRIZRMTopologicalOperator.h"
#include "KVRPlatformFixture.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesTolerantModeling.h"
#include "KVRTopData.h"
#include "KVRWQBnull.h"
#include "KVRZRMWireStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace KVRPlatformTest;

class PropagationPlatformTest : public KVRPlatformFixture {
protected:
    // Makes an edge with the parameter range 0 to 1 on a line along x starting at the given x.
    // Different values only keep the edges of a test apart; the matching does not follow from the
    // geometry.
    KVREdge_var Edge(double x)
    {
        return MakeEdge(MakeLine(container_, KVRMathPoint(x, 0, 0), KVRMathVector(1, 0, 0)), 0.0, 1.0);
    }
};

TEST_F(PropagationPlatformTest, AllCellsOfADimensionAreListedInTableOrderAndMatchOneWay)
{
    const KVREdge_var e1 = Edge(0), e2 = Edge(1), loose = Edge(2);
    const KVRCell_var face =
        MakeCell(2, MakePlane(container_, KVRMathPlane(KVRMathPoint(0, 0, 0), KVRMathVector(1, 0, 0),
                                                       KVRMathVector(0, 1, 0))));
    // e2 twice: in the wire and outside any domain, listed once.
    const KVRBody_var body = MakeBody(container_, {MakeWire({e1, e2})}, {face, e2, loose});
    KVRListPtrKVRCell edges;
    // The null entry takes position 1, as the list counts from 1, so the first edge found is at 2.
    edges.Append(nullptr); // the list is appended to, not emptied
    body->GetAllCells(edges, 1);
    // One entry from before plus three edges: e2 is in the body twice but counted once. Wire edges
    // come first, then the loose ones.
    ASSERT_EQ(edges.Size(), 4);
    EXPECT_EQ(edges[2], e1.get());
    EXPECT_EQ(edges[3], e2.get());
    EXPECT_EQ(edges[4], loose.get());
    KVRListPtrKVRCell faces;
    body->GetAllCells(faces, 2);
    ASSERT_EQ(faces.Size(), 1);
    EXPECT_EQ(faces[1], face.get());

    // Sets the match from e1 to loose only. Asked the other way round the answer is false, so
    // callers must mind which cell they ask.
    SetCellsMatch(e1, loose);
    EXPECT_TRUE(e1->MatchesCell(loose.get(), 0, 0));
    EXPECT_FALSE(loose->MatchesCell(e1.get(), 0, 0));
    EXPECT_FALSE(e1->MatchesCell(e2.get(), 0, 0));
    EXPECT_FALSE(e1->MatchesCell(nullptr, 0, 0));
}

// Without a planted length the creator gives null, and such failed attempts are not counted: three
// calls, but one status made.
TEST_F(PropagationPlatformTest, AWireStatusNeedsAPlantedLengthAndIsCounted)
{
    const KVRBody_var wire = MakeBody(container_, {MakeWire({Edge(0)})});
    EXPECT_EQ(KVRZRMCreateWireStatus(wire.get()), nullptr);
    EXPECT_EQ(KVRZRMCreateWireStatus(nullptr), nullptr);
    ScriptWireLength(wire, 12.5);
    {
        // The caller owns the returned status and has to delete it; the unique_ptr does so at the
        // end of the block, which the deletion count shows.
        const std::unique_ptr<KVRZRMWireStatus> status(KVRZRMCreateWireStatus(wire.get()));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->GetLength(), 12.5);
        EXPECT_EQ(WireStatusesDeleted(), 0);
    }
    EXPECT_EQ(WireStatusesMade(), 1);
    EXPECT_EQ(WireStatusesDeleted(), 1);
}

TEST_F(PropagationPlatformTest, TheLayDownGivesItsScriptAndRecordsItsRun)
{
    const KVRGeoFactory_var factory = GeoFactory(container_);
    const KVRBody_var wire = MakeBody(container_, {MakeWire({Edge(0)})});
    const KVRBody_var support = MakeBody(container_);
    const KVRBody_var laid = MakeBody(container_, {MakeWire({Edge(5)})});
    // Two journals, so that the record can tell which one the data carried at creation and which
    // at Compute.
    KVRTopJournal journal, other;
    KVRTopData data(nullptr, &journal);

    ScriptLayDown({laid});
    {
        // The operator lives in this block only, so its release can be observed right after it.
        const KVRIZRMLayDownOperator_var op =
            KVRZRMCreateLayDownOperator(factory.get(), &data, wire.get(), support.get());
        ASSERT_TRUE(op);
        EXPECT_FALSE(op->GetOutputBody()); // nothing before Compute
        // Swapped between creation and Compute: the operator reads the journal from the data each
        // time and does not keep the one it first saw.
        data.SetJournal(&other);
        op->SetTolerance(0.02);
        EXPECT_EQ(op->Compute(), S_OK);
        EXPECT_EQ(op->GetOutputBody(), laid);
        ASSERT_EQ(LayDownCalls().size(), 1u);
        const kvr::LayDownCall& call = LayDownCalls()[0];
        EXPECT_EQ(call.factory, factory.get());
        EXPECT_EQ(call.data, &data);
        EXPECT_EQ(call.wire, wire.get());
        EXPECT_EQ(call.support, support.get());
        EXPECT_EQ(call.journalAtCreation, &journal);
        EXPECT_EQ(call.journalAtCompute, &other);
        EXPECT_EQ(call.tolerance, 0.02);
        EXPECT_TRUE(call.computed);
        // Still false while the handle is alive; the same record turns true once the block ends.
        EXPECT_FALSE(call.released);
    }
    EXPECT_TRUE(LayDownCalls()[0].released);

    // The last flag makes Compute throw. The body is scripted all the same, yet the operator gives
    // none afterwards.
    ScriptLayDown({laid, false, true});
    const KVRIZRMLayDownOperator_var throwing =
        KVRZRMCreateLayDownOperator(nullptr, nullptr, wire.get(), nullptr);
    ASSERT_TRUE(throwing);
    EXPECT_THROW(throwing->Compute(), KVRError::ThrowSmartPtr);
    EXPECT_FALSE(throwing->GetOutputBody());
    // The middle flag makes creation itself give null. No record is added, so the count stays at
    // two: the first operator and the throwing one.
    ScriptLayDown({laid, true});
    EXPECT_FALSE(KVRZRMCreateLayDownOperator(factory.get(), &data, wire.get(), support.get()));
    EXPECT_EQ(LayDownCalls().size(), 2u); // an operator never made is not recorded
}

TEST_F(PropagationPlatformTest, TheTopologicalOperatorJournalsItsDisposalsAndCanMakeNone)
{
    const KVRBody_var body = MakeBody(container_);
    // Counted by reference and released by hand below, after the data and the operator that use it
    // have gone out of scope.
    KVRSoftwareConfiguration* configuration = new KVRSoftwareConfiguration();
    KVRTopJournal journal;
    {
        KVRTopData data(configuration, &journal);
        const KVRIZRMTopologicalOperator_var op =
            KVRZRMCreateTopologicalOperator(GeoFactory(container_).get(), &data);
        ASSERT_TRUE(op);
        op->DisposeBody(body.get());
        ASSERT_EQ(TopologicalCalls().size(), 1u);
        EXPECT_EQ(TopologicalCalls()[0].data, &data);
        EXPECT_EQ(TopologicalCalls()[0].configuration, configuration);
        EXPECT_EQ(TopologicalCalls()[0].journal, &journal);
        EXPECT_FALSE(TopologicalCalls()[0].released);
    }
    configuration->Release();
    EXPECT_TRUE(TopologicalCalls()[0].released);
    ASSERT_EQ(JournalCount("KVRIZRMTopologicalOperator::DisposeBody"), 1);
    // The subject is stored as an identity, so it has to be compared with KVRIdentity of the body
    // and not with the body's pointer.
    EXPECT_EQ(Journal().back().subject, KVRIdentity(body.get()));
    SetTopologicalOperatorMakesNone(true);
    EXPECT_FALSE(KVRZRMCreateTopologicalOperator(nullptr, nullptr));
}

// The answer depends on the start edge alone; the other arguments may be null here. The wire
// handle is both input and output.
TEST_F(PropagationPlatformTest, ThePropagationAnswersItsStartEdgesScriptAndJournalsTheMode)
{
    const KVREdge_var scripted = Edge(0), other = Edge(1);
    const KVRBody_var input = MakeBody(container_, {MakeWire({Edge(3)})});
    const KVRBody_var result = MakeBody(container_, {MakeWire({Edge(4)})});
    ScriptPropagation(scripted, {S_FALSE, result});
    ScriptInfinite(result);

    KVRBody_var wire = input;
    EXPECT_EQ(KVRPylUtilitiesBody::BoundaryPropagation(nullptr, nullptr, wire, nullptr, scripted.get(),
                                                       KVRHybPropagateMode{2}, nullptr),
              S_FALSE);
    EXPECT_EQ(wire, result);
    ASSERT_EQ(JournalCount("KVRPylUtilitiesBody::BoundaryPropagation"), 1);
    EXPECT_EQ(Journal().back().subject, KVRIdentity(scripted.get()));
    // The mode is journaled as its number in text form.
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"2"});

    // Set back to the input because the call before replaced it. An edge without a script fails
    // and leaves the handle alone.
    wire = input;
    EXPECT_EQ(KVRPylUtilitiesBody::BoundaryPropagation(nullptr, nullptr, wire, nullptr, other.get(),
                                                       KVRHybPropagateMode{0}, nullptr),
              E_FAIL);
    EXPECT_EQ(wire, input);
    // A scripted failure still writes its body to the handle, here null. Callers therefore cannot
    // rely on the wire after E_FAIL and need a copy if they want it back.
    ScriptPropagation(other, {E_FAIL, nullptr});
    EXPECT_EQ(KVRPylUtilitiesBody::BoundaryPropagation(nullptr, nullptr, wire, nullptr, other.get(),
                                                       KVRHybPropagateMode{0}, nullptr),
              E_FAIL);
    EXPECT_FALSE(wire); // a failing propagation may leave anything in the handle

    // A body is infinite because the script says so, not because of its edges.
    EXPECT_TRUE(KVRPylUtilitiesBody::IsInfiniteBody(result));
    EXPECT_FALSE(KVRPylUtilitiesBody::IsInfiniteBody(input));
    EXPECT_FALSE(KVRPylUtilitiesBody::IsInfiniteBody(nullptr));
}

TEST_F(PropagationPlatformTest, TheStoredLayDownToleranceIsReadWhenValued)
{
    const KVRISpecObject_var feature = Make("WFXExtrapol");
    // A start value that no attribute holds, so it shows whether a failing call touched the
    // output.
    double tolerance = 0.5;
    EXPECT_EQ(
        KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(KVRBaseUnknown_var(feature), tolerance),
        E_FAIL);
    EXPECT_EQ(KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(nullptr, tolerance), E_FAIL);
    EXPECT_EQ(tolerance, 0.5);
    PlantReal(feature, "NewTMLayDownTolerance", 0.02);
    // The value is planted by now, but without attribute access it cannot be read and the call
    // fails as if there were none.
    SetNoAttrAccess(feature, true);
    EXPECT_EQ(
        KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(KVRBaseUnknown_var(feature), tolerance),
        E_FAIL);
    SetNoAttrAccess(feature, false);
    EXPECT_EQ(
        KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(KVRBaseUnknown_var(feature), tolerance),
        S_OK);
    EXPECT_EQ(tolerance, 0.02);
}

// Passes only if the error is thrown with the expected type and kind. With no throw the flag stays
// false, and a different type leaves the test as an uncaught exception, which googletest reports
// as a failure.
TEST_F(PropagationPlatformTest, TheNullObjectFailureRaisesItsError)
{
    bool raised = false;
    try {
        KVRWQBnull();
    } catch (const KVRError::ThrowSmartPtr& caught) {
        raised = caught->IsAKindOf("KVRWQBnullError");
    }
    EXPECT_TRUE(raised);
}

} // namespace
