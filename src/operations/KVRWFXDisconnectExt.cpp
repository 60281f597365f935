#include "KVRWFXDisconnectExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRVXNDataModelServices.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXDisconnectExt, KVRIWFXDisconnect, TypeOfClass_CodeExtension,
                        KVRIWFXDisconnect::MetaObject(), "WFXDisconnect")
KVRPYL_BOA_CREATOR(KVRIWFXDisconnect, KVRWFXDisconnectExt)

using namespace KVRPylAttr;
using Ext = KVRWFXDisconnectExt;
using Services = KVRVXNDataModelServices;

namespace {
const Key kSurface = WFX_KEY(Disconnect, SurfaceToDisconnect);
const Key kWire = WFX_KEY(Disconnect, DisconnectingWire);
constexpr const char* kSurfaceName = "SurfaceToDisconnect";
constexpr const char* kFacesName = "ListDisconnectedFaces";

// E_FAIL unless the attribute holds a value; a stored null is one.
HRESULT GetStored(const KVRBaseUnknown* ext, const Key& key, KVRISpecObject_var& out)
{
    HRESULT hr = S_OK;
    bool read = false;
    out = ReadFeature(ext, key, hr, {}, read);
    return read ? S_OK : E_FAIL;
}

KVRISpecObject_var Self(const KVRBaseUnknown* ext) { return Query<KVRISpecObject>(Feature(ext)); }

// Once the edit is taken back, the surface goes back through the same service that took it out: the
// put-back needs no attribute access, as the removal did not.
void PutBackSurface(Undo& undo, const KVRISpecObject_var& self, const KVRISpecObject_var& surface)
{
    undo.Then([self, surface] { Services::SetSpecObject(surface, kSurfaceName, self, 0, 0); });
}

// Whether a removal the store answered with a failure had anything to remove.
bool Listed(const KVRBaseUnknown* ext, const KVRISpecObject_var& face)
{
    KVRListValKVRISpecObject_var faces;
    return SUCCEEDED(GetListByName(ext, kFacesName, faces)) && faces.Locate(face) != 0;
}
} // namespace

HRESULT Ext::GetSurfaceToDisconnect(KVRISpecObject_var& oSurface)
{
    return GetStored(this, kSurface, oSurface);
}
HRESULT Ext::SetSurfaceToDisconnect(const KVRISpecObject_var& iSurface)
{
    return SetFeature(this, kSurface, iSurface);
}
HRESULT Ext::GetDisconnectingWire(KVRISpecObject_var& oWire) { return GetStored(this, kWire, oWire); }
HRESULT Ext::SetDisconnectingWire(const KVRISpecObject_var& iWire) { return SetFeature(this, kWire, iWire); }

HRESULT Ext::GetDisconnectedElements(KVRListValKVRISpecObject_var& oElements)
{
    KVRISpecObject_var surface;
    if (SUCCEEDED(GetSurfaceToDisconnect(surface)) && surface) oElements.Append(surface);
    KVRListValKVRISpecObject_var faces;
    const HRESULT hr = GetListByName(this, kFacesName, faces);
    // One by one: appending the list whole would instantiate the vector's range insert on the
    // platform's handle, which the module must not export.
    for (int i = 1; i <= faces.Size(); ++i)
        oElements.Append(faces[i]);
    return hr;
}

HRESULT Ext::AddDisconnectedFace(const KVRISpecObject_var& iFace)
{
    const KVRISpecObject_var self = Self(this);
    if (!self) return E_FAIL;
    return Services::SetSpecObject(iFace, kFacesName, self, 0, 0);
}

HRESULT Ext::RemoveAllDisconnectedElements()
{
    const KVRISpecObject_var self = Self(this);
    if (!self) return E_FAIL;
    Undo undo;
    // The surface is removed by name, though read and written by key everywhere else.
    KVRISpecObject_var surface;
    if (SUCCEEDED(Services::GetSpecObject(surface, kSurfaceName, self, 0))) {
        if (const HRESULT hr = Services::RemoveSpec(surface, kSurfaceName, self); FAILED(hr)) return hr;
        PutBackSurface(undo, self, surface);
    }
    int count = 0;
    if (const HRESULT hr = Services::GetListAttrSize(count, kFacesName, self); FAILED(hr)) return hr;
    undo.SaveByName(this, kFacesName, Held::Features);
    // From the last entry to the first, so that no position moves under the loop.
    for (int position = count; position >= 1; --position)
        if (const HRESULT hr = Services::RemoveAtPosition(kFacesName, self, position); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

// The list comes by value: the caller's list stays as it was.
HRESULT Ext::RemoveDisconnectedFaces(KVRListValKVRISpecObject_var iFaces)
{
    const KVRISpecObject_var self = Self(this);
    if (!self) return E_FAIL;
    Undo undo;
    undo.SaveByName(this, kFacesName, Held::Features);
    for (int i = 1; i <= iFaces.Size(); ++i) {
        const HRESULT hr = Services::RemoveSpec(iFaces[i], kFacesName, self);
        if (FAILED(hr) && Listed(this, iFaces[i])) return hr;
    }
    undo.Keep();
    return S_OK;
}
