// The string kind: a getter that fails only without access and keeps the caller's string when
// nothing is stored; a setter that writes every time and answers the write's result.

#include "test_attr_support.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace KVRPylAttr;

// Reads and writes one string attribute of a WFXLawDistProj under the fault rows of two tables.
// The getter table varies the stored text and checks the caller's string afterwards, while the
// setter table stores the text already there and counts writes. Both share one key and build a new
// feature for each row.
class FrameworkAttrStringTest : public FrameworkAttrFixture {};

const Key kUnit = WFX_KEY(LawDistProj, AppliedUnit);

TEST_F(FrameworkAttrStringTest, GetterTable)
{
    // The optional separates a stored empty string, which replaces "caller" with "", from no
    // stored string, which leaves it. A null key reads like a never-set attribute and gives S_OK,
    // while denied access and a throwing query give E_FAIL.
    const struct {
        const char* what;
        std::optional<std::string> planted;
        Fault fault;
        std::string expected;
        HRESULT hr;
    } rows[] = {
        {"valued", "mm", Fault::None, "mm", S_OK},
        {"valued empty", "", Fault::None, "", S_OK},
        {"never set", {}, Fault::None, "caller", S_OK},
        {"null key", "mm", Fault::NullKey, "caller", S_OK},
        {"no access", "mm", Fault::NoAccess, "caller", E_FAIL},
        {"query throws", "mm", Fault::AccessThrows, "caller", E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXLawDistProj");
        if (row.planted) KVRPlatformTest::PlantString(feature, "AppliedUnit", *row.planted);
        Arm(feature, row.fault, "WFXLawDistProj", "AppliedUnit");
        const auto ext = Bind(feature);
        // The string is rebuilt for each row, so a text read by an earlier row cannot pass for one
        // that was kept.
        KVRUnicodeString out("caller");
        EXPECT_EQ(GetString(ext.get(), kUnit, out), row.hr);
        EXPECT_EQ(out.str(), row.expected);
    }
}

TEST_F(FrameworkAttrStringTest, SetterTable)
{
    // There is no column for the stored text because each row starts from "mm". A null key fails
    // here, although the getter accepts it.
    const struct {
        const char* what;
        Fault fault;
        HRESULT hr;
        int writes;
    } rows[] = {
        {"plain", Fault::None, S_OK, 1},
        {"no access", Fault::NoAccess, E_FAIL, 0},
        {"null key", Fault::NullKey, E_FAIL, 0},
        {"refused", Fault::RefusedWrites, E_FAIL, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXLawDistProj");
        KVRPlatformTest::PlantString(feature, "AppliedUnit", "mm");
        Arm(feature, row.fault, "WFXLawDistProj", "AppliedUnit");
        const auto ext = Bind(feature);
        // Setting "mm" over "mm" would show 0 writes if the setter compared first, so the plain
        // row's count of 1 proves that it does not.
        EXPECT_EQ(SetString(ext.get(), kUnit, KVRUnicodeString("mm")), row.hr) << "the same value";
        EXPECT_EQ(StoreWrites(), row.writes) << "written again, unchanged";
    }
}

} // namespace
