/*
 * Keeps a symbolic group's content as named attributes: references to its elements, a default
 * geometry and the settings that decide which geometry is acceptable. Elements enter as symbolic
 * paths that are turned into references; targets and texts are worked out from these on demand.
 * Build mode and result dimension are tied to the default geometry: their setters check the stored
 * geometry again and remove it when it no longer fits. Storing a geometry runs the other way and
 * may, on request, adapt dimension and mode to it.
 */
#include "KVREWFXSymbolicGroupResult.h"

#include "KVRIBRepAccess.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylErrors.h"
#include "KVRSymbolicGroupResultServices.h"
#include "KVRWFXKeyToolKit.h"

KVRPYL_DEFINE_EXTENSION(KVREWFXSymbolicGroupResult, KVRIWFXSymbolicGroupResult, TypeOfClass_CodeExtension,
                        KVRIWFXSymbolicGroupResult::MetaObject(), "WFXSymbolicGroupResult")
KVRPYL_BOA_CREATOR(KVRIWFXSymbolicGroupResult, KVREWFXSymbolicGroupResult)

using Ext = KVREWFXSymbolicGroupResult;
using Services = KVRWFXSymbolicGroupResultServices;
using Rules = KVRPylSymbolicGroupResultServices;

namespace {

// The first stands for a candidate or group that rules the request out, such as the group itself,
// another container or a build mode without default geometry. The second stands for a candidate
// that does not fit dimension and build mode, or an empty boundary representation.
enum Refusal { kCannotServe = 6400, kNotValid = 6401 };

// The error object is made only when the caller asked for one, and passes to the caller. The
// result is E_FAIL for both refusals, so only the object tells them apart.
HRESULT Refuse(Refusal refusal, KVRError** oError)
{
    if (oError)
        *oError = new KVRPylInternalError("KVRPylInternalError", refusal == kCannotServe
                                                                     ? "WFXMODELINTERNAL_ERR_6400"
                                                                     : "WFXMODELINTERNAL_ERR_6401");
    return E_FAIL;
}

// Hands `feature` out through a query, whose result is the caller's.
HRESULT HandOut(const KVRISpecObject_var& feature, KVRISpecObject** out)
{
    void* found = nullptr;
    const HRESULT hr = feature->QueryInterface(IID_KVRISpecObject, &found);
    *out = static_cast<KVRISpecObject*>(static_cast<KVRBaseUnknown*>(found));
    return hr;
}

// Compares with the whole flag, so a flag of several bits needs all of them: flags 5 hold flag 4,
// since 5 & 4 is 4, but flags 4 do not hold flag 6, since 4 & 6 is 4 and not 6.
bool HasAllBits(unsigned flags, unsigned flag) { return (flags & flag) == flag; }

} // namespace

// --- elements ---

HRESULT Ext::AddElement(KVRBaseUnknown* iElement)
{
    if (!iElement) return E_INVALIDARG;
    KVRListValKVRUnicodeString path;
    if (FAILED(Services::GetSymbolicPathName(KVRBaseUnknown_var(iElement), path))) return E_FAIL;
    return AddElementByPath(path);
}

HRESULT Ext::AddElementByPath(const KVRListValKVRUnicodeString& iPath)
{
    // An empty path is refused before the lookup. A lookup that succeeds but gives no reference
    // fails as well, so a null never gets into the references by this way.
    if (iPath.Size() == 0) return E_FAIL;
    KVRISpecObject_var reference;
    if (FAILED(Services::GetSymbolicReference(Group(), iPath, reference)) || !reference) return E_FAIL;
    return KVRWFXKeyToolKit::SetAttrSpecObject(Group(), refs_, reference);
}

// The reset and the element go together: an element that cannot be added puts back the build mode
// and the default geometry the reset may have removed.
HRESULT Ext::ResetModeAndAddElement(KVRBaseUnknown* iElement)
{
    if (!iElement) return E_INVALIDARG;
    KVRListValKVRUnicodeString path;
    // The path is worked out before anything is changed, so an element without one leaves mode and
    // default geometry as they are.
    if (FAILED(Services::GetSymbolicPathName(KVRBaseUnknown_var(iElement), path))) return E_FAIL;
    KVRPylAttr::Undo undo;
    // Both values are saved before SetBuildMode, because its revalidation may remove the default
    // geometry along with the change of mode.
    undo.SaveByName(this, defaultSpec_.ConvertToChar(), KVRPylAttr::Held::Feature);
    undo.SaveByName(this, buildMode_.ConvertToChar(), KVRPylAttr::Held::Integer);
    if (FAILED(SetBuildMode(KVRWFXSymbolicGroupResult_BuildMode_Default))) return E_FAIL;
    return undo.Kept(AddElementByPath(path));
}

HRESULT Ext::AddElementByPathName(const KVRListValKVRUnicodeString& iPath) { return AddElementByPath(iPath); }

HRESULT Ext::RemoveElement(KVRBaseUnknown* i) { return i ? E_FAIL : E_INVALIDARG; }
HRESULT Ext::AddElements(KVRListValKVRBaseUnknown_var* i) { return i ? E_FAIL : E_INVALIDARG; }
HRESULT Ext::RemoveElements(KVRListValKVRBaseUnknown_var* i) { return i ? E_FAIL : E_INVALIDARG; }

HRESULT Ext::GetReferences(KVRListValKVRISpecObject_var& oReferences)
{
    return KVRWFXKeyToolKit::GetAttrSpecObjectList(Group(), refs_, oReferences);
}

HRESULT Ext::GetTargets(KVRListValKVRBaseUnknown_var& oTargets)
{
    // Emptied first, so unreadable references leave an empty list and not the caller's old
    // entries.
    oTargets.RemoveAll();
    KVRListValKVRISpecObject_var references;
    if (FAILED(GetReferences(references))) return E_FAIL;
    return Services::GetAllTargets(references, oTargets);
}

HRESULT Ext::GetPathNamesText(KVRUnicodeString& oText)
{
    static const KVRUnicodeString separator(", ");
    oText = "";
    KVRListValKVRISpecObject_var references;
    // No references, or unreadable ones, are S_FALSE with an empty text and not an error.
    if (FAILED(GetReferences(references)) || references.Size() == 0) return S_FALSE;
    int named = 0;
    for (int i = 1; i <= references.Size(); ++i) {
        if (!references[i]) continue;
        KVRUnicodeString name;
        if (FAILED(Services::GetSymbolicPathName(KVRBaseUnknown_var(references[i]), name))) continue;
        if (i > 1) oText.Append(separator);
        oText.Append(name);
        ++named;
    }
    // A null or unnamed reference leaves the text incomplete.
    if (named != references.Size()) return E_FAIL;
    return oText.IsNull() ? S_FALSE : S_OK;
}

// --- default geometry ---

HRESULT Ext::SetDefaultSpec(KVRBaseUnknown* iCandidate, unsigned iFlags, KVRBaseUnknown*, KVRError** oError)
{
    if (oError) *oError = nullptr;
    // A null candidate is the way to remove the default geometry, and it works whatever the build
    // mode allows.
    if (!iCandidate) return ClearByName(defaultSpec_);
    KVRBoolean authorized = FALSE;
    if (FAILED(IsDefaultGeometryAuthorized(authorized))) return E_FAIL;
    if (!authorized) return Refuse(kCannotServe, oError);
    // The check may adapt the dimension and the build mode to the candidate; a candidate that is
    // then not stored puts them back.
    KVRPylAttr::Undo undo;
    // Saved before the check, since a check with the force flag writes both attributes itself.
    undo.SaveByName(this, resultDimension_.ConvertToChar(), KVRPylAttr::Held::Integer);
    undo.SaveByName(this, buildMode_.ConvertToChar(), KVRPylAttr::Held::Integer);
    KVRISpecObject* checked = nullptr;
    const HRESULT hr = CheckDefaultSpecCandidate(iCandidate, iFlags, &checked, oError);
    // Adopted before the result is tested, so a reference handed out is released on the failing
    // path too. The check has already filled oError by then.
    const auto master = KVRISpecObject_var::Adopt(checked);
    if (FAILED(hr) || !master) return E_FAIL;
    return undo.Kept(KVRWFXKeyToolKit::SetAttrSpecObject(Group(), defaultSpec_, master));
}

HRESULT Ext::CheckDefaultSpecCandidate(KVRBaseUnknown* iCandidate, unsigned iFlags, KVRISpecObject** oMaster,
                                       KVRError** oError)
{
    if (oError) *oError = nullptr;
    // The output must come in as null; a pointer still held there would otherwise be overwritten
    // and its reference lost.
    if (!iCandidate || !oMaster || *oMaster) return E_INVALIDARG;
    const KVRISpecObject_var group(GetImpl(0));
    if (!group) return E_FAIL;
    if (group->IsEqual(iCandidate)) return Refuse(kCannotServe, oError);

    KVRISpecObject_var master;
    // A selection on a boundary representation is not stored as such: the rules find the feature
    // behind it, and that master is what gets checked and handed out. Any other candidate stands
    // for itself.
    if (const KVRIBRepAccess_var brep{iCandidate}) {
        if (brep->IsNull()) return Refuse(kNotValid, oError);
        Rules::GetVisibleSelectingMasterFeatureFromSelectionObject(KVRBaseUnknown_var(iCandidate), master);
    } else {
        master = KVRISpecObject_var(iCandidate);
    }
    if (!master) return Refuse(kCannotServe, oError);

    // A failed comparison counts as a different container.
    KVRBoolean same = FALSE;
    if (FAILED(Rules::SameContainer(Group(), KVRBaseUnknown_var(master), same)) || !same)
        return Refuse(kCannotServe, oError);
    // A master that answers to this interface is itself a symbolic group result, so groups cannot
    // serve each other as default geometry.
    if (KVRIWFXSymbolicGroupResult_var(master)) return Refuse(kCannotServe, oError);

    const bool force =
        HasAllBits(iFlags, KVRWFXSymbolicGroupResult_DefaultGeometryMode_ForceValidDefaultGeometry);
    KVRWFXSymbolicGroupResultBuildMode buildMode = KVRWFXSymbolicGroupResult_BuildMode_Default;
    // Only a mode that was read and is Unchecked skips the validity test; when the mode cannot be
    // read, the test is made.
    const bool unchecked =
        SUCCEEDED(GetBuildMode(buildMode)) && buildMode == KVRWFXSymbolicGroupResult_BuildMode_Unchecked;
    if (!unchecked && !force) {
        KVRBoolean valid = FALSE;
        if (FAILED(IsValidDefaultGeometry(master.get(), valid))) return E_FAIL;
        if (!valid) return Refuse(kNotValid, oError);
    }
    // Forcing replaces the plain validity test by the adaptation, also in Unchecked mode. The
    // check then writes to the group: SetDefaultSpec takes that back when the candidate is not
    // stored, while a direct caller keeps the change.
    if (force)
        if (const HRESULT adapted = AdaptToCandidate(master, oError); FAILED(adapted)) return adapted;
    return HandOut(master, oMaster);
}

// Makes the group's dimension, and failing that its build mode, fit the master.
HRESULT Ext::AdaptToCandidate(const KVRISpecObject_var& master, KVRError** oError)
{
    KVRBoolean authorized = FALSE;
    if (FAILED(IsDefaultGeometryAuthorized(authorized))) return Refuse(kNotValid, oError);
    // A build mode that takes no default geometry has nothing to adapt, so this is a success
    // without any write.
    if (!authorized) return S_OK;
    KVRWFXSymbolicGroupResultResultDimension dimension = KVRWFXSymbolicGroupResult_ResultDimension_Undefined;
    KVRWFXSymbolicGroupResultBuildMode buildMode = KVRWFXSymbolicGroupResult_BuildMode_Default;
    if (FAILED(GetResultDimension(dimension)) || FAILED(GetBuildMode(buildMode)))
        return Refuse(kNotValid, oError);

    const KVRBaseUnknown_var candidate(master);
    KVRBoolean valid = FALSE, hint = FALSE;
    // The first test uses the present settings and also receives in fitting the dimension to try
    // next; starting from the present one gives the second test a defined value.
    int fitting = dimension;
    if (FAILED(Rules::IsValidDefaultGeometry(candidate, dimension, buildMode, valid, fitting, hint, nullptr)))
        return Refuse(kNotValid, oError);
    if (valid) return S_OK;

    int unused = 0;
    // Tried with the proposed dimension and the old build mode. The proposal of this call goes to
    // unused, so fitting stays what is being tested and later written; hint, however, is renewed
    // and decides whether the fallback mode is tried.
    if (FAILED(Rules::IsValidDefaultGeometry(candidate, fitting, buildMode, valid, unused, hint, nullptr)))
        return Refuse(kNotValid, oError);
    if (valid) return SUCCEEDED(WriteDimensionAndMode(fitting, buildMode)) ? S_OK : Refuse(kNotValid, oError);
    if (!hint) return Refuse(kNotValid, oError);

    const int fallback = KVRWFXSymbolicGroupResult_BuildMode_Fallback;
    // The fallback mode must itself allow a default geometry, or the group would end in a mode
    // that refuses the very candidate it was changed for.
    KVRBoolean fallbackAuthorized = FALSE;
    if (FAILED(Rules::AuthorizeDefaultGeometry(fallback, fallbackAuthorized)) || !fallbackAuthorized)
        return Refuse(kNotValid, oError);
    KVRBoolean ignored = FALSE;
    if (FAILED(
            Rules::IsValidDefaultGeometry(candidate, fitting, fallback, valid, unused, ignored, nullptr)) ||
        !valid)
        return Refuse(kNotValid, oError);
    return SUCCEEDED(WriteDimensionAndMode(fitting, fallback)) ? S_OK : Refuse(kNotValid, oError);
}

// Without revalidation: the candidate being adapted to is not stored yet. The two go together: a
// refused build mode puts the dimension back.
HRESULT Ext::WriteDimensionAndMode(int dimension, int buildMode)
{
    KVRPylAttr::Undo undo;
    // Only the dimension needs saving: the build mode is written last, so when that write is
    // refused there is no new mode to take back.
    undo.SaveByName(this, resultDimension_.ConvertToChar(), KVRPylAttr::Held::Integer);
    if (const HRESULT hr = KVRWFXKeyToolKit::SetAttrInteger(Group(), resultDimension_, dimension); FAILED(hr))
        return hr;
    return undo.Kept(KVRWFXKeyToolKit::SetAttrInteger(Group(), buildMode_, buildMode));
}

HRESULT Ext::GetDefaultSpec(KVRISpecObject** oDefault)
{
    if (!oDefault) return E_INVALIDARG;
    *oDefault = nullptr;
    KVRISpecObject_var stored;
    const HRESULT hr = KVRWFXKeyToolKit::GetAttrSpecObject(Group(), defaultSpec_, stored);
    // With nothing stored the read's own result is passed on, so a success can come with a null
    // output and callers have to test both.
    return stored ? HandOut(stored, oDefault) : hr;
}

HRESULT Ext::IsDefaultGeometryAuthorized(KVRBoolean& oAuthorized)
{
    oAuthorized = FALSE;
    KVRWFXSymbolicGroupResultBuildMode buildMode = KVRWFXSymbolicGroupResult_BuildMode_Default;
    // An unreadable build mode is a failure here and not a plain "no", so callers must check the
    // result before the flag.
    if (FAILED(GetBuildMode(buildMode))) return E_FAIL;
    return Rules::AuthorizeDefaultGeometry(buildMode, oAuthorized);
}

HRESULT Ext::IsDefaultGeometryAllowed(KVRBoolean& oAuthorized)
{
    return IsDefaultGeometryAuthorized(oAuthorized);
}

HRESULT Ext::IsValidDefaultGeometry(KVRBaseUnknown* iCandidate, KVRBoolean& oValid)
{
    oValid = FALSE;
    if (!iCandidate) return E_INVALIDARG;
    KVRWFXSymbolicGroupResultResultDimension dimension = KVRWFXSymbolicGroupResult_ResultDimension_Undefined;
    KVRWFXSymbolicGroupResultBuildMode buildMode = KVRWFXSymbolicGroupResult_BuildMode_Default;
    if (FAILED(GetResultDimension(dimension)) || FAILED(GetBuildMode(buildMode))) return E_FAIL;
    int fitting = 0;
    KVRBoolean hint = FALSE;
    // S_OK says only that the test was made; whether the candidate fits is in oValid. The
    // dimension the rules propose is dropped, as nothing is adapted here.
    return SUCCEEDED(Rules::IsValidDefaultGeometry(KVRBaseUnknown_var(iCandidate), dimension, buildMode,
                                                   oValid, fitting, hint, nullptr))
               ? S_OK
               : E_FAIL;
}

HRESULT Ext::CheckDefaultGeometry(KVRBaseUnknown* iCandidate, KVRBoolean& oValid)
{
    return IsValidDefaultGeometry(iCandidate, oValid);
}

HRESULT Ext::RevalidateDefaultSpec()
{
    KVRBoolean authorized = FALSE;
    if (FAILED(IsDefaultGeometryAuthorized(authorized))) return E_FAIL;
    // The new mode may allow no default geometry at all; then the stored one goes without being
    // looked at.
    if (!authorized) return ClearByName(defaultSpec_);
    KVRISpecObject* read = nullptr;
    const HRESULT got = GetDefaultSpec(&read);
    const auto current = KVRISpecObject_var::Adopt(read);
    if (FAILED(got)) return S_OK; // nothing to revalidate
    if (!current) return E_FAIL;
    KVRBoolean valid = FALSE;
    if (FAILED(IsValidDefaultGeometry(current.get(), valid))) return E_FAIL;
    // Clearing is the last step, so a revalidation that fails has not removed the geometry, and
    // WriteAndRevalidate needs to put back only the value.
    return valid ? S_OK : ClearByName(defaultSpec_);
}

// --- global fallback ---

HRESULT Ext::GetGlobalFallback(KVRISpecObject** oFallback)
{
    // Unlike GetDefaultSpec, which overwrites the output, this one refuses a pointer that is not
    // null on entry.
    if (!oFallback || *oFallback) return E_INVALIDARG;
    KVRISpecObject_var stored;
    KVRWFXKeyToolKit::GetAttrSpecObject(Group(), globalFallback_, stored);
    return stored ? HandOut(stored, oFallback) : E_FAIL;
}

HRESULT Ext::ClearGlobalFallback() { return ClearByName(globalFallback_); }

HRESULT Ext::ClearByName(const KVRUnicodeString& name)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    // Looked up by name on each call; the key found comes with a reference, which Adopt releases
    // on return.
    const auto key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name.ConvertToChar()));
    const KVRISpecAttrSet_var set = KVRPylAttr::AttrSet(this);
    if (!key || !set) return E_FAIL;
    return set->ClearValue(key.get());
}

// --- by-name values ---

// The enumerations are stored as integers; `absent` is what an unread value gives.
template <class Enum>
HRESULT ReadEnum(const KVRBaseUnknown_var& group, const KVRUnicodeString& name, Enum absent, Enum& out)
{
    // The read goes into an int and not into the enumeration itself. Nothing checks the number, so
    // a stored value outside the enumeration is passed on as it is.
    int stored = absent;
    const HRESULT hr = KVRWFXKeyToolKit::GetAttrInteger(group, name, stored);
    out = static_cast<Enum>(stored);
    return hr;
}

// A changed mode or dimension may leave the stored default geometry invalid; a revalidation that
// fails puts the value back.
HRESULT Ext::WriteAndRevalidate(const KVRUnicodeString& name, int value)
{
    KVRPylAttr::Undo undo;
    undo.SaveByName(this, name.ConvertToChar(), KVRPylAttr::Held::Integer);
    // The value has to be written before the revalidation, which reads mode and dimension back
    // from the attributes and would otherwise judge the geometry by the old ones.
    if (const HRESULT hr = KVRWFXKeyToolKit::SetAttrInteger(Group(), name, value); FAILED(hr)) return hr;
    return undo.Kept(RevalidateDefaultSpec());
}

HRESULT Ext::SetBuildMode(KVRWFXSymbolicGroupResultBuildMode iMode)
{
    return WriteAndRevalidate(buildMode_, iMode);
}

HRESULT Ext::GetBuildMode(KVRWFXSymbolicGroupResultBuildMode& oMode)
{
    return ReadEnum(Group(), buildMode_, KVRWFXSymbolicGroupResult_BuildMode_Default, oMode);
}

HRESULT Ext::SetResultDimension(KVRWFXSymbolicGroupResultResultDimension iDimension)
{
    return WriteAndRevalidate(resultDimension_, iDimension);
}

HRESULT Ext::GetResultDimension(KVRWFXSymbolicGroupResultResultDimension& oDimension)
{
    return ReadEnum(Group(), resultDimension_, KVRWFXSymbolicGroupResult_ResultDimension_Undefined,
                    oDimension);
}

HRESULT Ext::SetFilter(const KVRUnicodeString& iFilter)
{
    return KVRWFXKeyToolKit::SetAttrString(Group(), filter_, iFilter);
}

HRESULT Ext::GetFilter(KVRUnicodeString& oFilter)
{
    oFilter = "";
    return KVRWFXKeyToolKit::GetAttrString(Group(), filter_, oFilter);
}

// A plain write: this mode is a separate attribute from the build mode and takes no part in the
// check of the default geometry.
HRESULT Ext::SetMode(int iMode) { return KVRWFXKeyToolKit::SetAttrInteger(Group(), mode_, iMode); }

HRESULT Ext::GetMode(int& oMode)
{
    oMode = 0;
    return KVRWFXKeyToolKit::GetAttrInteger(Group(), mode_, oMode);
}

HRESULT Ext::GetInternalStatus(int& oStatus)
{
    oStatus = 0;
    return KVRWFXKeyToolKit::GetAttrInteger(Group(), internalStatus_, oStatus);
}

HRESULT Ext::SetInternalVisibility(const int& iVisibility)
{
    return KVRWFXKeyToolKit::SetAttrInteger(Group(), KVRUnicodeString("InternalVisibility"), iVisibility);
}

// Only the two visibilities the group knows are reported.
HRESULT Ext::GetInternalVisibility(int& oVisibility)
{
    oVisibility = 0;
    int stored = 0;
    const HRESULT hr =
        KVRWFXKeyToolKit::GetAttrInteger(Group(), KVRUnicodeString("InternalVisibility"), stored);
    if (FAILED(hr)) return hr;
    // Any other stored number, such as 3, leaves 0 while the result still reports a successful
    // read, so 0 does not mean that the attribute is missing.
    if (stored == 1 || stored == 2) oVisibility = stored;
    return hr;
}
