/*
 * Gives a feature two thickness parameters and an orientation, kept in attributes that are looked
 * up by name. The getters only look an attribute up, while the setters add a missing one under an
 * Undo that removes it again if the write fails. The numbered methods merely choose the name and,
 * for values, the getter and setter pair, then share one private method per task. Writing a value
 * goes through that pair, so a literal attached this way is levelled and published like a
 * parameter given by the caller.
 */
#include "KVRWFXThicknessExt.h"

#include "KVRIParmPublisher.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXThicknessExt, KVRIWFXThickness, TypeOfClass_CodeExtension,
                        KVRIWFXThickness::MetaObject(), "WFXGeom", "Fillet")
KVRPYL_BOA_CREATOR(KVRIWFXThickness, KVRWFXThicknessExt)

namespace {

constexpr const char* kThickness1 = "Thickness1";
constexpr const char* kThickness2 = "Thickness2";
constexpr KVRPylDynamicAttr::Spec kOrientation{"ThicknessOrientation", tk_integer, 1};
// Never had an orientation: what the getter answers, and what inversion turns into +1.
constexpr int kNoOrientation = 2;
constexpr int kPublishedAccessLevel = 4;

KVRPylDynamicAttr::Spec ThicknessSpec(const char* name) { return {name, tk_specobject, 1}; }

KVRISpecObject_var FeatureOf(const KVRBaseUnknown* ext)
{
    return KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(ext));
}

} // namespace

// --- thickness parameters ---

HRESULT KVRWFXThicknessExt::GetThickness(const char* name, KVRIKpvParm_var& oThickness)
{
    // S_OK tells only that the attribute exists: one that is empty, or holds something other than
    // a parameter, gives S_OK with a null oThickness.
    oThickness = nullptr;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::Find(access.get(), name);
    if (!key) return E_FAIL;
    // The object read comes with a reference of its own; Adopt takes it over, so it is released on
    // return.
    const auto held = KVRISpecObject_var::Adopt(access->GetSpecObject(key.get(), 0));
    oThickness = KVRPylAttr::Query<KVRIKpvParm>(held.get());
    return S_OK;
}

HRESULT KVRWFXThicknessExt::GetThicknessValue(const char* name, double& oValue)
{
    KVRIKpvParm_var thickness;
    // The pointer is tested instead of the result, because GetThickness may succeed with nothing
    // in hand. On each failure path oValue keeps what the caller put there.
    GetThickness(name, thickness);
    if (!thickness) return E_FAIL;
    const KVRIParmValue_var value = thickness->GetValueObject();
    if (!value) return E_FAIL;
    oValue = value->ToReal();
    return S_OK;
}

// Levelling and publishing come after the write has stood: a refused write leaves nothing published
// that no attribute holds, and no attribute added for it.
HRESULT KVRWFXThicknessExt::SetThickness(const char* name, const KVRIKpvParm_var& iThickness)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    // Has to exist before FindOrAdd, which records in it an attribute that had to be added.
    KVRPylAttr::Undo undo;
    const KVRISpecObject_var feature = FeatureOf(this);
    const KVRISpecAttrKey_var key =
        KVRPylDynamicAttr::FindOrAdd(access.get(), feature, ThicknessSpec(name), &undo);
    if (!key) return E_FAIL;
    // Read before the write, since afterwards the attribute would show the new parameter and the
    // first one could not be told from a replacement.
    const auto held = KVRISpecObject_var::Adopt(access->GetSpecObject(key.get(), 0));
    const bool heldParameter = static_cast<bool>(KVRPylAttr::Query<KVRIKpvParm>(held.get()));
    const KVRISpecObject_var written = KVRPylAttr::Query<KVRISpecObject>(iThickness.get());
    const HRESULT hr = access->SetSpecObject(key.get(), written.get(), 0);
    // Leaving without Keep lets the Undo take back an attribute added above.
    if (FAILED(hr)) return hr;
    undo.Keep();
    // Only the step from no parameter to a parameter levels and publishes. Replacing one parameter
    // by another leaves both steps out, and a null iThickness has nothing to publish.
    if (!heldParameter && iThickness) {
        iThickness->SetAccessLevel(kPublishedAccessLevel);
        if (const auto publisher = KVRPylAttr::Query<KVRIParmPublisher>(feature.get()))
            KVRKpvSharedServices::AppendElement(publisher, iThickness);
    }
    return hr;
}

// A value with nothing to hold it (no parameter, no literal made, or a literal the write refused)
// is no success.
HRESULT KVRWFXThicknessExt::SetThicknessValue(const char* name,
                                              HRESULT (KVRWFXThicknessExt::*get)(KVRIKpvParm_var&),
                                              HRESULT (KVRWFXThicknessExt::*set)(KVRIKpvParm_var),
                                              double iValue)
{
    if (!FeatureOf(this)) return E_FAIL;
    const HRESULT hr = KVRPylAttr::SetValue(this, get, set, iValue, KVRPylAttr::ValueWrite::SetValue,
                                            KVRPylAttr::LiteralKind::Coordinate, name);
    if (FAILED(hr)) return hr;
    // Read back through the getter, because the helper's success does not prove that a parameter
    // now holds the value; a null one turns the result into E_FAIL.
    KVRIKpvParm_var held;
    (this->*get)(held);
    return held ? hr : E_FAIL;
}

HRESULT KVRWFXThicknessExt::GetThickness1Value(double& oValue)
{
    return GetThicknessValue(kThickness1, oValue);
}
HRESULT KVRWFXThicknessExt::GetThickness1(KVRIKpvParm_var& oThickness)
{
    return GetThickness(kThickness1, oThickness);
}
HRESULT KVRWFXThicknessExt::GetThickness2Value(double& oValue)
{
    return GetThicknessValue(kThickness2, oValue);
}
HRESULT KVRWFXThicknessExt::GetThickness2(KVRIKpvParm_var& oThickness)
{
    return GetThickness(kThickness2, oThickness);
}
HRESULT KVRWFXThicknessExt::SetThickness1(KVRIKpvParm_var iThickness)
{
    return SetThickness(kThickness1, iThickness);
}
HRESULT KVRWFXThicknessExt::SetThickness2(KVRIKpvParm_var iThickness)
{
    return SetThickness(kThickness2, iThickness);
}
HRESULT KVRWFXThicknessExt::SetThickness1Value(double iValue)
{
    return SetThicknessValue(kThickness1, &KVRWFXThicknessExt::GetThickness1,
                             &KVRWFXThicknessExt::SetThickness1, iValue);
}
HRESULT KVRWFXThicknessExt::SetThickness2Value(double iValue)
{
    return SetThicknessValue(kThickness2, &KVRWFXThicknessExt::GetThickness2,
                             &KVRWFXThicknessExt::SetThickness2, iValue);
}

// --- orientation ---

// Anything stored but -1 reads +1; a feature that never had an orientation reads 2 with E_FAIL.
HRESULT KVRWFXThicknessExt::GetThicknessOrientation(int& oOrientation)
{
    oOrientation = kNoOrientation;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    const KVRISpecAttrKey_var key = KVRPylDynamicAttr::Find(access.get(), kOrientation.name);
    if (!key) return E_FAIL;
    // A stored 0 or 7 reads +1 just as a stored 1 does, so callers need to handle only -1, +1 and
    // the 2 that comes with E_FAIL.
    oOrientation = access->GetInteger(key.get(), 0) == -1 ? -1 : 1;
    return S_OK;
}

// Written every time, -1 or +1; a refused write takes back the attribute added for it.
HRESULT KVRWFXThicknessExt::SetThicknessOrientation(int iOrientation)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this);
    if (!access) return E_FAIL;
    KVRPylAttr::Undo undo;
    const KVRISpecAttrKey_var key =
        KVRPylDynamicAttr::FindOrAdd(access.get(), FeatureOf(this), kOrientation, &undo);
    if (!key) return E_FAIL;
    // The same folding as in the getter: writing back the 2 that stands for "no orientation"
    // stores +1.
    return undo.Kept(access->SetInteger(key.get(), iOrientation == -1 ? -1 : 1, 0));
}

// Only +1 inverts to -1: the 2 of a feature without an orientation becomes +1.
HRESULT KVRWFXThicknessExt::InvertThicknessOrientation()
{
    int orientation = kNoOrientation;
    // The result can be ignored, as a failed read leaves 2, which takes the +1 branch. Inverting
    // such a feature twice goes from 2 to +1 and then to -1.
    GetThicknessOrientation(orientation);
    return SetThicknessOrientation(orientation == 1 ? -1 : 1);
}
