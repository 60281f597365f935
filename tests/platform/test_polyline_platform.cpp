// What the polyline relies on in the platform: the corner point the private factory makes, new,
// ownerless and journaled, or none when switched off; aggregated once placed in the vertex list.

#include "KVRIWFXFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXNames.h"

#include <gtest/gtest.h>

namespace {

class PolylinePlatformTest : public KVRPlatformFixture {};

// Follows one corner point from creation, where it has no owner, to its place in the polyline's
// list, where the polyline becomes its owner.
TEST_F(PolylinePlatformTest, ThePrivateFactoryMakesOwnerlessCornerPoints)
{
    const KVRISpecObject_var polyline = KVRPlatformTest::CreateFeature(container_, "WFXLineCorner");
    const KVRIWFXPrivateFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(polyline);
    const KVRISpecObject_var corner = factory->CreateLineCornerPoint();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->GetLateTypeName().str(), charWFXLineCornerPoint);
    EXPECT_FALSE(KVRPlatformTest::Owner(corner));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateLineCornerPoint"), 1);

    // The list has to be there, even if empty, before elements are set into it.
    KVRPlatformTest::PlantEmptyList(polyline, "Elements");
    const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container_, "WFXPoint");
    const KVRISpecAttrSet_var set(polyline);
    const KVRISpecAttrAccess_var access(polyline);
    // Looks the key up for this polyline's attributes and passes a shared static slot along; a
    // null key would make both writes below meaningless, hence the assertion.
    KVRISpecAttrKey* elements =
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXLineCornerElements,
                                             "KVRMixedForm", "WFXLineCorner", "Elements", access.get());
    ASSERT_NE(elements, nullptr);
    // Both points go into the same list through the same key, so the difference in ownership comes
    // from the kind of point, not from the attribute.
    EXPECT_EQ(set->SetSpecObject(elements, point, 0), S_OK);
    EXPECT_EQ(set->SetSpecObject(elements, corner, 0), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Owner(corner) == polyline) << "a placed corner point is aggregated";
    EXPECT_FALSE(KVRPlatformTest::Owner(point)) << "a plain point never";

    // The factory handle taken before the switch obeys it as well.
    kvr::SetCreatorMakesNone(container_.get(), "CreateLineCornerPoint", true);
    EXPECT_FALSE(factory->CreateLineCornerPoint());
}

} // namespace
