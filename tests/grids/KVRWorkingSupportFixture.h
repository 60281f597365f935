#pragma once
// Working supports for tests, built through the store and the stand-in alone so that they serve
// before any working-support method works: a container with its working-support factory and a
// planted set (answering interface events), a working support on a plane support (or on none, on a
// non-planar support, with a reference point), a cartesian grid made by the container's factory and
// written into the working support's "GridIn" as a grid-type change to 2 writes it (aggregated
// there), its four step parameters and two ranges, and the container's relation factory.

#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXCartesianGrid.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestWorkingSupports.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRWorkingSupportFixture : public KVRModuleFixture {
protected:
    // What the working support stands on.
    enum class Support { None, Plane, NonPlanar };

    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        factory_ = KVRIWFXWorkingSupportFactory_var(container_.get());
        ASSERT_TRUE(factory_);
        set_ = Make("WFXWSupportSet", "Set");
        KVRPlatformTest::AttachInterfaceEvents(set_);
        KVRPlatformTest::PlantWorkingSupportSet(container_, set_);
        relations_ = KVRIKpvRelationFactory_var(container_.get());
        parameters_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(set_));
        ASSERT_TRUE(parameters_);
    }
    void TearDown() override
    {
        KVRPlatformTest::PlantWorkingSupportSet(container_, {});
        steps_.clear();
        ranges_.clear();
        grid_ = nullptr;
        support_ = workingSupport_ = set_ = nullptr;
        parameters_ = nullptr;
        relations_ = nullptr;
        factory_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    // A plane feature: marked as a plane, its geometric result the plane (origin, first, second).
    KVRISpecObject_var MakePlaneFeature(const KVRMathPoint& origin = {0, 0, 0},
                                        const KVRMathVector& first = {1, 0, 0},
                                        const KVRMathVector& second = {0, 1, 0},
                                        const std::string& name = "Plane")
    {
        const KVRISpecObject_var plane = Make("WFXPlane", name);
        KVRPlatformTest::MarkAsPlane(plane);
        KVRPlatformTest::ScriptGeometricResult(plane, KVRGeometry_var(KVRPlatformTest::MakePlane(
                                                          container_, KVRMathPlane(origin, first, second))));
        return plane;
    }

    // A working support of the container, on a support of the given kind ("Support" unvalued for
    // None); it becomes the fixture's working support.
    KVRISpecObject_var MakeWorkingSupport(Support kind = Support::Plane, const std::string& name = "WSupport")
    {
        workingSupport_ = Make("WFXWSupport", name);
        support_ = nullptr;
        if (kind == Support::Plane) support_ = MakePlaneFeature();
        if (kind == Support::NonPlanar) {
            support_ = Make("WFXExtrude", "Surface");
            const KVRBody_var body = KVRPlatformTest::MakeBody(container_);
            KVRPlatformTest::ScriptFirstCellCenter(body, KVRMathPoint(1.0, 2.0, 3.0));
            KVRPlatformTest::ScriptBodyFromSpec(support_, body);
            KVRPlatformTest::ScriptHigherDimension(support_, 2);
        }
        if (support_) KVRPlatformTest::PlantObject(workingSupport_, "Support", support_);
        return workingSupport_;
    }

    // A point feature at `at` planted as the working support's reference point.
    KVRISpecObject_var PlantReferencePoint(const KVRMathPoint& at, const std::string& name = "RefPoint")
    {
        const KVRISpecObject_var point = Make("WFXPoint", name);
        KVRPlatformTest::ScriptGeometricResult(point,
                                               KVRGeometry_var(KVRPlatformTest::MakePoint(container_, at)));
        KVRPlatformTest::PlantObject(workingSupport_, "RefPoint", point);
        return point;
    }

    // A cartesian grid made by the container's factory and written into the working support's
    // "GridIn" through its attribute access, which aggregates it there. Without a working support
    // the grid stays ownerless.
    KVRISpecObject_var MakeGrid(bool underWorkingSupport = true)
    {
        grid_ = factory_->CreateCartesianGrid();
        EXPECT_TRUE(grid_);
        if (grid_ && underWorkingSupport && workingSupport_) {
            const KVRISpecAttrAccess_var access(workingSupport_);
            KVRISpecAttrKey* key =
                KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXWSupportGridIn,
                                                     "KVRMixedForm", "WFXWSupport", "GridIn", access.get());
            EXPECT_EQ(access->SetSpecObject(key, grid_.get(), 0, 0, 0), S_OK);
            EXPECT_EQ(KVRIdentity(KVRPlatformTest::Owner(grid_).get()), KVRIdentity(workingSupport_.get()));
        }
        return grid_;
    }
    KVRIWFXCartesianGrid_var CartesianGrid() const { return KVRIWFXCartesianGrid_var(grid_); }

    // Step parameters 1 to `count` (lengths 1 and 3 real, 2 and 4 integer-valued) appended to the
    // grid's "Steps" in position order.
    void PlantSteps(int count = 4)
    {
        static const double kValues[] = {10.0, 5.0, 20.0, 7.0};
        for (int i = static_cast<int>(steps_.size()); i < count && i < 4; ++i) {
            const KVRIKpvParm_var step =
                i % 2 == 0 ? parameters_->CreateLengthLiteral(kValues[i], "Step" + std::to_string(i + 1))
                           : parameters_->CreateRealLiteral(kValues[i], "Step" + std::to_string(i + 1));
            steps_.push_back(step);
            KVRPlatformTest::PlantObject(grid_, "Steps", step);
        }
    }
    // Range parameters 1 and 2 appended to the grid's "Ranges".
    void PlantRanges()
    {
        for (int i = static_cast<int>(ranges_.size()); i < 2; ++i) {
            const KVRIKpvParm_var range =
                parameters_->CreateLengthLiteral(100.0 * (i + 1), "Range" + std::to_string(i + 1));
            ranges_.push_back(range);
            KVRPlatformTest::PlantObject(grid_, "Ranges", range);
        }
    }

    // The module's interfaces on the fixture's features.
    KVRIWFXWorkingSupport_var WorkingSupport() const { return KVRIWFXWorkingSupport_var(workingSupport_); }
    KVRIWFXWorkingSupportSet_var Set() const { return KVRIWFXWorkingSupportSet_var(set_); }

    // How many events the set's callback manager dispatched since the journal was last cleared.
    static int Dispatches() { return KVRPlatformTest::JournalCount("KVRCallbackManager::DispatchCallbacks"); }

    KVRIWFXWorkingSupportFactory_var factory_;
    KVRIKpvRelationFactory_var relations_;
    KVRIWFXPrivateFactory_var parameters_;
    KVRISpecObject_var set_;
    KVRISpecObject_var workingSupport_;
    KVRISpecObject_var support_;
    KVRISpecObject_var grid_;
    std::vector<KVRIKpvParm_var> steps_;
    std::vector<KVRIKpvParm_var> ranges_;
};
