#pragma once
// What some attributes of a feature hold, as one line a test compares before and after a call:
// each attribute's state, every value it holds (integer, real and feature read alike) and its
// activity flag. Equal lines, equal stored state.

#include "KVRPlatformTest.h"

#include <initializer_list>
#include <sstream>
#include <string>

inline std::string KVRStoredState(const KVRISpecObject_var& feature,
                                  std::initializer_list<const char*> attributes)
{
    using KVRPlatformTest::State;
    static const char* const kStates[] = {"unvalued", "valued", "null", "empty"};
    std::ostringstream line;
    for (const char* attr : attributes) {
        line << attr << ":" << kStates[static_cast<int>(KVRPlatformTest::StateOf(feature, attr))];
        for (int i = 1, n = KVRPlatformTest::Count(feature, attr); i <= n; ++i) {
            const KVRISpecObject_var object = KVRPlatformTest::Object(feature, attr, i);
            line << " [" << KVRPlatformTest::Integer(feature, attr, i) << " "
                 << KVRPlatformTest::Real(feature, attr, i) << " "
                 << (object ? object->GetFeatureName().str() : std::string("-")) << "]";
        }
        line << " a" << KVRPlatformTest::Activity(feature, attr) << "; ";
    }
    return line.str();
}
