#pragma once
// Lists read back as text for the fixtures' expectations: a feature by its name, an empty entry as
// "-", and a wrapping sub-feature as "[inner]" with the name of the feature it holds.

#include "KVRPlatformTest.h"

#include <string>

namespace KVRListText {

// `none` stands for an empty entry.
inline std::string NameOf(const KVRISpecObject_var& f, const char* none = "-")
{
    return f ? f->GetFeatureName().str() : none;
}

// The names of a list handed out by an interface, space-separated.
inline std::string Names(const KVRListValKVRISpecObject_var& list, const char* none = "-")
{
    std::string text;
    for (int i = 1; i <= list.Size(); ++i)
        text += (i > 1 ? " " : "") + NameOf(list[i], none);
    return text;
}

// The entries of the list attribute `attr` as the store holds them; an entry of `wrapperType` shows
// the feature it holds in `wrappedAttr`.
inline std::string Entries(const KVRISpecObject_var& owner, const std::string& attr,
                           const std::string& wrapperType, const std::string& wrappedAttr)
{
    std::string text;
    for (int i = 1; i <= KVRPlatformTest::Count(owner, attr); ++i) {
        const KVRISpecObject_var v = KVRPlatformTest::Object(owner, attr, i);
        if (!text.empty()) text += ' ';
        if (v && v->GetLateTypeName() == wrapperType)
            text += "[" + NameOf(KVRPlatformTest::Object(v, wrappedAttr)) + "]";
        else
            text += NameOf(v);
    }
    return text;
}

} // namespace KVRListText
