/*
 * Reads and writes a tweak face's inputs as attributes of the extended feature. Most getters and
 * setters touch one attribute and stand alone; SetMode and SetTransfoMode start an edit that
 * reaches several. Each opens one Undo and hands it down through the private helpers, which save
 * an attribute before writing it and stop at the first failure. Kept, called by the outermost
 * method, settles the whole edit by the final result. A mode switch runs the transformation switch
 * inside its own edit, so both stand or fall together.
 */
#include "KVRPylTweakFaceExt.h"

#include "KVRIDimProvider.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrDirection.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylIndustryContextExt.h"

KVRPYL_DEFINE_EXTENSION(KVRPylTweakFaceExt, KVRIWFXTweakFace, TypeOfClass_CodeExtension,
                        KVRIWFXTweakFace::MetaObject(), "WFXTweakFace")
KVRPYL_BOA_CREATOR(KVRIWFXTweakFace, KVRPylTweakFaceExt)

using namespace KVRPylAttr;
using Ext = KVRPylTweakFaceExt;

namespace {
const Key kElements = WFX_KEY(TweakFace, Elements);
const Key kSubstitute = WFX_KEY(TweakFace, Substitute);
const Key kMode = WFX_KEY(TweakFace, Mode);
const Key kTransfoMode = WFX_KEY(TweakFace, TransfoMode);
const Key kOffset = WFX_KEY(TweakFace, Offset);
const Key kTranslateDir = WFX_KEY(TweakFace, TranslateDir);
const Key kLength = WFX_KEY(TweakFace, Length);
const Key kRotateAxis = WFX_KEY(TweakFace, RotateAxis);
const Key kAngle = WFX_KEY(TweakFace, Angle);
const Key kReferenceAxis = WFX_KEY(TweakFace, ReferenceAxis);
const Key kTargetAxis = WFX_KEY(TweakFace, TargetAxis);
const Key kIndustryType = WFX_KEY(TweakFace, IndustryType);

// Two separate number ranges: the first two constants are modes, the other three transformation
// kinds. The value 2 is therefore kTransformation in kMode but kRotation in kTransfoMode. Kind 0,
// which has no constant, means no transformation.
constexpr int kTransformation = 2;
constexpr int kOffsetMode = 3;
constexpr int kTranslation = 1;
constexpr int kRotation = 2;
constexpr int kAxisToAxis = 3;

// The face list's methods all need the access, the attribute set and the key.
template <class Edit> HRESULT OnElements(const Ext* ext, Edit edit)
{
    // The list frame lives until the edit returns, so the raw set and key it hands over must not
    // be kept beyond the lambda.
    const ListFrame list = ReachList(ext, kElements);
    if (!list || !list.key) return E_FAIL;
    return edit(list.set.get(), list.key);
}

// The container's dimension provider, when it has one, hears of the parameter about to go.
void TellReplaced(const Ext* ext, const KVRIKpvParm_var& replaced)
{
    // Telling the provider has no result: without a feature or a provider the replacement goes on
    // unannounced.
    const KVRISpecObject_var feature(Feature(ext));
    if (!feature) return;
    const KVRBaseUnknown_var container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
    if (const KVRIDimProvider_var provider = Query<KVRIDimProvider>(container.get()))
        provider->ParameterReplaced(feature, replaced);
}
} // namespace

// --- the faces ---

HRESULT Ext::AddElement(const KVRISpecObject_var& iFace)
{
    return OnElements(
        this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) { return set->SetSpecObject(k, iFace, 0); });
}

// Position 0 empties the list; any other goes to the store as it is.
HRESULT Ext::RemoveElement(int iPosition)
{
    // SwitchMode relies on the 0 case to drop the faces.
    return OnElements(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return iPosition == 0 ? set->RemoveAllValues(k) : set->RemoveValueAt(k, iPosition);
    });
}

HRESULT Ext::GetNbElements(int& oCount)
{
    // Zeroed before the list is reached, so a failed call still gives a defined count.
    oCount = 0;
    return OnElements(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        oCount = set->GetValueCount(k);
        return S_OK;
    });
}

HRESULT Ext::GetElements(KVRVqtBaseVector& oFaces) { return AppendToVector(this, kElements, oFaces); }

HRESULT Ext::ReplaceElement(int iPosition, const KVRISpecObject_var& iFace)
{
    return OnElements(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->ReplaceValueAt(k, iFace, iPosition);
    });
}

HRESULT Ext::GetElement(int iPosition, KVRISpecObject_var& oFace)
{
    // Emptied first, so an unreachable list leaves null here, unlike the getters below that use
    // Keeps().
    oFace = nullptr;
    return OnElements(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        // S_OK says only that the list was reached; the caller has to test the handle to know
        // whether there is a face.
        oFace = set->GetSpecObject(k, iPosition);
        return S_OK;
    });
}

// --- plain inputs ---

HRESULT Ext::GetMode(int& oMode) { return GetInteger(this, kMode, oMode, EFailUnlessRead()); }
HRESULT Ext::GetTransfoMode(int& oKind) { return GetInteger(this, kTransfoMode, oKind, EFailUnlessRead()); }

HRESULT Ext::SetSubstitute(const KVRISpecObject_var& iSubstitute)
{
    return SetFeature(this, kSubstitute, iSubstitute);
}
HRESULT Ext::GetSubstitute(KVRISpecObject_var& oSubstitute)
{
    // Keeps() leaves the caller's handle as it was when nothing is read, so a handle reused from
    // an earlier call can still hold the earlier feature.
    return GetFeature(this, kSubstitute, oSubstitute, Keeps());
}
HRESULT Ext::SetReferenceAxis(const KVRISpecObject_var& iAxis)
{
    return SetFeature(this, kReferenceAxis, iAxis);
}
HRESULT Ext::GetReferenceAxis(KVRISpecObject_var& oAxis)
{
    return GetFeature(this, kReferenceAxis, oAxis, Keeps());
}
HRESULT Ext::SetTargetAxis(const KVRISpecObject_var& iAxis) { return SetFeature(this, kTargetAxis, iAxis); }
HRESULT Ext::GetTargetAxis(KVRISpecObject_var& oAxis)
{
    return GetFeature(this, kTargetAxis, oAxis, Keeps());
}
HRESULT Ext::SetRotateAxis(const KVRISpecObject_var& iAxis) { return SetFeature(this, kRotateAxis, iAxis); }
HRESULT Ext::GetRotateAxis(KVRISpecObject_var& oAxis)
{
    return GetFeature(this, kRotateAxis, oAxis, Keeps());
}

HRESULT Ext::GetTranslateDir(KVRIWFXDirection_var& oDirection)
{
    return GetDirection(this, kTranslateDir, oDirection);
}
// These three share the Getter signature, which lets ReplaceParameter read the parameter in place
// through a member pointer.
HRESULT Ext::GetLength(KVRIKpvParm_var& oLength) { return GetFeatureInFrame(this, kLength, oLength); }
HRESULT Ext::GetAngle(KVRIKpvParm_var& oAngle) { return GetFeatureInFrame(this, kAngle, oAngle); }
HRESULT Ext::GetOffset(KVRIKpvParm_var& oOffset) { return GetFeatureInFrame(this, kOffset, oOffset); }

HRESULT Ext::SetIndustryType(int iType) { return SetInteger(this, kIndustryType, iType); }
HRESULT Ext::GetTweakFaceIndustryType(int& oType)
{
    KVRSurfacicIndustryType type = KVRSurfacicIndustryType_Undefined;
    const HRESULT hr = KVRPylIndustryContext::GetIndustryType(this, kIndustryType, type);
    // Written even when the read failed, so the caller's former value does not survive the call.
    oType = static_cast<int>(type);
    return hr;
}

// --- the created inputs ---

HRESULT Ext::SetOffset(const KVRIKpvParm_var& iOffset)
{
    // Called alone, this setter is an edit of its own. The switches call ReplaceParameter with
    // their own Undo instead, because a write kept here could no longer go back when a later step
    // of theirs fails.
    Undo undo;
    return undo.Kept(ReplaceParameter(kOffset, &Ext::GetOffset, iOffset, undo));
}
HRESULT Ext::SetLength(const KVRIKpvParm_var& iLength)
{
    Undo undo;
    return undo.Kept(ReplaceParameter(kLength, &Ext::GetLength, iLength, undo));
}
HRESULT Ext::SetAngle(const KVRIKpvParm_var& iAngle)
{
    Undo undo;
    return undo.Kept(ReplaceParameter(kAngle, &Ext::GetAngle, iAngle, undo));
}
HRESULT Ext::SetTranslateDir(const KVRIWFXDirection_var& iDirection)
{
    return SetDirection(this, kTranslateDir, iDirection);
}

// The provider hears of the parameter in place, also when the one given is that very parameter or
// none, but only once the write can be reached: a replacement that cannot happen is not announced.
HRESULT Ext::ReplaceParameter(const Key& key, Getter current, const KVRIKpvParm_var& parameter, Undo& undo)
{
    if (!Access(this) || !AttrSet(this)) return E_FAIL;
    KVRIKpvParm_var replaced;
    if (SUCCEEDED((this->*current)(replaced)) && replaced) TellReplaced(this, replaced);
    // Saved before the write, so a refusal here or in a later step of the same edit can bring the
    // former parameter back.
    undo.Save(this, key, Held::Feature);
    return SetParameter(this, key, parameter);
}

// A literal the edit cannot keep is deleted once its attribute holds what it held before.
HRESULT Ext::CreateParameter(const Key& key, Getter current, LiteralKind kind, Undo& undo)
{
    const KVRIKpvParm_var literal = CreateLiteral(this, 0.0, kind, key.name);
    // No literal is not a failure: the switch goes through and the input simply has no default.
    if (!literal) return S_OK;
    // Registered before ReplaceParameter saves the attribute. Undoing runs last step first, so the
    // attribute lets go of the literal before DeleteIfUnused looks at it.
    undo.Then([literal] { DeleteIfUnused(literal); });
    return ReplaceParameter(key, current, literal, undo);
}

HRESULT Ext::CreateTranslateDir(Undo& undo)
{
    const KVRIWFXFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXFactory(KVRBaseUnknown_var(Feature(this)));
    if (!factory) return S_OK;
    const KVRIWFXDirection_var direction = factory->CreateDirection(nullptr);
    if (!direction) return S_OK;
    // Same order as for a literal: the direction is noted before the attribute is saved, so on a
    // rollback the attribute is restored before the new direction goes.
    undo.Made(KVRISpecObject_var(direction));
    undo.Save(this, kTranslateDir, Held::Feature);
    return SetTranslateDir(direction);
}

HRESULT Ext::Clear(const Key& key, Undo& undo)
{
    // Only for inputs that are not parameters: the dimension provider hears nothing from here.
    // Parameters are cleared by ReplaceParameter with null, which tells it.
    undo.Save(this, key, Held::Feature);
    return SetFeature(this, key, KVRISpecObject_var());
}

// --- the switches ---

HRESULT Ext::SetMode(int iMode)
{
    // The read's result is ignored; 0 stands as the current mode when GetMode leaves the variable
    // untouched.
    int current = 0;
    GetMode(current);
    // Setting the mode already in place is no reset: its inputs keep their values.
    if (iMode == current) return S_OK;
    Undo undo;
    return undo.Kept(SwitchMode(iMode, undo));
}

HRESULT Ext::SetTransfoMode(int iKind)
{
    // No comparison here, since SwitchTransfoMode makes it for SwitchMode's calls too.
    Undo undo;
    return undo.Kept(SwitchTransfoMode(iKind, undo));
}

HRESULT Ext::SwitchMode(int mode, Undo& undo)
{
    {
        // The block ends the frame before the steps below, which reach the attributes on their
        // own.
        const Frame frame(this);
        if (!frame.access) return E_FAIL;
        undo.Save(this, kMode, Held::Integer);
        if (const HRESULT hr = SetInteger(frame, kMode, mode); FAILED(hr)) return hr;
    }
    HRESULT hr = S_OK;
    switch (mode) {
    case 1:
    case 4: // the two that keep the substitute
        // RemoveElement saves nothing itself, so the whole face list is saved here before it is
        // emptied.
        undo.Save(this, kElements, Held::Features);
        if (FAILED(hr = RemoveElement(0))) return hr;
        if (FAILED(hr = ReplaceParameter(kOffset, &Ext::GetOffset, nullptr, undo))) return hr;
        return SwitchTransfoMode(0, undo);
    case kTransformation:
        if (FAILED(hr = Clear(kSubstitute, undo))) return hr;
        if (FAILED(hr = ReplaceParameter(kOffset, &Ext::GetOffset, nullptr, undo))) return hr;
        // Going from mode 3 to 2 clears the substitute, announces and clears the offset, and moves
        // the kind from 0 to 3; the faces stay.
        return SwitchTransfoMode(kAxisToAxis, undo);
    case kOffsetMode: {
        if (FAILED(hr = Clear(kSubstitute, undo))) return hr;
        if (FAILED(hr = SwitchTransfoMode(0, undo))) return hr;
        KVRIKpvParm_var offset;
        GetOffset(offset);
        if (offset) return S_OK; // an offset in place keeps its value
        return CreateParameter(kOffset, &Ext::GetOffset, LiteralKind::Length, undo);
    }
    default:
        // A mode not listed above, such as 5, is stored and no other input is touched.
        return S_OK;
    }
}

HRESULT Ext::SwitchTransfoMode(int kind, Undo& undo)
{
    int current = 0;
    GetTransfoMode(current);
    // An unchanged kind keeps its inputs. Going from mode 3 to 1 with kind 0 in place ends here.
    if (kind == current) return S_OK;
    {
        const Frame frame(this);
        if (!frame.access) return E_FAIL;
        undo.Save(this, kTransfoMode, Held::Integer);
        if (const HRESULT hr = SetInteger(frame, kTransfoMode, kind); FAILED(hr)) return hr;
    }
    HRESULT hr = S_OK;
    // All six inputs are cleared whatever the former kind was, so no pair of kinds needs its own
    // rule. From 1 to 2, the length and direction go and a new angle of 0.0 is made below.
    if (FAILED(hr = Clear(kReferenceAxis, undo))) return hr;
    if (FAILED(hr = Clear(kTargetAxis, undo))) return hr;
    if (FAILED(hr = Clear(kTranslateDir, undo))) return hr;
    if (FAILED(hr = ReplaceParameter(kLength, &Ext::GetLength, nullptr, undo))) return hr;
    if (FAILED(hr = Clear(kRotateAxis, undo))) return hr;
    if (FAILED(hr = ReplaceParameter(kAngle, &Ext::GetAngle, nullptr, undo))) return hr;
    if (kind == kTranslation) {
        // The length was cleared above, so this finds none in place and the provider is not told a
        // second time.
        if (FAILED(hr = CreateParameter(kLength, &Ext::GetLength, LiteralKind::Length, undo))) return hr;
        return CreateTranslateDir(undo);
    }
    if (kind == kRotation) return CreateParameter(kAngle, &Ext::GetAngle, LiteralKind::Angle, undo);
    return S_OK; // no kind, or axis to axis: its two axes come from the caller
}
