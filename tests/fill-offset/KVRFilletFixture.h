#pragma once
// Fillets for the fillet interfaces' tests: a "WFXFillet" switched to a kind through its own
// interface, so that its type object is the one the private factory makes for the code (1 the
// bi-tangent, 2 the tri-tangent), and list contents read back as names ("-" for a null entry).

#include "KVRIWFXFillet.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <string>

class KVRFilletFixture : public KVRModuleFixture {
protected:
    static constexpr int kBiTangent = 1;
    static constexpr int kTriTangent = 2;

    // A fillet of `kind`, and the type object its kind switch stored.
    KVRISpecObject_var Fillet(int kind, const std::string& name = "Fillet.1")
    {
        KVRISpecObject_var fillet = Make("WFXFillet", name);
        EXPECT_EQ(KVRIWFXFillet_var(fillet)->SetType(kind), S_OK);
        return fillet;
    }
    static KVRISpecObject_var TypeObject(const KVRISpecObject_var& fillet)
    {
        return KVRPlatformTest::Object(fillet, "TypeObject");
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "-"; }
    static std::string Entries(const KVRISpecObject_var& owner, const std::string& attr)
    {
        std::string text;
        for (int i = 1; i <= KVRPlatformTest::Count(owner, attr); ++i)
            text += (i > 1 ? " " : "") + NameOf(KVRPlatformTest::Object(owner, attr, i));
        return text;
    }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + NameOf(list[i]);
        return text;
    }
    // The store writes made on `feature` while `edit` runs.
    template <class Edit>
    static std::vector<std::string> WritesOn(const KVRISpecObject_var& feature, Edit edit)
    {
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        edit();
        KVRPlatformTest::TraceStore(false);
        return KVREventsOn(feature.get());
    }
};
