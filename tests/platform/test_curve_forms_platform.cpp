// The attribute set's whole-list write from a generic vector, and the older-generation
// compatibility mark.

#include "KVRPlatformFixture.h"
#include "KVRPlatformTestCompat.h"
#include "KVRVqtBaseVector.h"
#include "KVRYqbYqaFeatureCompatibility.h"

#include <gtest/gtest.h>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Covers two separate services: the write that replaces a list attribute by the contents of a
// vector, where a refused write leaves the attribute as it was, and the mark that counts up on a
// feature with each call.
class CurveFormsPlatformTest : public KVRPlatformFixture {};

TEST_F(CurveFormsPlatformTest, VectorReplacesTheWholeListOnly)
{
    const auto f = Make("WFXSilhouette");
    const auto a = Make("WFXPoint"), b = Make("WFXPoint");
    const KVRISpecAttrAccess_var access(f);
    const KVRISpecAttrSet_var set(f);
    const KVRISpecAttrKey_var list = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Supports"));
    const KVRISpecAttrKey_var single = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Support"));
    // The list starts with b in it, so a count of 3 after the write proves replacement; appending
    // would give 4.
    KVRPlatformTest::PlantObject(f, "Supports", KVRBaseUnknown_var(b));

    KVRVqtBaseVector values;
    values.Append(KVRBaseUnknown_var(a));
    // A null entry keeps its place: position 2 then reads as null and b stays third.
    values.Append(KVRBaseUnknown_var());
    values.Append(KVRBaseUnknown_var(b));
    EXPECT_EQ(set->SetSpecObjectVector(list.get(), values), S_OK);
    ASSERT_EQ(KVRPlatformTest::Count(f, "Supports"), 3);
    EXPECT_TRUE(KVRPlatformTest::Object(f, "Supports", 1) == a);
    EXPECT_FALSE(KVRPlatformTest::Object(f, "Supports", 2));
    EXPECT_TRUE(KVRPlatformTest::Object(f, "Supports", 3) == b);

    // An empty vector is a valid write. It leaves a valued but empty list, which is a different
    // state from Unvalued.
    EXPECT_EQ(set->SetSpecObjectVector(list.get(), KVRVqtBaseVector()), S_OK);
    EXPECT_EQ(StateOf(f, "Supports"), State::EmptyList);

    KVRVqtBaseVector one;
    one.Append(KVRBaseUnknown_var(a));
    EXPECT_EQ(set->SetSpecObjectVector(single.get(), one), E_FAIL) << "a single attribute takes no vector";
    EXPECT_EQ(StateOf(f, "Support"), State::Unvalued);
    EXPECT_EQ(set->SetSpecObjectVector(nullptr, one), E_FAIL);
    // From here writes to the list are refused; the call reports E_FAIL and the list stays empty,
    // as the previous write left it.
    KVRPlatformTest::SetRefuseWrites(f, "Supports", true);
    EXPECT_EQ(set->SetSpecObjectVector(list.get(), one), E_FAIL);
    EXPECT_EQ(StateOf(f, "Supports"), State::EmptyList);
}

TEST_F(CurveFormsPlatformTest, CompatibilityMarkIsKeptAndJournaledPerCall)
{
    const auto f = Make("WFXHelix");
    EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(f), 0);
    for (int n = 1; n <= 2; ++n) {
        // Each pass uses a new temporary, so the count can grow to 2 only because the mark is kept
        // on the feature.
        EXPECT_EQ(KVRYqbYqaFeatureCompatibility(f).MakeYqaYqbHzqbIncompatible(), S_OK);
        EXPECT_EQ(KVRPlatformTest::OlderGenerationMarks(f), n);
    }
    // A null feature fails but is still journaled, which gives 2 + 1 = 3 entries, the last with a
    // null subject.
    EXPECT_EQ(KVRYqbYqaFeatureCompatibility(nullptr).MakeYqaYqbHzqbIncompatible(), E_FAIL);
    const auto& journal = KVRPlatformTest::Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].service, "KVRYqbYqaFeatureCompatibility::MakeYqaYqbHzqbIncompatible");
    EXPECT_EQ(journal[0].subject, KVRIdentity(f.get()));
    EXPECT_EQ(journal[2].subject, nullptr);
}

} // namespace
