// The module's load-time initializers, in table order. Static initialization runs in definition
// order within one translation unit, so the whole table lives here; a row comes with its class.
//
//   WFX_BOA_ROW(position, interface, class)            plain row: BOA creator, no condition, flag 1
//   WFX_DELEGATING_ROW(position, interface, late type) delegating row: its condition, flag 0
//   WFX_TIE_ROW(position, interface, class)            tie row: TIE creator, no condition, flag 1

#include "KVRJxuEnvValueManager.h"
#include "KVRPylCircleDelegExt.h"
#include "KVRPylGridFaceDelegExt.h"
#include "KVRPylIndustryContextExt.h"
#include "KVRPylTweakFaceExt.h"
#include "KVRWFXModuleState.h"

#include "KVREWFXSymbolicGroupResult.h"
#include "KVREWFXSymbolicGroupResultAS.h"
#include "KVRIWFXInverseLocalExt.h"
#include "KVRWFX3DCurveOffsetExt.h"
#include "KVRWFXAdvancedFarExt.h"
#include "KVRWFXAffinityExt.h"
#include "KVRWFXAffinityMS.h"
#include "KVRWFXAssembleExt.h"
#include "KVRWFXAxisToAxisExt.h"
#include "KVRWFXAxisToAxisMS.h"
#include "KVRWFXBeadExt.h"
#include "KVRWFXBlendExt.h"
#include "KVRWFXBodyMotionAxesExt.h"
#include "KVRWFXBodyMotionCurveExt.h"
#include "KVRWFXBodyMotionParameters1Ext.h"
#include "KVRWFXBoundaryExt.h"
#include "KVRWFXCartesianGridExt.h"
#include "KVRWFXCircle2PointsRadExt.h"
#include "KVRWFXCircle3PointsExt.h"
#include "KVRWFXCircleBitangentPointExt.h"
#include "KVRWFXCircleBitangentRadiusExt.h"
#include "KVRWFXCircleCenterAxisExt.h"
#include "KVRWFXCircleCenterTangentExt.h"
#include "KVRWFXCircleCtrPtExt.h"
#include "KVRWFXCircleCtrRadExt.h"
#include "KVRWFXCircleExt.h"
#include "KVRWFXCircleTritangentExt.h"
#include "KVRWFXCombineExt.h"
#include "KVRWFXConicExt.h"
#include "KVRWFXConnectExt.h"
#include "KVRWFXContourExt.h"
#include "KVRWFXCornerExt.h"
#include "KVRWFXCouplingExtBlend.h"
#include "KVRWFXCouplingExtLoft.h"
#include "KVRWFXCurveCstExt.h"
#include "KVRWFXCurveEquationsExt.h"
#include "KVRWFXCurveParExt.h"
#include "KVRWFXCurveSmoothExt.h"
#include "KVRWFXCurveSmoothMS.h"
#include "KVRWFXCylinderExt.h"
#include "KVRWFXDisconnectExt.h"
#include "KVRWFXExtractMultiExt.h"
#include "KVRWFXExtractSolideExt.h"
#include "KVRWFXExtractSolideUpToElementExt.h"
#include "KVRWFXExtrapolExt.h"
#include "KVRWFXExtremumExt.h"
#include "KVRWFXExtremumPolarExt.h"
#include "KVRWFXExtrudeExt.h"
#include "KVRWFXFillExt.h"
#include "KVRWFXFillProtectedExt.h"
#include "KVRWFXFilletBiTangentExt.h"
#include "KVRWFXFilletExt.h"
#include "KVRWFXFilletTriTangentExt.h"
#include "KVRWFXGridExt.h"
#include "KVRWFXGridFaceExt.h"
#include "KVRWFXGridFaceProtectedExt.h"
#include "KVRWFXGridPropertiesExt.h"
#include "KVRWFXGridSetExt.h"
#include "KVRWFXGridSubsetExt.h"
#include "KVRWFXHealingExt.h"
#include "KVRWFXHelixExt.h"
#include "KVRWFXIntegratedLawExt.h"
#include "KVRWFXInternalTypeObjectOwnerExt.h"
#include "KVRWFXIntersectExt.h"
#include "KVRWFXIntersectMS.h"
#include "KVRWFXInverseExt.h"
#include "KVRWFXLawDistProjExt.h"
#include "KVRWFXLawExt.h"
#include "KVRWFXLineCornerExt.h"
#include "KVRWFXLoftExt.h"
#include "KVRWFXLoftPrivateExt.h"
#include "KVRWFXMidSurfaceExt.h"
#include "KVRWFXMultiSelExt.h"
#include "KVRWFXMultipleSolutionsManagerCircleExt.h"
#include "KVRWFXMultipleSolutionsManagerCornerExt.h"
#include "KVRWFXMultipleSolutionsManagerLineExt.h"
#include "KVRWFXMultipleSolutionsManagerSweepExt.h"
#include "KVRWFXNearExt.h"
#include "KVRWFXOffsetExt.h"
#include "KVRWFXOrientExt.h"
#include "KVRWFXPositionTransfoExt.h"
#include "KVRWFXProjectExt.h"
#include "KVRWFXProjectMS.h"
#include "KVRWFXReflectLineExt.h"
#include "KVRWFXRevolExt.h"
#include "KVRWFXRollingOffsetExt.h"
#include "KVRWFXRotateExt.h"
#include "KVRWFXRotateMS.h"
#include "KVRWFXScalingExt.h"
#include "KVRWFXScalingMS.h"
#include "KVRWFXSilhouetteExt.h"
#include "KVRWFXSphereExt.h"
#include "KVRWFXSpineExt.h"
#include "KVRWFXSpiralExt.h"
#include "KVRWFXSplitExt.h"
#include "KVRWFXSplitMS.h"
#include "KVRWFXSweepCircleExt.h"
#include "KVRWFXSweepConicExt.h"
#include "KVRWFXSweepExt.h"
#include "KVRWFXSweepSegmentExt.h"
#include "KVRWFXSweepUnspecExt.h"
#include "KVRWFXSymmetryExt.h"
#include "KVRWFXSymmetryMS.h"
#include "KVRWFXThicknessExt.h"
#include "KVRWFXTolerantModelingExt.h"
#include "KVRWFXToolPathExt.h"
#include "KVRWFXTransfoASExt.h"
#include "KVRWFXTransfoExt.h"
#include "KVRWFXTranslateExt.h"
#include "KVRWFXTranslateMS.h"
#include "KVRWFXTrimExt.h"
#include "KVRWFXWorkingSupportExt.h"
#include "KVRWFXWorkingSupportSetExt.h"
#include "KVRWFXXLoftExt.h"
#include "KVRYw3DAxisSystemBaseExt.h"

// Defines one static object whose constructor runs at load and takes the class's meta-object, the
// interface's, and the creator's address. The names are pasted from the arguments: position 128
// with KVRIWFXTranslate and KVRWFXTranslateExt gives row128 and
// CreateBOAKVRIWFXTranslateKVRWFXTranslateExt, so both names must be written exactly as the
// headers declare them. Using one position twice is a redefinition and stops the build. The macro
// ends in its own semicolon, which is why the rows below carry none.
#define WFX_BOA_ROW(pos, Interface, Class)                                                                   \
    static KVRFillDictionary row##pos(Class::MetaObject(), Interface::MetaObject(),                          \
                                      &CreateBOA##Interface##Class, nullptr, 1);

// Differs from the plain row only in the creator's prefix: position 55 takes the address of
// CreateTIEKVRIWFXFilletTrackKVRWFXFilletBiTangentExt. An included header has to declare the
// creator of the matching kind. One class may have both, as KVRWFXFilletBiTangentExt does with a
// tie row at 55 and a plain row at 56 for different interfaces.
#define WFX_TIE_ROW(pos, Interface, Class)                                                                   \
    static KVRFillDictionary row##pos(Class::MetaObject(), Interface::MetaObject(),                          \
                                      &CreateTIE##Interface##Class, nullptr, 1);

// The third argument is a late type, not a class: the class name is pasted together from the
// interface and the late type. Position 141 with KVRCircle and WFXCircle gives
// DelegatingExtensionKVRCircleWFXCircle and the creator
// CreateBOAKVRCircleDelegatingExtensionKVRCircleWFXCircle, and both must exist under those names.
// Condition is passed as a function address, not as a result worked out on this line; the flag is
// 0 where the other two macros pass 1.
#define WFX_DELEGATING_ROW(pos, Interface, LateType)                                                         \
    static KVRFillDictionary row##pos(DelegatingExtension##Interface##LateType::MetaObject(),                \
                                      Interface::MetaObject(),                                               \
                                      &CreateBOA##Interface##DelegatingExtension##Interface##LateType,       \
                                      &DelegatingExtension##Interface##LateType::Condition, 0);

namespace KVRWFXModuleState {
// The constant 0 is in place before any constructor in this table runs, so code that reads the
// switch ahead of position 25 finds 0 rather than an undefined value. It stands in the named
// namespace, outside the unnamed one around the rows, so that other source files can reach it
// through the extern declaration in KVRWFXModuleState.h.
unsigned char circleCtrRadSwitch = 0;
}

namespace {

// Positions are labels, not a count: they rise but skip numbers, such as 4 and 51, and the run
// order comes from where a line stands, not from its number. A new row needs a free position, its
// class's header above, and a place in the sequence. An interface can recur with different
// classes: KVRIWFXMultiSelAccess is paired with KVRWFXAffinityMS at 7 and KVRWFXAxisToAxisMS at
// 10, and KVRIWFXBodyMotion has three classes at 13 to 15.
WFX_BOA_ROW(1, KVRIWFXSymbolicGroupResult, KVREWFXSymbolicGroupResult)
WFX_BOA_ROW(2, KVRIYw3DAxisSystem, KVREWFXSymbolicGroupResultAS)
WFX_BOA_ROW(3, KVRIWFX3DCurveOffset, KVRWFX3DCurveOffsetExt)
WFX_BOA_ROW(5, KVRIWFXAdvancedFar, KVRWFXAdvancedFarExt)
WFX_BOA_ROW(6, KVRIWFXAffinity, KVRWFXAffinityExt)
WFX_BOA_ROW(7, KVRIWFXMultiSelAccess, KVRWFXAffinityMS)
WFX_BOA_ROW(8, KVRIWFXAssemble, KVRWFXAssembleExt)
WFX_BOA_ROW(9, KVRIWFXAxisToAxis, KVRWFXAxisToAxisExt)
WFX_BOA_ROW(10, KVRIWFXMultiSelAccess, KVRWFXAxisToAxisMS)
WFX_BOA_ROW(11, KVRIWFXBead, KVRWFXBeadExt)
WFX_BOA_ROW(12, KVRIWFXBlend, KVRWFXBlendExt)
WFX_BOA_ROW(13, KVRIWFXBodyMotion, KVRWFXBodyMotionAxesExt)
WFX_BOA_ROW(14, KVRIWFXBodyMotion, KVRWFXBodyMotionCurveExt)
WFX_BOA_ROW(15, KVRIWFXBodyMotion, KVRWFXBodyMotionParameters1Ext)
WFX_BOA_ROW(16, KVRIWFXBoundary, KVRWFXBoundaryExt)
WFX_BOA_ROW(17, KVRIWFXCartesianGrid, KVRWFXCartesianGridExt)
WFX_BOA_ROW(18, KVRIWFXCircle2PointsRad, KVRWFXCircle2PointsRadExt)
WFX_BOA_ROW(19, KVRIWFXCircle3Points, KVRWFXCircle3PointsExt)
WFX_BOA_ROW(20, KVRIWFXCircleBitangentPoint, KVRWFXCircleBitangentPointExt)
WFX_BOA_ROW(21, KVRIWFXCircleBitangentRadius, KVRWFXCircleBitangentRadiusExt)
WFX_BOA_ROW(22, KVRIWFXCircleCenterAxis, KVRWFXCircleCenterAxisExt)
WFX_BOA_ROW(23, KVRIWFXCircleCenterTangent, KVRWFXCircleCenterTangentExt)
WFX_BOA_ROW(24, KVRIWFXCircleCtrPt, KVRWFXCircleCtrPtExt)

// 25: the centre-and-radius circle's switch.
const bool initializer25 = [] {
    // An assignment cannot stand alone at namespace scope, so it runs inside the initializer of a
    // constant, which gives it a fixed turn between rows 24 and 26. The name string is a local and
    // is gone once the lambda returns.
    const KVRUnicodeString name("YPF_BRQ_CIRCLE_CTR_RAD");
    // The switch is read once, at load; changing the variable afterwards has no effect on the
    // stored value until the module is loaded afresh. Row 26 is constructed after this line, so
    // the centre-and-radius circle is not registered before its switch has its value.
    KVRWFXModuleState::circleCtrRadSwitch = KVRJxuEnvValueManager::IsSurfacicVariableSet(name, nullptr);
    return true;
}();

// Two kinds of row meet in this stretch. Ties at 34 and 35 pair KVRIWFXCoupling with two separate
// classes, while KVRWFXOffsetExt has a tie at 92 and a plain row at 93, and KVRWFXSweepUnspecExt
// has ties at both 119 and 120. The classes at 44, 48, 64 and 97 have no include of their own
// name; their declarations arrive through other headers in the list, so an include that seems to
// serve one class may be serving two.
WFX_BOA_ROW(26, KVRIWFXCircleCtrRad, KVRWFXCircleCtrRadExt)
WFX_BOA_ROW(27, KVRIWFXCircle, KVRWFXCircleExt)
WFX_BOA_ROW(28, KVRIWFXCircleTritangent, KVRWFXCircleTritangentExt)
WFX_BOA_ROW(29, KVRIWFXCombine, KVRWFXCombineExt)
WFX_BOA_ROW(30, KVRIWFXConic, KVRWFXConicExt)
WFX_BOA_ROW(31, KVRIWFXConnect, KVRWFXConnectExt)
WFX_BOA_ROW(32, KVRIWFXContour, KVRWFXContourExt)
WFX_BOA_ROW(33, KVRIWFXCorner, KVRWFXCornerExt)
WFX_TIE_ROW(34, KVRIWFXCoupling, KVRWFXCouplingExtBlend)
WFX_TIE_ROW(35, KVRIWFXCoupling, KVRWFXCouplingExtLoft)
WFX_BOA_ROW(36, KVRIWFXCurveCst, KVRWFXCurveCstExt)
WFX_BOA_ROW(37, KVRIWFXCurveEquations, KVRWFXCurveEquationsExt)
WFX_BOA_ROW(38, KVRIWFXCurvePar, KVRWFXCurveParExt)
WFX_BOA_ROW(39, KVRIWFXCurveSmooth, KVRWFXCurveSmoothExt)
WFX_BOA_ROW(40, KVRIWFXMultiSelAccess, KVRWFXCurveSmoothMS)
WFX_BOA_ROW(41, KVRIWFXCylinder, KVRWFXCylinderExt)
WFX_BOA_ROW(42, KVRIWFXDisconnect, KVRWFXDisconnectExt)
WFX_BOA_ROW(43, KVRIWFXExtractMulti, KVRWFXExtractMultiExt)
WFX_BOA_ROW(44, KVRIWFXExtractMultiPrivate, KVRWFXExtractMultiPrivateExt)
WFX_BOA_ROW(45, KVRIWFXExtractSolide, KVRWFXExtractSolideExt)
WFX_BOA_ROW(46, KVRIWFXExtractSolideUpToElement, KVRWFXExtractSolideUpToElementExt)
WFX_BOA_ROW(47, KVRIWFXExtrapol, KVRWFXExtrapolExt)
WFX_BOA_ROW(48, KVRIWFXExtrapolPrivate, KVRWFXExtrapolPrivateExt)
WFX_BOA_ROW(49, KVRIWFXExtremum, KVRWFXExtremumExt)
WFX_BOA_ROW(50, KVRIWFXExtremumPolar, KVRWFXExtremumPolarExt)
WFX_BOA_ROW(52, KVRIWFXExtrude, KVRWFXExtrudeExt)
WFX_BOA_ROW(53, KVRIWFXFill, KVRWFXFillExt)
WFX_BOA_ROW(54, KVRIWFXFillProtected, KVRWFXFillProtectedExt)
WFX_TIE_ROW(55, KVRIWFXFilletTrack, KVRWFXFilletBiTangentExt)
WFX_BOA_ROW(56, KVRIWFXFilletBiTangent, KVRWFXFilletBiTangentExt)
WFX_BOA_ROW(57, KVRIWFXFillet, KVRWFXFilletExt)
WFX_BOA_ROW(58, KVRIWFXFilletTriTangent, KVRWFXFilletTriTangentExt)
WFX_BOA_ROW(59, KVRIWFXGrid, KVRWFXGridExt)
WFX_BOA_ROW(60, KVRIWFXGridFace, KVRWFXGridFaceExt)
WFX_BOA_ROW(61, KVRIWFXGridFaceProtected, KVRWFXGridFaceProtectedExt)
WFX_TIE_ROW(62, KVRIWFXGridProperties, KVRWFXGridPropertiesExt)
WFX_BOA_ROW(63, KVRIWFXGridSet, KVRWFXGridSetExt)
WFX_BOA_ROW(64, KVRIWFXGridSetProtected, KVRWFXGridSetProtectedExt)
WFX_BOA_ROW(65, KVRIWFXGridSubset, KVRWFXGridSubsetExt)
WFX_BOA_ROW(66, KVRIWFXHealing, KVRWFXHealingExt)
WFX_BOA_ROW(67, KVRIWFXHelix, KVRWFXHelixExt)
WFX_BOA_ROW(68, KVRIWFXIntegratedLaw, KVRWFXIntegratedLawExt)
WFX_BOA_ROW(69, KVRIWFXInternalTypeObjectOwner, KVRWFXInternalTypeObjectOwnerExt)
WFX_BOA_ROW(70, KVRIWFXIntersect, KVRWFXIntersectExt)
WFX_BOA_ROW(71, KVRIWFXMultiSelAccess, KVRWFXIntersectMS)
WFX_BOA_ROW(72, KVRIWFXInverse, KVRWFXInverseExt)
WFX_BOA_ROW(73, KVRIWFXInverseLocal, KVRIWFXInverseLocalExt)
WFX_BOA_ROW(74, KVRIWFXLawDistProj, KVRWFXLawDistProjExt)
WFX_BOA_ROW(75, KVRIWFXLaw, KVRWFXLawExt)
WFX_BOA_ROW(76, KVRIWFXPolyline, KVRWFXLineCornerExt)
WFX_BOA_ROW(78, KVRIWFXLoft, KVRWFXLoftExt)
WFX_BOA_ROW(79, KVRIWFXLoftPrivate, KVRWFXLoftPrivateExt)
WFX_BOA_ROW(83, KVRIWFXMidSurface, KVRWFXMidSurfaceExt)
WFX_BOA_ROW(84, KVRIWFXMultiSel, KVRWFXMultiSelExt)
WFX_BOA_ROW(86, KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCircleExt)
WFX_BOA_ROW(87, KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCornerExt)
WFX_BOA_ROW(88, KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerLineExt)
WFX_BOA_ROW(89, KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerSweepExt)
WFX_BOA_ROW(91, KVRIWFXNear, KVRWFXNearExt)
WFX_TIE_ROW(92, KVRIVXNConceptDirection, KVRWFXOffsetExt)
WFX_BOA_ROW(93, KVRIWFXOffset, KVRWFXOffsetExt)
WFX_BOA_ROW(94, KVRIWFXOrient, KVRWFXOrientExt)
WFX_BOA_ROW(96, KVRIWFXPositionTransfo, KVRWFXPositionTransfoExt)
WFX_BOA_ROW(97, KVRIWFXPrivateIntersect, KVRWFXPrivateIntersectExt)
WFX_BOA_ROW(98, KVRIWFXProject, KVRWFXProjectExt)
WFX_BOA_ROW(99, KVRIWFXMultiSelAccess, KVRWFXProjectMS)
WFX_BOA_ROW(100, KVRIWFXReflectLine, KVRWFXReflectLineExt)
WFX_BOA_ROW(102, KVRIWFXRevol, KVRWFXRevolExt)
WFX_BOA_ROW(103, KVRIWFXRollingOffset, KVRWFXRollingOffsetExt)
WFX_BOA_ROW(104, KVRIWFXRotate, KVRWFXRotateExt)
WFX_BOA_ROW(105, KVRIWFXMultiSelAccess, KVRWFXRotateMS)
WFX_BOA_ROW(106, KVRIWFXScaling, KVRWFXScalingExt)
WFX_BOA_ROW(107, KVRIWFXMultiSelAccess, KVRWFXScalingMS)
WFX_BOA_ROW(108, KVRIWFXSilhouette, KVRWFXSilhouetteExt)
WFX_BOA_ROW(109, KVRIWFXSphere, KVRWFXSphereExt)
WFX_BOA_ROW(110, KVRIWFXSpine, KVRWFXSpineExt)
WFX_BOA_ROW(111, KVRIWFXSpiral, KVRWFXSpiralExt)
WFX_BOA_ROW(112, KVRIWFXSplit, KVRWFXSplitExt)
WFX_BOA_ROW(113, KVRIWFXMultiSelAccess, KVRWFXSplitMS)
WFX_BOA_ROW(115, KVRIWFXSweepCircle, KVRWFXSweepCircleExt)
WFX_BOA_ROW(116, KVRIWFXSweepConic, KVRWFXSweepConicExt)
WFX_BOA_ROW(117, KVRIWFXSweep, KVRWFXSweepExt)
WFX_BOA_ROW(118, KVRIWFXSweepSegment, KVRWFXSweepSegmentExt)
WFX_TIE_ROW(119, KVRIWFXDefaultPositioner, KVRWFXSweepUnspecExt)
WFX_TIE_ROW(120, KVRIWFXSweepUnspec, KVRWFXSweepUnspecExt)
WFX_BOA_ROW(121, KVRIWFXSymmetry, KVRWFXSymmetryExt)
WFX_BOA_ROW(122, KVRIWFXMultiSelAccess, KVRWFXSymmetryMS)
WFX_BOA_ROW(123, KVRIWFXThickness, KVRWFXThicknessExt)
WFX_BOA_ROW(124, KVRIWFXTolerantModeling, KVRWFXTolerantModelingExt)
WFX_BOA_ROW(125, KVRIWFXToolPath, KVRWFXToolPathExt)
WFX_BOA_ROW(126, KVRIYw3DAxisSystem, KVRWFXTransfoASExt)
WFX_BOA_ROW(127, KVRIWFXTransfo, KVRWFXTransfoExt)
WFX_BOA_ROW(128, KVRIWFXTranslate, KVRWFXTranslateExt)
WFX_BOA_ROW(129, KVRIWFXMultiSelAccess, KVRWFXTranslateMS)
WFX_BOA_ROW(130, KVRIWFXTrim, KVRWFXTrimExt)
WFX_BOA_ROW(131, KVRIWFXWorkingSupport, KVRWFXWorkingSupportExt)
WFX_BOA_ROW(134, KVRIWFXWorkingSupportSet, KVRWFXWorkingSupportSetExt)

} // namespace

// 135-138: the cross-loft's attribute names (destroyed at unload by the runtime's exit list).
namespace KVRWFXModuleState {
// A const object at namespace scope would normally be private to its source file. These four have
// external linkage because the extern declarations in KVRWFXModuleState.h come first, so dropping
// that include would leave other files with nothing to link to. Their constructors run here, ahead
// of the cross-loft's row at 139. Static initializers in other source files have no fixed order
// against this one and must not count on the names being built.
const KVRUnicodeString XBooleanOperands("XBooleanOperands");
// The text in quotes is the attribute name and the identifier is just its handle in C++: renaming
// the constant leaves the attribute alone, while changing the text makes lookups ask for a
// different attribute.
const KVRUnicodeString XOffset1("XOffset1");
const KVRUnicodeString XOffset2("XOffset2");
const KVRUnicodeString XThickMode("XThickMode");
} // namespace KVRWFXModuleState

namespace {

// This reopens the same unnamed namespace, so row names must stay distinct from those above as
// well. Rows 141 to 146 are the delegating ones: WFXCircle is paired with KVRCircle, KVRCurve and
// KVRGeometry, WFXGridFace with KVRGeometry, KVRPlane and KVRSurface. KVRGeometry can appear twice
// because the late type is part of the class name. Rows 147 to 149 give one interface three
// classes, and KVRIYw3DAxisSystem gets its third class at 151 after those at 2 and 126.
WFX_BOA_ROW(139, KVRIWFXXLoft, KVRWFXXLoftExt)
WFX_DELEGATING_ROW(141, KVRCircle, WFXCircle)
WFX_DELEGATING_ROW(142, KVRCurve, WFXCircle)
WFX_DELEGATING_ROW(143, KVRGeometry, WFXCircle)
WFX_DELEGATING_ROW(144, KVRGeometry, WFXGridFace)
WFX_DELEGATING_ROW(145, KVRPlane, WFXGridFace)
WFX_DELEGATING_ROW(146, KVRSurface, WFXGridFace)
WFX_BOA_ROW(147, KVRISurfacicIndustryContext, KVRPylExtractSolideIndustryContextExt)
WFX_BOA_ROW(148, KVRISurfacicIndustryContext, KVRPylShapeMorphingIndustryContextExt)
WFX_BOA_ROW(149, KVRISurfacicIndustryContext, KVRPylTweakFaceIndustryContextExt)
WFX_BOA_ROW(150, KVRIWFXTweakFace, KVRPylTweakFaceExt)
WFX_BOA_ROW(151, KVRIYw3DAxisSystem, KVRYw3DAxisSystemBaseExt)

} // namespace
