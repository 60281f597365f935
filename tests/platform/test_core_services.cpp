// Small runtime services: string interning, message catalogs and the environment switch.

#include "KVRJxuEnvValueManager.h"
#include "KVRSysServices.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// Catalog names are this file's own, so overrides never meet another test's.
constexpr const char* kCatalog = "TestCoreServicesCatalog";
// Kept apart from the other catalog because a rule is set on it, which would answer for keys that
// the other tests expect to be missing.
constexpr const char* kRuled = "TestCoreServicesRuled";
constexpr const char* kEnvName = "WFX_TEST_CORE_SERVICES_SWITCH";

class CoreServicesTest : public KVRLeakCheckedTest {
protected:
    void TearDown() override
    {
        // The environment belongs to the whole process, so the switch is removed even when a test
        // stops early.
        unsetenv(kEnvName);
        KVRLeakCheckedTest::TearDown();
    }
};

// A shipped rule in the style of the real catalogs: known keys read as themselves without "Key".
bool StripKeyPrefix(const std::string& key, std::string& text)
{
    // rfind from position 0 can match only at the start, so this is a prefix check. "KeyExtrude"
    // gives "Extrude"; "Unruled" gives false, and the caller's default text is used.
    if (key.rfind("Key", 0) != 0) return false;
    text = key.substr(3);
    return true;
}

KVRUnicodeString Build(const char* catalog, const char* key,
                       std::initializer_list<KVRUnicodeString> params = {}, const char* defaultText = "")
{
    return KVRMsgCatalog::BuildMessage(catalog, key, params.begin(), static_cast<int>(params.size()),
                                       defaultText);
}

TEST_F(CoreServicesTest, InterningGivesOnePointerPerText)
{
    // Joined at run time, so the buffer cannot share an address with the literal below; equal
    // pointers then prove that interning compares the text.
    std::string built = "TestCore";
    built += "Interned";
    const char* first = KVRSysAddStringInDico("TestCoreInterned", 0);
    const char* second = KVRSysAddStringInDico(built.c_str(), 0);
    EXPECT_EQ(first, second);
    EXPECT_NE(static_cast<const void*>(first), static_cast<const void*>(built.c_str()));
    built = "overwritten";
    EXPECT_STREQ(first, "TestCoreInterned") << "the interned copy outlives the caller's buffer";
    EXPECT_NE(KVRSysAddStringInDico("TestCoreInternedOther"), first);
    EXPECT_STREQ(KVRSysAddStringInDico(nullptr), "");
}

TEST_F(CoreServicesTest, BuildMessageReplacesNumberedParameters)
{
    // With "one" and "two", %3 has no parameter and becomes empty, which leaves two spaces before
    // "absent". %0, the percent sign after 50 and the last one name no parameter from 1 to 9 and
    // stay as they are.
    kvr::SetMessage(kCatalog, "Params", "%2 before %1, %1 again; %3 absent, %0 and 50% stay%");
    EXPECT_EQ(Build(kCatalog, "Params", {"one", "two"}).str(),
              "two before one, one again;  absent, %0 and 50% stay%");
    EXPECT_EQ(Build(kCatalog, "Params").str(), " before ,  again;  absent, %0 and 50% stay%");

    kvr::SetMessage(kCatalog, "Nine", "%9|%1");
    EXPECT_EQ(Build(kCatalog, "Nine", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}).str(), "i|a");
    // The count claims three parameters but the array is null, so %9 and %1 both become empty and
    // only the bar is left.
    EXPECT_EQ(KVRMsgCatalog::BuildMessage(kCatalog, "Nine", nullptr, 3, "d").str(), "|")
        << "a count without parameters gives empty texts";
}

TEST_F(CoreServicesTest, MissingKeyOrCatalogGivesTheDefault)
{
    kvr::SetMessage(kCatalog, "Present", "here");
    EXPECT_EQ(Build(kCatalog, "Absent", {}, "fallback").str(), "fallback");
    EXPECT_EQ(Build("TestCoreServicesNoSuchCatalog", "Present", {}, "fallback").str(), "fallback");
    EXPECT_EQ(Build(kCatalog, "Present", {}, "fallback").str(), "here");
    // A null text is stored as an empty one, so the key exists and the default is not used.
    kvr::SetMessage(kCatalog, "Empty", nullptr);
    EXPECT_EQ(Build(kCatalog, "Empty", {}, "fallback").str(), "") << "an empty text is still a text";
}

TEST_F(CoreServicesTest, OverridesAndRemovalsGoBeforeTheShippedRule)
{
    kvr::SetCatalogRule(kRuled, &StripKeyPrefix);
    EXPECT_EQ(Build(kRuled, "KeyExtrude").str(), "Extrude");
    EXPECT_EQ(Build(kRuled, "Unruled", {}, "default").str(), "default");

    kvr::SetMessage(kRuled, "KeyExtrude", "Overridden %1");
    EXPECT_EQ(Build(kRuled, "KeyExtrude", {"x"}).str(), "Overridden x");

    // Removal is remembered for the key and does not just drop the override; otherwise the rule
    // would answer "Extrude" again. A later SetMessage cancels it.
    kvr::RemoveMessage(kRuled, "KeyExtrude");
    EXPECT_EQ(Build(kRuled, "KeyExtrude", {}, "default").str(), "default") << "removal hides the rule too";
    kvr::SetMessage(kRuled, "KeyExtrude", "Back");
    EXPECT_EQ(Build(kRuled, "KeyExtrude").str(), "Back");

    // Leaves one override and one removal in place, so the reset has both kinds to clear. The rule
    // itself must survive it.
    kvr::RemoveMessage(kRuled, "KeyPad");
    kvr::ResetMessages();
    EXPECT_EQ(Build(kRuled, "KeyExtrude").str(), "Extrude") << "reset returns to the shipped rule";
    EXPECT_EQ(Build(kRuled, "KeyPad").str(), "Pad");
}

TEST_F(CoreServicesTest, EnvironmentSwitchIsSetWhenPresentAndNotEmpty)
{
    unsetenv(kEnvName);
    // The marker text shows that a switch which is absent or empty leaves the caller's value
    // alone.
    KVRUnicodeString value("untouched");
    EXPECT_EQ(KVRJxuEnvValueManager::IsSurfacicVariableSet(kEnvName, &value), FALSE);
    EXPECT_EQ(value.str(), "untouched");

    setenv(kEnvName, "", 1);
    EXPECT_EQ(KVRJxuEnvValueManager::IsSurfacicVariableSet(kEnvName, &value), FALSE);
    EXPECT_EQ(value.str(), "untouched");

    setenv(kEnvName, "0", 1);
    EXPECT_EQ(KVRJxuEnvValueManager::IsSurfacicVariableSet(kEnvName, &value), TRUE)
        << "any non-empty text counts, even 0";
    EXPECT_EQ(value.str(), "0");
    EXPECT_EQ(KVRJxuEnvValueManager::IsSurfacicVariableSet(kEnvName), TRUE);
}

} // namespace
