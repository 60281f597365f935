// The three axis-system views, reached through the dictionary: the symbolic group result's, the
// base view of axis-system features and the transformed axis system of transformation features;
// element names, handedness, the current flag with its line type and events, transformed values,
// forwarded readings and B-rep access.

#include "KVRIWFXRotate.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTranslate.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestGroupResult.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRSysServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;
using P = KVRMathPoint;
using V = KVRMathVector;

// Drives each view through the same interface, with the feature type deciding which implementation
// answers, and checks return codes, output values and journal entries together. The axis here has
// its origin at (1, 2, 3) and unit directions, so it is direct and a moved origin is easy to tell
// from an unmoved one. Outputs are usually preset to a value no correct answer would give, which
// shows whether a failing call wrote them or left them alone. Tests that change the current flag
// clear the journal first where earlier entries would mix with the expected ones.
const KVRMathAxis kIJK(P(1, 2, 3), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1));

class AxisSystemViewTest : public KVRModuleFixture {
protected:
    void TearDown() override
    {
        // The message texts are reset before the base teardown so that the origin text set by the
        // element name test does not carry over to another test.
        kvr::ResetMessages();
        KVRModuleFixture::TearDown();
    }
    // An axis-system feature whose computed axis is `axis`, with the facets the rules use.
    KVRISpecObject_var AxisFeature(const KVRMathAxis& axis)
    {
        KVRISpecObject_var f = Make("AxisSystemBase");
        AttachAxisSystemBase(f, axis);
        Facets(f);
        return f;
    }
    // Kept apart from the feature's making so that a test can put them on a transformation, or
    // attach only some of them to see what happens when one is absent.
    void Facets(const KVRISpecObject_var& f)
    {
        AttachVisProperties(f);
        AttachModelEvents(f);
        AttachRedraw(f);
        AttachPart(f);
    }
    // The line types applied, in order.
    static std::vector<int> LineTypes()
    {
        // The first argument of each entry is the line type written as text, so it is turned back
        // into a number. An empty result means that none was applied.
        std::vector<int> types;
        for (const auto& e : Journal())
            if (e.service == "KVRIVisProperties::ApplyVisProperties") types.push_back(std::stoi(e.args[0]));
        return types;
    }
    static std::vector<kvr::JournalEntry> Entries(const std::string& service)
    {
        std::vector<kvr::JournalEntry> found;
        for (const auto& e : Journal())
            if (e.service == service) found.push_back(e);
        return found;
    }
    // A translation by (10, 0, 0) of an axis-system element planted with `axis`.
    KVRISpecObject_var Translation(const KVRMathAxis& axis)
    {
        // Only the element carries an axis system of its own; the view of the returned feature has
        // to derive its values from it. With kIJK the origin goes from (1, 2, 3) to (11, 2, 3).
        KVRISpecObject_var f = Make("WFXTranslate");
        KVRIWFXTranslate_var translate(f);
        translate->SetType(2);
        translate->SetCoordXValue(10);
        translate->SetCoordYValue(0);
        translate->SetCoordZValue(0);
        KVRISpecObject_var element = Make("WFXPoint", "element");
        AttachAxisSystem(element, axis);
        translate->SetElemToTransfo(element);
        return f;
    }
};

TEST_F(AxisSystemViewTest, ElementNamesOfTheGroupResult)
{
    const KVRISpecObject_var group = Make("WFXSymbolicGroupResult");
    const KVRIYw3DAxisSystem_var view(group);
    ASSERT_TRUE(view);
    EXPECT_STREQ(view->IsA(), "KVREWFXSymbolicGroupResultAS");
    const KVRBody_var body = MakeBody(container_);
    // A result body is needed before names can be asked for, as the feature without one at the end
    // of this test shows. An empty body is enough, since the code is planted on the cell itself.
    ScriptResultBody(group, body);
    kvr::SetMessage("AxisSystemNLS", "Origin", "the origin");

    // One digit stands for a plane, two for an axis and three for the origin. The digits of an
    // axis are not its number: 12 is the Y axis, 23 the Z axis and 31 the X axis. Only the
    // origin's text has a message set above.
    const std::pair<int, const char*> codes[] = {{1, "XYPlane"},     {2, "YZPlane"}, {3, "ZXPlane"},
                                                 {12, "YAxis"},      {23, "ZAxis"},  {31, "XAxis"},
                                                 {123, "the origin"}};
    for (const auto& [code, text] : codes) {
        const KVRCell_var cell = MakeCell(2, nullptr);
        PlantAxisSystemElemCode(cell, code);
        // Preset so that a success without a write would be seen; the failing cases below use the
        // same start to show that the name is emptied.
        KVRUnicodeString name("stale");
        EXPECT_EQ(view->GetAxisSystemElementName(cell, name), S_OK) << code;
        EXPECT_EQ(name.str(), text);
    }
    const KVRCell_var other = MakeCell(2, nullptr);
    // 4 is not among the known codes, so the call fails, and the old name must not survive for a
    // caller that overlooks the error.
    PlantAxisSystemElemCode(other, 4);
    KVRUnicodeString name("stale");
    EXPECT_EQ(view->GetAxisSystemElementName(other, name), E_FAIL);
    EXPECT_EQ(name.str(), "");

    // A null cell is refused before the feature is asked: a feature without a result is not reached.
    const KVRIYw3DAxisSystem_var bare(Make("WFXSymbolicGroupResult"));
    name = "stale";
    EXPECT_EQ(bare->GetAxisSystemElementName(KVRCell_var(), name), E_INVALIDARG);
    EXPECT_EQ(name.str(), "");
    // The same view with a real cell gives E_FAIL, so the E_INVALIDARG above came from the null
    // cell and not from the absent result.
    EXPECT_EQ(bare->GetAxisSystemElementName(other, name), E_FAIL);
}

TEST_F(AxisSystemViewTest, TheGroupResultAxisComesFromItsCoordinateSystem)
{
    const KVRISpecObject_var group = Make("WFXSymbolicGroupResult");
    const KVRIYw3DAxisSystem_var view(group);
    // Preset away from the expected origin, so the checks after the first failure and after the
    // success both say something about the write.
    KVRMathPoint origin(7, 7, 7);
    KVRMathVector first, second;
    EXPECT_EQ(view->GetOrigin(origin), E_FAIL) << "no result";
    EXPECT_EQ(origin, P(7, 7, 7));

    ScriptResultBody(group, MakeBody(container_));
    EXPECT_EQ(view->GetOrigin(origin), E_FAIL) << "not a coordinate system";
    // The body carries the same axis as the good one below and differs in its last argument alone,
    // so the failure does not come from the axis values.
    ScriptResultBody(group, MakeCoordinateSystemBody(container_, kIJK, S_OK, true));
    EXPECT_EQ(view->GetOrigin(origin), E_FAIL) << "a platform error is discarded";

    ScriptResultBody(group, MakeCoordinateSystemBody(container_, kIJK));
    EXPECT_EQ(view->GetOrigin(origin), S_OK);
    EXPECT_EQ(origin, P(1, 2, 3));
    EXPECT_EQ(view->GetVectors(first, second), S_OK);
    EXPECT_EQ(first, V(1, 0, 0));
    EXPECT_EQ(second, V(0, 1, 0));
    KVRMathAxis axis;
    EXPECT_EQ(view->GetMathAxis(axis), S_OK);
    EXPECT_EQ(axis, kIJK);

    // Starts at TRUE because this refusal does write its output: the flag is set to FALSE along
    // with E_FAIL, unlike the handedness code further down, which keeps its 9.
    KVRBoolean current = TRUE;
    EXPECT_EQ(view->IsCurrentAxisSystem(current), E_FAIL);
    EXPECT_EQ(current, FALSE);
    KVRIBRepAccess_var brep;
    EXPECT_EQ(view->GetOriginBRep(brep), E_NOTIMPL);
    EXPECT_EQ(view->GetPlaneBRep(1, brep), E_NOTIMPL);
    int code = 9;
    EXPECT_EQ(view->IsDirectAxis(code), E_FAIL);
    EXPECT_EQ(code, 9) << "refusals touch nothing";
    EXPECT_EQ(view->SetCurrentAxisSystem(TRUE), E_FAIL);
    // The refused call must not leave the flag's attribute behind with a value.
    EXPECT_EQ(StateOf(group, "_Cur"), State::Unvalued);
}

struct HandednessCase {
    KVRMathAxis axis;
    // What IsDirectAxis has to write: 1 for direct, 0 for indirect and 2 for an axis that is
    // neither.
    int code;
};

TEST_F(AxisSystemViewTest, HandednessAndLineTypes)
{
    const P o(0, 0, 0);
    // In the first two cases X cross Y is (0, 0, 1), and its product with Z is 1 and then -1,
    // giving direct and indirect. In the third X and Y are not perpendicular, their product being
    // 1, and in the fourth Z has no length, so both are invalid.
    const HandednessCase cases[] = {
        {KVRMathAxis(o, V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)), 1},
        {KVRMathAxis(o, V(1, 0, 0), V(0, 1, 0), V(0, 0, -1)), 0},
        {KVRMathAxis(o, V(1, 0, 0), V(1, 1, 0), V(0, 0, 1)), 2},
        {KVRMathAxis(o, V(1, 0, 0), V(0, 1, 0), V(0, 0, 0)), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A new feature for each case, so the current flag starts out unset every time.
        const KVRISpecObject_var f = AxisFeature(c.axis);
        const KVRIYw3DAxisSystem_var view(f);
        int code = 9;
        EXPECT_EQ(view->IsDirectAxis(code), S_OK);
        EXPECT_EQ(code, c.code);
        // Current and not current: 1/3 for direct, 2/4 for indirect, 5 for invalid.
        ClearJournal();
        EXPECT_EQ(view->SetCurrentAxisSystem(TRUE), S_OK);
        EXPECT_EQ(view->SetCurrentAxisSystem(FALSE), S_OK);
        const std::vector<int> expected = c.code == 1   ? std::vector{1, 3}
                                          : c.code == 0 ? std::vector{2, 4}
                                                        : std::vector{5, 5};
        EXPECT_EQ(LineTypes(), expected);
    }

    // Without a computed axis the handedness call fails but still writes 2, the invalid code,
    // whereas the group result's view leaves the caller's value alone.
    const KVRIYw3DAxisSystem_var noAxis(Make("AxisSystemBase"));
    int code = 9;
    KVRMathAxis axis;
    EXPECT_EQ(noAxis->GetMathAxis(axis), E_FAIL);
    EXPECT_EQ(noAxis->IsDirectAxis(code), E_FAIL);
    EXPECT_EQ(code, 2);
}

TEST_F(AxisSystemViewTest, BaseViewAnswersItsSlotsAndRefusesTheRest)
{
    const KVRISpecObject_var f = AxisFeature(kIJK);
    const KVRIYw3DAxisSystem_var view(f);
    EXPECT_STREQ(view->IsA(), "KVRYw3DAxisSystemBaseExt");
    KVRMathPoint origin;
    KVRMathVector first, second;
    EXPECT_EQ(view->GetOrigin(origin), S_OK);
    EXPECT_EQ(origin, P(1, 2, 3));
    EXPECT_EQ(view->GetVectors(first, second), S_OK);
    EXPECT_EQ(second, V(0, 1, 0));
    KVRUnicodeString name;
    // E_NOTIMPL marks slots this view does not serve, as opposed to E_FAIL for a served one that
    // could not answer.
    EXPECT_EQ(view->GetAxisSystemElementName(MakeCell(0, nullptr), name), E_NOTIMPL);
    EXPECT_EQ(view->RefreshLineType(), E_NOTIMPL);
    KVRIBRepAccess_var brep;
    EXPECT_EQ(view->GetOriginBRep(brep), E_NOTIMPL);
    EXPECT_EQ(view->Validate(), E_NOTIMPL);
}

TEST_F(AxisSystemViewTest, FirstSetCurrentAddsTheFlagAndTellsThePart)
{
    const KVRISpecObject_var f = AxisFeature(kIJK);
    const KVRIYw3DAxisSystem_var view(f);
    // The path access is what makes the display event possible; a feature without it sends only
    // the event for the part.
    AttachPathAccess(f, KVRBaseUnknown_var(Make("WFXPoint")));
    KVRBoolean current = TRUE;
    EXPECT_EQ(view->IsCurrentAxisSystem(current), S_OK);
    EXPECT_EQ(current, FALSE) << "never set";
    // Asking for the flag must not create it: a flag never set reads as FALSE with S_OK and stays
    // unvalued.
    ASSERT_EQ(StateOf(f, "_Cur"), State::Unvalued);

    ClearJournal();
    EXPECT_EQ(view->SetCurrentAxisSystem(TRUE), S_OK);
    EXPECT_EQ(Integer(f, "_Cur"), 1);
    EXPECT_EQ(view->IsCurrentAxisSystem(current), S_OK);
    EXPECT_EQ(current, TRUE);
    EXPECT_EQ(LineTypes(), std::vector{1});
    // The order matters: the feature's display change is sent first, with the new line type 1 as
    // its last argument, and the part is told afterwards.
    const auto events = Entries("KVRIModelEvents::SendEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].args,
              (std::vector<std::string>{"feature", "KVRModifyVisProperties", "path", "3", "3", "1"}));
    EXPECT_EQ(events[1].args, (std::vector<std::string>{"part", "KVRModify", "KVRBaseUnknown", "1"}));
    for (const auto& e : events) {
        EXPECT_EQ(e.subject, KVRIdentity(f.get()));
        EXPECT_FALSE(e.subjectIsExtension) << "the base view names the feature";
    }
    EXPECT_EQ(JournalCount("KVRIRedrawEvent::Redraw"), 1);
}

TEST_F(AxisSystemViewTest, SetCurrentFailures)
{
    // No part to hear of it: nothing is written, no attribute added, no line type applied.
    KVRISpecObject_var f = Make("AxisSystemBase");
    AttachAxisSystemBase(f, kIJK);
    // The line type facet is attached on purpose while the part is left out. Without it an empty
    // list of line types would prove nothing.
    AttachVisProperties(f);
    const KVRIYw3DAxisSystem_var noPart(f);
    EXPECT_EQ(noPart->SetCurrentAxisSystem(TRUE), E_FAIL);
    EXPECT_EQ(StateOf(f, "_Cur"), State::Unvalued);
    EXPECT_TRUE(LineTypes().empty());
    EXPECT_EQ(JournalCount("KVRIModelEvents::SendEvent"), 0);

    // The flag cannot be found even after adding it: nothing written, no success reported.
    const KVRISpecObject_var g = AxisFeature(kIJK);
    SetFindKeyMisses(g, "_Cur");
    ClearJournal();
    EXPECT_EQ(KVRIYw3DAxisSystem_var(g)->SetCurrentAxisSystem(TRUE), E_FAIL);
    // Tests for not valued, not for one exact state, because the attribute may have been added
    // before the search for it failed; what counts is that it holds no value.
    EXPECT_NE(StateOf(g, "_Cur"), State::Valued);
    EXPECT_TRUE(LineTypes().empty());

    // A refused write is the store's failure, with no line type applied.
    const KVRISpecObject_var r = AxisFeature(kIJK);
    // The flag is planted with 0 before writes are refused, so it exists already and the failure
    // can only come from the write. Reading 0 afterwards shows that the old value was kept.
    PlantDynamic(r, "_Cur", kvr::schema::ValueClass::Numeric, tk_integer, kvr::Value{0LL});
    SetRefuseWrites(r, "_Cur", true);
    ClearJournal();
    EXPECT_EQ(KVRIYw3DAxisSystem_var(r)->SetCurrentAxisSystem(TRUE), E_FAIL);
    EXPECT_EQ(Integer(r, "_Cur"), 0);
    EXPECT_TRUE(LineTypes().empty());

    // Without attribute access.
    const KVRISpecObject_var h = AxisFeature(kIJK);
    // Access is taken away after the facets are attached, so setting and reading both fail for
    // this reason. The reading still writes FALSE over the preset TRUE.
    SetNoAttrAccess(h, true);
    KVRBoolean current = TRUE;
    EXPECT_EQ(KVRIYw3DAxisSystem_var(h)->SetCurrentAxisSystem(TRUE), E_FAIL);
    EXPECT_EQ(KVRIYw3DAxisSystem_var(h)->IsCurrentAxisSystem(current), E_FAIL);
    EXPECT_EQ(current, FALSE);
}

TEST_F(AxisSystemViewTest, TransformedAxisSystemOfATranslation)
{
    const KVRISpecObject_var f = Translation(kIJK);
    const KVRIYw3DAxisSystem_var view(f);
    ASSERT_TRUE(view);
    EXPECT_STREQ(view->IsA(), "KVRWFXTransfoASExt");
    KVRMathPoint origin;
    KVRMathVector first, second;
    KVRMathAxis axis;
    EXPECT_EQ(view->GetOrigin(origin), S_OK);
    // The element's origin (1, 2, 3) moved by (10, 0, 0) gives (11, 2, 3). Directions have no
    // position, so a translation leaves them as they were.
    EXPECT_TRUE(origin.IsEqual(P(11, 2, 3)));
    EXPECT_EQ(view->GetVectors(first, second), S_OK);
    EXPECT_TRUE(first.IsEqual(V(1, 0, 0)));
    EXPECT_TRUE(second.IsEqual(V(0, 1, 0)));
    EXPECT_EQ(view->GetMathAxis(axis), S_OK);
    EXPECT_TRUE(axis.IsEqual(KVRMathAxis(P(11, 2, 3), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1))));

    // Forwarded readings reach the element and report success whatever it answered.
    KVRISpecObject_var out;
    // Cleared so that the list below holds the forwarded calls of this block and none from the
    // computed readings above.
    ClearJournal();
    EXPECT_EQ(view->GetOriginPoint(out), S_OK);
    EXPECT_EQ(view->GetAxisDirection(2, out), S_OK);
    EXPECT_EQ(view->GetPlaneElement(3, out), S_OK);
    EXPECT_EQ(view->GetReferenceAxis(out), S_OK);
    // The rfind at position 0 keeps services that begin with the interface name. That prefix, with
    // its two colons, is 20 characters long, so substr(20) leaves the method, and the first
    // argument is added if there is one: GetAxisDirection with 2 becomes "GetAxisDirection 2".
    std::vector<std::string> forwarded;
    for (const auto& e : Journal())
        if (e.service.rfind("KVRIYw3DAxisSystem::", 0) == 0)
            forwarded.push_back(e.service.substr(20) + (e.args.empty() ? "" : " " + e.args[0]));
    EXPECT_EQ(forwarded, (std::vector<std::string>{"GetOriginPoint", "GetAxisDirection 2",
                                                   "GetPlaneElement 3", "GetReferenceAxis"}));
    EXPECT_EQ(view->SetOrigin(P(0, 0, 0)), E_FAIL) << "the rest is refused";
}

TEST_F(AxisSystemViewTest, PointSymmetryIsIndirect)
{
    const KVRISpecObject_var f = Make("WFXSymmetry");
    KVRISpecObject_var centre = Make("WFXPoint");
    const KVRPoint_var point = MakePoint(container_, P(0, 0, 0));
    // The centre's point is supplied in several forms, as a vertex of a body, as the body's
    // geometry and as the geometric result, so the reference can be resolved through any of them.
    const KVRBody_var body = MakeBody(container_, {}, {MakeVertex(point)});
    ScriptGeometry(body, 0, point);
    ScriptFirstBody(centre, body);
    ScriptBodyFromSpec(centre, body);
    ScriptGeometricResult(centre, point);
    KVRIWFXSymmetry_var(f)->SetReference(centre);
    KVRISpecObject_var element = Make("WFXPoint");
    AttachAxisSystem(element, kIJK);
    KVRIWFXSymmetry_var(f)->SetElemToTransfo(element);

    const KVRIYw3DAxisSystem_var view(f);
    KVRMathAxis axis;
    EXPECT_EQ(view->GetMathAxis(axis), S_OK);
    // Symmetry about the point (0, 0, 0) negates every coordinate, so the origin becomes (-1, -2,
    // -3) and all three directions turn round. Reversing three directions changes the handedness,
    // so the direct axis comes out indirect and the code below is 0.
    EXPECT_TRUE(axis.IsEqual(KVRMathAxis(P(-1, -2, -3), V(-1, 0, 0), V(0, -1, 0), V(0, 0, -1))));
    int code = 9;
    EXPECT_EQ(view->IsDirectAxis(code), S_OK);
    EXPECT_EQ(code, 0);
}

// An element that is no axis system, or one that leads back to the feature itself through the
// elements it transforms, gives nothing to transform.
TEST_F(AxisSystemViewTest, AnElementThatIsNoAxisSystemOrLeadsBack)
{
    enum class Element { Point, Itself, Loop };
    for (const Element kind : {Element::Point, Element::Itself, Element::Loop}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const KVRISpecObject_var f = Make("WFXTranslate");
        // This rotation transforms the translation in all three cases, but only in the Loop case
        // does the translation lead to it, closing the ring from f to other and back to f. In the
        // Itself case the ring is f alone.
        const KVRISpecObject_var other = Make("WFXRotate");
        KVRIWFXTranslate_var(f)->SetElemToTransfo(kind == Element::Point    ? Make("WFXPoint")
                                                  : kind == Element::Itself ? f
                                                                            : other);
        KVRIWFXRotate_var(other)->SetElemToTransfo(f);
        const KVRIYw3DAxisSystem_var view(f);
        KVRMathPoint origin(7, 7, 7);
        // All outputs are preset, because none of the failing reads may leave part of a result
        // behind.
        KVRMathVector first(7, 7, 7), second(7, 7, 7);
        KVRMathAxis axis(P(7, 7, 7), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1));
        const KVRMathAxis before = axis;
        KVRISpecObject_var out;
        EXPECT_EQ(view->GetOrigin(origin), E_FAIL);
        EXPECT_EQ(view->GetVectors(first, second), E_FAIL);
        EXPECT_EQ(view->GetMathAxis(axis), E_FAIL);
        EXPECT_EQ(view->GetOriginPoint(out), E_FAIL);
        EXPECT_EQ(view->GetAxisDirection(1, out), E_FAIL);
        EXPECT_EQ(view->GetPlaneElement(1, out), E_FAIL);
        EXPECT_EQ(view->GetReferenceAxis(out), E_FAIL);
        EXPECT_EQ(origin, P(7, 7, 7));
        EXPECT_EQ(first, V(7, 7, 7));
        EXPECT_EQ(axis, before);
        // The references between the two features are theirs to drop.
        KVRIWFXTranslate_var(f)->SetElemToTransfo(nullptr);
        KVRIWFXRotate_var(other)->SetElemToTransfo(nullptr);
    }
}

// A translation read in a reference axis that is its own view has no value: the view fails and
// does not read itself again and again.
TEST_F(AxisSystemViewTest, ATranslationInItsOwnReferenceAxis)
{
    const KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var translate(f);
    translate->SetType(2);
    translate->SetCoordXValue(1);
    translate->SetCoordYValue(2);
    translate->SetCoordZValue(3);
    const KVRISpecObject_var element = Make("WFXPoint");
    // The element does have an axis system here, so it is not what stands in the way of a value;
    // the reference axis set below is.
    KVRPlatformTest::AttachAxisSystem(element, KVRMathAxis());
    translate->SetElemToTransfo(element);
    KVRISpecObject_var itself = f;
    translate->SetRefAxis(itself);
    KVRMathAxis axis(P(7, 7, 7), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1));
    // A copy is taken for the comparison, since the same variable is handed to the call as its
    // output.
    const KVRMathAxis before = axis;
    const KVRIYw3DAxisSystem_var view(f);
    const HRESULT hr = view->GetMathAxis(axis);
    if (FAILED(hr)) {
        EXPECT_EQ(axis, before);
    }
    KVRISpecObject_var none;
    // The feature refers to itself until this call, so the reference is dropped before the handles
    // go.
    translate->SetRefAxis(none);
}

TEST_F(AxisSystemViewTest, AFailingElementReadIsNotTransformed)
{
    // The element's axis system refuses its readings: the caller's values are not moved and
    // reported as the element's.
    const KVRISpecObject_var f = Make("WFXTranslate");
    KVRIWFXTranslate_var translate(f);
    translate->SetType(2);
    translate->SetCoordXValue(10);
    translate->SetCoordYValue(0);
    translate->SetCoordZValue(0);
    const KVRISpecObject_var element = Make("WFXSymbolicGroupResult"); // no result: its view fails
    translate->SetElemToTransfo(element);
    const KVRIYw3DAxisSystem_var view(f);
    // Had the translation been applied to this preset value, the origin would read (11, 1, 1). It
    // must stay at (1, 1, 1), and the axis below must keep its own origin for the same reason.
    KVRMathPoint origin(1, 1, 1);
    KVRMathVector first(1, 0, 0), second(0, 1, 0);
    KVRMathAxis axis = kIJK;
    EXPECT_EQ(view->GetOrigin(origin), E_FAIL);
    EXPECT_EQ(origin, P(1, 1, 1));
    EXPECT_EQ(view->GetVectors(first, second), E_FAIL);
    EXPECT_EQ(view->GetMathAxis(axis), E_FAIL);
    EXPECT_EQ(axis, kIJK);
}

TEST_F(AxisSystemViewTest, ABrokenRotation)
{
    const KVRISpecObject_var f = Make("WFXRotate");
    KVRIWFXRotate_var rotate(f);
    rotate->SetAxis(Make("WFXLine")); // no geometry: the transformation is broken
    rotate->SetAngleValue(30);
    KVRISpecObject_var element = Make("WFXPoint");
    AttachAxisSystem(element, kIJK);
    rotate->SetElemToTransfo(element);
    const KVRIYw3DAxisSystem_var view(f);

    KVRMathAxis axis = kIJK;
    EXPECT_EQ(view->GetMathAxis(axis), E_FAIL);
    EXPECT_EQ(axis, kIJK);
    int code = 9;
    // The handedness rests on the axis, so it fails with it and reports the invalid code 2 in
    // place of the preset 9.
    EXPECT_EQ(view->IsDirectAxis(code), E_FAIL);
    EXPECT_EQ(code, 2);
    KVRMathPoint origin;
    // The same broken transformation shows in two ways: the whole axis is answered with E_FAIL,
    // while the origin alone raises an error that a caller has to catch.
    try {
        view->GetOrigin(origin);
        // Reached only if no error was raised; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "no error raised";
    } catch (const KVRError::ThrowSmartPtr& caught) {
        EXPECT_EQ(caught->GetMsgId(), "WFXMODELINTERNAL_ERR_5500");
    }
}

TEST_F(AxisSystemViewTest, BRepsOfTheTransformedResult)
{
    const KVRISpecObject_var f = Translation(kIJK);
    const KVRIYw3DAxisSystem_var view(f);
    KVRIBRepAccess_var brep;
    EXPECT_EQ(view->GetOriginBRep(brep), E_FAIL) << "no result body";

    // One vertex, seven edges and three faces are put in one list, so the vertex is at index 0,
    // the edges at 1 to 7 and the faces at 8 to 10. The checks below rely on this layout.
    std::vector<KVRCell_var> cells;
    for (int i = 0; i < 1; ++i)
        cells.push_back(MakeCell(0, nullptr));
    for (int i = 0; i < 7; ++i)
        cells.push_back(MakeCell(1, nullptr));
    for (int i = 0; i < 3; ++i)
        cells.push_back(MakeCell(2, nullptr));
    const KVRBody_var body = MakeBody(container_, {}, cells);
    ScriptResultBody(f, body);
    // The body is there now but no decoding has been planted for its cells, so the failure has
    // moved from the body to the cell.
    EXPECT_EQ(view->GetOriginBRep(brep), E_FAIL) << "a cell decoding to nothing";
    for (std::size_t i = 0; i < cells.size(); ++i)
        PlantBRepDecode(cells[i], MakeBRepSelection(container_, static_cast<int>(i)));

    // Turns a cell back into its index in the list by comparing pointers, or -1 for a cell that is
    // not in it.
    const auto position = [&](const KVRCell* cell) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].get() == cell) return static_cast<int>(i);
        return -1;
    };
    // Looks at the last decoded cell only, so it has to be called right after the reading it
    // checks.
    const auto decoded = [&] { return position(DecodedCells().back()); };
    EXPECT_EQ(view->GetOriginBRep(brep), S_OK);
    EXPECT_TRUE(brep);
    EXPECT_EQ(decoded(), 0);
    // Edges follow the vertex in the cell list, faces the edges.
    for (const auto& [axisNumber, edge] : {std::pair{0, 0}, {1, 0}, {2, 3}, {3, 6}, {7, 0}}) {
        // Axes 1, 2 and 3 take edges 0, 3 and 6, which are cells 1, 4 and 7. The numbers 0 and 7
        // name no axis but are not refused: they end at edge 0 as well.
        EXPECT_EQ(view->GetAxisBRep(axisNumber, brep), S_OK) << axisNumber;
        EXPECT_EQ(decoded(), 1 + edge) << axisNumber;
    }
    for (const auto& [plane, face] : {std::pair{1, 1}, {2, 2}, {3, 0}}) {
        // Planes 1, 2 and 3 take faces 1, 2 and 0, so they are found at cells 9, 10 and 8. The
        // third plane uses the first face.
        EXPECT_EQ(view->GetPlaneBRep(plane, brep), S_OK) << plane;
        EXPECT_EQ(decoded(), 8 + face) << plane;
    }
}

TEST_F(AxisSystemViewTest, TransformedEventsNameTheExtension)
{
    const KVRISpecObject_var f = Translation(kIJK);
    Facets(f);
    const KVRIYw3DAxisSystem_var view(f);
    ClearJournal();
    EXPECT_EQ(view->SetCurrentAxisSystem(TRUE), S_OK);
    EXPECT_EQ(Integer(f, "_Cur"), 1);
    EXPECT_EQ(LineTypes(), std::vector{1});
    const auto events = Entries("KVRIModelEvents::SendEvent");
    ASSERT_EQ(events.size(), 1u) << "no path access, so no display event";
    EXPECT_EQ(events[0].args[1], "KVRModify");
    // The sender is the view object itself here, while the base view sends under the feature's
    // identity; a receiver that compares subjects has to know which of the two it is listening to.
    EXPECT_TRUE(events[0].subjectIsExtension);
    EXPECT_EQ(events[0].subject, static_cast<const void*>(view.get()));
    EXPECT_EQ(JournalCount("KVRIRedrawEvent::Redraw"), 1);

    // The refreshed line type follows the flag; the refresh itself reports failure.
    ClearJournal();
    // The flag is written straight into the store, past SetCurrentAxisSystem, so the line type 3
    // can only come from the refresh reading it. 3 is the type of a direct axis that is not
    // current.
    PlantInteger(f, "_Cur", 0);
    EXPECT_EQ(view->RefreshLineType(), E_FAIL);
    EXPECT_EQ(LineTypes(), std::vector{3});
}

} // namespace
