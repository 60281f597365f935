/*
 * Builds a loft's sections through its own interface, or plants attributes directly, and reads the
 * stored lists back in a form that a single comparison can check. Order, wrapping in a component
 * and null entries all show in the text, so a test need not walk the lists itself.
 */
#pragma once
// A loft with named curves, read back as text: "A [B] - C" is a bare A, a component holding B, a
// null entry and a bare C.

#include "KVRIWFXCoupling.h"
#include "KVRIWFXLoft.h"
#include "KVRListText.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRLoftFixture : public KVRFeatureFixture<KVRIWFXLoft> {
protected:
    KVRLoftFixture() : KVRFeatureFixture("WFXLoft") {}

    KVRISpecObject_var Curve(const std::string& name) { return Make("WFXPoint", name); }
    // Bare sections, appended in order.
    std::vector<KVRISpecObject_var> WithSections(const std::vector<std::string>& names)
    {
        std::vector<KVRISpecObject_var> curves;
        for (const auto& name : names) {
            curves.push_back(Curve(name));
            // A refused insertion is recorded but does not stop the loop, so the result still has
            // one curve for each name, in the order given.
            EXPECT_EQ(interface_->InsertSection(curves.back(), 1, nullptr), S_OK);
        }
        return curves;
    }
    static std::string NameOf(const KVRISpecObject_var& f) { return KVRListText::NameOf(f); }
    std::string List(const std::string& attr, const char* componentType, const char* curveAttr) const
    {
        return KVRListText::Entries(feature_, attr, componentType, curveAttr);
    }
    std::string Sections() const { return List("Sections", "WFXLoftSection", "SectionCurve"); }
    std::string Guides() const { return List("Guides", "WFXLoftGuide", "GuideCurve"); }
    std::vector<int> Orientations() const
    {
        std::vector<int> values;
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, "SectionOrientations"); ++i)
            values.push_back(KVRPlatformTest::Integer(feature_, "SectionOrientations", i));
        return values;
    }
    // Writes at explicit positions counted from 1, so values[0] becomes entry 1. An empty vector
    // plants nothing.
    void PlantOrientations(const std::vector<int>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            KVRPlatformTest::PlantInteger(feature_, "SectionOrientations", values[i],
                                          static_cast<int>(i) + 1);
    }
    KVRIWFXCoupling_var Couplings() const { return KVRIWFXCoupling_var(feature_); }
    // Each coupling as text: a point by name, "." for a placeholder.
    std::vector<std::string> CouplingPoints() const
    {
        std::vector<std::string> all;
        const KVRIWFXCoupling_var tie = Couplings();
        // The call's result is not checked; starting from zero gives an empty answer if the count
        // is never filled in.
        int count = 0;
        tie->GetCouplingCount(count);
        for (int c = 1; c <= count; ++c) {
            // A new list for each coupling, so no points carry over from the one before.
            KVRListValKVRISpecObject_var points;
            tie->GetCouplingPoints(c, points);
            std::string text;
            // Texts are joined without a separator: P1, a placeholder and P2 read "P1.P2".
            for (int i = 1; i <= points.Size(); ++i)
                text += points[i] ? NameOf(points[i]) : std::string(".");
            all.push_back(text);
        }
        return all;
    }
    // A null value or an empty list also counts as valued here; only the unvalued state gives
    // false.
    bool Valued(const std::string& attr) const
    {
        return KVRPlatformTest::StateOf(feature_, attr) != KVRPlatformTest::State::Unvalued;
    }
    // Live features of a late type in the container.
    int LiveOf(const std::string& lateType) const
    {
        // Compare the count before and after an edit to see whether components were left behind or
        // removed.
        int n = 0;
        for (const auto& f : container_->Features())
            if (f && !f->IsDeleted() && f->LateType() == lateType) ++n;
        return n;
    }
};
