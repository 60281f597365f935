// The fill's inner contours: where a curve goes (a chosen contour, a new one, or automatically by the
// closure check), the edits by position, the supports and continuities of their entries, and what
// the closure check makes and gives back on each of its paths.

#include "KVRIWFXFactory.h"
#include "KVRIWFXFill.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace KVRPlatformTest;
using Outcome = kvr::IntersectionScript::Outcome;

namespace {

// Works on the fill's inner contours. The helpers build curves with scripted bodies, append them
// to a contour and spell the stored contours back as text, and that text is what most tests
// compare. Tests with many rows replace feature_ and interface_ for each row, so the helpers read
// the current fill from these members.
class FillInner : public KVRFeatureFixture<KVRIWFXFill> {
protected:
    FillInner() : KVRFeatureFixture("WFXFill") {}

    void TearDown() override
    {
        named_.clear();
        KVRFeatureFixture::TearDown();
    }

public:
    // Public, because the functions in the tables below are not members and reach the fill, the
    // container and the helpers through a FillInner reference.
    const KVRISpecObject_var& Fill() const { return feature_; }
    const Container_var& Store() const { return container_; }

    // The feature gets no scripted body here, which is what the row "a curve without body" needs.
    KVRISpecObject_var Curve(const std::string& name) { return Make("WFXLine", name); }
    // One wire from a to b (its ends), open or closed.
    KVRBody_var WireBody(const KVRMathPoint& a, const KVRMathPoint& b, bool closed = false)
    {
        // The line starts at a and runs along b - a, so the parameters 0 and 1 fall on a and b.
        // The closed flag is independent of the points: a wire from (0,0,0) to (1,0,0) can be
        // marked closed.
        const KVRLine_var line = MakeLine(container_, a, b - a, 0.0, 1.0);
        return MakeBody(container_, {MakeWire({MakeEdge(line, 0.0, 1.0)}, closed)});
    }
    KVRISpecObject_var WithBody(const std::string& name, const KVRBody_var& body)
    {
        const KVRISpecObject_var curve = Curve(name);
        // Ties the body to the curve, so the closure check gets exactly this object. Rows that
        // script an intersection rely on that to name the same two bodies.
        ScriptFirstBody(curve, body);
        return curve;
    }
    KVRISpecObject_var Open(const std::string& name, const KVRMathPoint& a, const KVRMathPoint& b)
    {
        return WithBody(name, WireBody(a, b));
    }
    KVRISpecObject_var Inner(int i) const { return Object(feature_, "InnerBoundaries", i); }
    // Curves appended to contour i as they are.
    void Into(int i, std::initializer_list<KVRISpecObject_var> curves)
    {
        // An index one past the last contour makes a new one, so Into(1, ...) also works on an
        // empty fill. A failed ASSERT leaves only this helper.
        for (const auto& c : curves)
            ASSERT_EQ(interface_->AddInnerBoundaryCurve(c, i), S_OK);
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "-"; }
    // "A [B] | C": contour 1 holds a bare A and a boundary holding B, contour 2 a bare C.
    std::string Contours() const
    {
        std::string text;
        for (int i = 1; i <= Count(feature_, "InnerBoundaries"); ++i) {
            // The bar is written before the contour's curves are read, so an empty contour still
            // shows: A followed by an empty one is "A |".
            if (i > 1) text += " |";
            const KVRISpecObject_var inner = Inner(i);
            for (int j = 1; inner && j <= Count(inner, "Boundaries"); ++j) {
                const KVRISpecObject_var v = Object(inner, "Boundaries", j);
                if (!text.empty()) text += ' ';
                // The late type tells the two kinds of entry apart. A boundary shows the curve it
                // holds in brackets, a bare curve its own name, and a null entry "-".
                text += v && v->GetLateTypeName() == "WFXFillBoundary"
                            ? "[" + NameOf(Object(v, "BoundaryWire")) + "]"
                            : NameOf(v);
            }
        }
        return text;
    }
    // Named curves made once per scenario, so arrange and act share them.
    KVRISpecObject_var Named(const std::string& name)
    {
        // Only curves made through Named are found here; Curve makes a new feature at each call,
        // even for a name already used. The result is returned by value, since a later
        // emplace_back may move the vector's elements.
        for (const auto& c : named_)
            if (NameOf(c) == name) return c;
        return named_.emplace_back(Curve(name));
    }
    std::vector<KVRISpecObject_var> named_;

    // The count covers the whole container, fills of earlier rows included, so tests with many
    // rows compare differences.
    int LiveInner() const { return LiveFeatures(container_, "WFXFillInnerBoundary"); }
    int LiveBoundaries() const { return LiveFeatures(container_, "WFXFillBoundary"); }
};

// --- the closure check, through the automatic placement of a curve ---

struct ClosureRow {
    const char* name;
    // Builds contour 1 of the fill and scripts what the check meets.
    std::function<void(FillInner&)> arrange;
    bool closed;   // the automatic curve starts contour 2
    int discards;  // bodies given back to the factory
    bool dataMade; // the check came to its operator data
    int relimited; // relimitations made (each one destroyed)
};

class FillClosure : public FillInner {};

// The three points form a triangle. Lines O to X1, X1 to X2 and X2 to O therefore meet end to end,
// which Three uses.
const KVRMathPoint O(0, 0, 0), X1(1, 0, 0), X2(2, 2, 0);

void Crossing(FillInner& t, kvr::IntersectionScript script)
{
    // The bodies are kept in variables because the script has to name the same two objects that
    // the curves carry.
    const KVRBody_var a = t.WireBody(O, X1), b = t.WireBody(X1, X2);
    t.Into(1, {t.WithBody("A", a), t.WithBody("B", b)});
    ScriptIntersection(a, b, script);
}
void Joined(FillInner& t, const KVRMathPoint& b0, const KVRMathPoint& b1)
{
    // A always runs from (0,0,0) to (1,0,0), and the row chooses both ends of B. The row with gaps
    // of 0.0005 counts as joined under a tolerance of 0.001, so two curves are not held to the
    // tenth of the tolerance that applies to one wire.
    t.Into(1, {t.Open("A", O, X1), t.Open("B", b0, b1)});
}
void Three(FillInner& t) { t.Into(1, {t.Open("A", O, X1), t.Open("B", X1, X2), t.Open("C", X2, O)}); }

// The number of curves decides the path. One curve is closed by its wire's flag or by the gap
// between its ends, two by crossing exactly twice or by joining at both ends, and three by a
// successful relimitation. Whatever goes wrong on the way counts as open.
const ClosureRow kClosureRows[] = {
    {"one closed wire", [](FillInner& t) { t.Into(1, {t.WithBody("A", t.WireBody(O, X1, true))}); }, true, 0,
     true, 0},
    {"ends exactly 0.1 x the length tolerance apart",
     [](FillInner& t) {
         // A tolerance of 10 puts the limit at 0.1 x 10 = 1. The wire from 0 to 1 has a gap of
         // exactly 1, so the limit itself still counts as closed.
         SetLengthTolerance(t.Store(), 10.0);
         t.Into(1, {t.Open("A", O, X1)});
     },
     true, 1, true, 0},
    {"ends farther apart",
     [](FillInner& t) {
         SetLengthTolerance(t.Store(), 10.0);
         // The gap is 1.000001 against the same limit of 1, just too far.
         t.Into(1, {t.Open("A", O, KVRMathPoint(1.000001, 0, 0))});
     },
     false, 1, true, 0},
    {"ends unreadable",
     [](FillInner& t) {
         SetLengthTolerance(t.Store(), 10.0);
         // Both ends lie on the same point, so this wire would count as closed if its ends could
         // be read.
         t.Into(1, {t.Open("A", O, O)});
         SetWireExtremitiesFail(true);
     },
     false, 1, true, 0},
    {"a body without domain", [](FillInner& t) { t.Into(1, {t.WithBody("A", MakeBody(t.Store()))}); }, false,
     0, true, 0},
    {"a face domain only",
     [](FillInner& t) {
         // A body without a wire but with a face domain counts as closed, and nothing has to be
         // made to find that out.
         t.Into(1, {t.WithBody("A", MakeBody(t.Store(), {MakeDomain(2, {MakeCell(2, nullptr)})}))});
     },
     true, 0, true, 0},
    {"two curves crossing twice",
     [](FillInner& t) {
         Crossing(t, {Outcome::Domains, 2});
     },
     true, 1, true, 0},
    {"crossing three times",
     [](FillInner& t) {
         // Exactly two crossings are needed; a third makes the contour open. The intersection body
         // is given back in either case.
         Crossing(t, {Outcome::Domains, 3});
     },
     false, 1, true, 0},
    {"joined start to start, end to end",
     [](FillInner& t) { Joined(t, KVRMathPoint(0, 0, 0.0005), KVRMathPoint(1, 0.0005, 0)); }, true, 1, true,
     0},
    {"joined start to end, end to start", [](FillInner& t) { Joined(t, X1, O); }, true, 1, true, 0},
    {"joined at one end only", [](FillInner& t) { Joined(t, X1, X2); }, false, 1, true, 0},
    {"joined, ends unreadable",
     [](FillInner& t) {
         // The same ends count as closed in a row above; here only the failed reading makes them
         // open.
         Joined(t, X1, O);
         SetWireExtremitiesFail(true);
     },
     false, 1, true, 0},
    {"no intersection operator",
     [](FillInner& t) {
         Crossing(t, {Outcome::NoOperator, 0});
     },
     false, 0, true, 0},
    {"the operator raises",
     [](FillInner& t) {
         // The exception stays inside the check: adding the curve still returns S_OK, and the
         // operator data is still deleted.
         Crossing(t, {Outcome::Throws, 0});
     },
     false, 0, true, 0},
    {"no intersection body",
     [](FillInner& t) {
         Crossing(t, {Outcome::NoBody, 0});
     },
     false, 0, true, 0},
    {"a curve without body",
     [](FillInner& t) {
         // A alone would be closed. The missing body of B stops the check before it makes its
         // operator data.
         t.Into(1, {t.WithBody("A", t.WireBody(O, X1, true)), t.Curve("B")});
     },
     false, 0, false, 0},
    // A null entry never reaches the check (the reader skips it); a boundary without its curve is
    // listed as itself, and has no body.
    {"a boundary without its curve",
     [](FillInner& t) {
         t.Into(1, {t.WithBody("A", t.WireBody(O, X1, true))});
         // The boundary is planted straight into the contour's list, with no BoundaryWire set on
         // it.
         PlantObject(Object(t.Fill(), "InnerBoundaries", 1), "Boundaries",
                     KVRBaseUnknown_var(CreateFeature(t.Store(), "WFXFillBoundary")));
     },
     false, 0, false, 0},
    {"three curves relimited", [](FillInner& t) { Three(t); }, true, 0, true, 1},
    {"relimitation failed",
     [](FillInner& t) {
         Three(t);
         ScriptRelimitation({-1, -1, false});
     },
     false, 0, true, 1},
    {"relimitation raises",
     [](FillInner& t) {
         // The relimitation object has to be destroyed even when its run raises.
         Three(t);
         ScriptRelimitation({0, -1, true});
     },
     false, 0, true, 1},
    {"no factory: a closed wire",
     [](FillInner& t) {
         t.Into(1, {t.WithBody("A", t.WireBody(O, X1, true))});
         // The wire's closed flag is enough for an answer, so this path needs no factory.
         SetNoGeoFactory(true);
     },
     true, 0, true, 0},
    {"no factory: an open wire whose ends meet",
     [](FillInner& t) {
         // Ends that meet do not help here: without the factory the end check cannot be made, and
         // the contour counts as open.
         t.Into(1, {t.Open("A", O, O)});
         SetNoGeoFactory(true);
     },
     false, 0, true, 0},
    {"no factory: two curves crossing twice",
     [](FillInner& t) {
         Crossing(t, {Outcome::Domains, 2});
         // The script would give two crossings, but without a factory there is no intersection,
         // and so nothing to discard.
         SetNoGeoFactory(true);
     },
     false, 0, true, 0},
    {"no factory: three curves",
     [](FillInner& t) {
         Three(t);
         SetNoGeoFactory(true);
     },
     false, 0, true, 0},
};

TEST_F(FillClosure, AutomaticCurveFollowsTheCheckAndEverythingMadeGoesBack)
{
    for (const ClosureRow& row : kClosureRows) {
        SCOPED_TRACE(row.name);
        // A fault set by one row, such as the missing factory, would otherwise reach the next.
        ResetFaults();
        // Set before arrange, so that a row can still choose its own tolerance; some rows use 10.
        SetLengthTolerance(container_, 0.001);
        // Each row gets a fill of its own, and interface_ must be taken from it again or the calls
        // would go to the earlier fill.
        feature_ = Make("WFXFill");
        interface_ = KVRIWFXFill_var(feature_);
        row.arrange(*this);
        // The journal is cleared and the live geometry counted only after the row is built, so the
        // bodies the row made itself do not enter the comparison.
        ClearJournal();
        const long geometry = LiveObjects(KVRLiveCategory::Geometry);
        const KVRISpecObject_var e = Curve("E");
        // S_OK is expected in every row: a check that cannot be completed decides where E goes,
        // not whether the call succeeds.
        EXPECT_EQ(interface_->AddInnerBoundaryCurve(e, -1), S_OK);
        EXPECT_EQ(Count(feature_, "InnerBoundaries"), row.closed ? 2 : 1);
        const std::string contours = Contours();
        // E comes last either way, as in "A E" or "A | E"; only the bar tells a new contour from
        // the old one.
        EXPECT_TRUE(contours.ends_with(" E")) << contours;
        EXPECT_EQ(contours.ends_with("| E"), row.closed) << contours;
        EXPECT_EQ(JournalCount("KVRGeoFactory::DiscardObject"), row.discards);
        EXPECT_EQ(TopDataMade(), row.dataMade ? 1 : 0);
        // What the check makes has to be gone on every path, failing and raising ones included:
        // operator data, configuration references and geometry all return to balance.
        EXPECT_EQ(TopDataDeleted(), TopDataMade());
        EXPECT_EQ(ConfigurationAcquires(), ConfigurationReleases());
        EXPECT_EQ(LiveObjects(KVRLiveCategory::Geometry), geometry);
        // An ASSERT, so that the loop below runs only over the expected number of calls.
        ASSERT_EQ(static_cast<int>(RelimitationCalls().size()), row.relimited);
        for (const auto& call : RelimitationCalls()) {
            EXPECT_TRUE(call.destroyed);
            EXPECT_EQ(call.skill, 1);
            EXPECT_EQ(call.wires.size(), 3u);
        }
    }
    ResetFaults();
}

TEST_F(FillClosure, RelimitationTakesEachCurveWithItsSupport)
{
    // The body can stay empty, as the test only compares its address.
    const KVRBody_var supportBody = MakeBody(container_);
    const KVRISpecObject_var b = Open("B", X1, X2);
    Into(1, {Open("A", O, X1), b, Open("C", X2, O)});
    ASSERT_EQ(interface_->SetInnerBoundarySupport(b, WithBody("S", supportBody), 1), S_OK);
    ASSERT_EQ(interface_->AddInnerBoundaryCurve(Curve("E"), -1), S_OK);
    ASSERT_EQ(RelimitationCalls().size(), 1u);
    const auto& call = RelimitationCalls().front();
    // Supports come in the order of the curves, with null for a curve that has none. B is second,
    // so its support body stands between two nulls.
    EXPECT_EQ(call.supports, (std::vector<const void*>{nullptr, supportBody.get(), nullptr}));
    EXPECT_NE(call.data, nullptr);
    EXPECT_EQ(Contours(), "A [B] C | E");
}

TEST_F(FillClosure, AnInvalidToleranceReachesTheCallerAndNothingIsMade)
{
    Into(1, {Open("A", O, X1)});
    SetToleranceInvalid(container_);
    ClearJournal();
    // Taken before the call, to show that no contour was made for E.
    const int inner = LiveInner();
    bool raised = false;
    // Unlike an exception from the intersection or the relimitation, this one passes through
    // AddInnerBoundaryCurve, so the caller has to be ready for it.
    try {
        interface_->AddInnerBoundaryCurve(Curve("E"), -1);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        raised = caught->IsAKindOf("KVRToleranceError") != 0;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(Contours(), "A");
    EXPECT_EQ(LiveInner(), inner);
    // No contour was even asked of the factory, so none had to be undone.
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateFillInnerBoundary"), 0);
    EXPECT_EQ(TopDataMade(), 0);
    EXPECT_EQ(ConfigurationAcquires(), ConfigurationReleases());
}

// --- placement and the edits by position ---

struct Scenario {
    const char* name;
    // Runs before the counts of live and listed contours are taken, so contours made here do not
    // count as made by the call.
    std::function<void(FillInner&)> arrange;
    std::function<HRESULT(const KVRIWFXFill_var&, FillInner&)> act;
    HRESULT result;
    const char* contours;
};

class FillInnerScenarios : public FillInner {};

const KVRMathPoint P0(0, 0, 0), P1(5, 0, 0), P2(5, 5, 0);
using S = FillInner;
void None(S&) {}
void OneA(S& t) { t.Into(1, {t.Named("A")}); }
void AB(S& t) { t.Into(1, {t.Named("A"), t.Named("B")}); }
void ATwoB(S& t)
{
    // The first call makes contour 1. Index 2 is then one past the last contour and makes contour
    // 2.
    t.Into(1, {t.Named("A")});
    t.Into(2, {t.Named("B")});
}
auto Add(const char* name, int index)
{
    // The name and the index are captured by value, because the function kept in the table
    // outlives this call. The pointer stays valid because the rows pass string literals.
    return [name, index](const KVRIWFXFill_var& f, S& t) {
        return f->AddInnerBoundaryCurve(t.Named(name), index);
    };
}

// With n contours, an index from 1 to n picks one, n + 1 makes a new one, -1 leaves the choice to
// the closure check, and other values fail. Positions inside a contour must name an existing
// entry: with two curves, inserting before 3 fails rather than appending.
const Scenario kScenarios[] = {
    {"-1 on none", None, Add("C", -1), S_OK, "C"},
    {"1 on none", None, Add("C", 1), S_OK, "C"},
    {"2 on none", None, Add("C", 2), E_FAIL, ""},
    {"n + 1", OneA, Add("C", 2), S_OK, "A | C"},
    {"n + 2", OneA, Add("C", 3), E_FAIL, "A"},
    {"0", OneA, Add("C", 0), E_FAIL, "A"},
    {"a chosen contour", ATwoB, Add("C", 1), S_OK, "A C | B"},
    {"open: the automatic curve joins", [](S& t) { t.Into(1, {t.WithBody("A", t.WireBody(P0, P1))}); },
     Add("D", -1), S_OK, "A D"},
    {"closed: the automatic curve starts a contour",
     [](S& t) {
         // The bodies are named so that their intersection can be scripted. Two crossings close
         // the contour, so E starts the next one.
         const KVRBody_var a = t.WireBody(P0, P1), d = t.WireBody(P1, P2);
         t.Into(1, {t.WithBody("A", a), t.WithBody("D", d)});
         ScriptIntersection(a, d, {Outcome::Domains, 2});
     },
     Add("E", -1), S_OK, "A D | E"},
    {"last curve removed, its contour too", ATwoB,
     [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundaryCurve(2, 1); }, S_OK, "A"},
    {"last curve kept when its contour cannot leave",
     [](S& t) {
         // A contour goes together with its last curve. When the fill refuses to drop the contour,
         // B has to stay too, or an empty contour would be left in the list.
         ATwoB(t);
         SetRefuseWrites(t.Fill(), "InnerBoundaries", true);
     },
     [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundaryCurve(2, 1); }, E_FAIL, "A | B"},
    {"a curve of two removed", AB,
     [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundaryCurve(1, 1); }, S_OK, "B"},
    {"remove past the end", AB,
     [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundaryCurve(1, 3); }, E_FAIL, "A B"},
    {"remove a contour", ATwoB, [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundary(1); }, S_OK,
     "B"},
    {"remove contour 0", ATwoB, [](const KVRIWFXFill_var& f, S&) { return f->RemoveInnerBoundary(0); },
     E_FAIL, "A | B"},
    {"insert after 1", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveAfter(t.Named("C"), 1, 1); },
     S_OK, "A C B"},
    {"insert after 0", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveAfter(t.Named("C"), 1, 0); },
     E_FAIL, "A B"},
    {"insert before 1", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveBefore(t.Named("C"), 1, 1); },
     S_OK, "C A B"},
    {"insert before n + 1", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveBefore(t.Named("C"), 1, 3); },
     E_FAIL, "A B"},
    {"insert into a missing contour", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveAfter(t.Named("C"), 2, 1); },
     E_FAIL, "A B"},
    {"insert refused",
     [](S& t) {
         AB(t);
         // The refusal is set on the contour, not on the fill, and only after both curves are in.
         SetRefuseWrites(t.Inner(1), "Boundaries", true);
     },
     [](const KVRIWFXFill_var& f, S& t) { return f->InsertInnerBoundaryCurveAfter(t.Named("C"), 1, 1); },
     E_FAIL, "A B"},
    {"replace 2", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->ReplaceInnerBoundaryCurve(t.Named("C"), 1, 2); }, S_OK,
     "A C"},
    {"replace n + 1", AB,
     [](const KVRIWFXFill_var& f, S& t) { return f->ReplaceInnerBoundaryCurve(t.Named("C"), 1, 3); }, E_FAIL,
     "A B"},
    // Nothing stored, nothing made: the contour a call made leaves with it.
    {"Boundaries out of reach, on none",
     [](S&) { SetKeyUnresolvable("WFXFillInnerBoundary", "Boundaries", true); }, Add("C", -1), E_FAIL, ""},
    {"Boundaries out of reach, n + 1",
     [](S& t) {
         // The contour is filled before the fault is set, as filling it needs the same key.
         OneA(t);
         SetKeyUnresolvable("WFXFillInnerBoundary", "Boundaries", true);
     },
     Add("C", 2), E_FAIL, "A"},
    {"a new contour refused",
     [](S& t) {
         OneA(t);
         // The refusal comes from the fill's own list, so the contour made for C cannot be listed
         // and must not stay alive.
         SetRefuseWrites(t.Fill(), "InnerBoundaries", true);
     },
     Add("C", 2), E_FAIL, "A"},
    {"a chosen contour refuses the curve",
     [](S& t) {
         OneA(t);
         // The contour existed before the call, so it stays in the list with its curve although
         // the addition fails.
         SetRefuseWrites(t.Inner(1), "Boundaries", true);
     },
     Add("C", 1), E_FAIL, "A"},
    {"an empty contour added", OneA, [](const KVRIWFXFill_var& f, S&) { return f->AddInnerBoundary(); }, S_OK,
     "A |"},
    {"an empty contour refused",
     [](S& t) {
         OneA(t);
         SetRefuseWrites(t.Fill(), "InnerBoundaries", true);
     },
     [](const KVRIWFXFill_var& f, S&) { return f->AddInnerBoundary(); }, E_FAIL, "A"},
    {"no private factory", [](S& t) { SetServiceOff(t.Store(), IID_KVRIWFXPrivateFactory, true); },
     Add("C", -1), E_FAIL, ""},
    {"the factory makes no contour",
     [](S& t) { kvr::SetCreatorMakesNone(t.Store().get(), "CreateFillInnerBoundary", true); }, Add("C", 1),
     E_FAIL, ""},
};

TEST_F(FillInnerScenarios, PlacementAndEditsByPosition)
{
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        ResetFaults();
        // Drops the curves that earlier rows placed in other fills, so Named makes new ones for
        // this row.
        named_.clear();
        feature_ = Make("WFXFill");
        interface_ = KVRIWFXFill_var(feature_);
        s.arrange(*this);
        // Earlier rows may have left live contours in the container, so only the change from here
        // on is compared.
        const int live = LiveInner();
        const int listed = Count(feature_, "InnerBoundaries");
        EXPECT_EQ(s.act(interface_, *this), s.result);
        // Faults are lifted before reading back, so they bear on the call alone.
        ResetFaults();
        EXPECT_EQ(Contours(), s.contours);
        // A failure leaves no contour behind; a success makes only the one it lists.
        EXPECT_EQ(LiveInner() - live, std::max(0, Count(feature_, "InnerBoundaries") - listed));
    }
    ResetFaults();
}

TEST_F(FillInnerScenarios, CountsAndReadsOnNone)
{
    // Starting from 7 shows that both failing count calls leave the output alone.
    int count = 7;
    EXPECT_EQ(interface_->GetInnerBoundaryCount(count), E_FAIL);
    EXPECT_EQ(interface_->GetInnerBoundaryCurveCount(1, count), E_FAIL);
    EXPECT_EQ(count, 7);
    KVRListValKVRISpecObject_var curves, supports;
    EXPECT_EQ(interface_->GetInnerBoundaryCurves(curves, supports, 1), E_FAIL);
    int position = 7;
    // A curve that is not found is no failure, even when the contour does not exist: the call
    // succeeds with position 0. Only a null curve is refused.
    EXPECT_EQ(interface_->GetInnerBoundaryCurvePosition(Named("A"), 1, position), S_OK);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(interface_->GetInnerBoundaryCurvePosition(nullptr, 1, position), E_FAIL);
    AB(*this);
    EXPECT_EQ(interface_->GetInnerBoundaryCount(count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(interface_->GetInnerBoundaryCurveCount(1, count), S_OK);
    EXPECT_EQ(count, 2);
}

// --- entries: positions, conversions, supports and continuities ---

class FillInnerEntries : public FillInner {
protected:
    void SetUp() override
    {
        FillInner::SetUp();
        a_ = Curve("A"), b_ = Curve("B"), c_ = Curve("C");
        // The three curves go in bare, so each test starts from "A B C" with no boundary made.
        Into(1, {a_, b_, c_});
        inner_ = Inner(1);
        // A belongs to the contour, B to another feature, C to nobody.
        ASSERT_EQ(a_->AddComponent("_FtrList", inner_.get(), "_FtrList"), S_OK);
        // B gets an owner outside the contour, so the tests can tell a curve that a conversion may
        // move from one it must leave where it is.
        other_ = Make("WFXLine", "Other");
        ASSERT_EQ(b_->AddComponent("_FtrList", other_.get(), "_FtrList"), S_OK);
        support_ = Make("WFXPlane", "S");
    }
    void TearDown() override
    {
        // The handles are released before the base class tears down.
        a_ = b_ = c_ = inner_ = other_ = support_ = nullptr;
        FillInner::TearDown();
    }
    // Takes the stored position, null entries included.
    KVRISpecObject_var Entry(int j) const { return Object(inner_, "Boundaries", j); }

    KVRISpecObject_var a_, b_, c_, inner_, other_, support_;
};

TEST_F(FillInnerEntries, ConversionMovesOnlyTheContoursOwnCurve)
{
    // Giving a bare curve a support puts a boundary in its place, and the boundary then holds both
    // the curve and the support.
    EXPECT_EQ(interface_->SetInnerBoundarySupport(a_, support_, 1), S_OK);
    EXPECT_EQ(interface_->SetInnerBoundarySupport(b_, support_, 1), S_OK);
    EXPECT_EQ(Contours(), "[A] [B] C");
    // A belonged to the contour, so it moves under its boundary. B keeps its own owner and is only
    // referred to. The new boundary belongs to the contour.
    EXPECT_EQ(Owner(a_), Entry(1));
    EXPECT_EQ(Owner(b_), other_);
    EXPECT_EQ(Owner(Entry(1)), inner_);
    KVRISpecObject_var read;
    EXPECT_EQ(interface_->GetInnerBoundarySupport(read, 1, 1), S_OK);
    EXPECT_EQ(read, support_);
    KVRListValKVRISpecObject_var curves, supports;
    EXPECT_EQ(interface_->GetInnerBoundaryCurves(curves, supports, 1), S_OK);
    ASSERT_EQ(curves.Size(), 3);
    EXPECT_EQ(curves[1], a_);
    EXPECT_EQ(supports[1], support_);
    // The bare C has a null support, which keeps both lists the same length, so index i means the
    // same curve in each.
    EXPECT_FALSE(supports[3]);
    // A second support rewrites the boundary's; no second boundary.
    const KVRISpecObject_var s2 = Make("WFXPlane", "S2");
    EXPECT_EQ(interface_->SetInnerBoundarySupport(a_, s2, 1), S_OK);
    EXPECT_EQ(Object(Entry(1), "Support"), s2);
    EXPECT_EQ(LiveBoundaries(), 2);
    // The curve is still found where its entry is, and read back through it.
    int position = 0;
    EXPECT_EQ(interface_->GetInnerBoundaryCurvePosition(a_, 1, position), S_OK);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(interface_->GetInnerBoundaryCurve(read, 1, 1), S_OK);
    EXPECT_EQ(read, a_);
    // Null or unknown inputs.
    EXPECT_EQ(interface_->SetInnerBoundarySupport(nullptr, support_, 1), E_FAIL);
    EXPECT_EQ(interface_->SetInnerBoundarySupport(c_, nullptr, 1), E_FAIL);
    // Other is a valid feature but not a curve of this contour, and contour 2 on the next line
    // does not exist.
    EXPECT_EQ(interface_->SetInnerBoundarySupport(other_, support_, 1), E_FAIL);
    EXPECT_EQ(interface_->SetInnerBoundarySupport(c_, support_, 2), E_FAIL);
    EXPECT_EQ(Contours(), "[A] [B] C");
}

TEST_F(FillInnerEntries, PositionsAreStoredOnesPastANullEntry)
{
    Remove(b_); // leaves a null entry at 2
    EXPECT_EQ(Contours(), "A - C");
    int position = 0;
    // C is the second live curve but is stored at 3, and 3 is what comes back.
    EXPECT_EQ(interface_->GetInnerBoundaryCurvePosition(c_, 1, position), S_OK);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(interface_->SetInnerBoundarySupport(c_, support_, 1), S_OK);
    EXPECT_EQ(Contours(), "A - [C]");
    // The position found above goes straight into the removal. A rank of 2 would name the null
    // entry instead of C.
    EXPECT_EQ(interface_->RemoveInnerBoundaryCurve(1, position), S_OK);
    EXPECT_EQ(Contours(), "A -");
}

TEST_F(FillInnerEntries, AConversionThatCannotCompleteLeavesNothing)
{
    // Each fault is a function taking on or off, so the loop can set it for one call and lift it
    // before reading back. The last two concern attributes of the boundary itself.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> faults = {
        {"no private factory", [this](bool on) { SetServiceOff(container_, IID_KVRIWFXPrivateFactory, on); }},
        {"makes none",
         [this](bool on) { kvr::SetCreatorMakesNone(container_.get(), "CreateFillBoundary", on); }},
        {"entry refused", [this](bool on) { SetRefuseWrites(inner_, "Boundaries", on); }},
        {"wire out of reach", [](bool on) { SetKeyUnresolvable("WFXFillBoundary", "BoundaryWire", on); }},
        {"support out of reach", [](bool on) { SetKeyUnresolvable("WFXFillBoundary", "Support", on); }},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        fault(true);
        EXPECT_EQ(interface_->SetInnerBoundarySupport(a_, support_, 1), E_FAIL);
        fault(false);
        // All rows work on the same contour, so a leftover boundary or a changed owner would also
        // upset the rows after it.
        EXPECT_EQ(Contours(), "A B C");
        EXPECT_EQ(LiveBoundaries(), 0);
        EXPECT_EQ(Owner(a_), inner_);
    }
}

TEST_F(FillInnerEntries, SupportAndContinuityEditsNeedABoundaryWithASupport)
{
    // A bare curve: nothing is written on it, whatever it declares.
    const KVRISpecObject_var s2 = Make("WFXPlane", "S2");
    int continuity = 7;
    EXPECT_EQ(interface_->GetInnerBoundaryContinuity(continuity, 1, 1), S_OK);
    // -1 stands for an entry without a boundary. After the conversion below the same call gives 0.
    EXPECT_EQ(continuity, -1);
    EXPECT_EQ(interface_->SetInnerBoundaryContinuity(2, 1, 1), E_FAIL);
    EXPECT_EQ(interface_->RemoveInnerBoundarySupport(1, 1), E_FAIL);
    EXPECT_EQ(interface_->ReplaceInnerBoundarySupport(s2, 1, 1), E_FAIL);
    // The handle starts on a feature, so finding it null shows that the call cleared it, though it
    // returns S_OK.
    KVRISpecObject_var read = s2;
    EXPECT_EQ(interface_->GetInnerBoundarySupport(read, 1, 1), S_OK);
    EXPECT_FALSE(read);
    // The contour has three entries, so position 4 is a failure, unlike a bare curve at a valid
    // position.
    EXPECT_EQ(interface_->GetInnerBoundaryContinuity(continuity, 1, 4), E_FAIL);
    EXPECT_EQ(interface_->GetInnerBoundarySupport(read, 2, 1), E_FAIL);

    ASSERT_EQ(interface_->SetInnerBoundarySupport(a_, support_, 1), S_OK);
    const KVRISpecObject_var boundary = Entry(1);
    EXPECT_EQ(interface_->GetInnerBoundaryContinuity(continuity, 1, 1), S_OK);
    EXPECT_EQ(continuity, 0);
    EXPECT_EQ(interface_->SetInnerBoundaryContinuity(2, 1, 1), S_OK);
    // With the write refused, neither a replacement nor a removal may change the support, which is
    // read back below.
    SetRefuseWrites(boundary, "Support", true);
    EXPECT_EQ(interface_->ReplaceInnerBoundarySupport(s2, 1, 1), E_FAIL);
    EXPECT_EQ(interface_->RemoveInnerBoundarySupport(1, 1), E_FAIL);
    SetRefuseWrites(boundary, "Support", false);
    EXPECT_EQ(Object(boundary, "Support"), support_);
    EXPECT_EQ(interface_->ReplaceInnerBoundarySupport(s2, 1, 1), S_OK);
    EXPECT_EQ(Object(boundary, "Support"), s2);
    // Removing the support keeps the boundary and its continuity; then there is no support to edit.
    EXPECT_EQ(interface_->RemoveInnerBoundarySupport(1, 1), S_OK);
    EXPECT_EQ(StateOf(boundary, "Support"), State::Unvalued);
    EXPECT_EQ(Integer(boundary, "BoundaryContinuity"), 2);
    // The boundary is still there but its support is unset. Replace does not set a first support,
    // so it fails as well and leaves the attribute unset.
    EXPECT_EQ(interface_->RemoveInnerBoundarySupport(1, 1), E_FAIL);
    EXPECT_EQ(interface_->ReplaceInnerBoundarySupport(s2, 1, 1), E_FAIL);
    EXPECT_EQ(StateOf(boundary, "Support"), State::Unvalued);
    EXPECT_EQ(Contours(), "[A] B C");
}

TEST_F(FillInnerEntries, ABoundaryWithoutItsCurveIsListedAsItself)
{
    const KVRISpecObject_var wireless = CreateFeature(container_, "WFXFillBoundary", "W");
    // A boundary passed in as a curve is stored as it is, in the place of B.
    ASSERT_EQ(interface_->ReplaceInnerBoundaryCurve(wireless, 1, 2), S_OK);
    KVRListValKVRISpecObject_var curves, supports;
    EXPECT_EQ(interface_->GetInnerBoundaryCurves(curves, supports, 1), S_OK);
    ASSERT_EQ(curves.Size(), 3);
    // With no wire to stand for it, the entry is listed as the boundary itself, so the list still
    // has one item for each of the three entries, and the position lookup finds it the same way.
    EXPECT_EQ(curves[2], wireless);
    int position = 0;
    EXPECT_EQ(interface_->GetInnerBoundaryCurvePosition(wireless, 1, position), S_OK);
    EXPECT_EQ(position, 2);
    // The handle starts on C to show that reading by position leaves it alone while returning
    // S_OK, so the result alone does not tell a caller that a curve was given.
    KVRISpecObject_var read = c_;
    EXPECT_EQ(interface_->GetInnerBoundaryCurve(read, 1, 2), S_OK);
    EXPECT_EQ(read, c_); // no wire to give
}

} // namespace
