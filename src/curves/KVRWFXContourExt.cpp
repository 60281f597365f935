/*
 * Edits the wire list, base surface and extrapolation length of a contour through the shared
 * attribute helpers. All wire calls work on the same list key, so an insertion or removal affects
 * what later positions refer to. The other two properties are single values with keys of their
 * own.
 */
#include "KVRWFXContourExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXContourExt, KVRIWFXContour, TypeOfClass_CodeExtension,
                        KVRIWFXContour::MetaObject(), "WFXContour")
KVRPYL_BOA_CREATOR(KVRIWFXContour, KVRWFXContourExt)

using namespace KVRPylAttr;
using Ext = KVRWFXContourExt;

namespace {
const Key kWires = WFX_KEY(Contour, Wires);
const Key kBaseSurface = WFX_KEY(Contour, BaseSurface);
const Key kExtrapolLength = WFX_KEY(Contour, ExtrapolLength);
} // namespace

KVRISpecObject_var Ext::GetBaseSurface()
{
    // The HRESULT of the read is dropped because the surface itself is the return value. The
    // handle starts null, so a read that delivers nothing gives the caller null and no reason why.
    KVRISpecObject_var surface;
    GetFeature(this, kBaseSurface, surface);
    return surface;
}

HRESULT Ext::SetBaseSurface(KVRISpecObject_var i) { return SetFeature(this, kBaseSurface, i); }
HRESULT Ext::ReplaceWire(KVRISpecObject_var i, int position) { return Replace(this, kWires, i, position); }
HRESULT Ext::InsertWireBefore(KVRISpecObject_var i, int position)
{
    return InsertBefore(this, kWires, i, position);
}
HRESULT Ext::InsertWireAfter(KVRISpecObject_var i, int position)
{
    return InsertAfter(this, kWires, i, position);
}
HRESULT Ext::RemoveWire(int position) { return RemoveAt(this, kWires, position); }

// Null entries are handed out too, so positions in the vector are positions in the list.
HRESULT Ext::GetWires(KVRVqtBaseVector& o)
{
    // Emptied first so that a reused vector does not collect the wires of several calls; its
    // former contents are gone even if the walk then fails.
    o.RemoveAll();
    return ForEachByCount(this, kWires,
                          [&o](const KVRISpecObject_var& wire) { o.Append(KVRBaseUnknown_var(wire)); });
}

HRESULT Ext::AddWire(KVRISpecObject_var i) { return Append(this, kWires, i); }
HRESULT Ext::GetExtrapolLength(KVRIKpvParm_var& o) { return GetParameter(this, kExtrapolLength, o); }
HRESULT Ext::SetExtrapolLength(KVRIKpvParm_var i) { return SetParameter(this, kExtrapolLength, i); }
