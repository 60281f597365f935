// The trim's two elements over its three forms, their orientations, the options and the
// sub-elements to keep or remove.

#include "KVRTrimFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

class TrimElementsTest : public KVRTrimFixture {
protected:
    // Plants the single attributes directly, without the setters under test and without touching
    // the list. A null argument leaves its attribute as it is, which gives the forms with one
    // element only.
    void Two(const KVRISpecObject_var& first, const KVRISpecObject_var& second)
    {
        if (first) KVRPlatformTest::PlantObject(feature_, "Element1", KVRBaseUnknown_var(first));
        if (second) KVRPlatformTest::PlantObject(feature_, "Element2", KVRBaseUnknown_var(second));
    }
};

TEST_F(TrimElementsTest, TheTwoElementFormReadsThroughTheListMethods)
{
    Two(E('A'), E('B'));
    int n = 0, mode = 0, orientation = 0;
    // The list holds nothing here, so the count of 2 comes from the two single attributes.
    EXPECT_EQ(interface_->GetNbTrimmed(n), S_OK);
    EXPECT_EQ(n, 2);
    KVRISpecObject_var element;
    EXPECT_EQ(interface_->GetElem1(element), S_OK);
    EXPECT_EQ(NameOf(element), "A");
    // The list method falls back on the single attributes: position 2 reads "Element2".
    EXPECT_EQ(interface_->GetTrimmed(element, 2), S_OK);
    EXPECT_EQ(NameOf(element), "B");
    EXPECT_EQ(interface_->GetTrimmed(element, 3), S_OK); // the empty list answers, nothing there
    // The handle still held B from the read before, so being empty means that the call has
    // overwritten it.
    EXPECT_FALSE(element);
    EXPECT_EQ(interface_->GetMode(mode), S_OK);
    // No mode has been written, so 1 is the default. The same goes for the orientation below.
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(interface_->GetOrientation1(orientation), S_OK);
    EXPECT_EQ(orientation, 1);

    // The first orientation has no list entry to go to; the second is the last element's entry of
    // "OrientationPrevious", appended at once.
    EXPECT_EQ(interface_->SetOrientation1(-1), S_OK);
    // The attribute stores the reversed sense as 0, and the getter turns it back into -1.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Orientation1"), 0);
    EXPECT_EQ(interface_->SetOrientation2(-1), S_OK);
    // The second orientation leaves its own attribute alone, and the getter below finds the -1 in
    // the list entry.
    EXPECT_EQ(StateOf(feature_, "Orientation2"), State::Unvalued);
    EXPECT_EQ(Previous(), "-");
    EXPECT_EQ(Next(), "~");
    EXPECT_EQ(interface_->GetOrientation1(orientation), S_OK);
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(interface_->GetOrientation2(orientation), S_OK);
    EXPECT_EQ(orientation, -1);
}

// Where SetElem1/SetElem2 put the element: the list where it holds that position, else the single
// attribute, so a two-element trim keeps both there and a list-form trim keeps its list.
TEST_F(TrimElementsTest, SetElemKeepsEachFormWhole)
{
    // A row arranges one form, calls SetElem1 or SetElem2 as which says, and lists what the three
    // places hold afterwards. Notices read as old>new.
    struct Row {
        const char* what;
        std::function<void()> arrange;
        int which;
        // Kept as a letter and turned into an element when the row runs, after Fresh().
        char element;
        std::string trimmed, element1, element2;
        std::vector<std::string> notices;
    };
    // An empty trim differs by setter: SetElem1(A) starts the list, while SetElem2(B) goes to
    // "Element2", as the list has no first entry to follow. With [A] in the list, SetElem2(B)
    // appends and gives "A B". Once "Element2" holds B, SetElem1(A) goes to "Element1" and no list
    // is started.
    const std::vector<Row> rows = {
        {"(A, B): SetElem1(C)", [&] { Two(E('A'), E('B')); }, 1, 'C', "~", "C", "B", {"A>C"}},
        {"(A, B): SetElem2(D)", [&] { Two(E('A'), E('B')); }, 2, 'D', "~", "A", "D", {"B>D"}},
        {"(A): SetElem2(D)", [&] { Two(E('A'), nullptr); }, 2, 'D', "~", "A", "D", {"null>D"}},
        {"(B in Element2): SetElem1(A)", [&] { Two(nullptr, E('B')); }, 1, 'A', "~", "A", "B", {"null>A"}},
        {"empty: SetElem1(A)", [] {}, 1, 'A', "A", "0", "~", {"null>A"}},
        {"empty: SetElem2(B)", [] {}, 2, 'B', "~", "~", "B", {"null>B"}},
        {"[A]: SetElem2(B)", [&] { List("A"); }, 2, 'B', "A B", "~", "0", {"null>B"}},
        // Replacing through the list tells twice: once for the element, once for the list entry.
        {"[A, B]: SetElem1(C)", [&] { List("AB"); }, 1, 'C', "C B", "0", "~", {"A>C", "A>C"}},
        {"[A, B]: SetElem2(C)", [&] { List("AB"); }, 2, 'C', "A C", "~", "0", {"B>C", "B>C"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fresh();
        row.arrange();
        // Has to come after arrange(), so that Replaced() shows the notices of the setter alone.
        KVRPlatformTest::ClearJournal();
        const HRESULT hr =
            row.which == 1 ? interface_->SetElem1(E(row.element)) : interface_->SetElem2(E(row.element));
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(Trimmed(), row.trimmed);
        EXPECT_EQ(Single("Element1"), row.element1);
        EXPECT_EQ(Single("Element2"), row.element2);
        EXPECT_EQ(Replaced(), row.notices);
        KVRISpecObject_var element;
        // Each row reads back through the matching getter, so the element must be found whichever
        // place the setter chose.
        row.which == 1 ? interface_->GetElem1(element) : interface_->GetElem2(element);
        EXPECT_EQ(NameOf(element), std::string(1, row.element));
    }
    // A second element without a first counts once.
    Fresh();
    interface_->SetElem2(E('B'));
    int n = 0;
    interface_->GetNbTrimmed(n);
    EXPECT_EQ(n, 1);
}

TEST_F(TrimElementsTest, OrientationsStoreOnlyMinusOneAsMinusOneAndInvert)
{
    // Anything but -1 counts as 1: given -2, the read is 1 and the inverted read -1.
    const struct {
        int given, read;
    } rows[] = {{-1, -1}, {1, 1}, {0, 1}, {2, 1}, {-2, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        int read = 0;
        // The rows share one feature, and each write replaces the inverted value that the row
        // before has left.
        EXPECT_EQ(interface_->SetOrientation1(row.given), S_OK);
        EXPECT_EQ(interface_->GetOrientation1(read), S_OK);
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(interface_->InvertOrientation1(), S_OK);
        EXPECT_EQ(interface_->GetOrientation1(read), S_OK);
        EXPECT_EQ(read, -row.read);
    }
    // With the entries in the lists, the inverts flip the entries.
    Fresh();
    List("AB");
    EXPECT_EQ(interface_->InvertOrientation2(), S_OK);
    EXPECT_EQ(interface_->InvertOrientation1(), S_OK);
    // Two elements have two entries in the next list and one in the previous list. The first
    // orientation is the first of the next entries and the second is the last of the previous
    // ones, so one entry flips in each.
    EXPECT_EQ(Next(), "- +");
    EXPECT_EQ(Previous(), "-");
    // With list entries present, the invert does not write the single attribute.
    EXPECT_EQ(StateOf(feature_, "Orientation1"), State::Unvalued);
}

TEST_F(TrimElementsTest, OptionsDefaultRoundTripAndFailWithoutAccess)
{
    using Get = HRESULT (KVRIWFXTrim::*)(unsigned char&);
    using Set = HRESULT (KVRIWFXTrim::*)(unsigned char);
    const struct {
        const char* attr;
        Get get;
        Set set;
        // What the getter answers while the attribute has no value. Extrapolation is the one
        // option that is on by default.
        unsigned char unvalued;
    } rows[] = {
        {"ExtrapolateMode", &KVRIWFXTrim::GetExtrapolateMode, &KVRIWFXTrim::SetExtrapolateMode, TRUE},
        {"Simplify", &KVRIWFXTrim::GetSimplify, &KVRIWFXTrim::SetSimplify, FALSE},
        {"Connex", &KVRIWFXTrim::GetConnex, &KVRIWFXTrim::SetConnex, FALSE},
        {"Manifold", &KVRIWFXTrim::GetManifold, &KVRIWFXTrim::SetManifold, FALSE},
        {"KeepAllPieces", &KVRIWFXTrim::GetKeepAllPieces, nullptr, FALSE},
        {"IntersectionsComputation", &KVRIWFXTrim::GetIntersectionsComputation, nullptr, FALSE},
    };
    // A raw pointer, because the accessors are called through member pointers with the built-in
    // operator.
    KVRIWFXTrim* trim = interface_.get();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attr);
        // Neither TRUE nor FALSE, so the default has to be written by the getter.
        unsigned char value = 7;
        EXPECT_EQ((trim->*row.get)(value), S_OK);
        EXPECT_EQ(value, row.unvalued);
        // Two rows have no setter, and calling through a null member pointer would be undefined.
        if (!row.set) continue;
        // The opposite of the default, so the read that follows cannot succeed on the default
        // alone.
        const unsigned char other = row.unvalued ? FALSE : TRUE;
        EXPECT_EQ((trim->*row.set)(other), S_OK);
        EXPECT_EQ((trim->*row.get)(value), S_OK);
        EXPECT_EQ(value, other);
    }
    // "Mode" changes alone: the list's plain features stay.
    List("AB");
    EXPECT_EQ(interface_->SetMode(2), S_OK);
    EXPECT_EQ(Trimmed(), "A B");
    EXPECT_EQ(interface_->SetSupport(E('E')), S_OK);
    KVRISpecObject_var support;
    EXPECT_EQ(interface_->GetSupport(support), S_OK);
    EXPECT_EQ(NameOf(support), "E");

    // The options with a setter now hold the opposite of their defaults. Without access the
    // getters still answer S_OK but give the default again, while the setters fail.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attr);
        unsigned char value = 7;
        EXPECT_EQ((trim->*row.get)(value), S_OK);
        EXPECT_EQ(value, row.unvalued);
        if (row.set) {
            EXPECT_EQ((trim->*row.set)(TRUE), E_FAIL);
        }
    }
    int mode = 0, orientation = 0;
    // Mode 2 was stored above, and without access it reads as the default 1.
    EXPECT_EQ(interface_->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(interface_->GetOrientation2(orientation), S_OK);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(interface_->SetMode(1), E_FAIL);
    EXPECT_EQ(interface_->SetSupport(E('A')), E_FAIL);
    EXPECT_EQ(interface_->SetOrientation1(-1), E_FAIL);
    // Inverting needs a write as well, so it fails like the setters, although the orientation
    // getter still answers.
    EXPECT_EQ(interface_->InvertOrientation1(), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
}

TEST_F(TrimElementsTest, SubElementsToKeepAndRemoveAreListsOfTheirOwn)
{
    const struct {
        const char* attr;
        HRESULT (KVRIWFXTrim::*add)(const KVRISpecObject_var&);
        HRESULT (KVRIWFXTrim::*remove)(int);
        HRESULT (KVRIWFXTrim::*count)(int&);
        HRESULT (KVRIWFXTrim::*get)(KVRISpecObject_var&, int);
    } rows[] = {
        {"SubElementsToKeep", &KVRIWFXTrim::AddSubElementToKeep, &KVRIWFXTrim::RemoveSubElementToKeep,
         &KVRIWFXTrim::GetNbSubElementsToKeep, &KVRIWFXTrim::GetSubElementToKeep},
        {"SubElementsToRemove", &KVRIWFXTrim::AddSubElementToRemove, &KVRIWFXTrim::RemoveSubElementToRemove,
         &KVRIWFXTrim::GetNbSubElementsToRemove, &KVRIWFXTrim::GetSubElementToRemove},
    };
    KVRIWFXTrim* trim = interface_.get();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attr);
        // A null is refused and takes no place: the count after the two real elements is 2.
        EXPECT_EQ((trim->*row.add)(nullptr), E_FAIL);
        EXPECT_EQ((trim->*row.add)(E('A')), S_OK);
        EXPECT_EQ((trim->*row.add)(E('B')), S_OK);
        int count = 0;
        EXPECT_EQ((trim->*row.count)(count), S_OK);
        EXPECT_EQ(count, 2);
        KVRISpecObject_var element;
        // Positions count from 1, so 2 is the element added last.
        EXPECT_EQ((trim->*row.get)(element, 2), S_OK);
        EXPECT_EQ(NameOf(element), "B");
        EXPECT_EQ((trim->*row.remove)(1), S_OK);
        // One entry is left after the removal, so 5 is out of range. The call fails and B stays.
        EXPECT_EQ((trim->*row.remove)(5), E_FAIL);
        EXPECT_EQ(Entries(feature_, row.attr), "B");

        // An element that cannot be listed is a failure, without attribute access too.
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        EXPECT_EQ((trim->*row.add)(E('C')), E_FAIL);
        // The count succeeds without access and overwrites the earlier 2 with 0, whereas reading
        // or removing an entry fails.
        EXPECT_EQ((trim->*row.count)(count), S_OK);
        EXPECT_EQ(count, 0);
        EXPECT_EQ((trim->*row.get)(element, 1), E_FAIL);
        EXPECT_EQ((trim->*row.remove)(1), E_FAIL);
        // Restored here so that the entries can be compared and the next row can add to its own
        // list.
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
        EXPECT_EQ(Entries(feature_, row.attr), "B");
    }
    // The other list is untouched by each.
    EXPECT_EQ(Entries(feature_, "SubElementsToKeep"), "B");
}

} // namespace
