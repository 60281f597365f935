// The working supports of a container and the active one. The list is reached by its name, a
// constant of the part library; "ActiveGrid" by its catalog key. Nothing ties the active working
// support to the list: it need not be listed, and taking it off the list leaves it active.
#include "KVRWFXWorkingSupportSetExt.h"

#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRInterfaceEvents.h"
#include "KVRPartLibraryNames.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXWorkingSupportSetExt, KVRIWFXWorkingSupportSet, TypeOfClass_CodeExtension,
                        KVRIWFXWorkingSupportSet::MetaObject(), "WFXWSupportSet")
KVRPYL_BOA_CREATOR(KVRIWFXWorkingSupportSet, KVRWFXWorkingSupportSetExt)

using Ext = KVRWFXWorkingSupportSetExt;
using KVRPylAttr::Query;

namespace {
const KVRPylAttr::Key kActiveGrid = WFX_KEY(WSupportSet, ActiveGrid);

// The attribute access and the key of the working-support list, found by name; both null when
// either is missing.
struct ListAccess {
    explicit ListAccess(const KVRBaseUnknown* ext) : access(KVRPylAttr::Access(ext))
    {
        if (access) key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(MaFtrList.ConvertToChar()));
        if (!key) access = nullptr;
    }
    explicit operator bool() const { return access && key; }
    KVRISpecAttrAccess_var access;
    KVRISpecAttrKey_var key;
};
} // namespace

KVRListValKVRBaseUnknown_var* Ext::ListWorkingSupports()
{
    const ListAccess list(this);
    if (!list) return nullptr;
    return list.access->GetSpecObjectListAs(list.key.get(), IID_KVRISpecObject);
}

// Both steps run; the first failure is returned. A working support already listed is listed again.
HRESULT Ext::AddWorkingSupport(KVRBaseUnknown_var& iSupport, int iMakeActive)
{
    HRESULT hr = E_FAIL;
    if (const ListAccess list{this}) {
        KVRISpecAttrAccess* access = list.access.get();
        KVRISpecAttrKey* key = list.key.get();
        KVRPylAttr::Undo undo;
        const int activity = access->GetAttrActivity(key);
        undo.Then([access, key, activity] { access->SetAttrActivity(key, activity); });
        access->SetAttrActivity(key, 1);
        const KVRISpecObject_var support = Query<KVRISpecObject>(iSupport.get());
        hr = undo.Kept(access->SetSpecObject(key, support.get(), 0, FALSE, 0));
    }
    if (iMakeActive) {
        const HRESULT active = SetActiveGrid(iSupport);
        if (SUCCEEDED(hr)) hr = active;
    }
    return hr;
}

HRESULT Ext::GetActiveGrid(KVRIWFXWorkingSupport_var& oSupport)
{
    oSupport = Query<KVRIWFXWorkingSupport>(KVRPylAttr::FeatureValue(this, kActiveGrid).get());
    return S_OK;
}

// The event goes out whatever the write gave; the write's result is returned.
HRESULT Ext::SetActiveGrid(KVRBaseUnknown_var& iSupport)
{
    const HRESULT hr = KVRPylAttr::SetFeature(this, kActiveGrid, Query<KVRISpecObject>(iSupport.get()));
    if (const KVRInterfaceEvents_var events = Query<KVRInterfaceEvents>(KVRPylAttr::Feature(this)))
        if (const KVRCallbackManager_var manager = events->GetCallbackManager())
            manager->DispatchCallbacks(KVRWFXWorkingSupportEvents::CurrentWorkingSupportEvent(), nullptr,
                                       nullptr);
    return hr;
}

// Handles compare by identity, so any extension of the active working support's feature matches,
// and a null argument matches a set without active working support.
KVRBoolean Ext::IsActiveGrid(KVRBaseUnknown_var& iSupport)
{
    KVRIWFXWorkingSupport_var active;
    GetActiveGrid(active);
    return active == iSupport ? TRUE : FALSE;
}

// A working support that is not listed leaves nothing to do; the platform decides which entry goes
// when it is listed twice.
HRESULT Ext::RemoveWorkingSupport(KVRBaseUnknown_var& iSupport)
{
    const ListAccess list(this);
    if (!list) return E_FAIL;
    const KVRISpecObject_var support = Query<KVRISpecObject>(iSupport.get());
    if (!support || list.access->LocateSpecObject(list.key.get(), support.get()) == 0) return S_OK;
    return list.access->RemoveSpecObject(list.key.get(), support.get());
}
