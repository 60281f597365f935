// The near or far selection's plain accessors, and the disconnect: its surface and wire by key, its
// faces by name, the list getter appending to the caller's entries, and the removals, which take the
// surface by name, leave the wire and the caller's list alone, pass a refused edit on and put back
// what they had removed.

#include "KVRIWFXDisconnect.h"
#include "KVRIWFXNear.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::SetRefuseWrites;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

std::vector<KVRISpecObject_var> Entries(KVRListValKVRISpecObject_var& list)
{
    std::vector<KVRISpecObject_var> entries;
    for (int i = 1; i <= list.Size(); ++i)
        entries.push_back(list[i]);
    return entries;
}

KVRListValKVRISpecObject_var ListOf(std::initializer_list<KVRISpecObject_var> entries)
{
    KVRListValKVRISpecObject_var list;
    for (const auto& e : entries)
        list.Append(e);
    return list;
}

// --- near or far ---

class NearTest : public KVRFeatureFixture<KVRIWFXNear> {
protected:
    NearTest() : KVRFeatureFixture("WFXNear") {}
};

TEST_F(NearTest, AFreshFeatureReadsNearWithoutElementsAlsoWithoutAccess)
{
    for (const bool access : {true, false}) {
        SCOPED_TRACE(access ? "with access" : "without access");
        KVRPlatformTest::SetNoAttrAccess(feature_, !access);
        int type = 5;
        KVRISpecObject_var multi = Make("WFXPoint"), reference = Make("WFXPoint");
        EXPECT_EQ(interface_->GetType(type), S_OK);
        EXPECT_EQ(type, 0);
        EXPECT_EQ(interface_->GetMultiElement(multi), S_OK);
        EXPECT_FALSE(multi);
        EXPECT_EQ(interface_->GetReferenceElement(reference), S_OK);
        EXPECT_FALSE(reference);
    }
    const int far = 1;
    EXPECT_EQ(interface_->SetType(far), E_FAIL);
    EXPECT_EQ(interface_->SetMultiElement(Make("WFXPoint")), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetReferenceElement(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "ReferenceElement"), State::Unvalued);
}

TEST_F(NearTest, TypeWrittenOnChangeElementsAsGiven)
{
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    const int far = 1;
    EXPECT_EQ(interface_->SetType(far), S_OK);
    EXPECT_EQ(interface_->SetType(far), S_OK);
    const KVRISpecObject_var element = Make("WFXPoint");
    EXPECT_EQ(interface_->SetReferenceElement(element), S_OK);
    EXPECT_EQ(interface_->SetReferenceElement(element), S_OK);
    EXPECT_EQ(interface_->SetMultiElement(nullptr), S_OK);
    const auto events = KVREventsOn(KVRIdentity(feature_.get()));
    EXPECT_EQ(std::count(events.begin(), events.end(), "Type set"), 1) << "the type only on change";
    EXPECT_EQ(std::count(events.begin(), events.end(), "ReferenceElement set"), 2) << "elements as given";

    int type = 0;
    EXPECT_EQ(interface_->GetType(type), S_OK);
    EXPECT_EQ(type, 1);
    const int other = 7;
    EXPECT_EQ(interface_->SetType(other), S_OK);
    EXPECT_EQ(interface_->GetType(type), S_OK);
    EXPECT_EQ(type, 7) << "any integer is kept";

    EXPECT_EQ(StateOf(feature_, "MultiElement"), State::ValuedNull) << "a null element is written";
    KVRISpecObject_var read = element;
    EXPECT_EQ(interface_->GetMultiElement(read), S_OK);
    EXPECT_FALSE(read);
    EXPECT_EQ(interface_->GetReferenceElement(read), S_OK);
    EXPECT_EQ(read, element);
}

TEST_F(NearTest, AThrowingAccessQueryCountsAsNoAccess)
{
    const KVRISpecObject_var element = Make("WFXPoint");
    KVRPlatformTest::PlantInteger(feature_, "Type", 1);
    PlantObject(feature_, "MultiElement", KVRBaseUnknown_var(element));
    KVRPlatformTest::SetAttrAccessThrows(feature_, true);
    int type = 5;
    KVRISpecObject_var multi = element;
    EXPECT_EQ(interface_->GetType(type), S_OK);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(interface_->GetMultiElement(multi), S_OK);
    EXPECT_FALSE(multi);
    const int near = 0;
    EXPECT_EQ(interface_->SetType(near), E_FAIL);
    EXPECT_EQ(interface_->SetMultiElement(nullptr), E_FAIL);
    KVRPlatformTest::SetAttrAccessThrows(feature_, false);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Type"), 1);
    EXPECT_EQ(Object(feature_, "MultiElement"), element);
}

TEST_F(NearTest, RefusedWritesArePassedOn)
{
    const int far = 1;
    KVRExpectRefused(container_,
                     {
                         {"SetType",
                          [&] {
                              SetRefuseWrites(feature_, "Type", true);
                              return KVRRefusedEdit{.call = [&] { return interface_->SetType(far); },
                                                    .watched = {{feature_, {"Type"}}}};
                          }},
                         {"SetMultiElement",
                          [&] {
                              SetRefuseWrites(feature_, "MultiElement", true);
                              const KVRISpecObject_var element = Make("WFXPoint");
                              return KVRRefusedEdit{
                                  .call = [&, element] { return interface_->SetMultiElement(element); },
                                  .watched = {{feature_, {"MultiElement"}}}};
                          }},
                     });
}

// --- disconnect ---

class DisconnectTest : public KVRFeatureFixture<KVRIWFXDisconnect> {
protected:
    DisconnectTest() : KVRFeatureFixture("WFXDisconnect") {}
    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        surface_ = Make("WFXExtrude", "s");
        wire_ = Make("WFXLine", "w");
        f1_ = Make("WFXPlane", "f1");
        f2_ = Make("WFXPlane", "f2");
    }
    void TearDown() override
    {
        surface_ = wire_ = f1_ = f2_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    // A surface s, a wire and faces f1, f2 added in that order.
    void Fill()
    {
        ASSERT_EQ(interface_->SetSurfaceToDisconnect(surface_), S_OK);
        ASSERT_EQ(interface_->SetDisconnectingWire(wire_), S_OK);
        ASSERT_EQ(interface_->AddDisconnectedFace(f1_), S_OK);
        ASSERT_EQ(interface_->AddDisconnectedFace(f2_), S_OK);
    }
    std::vector<KVRISpecObject_var> Elements()
    {
        KVRListValKVRISpecObject_var list;
        EXPECT_EQ(interface_->GetDisconnectedElements(list), S_OK);
        return Entries(list);
    }
    const std::vector<std::string> kAll = {"SurfaceToDisconnect", "DisconnectingWire",
                                           "ListDisconnectedFaces"};

    KVRISpecObject_var surface_, wire_, f1_, f2_;
};

TEST_F(DisconnectTest, SurfaceAndWireReadAsFailuresUntilStored)
{
    KVRISpecObject_var out = f1_;
    EXPECT_EQ(interface_->GetSurfaceToDisconnect(out), E_FAIL);
    EXPECT_FALSE(out);
    out = f1_;
    EXPECT_EQ(interface_->GetDisconnectingWire(out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_TRUE(Elements().empty());

    // A stored null is a value: read with S_OK, but no surface to list.
    EXPECT_EQ(interface_->SetSurfaceToDisconnect(nullptr), S_OK);
    out = f1_;
    EXPECT_EQ(interface_->GetSurfaceToDisconnect(out), S_OK);
    EXPECT_FALSE(out);
    EXPECT_TRUE(Elements().empty());

    Fill();
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetDisconnectingWire(out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(interface_->SetDisconnectingWire(f1_), E_FAIL);
    EXPECT_EQ(Elements(), (std::vector{f1_, f2_})) << "the faces are read by name";
}

TEST_F(DisconnectTest, ElementsAppendSurfaceThenFacesToTheCallersEntries)
{
    Fill();
    KVRListValKVRISpecObject_var list = ListOf({wire_});
    EXPECT_EQ(interface_->GetDisconnectedElements(list), S_OK);
    EXPECT_EQ(Entries(list), (std::vector{wire_, surface_, f1_, f2_}));

    EXPECT_EQ(interface_->AddDisconnectedFace(f1_), S_OK);
    EXPECT_EQ(interface_->AddDisconnectedFace(nullptr), S_OK);
    EXPECT_EQ(Elements(), (std::vector<KVRISpecObject_var>{surface_, f1_, f2_, f1_, nullptr}))
        << "each face added at the end, as given";
}

TEST_F(DisconnectTest, RemovingAllKeepsTheWireAndTakesTheSurfaceByName)
{
    Fill();
    // The surface's key cannot be had: the removal reaches it by its name all the same.
    KVRPlatformTest::SetKeyUnresolvable("WFXDisconnect", "SurfaceToDisconnect", true);
    EXPECT_EQ(interface_->RemoveAllDisconnectedElements(), S_OK);
    KVRPlatformTest::SetKeyUnresolvable("WFXDisconnect", "SurfaceToDisconnect", false);

    EXPECT_TRUE(Elements().empty());
    EXPECT_EQ(StateOf(feature_, "SurfaceToDisconnect"), State::Unvalued);
    EXPECT_EQ(Count(feature_, "ListDisconnectedFaces"), 0);
    KVRISpecObject_var wire;
    EXPECT_EQ(interface_->GetDisconnectingWire(wire), S_OK);
    EXPECT_EQ(wire, wire_);

    EXPECT_EQ(interface_->RemoveAllDisconnectedElements(), S_OK) << "nothing left to remove";
}

TEST_F(DisconnectTest, RemovingFacesLeavesTheOthersAndTheCallersList)
{
    Fill();
    KVRListValKVRISpecObject_var given = ListOf({f2_});
    EXPECT_EQ(interface_->RemoveDisconnectedFaces(given), S_OK);
    EXPECT_EQ(Entries(given), (std::vector{f2_})) << "the caller's list";
    EXPECT_EQ(Elements(), (std::vector{surface_, f1_}));

    // A face not listed, or listed once and given twice, is nothing to remove.
    given = ListOf({f2_, surface_, f1_, f1_, nullptr});
    EXPECT_EQ(interface_->RemoveDisconnectedFaces(given), S_OK);
    EXPECT_EQ(Elements(), (std::vector{surface_}));
    EXPECT_EQ(given.Size(), 5);
}

TEST_F(DisconnectTest, RefusedEditsArePassedOnAndTakenBack)
{
    // Each row fills the feature again, then `refused` refuses every edit until the call is made.
    const auto row = [&](const char* what, const char* refused, std::function<HRESULT()> call) {
        return KVRRefusedEditRow{what, [=, this] {
                                     Fill();
                                     SetRefuseWrites(feature_, refused, true);
                                     return KVRRefusedEdit{
                                         .call = call, .watched = {{feature_, kAll}}, .after = [=, this] {
                                             SetRefuseWrites(feature_, refused, false);
                                         }};
                                 }};
    };
    const KVRISpecObject_var face = Make("WFXPlane");
    KVRExpectRefused(container_, {row("AddDisconnectedFace", "ListDisconnectedFaces",
                                      [&] { return interface_->AddDisconnectedFace(face); }),
                                  row("RemoveDisconnectedFaces: a listed face", "ListDisconnectedFaces",
                                      [&] {
                                          return interface_->RemoveDisconnectedFaces(ListOf({wire_, f1_}));
                                      }),
                                  row("RemoveAllDisconnectedElements: the surface", "SurfaceToDisconnect",
                                      [&] { return interface_->RemoveAllDisconnectedElements(); }),
                                  row("RemoveAllDisconnectedElements: the faces, the surface goes back",
                                      "ListDisconnectedFaces",
                                      [&] { return interface_->RemoveAllDisconnectedElements(); })});

    // The by-name edits need no attribute access, and neither does putting back what they took.
    KVRExpectRefused(container_,
                     {{"RemoveAllDisconnectedElements without attribute access", [&] {
                           Fill();
                           KVRPlatformTest::SetNoAttrAccess(feature_, true);
                           SetRefuseWrites(feature_, "ListDisconnectedFaces", true);
                           return KVRRefusedEdit{
                               .call = [&] { return interface_->RemoveAllDisconnectedElements(); },
                               .watched = {{feature_, kAll}},
                               .after =
                                   [&] {
                                       SetRefuseWrites(feature_, "ListDisconnectedFaces", false);
                                       KVRPlatformTest::SetNoAttrAccess(feature_, false);
                                   }};
                       }}});
}

TEST_F(DisconnectTest, AThrowingAccessQueryFailsTheKeyedAccessorsButNotTheEditsByName)
{
    Fill();
    KVRPlatformTest::SetAttrAccessThrows(feature_, true);
    KVRISpecObject_var out = f1_;
    EXPECT_EQ(interface_->GetSurfaceToDisconnect(out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(interface_->SetDisconnectingWire(f1_), E_FAIL);
    EXPECT_EQ(interface_->RemoveDisconnectedFaces(ListOf({f1_})), S_OK);
    EXPECT_EQ(interface_->RemoveAllDisconnectedElements(), S_OK);
    EXPECT_EQ(interface_->AddDisconnectedFace(f2_), S_OK);
    KVRPlatformTest::SetAttrAccessThrows(feature_, false);
    EXPECT_EQ(StateOf(feature_, "SurfaceToDisconnect"), State::Unvalued);
    EXPECT_EQ(Object(feature_, "DisconnectingWire"), wire_);
    EXPECT_EQ(Elements(), (std::vector{f2_}));
}

TEST_F(DisconnectTest, EditsFailWithoutTheFeature)
{
    Fill();
    const std::string before = KVRStateLine(feature_, kAll);
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRISpecObject, kvr::QueryFault::Null);
    EXPECT_EQ(interface_->AddDisconnectedFace(f1_), E_FAIL);
    EXPECT_EQ(interface_->RemoveDisconnectedFaces(ListOf({f1_})), E_FAIL);
    EXPECT_EQ(interface_->RemoveAllDisconnectedElements(), E_FAIL);
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRISpecObject, kvr::QueryFault::Throw);
    EXPECT_EQ(interface_->RemoveAllDisconnectedElements(), E_FAIL);
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRISpecObject, kvr::QueryFault::None);
    EXPECT_EQ(KVRStateLine(feature_, kAll), before);
}

} // namespace
