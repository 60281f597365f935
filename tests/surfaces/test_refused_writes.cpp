// Edits of the loft, the blend and the limit surfaces that a refused or unreachable write stops
// part-way: each row arms one fault on a feature the edit writes and expects the failure, every
// attribute the edit writes as it was before the call, no sub-feature made for it left behind, and
// no closing point handed out.

#include "KVRBlendFixture.h"
#include "KVRIWFXExtrude.h"
#include "KVRIWFXLoftPrivate.h"
#include "KVRLoftFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPlatformTestSurfaces.h"
#include "KVRRefusedEdit.h"

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// These names are watched on the loft itself in rows built with Edit. A change left behind in a
// loft attribute missing from this list would go unnoticed, so an edit that starts to write
// another attribute needs its name here. Data held by other features is watched through separate
// entries, as Edit does for couplings and components and the guide row does for its component.
const std::vector<std::string> kLoftData = {"Sections",
                                            "SectionOrientations",
                                            "SectionCouplingPoints",
                                            "StartSectionTangent",
                                            "StartFace",
                                            "StartSectionContinuity",
                                            "StartComputeTang",
                                            "EndSectionTangent",
                                            "EndFace",
                                            "EndSectionContinuity",
                                            "EndComputeTang",
                                            "Spine",
                                            "CalculatedSpine",
                                            "AreaLaw",
                                            "AreaLawTolerance",
                                            "WFXSmoothDeviation",
                                            "WFXSmoothDeviationActivity"};

// Gives the rows their building blocks: Loft plants the starting state, the row then arms its
// fault, and Edit packs the call with the attributes to compare and the types of sub-feature that
// must not remain. The order matters, because planting after the fault is armed could itself be
// refused, and because Edit picks up the list entries that exist when it runs.
class LoftRefusedWritesTest : public KVRLoftFixture {
protected:
    // A new loft with bare sections named by `sections`, orientations and, for each text of
    // `couplings`, a coupling with a point per section.
    std::vector<KVRISpecObject_var> Loft(const std::vector<std::string>& sections,
                                         const std::vector<int>& orientations = {},
                                         const std::vector<std::string>& couplings = {})
    {
        // Replacing both members gives the row a new feature, so a write refusal set on an earlier
        // row's loft does not reach this one. They are set first because the helpers below take no
        // loft argument.
        feature_ = Make("WFXLoft");
        interface_ = KVRIWFXLoft_var(feature_);
        const auto curves = WithSections(sections);
        PlantOrientations(orientations);
        // Each character becomes a point of that name, and couplings are numbered from 1. With
        // {"ab", "cd"}, coupling 1 receives points a and b, and coupling 2 receives c and d, in
        // that order.
        for (std::size_t c = 0; c < couplings.size(); ++c)
            for (const char p : couplings[c])
                EXPECT_EQ(Couplings()->SetCouplingPoint(static_cast<int>(c) + 1, 0, Curve(std::string(1, p))),
                          S_OK);
        // The curves come back in the order of the names, so for {"A", "B", "C"} a row takes
        // curves[0] as the first section and curves[2] as the last.
        return curves;
    }
    // The loft's edit `call`, watching the loft's data, its couplings' points and its components'.
    KVRRefusedEdit Edit(std::function<HRESULT(KVRIWFXLoft&)> call, std::vector<std::string> madeTypes = {})
    {
        // The interface is captured by value, so the call stays tied to this row's loft even after
        // a later Loft call has replaced interface_.
        KVRRefusedEdit edit{[call, loft = interface_] { return call(*loft); },
                            E_FAIL,
                            {{feature_, kLoftData}},
                            std::move(madeTypes)};
        // Positions count from 1, and those without an object are skipped. The entries are
        // gathered before the call, so what the call itself creates is not among them; the made
        // types cover that. One set of names serves both lists, although a coupling keeps its
        // points in CouplingPoints and a component keeps its point in SectionPoint.
        for (const char* list : {"SectionCouplingPoints", "Sections"})
            for (int i = 1; i <= Count(feature_, list); ++i)
                if (const KVRISpecObject_var entry = Object(feature_, list, i))
                    edit.watched.push_back(
                        {entry, {"CouplingPoints", "SectionCurve", "SectionPoint", "GuideTangent"}});
        return edit;
    }
    // The closing point of `curve`, which must not be handed out.
    KVRRefusedEdit ClosingPointEdit(const KVRISpecObject_var& curve)
    {
        // The curve is captured by value because the call runs after the row's set-up has
        // returned. Neither a new point nor a new section component may be left once the closing
        // point could not be stored.
        return Edit(
            [curve](KVRIWFXLoft& loft) {
                return NothingHandedOut([&](KVRISpecObject_var& p, int& c) {
                    return loft.SetCurveWithClosingPoint(curve, p, c);
                });
            },
            {"WFXPoint", "WFXLoftSection"});
    }
    KVRISpecObject_var Closed(const std::string& name)
    {
        const KVRISpecObject_var curve = Curve(name);
        ScriptClosedWire(curve, 7);
        return curve;
    }
    KVRISpecObject_var Face(const std::string& name)
    {
        // A face here is an ordinary test curve scripted with higher dimension 2, which is what
        // makes the loft's section edits take it as a face and derive a boundary from it.
        const KVRISpecObject_var face = Curve(name);
        ScriptHigherDimension(face, 2);
        return face;
    }
    // The closing point `call` is given to fill, which must stay empty.
    static HRESULT NothingHandedOut(const std::function<HRESULT(KVRISpecObject_var&, int&)>& call)
    {
        // Both outputs start empty, so anything found in them after the call was put there by the
        // call. The checks are EXPECT rather than ASSERT because the result must still be returned
        // for the caller to compare, and ASSERT only works in functions that return void.
        KVRISpecObject_var point = nullptr;
        int closure = 0;
        const HRESULT hr = call(point, closure);
        EXPECT_FALSE(point) << "a closing point not stored is not handed out";
        EXPECT_EQ(closure, 0);
        return hr;
    }
};

TEST_F(LoftRefusedWritesTest, TheFailureAndTheStateBeforeTheCall)
{
    // Each row pairs a name with a lambda that plants the state, arms the fault and returns the
    // edit without running it. The set-up's local variables are gone by the time the edit is
    // called, so the inner lambdas must capture curves, points and faces by value; a reference
    // capture there would dangle.
    KVRExpectRefused(
        container_,
        {
            {"closing point of a bare section, its entry refused",
             [&] {
                 const KVRISpecObject_var curve = Closed("C");
                 Loft({"A"});
                 // The curve becomes the second section, after A, and stays a bare entry of
                 // Sections. Refusing that list therefore blocks the change of the entry that
                 // storing a closing point would need.
                 EXPECT_EQ(interface_->InsertSection(curve, 1, nullptr), S_OK);
                 SetRefuseWrites(feature_, "Sections", true);
                 return ClosingPointEdit(curve);
             }},
            {"closing point of a component, its point refused",
             [&] {
                 const KVRISpecObject_var curve = Closed("C");
                 Loft({"A"});
                 EXPECT_EQ(interface_->InsertSection(curve, 1, nullptr), S_OK);
                 // Giving the section a point first turns its entry into a component, which is
                 // what position 2 of Sections then holds. The fault can so be put on the
                 // component's own SectionPoint, and the former point P must survive.
                 EXPECT_EQ(interface_->SetSectionPoint(curve, Curve("P")), S_OK);
                 SetRefuseWrites(Object(feature_, "Sections", 2), "SectionPoint", true);
                 return ClosingPointEdit(curve);
             }},
            {"insertion after a section, its orientation refused",
             [&] {
                 // With three orientations and a coupling of three points, inserting N after A
                 // concerns the sections, the orientations and the coupling together. Neighbouring
                 // orientations differ, so a list left shifted by one place shows up in the
                 // comparison.
                 const auto curves = Loft({"A", "B", "C"}, {1, -1, 1}, {"abc"});
                 SetRefuseWrites(feature_, "SectionOrientations", true);
                 const KVRISpecObject_var inserted = Curve("N");
                 return Edit([inserted, a = curves[0]](
                                 KVRIWFXLoft& loft) { return loft.InsertSection(inserted, 2, a); },
                             {"WFXCouplingPoint"});
             }},
            {"insertion, the second coupling's placeholder refused",
             [&] {
                 // Only the second coupling refuses, so the first may already have received its
                 // placeholder. That coupling must hold just a and b again, and no coupling point
                 // made for the insertion may remain.
                 Loft({"A", "B"}, {}, {"ab", "cd"});
                 SetRefuseWrites(Object(feature_, "SectionCouplingPoints", 2), "CouplingPoints", true);
                 const KVRISpecObject_var inserted = Curve("N");
                 return Edit(
                     [inserted](KVRIWFXLoft& loft) { return loft.InsertSection(inserted, 1, nullptr); },
                     {"WFXCouplingPoint"});
             }},
            {"removal of the last section, its coupling point refused",
             [&] {
                 const auto curves = Loft({"A", "B", "C"}, {1, -1, 1}, {"abc"});
                 // C is the last section, so the loft's end data goes with it. A face and a
                 // compute-tangent value are planted to give the removal something to clear and
                 // the comparison something to miss if they are not put back.
                 PlantObject(feature_, "EndFace", Curve("EF"));
                 PlantInteger(feature_, "EndComputeTang", 1);
                 SetRefuseWrites(Object(feature_, "SectionCouplingPoints", 1), "CouplingPoints", true);
                 return Edit([c = curves[2]](KVRIWFXLoft& loft) { return loft.RemoveSection(c); });
             }},
            {"removal of the first of two, the end data's move refused",
             [&] {
                 // Removing A leaves B as the only section, so the end data has to move to the
                 // start. The two sides are planted differently to expose a partial move: the
                 // start has value 1 and no tangent, the end has value 2 and tangent ET. A start
                 // value of 2 or a start tangent after the call would mean that the move was not
                 // undone.
                 const auto curves = Loft({"A", "B"}, {-1, 1});
                 PlantObject(feature_, "StartFace", Curve("SF"));
                 PlantInteger(feature_, "StartComputeTang", 1);
                 PlantObject(feature_, "EndFace", Curve("EF"));
                 PlantObject(feature_, "EndSectionTangent", Curve("ET"));
                 PlantInteger(feature_, "EndComputeTang", 2);
                 SetRefuseWritesFrom(feature_, "StartComputeTang", 1);
                 return Edit([a = curves[0]](KVRIWFXLoft& loft) { return loft.RemoveSection(a); });
             }},
            {"empty sections, the second removal refused",
             [&] {
                 // Orientations exist for positions 1 and 2 only. The empty component at position
                 // 2 therefore has an orientation to remove, while the one at 4 has none, which
                 // lets one removal go through before the refused orientation write stops the
                 // other.
                 Loft({"A", "B", "C"}, {1, -1});
                 PlantObject(feature_, "Sections", Make("WFXLoftSection"), 2);
                 PlantObject(feature_, "Sections", Make("WFXLoftSection"), 4);
                 SetRefuseWrites(feature_, "SectionOrientations", true);
                 // The loft argument is ignored because this edit belongs to the private
                 // interface, which is obtained from the same feature.
                 return Edit([loft = feature_](KVRIWFXLoft&) {
                     return KVRIWFXLoftPrivate_var(loft)->RemoveEmptySections();
                 });
             }},
            {"tangent of the last section, its compute-tangent value refused",
             [&] {
                 // B is the last of two sections, so its tangent is stored in the end attributes,
                 // and the fault sits on one of those. The tangent T must not stay behind without
                 // its compute-tangent value.
                 const auto curves = Loft({"A", "B"});
                 SetRefuseWrites(feature_, "EndComputeTang", true);
                 const KVRISpecObject_var tangent = Curve("T");
                 return Edit([b = curves[1], tangent](KVRIWFXLoft& loft) {
                     return loft.SetSectionTangent(b, tangent, 2);
                 });
             }},
            {"tangent cleared, its continuity refused",
             [&] {
                 const auto curves = Loft({"A", "B"});
                 // A tangent and a continuity of 2 are planted so that clearing has real data to
                 // remove. With the continuity refused, the tangent must be back as well.
                 PlantObject(feature_, "StartSectionTangent", Curve("T"));
                 PlantInteger(feature_, "StartSectionContinuity", 2);
                 SetRefuseWrites(feature_, "StartSectionContinuity", true);
                 return Edit([a = curves[0]](KVRIWFXLoft& loft) { return loft.ClearSectionTangent(a); });
             }},
            {"orientation past the list's end, the value refused after the fill",
             [&] {
                 // The list holds one orientation but C is the third section, so the list has to
                 // be lengthened before -1 can be stored for C. The fault lets that filling
                 // succeed, and the added entries must be gone again afterwards.
                 const auto curves = Loft({"A", "B", "C"}, {1});
                 SetRefuseWritesFrom(feature_, "SectionOrientations", 3);
                 return Edit(
                     [c = curves[2]](KVRIWFXLoft& loft) { return loft.SetSectionOrientation(c, -1); });
             }},
            {"face added as the last section, its face refused",
             [&] {
                 // The coupling with one point makes the insertion need a placeholder too, so
                 // three types of sub-feature can be created here: the extract and the boundary
                 // for the face, and the coupling point.
                 Loft({"A"}, {}, {"a"});
                 SetRefuseWrites(feature_, "EndFace", true);
                 const KVRISpecObject_var face = Face("F");
                 return Edit(
                     [face](KVRIWFXLoft& loft) {
                         KVRISpecObject_var boundary;
                         const HRESULT hr = NothingHandedOut([&](KVRISpecObject_var& p, int& c) {
                             return loft.AddSection(face, boundary, p, c, 1, nullptr);
                         });
                         // The boundary is one more output of this edit that NothingHandedOut
                         // knows nothing about, so it is checked here.
                         EXPECT_FALSE(boundary);
                         return hr;
                     },
                     {"WFXExtract", "WFXBoundary", "WFXCouplingPoint"});
             }},
            {"face replacing the last section, its compute-tangent value refused",
             [&] {
                 // A replacement keeps the number of sections and this loft has no couplings, so
                 // no coupling point is listed among the made types, unlike in the row that adds a
                 // face.
                 const auto curves = Loft({"A", "B"});
                 SetRefuseWrites(feature_, "EndComputeTang", true);
                 const KVRISpecObject_var face = Face("F");
                 return Edit(
                     [b = curves[1], face](KVRIWFXLoft& loft) {
                         KVRISpecObject_var boundary, point;
                         int closure = 0;
                         const HRESULT hr = loft.ReplaceSection(b, face, boundary, point, closure);
                         EXPECT_FALSE(boundary);
                         return hr;
                     },
                     {"WFXExtract", "WFXBoundary"});
             }},
            {"tangent of a guide component, its continuity refused",
             [&] {
                 Loft({"A"});
                 const KVRISpecObject_var guide = Curve("G");
                 // The guide needs a tangent before the fault is armed, because that is what makes
                 // entry 1 of Guides a component with a continuity of its own. The call then tries
                 // to replace T by U with continuity 3, and T must still be there afterwards.
                 EXPECT_EQ(interface_->InsertGuide(guide, 1, nullptr), S_OK);
                 EXPECT_EQ(interface_->SetGuideTangent(guide, Curve("T")), S_OK);
                 const KVRISpecObject_var component = Object(feature_, "Guides", 1);
                 SetRefuseWrites(component, "GuideContinuity", true);
                 KVRRefusedEdit edit = Edit([guide, tangent = Curve("U")](KVRIWFXLoft& loft) {
                     return loft.SetGuideTangent(guide, tangent, 3);
                 });
                 // Edit looks only at the entries of SectionCouplingPoints and Sections, so the
                 // guide's component has to be added by hand.
                 edit.watched.push_back({component, {"GuideCurve", "GuideTangent", "GuideContinuity"}});
                 return edit;
             }},
            {"user spine, its kind refused",
             [&] {
                 Loft({"A"});
                 SetRefuseWrites(feature_, "CalculatedSpine", true);
                 const KVRISpecObject_var spine = Curve("S");
                 return Edit([spine](KVRIWFXLoft& loft) { return loft.SetSpine(1, spine); });
             }},
            {"area law, the law refused after its default tolerance",
             [&] {
                 Loft({"A"});
                 SetRefuseWrites(feature_, "AreaLaw", true);
                 const KVRIKpvLaw_var law(MakeLaw(container_));
                 return Edit([law](KVRIWFXLoft& loft) { return loft.SetAreaLaw(law); });
             }},
            {"smoothing activity, its new deviation refused",
             [&] {
                 // Setting the activity on a loft without a deviation creates one, a KvpLength,
                 // which must not remain when the loft refuses it.
                 Loft({"A"});
                 SetRefuseWrites(feature_, "WFXSmoothDeviation", true);
                 return Edit([](KVRIWFXLoft& loft) { return loft.SetSmoothDeviationActivity(FALSE); },
                             {"KvpLength"});
             }},
            {"extrusion dimension limit, its type refused after the up-to element went",
             [&] {
                 // The feature is an extrusion rather than a loft, so the edit is filled in
                 // directly: the call, the expected result, the watched attributes and the made
                 // types, of which there are none. The planted up-to element must be back once the
                 // limit type has been refused.
                 const KVRISpecObject_var extrude = Make("WFXExtrude");
                 PlantObject(extrude, "FirstUpto", Curve("U"));
                 SetRefuseWrites(extrude, "FirstLimitType", true);
                 return KVRRefusedEdit{
                     [extrude] { return KVRIWFXExtrude_var(extrude)->SetFirstLimitType(1); },
                     E_FAIL,
                     {{extrude, {"FirstUpto", "FirstLimitType"}}},
                     {}};
             }},
        });
}

// Does for the blend what the loft fixture does for the loft. A blend's curves, points and
// tensions live on two separate limit features, so Edit must run after Fresh to watch the limits
// of the row's own blend.
class BlendRefusedWritesTest : public KVRBlendFixture {
protected:
    // The blend's edit `call`, watching the blend's data and its limits'.
    KVRRefusedEdit Edit(std::function<HRESULT(KVRIWFXBlend&)> call, std::vector<std::string> madeTypes = {})
    {
        // Both limits are watched even when the edit names just one, so a write that lands on the
        // wrong side is caught too.
        const std::vector<std::string> limitData = {"Curve", "Point", "TensionType", "TensionValues"};
        return KVRRefusedEdit{[call, blend = interface_] { return call(*blend); },
                              E_FAIL,
                              {{feature_, {"Coupling", "Spine", "LimitCouplingPoints"}},
                               {LimitOf(1), limitData},
                               {LimitOf(2), limitData}},
                              std::move(madeTypes)};
    }
    // A new blend with its two limits, for a row's switches not to reach the next row.
    void Fresh()
    {
        feature_ = Make("WFXBlend");
        interface_ = KVRIWFXBlend_var(feature_);
        FreshLimits();
    }
    void WithCouplings(int count)
    {
        // ASSERT needs a function returning void and leaves only this helper when it fails; the
        // row that called it carries on.
        for (int c = 1; c <= count; ++c)
            ASSERT_EQ(Couplings()->CreateCoupling(0), S_OK);
    }
};

TEST_F(BlendRefusedWritesTest, TheFailureAndTheStateBeforeTheCall)
{
    KVRExpectRefused(
        container_,
        {
            {"closed curve, its closing point refused",
             [&] {
                 Fresh();
                 // The former curve shows whether the limit gets its old curve back after the new
                 // one was written and its closing point refused. The point made for the closed
                 // curve must be gone as well.
                 PlantObject(LimitOf(2), "Curve", Curve("Former"));
                 SetRefuseWrites(LimitOf(2), "Point", true);
                 const KVRISpecObject_var closed = Curve("Closed");
                 ScriptClosedWire(closed, 7);
                 return Edit(
                     [closed](KVRIWFXBlend& blend) {
                         KVRISpecObject_var point;
                         int indicator = 0;
                         const HRESULT hr = blend.SetCurveWithClosingPoint(2, closed, point, indicator);
                         EXPECT_FALSE(point) << "not handed out";
                         return hr;
                     },
                     {"WFXPoint"});
             }},
            {"open curve, the former closing point's removal refused",
             [&] {
                 Fresh();
                 PlantObject(LimitOf(1), "Curve", Curve("Former"));
                 // An open curve has no closing point, so P has to be removed when the curve
                 // changes, and that removal is where the fault strikes. Both the former curve and
                 // P must remain.
                 PlantObject(LimitOf(1), "Point", Curve("P"));
                 SetRefuseWrites(LimitOf(1), "Point", true);
                 const KVRISpecObject_var open = Curve("Open");
                 return Edit([open](KVRIWFXBlend& blend) {
                     KVRISpecObject_var point;
                     int indicator = 0;
                     return blend.SetCurveWithClosingPoint(1, open, point, indicator);
                 });
             }},
            {"coupling mode 5, the couplings' removal refused",
             [&] {
                 Fresh();
                 // Two couplings and mode 2 are planted so that a switch to mode 5 has something
                 // to undo: the mode must read 2 and both couplings must still be listed.
                 WithCouplings(2);
                 PlantInteger(feature_, "Coupling", 2);
                 SetRefuseWrites(feature_, "LimitCouplingPoints", true);
                 return Edit([](KVRIWFXBlend& blend) { return blend.SetCouplingMode(5); });
             }},
            {"coupling mode 6, the spine's removal refused",
             [&] {
                 Fresh();
                 // The blend has a coupling as well as a spine, so the comparison also shows
                 // whether the coupling list survives when the spine cannot be removed.
                 WithCouplings(1);
                 PlantObject(feature_, "Spine", Curve("S"));
                 SetRefuseWrites(feature_, "Spine", true);
                 return Edit([](KVRIWFXBlend& blend) { return blend.SetCouplingMode(6); });
             }},
            {"spine, its coupling mode refused",
             [&] {
                 Fresh();
                 // Setting a spine also writes the coupling mode, so refusing the mode must leave
                 // the blend without the new spine.
                 SetRefuseWrites(feature_, "Coupling", true);
                 const KVRISpecObject_var spine = Curve("S");
                 return Edit([spine](KVRIWFXBlend& blend) { return blend.SetSpine(spine); });
             }},
            {"coupling point on a blend without couplings, the new coupling's points out of reach",
             [&] {
                 Fresh();
                 // The fault is set by type and key rather than on a feature, because the coupling
                 // it concerns does not exist until the call creates it.
                 SetKeyUnresolvable("WFXCoupling", "CouplingPoints", true);
                 const KVRISpecObject_var point = Curve("P");
                 return Edit(
                     [tie = Couplings(), point](KVRIWFXBlend&) { return tie->SetCouplingPoint(1, 0, point); },
                     {"WFXCoupling"});
             }},
            {"tension values, the second value refused",
             [&] {
                 Fresh();
                 SetRefuseWritesFrom(LimitOf(1), "TensionValues", 2);
                 return Edit(
                     [](KVRIWFXBlend& blend) {
                         // The first value, 0.5, can be stored before 2.0 is refused. The limit
                         // must end with the tension data it had before, and no KvpReal made for
                         // either value may remain.
                         KVRRawColldouble values;
                         values.Append(0.5);
                         values.Append(2.0);
                         return blend.SetTensionValues(1, 3, values);
                     },
                     {"KvpReal"});
             }},
        });
}

} // namespace
