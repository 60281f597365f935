#pragma once
// Names the framework's features and lists share.

// The attribute holding a feature's type object.
inline constexpr const char* strWFXTypeObject = "TypeObject";
// The aggregation list of components, beside the default "_FtrList".
inline constexpr const char* strWFXCompo = "Component";
// The corner point of a polyline with corner radii.
inline constexpr const char* charWFXLineCornerPoint = "WFXLineCornerPoint";
