#pragma once
// An edit that a refused or unreachable write stops part-way, as a table row sees it: the call, the
// failure it must answer, the attributes that must hold after it what they held before, and the late
// types of which no feature made for the edit may stay behind.

#include "KVRPlatformTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Some attributes of a feature as one line, each one's state and its entries in order: a feature by
// its identity, a number as stored. Two lines are equal exactly when those attributes hold the same.
inline std::string KVRStateLine(const KVRISpecObject_var& feature, const std::vector<std::string>& attrs)
{
    using namespace KVRPlatformTest;
    std::ostringstream line;
    for (const std::string& attr : attrs) {
        line << attr << '=';
        switch (StateOf(feature, attr)) {
        case State::Unvalued:
            line << "unvalued ";
            continue;
        case State::ValuedNull:
            line << "null ";
            continue;
        case State::EmptyList:
            line << "[] ";
            continue;
        case State::Valued:
            break;
        }
        line << '[';
        for (int i = 1; i <= Count(feature, attr); ++i) {
            if (const KVRISpecObject_var object = Object(feature, attr, i))
                line << " @" << static_cast<const void*>(KVRIdentity(object.get()));
            else
                line << ' ' << Integer(feature, attr, i) << '/' << Real(feature, attr, i);
        }
        line << " ] ";
    }
    return line.str();
}

struct KVRRefusedEdit {
    std::function<HRESULT()> call;
    HRESULT failure = E_FAIL;
    std::vector<std::pair<KVRISpecObject_var, std::vector<std::string>>> watched;
    std::vector<std::string> madeTypes;
};

// Makes the call with the row's faults armed, clears every fault, then checks the row.
inline void KVRExpectRefused(const KVRPlatformTest::Container_var& container, const KVRRefusedEdit& edit)
{
    std::vector<std::string> before;
    for (const auto& [feature, attrs] : edit.watched)
        before.push_back(KVRStateLine(feature, attrs));
    std::vector<int> live;
    for (const std::string& type : edit.madeTypes)
        live.push_back(KVRPlatformTest::LiveFeatures(container, type));

    const HRESULT hr = edit.call();
    KVRPlatformTest::ResetFaults();

    EXPECT_EQ(hr, edit.failure);
    for (std::size_t i = 0; i < edit.watched.size(); ++i)
        EXPECT_EQ(KVRStateLine(edit.watched[i].first, edit.watched[i].second), before[i]);
    for (std::size_t i = 0; i < edit.madeTypes.size(); ++i)
        EXPECT_EQ(KVRPlatformTest::LiveFeatures(container, edit.madeTypes[i]), live[i])
            << "left behind: " << edit.madeTypes[i];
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
