// The first-element notice on its own, bound to a join's list through a test extension, with lines
// of its own so that nothing of a module class is taken for granted.

#include "../operations/KVRFirstElementNotice.h"
#include "KVRPylFirstElement.h"
#include "test_attr_support.h"

namespace {

// Runs the shared first-element test tables against KVRPylFirstElement itself, with no module
// class in between. Described wraps each operation in a callback that binds a test extension to
// the feature and passes on this list, and the fixture's RunEdits and RunReads drive those
// callbacks. The number pairs all differ, so an answer taken from the wrong pair shows up.
const KVRPylFirstElement::List kList{
    WFX_KEY(Assemble, Elements), "TestFirstElement", false, {11, 12}, {21, 22}, {31, 32}, {41, 42}};

TestAttrExt_var Bound(const KVRISpecObject_var& feature)
{
    // Adopt takes the reference ConstructorFunction returns; SetImpl then ties the extension to
    // the feature it should work on.
    auto ext = TestAttrExt_var::Adopt(static_cast<TestAttrExt*>(TestAttrExt::ConstructorFunction()));
    ext->SetImpl(feature.get());
    return ext;
}

KVRFirstElementClass Described(bool readEmptiesFirst)
{
    // A copy, captured by value below, because the callbacks are used after this function has
    // returned. The numbers in the description must match those of kList.
    KVRPylFirstElement::List list = kList;
    list.readEmptiesFirst = readEmptiesFirst;
    KVRFirstElementClass c{"WFXAssemble", "Elements", "TestFirstElement", readEmptiesFirst,
                           {11, 12},      {21, 22},   {31, 32},           {41, 42}};
    c.Add = [list](const KVRISpecObject_var& f, const KVRISpecObject_var& e) {
        return KVRPylFirstElement::Add(Bound(f).get(), list, e);
    };
    c.Remove = [list](const KVRISpecObject_var& f, int position) {
        return KVRPylFirstElement::Remove(Bound(f).get(), list, position);
    };
    c.Set = [list](const KVRISpecObject_var& f, int position, const KVRISpecObject_var& e) {
        return KVRPylFirstElement::Set(Bound(f).get(), list, position, e);
    };
    c.Count = [](const KVRISpecObject_var& f, int& out) {
        return KVRPylAttr::GetCount(Bound(f).get(), WFX_KEY(Assemble, Elements), out);
    };
    c.Read = [list](const KVRISpecObject_var& f, KVRListValKVRISpecObject_var& out) {
        return KVRPylFirstElement::Read(Bound(f).get(), list, out);
    };
    return c;
}

TEST_F(KVRFirstElementNotice, EditsNotifyTheChangedFirstEntryOnlyAfterTheEditAndAnswerWithTheLinesGiven)
{
    RunEdits(Described(false));
}

TEST_F(KVRFirstElementNotice, ReadsKeepOrEmptyTheCallersListAsTheTableSays)
{
    // Both settings of readEmptiesFirst are run, since they differ in what becomes of the caller's
    // list.
    RunReads(Described(false));
    RunReads(Described(true));
}

} // namespace
