#pragma once
// Names the framework's features and lists share.

// The attribute holding a feature's type object.
inline constexpr const char* strWFXTypeObject = "TypeObject";
// The aggregation list of components, beside the default "_FtrList".
inline constexpr const char* strWFXCompo = "Component";
// The corner point of a polyline with corner radii.
inline constexpr const char* charWFXLineCornerPoint = "WFXLineCornerPoint";

// Late types recognised by name: a coupling and the placeholder of a section without a point.
inline constexpr const char* charWFXCoupling = "WFXCoupling";
inline constexpr const char* charWFXCouplingPoint = "WFXCouplingPoint";
// A conic sweep's guide carrying a reference or angles of its own.
inline constexpr const char* charWFXSweepConicExtendedGuide = "WFXSweepConicExtendedGuide";
// A fill's boundary entry once its curve has a support.
inline constexpr const char* charWFXFillBoundary = "WFXFillBoundary";
// A mid-surface's pair of opposite faces, made as a start-up instance of its own late type.
inline constexpr const char* charWFXMidSurfaceFacePair = "WFXMidSurfaceFacePair";
// Names of the loft's smoothing literals.
inline constexpr const char* strWFXSmoothAngleThreshold = "WFXSmoothAngleThreshold";
inline constexpr const char* strWFXSmoothDeviation = "WFXSmoothDeviation";
