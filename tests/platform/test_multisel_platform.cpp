// The stand-in services a multi-selection calls: the list iterator's snapshot, keys as attributes,
// B-rep selections, the mechanical-feature view and its list conversion, contextual children.

#include "KVRIBRepAccess.h"
#include "KVRISpecAttribute.h"
#include "KVRITqaContextualManager.h"
#include "KVRITqaMechanicalFeature.h"
#include "KVRIYwBRep.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRPylMecModServices.h"
#include "KVRSpecObjectListIterator.h"
#include "KVRWFXListConvertUtilities.h"

#include <gtest/gtest.h>

namespace {

using MultiSelPlatformTest = KVRPlatformFixture;

TEST_F(MultiSelPlatformTest, IteratorWalksOneSnapshot)
{
    const auto owner = Make("WFXMultiSel"), a = Make("WFXPoint"), b = Make("WFXPoint");
    for (const auto& child : {a, b})
        child->AddComponent("", owner.get(), "");
    const KVRISpecAttrAccess_var access(owner);
    // The list of children is fixed when the iterator is built. It holds a and b in the order they
    // were added.
    KVRSpecObjectListIterator it(access.get(),
                                 KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(access.get()));
    Make("WFXPoint")->AddComponent("", owner.get(), ""); // after the snapshot: not walked
    EXPECT_TRUE(it.Next() == a);
    EXPECT_TRUE(it.Next() == b);
    EXPECT_FALSE(it.Next());
    EXPECT_FALSE(it.Next()) << "stays at the end";
    // A null access and a null key make an empty walk, so Next gives null at once.
    KVRSpecObjectListIterator none(nullptr, nullptr);
    EXPECT_FALSE(none.Next());
}

TEST_F(MultiSelPlatformTest, KeysAnswerAsAttributesAndGoWithRemoveAttribute)
{
    const auto f = Make("WFXPoint");
    const auto key = KVRISpecAttrKey_var::Adopt(f->AddAttribute("ToDelete", tk_integer, 0));
    // The attribute is another interface of the key that AddAttribute returned. RemoveAttribute
    // takes it in this form, so the conversion has to succeed first.
    const KVRISpecAttribute_var attribute(key);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(f->RemoveAttribute(attribute.get()), S_OK);
    EXPECT_TRUE(KVRISpecAttribute_var(kvr::CatalogKey("WFXMultiSel", "Status"))) << "catalog keys too";
}

TEST_F(MultiSelPlatformTest, BRepSelectionsAndMechanicalFeatures)
{
    // The number decides whether two selections are the same B-rep. The third argument makes a
    // selection report itself as null, yet it still compares equal to the other one with number 1.
    const auto one = KVRPlatformTest::MakeBRepSelection(container_, 1);
    const auto same = KVRPlatformTest::MakeBRepSelection(container_, 1, true);
    const auto other = KVRPlatformTest::MakeBRepSelection(container_, 2);
    const KVRIYwBRep_var brep(one);
    ASSERT_TRUE(brep);
    EXPECT_NE(brep->IsSameBRep(same.get()), 0);
    EXPECT_EQ(brep->IsSameBRep(other.get()), 0);
    // Comparing with an object that is no B-rep selection answers 0, the same as for a different
    // one.
    EXPECT_EQ(brep->IsSameBRep(Make("WFXPoint").get()), 0);
    EXPECT_EQ(KVRIBRepAccess_var(one)->IsNull(), 0);
    EXPECT_NE(KVRIBRepAccess_var(same)->IsNull(), 0);

    const auto f = Make("WFXPoint");
    const KVRITqaMechanicalFeature_var mechanical(f);
    ASSERT_TRUE(mechanical);
    // The view compares equal to the feature it came from, so either can be used to recognise the
    // other.
    EXPECT_TRUE(mechanical == f) << "the feature's identity";
    KVRListValKVRITqaMechanicalFeature_var in;
    in.Append(mechanical);
    in.Append(nullptr);
    KVRListValKVRISpecObject_var out;
    // The output starts with one entry to show that the conversion appends and does not clear. One
    // old entry and two converted ones make 3, so the feature is at index 2 and the null at index
    // 3.
    out.Append(one);
    KVRWFXListConvertUtilities::ConvertList_From_KVRITqaMechanicalFeature_To_KVRISpecObject(in, out);
    ASSERT_EQ(out.Size(), 3);
    EXPECT_TRUE(out[2] == f);
    EXPECT_FALSE(out[3]) << "null stays null";
}

TEST_F(MultiSelPlatformTest, ContextualManagerAndChildren)
{
    const auto f = Make("WFXPoint"), c1 = Make("WFXPoint"), c2 = Make("WFXPoint");
    // The feature does not offer this interface until a manager is attached, so code must be ready
    // for a null conversion.
    EXPECT_FALSE(KVRITqaContextualManager_var(f));
    KVRPlatformTest::AttachContextualManager(f);
    EXPECT_EQ(KVRITqaContextualManager_var(f)->SetContextualMode(2), S_OK);
    // The mode is read back through the feature, which shows that it was kept for the feature and
    // not just in the temporary handle used to set it.
    EXPECT_EQ(KVRPlatformTest::ContextualMode(f), 2);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRITqaContextualManager::SetContextualMode"), 1);
    KVRListValKVRISpecObject_var children;
    // With nothing planted the list stays empty. The same list is passed again after planting and
    // then holds the two children in planted order.
    KVRPylMecModServices::GetContextualChildren(f, children, 0);
    EXPECT_EQ(children.Size(), 0);
    KVRPlatformTest::SetContextualChildren(f, {c1, c2});
    KVRPylMecModServices::GetContextualChildren(f, children, 0);
    ASSERT_EQ(children.Size(), 2);
    EXPECT_TRUE(children[1] == c1 && children[2] == c2);
}

} // namespace
