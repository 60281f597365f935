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
#include "KVRIWFXGrid.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestWorkingSupports.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

// One position of the cartesian grid's step and range lists with its accessors.
struct KVRGridListPosition {
    const char* attr;
    int n;
    HRESULT (KVRIWFXCartesianGrid::*get)(KVRIKpvParm_var&);
    HRESULT (KVRIWFXCartesianGrid::*set)(const KVRIKpvParm_var&);
};
inline constexpr KVRGridListPosition kGridListPositions[] = {
    {"Steps", 1, &KVRIWFXCartesianGrid::GetStep1, &KVRIWFXCartesianGrid::SetStep1},
    {"Steps", 2, &KVRIWFXCartesianGrid::GetStep2, &KVRIWFXCartesianGrid::SetStep2},
    {"Steps", 3, &KVRIWFXCartesianGrid::GetStep3, &KVRIWFXCartesianGrid::SetStep3},
    {"Steps", 4, &KVRIWFXCartesianGrid::GetStep4, &KVRIWFXCartesianGrid::SetStep4},
    {"Ranges", 1, &KVRIWFXCartesianGrid::GetRange1, &KVRIWFXCartesianGrid::SetRange1},
    {"Ranges", 2, &KVRIWFXCartesianGrid::GetRange2, &KVRIWFXCartesianGrid::SetRange2},
};

// A grid's properties flag, read and switched off through one extension object: it starts at 1,
// a second extension object of the feature reads the switched-off flag while the first lives
// (`whileHeld` runs then too), and once both are gone the next one starts at 1 again. The feature's
// "Visible" is never written.
inline void KVRExpectPropertiesFlagOfTheExtension(const KVRISpecObject_var& feature,
                                                  const std::function<void()>& whileHeld = {})
{
    using namespace KVRPlatformTest;
    unsigned char flag = 9;
    {
        const KVRIWFXGridProperties_var first(feature);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetPropertiesFlag(flag), S_OK);
        EXPECT_EQ(flag, 1);
        const unsigned char off = 0;
        EXPECT_EQ(first->SetPropertiesFlag(off), S_OK);
        const KVRIWFXGridProperties_var again(feature);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetPropertiesFlag(flag), S_OK);
        EXPECT_EQ(flag, 0) << "kept while the extension lives";
        EXPECT_EQ(StateOf(feature, "Visible"), State::Unvalued);
        if (whileHeld) whileHeld();
    }
    EXPECT_EQ(StateOf(feature, "Visible"), State::Unvalued);
    flag = 9;
    const KVRIWFXGridProperties_var next(feature);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetPropertiesFlag(flag), S_OK);
    EXPECT_EQ(flag, 1) << "a new extension object starts at 1";
}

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

    // The modification whose level decides how the support plane's axis is asked for.
    static constexpr const char* kOriginModification = "{3FE92242-6F69-4DAF-B561-816A992D7A73}";

    // The flag of the last axis request in the journal, -1 when there was none.
    static int LastAxisFlag()
    {
        int flag = -1;
        for (const auto& entry : KVRPlatformTest::Journal())
            if (entry.service == "KVRWFXGetAxis") flag = std::stoi(entry.args.at(2));
        return flag;
    }

    // Configurations taken and not yet given back.
    static long ConfigurationsHeld()
    {
        return KVRPlatformTest::ConfigurationAcquires() - KVRPlatformTest::ConfigurationReleases();
    }

    static std::vector<std::string> Names(const KVRListValKVRISpecObject_var& list)
    {
        std::vector<std::string> names;
        for (int i = 1; i <= list.Size(); ++i)
            names.push_back(list[i] ? list[i]->GetFeatureName().str() : "null");
        return names;
    }

    // Geometric data entries 1..n of the working support, point features named Data1..n.
    void PlantGeometricData(int n)
    {
        for (int i = 1; i <= n; ++i)
            KVRPlatformTest::PlantObject(workingSupport_, "GeometricData",
                                         Make("WFXPoint", "Data" + std::to_string(i)));
    }
    std::string GeometricData() const { return KVRStateLine(workingSupport_, {"GeometricData"}); }

    // Marks a feature not to be modified, as a projection kept by a new reference point is.
    static void MarkNotToModify(const KVRISpecObject_var& feature)
    {
        KVRPlatformTest::PlantDynamic(feature, "NO_MODIFY", kvr::schema::ValueClass::Numeric, tk_integer,
                                      kvr::Value{1LL});
    }

    // The fixture's working support, named by its set, is not active while the container has no
    // set or no working-support factory.
    void ExpectInactiveWithoutSetOrFactory()
    {
        KVRPlatformTest::PlantWorkingSupportSet(container_, {});
        EXPECT_FALSE(WorkingSupport()->IsActive());
        KVRPlatformTest::PlantWorkingSupportSet(container_, set_);
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, true);
        EXPECT_FALSE(WorkingSupport()->IsActive());
        KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, false);
    }

    // Where the caller's point is left when no origin is found, and the support plane's origin.
    static inline const KVRMathPoint kCallersPoint{-7.0, -7.0, -7.0};
    static inline const KVRMathPoint kPlaneOrigin{3.0, 4.0, 5.0};

    // A case of the working support's origin: how it is arranged, and what the read answers.
    struct OriginRow {
        const char* name;
        std::function<void()> arrange;
        HRESULT hr;
        KVRMathPoint origin; // kCallersPoint: the caller's point stays
        int axisFlag;        // -1: no axis asked
    };
    // A working support on a plane at kPlaneOrigin, the origin modification at `level` (0: unset).
    std::function<void()> OnPlane(int level)
    {
        return [this, level] {
            MakeWorkingSupport(Support::None);
            KVRPlatformTest::PlantObject(workingSupport_, "Support", MakePlaneFeature(kPlaneOrigin));
            if (level > 0) KVRPlatformTest::SetModificationLevel(workingSupport_, kOriginModification, level);
        };
    }
    // The cases of every source of the origin but the reference point.
    std::vector<OriginRow> SupportOriginRows()
    {
        return {
            {"grid only",
             [this] {
                 MakeWorkingSupport();
                 MakeGrid();
             },
             E_FAIL, kCallersPoint, -1},
            {"non-planar support: first cell centre",
             [this] { MakeWorkingSupport(Support::NonPlanar); },
             S_OK,
             {1.0, 2.0, 3.0},
             -1},
            {"plane, level 1: flag 0", OnPlane(1), S_OK, kPlaneOrigin, 0},
            {"plane, level 2: flag 1", OnPlane(2), S_OK, kPlaneOrigin, 1},
            {"plane without configuration",
             [this] {
                 OnPlane(2)();
                 KVRPlatformTest::SetNoConfiguration(true);
             },
             E_FAIL, kCallersPoint, -1},
            {"no support", [this] { MakeWorkingSupport(Support::None); }, E_FAIL, kCallersPoint, -1},
        };
    }
    // Each of `rows`, then of the support's cases, arranged, then the origin read into the
    // caller's point: the result, the point, the flag of the axis asked for, and every
    // configuration taken given back.
    void ExpectOriginPoints(std::span<const OriginRow> rows)
    {
        const std::vector<OriginRow> support = SupportOriginRows();
        for (const std::span<const OriginRow> table : {rows, std::span<const OriginRow>(support)})
            for (const OriginRow& row : table) {
                SCOPED_TRACE(row.name);
                row.arrange();
                KVRPlatformTest::TraceQueries(true);
                KVRPlatformTest::ClearJournal();
                const long held = ConfigurationsHeld();
                KVRMathPoint origin = kCallersPoint;
                EXPECT_EQ(WorkingSupport()->GetOriginPoint(origin), row.hr);
                EXPECT_EQ(origin, row.origin)
                    << origin.GetX() << ' ' << origin.GetY() << ' ' << origin.GetZ();
                EXPECT_EQ(LastAxisFlag(), row.axisFlag);
                EXPECT_EQ(ConfigurationsHeld(), held) << "configuration released";
                KVRPlatformTest::TraceQueries(false);
                KVRPlatformTest::ResetFaults();
            }
    }

    // A new reference point over an old one: the old one kept at geometric data position 3 or not.
    struct OldReferencePointRow {
        const char* name;
        const char* lateType; // of the old reference point
        bool noModify;
        int data;  // geometric data entries before
        bool kept; // the old point lands at position 3
    };
    static constexpr OldReferencePointRow kOldReferencePointRows[] = {
        {"projection with the mark, three entries", "WFXProject", true, 3, true},
        {"projection with the mark, two entries (appends)", "WFXProject", true, 2, true},
        {"projection without the mark", "WFXProject", false, 3, false},
        {"a point with the mark", "WFXPoint", true, 3, false},
    };
    // Each of `rows`, then of kOldReferencePointRows, on a fresh working support: the new point is
    // written, the old one is kept where the row says, otherwise the geometric data stay as they
    // were; the old one is never deleted.
    void ExpectOldReferencePoints(std::span<const OldReferencePointRow> rows)
    {
        using namespace KVRPlatformTest;
        for (const std::span<const OldReferencePointRow> table :
             {rows, std::span<const OldReferencePointRow>(kOldReferencePointRows)})
            for (const OldReferencePointRow& row : table) {
                SCOPED_TRACE(row.name);
                MakeWorkingSupport();
                PlantGeometricData(row.data);
                const KVRISpecObject_var old = Make(row.lateType, "Old");
                if (row.noModify) MarkNotToModify(old);
                PlantObject(workingSupport_, "RefPoint", old);
                const std::string before = GeometricData();
                const KVRISpecObject_var point = Make("WFXPoint", "New");

                EXPECT_EQ(WorkingSupport()->SetRefPoint(point), S_OK);
                EXPECT_EQ(KVRIdentity(Object(workingSupport_, "RefPoint").get()), KVRIdentity(point.get()));
                const int count = Count(workingSupport_, "GeometricData");
                if (row.kept) {
                    ASSERT_EQ(count, 3);
                    EXPECT_EQ(KVRIdentity(Object(workingSupport_, "GeometricData", 3).get()),
                              KVRIdentity(old.get()));
                } else {
                    EXPECT_EQ(GeometricData(), before);
                    EXPECT_EQ(count, row.data);
                    if (count >= 3) {
                        EXPECT_EQ(Object(workingSupport_, "GeometricData", 3)->GetFeatureName().str(),
                                  "Data3");
                    }
                }
                EXPECT_FALSE(IsDeleted(old));
            }
    }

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
