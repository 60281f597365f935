#pragma once
// The attributes that tell which solution a tangent circle is, shared by the circles tangent to two
// elements (with a radius, through a point) and the circle by centre and tangent: four orientations
// stored as booleans like every circle orientation, a solution index, a begin of circle, a normal
// plane of three independent reals and, on the two bitangent kinds only, a trim option.
//
// The module gives them no meaning: the circles' multiple-solution manager writes them through the
// kind interfaces and reads them back unchanged. A kind wires each of its methods to the function of
// the same name with its own key table:
//
//     return KVRPylCircleTangentGroup::GetIndexSol(this, KVRPylCircleTangentGroup::kBitangentPt, oIndex);

#include "KVRPylCircleKind.h"

namespace KVRPylCircleTangentGroup {

using KVRPylAttr::Key;

// One kind's keys of the group, on its own type object late type.
struct Keys {
    Key orientation;
    Key orientation2;
    Key tangentOrientation;
    Key tangentOrientation2;
    Key indexSol;
    Key beginOfCircle;
    Key normalPlaneX;
    Key normalPlaneY;
    Key normalPlaneZ;
};
// Only the bitangent kinds carry a trim option, so only they can reach one.
struct BitangentKeys : Keys {
    Key trim;
};

extern const BitangentKeys kBitangentRad;
extern const BitangentKeys kBitangentPt;
extern const Keys kCenterTangent;

// Orientations: +1 or -1 at the interface, +1 when nothing is stored or reachable; a setter stores
// -1 as TRUE and anything else as FALSE.
HRESULT GetOrientation(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetOrientation(const KVRBaseUnknown* ext, const Keys& keys, int orientation);
HRESULT InvertOrientation(const KVRBaseUnknown* ext, const Keys& keys);
HRESULT GetOrientation2(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetOrientation2(const KVRBaseUnknown* ext, const Keys& keys, int orientation);
HRESULT InvertOrientation2(const KVRBaseUnknown* ext, const Keys& keys);
// The tangent orientations have no invert at the interface.
HRESULT GetTangentOrientation(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetTangentOrientation(const KVRBaseUnknown* ext, const Keys& keys, int orientation);
HRESULT GetTangentOrientation2(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetTangentOrientation2(const KVRBaseUnknown* ext, const Keys& keys, int orientation);

// Plain integers, any value kept as given; 0 when nothing is stored or reachable.
HRESULT GetIndexSol(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetIndexSol(const KVRBaseUnknown* ext, const Keys& keys, int index);
HRESULT GetBeginOfCircle(const KVRBaseUnknown* ext, const Keys& keys, int& out);
HRESULT SetBeginOfCircle(const KVRBaseUnknown* ext, const Keys& keys, int begin);
HRESULT GetTrim(const KVRBaseUnknown* ext, const BitangentKeys& keys, int& out);
HRESULT SetTrim(const KVRBaseUnknown* ext, const BitangentKeys& keys, int trim);

// The normal plane as one triple: each component is read on its own, 0.0 when it cannot be, and the
// caller's triple is overwritten on every path. Always S_OK.
HRESULT GetNormalPlane(const KVRBaseUnknown* ext, const Keys& keys, double& x, double& y, double& z);
// Writes the three components on every call, each one it can reach, as given: no comparison, no
// normalisation. Always S_OK, also when nothing could be written.
HRESULT SetNormalPlane(const KVRBaseUnknown* ext, const Keys& keys, double x, double y, double z);

} // namespace KVRPylCircleTangentGroup
