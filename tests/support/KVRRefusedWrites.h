#pragma once
// The rows of a refused-write table: a call, the attributes whose stored state it must leave as it
// found them, and what else to check after it. KVRExpectLeftAsFound runs one row: the call's result,
// the watched attributes equal before and after, and no feature of the container left alive that
// the call made.

#include "KVRStoredState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct KVRRefusedScene {
    std::vector<std::pair<KVRISpecObject_var, std::vector<const char*>>> watched;
    std::function<HRESULT()> call;
    std::function<void()> after = [] {};
};

inline std::string KVRWatchedState(const KVRRefusedScene& scene)
{
    std::string line;
    for (const auto& [feature, attributes] : scene.watched)
        for (const char* attribute : attributes)
            line += KVRStoredState(feature, {attribute});
    return line;
}

inline int KVRLiveFeatures(const KVRPlatformTest::Container_var& container)
{
    int live = 0;
    for (const auto& f : container->Features())
        if (!f->IsDeleted()) ++live;
    return live;
}

inline void KVRExpectLeftAsFound(const KVRPlatformTest::Container_var& container,
                                 const KVRRefusedScene& scene, HRESULT expected)
{
    const std::string before = KVRWatchedState(scene);
    const int live = KVRLiveFeatures(container);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(scene.call(), expected);
    EXPECT_EQ(KVRWatchedState(scene), before);
    EXPECT_EQ(KVRLiveFeatures(container), live) << "no feature made for the call is left";
    scene.after();
}
