// The stand-ins behind group results and axis-system views: group-result tables and switches, the
// part of a feature, coordinate-system bodies and axis-system cells.

#include "KVRAxisSystemTopology.h"
#include "KVRCoordinateSystem.h"
#include "KVRIMechanicalFeature.h"
#include "KVRIModelEvents.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestGroupResult.h"

#include <gtest/gtest.h>

namespace {

using namespace KVRPlatformTest;
using Services = KVRWFXSymbolicGroupResultServices;
using Rules = KVRPylSymbolicGroupResultServices;

class GroupResultPlatformTest : public KVRPlatformFixture {};

// One plant links an element, its path and its reference. The lookups then start from different
// ends of that link: element to path, reference to path text, element and path to reference, and
// reference back to element.
TEST_F(GroupResultPlatformTest, PathsReferencesAndTargets)
{
    const KVRISpecObject_var element = Make("WFXPoint"), reference = Make("WFXPoint");
    PlantSymbolicPath(KVRBaseUnknown_var(element), {"Body", "Point.1"}, reference);

    KVRListValKVRUnicodeString path;
    ASSERT_EQ(Services::GetSymbolicPathName(KVRBaseUnknown_var(element), path), S_OK);
    // The lists count from 1, so path[2] is the last of two names. The assertion stops the test
    // before that index could be out of range.
    ASSERT_EQ(path.Size(), 2);
    EXPECT_EQ(path[2].str(), "Point.1");
    KVRUnicodeString text;
    // The string overload joins the names with a slash: "Body" and "Point.1" become
    // "Body/Point.1".
    EXPECT_EQ(Services::GetSymbolicPathName(KVRBaseUnknown_var(reference), text), S_OK)
        << "from the reference";
    EXPECT_EQ(text.str(), "Body/Point.1");
    EXPECT_EQ(Services::GetSymbolicPathName(KVRBaseUnknown_var(Make("WFXLine")), text), E_FAIL);

    KVRISpecObject_var found;
    EXPECT_EQ(Services::GetSymbolicReference(KVRBaseUnknown_var(element), path, found), S_OK);
    EXPECT_TRUE(found == reference);
    KVRListValKVRISpecObject_var references;
    references.Append(reference);
    references.Append(Make("WFXLine")); // unknown: no target
    KVRListValKVRBaseUnknown_var targets;
    EXPECT_EQ(Services::GetAllTargets(references, targets), S_OK);
    // Two references go in and one target comes out. The unplanted one is skipped without an entry
    // of its own, and the call still returns S_OK.
    ASSERT_EQ(targets.Size(), 1);
    EXPECT_TRUE(targets[1] == KVRBaseUnknown_var(element));

    // The switch overrides the planted link. found still holds the reference from the successful
    // call above, so the check for null proves that a failing call clears its output.
    FailGroupResultService(GroupResultService::Reference);
    EXPECT_EQ(Services::GetSymbolicReference(KVRBaseUnknown_var(element), path, found), E_FAIL);
    EXPECT_FALSE(found);
}

TEST_F(GroupResultPlatformTest, DefaultGeometryRules)
{
    // The outputs start at values the first calls must change, FALSE for answer, TRUE for hint and
    // 9 for dimension, so an output left unwritten would show.
    KVRBoolean answer = FALSE, hint = TRUE;
    EXPECT_EQ(Rules::AuthorizeDefaultGeometry(3, answer), S_OK);
    EXPECT_EQ(answer, TRUE) << "authorised unless planted";
    SetDefaultGeometryAuthorized(3, false);
    Rules::AuthorizeDefaultGeometry(3, answer);
    EXPECT_EQ(answer, FALSE);

    const KVRISpecObject_var candidate = Make("WFXPoint");
    int dimension = 9;
    EXPECT_EQ(
        Rules::IsValidDefaultGeometry(KVRBaseUnknown_var(candidate), 1, 0, answer, dimension, hint, nullptr),
        S_OK);
    EXPECT_EQ(answer, TRUE);
    EXPECT_EQ(dimension, 1);
    EXPECT_EQ(hint, FALSE);
    // The plant is looked up by the candidate and the same two numbers, 1 and 0. Its three values
    // come back as answer, dimension and hint, replacing the defaults TRUE, 1 and FALSE seen
    // above.
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(candidate), 1, 0, {false, 2, true});
    Rules::IsValidDefaultGeometry(KVRBaseUnknown_var(candidate), 1, 0, answer, dimension, hint, nullptr);
    EXPECT_EQ(answer, FALSE);
    EXPECT_EQ(dimension, 2);
    EXPECT_EQ(hint, TRUE);
    EXPECT_EQ(JournalCount("KVRPylSymbolicGroupResultServices::IsValidDefaultGeometry"), 2);

    // A second container is needed for the negative answer: the line made in it must differ from
    // the candidate, while one made by Make must not.
    const Container_var other = CreateContainer();
    EXPECT_EQ(
        Rules::SameContainer(KVRBaseUnknown_var(candidate), KVRBaseUnknown_var(Make("WFXLine")), answer),
        S_OK);
    EXPECT_EQ(answer, TRUE);
    Rules::SameContainer(KVRBaseUnknown_var(candidate), KVRBaseUnknown_var(CreateFeature(other, "WFXLine")),
                         answer);
    EXPECT_EQ(answer, FALSE);

    KVRISpecObject_var master;
    EXPECT_EQ(
        Rules::GetVisibleSelectingMasterFeatureFromSelectionObject(KVRBaseUnknown_var(candidate), master),
        E_FAIL);
    PlantSelectingMaster(KVRBaseUnknown_var(candidate), Make("WFXPlane", "master"));
    EXPECT_EQ(
        Rules::GetVisibleSelectingMasterFeatureFromSelectionObject(KVRBaseUnknown_var(candidate), master),
        S_OK);
    EXPECT_EQ(master->GetFeatureName().str(), "master");
}

TEST_F(GroupResultPlatformTest, PartsBodiesAndCells)
{
    const KVRISpecObject_var feature = Make("WFXPoint");
    const KVRIMechanicalFeature_var mechanical(feature);
    ASSERT_TRUE(mechanical);
    EXPECT_FALSE(mechanical->GetPart()) << "none until attached";
    // The part is attached after the interface was obtained, so GetPart has to look it up when
    // called.
    AttachPart(feature);
    EXPECT_TRUE(KVRIModelEvents_var(mechanical->GetPart()));

    const KVRMathAxis axis(KVRMathPoint(1, 2, 3), KVRMathVector(1, 0, 0), KVRMathVector(0, 1, 0),
                           KVRMathVector(0, 0, 1));
    // S_FALSE is planted as the status of GetAxis. It is a success code in COM terms, so the axis
    // is still filled in and must equal the planted one.
    const KVRCoordinateSystem_var system(MakeCoordinateSystemBody(container_, axis, S_FALSE));
    ASSERT_TRUE(system);
    KVRMathAxis read;
    EXPECT_EQ(system->GetAxis(read), S_FALSE);
    EXPECT_EQ(read, axis);
    EXPECT_FALSE(KVRCoordinateSystem_var(MakeBody(container_)));

    const KVRCell_var cell = MakeCell(1, nullptr);
    // The code is 0 until one is planted. Both calls pass a newly made body, so the 31 follows the
    // cell and not the body.
    EXPECT_EQ(KVRYwTopoServices::GetAxisSystemElemCode(MakeBody(container_), cell), 0);
    PlantAxisSystemElemCode(cell, 31);
    EXPECT_EQ(KVRYwTopoServices::GetAxisSystemElemCode(MakeBody(container_), cell), 31);
    EXPECT_FALSE(KVRBRepDecode(cell.get(), feature.get()));
}

} // namespace
