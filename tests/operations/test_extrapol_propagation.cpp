// The extrapolation's boundary propagation, on a support with the edges E1 E2 E3 and an input wire W
// of length 10: the lay-down gives L, whose first edge is E2 itself, or an edge of its own matching
// some support edges, or none; the propagation from E2 gives R, longer or shorter than W, without a
// length, or null, or fails. Each row runs the call once and reads what it answered, where the
// caller's wire handle ended, what was disposed of and which mode the propagation got; every row
// also checks that operators, statuses and configurations were released and the journal set back.

#include "KVRError.h"
#include "KVRIWFXExtrapol.h"
#include "KVRModuleFixture.h"
#include "KVRPylUtilitiesBody.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// The reference for the comparison: a scripted result measures 12 or 8, clearly on one side of it
// or the other.
constexpr double kInputLength = 10.0;

// Unmeasured is a wire for which no length is scripted, NotAWire a body with a two-dimensional
// domain in place of a wire.
enum class Input { Wire, Unmeasured, Null, NotAWire };
// How the first edge of the laid-down body relates to the support: it is E2, it matches support
// edges, it matches none, or the body has no cell at all.
enum class Start { Itself, Matching, Unmatched, NoCell };
enum class Output { Longer, Shorter, Unmeasured, Null };

// The defaults describe an ordinary run that succeeds with a longer result, so a table entry names
// just what differs. Designated initializers must follow the order of declaration, which matters
// when a field is added or moved.
struct Row {
    const char* name;
    int level; // 0: the feature answers no applicative configuration
    int mode = 1;
    Start start = Start::Itself;
    Output output = Output::Longer;
    HRESULT propagation = S_OK;
    Input input = Input::Wire;
    bool infiniteSupport = false;
    bool noTopologicalOperator = false;
    // Makes the lay-down throw, for checking that the journal is restored on that path too.
    bool layDownRaises = false;
    // What the call gives: its result (unless it raises the null-object failure), the body the
    // wire handle holds, the bodies disposed of in order, and the mode the propagation ran with
    // ("-": it did not run).
    HRESULT result = S_OK;
    // When set, the result is not compared, because a call that throws returns none.
    bool raises = false;
    const char* wire = "R";
    const char* disposed = "";
    const char* propagatedWith = "2";
};

// Bodies and edges are registered by identity under short names, so what the journal recorded can
// be compared as text such as "R L" or "E2:2".
class ExtrapolPropagationTest : public KVRFeatureFixture<KVRIWFXExtrapol> {
protected:
    ExtrapolPropagationTest() : KVRFeatureFixture("WFXExtrapol") {}

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        factory_ = GeoFactory(container_);
        // The order is significant: it is the support's edge order, which decides between several
        // matching edges, and it makes edges_[1] the E2 that the scripts refer to.
        for (const char* name : {"E1", "E2", "E3"})
            edges_.push_back(Edge(name));
        const KVRCell_var face =
            MakeCell(2, MakePlane(container_, KVRMathPlane(KVRMathPoint(0, 0, 0), KVRMathVector(1, 0, 0),
                                                           KVRMathVector(0, 1, 0))));
        support_ = MakeBody(container_, {MakeWire(edges_)}, {face});
        input_ = Wire("W", kInputLength);
        // A raw pointer with one reference held by the fixture, given back in TearDown.
        configuration_ = new KVRSoftwareConfiguration();
    }
    void TearDown() override
    {
        configuration_->Release();
        // The keys are bare addresses and keep nothing alive, so the table is emptied together
        // with the objects it describes.
        names_.clear();
        edges_.clear();
        support_ = input_ = nullptr;
        factory_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    KVREdge_var Edge(const std::string& name)
    {
        const KVREdge_var edge =
            MakeEdge(MakeLine(container_, KVRMathPoint(0, 0, 0), KVRMathVector(1, 0, 0)), 0, 1);
        names_[KVRIdentity(edge.get())] = name;
        return edge;
    }
    // A wire body of one edge; a negative length plants none.
    KVRBody_var Wire(const std::string& name, double length, KVREdge_var edge = nullptr)
    {
        // Without an edge given, the body gets one of its own, named after it: the wire "W" has
        // the edge "We". That edge is not part of the support.
        const KVRBody_var body = MakeBody(container_, {MakeWire({edge ? edge : Edge(name + "e")})});
        if (length >= 0) ScriptWireLength(body, length);
        names_[KVRIdentity(body.get())] = name;
        return body;
    }
    std::string NameOf(const void* identity) const
    {
        // A "?" marks an object that was never registered, so an unexpected disposal shows in the
        // text instead of being lost.
        const auto it = names_.find(identity);
        return it == names_.end() ? (identity ? "?" : "null") : it->second;
    }
    std::string Disposed() const
    {
        // The text keeps the order of the journal, so "R L" also demands that the result is
        // disposed of before the laid-down body.
        std::string text;
        for (const auto& entry : Journal())
            if (entry.service == "KVRIZRMTopologicalOperator::DisposeBody")
                text += (text.empty() ? "" : " ") + NameOf(entry.subject);
        return text;
    }
    // The start edge and mode of each propagation run.
    std::string Propagations() const
    {
        // A run from E2 in mode 2 reads "E2:2", and the empty text means that no propagation took
        // place.
        std::string text;
        for (const auto& entry : Journal())
            if (entry.service == "KVRPylUtilitiesBody::BoundaryPropagation")
                text += (text.empty() ? "" : " ") + NameOf(entry.subject) + ":" + entry.args.at(0);
        return text;
    }

    // The scene of a row, before the call: a fresh extrapolation at the row's level, the scripts,
    // and the wire to hand in.
    KVRBody_var Prepare(const Row& row, KVRIWFXExtrapol_var& extrapol)
    {
        const KVRISpecObject_var feature = Make("WFXExtrapol");
        extrapol = KVRIWFXExtrapol_var(feature);
        // Level 0 attaches nothing, which is the case of a feature without an applicative
        // configuration.
        if (row.level) AttachApplicativeLevel(feature, row.level);
        ScriptInfinite(support_, row.infiniteSupport);
        SetTopologicalOperatorMakesNone(row.noTopologicalOperator);
        KVRBody_var laid;
        switch (row.start) {
        case Start::Itself:
            // The body is built around E2 itself, so the start is found by identity and needs no
            // matching.
            laid = Wire("L", 3.0, edges_[1]);
            break;
        case Start::Matching: {
            laid = Wire("L", 3.0);
            // Matching E3 and E2: the first in the support's order is taken.
            const KVRCell_var own = KVRPylUtilitiesBody::GetFirstCellFromBody(laid, 1);
            // E3 is registered before E2 on purpose. A search in the order of registration would
            // start from E3, and the one in support order starts from E2.
            SetCellsMatch(own, edges_[2]);
            SetCellsMatch(own, edges_[1]);
            break;
        }
        case Start::Unmatched:
            laid = Wire("L", 3.0);
            break;
        case Start::NoCell:
            // This body has no name. If it were disposed of, "?" would appear where the row
            // expects nothing.
            laid = MakeBody(container_);
            break;
        }
        ScriptLayDown({laid, false, row.layDownRaises});
        KVRBody_var propagated;
        switch (row.output) {
        case Output::Longer:
            propagated = Wire("R", kInputLength + 2);
            break;
        case Output::Shorter:
            propagated = Wire("R", kInputLength - 2);
            break;
        case Output::Unmeasured:
            // The negative length leaves R without a scripted one, so measuring it raises the
            // null-object failure.
            propagated = Wire("R", -1);
            break;
        case Output::Null:
            break;
        }
        // A failing propagation is scripted to return its body as well. That is why the failing
        // row at 1501 expects R to be disposed of although the call gives no result.
        ScriptPropagation(edges_[1], {row.propagation, propagated});
        switch (row.input) {
        case Input::Wire:
            // The fixture keeps its own handle on this wire, so the input outlives a call that
            // replaces the caller's handle with R.
            return input_;
        case Input::Unmeasured:
            return Wire("W", -1);
        case Input::Null:
            return nullptr;
        case Input::NotAWire: {
            const KVRBody_var face = MakeBody(container_, {MakeDomain(2, {})});
            names_[KVRIdentity(face.get())] = "F";
            return face;
        }
        }
        // The enumerators all return above; this closes the function for a value outside the
        // enumeration.
        return nullptr;
    }

    KVRGeoFactory_var factory_;
    std::vector<KVREdge_var> edges_;
    KVRBody_var support_;
    KVRBody_var input_;
    KVRSoftwareConfiguration* configuration_ = nullptr;
    std::map<const void*, std::string> names_;
};

// The null-object failure raised out of `call`; false when nothing was raised. Any other error
// fails the test.
template <class Call> bool RaisesNullObject(Call call)
{
    // An error of another kind fails the expectation and still counts as raised. An exception of
    // another type is not caught here and ends the test.
    try {
        call();
    } catch (const KVRError::ThrowSmartPtr& caught) {
        EXPECT_TRUE(caught->IsAKindOf("KVRWQBnullError")) << caught->GetMsgCatalog();
        return true;
    }
    return false;
}

TEST_F(ExtrapolPropagationTest, PropagatesFromTheLaidDownStartAndKeepsTheLonger)
{
    // The level decides about disposal. At 1501 the laid-down body is disposed of after use, and
    // so is a result that is not kept. At 1500 and without a configuration nothing is, and the
    // missing operator then does no harm.
    const Row rows[] = {
        {.name = "infinite support",
         .level = 1501,
         .infiniteSupport = true,
         .result = E_FAIL,
         .wire = "W",
         .propagatedWith = "-"},
        {.name = "mode 0 is the modeller's 0",
         .level = 1501,
         .mode = 0,
         .disposed = "L",
         .propagatedWith = "E2:0"},
        {.name = "mode 1 is the modeller's 2",
         .level = 1501,
         .mode = 1,
         .disposed = "L",
         .propagatedWith = "E2:2"},
        {.name = "mode 2 is the modeller's 1",
         .level = 1501,
         .mode = 2,
         .disposed = "L",
         .propagatedWith = "E2:1"},
        {.name = "mode 3 refused",
         .level = 1501,
         .mode = 3,
         .result = E_FAIL,
         .wire = "W",
         .propagatedWith = "-"},
        {.name = "mode -1 refused",
         .level = 1501,
         .mode = -1,
         .result = E_FAIL,
         .wire = "W",
         .propagatedWith = "-"},
        {.name = "start matched, first in support order",
         .level = 1501,
         .start = Start::Matching,
         .disposed = "L",
         .propagatedWith = "E2:2"},
        {.name = "no support edge matches",
         .level = 1501,
         .start = Start::Unmatched,
         .result = E_FAIL,
         .wire = "W",
         .disposed = "L",
         .propagatedWith = "-"},
        {.name = "nothing laid down",
         .level = 1501,
         .start = Start::NoCell,
         .result = E_FAIL,
         .wire = "W",
         .propagatedWith = "-"},
        {.name = "longer at 1500", .level = 1500, .propagatedWith = "E2:2"},
        {.name = "longer, no applicative configuration", .level = 0, .propagatedWith = "E2:2"},
        {.name = "shorter at 1500: the input back, nothing disposed",
         .level = 1500,
         .output = Output::Shorter,
         .wire = "W",
         .propagatedWith = "E2:2"},
        {.name = "shorter at 1501: the input back, both disposed",
         .level = 1501,
         .output = Output::Shorter,
         .wire = "W",
         .disposed = "R L",
         .propagatedWith = "E2:2"},
        {.name = "null result: the input back",
         .level = 1501,
         .output = Output::Null,
         .wire = "W",
         .disposed = "L",
         .propagatedWith = "E2:2"},
        {.name = "failing propagation at 1500",
         .level = 1500,
         .propagation = E_FAIL,
         .result = E_FAIL,
         .wire = "W",
         .propagatedWith = "E2:2"},
        {.name = "failing propagation at 1501",
         .level = 1501,
         .propagation = E_FAIL,
         .result = E_FAIL,
         .wire = "W",
         .disposed = "R L",
         .propagatedWith = "E2:2"},
        {.name = "null input",
         .level = 1501,
         .input = Input::Null,
         .result = E_FAIL,
         .wire = "null",
         .propagatedWith = "-"},
        {.name = "input not a wire",
         .level = 1501,
         .input = Input::NotAWire,
         .result = E_FAIL,
         .wire = "F",
         .propagatedWith = "-"},
        // The modeller's null-object failure passes to the caller, its wire back.
        {.name = "input without status",
         .level = 1501,
         .input = Input::Unmeasured,
         .raises = true,
         .wire = "W",
         .propagatedWith = "-"},
        {.name = "result without status",
         .level = 1501,
         .output = Output::Unmeasured,
         .raises = true,
         .wire = "W",
         .propagatedWith = "E2:2"},
        {.name = "no operator for a shorter result",
         .level = 1501,
         .output = Output::Shorter,
         .noTopologicalOperator = true,
         .raises = true,
         .wire = "W",
         .propagatedWith = "E2:2"},
        {.name = "no operator for the laid-down body",
         .level = 1501,
         .noTopologicalOperator = true,
         .raises = true,
         .wire = "W",
         .propagatedWith = "E2:2"},
        {.name = "no operator needed below 1501",
         .level = 1500,
         .output = Output::Shorter,
         .noTopologicalOperator = true,
         .wire = "W",
         .propagatedWith = "E2:2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scripts and records of the previous row have to go before Prepare plants new ones,
        // otherwise the counts would add up across the table.
        KVRPlatformTest::ResetFaults();
        ClearJournal();
        KVRTopJournal journal;
        {
            // The data lives in an inner scope that ends before the release counts are compared.
            // The journal is declared outside it because the data points to it and must not
            // outlive it.
            KVRTopData data(configuration_, &journal);
            KVRIWFXExtrapol_var extrapol;
            KVRBody_var wire = Prepare(row, extrapol);
            // No row expects S_FALSE, so a result that was never assigned cannot pass for a real
            // one.
            HRESULT result = S_FALSE;
            const bool raised = RaisesNullObject([&] {
                result = extrapol->PropagateBoundaryOnSupport(wire, support_, factory_, &data, row.mode);
            });
            EXPECT_EQ(raised, row.raises);
            if (!row.raises) {
                EXPECT_EQ(result, row.result);
            }
            // This holds after an exception too: the caller's handle must then still be on its own
            // wire and not on a half-finished result.
            EXPECT_EQ(wire ? NameOf(KVRIdentity(wire.get())) : "null", row.wire);
            EXPECT_EQ(Disposed(), row.disposed);
            // The table writes "-" for no run, which the helper reports as an empty text.
            EXPECT_EQ(Propagations(), std::string(row.propagatedWith) == "-" ? "" : row.propagatedWith);
            EXPECT_EQ(data.GetJournal(), &journal);
            // An infinite support, a mode without counterpart and an input that is no wire are
            // refused before anything is measured or laid down.
            const bool refusedFirst = row.infiniteSupport || row.mode < 0 || row.mode > 2 ||
                                      row.input == Input::Null || row.input == Input::NotAWire;
            // An input without a length gets past the first refusals but is measured before the
            // lay-down, so it too ends without one. For it the status count is not required to be
            // zero.
            EXPECT_EQ(LayDownCalls().empty(), refusedFirst || row.input == Input::Unmeasured);
            if (refusedFirst) {
                EXPECT_EQ(WireStatusesMade(), 0);
            }
            // Checked on the raising rows as well, where a status would leak if it were released
            // only on the normal path.
            EXPECT_EQ(WireStatusesDeleted(), WireStatusesMade());
        }
        for (const auto& call : LayDownCalls())
            EXPECT_TRUE(call.released);
        for (const auto& call : TopologicalCalls())
            EXPECT_TRUE(call.released);
        // Compared outside the scope, when the operator data has been destroyed and can hold
        // nothing back.
        EXPECT_EQ(ConfigurationReleases(), ConfigurationAcquires());
    }
}

// Three sources are ranked: the value stored on the feature, then the factory's resolution, then
// 0.001 when neither is present.
TEST_F(ExtrapolPropagationTest, TheLayDownToleranceIsTheResolutionUnlessTheFeatureStoresOne)
{
    const struct {
        const char* name;
        bool factory;
        double resolution;
        double stored; // < 0: none
        double expected;
    } cases[] = {
        {"no factory", false, 0, -1, 0.001},
        {"the factory's resolution", true, 0.005, -1, 0.005},
        {"stored over the resolution", true, 0.005, 0.02, 0.02},
        {"stored without factory", false, 0, 0.02, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVRPlatformTest::ResetFaults();
        KVRIWFXExtrapol_var extrapol;
        KVRBody_var wire = Prepare(Row{.name = c.name, .level = 1501}, extrapol);
        // Planted only where the case has a value, because a stored attribute takes precedence
        // over the resolution.
        if (c.stored >= 0) PlantReal(KVRISpecObject_var(extrapol), "NewTMLayDownTolerance", c.stored);
        if (c.factory) factory_->SetModelResolution(0, c.resolution);
        // No operator data is given, so this also shows that the call works without it.
        EXPECT_EQ(
            extrapol->PropagateBoundaryOnSupport(wire, support_, c.factory ? factory_ : nullptr, nullptr, 1),
            S_OK);
        ASSERT_EQ(LayDownCalls().size(), 1u);
        // Exact equality is intended: the tolerance is handed on as it is, without arithmetic that
        // could round it.
        EXPECT_EQ(LayDownCalls()[0].tolerance, c.expected);
        EXPECT_EQ(LayDownCalls()[0].factory, c.factory ? factory_.get() : nullptr);
        EXPECT_EQ(LayDownCalls()[0].wire, input_.get());
        EXPECT_EQ(LayDownCalls()[0].support, support_.get());
    }
}

TEST_F(ExtrapolPropagationTest, TheJournalIsOffDuringTheLayDownFrom1501AndAlwaysSetBack)
{
    // Two levels, with and without an exception: the level decides whether the journal is
    // detached, and the exception must make no difference to that.
    const struct {
        int level;
        bool layDownThrows;
        bool detached;
    } cases[] = {{1500, false, false}, {1501, false, true}, {1500, true, false}, {1501, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.layDownThrows ? ", the lay-down raises" : ""));
        KVRPlatformTest::ResetFaults();
        KVRTopJournal journal;
        KVRTopData data(configuration_, &journal);
        KVRIWFXExtrapol_var extrapol;
        KVRBody_var wire =
            Prepare(Row{.name = "", .level = c.level, .layDownRaises = c.layDownThrows}, extrapol);
        if (c.layDownThrows) {
            // The journal checks after the branches run for this case too, so restoring the
            // journal cannot depend on the call returning normally.
            EXPECT_THROW(extrapol->PropagateBoundaryOnSupport(wire, support_, factory_, &data, 1),
                         KVRError::ThrowSmartPtr);
            EXPECT_EQ(wire, input_);
        } else {
            EXPECT_EQ(extrapol->PropagateBoundaryOnSupport(wire, support_, factory_, &data, 1), S_OK);
        }
        ASSERT_EQ(LayDownCalls().size(), 1u);
        const kvr::LayDownCall& call = LayDownCalls()[0];
        EXPECT_EQ(call.data, &data);
        // The journal is looked at twice, when the lay-down operator is created and when it
        // computes. From 1501 it has to be off at both moments, so detaching it between the two
        // would be too late.
        EXPECT_EQ(call.journalAtCreation, c.detached ? nullptr : &journal);
        EXPECT_EQ(call.journalAtCompute, c.detached ? nullptr : &journal);
        EXPECT_TRUE(call.released);
        // The caller gets its data back with the journal it had, although the lay-down saw none.
        EXPECT_EQ(data.GetJournal(), &journal);
    }
}

TEST_F(ExtrapolPropagationTest, TheLaidDownBodyIsDisposedWithTheCallersConfigurationOrADefaultOne)
{
    for (const bool withData : {true, false}) {
        SCOPED_TRACE(withData ? "operator data" : "no operator data");
        KVRPlatformTest::ResetFaults();
        KVRTopJournal journal;
        // Made in both passes and handed over in one, so it counts towards the operator data made
        // even when the call does not receive it.
        KVRTopData data(configuration_, &journal);
        KVRIWFXExtrapol_var extrapol;
        KVRBody_var wire = Prepare(Row{.name = "", .level = 1501}, extrapol);
        EXPECT_EQ(
            extrapol->PropagateBoundaryOnSupport(wire, support_, factory_, withData ? &data : nullptr, 1),
            S_OK);
        // The result is longer and is kept, so the one disposal is that of the laid-down body.
        ASSERT_EQ(TopologicalCalls().size(), 1u);
        const kvr::TopologicalCall& call = TopologicalCalls()[0];
        // The disposal must not run on the caller's data, since its record would then go into the
        // caller's journal. The configuration is still the caller's when there is one.
        EXPECT_NE(call.data, &data); // data of its own, without a journal
        EXPECT_EQ(call.journal, nullptr);
        if (withData)
            EXPECT_EQ(call.configuration, configuration_);
        else
            EXPECT_TRUE(call.configuration && call.configuration != configuration_);
        // A default configuration made for the disposal only, and released with it.
        EXPECT_EQ(ConfigurationAcquires(), withData ? 0 : 1);
        EXPECT_EQ(ConfigurationReleases(), ConfigurationAcquires());
        EXPECT_EQ(TopDataMade(), TopDataDeleted() + 1); // the caller's stands
    }
}

} // namespace
