#pragma once
// A fill whose outer boundary holds bare curves of the fill's own making and of others', and a null
// entry left by a removed curve: "C1 - C2 C3" is C1 (the fill's, in "_FtrList"), a null entry, C2
// (the fill's, in "Component") and C3 (owned by another feature). The curves are of a test late
// type that declares a Support and a BoundaryContinuity of its own, so that a write meant for a
// boundary sub-feature but made on a bare curve shows on the curve. Lists read back as text: a
// WFXFillBoundary shows as "[curve]".

#include "KVRIWFXFill.h"
#include "KVRListText.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRFillFixture : public KVRFeatureFixture<KVRIWFXFill> {
protected:
    KVRFillFixture() : KVRFeatureFixture("WFXFill") {}

    static constexpr const char* kCurveType = "TestFillCurve";

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        using kvr::schema::AttrClass;
        KVRPlatformTest::DeclareLateType(kCurveType, "WFXGeom",
                                         {{"Support", AttrClass::Obj, false, true, 1, ""},
                                          {"BoundaryContinuity", AttrClass::Int, false, true, 1, ""}});
        other_ = Make("WFXPoint", "Other");
        ownSupport_ = Make("WFXPoint", "S0");
    }
    void TearDown() override
    {
        curves_.clear();
        other_ = ownSupport_ = nullptr;
        KVRFeatureFixture::TearDown();
    }

    // A curve of the test late type with its own Support planted.
    KVRISpecObject_var Curve(const std::string& name)
    {
        KVRISpecObject_var curve = Make(kCurveType, name);
        KVRPlatformTest::PlantObject(curve, "Support", ownSupport_);
        return curve;
    }
    // The fixture's boundary: "C1 - C2 C3".
    void WithBoundary()
    {
        curves_ = {Curve("C1"), Curve("C2"), Curve("C3")};
        ASSERT_EQ(curves_[0]->AddComponent("", feature_.get(), "_FtrList"), S_OK);
        ASSERT_EQ(curves_[1]->AddComponent("", feature_.get(), "Component"), S_OK);
        ASSERT_EQ(curves_[2]->AddComponent("", other_.get(), "_FtrList"), S_OK);
        const KVRISpecObject_var gone = Curve("G");
        ASSERT_EQ(interface_->AddBoundary(curves_[0]), S_OK);
        ASSERT_EQ(interface_->AddBoundary(gone), S_OK);
        ASSERT_EQ(interface_->AddBoundary(curves_[1]), S_OK);
        ASSERT_EQ(interface_->AddBoundary(curves_[2]), S_OK);
        KVRPlatformTest::Remove(gone);
        ASSERT_EQ(Entries(feature_, "Boundary"), "C1 - C2 C3");
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return KVRListText::NameOf(f); }
    static std::string Entries(const KVRISpecObject_var& owner, const std::string& attr)
    {
        return KVRListText::Entries(owner, attr, "WFXFillBoundary", "BoundaryWire");
    }
    static std::string Names(const KVRListValKVRISpecObject_var& list) { return KVRListText::Names(list); }
    std::string Boundary() const { return Entries(feature_, "Boundary"); }
    // The curves and supports GetBoundaries lists, as "C1 C2 C3 / - S -".
    std::string Listed()
    {
        KVRListValKVRISpecObject_var curves, supports;
        EXPECT_EQ(interface_->GetBoundaries(curves, supports), S_OK);
        EXPECT_EQ(curves.Size(), supports.Size());
        return Names(curves) + " / " + Names(supports);
    }
    std::vector<int> Continuities()
    {
        KVRRawCollint values;
        EXPECT_EQ(interface_->GetBoundaryContinuities(values), S_OK);
        std::vector<int> out;
        for (int i = 1; i <= values.Size(); ++i)
            out.push_back(values[i]);
        return out;
    }
    KVRISpecObject_var Entry(int position) const
    {
        return KVRPlatformTest::Object(feature_, "Boundary", position);
    }
    int Boundaries() const { return KVRPlatformTest::LiveFeatures(container_, "WFXFillBoundary"); }

    std::vector<KVRISpecObject_var> curves_; // C1, C2, C3
    KVRISpecObject_var other_;
    KVRISpecObject_var ownSupport_; // what every test curve holds as its own Support
};
