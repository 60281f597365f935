// The stand-in services grid sets call: grid sub-features made by the private factory, parent
// features, the features referring to one through an attribute, aliases, show state, the part's
// event mode, the tool flag and the default tolerance.

#include "KVRGeoFactory.h"
#include "KVRIAlias.h"
#include "KVRIGraphicProperties.h"
#include "KVRIMechanicalFeature.h"
#include "KVRIPrtContainer.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXTool.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestGrids.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

namespace {

using namespace KVRPlatformTest;

// Grid features are made either through the container's private factory or directly by the
// fixture. The helpers here reach that factory and the attribute keys.
class GridPlatform : public KVRPlatformFixture {
protected:
    // The factory is looked up from the container on each call, so a test can change a creator
    // switch between two calls without holding an old handle.
    KVRIWFXPrivateFactory_var Factory()
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
    }
    // The caller gets a reference to the key and has to release it when done.
    static KVRISpecAttrKey* KeyOf(const KVRISpecObject_var& f, const char* name)
    {
        return KVRISpecAttrAccess_var(f)->FindKeyByName(name);
    }
};

TEST_F(GridPlatform, FactoryMakesOwnerlessGridSubFeatures)
{
    const KVRISpecObject_var face = Factory()->CreateGridFace();
    const KVRISpecObject_var subset = Factory()->CreateGridSubset();
    ASSERT_TRUE(face && subset);
    EXPECT_EQ(face->GetLateTypeName().str(), "WFXGridFace");
    EXPECT_EQ(subset->GetLateTypeName().str(), "WFXGridSubset");
    EXPECT_FALSE(Owner(face));
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateGridFace"), 1);
    // The switch works by creator name: subsets are no longer made, while faces from the same
    // factory still are.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateGridSubset", true));
    EXPECT_FALSE(Factory()->CreateGridSubset());
    EXPECT_TRUE(Factory()->CreateGridFace());
}

TEST_F(GridPlatform, ParentFeatureMovesOnceAndRefusesLoops)
{
    const KVRISpecObject_var set = CreateFeature(container_, "WFXGridSet");
    const KVRISpecObject_var subset = CreateFeature(container_, "WFXGridSubset");
    const KVRISpecObject_var face = CreateFeature(container_, "WFXGridFace");
    const KVRIMechanicalFeature_var mf(face), ms(subset);
    ASSERT_TRUE(mf && ms);
    EXPECT_FALSE(mf->GetParentFeature());
    // This builds the chain set, subset, face, which the loop checks below depend on.
    EXPECT_EQ(ms->SetParentFeature(set), S_OK);
    EXPECT_EQ(mf->SetParentFeature(subset), S_OK);
    EXPECT_EQ(mf->SetParentFeature(subset), S_OK);
    EXPECT_EQ(mf->GetParentFeature(), subset);
    EXPECT_EQ(Children(subset).size(), 1u) << "a second move lists it once";
    // The repeated move is journaled although it changes nothing, so the journal counts three
    // calls while the subset lists one child.
    EXPECT_EQ(JournalCount("KVRIMechanicalFeature::SetParentFeature"), 3);
    // The face already sits under the subset, so this move would close a ring. Moving a feature
    // under itself or under null is refused too, and each refusal keeps the old parent.
    EXPECT_EQ(ms->SetParentFeature(face), E_FAIL) << "under its own sub-feature";
    EXPECT_EQ(ms->SetParentFeature(subset), E_FAIL);
    EXPECT_EQ(ms->SetParentFeature(nullptr), E_FAIL);
    EXPECT_EQ(ms->GetParentFeature(), set);
    const Container_var other = CreateContainer();
    // A parent must come from the same container. The face stays under its subset after the
    // refusal.
    EXPECT_EQ(mf->SetParentFeature(CreateFeature(other, "WFXGridSubset")), E_FAIL);
    EXPECT_EQ(mf->GetParentFeature(), subset);
}

TEST_F(GridPlatform, ReferencingObjectsInCreationOrderByKeyAndInterface)
{
    const KVRISpecObject_var face = CreateFeature(container_, "WFXGridFace");
    std::vector<KVRISpecObject_var> subsets;
    for (int i = 0; i < 3; ++i)
        subsets.push_back(CreateFeature(container_, "WFXGridSubset"));
    // Written last to first, so the index meets them out of creation order.
    for (int i = 2; i >= 0; --i)
        PlantObject(subsets[i], "Faces", face);
    const KVRISpecObject_var other = CreateFeature(container_, "WFXGridFace");
    // A reference through a different attribute. It is left out when the list is asked for by the
    // Faces key and is the fourth entry when no key is given.
    PlantObject(other, "Reference", face);

    // The key is taken from one subset but finds the references held by all three.
    KVRISpecAttrKey* faces = KeyOf(subsets[0], "Faces");
    // The caller owns the returned list, and each later reset deletes the previous one.
    std::unique_ptr<KVRListValKVRBaseUnknown_var> list(
        KVRISpecAttrAccess_var(face)->ListReferencingObjects(IID_KVRISpecObject, faces));
    ASSERT_EQ(list->Size(), 3);
    // The list counts from 1 and the vector from 0, so entry i matches subsets[i - 1]. Identities
    // are compared because the list holds base handles.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(KVRIdentity((*list)[i].get()), KVRIdentity(subsets[i - 1].get()));
    list.reset(KVRISpecAttrAccess_var(face)->ListReferencingObjects(IID_KVRISpecObject, nullptr));
    EXPECT_EQ(list->Size(), 4) << "any attribute";
    list.reset(KVRISpecAttrAccess_var(face)->ListReferencingObjects(IID_KVRIMechanicalFeature, faces));
    EXPECT_EQ(list->Size(), 3);
    list.reset(KVRISpecAttrAccess_var(face)->ListReferencingObjects(IID_KVRIAlias, faces));
    EXPECT_EQ(list->Size(), 3) << "every feature has its alias";
    // A removed feature no longer counts as referring to the face, so three entries become two.
    Remove(subsets[1]);
    list.reset(KVRISpecAttrAccess_var(face)->ListReferencingObjects(IID_KVRISpecObject, faces));
    EXPECT_EQ(list->Size(), 2);
    list.reset(KVRISpecAttrAccess_var(other)->ListReferencingObjects(IID_KVRISpecObject, faces));
    EXPECT_EQ(list->Size(), 0);
    faces->Release();
}

TEST_F(GridPlatform, AliasDefaultsToTheDisplayName)
{
    const KVRISpecObject_var first = CreateFeature(container_, "WFXGridFace");
    const KVRISpecObject_var named = CreateFeature(container_, "WFXGridFace", "Mine");
    const KVRIAlias_var alias(first);
    ASSERT_TRUE(alias);
    // Without a name of its own the feature shows its type without the WFX prefix, followed by a
    // number. A name given at creation takes its place.
    EXPECT_EQ(alias->GetAlias().str(), "GridFace.1");
    EXPECT_EQ(KVRIAlias_var(named)->GetAlias().str(), "Mine");
    EXPECT_EQ(alias->SetAlias("A.-1"), S_OK);
    EXPECT_EQ(alias->GetAlias().str(), "A.-1");
    ASSERT_EQ(JournalCount("KVRIAlias::SetAlias"), 1);
    EXPECT_EQ(Journal().back().args, std::vector<std::string>{"A.-1"});
}

TEST_F(GridPlatform, ShowStatePartEventsToolAndTolerance)
{
    const KVRISpecObject_var face = CreateFeature(container_, "WFXGridFace");
    const KVRIGraphicProperties_var graphic(face);
    ASSERT_TRUE(graphic);
    EXPECT_NE(graphic->IsShown(), 0);
    SetShown(face, false);
    EXPECT_EQ(graphic->IsShown(), 0);

    const KVRIPrtContainer_var prt(KVRBaseUnknown_var(container_.get()));
    ASSERT_TRUE(prt);
    EXPECT_FALSE(prt->GetPartFeature());
    // With no part feature attached the mode reads as -1, which keeps it apart from the real modes
    // 5 and 3 used below.
    EXPECT_EQ(PartEventMode(container_), -1);
    AttachPartFeature(container_, 5);
    const KVRITqcPartModelEventManagement_var events(prt->GetPartFeature());
    ASSERT_TRUE(events);
    int mode = 0;
    EXPECT_EQ(events->GetEventMode(mode), S_OK);
    EXPECT_EQ(mode, 5);
    // Written through the interface and read back through the fixture, so both must share one
    // stored mode.
    EXPECT_EQ(events->SetEventMode(3), S_OK);
    EXPECT_EQ(PartEventMode(container_), 3);
    EXPECT_EQ(JournalCount("KVRITqcPartModelEventManagement::SetEventMode"), 1);

    EXPECT_FALSE(KVRIWFXTool_var(face));
    // The tool interface appears only once it is attached with a starting flag. SetToolFlag then
    // replaces that flag, 4 becoming 6.
    AttachTool(face, 4);
    EXPECT_EQ(ToolFlag(face), 4);
    EXPECT_EQ(KVRIWFXTool_var(face)->SetToolFlag(6), S_OK);
    EXPECT_EQ(ToolFlag(face), 6);

    const KVRTolerance tolerance = KVRGetDefaultTolerance();
    EXPECT_TRUE(tolerance.valid);
    // The default tolerance must agree with the resolution of the container's factory, so that
    // code using either one compares lengths alike.
    EXPECT_EQ(tolerance.GetResolution(), GeoFactory(container_)->GetModelResolution(0));
}

} // namespace
