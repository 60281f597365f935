/*
 * Reads and writes the attributes that identify a tangent circle's solution, working from per-kind
 * key tables. A kind class passes itself and its table; the function picks one key from the table
 * and hands it to the circle-kind layer, which does the access. The normal plane is the exception:
 * its functions fetch the type object themselves and go straight to the attribute layer, because
 * three keys share one object. No state is kept here beyond the constant tables.
 */
#include "KVRPylCircleTangentGroup.h"

#include "KVRPylAttrUndo.h"

namespace KVRPylCircleTangentGroup {

namespace Kind = KVRPylCircleKind;

// Initialisation is by position: the inner braces fill the Keys base in its declared order and the
// last entry fills trim. Every field has the same type, so two swapped entries would still compile
// and make a getter read another attribute. The extern declarations in the header give these const
// tables external linkage, which they would otherwise lack.
const BitangentKeys kBitangentRad = {
    {WFX_KEY(CircleBitangentRad, Orientation), WFX_KEY(CircleBitangentRad, Orientation2),
     WFX_KEY(CircleBitangentRad, TangentOrientation), WFX_KEY(CircleBitangentRad, TangentOrientation2),
     WFX_KEY(CircleBitangentRad, IndexSol), WFX_KEY(CircleBitangentRad, BeginOfCircle),
     WFX_KEY(CircleBitangentRad, NormalPlaneX), WFX_KEY(CircleBitangentRad, NormalPlaneY),
     WFX_KEY(CircleBitangentRad, NormalPlaneZ)},
    WFX_KEY(CircleBitangentRad, Trim),
};

const BitangentKeys kBitangentPt = {
    {WFX_KEY(CircleBitangentPt, Orientation), WFX_KEY(CircleBitangentPt, Orientation2),
     WFX_KEY(CircleBitangentPt, TangentOrientation), WFX_KEY(CircleBitangentPt, TangentOrientation2),
     WFX_KEY(CircleBitangentPt, IndexSol), WFX_KEY(CircleBitangentPt, BeginOfCircle),
     WFX_KEY(CircleBitangentPt, NormalPlaneX), WFX_KEY(CircleBitangentPt, NormalPlaneY),
     WFX_KEY(CircleBitangentPt, NormalPlaneZ)},
    WFX_KEY(CircleBitangentPt, Trim),
};

// A plain Keys table, with no trim entry. Passing it to GetTrim or SetTrim fails to compile, since
// a Keys does not convert to a BitangentKeys.
const Keys kCenterTangent = {
    WFX_KEY(CircleCenterTangent, Orientation),        WFX_KEY(CircleCenterTangent, Orientation2),
    WFX_KEY(CircleCenterTangent, TangentOrientation), WFX_KEY(CircleCenterTangent, TangentOrientation2),
    WFX_KEY(CircleCenterTangent, IndexSol),           WFX_KEY(CircleCenterTangent, BeginOfCircle),
    WFX_KEY(CircleCenterTangent, NormalPlaneX),       WFX_KEY(CircleCenterTangent, NormalPlaneY),
    WFX_KEY(CircleCenterTangent, NormalPlaneZ),
};

const BitangentKeys kTritangent = {
    {WFX_KEY(CircleTritangent, Orientation), WFX_KEY(CircleTritangent, Orientation2),
     WFX_KEY(CircleTritangent, TangentOrientation), WFX_KEY(CircleTritangent, TangentOrientation2),
     WFX_KEY(CircleTritangent, IndexSol), WFX_KEY(CircleBitangentRad, BeginOfCircle),
     WFX_KEY(CircleTritangent, NormalPlaneX), WFX_KEY(CircleTritangent, NormalPlaneY),
     WFX_KEY(CircleTritangent, NormalPlaneZ)},
    WFX_KEY(CircleTritangent, Trim),
};

// The four orientations share the same circle-kind functions and differ only in the key selected.
// For example, setting 5 stores FALSE, as 1 would, so the next read gives 1; only -1 reads back as
// -1.
HRESULT GetOrientation(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetOrientation(ext, k.orientation, o);
}
HRESULT SetOrientation(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetOrientation(ext, k.orientation, i);
}
HRESULT InvertOrientation(const KVRBaseUnknown* ext, const Keys& k)
{
    return Kind::InvertOrientation(ext, k.orientation);
}
HRESULT GetOrientation2(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetOrientation(ext, k.orientation2, o);
}
HRESULT SetOrientation2(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetOrientation(ext, k.orientation2, i);
}
HRESULT InvertOrientation2(const KVRBaseUnknown* ext, const Keys& k)
{
    return Kind::InvertOrientation(ext, k.orientation2);
}
HRESULT GetTangentOrientation(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetOrientation(ext, k.tangentOrientation, o);
}
HRESULT SetTangentOrientation(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetOrientation(ext, k.tangentOrientation, i);
}
HRESULT GetTangentOrientation2(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetOrientation(ext, k.tangentOrientation2, o);
}
HRESULT SetTangentOrientation2(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetOrientation(ext, k.tangentOrientation2, i);
}

// Solution indices skip the orientation conversion: a 3 is stored as 3, and a 0 read back may be a
// stored 0 or a missing value.
HRESULT GetIndexSol(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetInteger(ext, k.indexSol, o);
}
HRESULT SetIndexSol(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetInteger(ext, k.indexSol, i);
}
HRESULT GetBeginOfCircle(const KVRBaseUnknown* ext, const Keys& k, int& o)
{
    return Kind::GetInteger(ext, k.beginOfCircle, o);
}
// The key may be another kind's (the tritangent circle's is the bitangent-radius one): one that does
// not resolve has nowhere to write.
HRESULT SetBeginOfCircle(const KVRBaseUnknown* ext, const Keys& k, int i)
{
    return Kind::SetInteger(ext, k.beginOfCircle, i, KVRPylAttr::NullKeyFails());
}
HRESULT GetTrim(const KVRBaseUnknown* ext, const BitangentKeys& k, int& o)
{
    return Kind::GetInteger(ext, k.trim, o);
}
// Taking BitangentKeys rather than Keys is what keeps a table without a trim key out at compile
// time.
HRESULT SetTrim(const KVRBaseUnknown* ext, const BitangentKeys& k, int i)
{
    return Kind::SetInteger(ext, k.trim, i);
}

// The type object is reached once for the three components; each component then has its own access,
// so one that cannot be read or written does not stop the others.
HRESULT GetNormalPlane(const KVRBaseUnknown* ext, const Keys& k, double& oX, double& oY, double& oZ)
{
    // Reads go into zeroed locals, and their results are ignored on purpose. With X stored as 0.5,
    // Y unreadable and Z stored as 1, the caller receives (0.5, 0, 1) and S_OK, so a missing
    // component cannot be told from a stored zero.
    double x = 0.0, y = 0.0, z = 0.0;
    const KVRISpecObject_var typeObject = Kind::TypeObject(ext);
    KVRPylAttr::GetReal(typeObject.get(), k.normalPlaneX, x);
    KVRPylAttr::GetReal(typeObject.get(), k.normalPlaneY, y);
    KVRPylAttr::GetReal(typeObject.get(), k.normalPlaneZ, z);
    oX = x;
    oY = y;
    oZ = z;
    return S_OK;
}

// Written whole on every call, unchanged components too: a component that cannot be written puts
// back the ones written before it.
HRESULT SetNormalPlane(const KVRBaseUnknown* ext, const Keys& k, double x, double y, double z)
{
    const KVRISpecObject_var typeObject = Kind::TypeObject(ext);
    // Stops before anything is written, so an unreachable type object leaves the stored plane as
    // it was.
    if (!typeObject) return E_FAIL;
    // All three go in one call because the restoring works within that call: if Z is refused, X
    // and Y return to their former values. Three separate writes would leave a mixed plane behind.
    return KVRPylAttr::SetReals(typeObject.get(),
                                {{k.normalPlaneX, x}, {k.normalPlaneY, y}, {k.normalPlaneZ, z}});
}

} // namespace KVRPylCircleTangentGroup
