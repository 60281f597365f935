/*
 * Runs edits and reads of a feature's list through the functions of a class description and checks
 * result, notice, outcome code and stored list. RunEdits makes a fresh feature for each row, arms
 * a notifier and at most one fault, clears the journal and makes one call. It then takes notices
 * and codes from the journal, lifts the faults and reads the list back. RunReads does the same for
 * reading into a list that already holds an element. Setup has to be finished before the journal
 * is cleared, or its records would count as the call's.
 */
#pragma once
// The notices of a list whose first element is followed, as one table of cases: each class keeping
// such a list describes itself once (late type, list attribute, the calls of its interface, the
// name and lines of its outcome codes) and runs the table with that description.
//
// Lists are written as the names of their entries ("A B", "0" for a null entry, "" for empty); a
// notice as "old new" with "null" for none; an outcome code as "mode source line" as the platform
// journals it.

#include "KVRIMMNotifier.h"
#include "KVRListText.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Describes one class to the tables. The functions start empty: RunEdits needs Add, Remove, Set
// and Count, and RunReads needs Read; calling one left unset throws std::bad_function_call.
struct KVRFirstElementClass {
    // The line a call gives in its outcome code, one for failure and one for success. The tables
    // compare it exactly, so these numbers must follow the class when its reported lines change.
    struct Lines {
        int failure;
        int success;
    };
    using Feature = const KVRISpecObject_var&;
    using Element = const KVRISpecObject_var&;

    const char* lateType;
    const char* list;
    // The name under which the class reports its outcome codes; codes journaled under another name
    // are ignored.
    const char* source;
    // True if the read clears the caller's list before anything else, even when it then fails;
    // false if it appends to what is there.
    bool readEmptiesFirst;
    Lines read, add, remove, set;
    std::function<HRESULT(Feature, Element)> Add{};
    std::function<HRESULT(Feature, int)> Remove{};
    std::function<HRESULT(Feature, int, Element)> Set{};
    std::function<HRESULT(Feature, int&)> Count{};
    std::function<HRESULT(Feature, KVRListValKVRISpecObject_var&)> Read{};
};

class KVRFirstElementNotice : public KVRModuleFixture {
protected:
    enum class Op { Add, Remove, Set };
    // Answers and Refuses attach a notifier that returns S_OK or kRefusal. QueryThrows attaches
    // one too, but asking the feature for it raises; None attaches nothing.
    enum class Notifier { None, Answers, Refuses, QueryThrows };
    // The call's result: the notifier's answer (no outcome code), or the edit's failure or success.
    enum class Result { Notice, Failure, Success };
    // What goes wrong on the feature itself: no attribute access, a raised error on asking for the
    // access or for the set, or a refused write to the list.
    enum class Fault { None, NoAccess, AccessThrows, SetThrows, RefusedWrites };

    struct Case {
        const char* what;
        const char* before;
        Op op;
        // Counts from 1 for Remove and Set; Add does not use it, and its rows give 0.
        int position;
        // A letter from A to D. Remove rows give the number 0, which is not the character '0' for
        // a null entry, and do not pass it on.
        char element;
        const char* after;
        // Empty when no notice is expected.
        const char* notice;
        Result result;
        Notifier notifier = Notifier::Answers;
        Fault fault = Fault::None;
    };

    // A notifier's refusal, told apart from any code the platform makes.
    static constexpr HRESULT kRefusal = static_cast<HRESULT>(0x80040201L);

    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        // E turns a letter into an index, so these names must stay in alphabetical order without
        // gaps.
        for (const char* name : {"A", "B", "C", "D"})
            elements_.push_back(Make("WFXPoint", name));
    }
    void TearDown() override
    {
        // The handles are released before the base fixture takes its state down.
        elements_.clear();
        KVRModuleFixture::TearDown();
    }

    // Handles '0' and the letters made in SetUp; any other character would index outside the
    // vector.
    KVRISpecObject_var E(char name) const
    {
        return name == '0' ? KVRISpecObject_var() : elements_[static_cast<std::size_t>(name - 'A')];
    }

    // A fresh feature of the class holding `names` ("A0B": A, a null entry, B).
    KVRISpecObject_var Holding(const KVRFirstElementClass& c, const std::string& names)
    {
        const KVRISpecObject_var feature = Make(c.lateType);
        // Planted first so that a row with no names has an empty list and not a missing one. The
        // entries are also planted directly, without the class's own Add, so building a row
        // depends on nothing under test.
        KVRPlatformTest::PlantEmptyList(feature, c.list);
        for (const char name : names)
            KVRPlatformTest::PlantObject(feature, c.list, KVRBaseUnknown_var(E(name)));
        return feature;
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return KVRListText::NameOf(f, "0"); }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        return KVRListText::Names(list, "0");
    }
    static std::string Stored(const KVRFirstElementClass& c, const KVRISpecObject_var& feature)
    {
        // Reads the list through the platform, counting from 1, and not through the class's Read,
        // so an error in Read cannot hide one in an edit.
        KVRListValKVRISpecObject_var stored;
        for (int i = 1; i <= KVRPlatformTest::Count(feature, c.list); ++i)
            stored.Append(KVRPlatformTest::Object(feature, c.list, i));
        return Names(stored);
    }
    static std::vector<std::string> Notices(const KVRISpecObject_var& feature)
    {
        std::vector<std::string> told;
        // Notices to other features are left out; the arguments are the old element and then the
        // new one.
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "KVRIMMNotifier::NotifyReplace" && e.subject == KVRIdentity(feature.get()))
                told.push_back(e.args.at(0) + " " + e.args.at(1));
        return told;
    }
    static std::vector<std::string> Outcomes(const KVRFirstElementClass& c)
    {
        std::vector<std::string> codes;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "KVRError::GetReturn" && e.args.at(1) == c.source)
                codes.push_back(e.args.at(0) + " " + e.args.at(1) + " " + e.args.at(2));
        return codes;
    }
    static std::string Outcome(const KVRFirstElementClass& c, bool succeeded, int line)
    {
        return std::string(succeeded ? "1 " : "0 ") + c.source + " " + std::to_string(line);
    }

    void RunEdits(const KVRFirstElementClass& c)
    {
        using enum Op;
        using enum Result;
        // A notice is due only when entry 1 changes: removing 1 from A B C gives "A B", while
        // removing 2 gives none. The edit comes before the notice, so with a missing or raising
        // notifier the call fails but the list keeps its new contents, as in "A B" losing A. A
        // fault in the access or the write stops the edit, so the list stays and nobody is told.
        const Case cases[] = {
            {"add on empty", "", Add, 0, 'A', "A", "null A", Notice},
            {"second add", "A", Add, 0, 'B', "A B", "", Success},
            {"remove 1 of 3", "ABC", Remove, 1, 0, "B C", "A B", Notice},
            {"remove 1 of 1", "A", Remove, 1, 0, "", "A null", Notice},
            {"remove 2", "ABC", Remove, 2, 0, "A C", "", Success},
            {"remove the last", "ABC", Remove, 3, 0, "A B", "", Success},
            {"remove at 0", "ABC", Remove, 0, 0, "A B C", "", Failure},
            {"remove at n + 1", "ABC", Remove, 4, 0, "A B C", "", Failure},
            {"remove from empty", "", Remove, 1, 0, "", "", Failure},
            {"set 1", "AB", Set, 1, 'C', "C B", "A C", Notice},
            {"set 2", "AB", Set, 2, 'C', "A C", "", Success},
            {"set at 0", "AB", Set, 0, 'C', "A B", "", Failure},
            {"set at n + 1", "AB", Set, 3, 'C', "A B", "", Failure},
            {"add, no notifier", "", Add, 0, 'A', "A", "", Failure, Notifier::None},
            {"remove 1, no notifier", "AB", Remove, 1, 0, "B", "", Failure, Notifier::None},
            {"set 1, no notifier", "AB", Set, 1, 'C', "C B", "", Failure, Notifier::None},
            {"second add, no notifier", "A", Add, 0, 'B', "A B", "", Success, Notifier::None},
            {"add, refused notice", "", Add, 0, 'A', "A", "null A", Notice, Notifier::Refuses},
            {"remove 1, refused notice", "AB", Remove, 1, 0, "B", "A B", Notice, Notifier::Refuses},
            {"set 1, refused notice", "AB", Set, 1, 'C', "C B", "A C", Notice, Notifier::Refuses},
            {"add, no access", "", Add, 0, 'A', "", "", Failure, Notifier::Answers, Fault::NoAccess},
            {"remove, no access", "AB", Remove, 1, 0, "A B", "", Failure, Notifier::Answers, Fault::NoAccess},
            {"set, no access", "AB", Set, 1, 'C', "A B", "", Failure, Notifier::Answers, Fault::NoAccess},
            {"add, notifier query raises", "", Add, 0, 'A', "A", "", Failure, Notifier::QueryThrows},
            {"remove 1, notifier query raises", "AB", Remove, 1, 0, "B", "", Failure, Notifier::QueryThrows},
            {"add, access query raises", "", Add, 0, 'A', "", "", Failure, Notifier::Answers,
             Fault::AccessThrows},
            {"remove, access query raises", "AB", Remove, 1, 0, "A B", "", Failure, Notifier::Answers,
             Fault::AccessThrows},
            {"set, set query raises", "AB", Set, 1, 'C', "A B", "", Failure, Notifier::Answers,
             Fault::SetThrows},
            {"add refused", "", Add, 0, 'A', "", "", Failure, Notifier::Answers, Fault::RefusedWrites},
            {"remove refused", "AB", Remove, 1, 0, "A B", "", Failure, Notifier::Answers,
             Fault::RefusedWrites},
            {"set refused", "AB", Set, 1, 'C', "A B", "", Failure, Notifier::Answers, Fault::RefusedWrites},
        };
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(c.source) + ": " + row.what);
            const KVRISpecObject_var feature = Holding(c, row.before);
            if (row.notifier != Notifier::None)
                KVRPlatformTest::AttachNotifier(feature, row.notifier == Notifier::Refuses ? kRefusal : S_OK);
            // Set after the notifier is attached, so that the feature has one and it is the query
            // that fails.
            if (row.notifier == Notifier::QueryThrows)
                KVRPlatformTest::SetQueryFault(feature, IID_KVRIMMNotifier, kvr::QueryFault::Throw);
            if (row.fault == Fault::NoAccess) KVRPlatformTest::SetNoAttrAccess(feature, true);
            if (row.fault == Fault::AccessThrows) KVRPlatformTest::SetAttrAccessThrows(feature, true);
            if (row.fault == Fault::SetThrows) KVRPlatformTest::SetAttrSetThrows(feature, true);
            if (row.fault == Fault::RefusedWrites) KVRPlatformTest::SetRefuseWrites(feature, c.list, true);
            // Everything journaled from here on belongs to the one call under test.
            KVRPlatformTest::ClearJournal();

            HRESULT hr = S_OK;
            // Filled by the switch with the lines of the call that was made, so the checks below
            // need not know which it was.
            KVRFirstElementClass::Lines lines{};
            switch (row.op) {
            case Add:
                hr = c.Add(feature, E(row.element));
                lines = c.add;
                break;
            case Remove:
                hr = c.Remove(feature, row.position);
                lines = c.remove;
                break;
            case Set:
                hr = c.Set(feature, row.position, E(row.element));
                lines = c.set;
                break;
            }

            const std::vector<std::string> told = Notices(feature);
            // The first character of the text tells whether a notice is expected at all; comparing
            // whole vectors also catches a second one.
            EXPECT_EQ(told, *row.notice ? std::vector<std::string>{row.notice} : std::vector<std::string>{});
            const std::vector<std::string> codes = Outcomes(c);
            switch (row.result) {
            case Notice:
                // The notifier's answer is the call's result, passed on unchanged whether it
                // accepts or refuses, and no outcome code is made for it.
                EXPECT_EQ(hr, row.notifier == Notifier::Refuses ? kRefusal : S_OK);
                // The message is evaluated only when the check fails, so front() is not called on
                // an empty vector.
                EXPECT_TRUE(codes.empty()) << codes.front();
                break;
            case Failure:
                EXPECT_EQ(hr, E_FAIL);
                // Exactly one code is expected; a second one would fail the row as much as a wrong
                // line.
                EXPECT_EQ(codes, std::vector<std::string>{Outcome(c, false, lines.failure)});
                break;
            case Success:
                EXPECT_EQ(hr, S_OK);
                EXPECT_EQ(codes, std::vector<std::string>{Outcome(c, true, lines.success)});
                break;
            }
            // The faults come off before the list is read back, so the comparison sees what is
            // stored and not the effect of a fault.
            KVRPlatformTest::ResetFaults();
            KVRPlatformTest::SetNoAttrAccess(feature, false);
            KVRPlatformTest::SetAttrAccessThrows(feature, false);
            KVRPlatformTest::SetAttrSetThrows(feature, false);
            KVRPlatformTest::SetRefuseWrites(feature, c.list, false);
            EXPECT_EQ(Stored(c, feature), row.after);
            // No list has -1 entries, so a Count that leaves its argument alone fails the check
            // below.
            int count = -1;
            c.Count(feature, count);
            EXPECT_EQ(count, KVRPlatformTest::Count(feature, c.list));
        }
    }

    // The read passes null entries on and keeps or empties what the caller's list held.
    void RunReads(const KVRFirstElementClass& c)
    {
        struct Read {
            const char* what;
            const char* stored;
            // False for both ways of failing; the next field tells them apart.
            bool access;
            // Chooses the fault of a row without access: true makes the query raise, false leaves
            // the feature without access. The chosen setter gets !access as its flag, so a
            // readable row arms nothing.
            bool queryRaises = false;
        };
        const Read reads[] = {{"with nulls", "A0B", true},
                              {"empty", "", true},
                              {"no access", "AB", false},
                              {"access query raises", "AB", false, true}};
        for (const Read& row : reads) {
            SCOPED_TRACE(std::string(c.source) + ": read " + row.what);
            const KVRISpecObject_var feature = Holding(c, row.stored);
            (row.queryRaises ? KVRPlatformTest::SetAttrAccessThrows
                             : KVRPlatformTest::SetNoAttrAccess)(feature, !row.access);
            KVRPlatformTest::ClearJournal();
            KVRListValKVRISpecObject_var out;
            // D is in none of the stored lists, so its presence afterwards shows whether the read
            // kept the caller's contents.
            out.Append(E('D'));
            const HRESULT hr = c.Read(feature, out);
            // For "A0B" a class that appends gives "D A 0 B" and one that empties gives "A 0 B".
            // If the access fails, the two give "D" and an empty text, since emptying does not
            // wait for the access.
            std::string expected = c.readEmptiesFirst ? "" : "D";
            if (row.access) {
                for (const char name : std::string(row.stored))
                    expected += (expected.empty() ? "" : " ") + NameOf(E(name));
            }
            EXPECT_EQ(Names(out), expected);
            EXPECT_EQ(hr, row.access ? S_OK : E_FAIL);
            // A read reports an outcome code on success as well as on failure, so each row expects
            // exactly one.
            EXPECT_EQ(Outcomes(c), std::vector<std::string>{
                                       Outcome(c, row.access, row.access ? c.read.success : c.read.failure)});
            KVRPlatformTest::SetNoAttrAccess(feature, false);
            KVRPlatformTest::SetAttrAccessThrows(feature, false);
        }
    }

    // Holds A to D in that order from SetUp to TearDown.
    std::vector<KVRISpecObject_var> elements_;
};
