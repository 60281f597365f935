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
// The tritangent circle's table. Its begin of circle has no key of its own: it goes through the
// bitangent-radius one. Its third orientation pair lies outside the group.
extern const BitangentKeys kTritangent;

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
// Writes the three components on every call, as given: no comparison, no normalisation. A type
// object that cannot be reached, or a component the store refuses, fails the triple whole: the
// components written before it are put back.
HRESULT SetNormalPlane(const KVRBaseUnknown* ext, const Keys& keys, double x, double y, double z);

} // namespace KVRPylCircleTangentGroup

// The group's methods of a kind class, wired to one key table, written once. The centre-and-tangent
// circle inverts its own way, so the inverts come apart.
#define KVRPYL_CIRCLE_ORIENTATION_METHODS(Class, keys)                                                       \
    HRESULT Class::GetOrientation(int& o)                                                                    \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetOrientation(this, keys, o);                                      \
    }                                                                                                        \
    HRESULT Class::SetOrientation(int i) { return KVRPylCircleTangentGroup::SetOrientation(this, keys, i); } \
    HRESULT Class::GetOrientation2(int& o)                                                                   \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetOrientation2(this, keys, o);                                     \
    }                                                                                                        \
    HRESULT Class::SetOrientation2(int i) { return KVRPylCircleTangentGroup::SetOrientation2(this, keys, i); }

#define KVRPYL_CIRCLE_ORIENTATION_INVERTS(Class, keys)                                                       \
    HRESULT Class::InvertOrientation() { return KVRPylCircleTangentGroup::InvertOrientation(this, keys); }   \
    HRESULT Class::InvertOrientation2() { return KVRPylCircleTangentGroup::InvertOrientation2(this, keys); }

#define KVRPYL_CIRCLE_TANGENT_SOLUTION_METHODS(Class, keys)                                                  \
    HRESULT Class::GetIndexSol(int& o) { return KVRPylCircleTangentGroup::GetIndexSol(this, keys, o); }      \
    HRESULT Class::SetIndexSol(int i) { return KVRPylCircleTangentGroup::SetIndexSol(this, keys, i); }       \
    HRESULT Class::GetBeginOfCircle(int& o)                                                                  \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetBeginOfCircle(this, keys, o);                                    \
    }                                                                                                        \
    HRESULT Class::SetBeginOfCircle(int i)                                                                   \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::SetBeginOfCircle(this, keys, i);                                    \
    }                                                                                                        \
    HRESULT Class::GetTangentOrientation(int& o)                                                             \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetTangentOrientation(this, keys, o);                               \
    }                                                                                                        \
    HRESULT Class::SetTangentOrientation(int i)                                                              \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::SetTangentOrientation(this, keys, i);                               \
    }                                                                                                        \
    HRESULT Class::GetTangentOrientation2(int& o)                                                            \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetTangentOrientation2(this, keys, o);                              \
    }                                                                                                        \
    HRESULT Class::SetTangentOrientation2(int i)                                                             \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::SetTangentOrientation2(this, keys, i);                              \
    }                                                                                                        \
    HRESULT Class::GetNormalPlane(double& oX, double& oY, double& oZ)                                        \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::GetNormalPlane(this, keys, oX, oY, oZ);                             \
    }                                                                                                        \
    HRESULT Class::SetNormalPlane(double iX, double iY, double iZ)                                           \
    {                                                                                                        \
        return KVRPylCircleTangentGroup::SetNormalPlane(this, keys, iX, iY, iZ);                             \
    }

#define KVRPYL_CIRCLE_TRIM_METHODS(Class, keys)                                                              \
    HRESULT Class::GetTrim(int& o) { return KVRPylCircleTangentGroup::GetTrim(this, keys, o); }              \
    HRESULT Class::SetTrim(int i) { return KVRPylCircleTangentGroup::SetTrim(this, keys, i); }
