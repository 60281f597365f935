// The interfaces the module implements, as the platform declares them: one identifier and one
// meta-object each, on the declared base; and the platform row that answers KVRIWFXDirection on
// "WFXDirection" features from their attributes.

#include "KVRCircle.h"
#include "KVRIAlias.h"
#include "KVRISurfacicIndustryContext.h"
#include "KVRIVXNConceptDirection.h"
#include "KVRIWFX3DCurveOffset.h"
#include "KVRIWFXAdvancedFar.h"
#include "KVRIWFXAffinity.h"
#include "KVRIWFXApproxManager.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXBead.h"
#include "KVRIWFXBlend.h"
#include "KVRIWFXBodyMotion.h"
#include "KVRIWFXAssemble.h"
#include "KVRIWFXBoundary.h"
#include "KVRIWFXCartesianGrid.h"
#include "KVRIWFXCircle.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircle3Points.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterAxis.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleCtrPt.h"
#include "KVRIWFXCircleCtrRad.h"
#include "KVRIWFXCircleTritangent.h"
#include "KVRIWFXCombine.h"
#include "KVRIWFXConic.h"
#include "KVRIWFXConnect.h"
#include "KVRIWFXContour.h"
#include "KVRIWFXCorner.h"
#include "KVRIWFXCoupling.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXCurveEquations.h"
#include "KVRIWFXCurvePar.h"
#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXCylinder.h"
#include "KVRIWFXDefaultPositioner.h"
#include "KVRIWFXDirection.h"
#include "KVRIWFXDisconnect.h"
#include "KVRIWFXExtractMulti.h"
#include "KVRIWFXExtractMultiPrivate.h"
#include "KVRIWFXExtractSolide.h"
#include "KVRIWFXExtractSolideUpToElement.h"
#include "KVRIWFXExtrude.h"
#include "KVRIWFXExtrapol.h"
#include "KVRIWFXExtremum.h"
#include "KVRIWFXExtremumPolar.h"
#include "KVRIWFXFill.h"
#include "KVRIWFXFillet.h"
#include "KVRIWFXFilletBiTangent.h"
#include "KVRIWFXFilletTrack.h"
#include "KVRIWFXFilletTriTangent.h"
#include "KVRIWFXTrim.h"
#include "KVRIWFXGrid.h"
#include "KVRIWFXGridSet.h"
#include "KVRIWFXHealing.h"
#include "KVRIWFXHelix.h"
#include "KVRIWFXIntegratedLaw.h"
#include "KVRIWFXInternalTypeObjectOwner.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXInverse.h"
#include "KVRIWFXInverseLocal.h"
#include "KVRIWFXLawDistProj.h"
#include "KVRIWFXLoft.h"
#include "KVRIWFXLoftPrivate.h"
#include "KVRIWFXMidSurface.h"
#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRIWFXMultipleSolutionsManager.h"
#include "KVRIWFXNear.h"
#include "KVRIWFXOffset.h"
#include "KVRIWFXOrient.h"
#include "KVRIWFXPolyline.h"
#include "KVRIWFXPositionTransfo.h"
#include "KVRIWFXPrivateIntersect.h"
#include "KVRIWFXProject.h"
#include "KVRIWFXReflectLine.h"
#include "KVRIWFXRevol.h"
#include "KVRIWFXRollingOffset.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSilhouette.h"
#include "KVRIWFXSphere.h"
#include "KVRIWFXSpine.h"
#include "KVRIWFXSpiral.h"
#include "KVRIWFXSplit.h"
#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"
#include "KVRIWFXSweepConic.h"
#include "KVRIWFXSweepSegment.h"
#include "KVRIWFXSweepUnspec.h"
#include "KVRIWFXSymbolicGroupResult.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXThickness.h"
#include "KVRIWFXTolerantModeling.h"
#include "KVRIWFXToolPath.h"
#include "KVRIWFXTransfo.h"
#include "KVRIWFXTranslate.h"
#include "KVRIWFXTweakFace.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRIWFXXLoft.h"
#include "KVRIYw3DAxisSystem.h"
#include "KVRLine.h"
#include "KVRPlane.h"
#include "KVRPlatformFixture.h"
#include "KVRPoint.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXInterfaceIdentities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The interfaces handed out by the module's registration rows, as their table names them.
constexpr const char* kModuleInterfaceNames =
    "KVRCircle KVRCurve KVRGeometry KVRIAlias KVRISurfacicIndustryContext KVRIVXNConceptDirection "
    "KVRIWFX3DCurveOffset KVRIWFX3DFurtiveGrid KVRIWFXAdvancedFar KVRIWFXAffinity KVRIWFXAssemble "
    "KVRIWFXAxisToAxis KVRIWFXBead KVRIWFXBlend KVRIWFXBodyMotion KVRIWFXBoundary KVRIWFXCartesianGrid "
    "KVRIWFXCircle KVRIWFXCircle2PointsRad KVRIWFXCircle3Points KVRIWFXCircleBitangentPoint "
    "KVRIWFXCircleBitangentRadius KVRIWFXCircleCenterAxis KVRIWFXCircleCenterTangent KVRIWFXCircleCtrPt "
    "KVRIWFXCircleCtrRad KVRIWFXCircleTritangent KVRIWFXCombine KVRIWFXConic KVRIWFXConnect "
    "KVRIWFXContour KVRIWFXCorner KVRIWFXCoupling KVRIWFXCurveCst KVRIWFXCurveEquations KVRIWFXCurvePar "
    "KVRIWFXCurveSmooth KVRIWFXCylinder KVRIWFXDefaultPositioner KVRIWFXDisconnect KVRIWFXExtractMulti "
    "KVRIWFXExtractMultiPrivate KVRIWFXExtractSolide KVRIWFXExtractSolideUpToElement KVRIWFXExtrapol "
    "KVRIWFXExtrapolPrivate KVRIWFXExtremum KVRIWFXExtremumPolar KVRIWFXExtrude KVRIWFXFill "
    "KVRIWFXFillProtected KVRIWFXFillet KVRIWFXFilletBiTangent KVRIWFXFilletTrack "
    "KVRIWFXFilletTriTangent KVRIWFXGrid KVRIWFXGridFace KVRIWFXGridFaceProtected KVRIWFXGridProperties "
    "KVRIWFXGridSet KVRIWFXGridSetProtected KVRIWFXGridSubset KVRIWFXHealing KVRIWFXHelix "
    "KVRIWFXIntegratedLaw KVRIWFXInternalTypeObjectOwner KVRIWFXIntersect KVRIWFXInverse "
    "KVRIWFXInverseLocal KVRIWFXLaw KVRIWFXLawDistProj KVRIWFXLoft KVRIWFXLoftPrivate KVRIWFXMask "
    "KVRIWFXMaskSet KVRIWFXMidSurface KVRIWFXMultiSel KVRIWFXMultiSelAccess "
    "KVRIWFXMultipleSolutionsManager KVRIWFXNear KVRIWFXOffset KVRIWFXOrient KVRIWFXPolyline "
    "KVRIWFXPositionTransfo KVRIWFXPrivateIntersect KVRIWFXProject KVRIWFXReflectLine KVRIWFXRevol "
    "KVRIWFXRollingOffset KVRIWFXRotate KVRIWFXScaling KVRIWFXSilhouette KVRIWFXSphere KVRIWFXSpine "
    "KVRIWFXSpiral KVRIWFXSplit KVRIWFXSweep KVRIWFXSweepCircle KVRIWFXSweepConic KVRIWFXSweepSegment "
    "KVRIWFXSweepUnspec KVRIWFXSymbolicGroupResult KVRIWFXSymmetry KVRIWFXThickness "
    "KVRIWFXTolerantModeling KVRIWFXToolPath KVRIWFXTransfo KVRIWFXTranslate KVRIWFXTrim "
    "KVRIWFXTweakFace KVRIWFXWorkingSupport KVRIWFXWorkingSupportSet KVRIWFXXLoft KVRIYw3DAxisSystem "
    "KVRPlane KVRSurface";

// Splits the table at white space. The adjacent literals are joined by the compiler, so each line
// but the last needs its trailing blank; without it the last name of one line and the first of the
// next would fuse into one. Repeated names collapse in the set, and the size check in the first
// test would then show a lower count.
std::set<std::string> ModuleInterfaceNames()
{
    std::set<std::string> names;
    std::istringstream in(kModuleInterfaceNames);
    for (std::string name; in >> name;)
        names.insert(name);
    return names;
}

// One row of what the platform declares. The name and the base are kept as text because the test
// compares them with the class names reported by the meta-objects, while the identifier and the
// meta-object come from the interface itself.
struct Declared {
    std::string name;
    IID iid;
    KVRMetaClass* meta;
    std::string base;
};

// clang-format off
#define WFX_DECLARED(Name, Base) Declared{#Name, IID_##Name, Name::MetaObject(), #Base},
// The identity list is included inside the initialiser below and calls WFX_INTERFACE, so this
// alias turns its entries into the same kind of row as the handwritten ones. The macro ends each
// row with a comma, which is why the entries stand without separators. Both tables are filled
// during static initialisation, so MetaObject() has to work that early.
#define WFX_INTERFACE WFX_DECLARED

// What the platform declares for the module's rows: the identity list, then the interfaces
// declared by hand (those with method tables and those of the neighbouring libraries).
const std::vector<Declared> kDeclared = {
#include "KVRWFXInterfaceIdentities.def"
    WFX_DECLARED(KVRIWFXSymbolicGroupResult, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXMultiSel, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXMultiSelAccess, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXTransfo, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXTranslate, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXRotate, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSymmetry, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXScaling, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXAffinity, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXAxisToAxis, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXOrient, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXPositionTransfo, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSweepUnspec, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSweep, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSweepCircle, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSweepConic, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSweepSegment, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXMultipleSolutionsManager, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXDefaultPositioner, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXBodyMotion, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXToolPath, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircle, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleCtrRad, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleCtrPt, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircle2PointsRad, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircle3Points, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleBitangentRadius, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleBitangentPoint, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleCenterTangent, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleCenterAxis, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCircleTritangent, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXConic, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCurveCst, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCurveSmooth, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXIntersect, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXPrivateIntersect, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXProject, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFX3DCurveOffset, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCombine, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXConnect, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXContour, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCurvePar, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSpine, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCurveEquations, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXIntegratedLaw, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXLawDistProj, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXPolyline, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXInverse, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXInverseLocal, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXBlend, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCoupling, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXLoft, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXLoftPrivate, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXXLoft, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtrude, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXRevol, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCylinder, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSphere, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXFill, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXBoundary, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtractSolide, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtractSolideUpToElement, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXNear, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXDisconnect, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXOffset, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXRollingOffset, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXBead, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXMidSurface, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSplit, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXFillet, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXFilletBiTangent, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXFilletTriTangent, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXFilletTrack, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtractMulti, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtractMultiPrivate, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXTrim, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXHealing, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXThickness, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtrapol, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtrapolPrivate, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXAdvancedFar, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtremum, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXExtremumPolar, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridFace, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridFaceProtected, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridSubset, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridSet, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridSetProtected, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGrid, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXGridProperties, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXWorkingSupport, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXWorkingSupportSet, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCartesianGrid, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXTweakFace, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXAssemble, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXCorner, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXHelix, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSpiral, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXReflectLine, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXSilhouette, KVRBaseUnknown)
    WFX_DECLARED(KVRIYw3DAxisSystem, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXInternalTypeObjectOwner, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXTolerantModeling, KVRBaseUnknown)
    WFX_DECLARED(KVRIAlias, KVRBaseUnknown)
    WFX_DECLARED(KVRISurfacicIndustryContext, KVRBaseUnknown)
    WFX_DECLARED(KVRIVXNConceptDirection, KVRBaseUnknown)
    WFX_DECLARED(KVRGeometry, KVRBaseUnknown)
    WFX_DECLARED(KVRCurve, KVRGeometry)
    WFX_DECLARED(KVRCircle, KVRCurve)
    WFX_DECLARED(KVRSurface, KVRGeometry)
    WFX_DECLARED(KVRPlane, KVRSurface)
};

// Declared beside them, though no module row hands them out.
const std::vector<Declared> kOthers = {
    WFX_DECLARED(KVRPoint, KVRGeometry)
    WFX_DECLARED(KVRLine, KVRCurve)
    WFX_DECLARED(KVRIWFXDirection, KVRBaseUnknown)
    WFX_DECLARED(KVRIWFXApproxManager, KVRBaseUnknown)
};

#undef WFX_INTERFACE
#undef WFX_DECLARED
// clang-format on

TEST(ContractIdentity, TheDeclaredInterfacesAreExactlyThoseOfTheModulesRows)
{
    // Compares the two lists by name in both directions. Adding an interface to the module's rows
    // therefore means changing the name table, the declarations and the count of 116 together.
    const auto expected = ModuleInterfaceNames();
    // Checked first and fatally, because an error in the name table itself, such as two fused
    // names or a repeated one, would make the differences below misleading.
    ASSERT_EQ(expected.size(), 116u);
    std::set<std::string> declared;
    std::vector<std::string> twice;
    // A set drops repeats silently, so the result of insert is used to gather names declared
    // twice. This catches an interface that stands both in the identity list and among the
    // handwritten rows.
    for (const auto& d : kDeclared)
        if (!declared.insert(d.name).second) twice.push_back(d.name);

    std::vector<std::string> missing;
    std::vector<std::string> extra;
    // set_difference needs both inputs sorted in the same order, which two sets of strings give by
    // themselves. The first call yields names in the rows but not declared, the second those
    // declared but not in the rows.
    std::ranges::set_difference(expected, declared, std::back_inserter(missing));
    std::ranges::set_difference(declared, expected, std::back_inserter(extra));
    // Comparing with an empty vector rather than checking for emptiness makes a failure print the
    // offending names.
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(extra, std::vector<std::string>{});
    EXPECT_EQ(twice, std::vector<std::string>{});
}

TEST(ContractIdentity, EachInterfaceHasItsOwnIdentifierAndAMetaObjectOnItsBase)
{
    // Works on a copy that joins both tables, so the four interfaces no module row hands out are
    // held to the same rules, and an identifier shared across the two tables is found as well.
    auto all = kDeclared;
    all.insert(all.end(), kOthers.begin(), kOthers.end());

    std::set<IID> ids;
    for (const auto& d : all) {
        SCOPED_TRACE(d.name);
        // Insert reports false when the identifier is already present. The trace names the second
        // holder of a shared identifier; the first is an earlier row.
        EXPECT_TRUE(ids.insert(d.iid).second) << "identifier shared";
        EXPECT_NE(d.iid, IID_KVRBaseUnknown);
        // Null pointers end the test here and at the base check below, since each is dereferenced
        // right afterwards. The remaining expectations let the loop go on, so one run can list
        // several wrong declarations.
        ASSERT_NE(d.meta, nullptr);
        EXPECT_EQ(d.meta->ClassName(), d.name);
        EXPECT_EQ(d.meta->GetClassId(), d.iid);
        EXPECT_EQ(d.meta->GetTypeOfClass(), TypeOfClass_Interface);
        ASSERT_NE(d.meta->GetBaseMetaObject(), nullptr);
        // Only the direct base is compared. For KVRCircle it is KVRCurve, whose own row expects
        // KVRGeometry, whose row in turn expects KVRBaseUnknown, so the chain is covered one link
        // per row.
        EXPECT_EQ(d.meta->GetBaseMetaObject()->ClassName(), d.base);
        // Compares pointers, not contents: looking the name up must lead to the very object that
        // MetaObject() returned, so a second meta-object with equal data would fail.
        EXPECT_EQ(d.meta, fct_FindMetaObject(d.name.c_str())) << "one meta-object per name";
    }
}

// --- the KVRIWFXDirection row ---

class ContractDirection : public KVRPlatformFixture {
protected:
    // Gives each test a fresh WFXDirection feature with nothing stored and the interface obtained
    // from it. If the feature does not answer the interface, the fatal check makes googletest skip
    // the test body, so the tests call through direction_ without checking it.
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        feature_ = Make("WFXDirection");
        direction_ = KVRIWFXDirection_var(feature_);
        ASSERT_TRUE(direction_);
    }
    void TearDown() override
    {
        // The interface handle goes before the feature it was obtained from, and both before the
        // base class tears down. Left to the destructor, they would outlive the base TearDown.
        direction_ = nullptr;
        feature_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    // Starts from an empty list so that the stored length is exactly that of the argument, then
    // adds the values one by one. Writing the attribute directly, without the interface's setter,
    // makes it possible to plant lists the setter would not produce, such as two or four
    // components.
    void PlantComponents(const std::vector<double>& components)
    {
        KVRPlatformTest::PlantEmptyList(feature_, "Components");
        for (const double c : components)
            KVRPlatformTest::PlantReal(feature_, "Components", c);
    }

    KVRISpecObject_var feature_;
    KVRIWFXDirection_var direction_;
};

TEST_F(ContractDirection, IsAPlatformRowOnWFXDirectionOnly)
{
    const kvr::DictionaryRow* found = nullptr;
    // Rows are matched by the interface's meta-object, and the scan does not stop at the first
    // hit, so with several matches the last would be examined.
    for (const auto& row : kvr::DictionaryRows())
        if (row.interfaceMeta == KVRIWFXDirection::MetaObject()) found = &row;
    ASSERT_NE(found, nullptr);
    // The whole list of late types is compared, so serving a further type would fail here. The
    // WFXLine query at the end checks the same limit from the outside.
    EXPECT_EQ(found->classMeta->LateTypes(), std::vector<std::string>{"WFXDirection"});
    EXPECT_EQ(found->classMeta->GetBaseMetaObject(), KVRIWFXDirection::MetaObject());
    EXPECT_STREQ(found->classMeta->GetFramework(), "ShapeContracts");
    EXPECT_EQ(found->classMeta->GetTypeOfClass(), TypeOfClass_CodeExtension);
    EXPECT_FALSE(found->refused);

    // The extension is an object separate from the feature, but its identity must resolve to the
    // feature. The count of 1 shows that the fixture's handle is the only reference to the
    // extension.
    EXPECT_EQ(KVRIdentity(direction_.get()), feature_.get());
    EXPECT_EQ(direction_->RefCount(), 1u);
    EXPECT_STREQ(direction_->IsA(), found->classMeta->ClassName());
    EXPECT_FALSE(KVRIWFXDirection_var(Make("WFXLine")));
}

// An empty optional means the attribute is not stored at all, which differs from a stored false, 0
// or short list. The last two flags are expectations: whether the direction counts as defined, and
// whether GetComponents succeeds.
struct DirectionCase {
    const char* label;
    std::optional<std::vector<double>> components;
    std::optional<bool> byComponents;
    bool withElement;
    std::optional<int> type;
    KVRBoolean defined;
    bool componentsRead;
};

// Being readable and being defined are separate. Three zeros can be read but define no direction;
// two values can neither be read nor define one. In the stale case the three leftover components
// are still readable, yet the direction is undefined because it goes by element and none is
// stored.
const DirectionCase kDirectionCases[] = {
    {"by components", std::vector<double>{0.0, -2.0, 0.5}, true, false, 1, TRUE, true},
    {"zero components", std::vector<double>{0.0, 0.0, 0.0}, true, false, 1, FALSE, true},
    {"two components only", std::vector<double>{1.0, 0.0}, true, false, 1, FALSE, false},
    {"by components, none stored", std::nullopt, true, false, std::nullopt, FALSE, false},
    {"by element", std::nullopt, false, true, 0, TRUE, false},
    {"by element, with stale components", std::vector<double>{1.0, 0.0, 0.0}, false, false, 0, FALSE, true},
    {"nothing stored", std::nullopt, std::nullopt, false, std::nullopt, FALSE, false},
};

TEST_F(ContractDirection, AnswersFromItsStoredValues)
{
    for (const auto& c : kDirectionCases) {
        SCOPED_TRACE(c.label);
        // A new feature for each case replaces the fixture's, because values planted for one case
        // would otherwise carry over into the next. The interface handle has to be fetched again
        // as well, since the old one belongs to the previous feature.
        feature_ = Make("WFXDirection");
        direction_ = KVRIWFXDirection_var(feature_);
        const auto element = Make("WFXLine");
        const auto reference = Make("WFXPlane");
        if (c.components) PlantComponents(*c.components);
        if (c.byComponents) KVRPlatformTest::PlantBoolean(feature_, "ByComponents", *c.byComponents);
        // Element and reference element are planted together, so a single flag decides what both
        // getters must return later on. Both objects are created in every case, but without the
        // flag they are not attached to the feature.
        if (c.withElement) {
            KVRPlatformTest::PlantObject(feature_, "Element", element);
            KVRPlatformTest::PlantObject(feature_, "ReferenceElement", reference);
        }
        if (c.type) KVRPlatformTest::PlantInteger(feature_, "DirectionType", *c.type);

        EXPECT_EQ(direction_->IsDefined(), c.defined);
        // Attributes that are not stored read as their defaults, FALSE here and type 0 on the next
        // line. The "by components, none stored" case relies on the second of these.
        EXPECT_EQ(direction_->IsByComponents(), c.byComponents.value_or(false) ? TRUE : FALSE);
        EXPECT_EQ(direction_->GetDirectionType(), c.type.value_or(0));

        // The value 7.0 occurs in none of the cases, so it shows whether the outputs were written.
        // On failure all three must still be 7.0; with two stored components, for instance, the
        // call may not hand out the first two.
        double x = 7.0, y = 7.0, z = 7.0;
        EXPECT_EQ(direction_->GetComponents(x, y, z), c.componentsRead ? S_OK : E_FAIL);
        const std::vector<double> untouched(3, 7.0);
        // The stored components are dereferenced only when the case expects a successful read, so
        // a case with that flag set must supply components.
        EXPECT_EQ((std::vector<double>{x, y, z}), c.componentsRead ? *c.components : untouched);

        // Both handles start out pointing at unrelated points. Where no element is stored the
        // getters must still return S_OK and reset the handle to null, and a getter that simply
        // left its output alone would be caught by the leftover point.
        KVRISpecObject_var got = Make("WFXPoint");
        KVRISpecObject_var gotReference = Make("WFXPoint");
        EXPECT_EQ(direction_->GetElement(got), S_OK);
        EXPECT_EQ(direction_->GetReferenceElement(gotReference), S_OK);
        EXPECT_TRUE(got == (c.withElement ? element : NULL_var));
        EXPECT_TRUE(gotReference == (c.withElement ? reference : NULL_var));
    }
}

TEST_F(ContractDirection, SettersSwitchBetweenComponentsAndElement)
{
    const auto line = Make("WFXLine");
    // The starting state is deliberately mixed: an element is stored, the list has four values and
    // no mode flag is set. The setters have to reach a consistent state from there.
    KVRPlatformTest::PlantObject(feature_, "Element", line);
    PlantComponents({9.0, 9.0, 9.0, 9.0});

    ASSERT_EQ(direction_->SetComponents(1.0, 2.0, 3.0), S_OK);
    // The list must be replaced, not extended or partly overwritten: four old values become
    // exactly three. Index 3 holds the third component, so positions in the list count from 1.
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Components"), 3);
    EXPECT_EQ(KVRPlatformTest::Real(feature_, "Components", 3), 3.0);
    EXPECT_EQ(direction_->IsByComponents(), TRUE);
    double x = 0.0, y = 0.0, z = 0.0;
    EXPECT_EQ(direction_->GetComponents(x, y, z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{1.0, 2.0, 3.0}));

    const auto other = Make("WFXPlane");
    // Setting an element replaces the old one and also turns the component mode off. The direction
    // counts as defined through the element from then on, whatever the list of components holds.
    ASSERT_EQ(direction_->SetElement(other), S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "Element") == other);
    EXPECT_EQ(direction_->IsByComponents(), FALSE);
    EXPECT_EQ(direction_->IsDefined(), TRUE);

    // With attribute access withdrawn both setters must report failure, and a direction that was
    // defined a moment ago answers FALSE, so the answer is read from the attributes each time and
    // not remembered.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(direction_->SetComponents(0.0, 0.0, 1.0), E_FAIL);
    EXPECT_EQ(direction_->SetElement(line), E_FAIL);
    EXPECT_EQ(direction_->IsDefined(), FALSE);
    // Access is restored before the element is read back. It must still be the plane, which shows
    // that the failed SetElement changed nothing.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "Element") == other);
}

TEST_F(ContractDirection, ComponentParametersAreNullWhereNoParameterIsStored)
{
    // The factory is obtained from the container here, not from a feature as in the circle tests.
    // It is needed only to make a genuine parameter.
    const auto factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
    ASSERT_TRUE(factory);
    const KVRIKpvParm_var length = factory->CreateLengthLiteral(4.0, "X");
    // The three attributes cover three situations: X holds a parameter, Y is not stored, and Z
    // holds a line that does not answer the parameter interface.
    KVRPlatformTest::PlantObject(feature_, "ComponentX", length);
    KVRPlatformTest::PlantObject(feature_, "ComponentZ", Make("WFXLine")); // not a parameter

    // x starts null and must be filled, while y and z start with a valid parameter and must be
    // cleared. An untouched output would thus fail in either direction. The call as a whole
    // succeeds even though two of the three are null.
    KVRIKpvParm_var x, y = length, z = length;
    EXPECT_EQ(direction_->GetComponentParameters(x, y, z), S_OK);
    EXPECT_TRUE(x == length);
    EXPECT_FALSE(y);
    EXPECT_FALSE(z);
}

} // namespace
