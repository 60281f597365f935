// Platform errors: ownership of the thrown reference, frames, the class hierarchy, GetReturn, fatal
// errors and abends.

#include "KVRError.h"
#include "KVR_var.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Empties the journal before each test, because the tests below expect exact numbers of entries
// per service.
class CoreErrorTest : public KVRLeakCheckedTest {
protected:
    void SetUp() override
    {
        KVRLeakCheckedTest::SetUp();
        kvr::JournalClear();
    }
    void TearDown() override
    {
        // A mode-2 GetReturn keeps its error beyond the test body. It has to be let go before the
        // base class's TearDown, or it would still be alive there.
        kvr::ClearLastReturnedError();
        KVRLeakCheckedTest::TearDown();
    }
};

// The journal entries of one service, in order.
std::vector<kvr::JournalEntry> EntriesOf(const std::string& service)
{
    std::vector<kvr::JournalEntry> found;
    for (const auto& entry : kvr::Journal())
        if (entry.service == service) found.push_back(entry);
    return found;
}

TEST_F(CoreErrorTest, ThrownPointerOwnsTheOnlyReference)
{
    // Live counts are compared with a value taken beforehand, so errors that already exist do not
    // matter.
    const long before = kvr::LiveCount(KVRLiveCategory::Error);
    try {
        // The raw pointer's single reference passes to the thrown smart pointer, so the code that
        // throws must not release it.
        KVRError::Throw(new KVRMathError("TestCoreCatalog", "TestCoreMessage"), "here.cpp", 42);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        ASSERT_NE(caught.get(), nullptr);
        // Holds because the handler catches by reference; catching by value would make a second
        // owner, as the copy below does.
        EXPECT_EQ(caught->RefCount(), 1u);
        EXPECT_EQ(caught->GetMsgCatalog(), "TestCoreCatalog");
        EXPECT_EQ(caught->GetMsgId(), "TestCoreMessage");
        EXPECT_EQ(caught->GetFile(), "here.cpp");
        EXPECT_EQ(caught->GetLine(), 42);
        EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Error), before + 1);

        const KVRError::ThrowSmartPtr copy = caught; // a copy is one more owner
        EXPECT_EQ(caught->RefCount(), 2u);
    }
    // Checked outside the handler, since the exception object, and with it the last reference,
    // lives until the handler is left.
    EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Error), before) << "leaving the catch releases the error";
}

TEST_F(CoreErrorTest, RethrowRaisesTheSameCountedObject)
{
    // Used only to compare addresses; it owns nothing.
    const KVRError* inner = nullptr;
    try {
        try {
            KVRThrowIndexError("TestCoreRethrow", "f.cpp", 1);
        } catch (const KVRError::ThrowSmartPtr& caught) {
            inner = caught.get();
            // A bare throw continues with the same exception object. Writing "throw caught" would
            // build a new smart pointer from it instead.
            throw;
        }
    } catch (const KVRError::ThrowSmartPtr& caught) {
        EXPECT_EQ(caught.get(), inner);
        EXPECT_EQ(caught->RefCount(), 1u);
    }
}

TEST_F(CoreErrorTest, ErrorClassesFormAHierarchyOnTheCaughtError)
{
    struct Case {
        const char* className;
        void (*raise)();
    };
    // The lambdas capture nothing, so they convert to plain function pointers. KVRNullVarError is
    // raised by using an empty handle rather than by an explicit Throw.
    const Case cases[] = {
        {"KVRMathError", [] { KVRThrowMathError("m", "f.cpp", 1); }},
        {"KVRIndexError", [] { KVRThrowIndexError("i", "f.cpp", 2); }},
        {"KVRNullVarError", [] { KVRBaseUnknown_var()->AddRef(); }},
        {"KVRToleranceError", [] { KVRError::Throw(new KVRToleranceError(), "f.cpp", 3); }},
        {"KVRWQBnullError", [] { KVRError::Throw(new KVRWQBnullError(), "f.cpp", 4); }},
        {"KVRError", [] { KVRError::Throw(new KVRError("c", "m"), "f.cpp", 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const KVRError::ThrowSmartPtr& caught) {
            ASSERT_NE(caught.get(), nullptr);
            // IsA names the exact class, whereas IsAKindOf also accepts the bases.
            EXPECT_STREQ(caught->IsA(), c.className);
            EXPECT_TRUE(caught->IsAKindOf(c.className));
            EXPECT_TRUE(caught->IsAKindOf("KVRError"));
            EXPECT_TRUE(caught->IsAKindOf("KVRBaseUnknown"));
            for (const Case& other : cases) {
                // Comparing pointers is enough to skip the case itself, as both come from the same
                // array; the base class is compared by text because equal literals need not share
                // an address. KVRMathError is thus checked against four siblings, and KVRError, as
                // the base, against all five derived classes.
                if (other.className == c.className || std::string(other.className) == "KVRError") continue;
                EXPECT_FALSE(caught->IsAKindOf(other.className)) << other.className;
            }
        }
    }
}

TEST_F(CoreErrorTest, HandlerCatchingOneClassLetsOthersPass)
{
    // What a module method does: handle one error class, let the rest go to the caller's frame.
    const auto guarded = [](void (*body)()) {
        try {
            body();
        } catch (const KVRError::ThrowSmartPtr& caught) {
            // Platform errors all arrive as the same smart pointer type, so a catch clause cannot
            // select by class; the class has to be tested here and the rest thrown on.
            if (caught->IsAKindOf("KVRMathError")) return true;
            throw;
        }
        return false;
    };
    EXPECT_TRUE(guarded([] { KVRThrowMathError("m", "f.cpp", 1); }));
    // Stays false if guarded swallows the index error, so the test fails in that case too.
    bool passed = false;
    try {
        guarded([] { KVRThrowIndexError("i", "f.cpp", 1); });
    } catch (const KVRError::ThrowSmartPtr& caught) {
        passed = caught->IsAKindOf("KVRIndexError");
    }
    EXPECT_TRUE(passed);
}

TEST_F(CoreErrorTest, FrameCatchesOnlyPlatformErrors)
{
    bool finished = false;
    // True means that the body ran to its end; a platform error is absorbed and turned into false.
    EXPECT_TRUE(KVRRunInFrame([&] { finished = true; }));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(KVRRunInFrame([] { KVRThrowMathError("caught", "f.cpp", 1); }));
    EXPECT_FALSE(KVRRunInFrame([] { KVRBaseUnknown_var()->Release(); }));
    // Exceptions of other kinds, fatal errors included, pass through the frame, so a caller cannot
    // take false to cover them.
    EXPECT_THROW(KVRRunInFrame([] { throw std::runtime_error("not ours"); }), std::runtime_error);
    EXPECT_THROW(KVRRunInFrame([] { KVRFatalError("broken invariant", "f.cpp", 9); }),
                 KVRFatalErrorException);
}

TEST_F(CoreErrorTest, CatchBlockPrologHoldsTheErrorUntilFlush)
{
    try {
        KVRThrowMathError("first", "f.cpp", 1);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        KVRXHContextCxx frame;
        // The frame takes its own reference, raising the count from 1 to 2, so err does not depend
        // on the caught pointer alone until Flush gives that reference back.
        KVRError* const err = frame.CatchBlockProlog(caught);
        EXPECT_EQ(err, caught.get());
        EXPECT_EQ(err->RefCount(), 2u);
        frame.Flush();
        EXPECT_EQ(caught->RefCount(), 1u);
        frame.Flush(); // a second flush has nothing left to release
        EXPECT_EQ(caught->RefCount(), 1u);
    }

    // The frame also releases on a new prolog and when it goes out of scope.
    const long before = kvr::LiveCount(KVRLiveCategory::Error);
    {
        KVRXHContextCxx frame;
        // The prolog for "two" releases "one" before the frame ends, so one error is alive after
        // the loop and not two.
        for (const char* what : {"one", "two"}) {
            try {
                KVRThrowIndexError(what, "f.cpp", 2);
            } catch (const KVRError::ThrowSmartPtr& caught) {
                frame.CatchBlockProlog(caught);
            }
        }
        EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Error), before + 1) << "only the last caught error is kept";
    }
    // No Flush was called here; the frame's destructor released "two".
    EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Error), before);
}

TEST_F(CoreErrorTest, GetReturnModes)
{
    const KVRBaseUnknown_var subject = KVRBaseUnknown_var::Adopt(new KVRBaseUnknown());
    // takesOver tells who owns the error after the call: only mode 2 takes the caller's reference,
    // and in the other modes the caller must still release it.
    struct Case {
        int mode;
        HRESULT hr;
        bool takesOver;
    };
    for (const Case c :
         {Case{1, S_OK, false}, Case{2, E_FAIL, true}, Case{0, E_FAIL, false}, Case{7, E_FAIL, false}}) {
        SCOPED_TRACE(c.mode);
        // Mode 2 runs before modes 0 and 7, so without this its kept error would still be reported
        // for them. The journal is cleared for the same reason, to find exactly one entry per
        // mode.
        kvr::ClearLastReturnedError();
        kvr::JournalClear();
        KVRError* const err = new KVRMathError();
        EXPECT_EQ(KVRError::GetReturn(c.mode, err, subject.get(), "g.cpp", 10 + c.mode), c.hr);
        EXPECT_EQ(kvr::LastReturnedError(), c.takesOver ? err : nullptr);
        // The count is 1 in every mode: mode 2 takes over the existing reference instead of adding
        // one.
        EXPECT_EQ(err->RefCount(), 1u);
        // Releasing in mode 2 as well would drop the reference that the kept error relies on.
        if (!c.takesOver) err->Release();

        const auto entries = EntriesOf("KVRError::GetReturn");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].subject, subject.get());
        // Arguments are journaled as text, the line included: mode 2 gives "2", "g.cpp", "12".
        EXPECT_EQ(entries[0].args,
                  (std::vector<std::string>{std::to_string(c.mode), "g.cpp", std::to_string(10 + c.mode)}));
    }

    // A later mode-2 return replaces the kept error and releases the earlier one.
    EXPECT_EQ(KVRError::GetReturn(2, new KVRMathError(), nullptr, nullptr, 0), E_FAIL);
    // Taken while the previous mode-2 error is still kept. The new error adds one and the replaced
    // one goes, so the count must come out the same.
    const long before = kvr::LiveCount(KVRLiveCategory::Error);
    KVRError* const next = new KVRIndexError();
    EXPECT_EQ(KVRError::GetReturn(2, next, nullptr, nullptr, 0), E_FAIL);
    EXPECT_EQ(kvr::LastReturnedError(), next);
    EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Error), before);
    // Mode 2 reports failure even without an error to keep.
    EXPECT_EQ(KVRError::GetReturn(2, nullptr, nullptr, nullptr, 0), E_FAIL);
    EXPECT_EQ(kvr::LastReturnedError(), next) << "no error given: the kept one stays";
}

TEST_F(CoreErrorTest, FatalErrorIsJournaledAndEscapesFrames)
{
    try {
        KVRFatalError("TestCore invariant", "fatal.cpp", 77);
        ADD_FAILURE() << "nothing thrown";
    } catch (const KVRFatalErrorException& e) {
        EXPECT_STREQ(e.what(), "TestCore invariant");
    }
    const auto entries = EntriesOf("KVRFatalError");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].args, (std::vector<std::string>{"TestCore invariant", "fatal.cpp", "77"}));
    // Checked at compile time: a fatal error is not part of the platform error hierarchy.
    static_assert(!std::is_base_of_v<KVRError, KVRFatalErrorException>);
}

TEST_F(CoreErrorTest, AbendIsJournaledAndReturns)
{
    KVRSysLogAbend("TestCore abend");
    // Reaching this call shows that the first abend returned. A null message must still produce an
    // entry with one argument; the text of that argument is left open.
    KVRSysLogAbend(nullptr);
    const auto entries = EntriesOf("KVRSysLogAbend");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].args, std::vector<std::string>{"TestCore abend"});
    EXPECT_EQ(entries[1].args.size(), 1u);
}

TEST_F(CoreErrorTest, DiagnosticParametersKeepTheCountGiven)
{
    const auto err = KVR_var<KVRError>::Adopt(new KVRError("c", "m"));
    // The count decides, not the number of strings: the third is dropped, and the null within the
    // count becomes an empty string so that later parameters keep their place.
    err->SetNLSDiagnosticParams(2, "a", nullptr, "ignored");
    EXPECT_EQ(err->GetNLSDiagnosticParams(), (std::vector<std::string>{"a", ""}));
    // A count larger than the strings given yields just those four, without padding.
    err->SetNLSDiagnosticParams(9, "w", "x", "y", "z");
    EXPECT_EQ(err->GetNLSDiagnosticParams(), (std::vector<std::string>{"w", "x", "y", "z"}));
    // A count of zero discards the four parameters set before.
    err->SetNLSDiagnosticParams(0);
    EXPECT_TRUE(err->GetNLSDiagnosticParams().empty());
    // A null id is stored as an empty string, so the getter still has a string to return.
    err->SetMsgId(nullptr);
    EXPECT_EQ(err->GetMsgId(), "");
}

} // namespace
