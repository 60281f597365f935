#pragma once
// A multi-extract with constraints planted as the store holds them. Lists read back as text: a
// constraint shows as "[E1]" with the name of the element it holds ("[-]" for none), a bare element
// by its name and an empty entry as "-".

#include "KVRIWFXExtractMulti.h"
#include "KVRListText.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRMultiExtractFixture : public KVRFeatureFixture<KVRIWFXExtractMulti> {
protected:
    KVRMultiExtractFixture() : KVRFeatureFixture("WFXMultiExtract") {}

    static constexpr const char* kList = "ListOfMultiExtractConstraints";
    static constexpr const char* kConstraintType = "WFXMultiExtractConstraint";

    void TearDown() override
    {
        elements_.clear();
        constraints_.clear();
        KVRFeatureFixture::TearDown();
    }

    // A constraint appended to the list, holding `element` when there is one.
    KVRISpecObject_var PlantConstraint(const KVRISpecObject_var& element)
    {
        const std::string name = "K" + std::to_string(constraints_.size() + 1);
        KVRISpecObject_var c = Make(kConstraintType, name);
        if (element) KVRPlatformTest::PlantObject(c, "MultiExtractConstraint", element);
        KVRPlatformTest::PlantObject(feature_, kList, c);
        constraints_.push_back(c);
        return c;
    }
    KVRISpecObject_var Element(const std::string& name)
    {
        KVRISpecObject_var e = Make("WFXPoint", name);
        elements_.push_back(e);
        return e;
    }
    // n constraints K1..Kn holding E1..En.
    void WithConstraints(int n)
    {
        for (int i = 1; i <= n; ++i)
            PlantConstraint(Element("E" + std::to_string(i)));
    }
    // A new multi-extract in place of the fixture's, with n constraints: one per row of a table.
    void Afresh(int n)
    {
        constraints_.clear();
        elements_.clear();
        feature_ = Make("WFXMultiExtract");
        interface_ = KVRIWFXExtractMulti_var(feature_);
        WithConstraints(n);
    }

    KVRIKpvParm_var Literal(kvr::Magnitude magnitude, double value, bool enabled = true)
    {
        const KVRIKpvParm_var p(
            KVRISpecObject_var(kvr::MakeLiteral(container_.get(), magnitude, value, "T").get()));
        p->SetEnabled(enabled ? KVRKpv::True : KVRKpv::False);
        return p;
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return KVRListText::NameOf(f); }
    std::string List() const
    {
        return KVRListText::Entries(feature_, kList, kConstraintType, "MultiExtractConstraint");
    }
    static std::string Names(const KVRListValKVRISpecObject_var& list) { return KVRListText::Names(list); }
    KVRISpecObject_var Entry(int position) const
    {
        return KVRPlatformTest::Object(feature_, kList, position);
    }
    int LiveConstraints() const { return KVRPlatformTest::LiveFeatures(container_, kConstraintType); }

    std::vector<KVRISpecObject_var> elements_;    // E1, E2, ...
    std::vector<KVRISpecObject_var> constraints_; // K1, K2, ... as planted
};
