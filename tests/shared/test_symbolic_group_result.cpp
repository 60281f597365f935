// The symbolic group result, reached through the dictionary: its elements, the guard on its
// default geometry with the refusals and their error objects, revalidation, and its by-name values.

#include "KVRIWFXSymbolicGroupResult.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestGroupResult.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace KVRPlatformTest;

// The force request counts only when the whole flag is set; a case below passes 0x2 alone and gets
// no adaptation.
constexpr unsigned kForce = KVRWFXSymbolicGroupResult_DefaultGeometryMode_ForceValidDefaultGeometry;

// Drives the group through its interface and checks the outcome on the feature's attributes, so a
// wrong answer and a wrong write are told apart. The planted service answers and faults stand in
// for the geometry the group would otherwise be asked about.
class SymbolicGroupResultTest : public KVRFeatureFixture<KVRIWFXSymbolicGroupResult> {
protected:
    SymbolicGroupResultTest() : KVRFeatureFixture("WFXSymbolicGroupResult") {}
    // An alias and not a copy: it shows what the base fixture holds at the moment of use and takes
    // no reference of its own.
    KVRIWFXSymbolicGroupResult_var& group_ = interface_;

    // An element the services know by `name`, and the reference its path leads to.
    KVRISpecObject_var Element(const std::string& name)
    {
        KVRISpecObject_var element = Make("WFXPoint", name);
        // Element "a" gets the path {"a"}, which leads to a separate feature named "ref-a". The
        // distinct names let a test see whether the element or its reference was stored.
        PlantSymbolicPath(KVRBaseUnknown_var(element), {name}, Make("WFXPoint", "ref-" + name));
        return element;
    }
    std::string DefaultSpecName() const
    {
        // An unset attribute gives an empty name, the same text the table below uses for "nothing
        // stored".
        const KVRISpecObject_var stored = Object(feature_, "DefaultSpec");
        return stored ? stored->GetFeatureName().str() : "";
    }
    int ValidityCalls() const
    {
        return JournalCount("KVRPylSymbolicGroupResultServices::IsValidDefaultGeometry");
    }
};

TEST_F(SymbolicGroupResultTest, ElementsAreHeldByTheirReferences)
{
    const KVRISpecObject_var a = Element("a"), b = Element("b");
    EXPECT_EQ(group_->AddElement(a.get()), S_OK);
    EXPECT_EQ(group_->AddElement(b.get()), S_OK);
    EXPECT_EQ(group_->AddElement(nullptr), E_INVALIDARG);
    EXPECT_EQ(group_->AddElement(Make("WFXLine").get()), E_FAIL) << "no path name";
    EXPECT_EQ(group_->AddElementByPath(KVRListValKVRUnicodeString()), E_FAIL);
    // Two of the five calls succeeded; the null element, the one without a path and the empty path
    // must leave nothing behind.
    ASSERT_EQ(Count(feature_, "Refs"), 2);
    EXPECT_EQ(Object(feature_, "Refs", 1)->GetFeatureName().str(), "ref-a");

    KVRListValKVRBaseUnknown_var targets;
    // Filled in advance, so a GetTargets that appended without emptying the list would return
    // three entries.
    targets.Append(KVRBaseUnknown_var(a));
    EXPECT_EQ(group_->GetTargets(targets), S_OK);
    ASSERT_EQ(targets.Size(), 2) << "emptied first";
    // List positions start at 1. The targets are the original elements, found again from the
    // stored references.
    EXPECT_TRUE(targets[1] == KVRBaseUnknown_var(a));
    EXPECT_TRUE(targets[2] == KVRBaseUnknown_var(b));

    KVRUnicodeString text("stale");
    EXPECT_EQ(group_->GetPathNamesText(text), S_OK);
    EXPECT_EQ(text.str(), "a, b");

    // A reference whose path cannot be found leaves the text incomplete.
    PlantObject(feature_, "Refs", Make("WFXPoint"));
    // The call reports failure but still gives the names it could find.
    EXPECT_EQ(group_->GetPathNamesText(text), E_FAIL);
    EXPECT_EQ(text.str(), "a, b");

    // A reset puts the build mode back to 0 before the element goes in.
    PlantInteger(feature_, "BuildMode", 3);
    EXPECT_EQ(group_->ResetModeAndAddElement(Element("c").get()), S_OK);
    EXPECT_EQ(Integer(feature_, "BuildMode"), 0);
    // a, b, the planted point and c: the reset concerns the build mode and keeps the references.
    EXPECT_EQ(Count(feature_, "Refs"), 4);
}

TEST_F(SymbolicGroupResultTest, WithoutReferencesThereIsNoText)
{
    KVRUnicodeString text("stale");
    // S_FALSE passes the SUCCEEDED test, so a caller that must tell an empty group from a filled
    // one has to compare with S_OK.
    EXPECT_EQ(group_->GetPathNamesText(text), S_FALSE);
    EXPECT_EQ(text.str(), "");
}

TEST_F(SymbolicGroupResultTest, KeptPositionsRefuse)
{
    KVRListValKVRBaseUnknown_var list;
    EXPECT_EQ(group_->RemoveElement(nullptr), E_INVALIDARG);
    // These operations refuse even a usable argument; a null one is reported separately as
    // E_INVALIDARG.
    EXPECT_EQ(group_->RemoveElement(feature_.get()), E_FAIL);
    EXPECT_EQ(group_->AddElements(nullptr), E_INVALIDARG);
    EXPECT_EQ(group_->AddElements(&list), E_FAIL);
    EXPECT_EQ(group_->RemoveElements(&list), E_FAIL);
}

// What a case sets up with: the test's container and group.
struct Ctx {
    // The table below is built at namespace scope, where no fixture exists, so its setups reach
    // the test's objects through this struct.
    Container_var container;
    KVRISpecObject_var group;
    Container_var other;
    KVRISpecObject_var Make(const std::string& lateType, const std::string& name = "") const
    {
        return CreateFeature(container, lateType, name);
    }
};

// One candidate and what SetDefaultSpec must make of it. Each setup runs twice, with and without
// an error pointer, and therefore has to work again after the reset at the top of the loop.
struct DefaultSpecCase {
    const char* name;
    // Plants what the case needs and gives the candidate.
    std::function<KVRISpecObject_var(const Ctx&)> setup;
    unsigned flags;
    HRESULT result;
    const char* error;  // "" when none is made
    const char* stored; // name of the stored default geometry, "" for none
};

// clang-format off
const DefaultSpecCase kDefaultSpecCases[] = {
    {"the group itself", [](const Ctx& t) { return t.group; }, 0, E_FAIL, "WFXMODELINTERNAL_ERR_6400", ""},
    {"another group", [](const Ctx& t) { return t.Make("WFXSymbolicGroupResult"); }, 0, E_FAIL,
     "WFXMODELINTERNAL_ERR_6400", ""},
    {"another container", [](const Ctx& t) { return CreateFeature(t.other, "WFXPoint", "far"); }, 0, E_FAIL, "WFXMODELINTERNAL_ERR_6400", ""},
    {"not authorised", [](const Ctx& t) {
         // Build mode 0 is what a group with no stored mode reports, so this refusal applies to
         // the freshly reset group.
         SetDefaultGeometryAuthorized(0, false);
         return t.Make("WFXPoint", "p");
     }, 0, E_FAIL, "WFXMODELINTERNAL_ERR_6400", ""},
    {"a selection without master", [](const Ctx& t) { return MakeBRepSelection(t.container, 1); }, 0, E_FAIL,
     "WFXMODELINTERNAL_ERR_6400", ""},
    {"a null B-rep", [](const Ctx& t) { return MakeBRepSelection(t.container, 1, true); }, 0, E_FAIL,
     "WFXMODELINTERNAL_ERR_6401", ""},
    {"invalid", [](const Ctx& t) {
         auto p = t.Make("WFXPoint", "p");
         // The answer is planted for dimension -1 and build mode 0, the values an unvalued group
         // reads. It says not valid and suggests no dimension.
         PlantDefaultGeometryValidity(KVRBaseUnknown_var(p), -1, 0, {false, -1, false});
         return p;
     }, 0, E_FAIL, "WFXMODELINTERNAL_ERR_6401", ""},
    {"only some bits of the force flag", [](const Ctx& t) {
         auto p = t.Make("WFXPoint", "p");
         // The answer suggests dimension 1, which a forced call would adopt. With 0x2 alone the
         // group must not adapt, and the candidate is refused.
         PlantDefaultGeometryValidity(KVRBaseUnknown_var(p), -1, 0, {false, 1, false});
         return p;
     }, 0x2, E_FAIL, "WFXMODELINTERNAL_ERR_6401", ""},
    {"adaptation finds no dimension", [](const Ctx& t) {
         auto p = t.Make("WFXPoint", "p");
         // Forced adaptation follows the suggestion from dimension -1 to 1, where the second
         // answer is again invalid and offers no fallback, so the attempt ends in a refusal.
         PlantDefaultGeometryValidity(KVRBaseUnknown_var(p), -1, 0, {false, 1, false});
         PlantDefaultGeometryValidity(KVRBaseUnknown_var(p), 1, 0, {false, 1, false});
         return p;
     }, kForce, E_FAIL, "WFXMODELINTERNAL_ERR_6401", ""},
    {"adaptation with the validity service down", [](const Ctx& t) {
         // Only the service fails here and no invalid answer is planted; the failure must still
         // end as a refusal with the same error as an invalid candidate.
         FailGroupResultService(GroupResultService::Validity);
         return t.Make("WFXPoint", "p");
     }, kForce, E_FAIL, "WFXMODELINTERNAL_ERR_6401", ""},
    {"a valid feature", [](const Ctx& t) { return t.Make("WFXPoint", "p"); }, 0, S_OK, "", "p"},
    {"a B-rep stores its master", [](const Ctx& t) {
         // The earlier selection without a master is refused. With one planted, the master is
         // stored in place of the selection.
         auto selection = MakeBRepSelection(t.container, 1);
         PlantSelectingMaster(KVRBaseUnknown_var(selection), t.Make("WFXPoint", "master"));
         return selection;
     }, 0, S_OK, "", "master"},
    {"build mode 4 asks no validity", [](const Ctx& t) {
         PlantInteger(t.group, "BuildMode", 4);
         auto p = t.Make("WFXPoint", "p");
         // A refusal is planted for mode 4, so storing "p" shows that the answer was not used. The
         // count after the loop confirms that the service was not even called.
         PlantDefaultGeometryValidity(KVRBaseUnknown_var(p), -1, 4, {false, -1, false});
         return p;
     }, 0, S_OK, "", "p"},
};
// clang-format on

TEST_F(SymbolicGroupResultTest, DefaultSpecCandidates)
{
    // Aggregate initialisation goes by position: container, group, other container. Swapping the
    // two containers would compile unnoticed.
    const Ctx ctx{container_, feature_, CreateContainer()};
    for (const auto& c : kDefaultSpecCases)
        for (const bool withErrorOut : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withErrorOut ? ", error out" : ", no error out"));
            // Faults and attributes are put back before the setup runs, since the setup may plant
            // new ones that a later reset would wipe out.
            ResetFaults();
            PlantUnvalued(feature_, "DefaultSpec");
            PlantUnvalued(feature_, "BuildMode");
            ClearJournal();
            const KVRISpecObject_var candidate = c.setup(ctx);
            // Starts as a non-null pointer that must not be dereferenced, so a call that forgets
            // to clear it is caught. The value is read only after the call has replaced it.
            KVRError* error = reinterpret_cast<KVRError*>(&error); // cleared on entry
            EXPECT_EQ(
                group_->SetDefaultSpec(candidate.get(), c.flags, nullptr, withErrorOut ? &error : nullptr),
                c.result);
            // Checked before the early continue, so the stored result is verified with and without
            // an error pointer.
            EXPECT_EQ(DefaultSpecName(), c.stored);
            if (!withErrorOut) continue;
            if (!*c.error) {
                EXPECT_EQ(error, nullptr);
                continue;
            }
            ASSERT_NE(error, nullptr);
            EXPECT_TRUE(error->IsAKindOf("KVRPylInternalError"));
            EXPECT_EQ(error->GetMsgCatalog(), "KVRPylInternalError");
            EXPECT_EQ(error->GetMsgId(), c.error);
            // The caller owns the returned error and has to release it.
            error->Release();
        }
    // The journal is cleared in each round, so this sees only the last one. A new case must
    // therefore go above the build mode 4 case, or this line would examine the wrong one.
    EXPECT_EQ(ValidityCalls(), 0) << "build mode 4, the last case";
}

TEST_F(SymbolicGroupResultTest, ForcedDefaultGeometryAdaptsTheGroup)
{
    // Valid only for dimension 1: the group takes that dimension.
    const KVRISpecObject_var curve = Make("WFXLine", "curve");
    // Asked with dimension -1, the service refuses but suggests 1. Nothing is planted against
    // dimension 1, so the second question succeeds and the group keeps that dimension and its
    // build mode.
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(curve), -1, 0, {false, 1, false});
    EXPECT_EQ(group_->SetDefaultSpec(curve.get(), kForce | 0x1, nullptr, nullptr), S_OK);
    EXPECT_EQ(DefaultSpecName(), "curve");
    EXPECT_EQ(Integer(feature_, "ResultDimension"), 1);
    EXPECT_EQ(Integer(feature_, "BuildMode"), 0);

    // Valid for no dimension under its build mode, but with a hint: the fallback build mode 2.
    PlantUnvalued(feature_, "ResultDimension");
    const KVRISpecObject_var surface = Make("WFXPlane", "surface");
    // Two steps are planted: dimension -1 leads to 2, and at dimension 2 the candidate is still
    // invalid but the last field now points to the fallback. The group ends with dimension 2 and
    // build mode 2.
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(surface), -1, 0, {false, 2, false});
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(surface), 2, 0, {false, 2, true});
    EXPECT_EQ(group_->SetDefaultSpec(surface.get(), kForce, nullptr, nullptr), S_OK);
    EXPECT_EQ(DefaultSpecName(), "surface");
    EXPECT_EQ(Integer(feature_, "ResultDimension"), 2);
    EXPECT_EQ(Integer(feature_, "BuildMode"), 2);

    // The fallback refused: nothing adapted.
    PlantUnvalued(feature_, "ResultDimension");
    PlantUnvalued(feature_, "BuildMode");
    // The planted answers still lead to the fallback, but build mode 2 no longer authorises a
    // default geometry.
    SetDefaultGeometryAuthorized(2, false);
    EXPECT_EQ(group_->SetDefaultSpec(surface.get(), kForce, nullptr, nullptr), E_FAIL);
    // Unvalued is stricter than reading 0: the attribute must not have been written at all.
    EXPECT_EQ(StateOf(feature_, "BuildMode"), State::Unvalued);

    // A candidate the store then refuses takes the adaptation back.
    ResetFaults();
    PlantUnvalued(feature_, "DefaultSpec");
    PlantUnvalued(feature_, "ResultDimension");
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(curve), -1, 0, {false, 1, false});
    // The refusal comes last, after the dimension has been adapted to 1, so the unvalued dimension
    // below shows that the adaptation was undone.
    SetRefuseWrites(feature_, "DefaultSpec", true);
    EXPECT_EQ(group_->SetDefaultSpec(curve.get(), kForce, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "ResultDimension"), State::Unvalued);
    EXPECT_EQ(StateOf(feature_, "DefaultSpec"), State::Unvalued);
}

TEST_F(SymbolicGroupResultTest, ANullCandidateRemovesTheDefaultWithoutAsking)
{
    PlantObject(feature_, "DefaultSpec", Make("WFXPoint"));
    ClearJournal();
    EXPECT_EQ(group_->SetDefaultSpec(nullptr, 0, nullptr, nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "DefaultSpec"), State::Unvalued);
    // Taking a default away does not depend on the build mode's permission, so the service is not
    // consulted.
    EXPECT_EQ(JournalCount("KVRPylSymbolicGroupResultServices::AuthorizeDefaultGeometry"), 0);
}

TEST_F(SymbolicGroupResultTest, ModeAndDimensionRevalidateTheDefault)
{
    EXPECT_EQ(group_->SetBuildMode(KVRWFXSymbolicGroupResult_BuildMode_Default), S_OK)
        << "nothing to revalidate";

    const KVRISpecObject_var point = Make("WFXPoint");
    ASSERT_EQ(group_->SetDefaultSpec(point.get(), 0, nullptr, nullptr), S_OK);
    EXPECT_EQ(group_->SetResultDimension(KVRWFXSymbolicGroupResult_ResultDimension_Point), S_OK);
    EXPECT_EQ(StateOf(feature_, "DefaultSpec"), State::Valued) << "still valid";

    // Planted for the state after the edit: dimension 0, set just above, together with the coming
    // build mode 3. A check made with the old mode would find the point still valid.
    PlantDefaultGeometryValidity(KVRBaseUnknown_var(point), 0, 3, {false, 0, false});
    // Dropping a default that has become invalid counts as success, so callers learn of the
    // removal only by reading the attribute.
    EXPECT_EQ(group_->SetBuildMode(static_cast<KVRWFXSymbolicGroupResultBuildMode>(3)), S_OK);
    EXPECT_EQ(StateOf(feature_, "DefaultSpec"), State::Unvalued) << "turned invalid";

    // Plants the attribute directly, past the checks of SetDefaultSpec, which would refuse the
    // point in the current mode.
    PlantObject(feature_, "DefaultSpec", point);
    // Mode 1 loses its authorisation while the group is still in mode 3, so only the switch to
    // mode 1 can remove the default.
    SetDefaultGeometryAuthorized(1, false);
    EXPECT_EQ(group_->SetBuildMode(static_cast<KVRWFXSymbolicGroupResultBuildMode>(1)), S_OK);
    EXPECT_EQ(StateOf(feature_, "DefaultSpec"), State::Unvalued) << "no longer authorised";

    SetRefuseWrites(feature_, "BuildMode", true);
    EXPECT_EQ(group_->SetBuildMode(KVRWFXSymbolicGroupResult_BuildMode_Default), E_FAIL);
}

// A failing edit of the group leaves its mode, dimension and default geometry as it found them.
TEST_F(SymbolicGroupResultTest, FailingEditsPutTheGroupBack)
{
    // Renders the four attributes an edit may touch into one string, so before and after compare
    // in a single step.
    const auto state = [this] {
        return KVRStateLine(feature_, {"BuildMode", "ResultDimension", "DefaultSpec", "Refs"});
    };
    const KVRISpecObject_var point = Make("WFXPoint", "pt");
    const struct {
        const char* what;
        // Runs before the snapshot is taken, so what it plants belongs to the state that must
        // survive.
        std::function<void()> arrange;
        std::function<HRESULT()> call;
    } rows[] = {
        {"a revalidation whose removal is refused puts the build mode back",
         [&] {
             // Build mode 3 makes the stored point invalid, so it has to go, but its removal is
             // refused. The mode, already changed to 3, must return to unvalued.
             PlantObject(feature_, "DefaultSpec", point);
             PlantDefaultGeometryValidity(KVRBaseUnknown_var(point), -1, 3, {false, 0, false});
             SetRefuseWrites(feature_, "DefaultSpec", true);
         },
         [this] { return group_->SetBuildMode(static_cast<KVRWFXSymbolicGroupResultBuildMode>(3)); }},
        {"an element that cannot be added puts the reset back",
         [&] {
             // The reset writes 0 over 3 before the reference is added. When that addition is
             // refused, the 3 has to come back.
             PlantInteger(feature_, "BuildMode", 3);
             SetRefuseWrites(feature_, "Refs", true);
         },
         [this] { return group_->ResetModeAndAddElement(Element("e").get()); }},
        {"an adaptation whose build mode is refused puts the dimension back",
         [&] {
             // Adaptation writes dimension 2 first and then needs build mode 2. As that write is
             // refused, the dimension must be taken back as well.
             PlantDefaultGeometryValidity(KVRBaseUnknown_var(point), -1, 0, {false, 2, false});
             PlantDefaultGeometryValidity(KVRBaseUnknown_var(point), 2, 0, {false, 2, true});
             SetRefuseWrites(feature_, "BuildMode", true);
         },
         [&] { return group_->SetDefaultSpec(point.get(), kForce, nullptr, nullptr); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears what an earlier row planted. Refs needs no clearing, because no row succeeds in
        // adding to it.
        PlantUnvalued(feature_, "BuildMode");
        PlantUnvalued(feature_, "ResultDimension");
        PlantUnvalued(feature_, "DefaultSpec");
        row.arrange();
        const std::string before = state();
        EXPECT_EQ(row.call(), E_FAIL);
        EXPECT_EQ(state(), before);
        // Writes are allowed again only after the comparison, and before the next row has to plant
        // its own values.
        for (const char* attribute : {"BuildMode", "DefaultSpec", "Refs"})
            SetRefuseWrites(feature_, attribute, false);
        ResetFaults();
    }
}

TEST_F(SymbolicGroupResultTest, DefaultSpecAndGlobalFallbackReads)
{
    KVRISpecObject* out = nullptr;
    EXPECT_EQ(group_->GetDefaultSpec(nullptr), E_INVALIDARG);
    EXPECT_EQ(group_->GetDefaultSpec(&out), E_FAIL) << "unvalued";
    EXPECT_EQ(out, nullptr);
    const KVRISpecObject_var point = Make("WFXPoint");
    PlantObject(feature_, "DefaultSpec", point);
    EXPECT_EQ(group_->GetDefaultSpec(&out), S_OK);
    // Adopt takes over the reference the getter returned, so it is released at the end of the
    // statement.
    EXPECT_TRUE(KVRISpecObject_var::Adopt(out) == point);

    // Adopt left the old address in out. The next getter refuses a pointer that is not null, so it
    // has to be cleared by hand.
    out = nullptr;
    EXPECT_EQ(group_->GetGlobalFallback(nullptr), E_INVALIDARG);
    EXPECT_EQ(group_->GetGlobalFallback(&out), E_FAIL) << "unvalued";
    PlantObject(feature_, "GlobalFallback", point);
    // Refusing an occupied pointer keeps a reference the caller may still hold from being
    // overwritten and lost. This one is borrowed from point and must not be released.
    KVRISpecObject* occupied = point.get();
    EXPECT_EQ(group_->GetGlobalFallback(&occupied), E_INVALIDARG);
    EXPECT_EQ(group_->GetGlobalFallback(&out), S_OK);
    EXPECT_TRUE(KVRISpecObject_var::Adopt(out) == point);

    EXPECT_EQ(group_->ClearGlobalFallback(), S_OK);
    EXPECT_EQ(StateOf(feature_, "GlobalFallback"), State::Unvalued);
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(group_->ClearGlobalFallback(), E_FAIL);
}

TEST_F(SymbolicGroupResultTest, ByNameValues)
{
    KVRWFXSymbolicGroupResultBuildMode mode{};
    KVRWFXSymbolicGroupResultResultDimension dimension{};
    EXPECT_EQ(group_->GetBuildMode(mode), S_OK);
    // An unset group reads as mode 0 and, below, dimension -1, both with S_OK. These are the
    // values most planted answers in this file are keyed by.
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(group_->GetResultDimension(dimension), S_OK);
    EXPECT_EQ(dimension, -1);

    KVRUnicodeString filter("stale");
    EXPECT_EQ(group_->GetFilter(filter), S_OK);
    EXPECT_EQ(filter.str(), "");
    EXPECT_EQ(group_->SetFilter("Curves"), S_OK);
    group_->GetFilter(filter);
    EXPECT_EQ(filter.str(), "Curves");

    int value = 9;
    EXPECT_EQ(group_->SetMode(5), S_OK);
    group_->GetMode(value);
    EXPECT_EQ(value, 5);
    PlantInteger(feature_, "InternalStatus", 7);
    group_->GetInternalStatus(value);
    EXPECT_EQ(value, 7);

    // Values 1 and 2 come back as stored, while 3 is accepted by the setter but reported as 0.
    for (const auto& [stored, reported] : {std::pair{1, 1}, {2, 2}, {3, 0}}) {
        EXPECT_EQ(group_->SetInternalVisibility(stored), S_OK);
        value = 9;
        EXPECT_EQ(group_->GetInternalVisibility(value), S_OK);
        EXPECT_EQ(value, reported) << stored;
    }

    // With the attribute name unavailable, the getter must fail and still overwrite the seeded 9
    // with 0.
    SetToolKitNameAbsent("BuildMode", true);
    mode = static_cast<KVRWFXSymbolicGroupResultBuildMode>(9);
    EXPECT_EQ(group_->GetBuildMode(mode), E_FAIL);
    EXPECT_EQ(mode, 0);
    KVRBoolean authorized = TRUE;
    // Authorisation depends on the build mode, so it fails along with it and answers FALSE instead
    // of keeping the seeded TRUE.
    EXPECT_EQ(group_->IsDefaultGeometryAuthorized(authorized), E_FAIL);
    EXPECT_EQ(authorized, FALSE);
    EXPECT_EQ(group_->SetBuildMode(KVRWFXSymbolicGroupResult_BuildMode_Default), E_FAIL);
}

TEST_F(SymbolicGroupResultTest, ValidityAndAuthorisationEntries)
{
    KVRBoolean answer = FALSE;
    EXPECT_EQ(group_->IsDefaultGeometryAllowed(answer), S_OK);
    EXPECT_EQ(answer, TRUE);
    EXPECT_EQ(group_->CheckDefaultGeometry(nullptr, answer), E_INVALIDARG);
    // The answer was TRUE from the call above; a refused argument must not leave that standing.
    EXPECT_EQ(answer, FALSE);
    const KVRISpecObject_var point = Make("WFXPoint");
    EXPECT_EQ(group_->CheckDefaultGeometry(point.get(), answer), S_OK);
    EXPECT_EQ(answer, TRUE);
    // A service failure is reported through the result code, which keeps it distinct from a valid
    // call that answers FALSE.
    FailGroupResultService(GroupResultService::Validity);
    EXPECT_EQ(group_->IsValidDefaultGeometry(point.get(), answer), E_FAIL);
    FailGroupResultService(GroupResultService::Authorize);
    EXPECT_EQ(group_->IsDefaultGeometryAuthorized(answer), E_FAIL);
}

} // namespace
