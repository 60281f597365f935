// The loft's start and end conditions, addressed through the first or last section.
#include "KVRPylAttrUndo.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXLoftExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
// Stored once a tangent has been set explicitly, and also what GetComputeTangents reports for
// every value but 1.
constexpr int kNotComputed = 2;

// The keys of one end's data, gathered so that a method picks the end once and then runs the same
// code for start and end.
struct EndKeys {
    Key tangent, continuity, face, computeTang;
};
const EndKeys kStartKeys{kStartTangent, kStartContinuity, kStartFace, kStartComputeTang};
const EndKeys kEndKeys{kEndTangent, kEndContinuity, kEndFace, kEndComputeTang};

// Null stands for a section that addresses no end. Of three listed sections, the first gives the
// start keys, the third the end keys and the second null; a lone section counts as the start.
const EndKeys* KeysOf(End end)
{
    switch (end) {
    case End::Start:
        return &kStartKeys;
    case End::End:
        return &kEndKeys;
    case End::Neither:
        break;
    }
    return nullptr;
}
} // namespace

HRESULT Ext::SetSectionTangent(KVRISpecObject_var iSection, KVRISpecObject_var iTangent)
{
    return SetSectionTangent(iSection, iTangent, 1);
}

// The tangent, its continuity and the compute-tangent value change together or not at all. A
// section of neither end has no compute-tangent value to take: a null tangent there changes nothing.
HRESULT Ext::SetSectionTangent(const KVRISpecObject_var& iSection, const KVRISpecObject_var& iTangent,
                               const int& iContinuity)
{
    const EndKeys* keys = iSection ? KeysOf(IdentityOf(this, iSection)) : nullptr;
    // Takes back what was saved in it when the method returns without keeping it, which is why the
    // failing returns below need no cleanup of their own.
    Undo undo;
    if (iSection && iTangent) {
        const KVRISpecAttrAccess_var access = Access(this);
        // The checks that write nothing come first, so that a refusal here leaves both the loft
        // and the tangent's sketch untouched.
        if (!access || !keys || !keys->tangent.Resolve(access.get())) return E_FAIL;
        AbsorbSketch(this, iTangent);
        // Each key is saved before it is written; saved later, the new value would be recorded as
        // the old one.
        undo.Save(this, keys->tangent, Held::Feature);
        undo.Save(this, keys->continuity, Held::Integer);
        if (FAILED(SetFeature(this, keys->tangent, iTangent))) return E_FAIL;
        if (FAILED(SetInteger(this, keys->continuity, iContinuity))) return E_FAIL;
    }
    if (!keys) return undo.Kept(S_OK);
    // An end section with a null tangent also arrives here: its stored tangent and continuity
    // stay, and the compute-tangent value alone becomes 2.
    undo.Save(this, keys->computeTang, Held::Integer);
    if (const HRESULT hr = SetSectionComputeTangent(iSection, kNotComputed); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

HRESULT Ext::ClearSectionTangent(const KVRISpecObject_var& iSection)
{
    if (!iSection) return S_OK;
    const EndKeys* keys = KeysOf(IdentityOf(this, iSection));
    const KVRISpecAttrAccess_var access = Access(this);
    if (!keys || !access) return E_FAIL;
    KVRISpecAttrKey* kt = keys->tangent.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!kt || !set) return E_FAIL;
    KVRISpecAttrKey* kc = keys->continuity.Resolve(access.get());
    // A continuity that cannot be cleared keeps its tangent.
    Undo undo;
    undo.Save(this, keys->tangent, Held::Feature);
    if (FAILED(set->ClearValue(kt))) return E_FAIL;
    // A continuity key that does not resolve is no failure: clearing the tangent was then the
    // whole edit.
    if (!kc) return undo.Kept(S_OK);
    // Kept passes its argument through and keeps the edit when that is a success, so a refused
    // clear brings the tangent back.
    return undo.Kept(set->ClearValue(kc));
}

HRESULT Ext::RemoveSectionTangent(KVRISpecObject_var iSection) { return ClearSectionTangent(iSection); }

// A null section is accepted and changes nothing, while a section between the ends is refused. The
// value is stored as given, without a range check.
HRESULT Ext::SetSectionComputeTangent(KVRISpecObject_var iSection, int iValue)
{
    if (!iSection) return S_OK;
    const EndKeys* keys = KeysOf(IdentityOf(this, iSection));
    if (!keys) return E_FAIL;
    return SetInteger(this, keys->computeTang, iValue);
}

HRESULT Ext::GetComputeTangents(int& oStart, int& oEnd)
{
    // Only 1 says "computed from the face"; anything else, stored or not, reads as 2.
    const auto read = [this](const Key& key) {
        int value = kNotComputed;
        GetInteger(this, key, value, Keeps());
        return value == 1 ? 1 : kNotComputed;
    };
    oStart = read(kStartComputeTang);
    oEnd = read(kEndComputeTang);
    return S_OK;
}

HRESULT Ext::GetFaces(KVRISpecObject_var& oStartFace, KVRISpecObject_var& oEndFace)
{
    // Each face is read on its own and the results are dropped, so a loft without faces still
    // answers S_OK.
    GetFeature(this, kStartFace, oStartFace);
    GetFeature(this, kEndFace, oEndFace);
    return S_OK;
}

HRESULT Ext::SetSectionFace(KVRISpecObject_var iSection, KVRISpecObject_var iFace)
{
    if (!iSection) return S_OK;
    const EndKeys* keys = KeysOf(IdentityOf(this, iSection));
    if (!keys) return E_FAIL;
    return SetFeature(this, keys->face, iFace);
}

HRESULT Ext::RemoveSectionFace(KVRISpecObject_var iSection)
{
    if (!iSection) return S_OK;
    const EndKeys* keys = KeysOf(IdentityOf(this, iSection));
    const KVRISpecAttrAccess_var access = Access(this);
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!keys || !access || !set) return E_FAIL;
    KVRISpecAttrKey* k = keys->face.Resolve(access.get());
    if (!k) return E_FAIL;
    // The attribute is cleared, not set to null, and the tangent, continuity and compute-tangent
    // value of that end stay.
    return SUCCEEDED(set->ClearValue(k)) ? S_OK : E_FAIL;
}

HRESULT Ext::GetSectionFace(KVRISpecObject_var iSection, KVRISpecObject_var& oFace)
{
    // Reset first, so that the caller's earlier face does not survive the returns that come before
    // the getter.
    oFace = nullptr;
    if (!iSection) return S_OK;
    const EndKeys* keys = KeysOf(IdentityOf(this, iSection));
    if (!keys) return E_FAIL;
    return GetFeature(this, keys->face, oFace);
}
