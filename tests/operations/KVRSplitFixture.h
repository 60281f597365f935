#pragma once
// A split with its notifier, and readers that show its lists and companions as text: cutting
// elements by name ("-" for a null entry) with their orientations, "c1+ c2-", and an intersection
// as its two elements, "(E c2)".

#include "KVRIWFXIntersect.h"
#include "KVRIWFXSplit.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRSplitFixture : public KVRFeatureFixture<KVRIWFXSplit> {
protected:
    KVRSplitFixture() : KVRFeatureFixture("WFXSplit") {}

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        KVRPlatformTest::AttachNotifier(feature_);
        e_ = Make("WFXPoint", "E");
        c1_ = Make("WFXPoint", "c1");
        c2_ = Make("WFXPoint", "c2");
        c3_ = Make("WFXPoint", "c3");
        s_ = Make("WFXPoint", "s");
    }
    void TearDown() override
    {
        e_ = c1_ = c2_ = c3_ = s_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    // E cut by c1 (+1) and c2 (+1).
    void WithTwoCutting()
    {
        ASSERT_EQ(interface_->SetElemToCut(e_), S_OK);
        ASSERT_EQ(interface_->AddCuttingElem(c1_, 1), S_OK);
        ASSERT_EQ(interface_->AddCuttingElem(c2_, 1), S_OK);
    }
    KVRIWFXSplit_var OtherSide() const
    {
        KVRISpecObject_var other;
        EXPECT_EQ(interface_->GetOtherSide(other), S_OK);
        return KVRIWFXSplit_var(other);
    }
    KVRIWFXIntersect_var IntersectionOf(int position) const
    {
        KVRISpecObject_var inter;
        EXPECT_EQ(interface_->GetIntersection(inter, position), S_OK);
        return KVRIWFXIntersect_var(inter);
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "-"; }
    template <class H> static std::string NameOf(const H& h) { return NameOf(KVRISpecObject_var(h)); }
    // "c1+ c2-": the cutting elements with the orientation each reads.
    static std::string Cutting(const KVRIWFXSplit_var& split)
    {
        std::string text;
        int n = 0;
        split->GetNbCuttingElem(n);
        for (int i = 1; i <= n; ++i) {
            KVRISpecObject_var cutting;
            int orientation = 0;
            split->GetCuttingElem(cutting, i);
            split->GetOrientation(orientation, i);
            text += (i > 1 ? " " : "") + NameOf(cutting) +
                    (orientation == 1    ? "+"
                     : orientation == -1 ? "-"
                                         : "?");
        }
        return text;
    }
    std::string Cutting() const { return Cutting(interface_); }
    // "(E c2)": the two elements of an intersection feature; "-" for none.
    static std::string Elements(const KVRISpecObject_var& inter)
    {
        if (!inter) return "-";
        return "(" + NameOf(KVRPlatformTest::Object(inter, "ToIntersect1")) + " " +
               NameOf(KVRPlatformTest::Object(inter, "ToIntersect2")) + ")";
    }
    template <class H> static std::string Elements(const H& h) { return Elements(KVRISpecObject_var(h)); }
    // The entries of "Intersections", each as its elements.
    std::string Filed() const
    {
        std::string text;
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, "Intersections"); ++i)
            text += (i > 1 ? " " : "") + Elements(KVRPlatformTest::Object(feature_, "Intersections", i));
        return text;
    }
    int LiveIntersections() const { return KVRPlatformTest::LiveFeatures(container_, "WFXIntersect"); }
    int LiveSplits() const { return KVRPlatformTest::LiveFeatures(container_, "WFXSplit"); }
    // What the split's notifier was told, in order.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> notices;
        for (const std::string& event : KVREventsOn(feature_.get()))
            if (event.starts_with("Notify")) notices.push_back(event);
        return notices;
    }
    void ComputeIntersections() { ASSERT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK); }

    KVRISpecObject_var e_, c1_, c2_, c3_, s_;
};
