#pragma once
// An edit that a refused or unreachable write stops part-way, as a table row sees it: the call, the
// failure it must answer, the attributes that must hold after it what they held before, and the
// features it may leave alive. KVRExpectRefused runs one row or a table of them.

#include "KVRIKpvParm.h"
#include "KVRPlatformTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Some attributes of one feature.
struct KVRWatched {
    KVRISpecObject_var feature;
    std::vector<std::string> attributes;
};

// Some attributes of a feature as one line, each one's state, activity flag and entries in order: a
// feature by its identity and name (a parameter with its value, enabled and inapplicable flags), any
// other value as stored. Two lines are equal exactly when those attributes hold the same.
inline std::string KVRStateLine(const KVRISpecObject_var& feature, const std::vector<std::string>& attrs)
{
    using namespace KVRPlatformTest;
    static const char* const kStates[] = {"unvalued", "valued", "null", "empty"};
    std::ostringstream line;
    for (const std::string& attr : attrs) {
        line << attr << '=' << kStates[static_cast<int>(StateOf(feature, attr))] << " a"
             << Activity(feature, attr) << " [";
        for (int i = 1; i <= Count(feature, attr); ++i) {
            const KVRISpecObject_var object = Object(feature, attr, i);
            if (!object) {
                line << ' ' << Integer(feature, attr, i) << '/' << Real(feature, attr, i);
                continue;
            }
            line << " @" << static_cast<const void*>(KVRIdentity(object.get())) << ' '
                 << object->GetFeatureName().str();
            if (const KVRIKpvParm_var parameter{object}) {
                const KVRIParmValue_var value = parameter->GetValueObject();
                line << '(' << (value ? value->ToReal() : -1.0) << ',' << parameter->IsEnabled() << ','
                     << parameter->IsInapplicable() << ')';
            }
        }
        line << " ] ";
    }
    return line.str();
}
inline std::string KVRStateLine(const std::vector<KVRWatched>& watched)
{
    std::string line;
    for (const KVRWatched& w : watched)
        line += KVRStateLine(w.feature, w.attributes);
    return line;
}

// The container's features that are not deleted.
inline int KVRLiveFeatures(const KVRPlatformTest::Container_var& container)
{
    int live = 0;
    for (const auto& f : container->Features())
        if (!f->IsDeleted()) ++live;
    return live;
}

struct KVRRefusedEdit {
    std::function<HRESULT()> call = nullptr;
    HRESULT failure = E_FAIL;
    std::vector<KVRWatched> watched = {};
    // Late types whose live features are also counted one by one, for a message that names them.
    std::vector<std::string> madeTypes = {};
    // What else to check after the call; a row whose features outlive it disarms their switches here.
    std::function<void()> after = nullptr;
    // Features the call makes that stay.
    int made = 0;
};

// Makes the call with the row's faults armed and the journal cleared, clears the faults that outlive
// a feature (a feature's own switches go with it), then checks the row: the failure, the watched
// attributes as before and no feature made or deleted by the call but the `made` ones.
inline void KVRExpectRefused(const KVRPlatformTest::Container_var& container, const KVRRefusedEdit& edit)
{
    const std::string before = KVRStateLine(edit.watched);
    const int live = KVRLiveFeatures(container);
    std::vector<int> liveOf;
    for (const std::string& type : edit.madeTypes)
        liveOf.push_back(KVRPlatformTest::LiveFeatures(container, type));
    KVRPlatformTest::ClearJournal();

    const HRESULT hr = edit.call();
    KVRPlatformTest::ResetFaults();

    EXPECT_EQ(hr, edit.failure);
    EXPECT_EQ(KVRStateLine(edit.watched), before);
    for (std::size_t i = 0; i < edit.madeTypes.size(); ++i)
        EXPECT_EQ(KVRPlatformTest::LiveFeatures(container, edit.madeTypes[i]), liveOf[i])
            << "left behind: " << edit.madeTypes[i];
    EXPECT_EQ(KVRLiveFeatures(container), live + edit.made) << "no feature made for the call is left";
    if (edit.after) edit.after();
}

// The rows of a table: what each one arms, and the edit it then makes.
struct KVRRefusedEditRow {
    const char* what;
    std::function<KVRRefusedEdit()> arrange;
};
inline void KVRExpectRefused(const KVRPlatformTest::Container_var& container,
                             const std::vector<KVRRefusedEditRow>& rows)
{
    for (const KVRRefusedEditRow& row : rows) {
        SCOPED_TRACE(row.what);
        KVRExpectRefused(container, row.arrange());
    }
}
