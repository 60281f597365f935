// Circles and grid faces answer the modeller's geometric interfaces through the delegate the
// delegation service names: every call forwarded, references balanced on every path.

#include "KVRDelegation.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestSharedExt.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

using namespace KVRPlatformTest;

// What one call gives through an out-parameter, on `via` and on `delegate`, is the same.
template <class T, class I, class Call> void ExpectSameOut(const I& via, const I& delegate, Call call)
{
    // Both results start value-initialised, so a forwarder that leaves its out-parameter untouched
    // shows up as a difference whenever the delegate writes anything but the default value.
    T a{}, b{};
    call(via, a);
    call(delegate, b);
    EXPECT_EQ(a, b);
}

// Each method of the interface and of its bases gives through `via` what it gives on `delegate`.
void ExpectGeometryForwards(const KVRGeometry& via, const KVRGeometry& delegate)
{
    // EXPECT rather than ASSERT, so one method that answers differently does not hide the result
    // of the others. The curve and surface checks both begin with this one.
    EXPECT_EQ(via.IsNullGeometry(), delegate.IsNullGeometry());
    EXPECT_EQ(via.GetDimension(), delegate.GetDimension());
    EXPECT_EQ(via.GetFactory(), delegate.GetFactory());
    EXPECT_EQ(via.GetPersistentTag(), delegate.GetPersistentTag());
}

// Runs the geometry checks through the curve reference first, then the curve's own methods. The
// circle check builds on it in turn, so a KVRCircle extension is checked on all three levels.
void ExpectCurveForwards(const KVRCurve& via, const KVRCurve& delegate)
{
    ExpectGeometryForwards(via, delegate);
    using Limits = std::pair<double, double>;
    // GetLimits has two out-parameters; the pair turns them into the single comparable value that
    // ExpectSameOut works with.
    ExpectSameOut<Limits>(via, delegate,
                          [](const KVRCurve& c, Limits& l) { c.GetLimits(l.first, l.second); });
    EXPECT_EQ(via.GetParamFromRatio(0.25), delegate.GetParamFromRatio(0.25));
    ExpectSameOut<KVRMathPoint>(via, delegate,
                                [](const KVRCurve& c, KVRMathPoint& p) { c.EvalPoint(0.5, p); });
    ExpectSameOut<KVRMathVector>(via, delegate,
                                 [](const KVRCurve& c, KVRMathVector& d) { c.EvalFirstDeriv(0.5, d); });
    EXPECT_EQ(via.IsClosed(), delegate.IsClosed());
    EXPECT_EQ(via.GetLength(), delegate.GetLength());
}

void ExpectCircleForwards(const KVRCircle& via, const KVRCircle& delegate)
{
    ExpectCurveForwards(via, delegate);
    ExpectSameOut<KVRMathPoint>(via, delegate, [](const KVRCircle& c, KVRMathPoint& p) { c.GetCenter(p); });
    EXPECT_EQ(via.GetRadius(), delegate.GetRadius());
    using Frame = std::pair<KVRMathPoint, KVRMathVector>;
    // The lambda copies the origin and third direction out of a local axis, so two frames compare
    // by the values of these parts and not as whole axis objects.
    ExpectSameOut<Frame>(via, delegate, [](const KVRCircle& c, Frame& f) {
        KVRMathAxis axis;
        c.GetAxis(axis);
        f = {axis.GetOrigin(), axis.GetThirdDirection()};
    });
}

void ExpectSurfaceForwards(const KVRSurface& via, const KVRSurface& delegate)
{
    ExpectGeometryForwards(via, delegate);
    using Box = std::pair<double, double>;
    // One upper bound and one lower bound, taken from different parameters, stand for the limits
    // in the comparison.
    ExpectSameOut<Box>(via, delegate, [](const KVRSurface& s, Box& b) {
        KVRSurLimits limits;
        s.GetLimits(limits);
        b = {limits.GetHighU(), limits.GetLowV()};
    });
    // Both sides must be evaluated at the same parameter, so the lambdas below capture this one
    // object by reference.
    const KVRSurParam at(0.5, 2.0);
    ExpectSameOut<KVRMathPoint>(via, delegate,
                                [&](const KVRSurface& s, KVRMathPoint& p) { s.EvalPoint(at, p); });
    ExpectSameOut<KVRMathVector>(via, delegate,
                                 [&](const KVRSurface& s, KVRMathVector& n) { s.EvalNormal(at, n); });
}

void ExpectPlaneForwards(const KVRPlane& via, const KVRPlane& delegate)
{
    ExpectSurfaceForwards(via, delegate);
    EXPECT_EQ(via.GetNormal(), delegate.GetNormal());
    EXPECT_EQ(via.GetOrigin(), delegate.GetOrigin());
    EXPECT_EQ(via.ToMathPlane().GetOrigin(), delegate.ToMathPlane().GetOrigin());
}

template <class I>
std::function<void(KVRBaseUnknown*, KVRBaseUnknown*)> Check(void (*check)(const I&, const I&))
{
    return [check](KVRBaseUnknown* via, KVRBaseUnknown* delegate) {
        // These downcasts are not checked at run time. Both pointers must really be of interface
        // I, which holds only if a row's iid, its delegate kind and its check agree.
        check(*static_cast<I*>(via), *static_cast<I*>(delegate));
    };
}

// One extension class: the interface it implements, the feature type it extends, and how to
// exercise it. The strings must match the module exactly, because tests compare them with IsA and
// build a symbol name from them.
struct DelegatingRow {
    const char* interfaceName;
    const char* className;
    const char* lateType;
    IID iid;
    bool circle; // the delegate a circle, else a plane
    // The first argument is the extension, the second the delegate it should agree with.
    std::function<void(KVRBaseUnknown*, KVRBaseUnknown*)> expectForwards;
    // One method of the interface's own, called through the extension.
    std::function<void(KVRBaseUnknown*)> call;
};

// KVRGeometry has two rows because circles and grid faces each have an extension class of their
// own for it. In a new row, keep the iid, the check and the cast inside the call on the same
// interface; nothing verifies that they match.
const DelegatingRow kRows[] = {
    {"KVRCircle", "DelegatingExtensionKVRCircleWFXCircle", "WFXCircle", IID_KVRCircle, true,
     Check(&ExpectCircleForwards), [](KVRBaseUnknown* i) { static_cast<KVRCircle*>(i)->GetRadius(); }},
    {"KVRCurve", "DelegatingExtensionKVRCurveWFXCircle", "WFXCircle", IID_KVRCurve, true,
     Check(&ExpectCurveForwards), [](KVRBaseUnknown* i) { static_cast<KVRCurve*>(i)->GetLength(); }},
    {"KVRGeometry", "DelegatingExtensionKVRGeometryWFXCircle", "WFXCircle", IID_KVRGeometry, true,
     Check(&ExpectGeometryForwards), [](KVRBaseUnknown* i) { static_cast<KVRGeometry*>(i)->GetDimension(); }},
    {"KVRGeometry", "DelegatingExtensionKVRGeometryWFXGridFace", "WFXGridFace", IID_KVRGeometry, false,
     Check(&ExpectGeometryForwards), [](KVRBaseUnknown* i) { static_cast<KVRGeometry*>(i)->GetDimension(); }},
    {"KVRPlane", "DelegatingExtensionKVRPlaneWFXGridFace", "WFXGridFace", IID_KVRPlane, false,
     Check(&ExpectPlaneForwards), [](KVRBaseUnknown* i) { static_cast<KVRPlane*>(i)->GetNormal(); }},
    {"KVRSurface", "DelegatingExtensionKVRSurfaceWFXGridFace", "WFXGridFace", IID_KVRSurface, false,
     Check(&ExpectSurfaceForwards),
     [](KVRBaseUnknown* i) {
         // The limits only satisfy the signature and are discarded; the caller of this entry looks
         // at whether an exception comes through.
         KVRSurLimits limits;
         static_cast<KVRSurface*>(i)->GetLimits(limits);
     }},
};

// The tests share one sequence: make a feature, name its delegate with SetDelegate, then ask the
// feature for an interface. The delegate has to be named before the request, since the dictionary
// row's condition looks for it at that moment.
class DelegationTest : public KVRModuleFixture {
protected:
    // The size tells delegates of one kind apart: it is the radius of a circle, or the height of a
    // plane's origin. Size 5.0 gives a circle of radius 5.0, or a plane through (0, 0, 5).
    KVRBaseUnknown_var MakeDelegate(bool circle, double size = 2.0)
    {
        if (circle)
            return MakeCircle(container_, KVRMathAxis(KVRMathPoint(1, 2, 3), KVRMathI, KVRMathJ, KVRMathK),
                              size, 0.0, 1.5);
        return MakePlane(container_, KVRMathPlane(KVRMathPoint(0, 0, size), KVRMathI, KVRMathJ),
                         KVRSurLimits(0.0, 4.0, 1.0, 3.0));
    }

    // The interface `iid` of `feature` as the dictionary hands it out, or null.
    static KVRBaseUnknown_var Ask(const KVRISpecObject_var& feature, const IID& iid,
                                  HRESULT* result = nullptr)
    {
        // Starts null so that a refused query yields an empty result even if it does not touch the
        // pointer.
        void* out = nullptr;
        const HRESULT hr = feature->QueryInterface(iid, &out);
        if (result) *result = hr;
        // Adopt takes over the reference that QueryInterface handed out and adds none. The
        // reference counts compared in the tests below rely on this.
        return KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
    }
};

TEST_F(DelegationTest, EveryMethodOfTheInterfaceAndItsBasesAnswersAsTheDelegate)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        const auto delegate = MakeDelegate(row.circle);
        SetDelegate(feature, delegate);
        const KVRBaseUnknown_var via = Ask(feature, row.iid);
        // ASSERT because the lines below dereference the pointer. It leaves the whole test, so the
        // remaining rows are not run after a failure here.
        ASSERT_TRUE(via);
        EXPECT_STREQ(via->IsA(), row.className);
        EXPECT_NE(via.get(), delegate.get()) << "an extension of its own, not the delegate";
        row.expectForwards(via.get(), delegate.get());
    }
}

TEST_F(DelegationTest, AnErrorOfTheDelegatePassesToTheCaller)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        // Both branches are wrapped in KVRBaseUnknown_var so that the conditional expression has
        // one type, whatever the two makers return.
        SetDelegate(feature, row.circle ? KVRBaseUnknown_var(MakeThrowingCircle())
                                        : KVRBaseUnknown_var(MakeThrowingPlane()));
        const KVRBaseUnknown_var via = Ask(feature, row.iid);
        ASSERT_TRUE(via);
        // The request above succeeds even with a throwing delegate; the error arises only when a
        // method is called, and must come through the extension with its type unchanged.
        EXPECT_THROW(row.call(via.get()), KVRError::ThrowSmartPtr);
    }
}

// No delegate, or one without the interface: the feature does not offer it and nothing is made;
// the slot the condition fills stays clean, so a later request with a delegate succeeds.
TEST_F(DelegationTest, WithoutADelegateTheInterfaceIsNotOfferedUntilOneIsNamed)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        // Counted after the feature is made, so that only extensions created by the requests below
        // can change the number.
        const long extensions = LiveObjects(KVRLiveCategory::Extension);
        HRESULT hr = S_OK;
        // The result starts as S_OK, so the E_NOINTERFACE expected next can only have come from
        // the query.
        EXPECT_FALSE(Ask(feature, row.iid, &hr));
        EXPECT_EQ(hr, E_NOINTERFACE);
        SetDelegate(feature, MakeDelegate(!row.circle)); // offers none of the circle's or the face's own
        // Circles and planes are both KVRGeometry, so for the two geometry rows the swapped
        // delegate does offer the interface and a refusal cannot be expected.
        if (row.iid != IID_KVRGeometry) {
            EXPECT_FALSE(Ask(feature, row.iid, &hr));
            EXPECT_EQ(hr, E_NOINTERFACE);
        }
        // Has to come before the successful request below, which does create an extension.
        EXPECT_EQ(LiveObjects(KVRLiveCategory::Extension), extensions);
        const auto delegate = MakeDelegate(row.circle);
        SetDelegate(feature, delegate);
        const KVRBaseUnknown_var via = Ask(feature, row.iid);
        ASSERT_TRUE(via);
        row.expectForwards(via.get(), delegate.get());
    }
}

TEST_F(DelegationTest, TheDelegateItselfIsReachedWithOneMoreReference)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        const auto delegate = MakeDelegate(row.circle);
        SetDelegate(feature, delegate);
        const KVRBaseUnknown_var via = Ask(feature, row.iid);
        ASSERT_TRUE(via);
        // Taken while the extension is alive, so its own reference is already included and the one
        // more seen below belongs to the out pointer alone.
        const unsigned long refs = delegate->RefCount();
        void* out = nullptr;
        ASSERT_EQ(via->QueryInterface(IID_KVRInterfaceOnDelegate, &out), S_OK);
        // Compares addresses: the caller gets the very object that was named, not a copy or
        // another extension.
        EXPECT_EQ(out, static_cast<void*>(delegate.get()));
        EXPECT_EQ(delegate->RefCount(), refs + 1);
        // The raw pointer owns a reference that no smart pointer will drop; without this call the
        // final count would be one too high.
        static_cast<KVRBaseUnknown*>(out)->Release();
        // Without an out pointer the request is the base query's, which refuses it.
        EXPECT_EQ(via->QueryInterface(IID_KVRInterfaceOnDelegate, nullptr), E_INVALIDARG);
        EXPECT_EQ(delegate->RefCount(), refs);
    }
}

TEST_F(DelegationTest, TheLastReleaseDropsExactlyOneDelegateReference)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        const auto delegate = MakeDelegate(row.circle);
        SetDelegate(feature, delegate);
        // Taken before the request, unlike in the previous test, so the extension's own reference
        // appears as the difference.
        const unsigned long refs = delegate->RefCount();
        KVRBaseUnknown_var via = Ask(feature, row.iid);
        ASSERT_TRUE(via);
        EXPECT_EQ(delegate->RefCount(), refs + 1) << "the extension owns the one reference it took over";
        // Clears the only reference to the extension, which destroys it while the delegate is
        // still held here and can be counted. This is why via is not const.
        via = nullptr;
        EXPECT_EQ(delegate->RefCount(), refs);
    }
}

TEST_F(DelegationTest, TwoCirclesForwardEachToItsOwnDelegate)
{
    const auto first = Make("WFXCircle");
    const auto second = Make("WFXCircle");
    SetDelegate(first, MakeDelegate(true, 1.0));
    SetDelegate(second, MakeDelegate(true, 5.0));
    // Both extensions exist before either is asked for its radius. If they shared the place where
    // the delegate is kept, the second would replace the first and a would answer 5.0 instead of
    // 1.0.
    const KVRCircle_var a(first);
    const KVRCircle_var b(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetRadius(), 1.0);
    EXPECT_EQ(b->GetRadius(), 5.0);
}

// The allocation fails after the condition left the delegate pending: that reference is released and
// the slot emptied, so the next request takes its own delegate and nothing leaks.
TEST_F(DelegationTest, AFailedAllocationReleasesThePendingDelegate)
{
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        const auto feature = Make(row.lateType);
        const auto stale = MakeDelegate(row.circle, 1.0);
        SetDelegate(feature, stale);
        const unsigned long refs = stale->RefCount();
        const long live = LiveObjects();
        // Exactly one allocation fails, and it must be the one inside the request. Anything
        // allocated between this line and Ask would use up the failure, so the delegate and both
        // baselines are prepared above.
        FailNextAllocations(1);
        HRESULT hr = S_OK;
        EXPECT_FALSE(Ask(feature, row.iid, &hr));
        EXPECT_TRUE(FAILED(hr));
        // A pending reference that was not released would leave the count at refs + 1.
        EXPECT_EQ(stale->RefCount(), refs);
        EXPECT_EQ(LiveObjects(), live);
        // The sizes differ so that a leftover delegate is noticed: in the KVRCircle row the stale
        // one would answer radius 1.0, the fresh one 7.0.
        const auto fresh = MakeDelegate(row.circle, 7.0);
        SetDelegate(feature, fresh);
        const KVRBaseUnknown_var via = Ask(feature, row.iid);
        ASSERT_TRUE(via);
        row.expectForwards(via.get(), fresh.get());
    }
}

// Reached without its condition, the creator finds nothing pending: it makes nothing and ends in the
// platform's fatal error.
TEST_F(DelegationTest, TheCreatorWithNothingPendingIsAFatalError)
{
    using Creator = KVRBaseUnknown* (*)(KVRBaseUnknown*, KVRBaseUnknown*);
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.className);
        // The exported name joins a prefix, the interface and the class. The first row gives
        // CreateBOAKVRCircleDelegatingExtensionKVRCircleWFXCircle.
        const std::string name = std::string("CreateBOA") + row.interfaceName + row.className;
        // dlsym returns an untyped address and the cast is not checked, so the Creator alias must
        // keep the signature of the exported function.
        const auto creator = reinterpret_cast<Creator>(dlsym(KVRLoadModule(), name.c_str()));
        ASSERT_NE(creator, nullptr) << name;
        const auto feature = Make(row.lateType);
        const long live = LiveObjects();
        // Cleared after Make, so the journal holds only what the creator call records.
        ClearJournal();
        EXPECT_THROW(creator(feature.get(), nullptr), KVRFatalErrorException);
        EXPECT_EQ(LiveObjects(), live);
        // ASSERT, because the next line reads the last journal entry, which must exist.
        ASSERT_EQ(JournalCount("KVRFatalError"), 1);
        EXPECT_EQ(Journal().back().args.at(0), "AssertionFailed:TheInterface!=NULL");
    }
}

// The row's condition leaves the delegate pending for the creator, which takes it over.
TEST_F(DelegationTest, TheConditionLeavesTheDelegateForTheCreator)
{
    const auto feature = Make("WFXCircle");
    const auto delegate = MakeDelegate(true);
    const auto& rows = kvr::DictionaryRows();
    // Looks the row up by class name, so the test does not depend on the order of the dictionary.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const kvr::DictionaryRow& r) {
        return std::string(r.classMeta->ClassName()) == "DelegatingExtensionKVRCircleWFXCircle";
    });
    ASSERT_NE(row, rows.end());
    // With no delegate named yet, the condition answers 0 and the interface is not offered.
    EXPECT_EQ(row->condition(feature.get()), 0);
    SetDelegate(feature, delegate);
    const unsigned long refs = delegate->RefCount();
    // ASSERT, because a creator called with nothing pending ends in the fatal error tested above.
    ASSERT_EQ(row->condition(feature.get()), 1);
    // The extra reference belongs to the pending slot, as no extension exists yet.
    EXPECT_EQ(delegate->RefCount(), refs + 1);
    // Calls the creator straight after the condition, the order the handover needs, and adopts the
    // reference it returns.
    const auto via = KVRBaseUnknown_var::Adopt(row->creator(feature.get(), nullptr));
    ASSERT_TRUE(via);
    ExpectCircleForwards(*static_cast<KVRCircle*>(via.get()), *static_cast<KVRCircle*>(delegate.get()));
}

} // namespace
