// Attributes added by name on first write: found, or added with their codes and found again, and an
// addition taken back with the edit that made it.

#include "KVRPlatformFixture.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::AttrCodes;
using KVRPlatformTest::DynamicCodes;

// Checks KVRPylDynamicAttr on features made fresh for each table row. The first test puts a
// feature in some starting state, makes one FindOrAdd call and compares the key it returns with
// the codes then stored on the feature, so a key that is missing and an attribute that is missing
// are told apart. The second passes an Undo to the same call and looks at the feature again after
// the Undo's scope has ended.
class FrameworkDynamicAttrTest : public KVRPlatformFixture {};

constexpr KVRPylDynamicAttr::Spec kFeatureSpec{"track1", tk_specobject, 2};
constexpr KVRPylDynamicAttr::Spec kIntegerSpec{"ThicknessOrientation", tk_integer, 1};

TEST_F(FrameworkDynamicAttrTest, FoundOrAddedWithItsCodes)
{
    enum class Before { Absent, Present, Catalog, NoAccess, NullFeature, KeyMissed };
    struct Row {
        const char* what;
        KVRPylDynamicAttr::Spec spec;
        Before before;
        bool key;
        // Read from the feature and not through the returned key, so the last row can expect no
        // key and yet codes {23, 2}. The addition was made, and without an Undo passed nothing
        // takes it back.
        std::optional<AttrCodes> codes; // after the call
    };
    const std::vector<Row> rows = {
        {"absent feature attribute: added", kFeatureSpec, Before::Absent, true, AttrCodes{23, 2}},
        {"absent integer attribute: added", kIntegerSpec, Before::Absent, true, AttrCodes{28, 1}},
        {"present: found, its codes kept", kFeatureSpec, Before::Present, true, AttrCodes{8, 1}},
        {"a catalog attribute: found, nothing added",
         {"Type", tk_integer, 1},
         Before::Catalog,
         true,
         std::nullopt},
        {"no access: nothing added", kFeatureSpec, Before::NoAccess, false, std::nullopt},
        {"no feature to add on", kFeatureSpec, Before::NullFeature, false, std::nullopt},
        {"added but not found again", kFeatureSpec, Before::KeyMissed, false, AttrCodes{23, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears a lookup miss planted for one row, so that the rows do not depend on their order.
        KVRPlatformTest::ResetFaults();
        const auto feature = Make("WFXTranslate");
        // The attribute is planted as a boolean with quantity 1, unlike the spec's tk_specobject
        // and 2. The codes {8, 1} afterwards prove that the existing attribute was neither
        // replaced nor given the spec's codes.
        if (row.before == Before::Present)
            KVRISpecAttrKey_var::Adopt(feature->AddAttribute(row.spec.name, tk_boolean, 1));
        if (row.before == Before::KeyMissed) KVRPlatformTest::SetFindKeyMisses(feature, row.spec.name);
        const KVRISpecAttrAccess_var access =
            row.before == Before::NoAccess ? KVRISpecAttrAccess_var() : KVRISpecAttrAccess_var(feature);
        // Just the object to add on is null here. The access handle still works, and the row's own
        // feature stays at hand for the check of its codes.
        const KVRISpecObject_var on = row.before == Before::NullFeature ? KVRISpecObject_var() : feature;

        const KVRISpecAttrKey_var key = KVRPylDynamicAttr::FindOrAdd(access.get(), on, row.spec);
        EXPECT_EQ(static_cast<bool>(key), row.key);
        if (key) {
            EXPECT_STREQ(key->GetName(), row.spec.name);
        }
        EXPECT_EQ(DynamicCodes(feature, row.spec.name), row.codes);
    }
}

TEST_F(FrameworkDynamicAttrTest, AnAdditionGoesWithTheEditThatMadeIt)
{
    struct Row {
        const char* what;
        bool present, keep;
        bool after; // the attribute exists once the undo has run
    };
    const std::vector<Row> rows = {
        {"added, edit reverted: removed", false, false, false},
        {"added, edit kept: stays", false, true, true},
        {"there before, edit reverted: stays", true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto feature = Make("WFXTranslate");
        const KVRISpecAttrAccess_var access(feature);
        // Planted before the Undo exists, so the edit did not add it and reverting must leave it
        // alone.
        if (row.present) KVRISpecAttrKey_var::Adopt(feature->AddAttribute(kIntegerSpec.name, tk_integer, 1));
        {
            // The braces matter: the Undo acts when it is destroyed, so the checks have to come
            // after its scope.
            KVRPylAttr::Undo undo;
            const KVRISpecAttrKey_var key =
                KVRPylDynamicAttr::FindOrAdd(access.get(), feature, kIntegerSpec, &undo);
            ASSERT_TRUE(key);
            EXPECT_EQ(access->SetInteger(key.get(), -1, 0), S_OK);
            if (row.keep) undo.Keep();
        }
        EXPECT_EQ(DynamicCodes(feature, kIntegerSpec.name).has_value(), row.after);
        EXPECT_EQ(KVRPylDynamicAttr::Find(access.get(), kIntegerSpec.name) != nullptr, row.after);
    }
}

} // namespace
