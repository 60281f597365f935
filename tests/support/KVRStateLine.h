#pragma once
// Some attributes of a feature as one line of text, to compare the stored state before and after
// an edit: each attribute's state and its entries in order, a feature by its identity, a number as
// stored. Two lines are equal exactly when those attributes hold the same values.

#include "KVRPlatformTest.h"

#include <sstream>
#include <string>
#include <vector>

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
