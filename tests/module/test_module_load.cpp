// The module as the host loads it: registration rows in table order, exported names, creators.

#include "KVRDictionary.h"
#include "KVRModuleLoader.h"
#include "KVRPlatformFixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks a loaded module against one hand-written table, kRows, whose entries the small builder
// functions fill in for the common row shapes. The fixture loads the module before each test;
// ModuleRows then picks that module's rows out of the process-wide dictionary, and the tests
// compare them with kRows index by index, so the order of the entries is itself part of the
// expectation. One test looks at the meta-object chain behind a single class, and the last runs
// the symbol lister on the module's file and requires as many creators as kRows has entries.
// Adding, removing or moving a registration therefore means editing kRows in the same place.
struct ExpectedRow {
    int position;
    const char* className;
    int classKind;
    const char* baseMeta;
    std::vector<std::string> lateTypes;
    const char* interfaceName;
    std::string creator;
    bool condition = false; // a delegating row asks its condition first, with flag 0
};

// A plain row: class kind 4, based on its interface, one late type, BOA creator.
ExpectedRow Plain(int position, const char* className, const char* interfaceName, const char* lateType)
{
    // The interface name serves twice, as the base meta-object and as the interface, and is also
    // part of the creator's name. Row 12 gives CreateBOA + KVRIWFXBlend + KVRWFXBlendExt, that is
    // CreateBOAKVRIWFXBlendKVRWFXBlendExt. The condition member is left out and keeps its default
    // of false. A row whose base differs from its interface, or that has a CreateTIE creator or
    // several late types, cannot be built here and is spelled out in kRows.
    return {position,
            className,
            TypeOfClass_CodeExtension,
            interfaceName,
            {lateType},
            interfaceName,
            std::string("CreateBOA") + interfaceName + className};
}

// A multiple-solution manager: class kind 5, otherwise plain.
ExpectedRow Manager(int position, const char* className, const char* lateType)
{
    // The interface is the same for every manager, so only the class and late type vary. Changing
    // the kind after Plain has run is enough, because neither the base nor the creator's name
    // depends on it: row 86 still expects
    // CreateBOAKVRIWFXMultipleSolutionsManagerKVRWFXMultipleSolutionsManagerCircleExt.
    ExpectedRow row = Plain(position, className, "KVRIWFXMultipleSolutionsManager", lateType);
    row.classKind = TypeOfClass_TransientExtension;
    return row;
}

// Builds a plain row and then marks it as conditional, which changes two expectations at once in
// the table test: a non-null condition pointer and flag 0 instead of 1. Class kind, base and
// creator stay as Plain sets them, so row 141 expects
// CreateBOAKVRCircleDelegatingExtensionKVRCircleWFXCircle.
ExpectedRow Delegating(int position, const char* className, const char* interfaceName, const char* lateType)
{
    ExpectedRow row = Plain(position, className, interfaceName, lateType);
    row.condition = true;
    return row;
}

// The rows the module registers so far, in table order.
// clang-format off
const std::vector<ExpectedRow> kRows = {
    Plain(1, "KVREWFXSymbolicGroupResult", "KVRIWFXSymbolicGroupResult", "WFXSymbolicGroupResult"),
    Plain(2, "KVREWFXSymbolicGroupResultAS", "KVRIYw3DAxisSystem", "WFXSymbolicGroupResult"),
    Plain(3, "KVRWFX3DCurveOffsetExt", "KVRIWFX3DCurveOffset", "WFX3DCurveOffset"),
    Plain(5, "KVRWFXAdvancedFarExt", "KVRIWFXAdvancedFar", "WFXAdvancedFar"),
    Plain(6, "KVRWFXAffinityExt", "KVRIWFXAffinity", "WFXAffinity"),
    Plain(7, "KVRWFXAffinityMS", "KVRIWFXMultiSelAccess", "WFXAffinity"),
    Plain(8, "KVRWFXAssembleExt", "KVRIWFXAssemble", "WFXAssemble"),
    Plain(9, "KVRWFXAxisToAxisExt", "KVRIWFXAxisToAxis", "WFXAxisToAxis"),
    Plain(10, "KVRWFXAxisToAxisMS", "KVRIWFXMultiSelAccess", "WFXAxisToAxis"),
    Plain(11, "KVRWFXBeadExt", "KVRIWFXBead", "WFXBead"),
    Plain(12, "KVRWFXBlendExt", "KVRIWFXBlend", "WFXBlend"),
    Plain(13, "KVRWFXBodyMotionAxesExt", "KVRIWFXBodyMotion", "WFXBodyMotionAxes"),
    Plain(14, "KVRWFXBodyMotionCurveExt", "KVRIWFXBodyMotion", "WFXBodyMotionCurve"),
    Plain(15, "KVRWFXBodyMotionParameters1Ext", "KVRIWFXBodyMotion", "WFXBodyMotionParameters1"),
    Plain(16, "KVRWFXBoundaryExt", "KVRIWFXBoundary", "WFXBoundary"),
    Plain(17, "KVRWFXCartesianGridExt", "KVRIWFXCartesianGrid", "WFXCartGrid"),
    Plain(18, "KVRWFXCircle2PointsRadExt", "KVRIWFXCircle2PointsRad", "WFXCircle"),
    Plain(19, "KVRWFXCircle3PointsExt", "KVRIWFXCircle3Points", "WFXCircle"),
    Plain(20, "KVRWFXCircleBitangentPointExt", "KVRIWFXCircleBitangentPoint", "WFXCircle"),
    Plain(21, "KVRWFXCircleBitangentRadiusExt", "KVRIWFXCircleBitangentRadius", "WFXCircle"),
    Plain(22, "KVRWFXCircleCenterAxisExt", "KVRIWFXCircleCenterAxis", "WFXCircle"),
    Plain(23, "KVRWFXCircleCenterTangentExt", "KVRIWFXCircleCenterTangent", "WFXCircle"),
    Plain(24, "KVRWFXCircleCtrPtExt", "KVRIWFXCircleCtrPt", "WFXCircle"),
    Plain(26, "KVRWFXCircleCtrRadExt", "KVRIWFXCircleCtrRad", "WFXCircle"),
    Plain(27, "KVRWFXCircleExt", "KVRIWFXCircle", "WFXCircle"),
    Plain(28, "KVRWFXCircleTritangentExt", "KVRIWFXCircleTritangent", "WFXCircle"),
    Plain(29, "KVRWFXCombineExt", "KVRIWFXCombine", "WFXCombine"),
    Plain(30, "KVRWFXConicExt", "KVRIWFXConic", "WFXConic"),
    Plain(31, "KVRWFXConnectExt", "KVRIWFXConnect", "WFXConnect"),
    Plain(32, "KVRWFXContourExt", "KVRIWFXContour", "WFXContour"),
    Plain(33, "KVRWFXCornerExt", "KVRIWFXCorner", "WFXCorner"),
    {34, "KVRWFXCouplingExtBlend", TypeOfClass_CacheExtension, "KVRBaseUnknown", {"WFXBlend"}, "KVRIWFXCoupling",
     "CreateTIEKVRIWFXCouplingKVRWFXCouplingExtBlend"},
    {35, "KVRWFXCouplingExtLoft", TypeOfClass_CacheExtension, "KVRBaseUnknown", {"WFXLoft"}, "KVRIWFXCoupling",
     "CreateTIEKVRIWFXCouplingKVRWFXCouplingExtLoft"},
    Plain(36, "KVRWFXCurveCstExt", "KVRIWFXCurveCst", "WFXCurvePt"),
    Plain(37, "KVRWFXCurveEquationsExt", "KVRIWFXCurveEquations", "WFXCurveEquations"),
    Plain(38, "KVRWFXCurveParExt", "KVRIWFXCurvePar", "WFXCurvePar"),
    Plain(39, "KVRWFXCurveSmoothExt", "KVRIWFXCurveSmooth", "WFXCurveSmooth"),
    Plain(40, "KVRWFXCurveSmoothMS", "KVRIWFXMultiSelAccess", "WFXCurveSmooth"),
    Plain(41, "KVRWFXCylinderExt", "KVRIWFXCylinder", "WFXCylinder"),
    Plain(42, "KVRWFXDisconnectExt", "KVRIWFXDisconnect", "WFXDisconnect"),
    Plain(43, "KVRWFXExtractMultiExt", "KVRIWFXExtractMulti", "WFXMultiExtract"),
    Plain(44, "KVRWFXExtractMultiPrivateExt", "KVRIWFXExtractMultiPrivate", "WFXMultiExtract"),
    Plain(45, "KVRWFXExtractSolideExt", "KVRIWFXExtractSolide", "WFXExtract"),
    Plain(46, "KVRWFXExtractSolideUpToElementExt", "KVRIWFXExtractSolideUpToElement", "WFXExtract"),
    Plain(47, "KVRWFXExtrapolExt", "KVRIWFXExtrapol", "WFXExtrapol"),
    Plain(48, "KVRWFXExtrapolPrivateExt", "KVRIWFXExtrapolPrivate", "WFXExtrapol"),
    Plain(49, "KVRWFXExtremumExt", "KVRIWFXExtremum", "WFXExtremum"),
    Plain(50, "KVRWFXExtremumPolarExt", "KVRIWFXExtremumPolar", "WFXExtremumPolar"),
    Plain(52, "KVRWFXExtrudeExt", "KVRIWFXExtrude", "WFXExtrude"),
    Plain(53, "KVRWFXFillExt", "KVRIWFXFill", "WFXFill"),
    Plain(54, "KVRWFXFillProtectedExt", "KVRIWFXFillProtected", "WFXFill"),
    {55, "KVRWFXFilletBiTangentExt", TypeOfClass_CodeExtension, "KVRIWFXFilletBiTangent", {"WFXFillet"},
     "KVRIWFXFilletTrack", "CreateTIEKVRIWFXFilletTrackKVRWFXFilletBiTangentExt"},
    Plain(56, "KVRWFXFilletBiTangentExt", "KVRIWFXFilletBiTangent", "WFXFillet"),
    Plain(57, "KVRWFXFilletExt", "KVRIWFXFillet", "WFXFillet"),
    Plain(58, "KVRWFXFilletTriTangentExt", "KVRIWFXFilletTriTangent", "WFXFillet"),
    Plain(59, "KVRWFXGridExt", "KVRIWFXGrid", "WFXGrid"),
    Plain(60, "KVRWFXGridFaceExt", "KVRIWFXGridFace", "WFXGridFace"),
    Plain(61, "KVRWFXGridFaceProtectedExt", "KVRIWFXGridFaceProtected", "WFXGridFace"),
    {62, "KVRWFXGridPropertiesExt", TypeOfClass_DataExtension, "KVRBaseUnknown", {"WFXGrid"}, "KVRIWFXGridProperties",
     "CreateTIEKVRIWFXGridPropertiesKVRWFXGridPropertiesExt"},
    Plain(63, "KVRWFXGridSetExt", "KVRIWFXGridSet", "WFXGridSet"),
    Plain(64, "KVRWFXGridSetProtectedExt", "KVRIWFXGridSetProtected", "WFXGridSet"),
    Plain(65, "KVRWFXGridSubsetExt", "KVRIWFXGridSubset", "WFXGridSubset"),
    Plain(66, "KVRWFXHealingExt", "KVRIWFXHealing", "WFXHealing"),
    Plain(67, "KVRWFXHelixExt", "KVRIWFXHelix", "WFXHelix"),
    Plain(68, "KVRWFXIntegratedLawExt", "KVRIWFXIntegratedLaw", "WFXIntegratedLaw"),
    {69, "KVRWFXInternalTypeObjectOwnerExt", TypeOfClass_CodeExtension, "KVRIWFXInternalTypeObjectOwner",
     {"WFXPoint", "WFXLine", "WFXPlane", "WFXCircle", "WFXSweep", "WFXFillet", "WFXSphere"},
     "KVRIWFXInternalTypeObjectOwner", "CreateBOAKVRIWFXInternalTypeObjectOwnerKVRWFXInternalTypeObjectOwnerExt"},
    Plain(70, "KVRWFXIntersectExt", "KVRIWFXIntersect", "WFXIntersect"),
    Plain(71, "KVRWFXIntersectMS", "KVRIWFXMultiSelAccess", "WFXIntersect"),
    Plain(72, "KVRWFXInverseExt", "KVRIWFXInverse", "WFXInverse"),
    Plain(73, "KVRIWFXInverseLocalExt", "KVRIWFXInverseLocal", "WFXInverseLocal"),
    Plain(74, "KVRWFXLawDistProjExt", "KVRIWFXLawDistProj", "WFXLawDistProj"),
    Plain(75, "KVRWFXLawExt", "KVRIWFXLaw", "WFXLaw"),
    Plain(76, "KVRWFXLineCornerExt", "KVRIWFXPolyline", "WFXLineCorner"),
    Plain(78, "KVRWFXLoftExt", "KVRIWFXLoft", "WFXLoft"),
    Plain(79, "KVRWFXLoftPrivateExt", "KVRIWFXLoftPrivate", "WFXLoft"),
    Plain(83, "KVRWFXMidSurfaceExt", "KVRIWFXMidSurface", "WFXMidSurface"),
    Plain(84, "KVRWFXMultiSelExt", "KVRIWFXMultiSel", "WFXMultiSel"),
    Manager(86, "KVRWFXMultipleSolutionsManagerCircleExt", "WFXCircle"),
    Manager(87, "KVRWFXMultipleSolutionsManagerCornerExt", "WFXCorner"),
    Manager(88, "KVRWFXMultipleSolutionsManagerLineExt", "WFXLine"),
    Manager(89, "KVRWFXMultipleSolutionsManagerSweepExt", "WFXSweep"),
    Plain(91, "KVRWFXNearExt", "KVRIWFXNear", "WFXNear"),
    {92, "KVRWFXOffsetExt", TypeOfClass_CodeExtension, "KVRIWFXOffset", {"WFXOffset"}, "KVRIVXNConceptDirection",
     "CreateTIEKVRIVXNConceptDirectionKVRWFXOffsetExt"},
    Plain(93, "KVRWFXOffsetExt", "KVRIWFXOffset", "WFXOffset"),
    Plain(94, "KVRWFXOrientExt", "KVRIWFXOrient", "WFXOrient"),
    Plain(96, "KVRWFXPositionTransfoExt", "KVRIWFXPositionTransfo", "WFXPositionTransfo"),
    Plain(97, "KVRWFXPrivateIntersectExt", "KVRIWFXPrivateIntersect", "WFXIntersect"),
    Plain(98, "KVRWFXProjectExt", "KVRIWFXProject", "WFXProject"),
    Plain(99, "KVRWFXProjectMS", "KVRIWFXMultiSelAccess", "WFXProject"),
    Plain(100, "KVRWFXReflectLineExt", "KVRIWFXReflectLine", "WFXReflectLine"),
    Plain(102, "KVRWFXRevolExt", "KVRIWFXRevol", "WFXRevol"),
    Plain(103, "KVRWFXRollingOffsetExt", "KVRIWFXRollingOffset", "WFXRollingOffset"),
    Plain(104, "KVRWFXRotateExt", "KVRIWFXRotate", "WFXRotate"),
    Plain(105, "KVRWFXRotateMS", "KVRIWFXMultiSelAccess", "WFXRotate"),
    Plain(106, "KVRWFXScalingExt", "KVRIWFXScaling", "WFXScaling"),
    Plain(107, "KVRWFXScalingMS", "KVRIWFXMultiSelAccess", "WFXScaling"),
    Plain(108, "KVRWFXSilhouetteExt", "KVRIWFXSilhouette", "WFXSilhouette"),
    Plain(109, "KVRWFXSphereExt", "KVRIWFXSphere", "WFXSphere"),
    Plain(110, "KVRWFXSpineExt", "KVRIWFXSpine", "WFXSpine"),
    Plain(111, "KVRWFXSpiralExt", "KVRIWFXSpiral", "WFXSpiral"),
    Plain(112, "KVRWFXSplitExt", "KVRIWFXSplit", "WFXSplit"),
    Plain(113, "KVRWFXSplitMS", "KVRIWFXMultiSelAccess", "WFXSplit"),
    Plain(115, "KVRWFXSweepCircleExt", "KVRIWFXSweepCircle", "WFXSweep"),
    Plain(116, "KVRWFXSweepConicExt", "KVRIWFXSweepConic", "WFXSweep"),
    Plain(117, "KVRWFXSweepExt", "KVRIWFXSweep", "WFXSweep"),
    Plain(118, "KVRWFXSweepSegmentExt", "KVRIWFXSweepSegment", "WFXSweep"),
    {119, "KVRWFXSweepUnspecExt", TypeOfClass_CacheExtension, "KVRBaseUnknown", {"WFXSweep"},
     "KVRIWFXDefaultPositioner", "CreateTIEKVRIWFXDefaultPositionerKVRWFXSweepUnspecExt"},
    {120, "KVRWFXSweepUnspecExt", TypeOfClass_CacheExtension, "KVRBaseUnknown", {"WFXSweep"},
     "KVRIWFXSweepUnspec", "CreateTIEKVRIWFXSweepUnspecKVRWFXSweepUnspecExt"},
    Plain(121, "KVRWFXSymmetryExt", "KVRIWFXSymmetry", "WFXSymmetry"),
    Plain(122, "KVRWFXSymmetryMS", "KVRIWFXMultiSelAccess", "WFXSymmetry"),
    {123, "KVRWFXThicknessExt", TypeOfClass_CodeExtension, "KVRIWFXThickness", {"WFXGeom", "Fillet"},
     "KVRIWFXThickness", "CreateBOAKVRIWFXThicknessKVRWFXThicknessExt"},
    Plain(124, "KVRWFXTolerantModelingExt", "KVRIWFXTolerantModeling", "WFXGeom"),
    Plain(125, "KVRWFXToolPathExt", "KVRIWFXToolPath", "WFXToolPath"),
    {126, "KVRWFXTransfoASExt", TypeOfClass_CodeExtension, "KVRIYw3DAxisSystem",
     {"WFXTranslate", "WFXRotate", "WFXSymmetry", "WFXAxisToAxis"}, "KVRIYw3DAxisSystem",
     "CreateBOAKVRIYw3DAxisSystemKVRWFXTransfoASExt"},
    {127, "KVRWFXTransfoExt", TypeOfClass_CodeExtension, "KVRPylTransfoAdapter", {"WFXTransfo"}, "KVRIWFXTransfo",
     "CreateBOAKVRIWFXTransfoKVRWFXTransfoExt"},
    Plain(128, "KVRWFXTranslateExt", "KVRIWFXTranslate", "WFXTranslate"),
    Plain(129, "KVRWFXTranslateMS", "KVRIWFXMultiSelAccess", "WFXTranslate"),
    Plain(130, "KVRWFXTrimExt", "KVRIWFXTrim", "WFXTrim"),
    Plain(131, "KVRWFXWorkingSupportExt", "KVRIWFXWorkingSupport", "WFXWSupport"),
    Plain(134, "KVRWFXWorkingSupportSetExt", "KVRIWFXWorkingSupportSet", "WFXWSupportSet"),
    Plain(139, "KVRWFXXLoftExt", "KVRIWFXXLoft", "WFXXLoft"),
    Delegating(141, "DelegatingExtensionKVRCircleWFXCircle", "KVRCircle", "WFXCircle"),
    Delegating(142, "DelegatingExtensionKVRCurveWFXCircle", "KVRCurve", "WFXCircle"),
    Delegating(143, "DelegatingExtensionKVRGeometryWFXCircle", "KVRGeometry", "WFXCircle"),
    Delegating(144, "DelegatingExtensionKVRGeometryWFXGridFace", "KVRGeometry", "WFXGridFace"),
    Delegating(145, "DelegatingExtensionKVRPlaneWFXGridFace", "KVRPlane", "WFXGridFace"),
    Delegating(146, "DelegatingExtensionKVRSurfaceWFXGridFace", "KVRSurface", "WFXGridFace"),
    Plain(147, "KVRPylExtractSolideIndustryContextExt", "KVRISurfacicIndustryContext", "WFXExtract"),
    Plain(148, "KVRPylShapeMorphingIndustryContextExt", "KVRISurfacicIndustryContext", "RZNShapeMorphing"),
    Plain(149, "KVRPylTweakFaceIndustryContextExt", "KVRISurfacicIndustryContext", "WFXTweakFace"),
    Plain(150, "KVRPylTweakFaceExt", "KVRIWFXTweakFace", "WFXTweakFace"),
    Plain(151, "KVRYw3DAxisSystemBaseExt", "KVRIYw3DAxisSystem", "AxisSystemBase"),
};
// clang-format on

// The module's rows as the dictionary lists them, in registration order.
std::vector<const kvr::DictionaryRow*> ModuleRows(void* module)
{
    // Holds pointers to the dictionary's own elements, not copies, so the result is usable only
    // while those elements stay where they are. Callers should fetch it afresh rather than keep it
    // across further registrations.
    std::vector<const kvr::DictionaryRow*> rows;
    Dl_info self{};
    // The first expected creator acts as a landmark: the address dlsym finds for it tells dladdr
    // which loaded object is the module. If it cannot be resolved the result is empty, which the
    // callers turn into a failure through their own assertions on size or on the search result.
    // The first entry of kRows must therefore name a creator that the module exports.
    if (!dladdr(dlsym(module, kRows[0].creator.c_str()), &self)) return rows;
    for (const auto& row : kvr::DictionaryRows()) {
        Dl_info info{};
        // A row belongs to the module when its creator's code lies in the same loaded object,
        // which is decided by comparing load base addresses. Rows registered by the test program
        // or by other libraries have another base and are left out, and so are rows whose creator
        // dladdr cannot place. The relative order of the kept rows is that of the dictionary.
        if (dladdr(reinterpret_cast<const void*>(row.creator), &info) && info.dli_fbase == self.dli_fbase)
            rows.push_back(&row);
    }
    return rows;
}

// Loads the module first and only then runs the platform set-up, so the base class's SetUp always
// finds the module in the process. A null handle is a fatal failure: it leaves SetUp at once, and
// the test framework then skips the test body, so tests can use module_ without checking it.
class ModuleLoadTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        module_ = KVRLoadModule();
        ASSERT_NE(module_, nullptr);
        KVRPlatformFixture::SetUp();
    }
    // The handle is passed to dlsym, so it must be of the kind dlopen returns.
    void* module_ = nullptr;
};

// Walks the registered rows and kRows in step and compares every property of each pair. Most
// checks are non-fatal, so one run reports all the differences of a row and carries on with the
// next.
TEST_F(ModuleLoadTest, RegistersItsRowsInTableOrder)
{
    const auto rows = ModuleRows(module_);
    // Has to be fatal, since the loop indexes rows with positions taken from kRows. It also
    // catches surplus registrations, which the loop would never visit.
    ASSERT_EQ(rows.size(), kRows.size());
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const ExpectedRow& want = kRows[i];
        const kvr::DictionaryRow& row = *rows[i];
        // Adds the expected class name to any failure inside this iteration. Some classes have two
        // rows, such as KVRWFXFilletBiTangentExt at 55 and 56; the interface and creator checks
        // tell those apart.
        SCOPED_TRACE(want.className);
        EXPECT_STREQ(row.classMeta->ClassName(), want.className);
        EXPECT_EQ(row.classMeta->GetTypeOfClass(), want.classKind);
        // Fatal because the next line dereferences the base. It ends the whole test, not just this
        // iteration, so later rows go unchecked.
        ASSERT_NE(row.classMeta->GetBaseMetaObject(), nullptr);
        EXPECT_STREQ(row.classMeta->GetBaseMetaObject()->ClassName(), want.baseMeta);
        // Compares whole lists, so number and order both count: row 126 must give WFXTranslate,
        // WFXRotate, WFXSymmetry, WFXAxisToAxis in exactly that sequence.
        EXPECT_EQ(row.classMeta->LateTypes(), want.lateTypes);
        EXPECT_STREQ(row.classMeta->GetFramework(), "WFXModel");
        EXPECT_STREQ(row.interfaceMeta->ClassName(), want.interfaceName);
        // Compares addresses rather than names, which proves that the row points at the very
        // function exported under the expected name. A missing export makes dlsym return null and
        // fails here, because ModuleRows only keeps rows whose creator was found in the module.
        EXPECT_EQ(reinterpret_cast<void*>(row.creator), dlsym(module_, want.creator.c_str()));
        // The condition and the flag go together: row 141 needs a non-null condition and flag 0,
        // while row 12 needs a null condition and flag 1.
        EXPECT_EQ(row.condition != nullptr, want.condition);
        EXPECT_EQ(row.flag, want.condition ? 0 : 1);
        EXPECT_FALSE(row.refused);
    }
}

// Follows the one chain in which an adapter sits between class and interface: KVRWFXTransfoExt is
// based on KVRPylTransfoAdapter, which in turn is based on KVRIWFXTransfo. The table test only
// looks one step up, so the second step is checked here.
TEST_F(ModuleLoadTest, TheAdapterMetaObjectIsAnImplementationOnNoLateType)
{
    const auto rows = ModuleRows(module_);
    const auto transfo = std::find_if(rows.begin(), rows.end(), [](const kvr::DictionaryRow* row) {
        // The conversion to std::string makes this a comparison of text; comparing the two
        // character pointers would only compare addresses. The name occurs once in kRows, so the
        // first match is the wanted row.
        return std::string(row->classMeta->ClassName()) == "KVRWFXTransfoExt";
    });
    // Must stop the test when nothing matches, since the end iterator may not be dereferenced. An
    // empty result from ModuleRows ends here too.
    ASSERT_NE(transfo, rows.end());
    const KVRMetaClass* adapter = (*transfo)->classMeta->GetBaseMetaObject();
    EXPECT_EQ(adapter->GetTypeOfClass(), TypeOfClass_Implementation);
    // The adapter is not itself tied to a late type; WFXTransfo is named by the class derived from
    // it.
    EXPECT_TRUE(adapter->LateTypes().empty());
    EXPECT_STREQ(adapter->GetBaseMetaObject()->ClassName(), "KVRIWFXTransfo");
}

// Only the creators, the kind predicates and the exported adapter leave the module.
TEST_F(ModuleLoadTest, ExportsOnlyCreatorsPredicatesAndTheAdapter)
{
    // Lists the dynamic symbol table and leaves out undefined entries, so symbols the module
    // merely imports do not count as exports.
    const std::string command = std::string(WFX_NM_COMMAND) + " -D --defined-only " + KVRModulePath();
    FILE* nm = popen(command.c_str(), "r");
    // popen starts a shell, so a non-null stream does not yet show that the tool ran. That is
    // settled by the exit status from pclose. No fatal assertion may stand between here and
    // pclose, or the stream would stay open.
    ASSERT_NE(nm, nullptr);
    std::vector<std::string> stray;
    int creators = 0;
    char line[4096];
    // Linker symbols, and the type information of the platform's exception type, which the compiler
    // emits wherever the type is caught: neither is the module's own.
    const std::set<std::string> notOurs = {"_init",
                                           "_fini",
                                           "__bss_start",
                                           "_edata",
                                           "_end",
                                           "_ZTIN8KVRError13ThrowSmartPtrE",
                                           "_ZTSN8KVRError13ThrowSmartPtrE"};
    while (std::fgets(line, sizeof line, nm)) {
        std::string symbol(line);
        // The name is the last field of a line such as "0000000000001234 T CreateBOAX". Without a
        // space, find_last_of gives npos, and adding 1 wraps to 0, so the whole line is kept.
        symbol = symbol.substr(symbol.find_last_of(' ') + 1);
        // fgets leaves the line end in place, and exact look-ups such as the one in notOurs would
        // miss with it attached. If nothing but line-end characters is left, the same wrap to 0
        // erases everything.
        symbol.erase(symbol.find_last_not_of("\n\r") + 1);
        // rfind with start position 0 can only match at the beginning, so this is a prefix test. A
        // C++-mangled function that merely contains one of these words is not counted as a
        // creator.
        if (symbol.rfind("CreateBOA", 0) == 0 || symbol.rfind("CreateTIE", 0) == 0) {
            ++creators;
            continue;
        }
        if (symbol.rfind("KVRWFXIs", 0) == 0) continue;
        // Mangled C++ names put the length before each identifier, and KVRPylTransfoAdapter has 20
        // characters. The search covers the whole symbol because the class name sits at different
        // offsets in its members, its vtable (_ZTV20KVRPylTransfoAdapter) and its type
        // information. Renaming the class means changing both the number and the name.
        if (symbol.find("20KVRPylTransfoAdapter") != std::string::npos) continue;
        if (notOurs.count(symbol)) continue;
        stray.push_back(symbol);
    }
    // Waits for the tool to end and checks its status, so a tool that is missing or fails cannot
    // pass as a module with no stray exports.
    EXPECT_EQ(pclose(nm), 0);
    // Works in both directions: a creator exported without a row raises the count, and a row whose
    // creator is hidden lowers it. Classes with two rows have two creators, for example one
    // CreateTIE and one CreateBOA for KVRWFXOffsetExt.
    EXPECT_EQ(creators, static_cast<int>(kRows.size()));
    // Calling front() on an empty vector is undefined, hence the conditional in the message. Only
    // the first stray symbol is printed, so several may need to be dealt with in turn.
    EXPECT_TRUE(stray.empty()) << "first stray export: " << (stray.empty() ? "" : stray.front());
}

} // namespace
