#pragma once
// The journal as a test reads it: what happened to one object, in order.

#include "KVRPlatformTest.h"

#include <string>
#include <vector>

// Store writes as "<attribute> <operation>", services as "<method> <arguments>".
inline std::vector<std::string> KVREventsOn(const KVRBaseUnknown* subject)
{
    std::vector<std::string> events;
    for (const auto& e : KVRPlatformTest::Journal()) {
        if (e.subject != subject) continue;
        std::string text = e.service == "store.write" ? "" : e.service.substr(e.service.rfind(':') + 1);
        for (const auto& arg : e.args)
            text += (text.empty() ? "" : " ") + arg;
        events.push_back(text);
    }
    return events;
}

// Value writes of one attribute, on any object, since the journal was last cleared.
inline int KVRWritesOf(const std::string& attribute)
{
    int writes = 0;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write" && !e.args.empty() && e.args[0] == attribute) ++writes;
    return writes;
}
