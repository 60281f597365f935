#pragma once
// Names the framework's features and lists share.

// The attribute holding a feature's type object.
inline constexpr const char* strWFXTypeObject = "TypeObject";
// The aggregation list of components, beside the default "_FtrList".
inline constexpr const char* strWFXCompo = "Component";
