/*
 * Serves the segment profile's inputs by reading and writing attributes on the sweep's type
 * object, which is looked up again in each call. Simple inputs pass a key to the shared Kind
 * helpers; the angle and the lengths pass through the Law helpers, steered by two descriptors
 * built at load time. The length definitions, the draft mode, the paired draft lists and the trim
 * flags have their own logic here. Where such an edit spans several attributes, the old values are
 * saved in a Kind::Undo first and come back unless the whole edit succeeds.
 */
#include "KVRWFXSweepSegmentExt.h"

#include "KVRPylSweepKind.h"
#include "KVRPylSweepLawInput.h"

#include <memory>

// The extension is tied to the WFXSweep type and not to the segment kind, so getting this
// interface from a sweep does not show that it is a segment sweep; the kind code does.
KVRPYL_DEFINE_EXTENSION(KVRWFXSweepSegmentExt, KVRIWFXSweepSegment, TypeOfClass_CodeExtension,
                        KVRIWFXSweepSegment::MetaObject(), "WFXSweep")
KVRPYL_BOA_CREATOR(KVRIWFXSweepSegment, KVRWFXSweepSegmentExt)

namespace Kind = KVRPylSweepKind;
using Kind::Key;
using Kind::Option;
using Kind::Reach;
using Kind::RelimiterKeys;
using Kind::WriteClass;
namespace Law = KVRPylSweepLawInput;
using Ext = KVRWFXSweepSegmentExt;
using KVRPylAttr::StoredMagnitude;

namespace {
// A key names an attribute and is resolved against the object at hand when it is used, so one
// constant serves all sweeps.
const Key kGuideCrv = WFX_KEY(SweepSegment, GuideCrv);
const Key kGuideSurf = WFX_KEY(SweepSegment, GuideSurf);
const Key kSpine = WFX_KEY(SweepSegment, Spine);
// Each element is followed by its own inversion flag. All four entries are keys, so two exchanged
// ones would still compile and pair a flag with the wrong element.
const RelimiterKeys kRelimiters = {WFX_KEY(SweepSegment, RelimElem1), WFX_KEY(SweepSegment, RelimElemInv1),
                                   WFX_KEY(SweepSegment, RelimElem2), WFX_KEY(SweepSegment, RelimElemInv2)};
const Key kMode = WFX_KEY(SweepSegment, Mode);
const Key kChoice = WFX_KEY(SweepSegment, Choice);
const Key kFirstLengthDefType = WFX_KEY(SweepSegment, FirstLengthDefType);
const Key kFirstLengthDefElem = WFX_KEY(SweepSegment, FirstLengthDefElem);
const Key kSecondLengthDefType = WFX_KEY(SweepSegment, SecondLengthDefType);
const Key kSecondLengthDefElem = WFX_KEY(SweepSegment, SecondLengthDefElem);
const Key kDraftMode = WFX_KEY(SweepSegment, DraftMode);
const Key kDraftDirection = WFX_KEY(SweepSegment, DraftDirection);
const Key kDraftAngleLoc = WFX_KEY(SweepSegment, DraftAngleLoc);
const Key kDraftAngleVal = WFX_KEY(SweepSegment, DraftAngleVal);
const Key kSmoothActivity = WFX_KEY(SweepSegment, SmoothActivity);
const Key kSmoothAngle = WFX_KEY(SweepSegment, SmoothAngle);
const Key kDeviationActivity = WFX_KEY(SweepSegment, DeviationActivity);
const Key kGuideDeviation = WFX_KEY(SweepSegment, GuideDeviation);
const Key kTrim = WFX_KEY(SweepSegment, Trim);
const Key kCanonicalShapeDetection = WFX_KEY(SweepSegment, CanonicalShapeDetection);
const Key kContext = WFX_KEY(SweepSegment, Context);
const Key kSolutionNumber = WFX_KEY(SweepSegment, SolutionNumber);

// Setting this draft mode switches smoothing off.
constexpr int kDraftModeWithoutSmoothing = 2;

Law::Descriptor AngleDescriptor()
{
    // The angle has a single law, so only the first slot of the law, type and inversion pairs is
    // filled and the second holds an empty key.
    Law::Descriptor d = {
        WFX_KEY(SweepSegment, Angle),
        StoredMagnitude::Angle,
        Law::Shape::Single,
        {WFX_KEY(SweepSegment, AngularLaw), {}},
        {WFX_KEY(SweepSegment, AngularLawType), {}},
        {WFX_KEY(SweepSegment, AngularLawInv), {}},
    };
    d.valueNeedsStoredView = true;
    d.unsignedTypeTest = true;
    return d;
}
Law::Descriptor LengthDescriptor()
{
    // Both lengths share the one value list, Length, while law, type and inversion exist once per
    // length. The slots must line up: the first slot of all three belongs to the first length.
    Law::Descriptor d = {
        WFX_KEY(SweepSegment, Length),
        StoredMagnitude::Length,
        Law::Shape::Pair,
        {WFX_KEY(SweepSegment, FirstLengthLaw), WFX_KEY(SweepSegment, SecondLengthLaw)},
        {WFX_KEY(SweepSegment, FirstLengthLawType), WFX_KEY(SweepSegment, SecondLengthLawType)},
        {WFX_KEY(SweepSegment, FirstLengthLawInv), WFX_KEY(SweepSegment, SecondLengthLawInv)},
    };
    d.fallback = Law::Position1Fallback::WhenGiven;
    d.activitySearch = true;
    d.valueNeedsStoredView = true;
    return d;
}
// Objects in one source file are initialised in the order they are defined. The keys must
// therefore stand above the descriptors, and the descriptors above the inputs built from them;
// moved up, an input would be made from a descriptor that does not exist yet.
const Law::Descriptor kAngleInput = AngleDescriptor();
const Law::Descriptor kLengthInput = LengthDescriptor();
const Law::Input kAngle{kAngleInput};
const Law::Input kLengths{kLengthInput};

// The value type is deduced from the getter, so a setter names only its getter and key: GetMode
// with kMode gives an Option for int. Getter and key must belong to the same attribute.
template <class T>
Option<Ext, T> OptionOf(HRESULT (Ext::*getter)(T&), const Key& key, bool keyMustResolve = false)
{
    return {getter, key, keyMustResolve};
}

// --- trim: two flags in one code ---
constexpr int PackTrim(int first, int second)
{
    // One flag outside 0 and 1 makes the whole code 0, not just its own part: 1 and 5 give 0.
    // Valid flags give 0 to 3, so 0 and 1 give 2, and 1 and 1 give 3.
    if ((first != 0 && first != 1) || (second != 0 && second != 1)) return 0;
    return first + 2 * second;
}

// --- length definitions: a code and an element ---
struct LengthDefKeys {
    // Held by reference, so only keys that live as long as this struct may be bound here; the
    // constants above do.
    const Key& code;
    const Key& element;
};
const LengthDefKeys kFirstLengthDef{kFirstLengthDefType, kFirstLengthDefElem};
const LengthDefKeys kSecondLengthDef{kSecondLengthDefType, kSecondLengthDefElem};

HRESULT GetLengthDef(const Ext* ext, const LengthDefKeys& keys, int& code, KVRISpecObject_var& element)
{
    // Reset before anything can fail, so the caller sees 0 and null and not old values when there
    // is no type object.
    code = 0;
    element = nullptr;
    const KVRISpecObject_var sub = Kind::TypeObject(ext);
    if (!sub) return E_FAIL;
    // The result is not tested: S_OK from this function says only that a type object was found,
    // not that a code or an element is stored.
    Kind::GetIntegerOn(sub, keys.code, code);
    const Reach reach = Kind::ReachOn(sub, keys.element, false);
    if (reach.access && reach.access->IsValuated(reach.key))
        element = KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, 0));
    return S_OK;
}

HRESULT SetLengthDef(Ext* ext, const LengthDefKeys& keys, int code, const KVRISpecObject_var& element)
{
    int storedCode = 0;
    KVRISpecObject_var storedElement;
    // An unchanged definition is not written again. Elements are compared by pointer, so a
    // different object counts as a change even if it describes the same shape.
    if (SUCCEEDED(GetLengthDef(ext, keys, storedCode, storedElement)) && storedCode == code &&
        storedElement.get() == element.get())
        return S_OK;
    const KVRISpecObject_var sub = Kind::TypeObject(ext);
    if (!sub) return E_FAIL;
    Kind::Undo undo;
    // Only the code needs saving. The element is written last, so no later step can fail and call
    // for its old value.
    undo.SaveWithActivity(sub.get(), keys.code, Kind::Held::Integer);
    const HRESULT coded = Kind::SetIntegerOn(sub, keys.code, code, WriteClass::CompareBeforeWrite);
    if (FAILED(coded)) return coded;
    // A code without its element is no definition: a refused element takes the code back.
    return undo.Kept(Kind::SetFeature(ext, keys.element, element));
}

// --- the draft pair lists: every edit goes to the locations first, then to the angles ---
const Key* const kDraftLists[] = {&kDraftAngleLoc, &kDraftAngleVal};

// Both lists as they are before an edit, saved in `undo`.
void SaveDraft(Kind::Undo& undo, const KVRISpecObject_var& sub)
{
    for (const Key* list : kDraftLists)
        undo.SaveWithActivity(sub.get(), *list, Kind::Held::Features);
}

// One edit on both lists, each with a fresh reach, saved in `undo` first; a failed location edit
// leaves the angles as they were, and a failed angle edit has `undo` put the locations back, so a
// pair is edited whole or not at all.
template <class Edit> HRESULT EditDraftPair(const Ext* ext, Kind::Undo& undo, Edit edit)
{
    // This overload does not commit. The saved lists stay pending in the caller's undo, and the
    // caller must pass the result through Kept; otherwise even a successful edit is put back.
    const KVRISpecObject_var sub = Kind::TypeObject(ext);
    SaveDraft(undo, sub);
    HRESULT hr = E_FAIL;
    for (int list = 0; list < 2; ++list) {
        const Reach reach = Kind::ReachOn(sub, *kDraftLists[list], true);
        // A list that cannot be written, or whose key does not resolve, counts as a failed edit,
        // so the edit itself can use both pointers without testing them.
        hr = reach.set && reach.key ? edit(reach.set.get(), reach.key, list) : E_FAIL;
        if (FAILED(hr)) return hr;
    }
    return hr;
}
// The same as an edit of its own.
template <class Edit> HRESULT EditDraftPair(const Ext* ext, Edit edit)
{
    Kind::Undo undo;
    // The edit runs before Kept sees its result, so the saved lists are dropped on success and
    // restored on failure.
    return undo.Kept(EditDraftPair(ext, undo, edit));
}

int StoredCount(const KVRISpecObject_var& sub, const Key& key)
{
    const Reach reach = Kind::ReachOn(sub, key, false);
    // A list that cannot be reached counts as empty; the caller gets no separate error.
    return reach.access ? reach.access->GetValueCount(reach.key) : 0;
}
} // namespace

// --- guides, spine, relimiters ---
HRESULT Ext::GetGuideCrv(KVRISpecObject_var& o, int iPosition)
{
    return Kind::GetAt(this, kGuideCrv, iPosition, o);
}
// List positions start at 1, so the first guide is position 1; position 0 is not an entry.
HRESULT Ext::GetFirstGuide(KVRISpecObject_var& o) { return GetGuideCrv(o, 1); }
HRESULT Ext::SetGuideCrv(KVRISpecObject_var i, int iPosition)
{
    return Kind::SetAt(this, kGuideCrv, i, iPosition);
}
HRESULT Ext::SetFirstGuideCrv(KVRISpecObject_var i) { return Kind::SetFirst(this, kGuideCrv, i, true); }
HRESULT Ext::GetGuideCrvCount(int& o) { return Kind::GetCount(this, kGuideCrv, o, false); }
HRESULT Ext::RemoveAllGuideCrvs() { return Kind::RemoveAll(this, kGuideCrv); }
HRESULT Ext::GetGuideSurf(KVRISpecObject_var& o, int iPosition)
{
    return Kind::GetAt(this, kGuideSurf, iPosition, o);
}
HRESULT Ext::GetFirstGuideSurf(KVRISpecObject_var& o) { return GetGuideSurf(o, 1); }
HRESULT Ext::SetGuideSurf(KVRISpecObject_var i, int iPosition)
{
    return Kind::SetAt(this, kGuideSurf, i, iPosition);
}
HRESULT Ext::SetFirstGuideSurf(KVRISpecObject_var i) { return Kind::SetFirst(this, kGuideSurf, i, true); }
HRESULT Ext::GetGuideSurfCount(int& o) { return Kind::GetCount(this, kGuideSurf, o, false); }
HRESULT Ext::RemoveAllGuideSurfs() { return Kind::RemoveAll(this, kGuideSurf); }
HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return Kind::GetFeature(this, kSpine, o); }
HRESULT Ext::SetSpine(KVRISpecObject_var i) { return Kind::SetFeature(this, kSpine, i); }
HRESULT Ext::GetRelimiters(KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2,
                           unsigned char& oInv2)
{
    return Kind::GetRelimiters(this, kRelimiters, oElem1, oInv1, oElem2, oInv2);
}
HRESULT Ext::SetRelimiters(const KVRISpecObject_var& iElem1, unsigned char iInv1,
                           const KVRISpecObject_var& iElem2, unsigned char iInv2)
{
    return Kind::SetRelimiters(this, kRelimiters, iElem1, iInv1, iElem2, iInv2);
}

// --- mode and choice ---
HRESULT Ext::GetMode(int& o) { return Kind::GetInteger(this, kMode, o); }
HRESULT Ext::SetMode(int i)
{
    return Kind::SetOption(this, OptionOf(&Ext::GetMode, kMode), i, WriteClass::EarlyRead);
}
HRESULT Ext::GetChoiceNo(int& oC1, int& oC2, int& oC3)
{
    // The three-number and five-number forms work on the same Choice attribute, so they are two
    // views of one stored choice and a write through one also concerns readers of the other.
    return Kind::GetChoiceNo(this, kChoice, oC1, oC2, oC3);
}
HRESULT Ext::SetChoiceNo(int iC1, int iC2, int iC3)
{
    return Kind::SetChoiceNo(this, kChoice, iC1, iC2, iC3);
}
HRESULT Ext::GetChoiceNo5(int& oC1, int& oC2, int& oC3, int& oC4, int& oC5)
{
    return Kind::GetChoiceNo5(this, kChoice, oC1, oC2, oC3, oC4, oC5);
}
HRESULT Ext::SetChoiceNo5(int iC1, int iC2, int iC3, int iC4, int iC5)
{
    return Kind::SetChoiceNo5(this, kChoice, iC1, iC2, iC3, iC4, iC5);
}

// --- angle: a single law ---
HRESULT Ext::GetAngle(KVRIKpvParm_var& o, int iPosition)
{
    return Law::GetParameter(this, kAngle, iPosition, o);
}
HRESULT Ext::GetAngleValue(double& o, int iPosition) { return Law::GetValue(this, kAngle, iPosition, o); }
HRESULT Ext::SetAngle(KVRIKpvParm_var i, int iPosition)
{
    return Law::SetElement(this, kAngle, KVRISpecObject_var(i), iPosition);
}
HRESULT Ext::SetAngleValue(double i, int iPosition) { return Law::SetValue(this, kAngle, i, iPosition); }
// Counting needs no law logic, so it goes straight to the value list named by the descriptor; the
// law object is not part of the count.
HRESULT Ext::GetAngleCount(int& o) { return Kind::GetCount(this, kAngleInput.values, o, false); }
HRESULT Ext::RemoveAllAngles() { return Law::RemoveAll(this, kAngle); }
HRESULT Ext::GetAngularLaw(KVRIKpvLaw_var& o) { return Law::GetLaw(this, kAngle, o); }
HRESULT Ext::GetAngles(KVRIKpvParm_var& oAngle1, KVRIKpvParm_var& oAngle2, int& oLawType)
{
    return Law::GetLawValues(this, kAngle, oAngle1, oAngle2, oLawType);
}
HRESULT Ext::SetAngularLaw(const KVRIKpvLaw_var& i) { return Law::SetLaw(this, kAngle, i); }
HRESULT Ext::SetAngles(const KVRIKpvParm_var& iAngle1, const KVRIKpvParm_var& iAngle2, int iLawType)
{
    return Law::SetLawValues(this, kAngle, iAngle1, iAngle2, iLawType);
}
HRESULT Ext::GetAngularLawType(int& o) { return Law::GetLawType(this, kAngle, o); }
HRESULT Ext::SetAngularLawType(int i) { return Law::SetLawType(this, kAngle, i); }
HRESULT Ext::GetAngularLawInv(unsigned char& o) { return Law::GetLawInversion(this, kAngle, o); }
HRESULT Ext::SetAngularLawInv(unsigned char i) { return Law::SetLawInversion(this, kAngle, i); }

// --- lengths: a law pair ---
HRESULT Ext::GetLength(KVRIKpvParm_var& o, int iPosition)
{
    return Law::GetParameter(this, kLengths, iPosition, o);
}
HRESULT Ext::GetLengthValue(double& o, int iPosition) { return Law::GetValue(this, kLengths, iPosition, o); }
HRESULT Ext::SetLength(KVRIKpvParm_var i, int iPosition)
{
    return Law::SetElement(this, kLengths, KVRISpecObject_var(i), iPosition);
}
HRESULT Ext::SetLengthValue(double i, int iPosition) { return Law::SetValue(this, kLengths, i, iPosition); }
HRESULT Ext::GetLengthCount(int& o) { return Kind::GetCount(this, kLengthInput.values, o, false); }
HRESULT Ext::RemoveAllLengths() { return Law::RemoveAll(this, kLengths); }
HRESULT Ext::GetLengths(KVRIKpvParm_var& oFirstStart, KVRIKpvParm_var& oFirstEnd, int& oFirstType,
                        KVRIKpvParm_var& oSecondStart, KVRIKpvParm_var& oSecondEnd, int& oSecondType)
{
    // The order is start, end and type of the first length, then the same for the second. The two
    // types are both int, so exchanging them in a call would compile.
    return Law::GetPairParameters(this, kLengths, oFirstStart, oFirstEnd, oFirstType, oSecondStart,
                                  oSecondEnd, oSecondType);
}
HRESULT Ext::GetLengthSpecs(KVRISpecObject_var& oFirstStart, KVRISpecObject_var& oFirstEnd, int& oFirstType,
                            KVRISpecObject_var& oSecondStart, KVRISpecObject_var& oSecondEnd,
                            int& oSecondType)
{
    return Law::GetPairSpecs(this, kLengths, oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd,
                             oSecondType);
}
HRESULT Ext::SetLengths(const KVRIKpvParm_var& iFirstStart, const KVRIKpvParm_var& iFirstEnd, int iFirstType,
                        const KVRIKpvParm_var& iSecondStart, const KVRIKpvParm_var& iSecondEnd,
                        int iSecondType)
{
    return Law::SetPairParameters(this, kLengths, iFirstStart, iFirstEnd, iFirstType, iSecondStart,
                                  iSecondEnd, iSecondType);
}
HRESULT Ext::SetLengthSpecs(const KVRISpecObject_var& iFirstStart, const KVRISpecObject_var& iFirstEnd,
                            int iFirstType, const KVRISpecObject_var& iSecondStart,
                            const KVRISpecObject_var& iSecondEnd, int iSecondType)
{
    // The braces fill one pair structure by position, so the six values must stay in this order:
    // start, end, type, first length before second.
    return Law::SetPair(this, kLengths,
                        {iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType});
}
HRESULT Ext::GetLengthLawType(int& oFirst, int& oSecond)
{
    return Law::GetTypePair(this, kLengths, oFirst, oSecond);
}
HRESULT Ext::SetLengthLawType(int iFirst, int iSecond)
{
    return Law::SetTypePair(this, kLengths, iFirst, iSecond);
}
HRESULT Ext::GetLengthLawInv(unsigned char& oFirst, unsigned char& oSecond)
{
    return Law::GetInversionPair(this, kLengths, oFirst, oSecond);
}
HRESULT Ext::SetLengthLawInv(unsigned char iFirst, unsigned char iSecond)
{
    return Law::SetInversionPair(this, kLengths, iFirst, iSecond);
}
HRESULT Ext::GetFirstLengthDef(int& oType, KVRISpecObject_var& oElement)
{
    return GetLengthDef(this, kFirstLengthDef, oType, oElement);
}
HRESULT Ext::SetFirstLengthDef(int iType, KVRISpecObject_var iElement)
{
    // The two definitions have separate code and element attributes, so setting one leaves the
    // other untouched.
    return SetLengthDef(this, kFirstLengthDef, iType, iElement);
}
HRESULT Ext::GetSecondLengthDef(int& oType, KVRISpecObject_var& oElement)
{
    return GetLengthDef(this, kSecondLengthDef, oType, oElement);
}
HRESULT Ext::SetSecondLengthDef(int iType, KVRISpecObject_var iElement)
{
    return SetLengthDef(this, kSecondLengthDef, iType, iElement);
}

// --- smoothing and guide deviation ---
KVRPYL_SWEEP_SMOOTHING_METHODS(KVRWFXSweepSegmentExt, const KVRIKpvParm_var&)

// --- draft ---
HRESULT Ext::GetDraftMode(int& o) { return Kind::GetInteger(this, kDraftMode, o); }
HRESULT Ext::SetDraftMode(int i)
{
    int current = 0;
    // Asking for the stored mode ends here, so smoothing is touched only when the mode really
    // changes.
    if (SUCCEEDED(GetDraftMode(current)) && current == i) return S_OK;
    const KVRISpecObject_var sub = Kind::TypeObject(this);
    Kind::Undo undo;
    // The mode is written before smoothing is switched off, so it is the mode that has to be
    // saved. Each return before Keep lets the undo put the old mode back.
    undo.SaveWithActivity(sub.get(), kDraftMode, Kind::Held::Integer);
    const HRESULT written = Kind::SetIntegerOn(sub, kDraftMode, i, WriteClass::CompareBeforeWrite);
    if (FAILED(written)) return written;
    // The mode does not stay where smoothing cannot be switched off.
    if (i == kDraftModeWithoutSmoothing)
        if (const HRESULT off = SetSmoothActivity(FALSE); FAILED(off)) return off;
    // Reached only when the mode, and the smoothing where it applies, have been written.
    undo.Keep();
    return S_OK;
}
HRESULT Ext::GetDraftDirection(KVRIWFXDirection_var& o)
{
    o = nullptr;
    KVRISpecObject_var stored;
    // The result is not tested because the query below decides: with nothing stored, or an object
    // that is no direction, the output is null and the call returns E_FAIL.
    Kind::GetFeature(this, kDraftDirection, stored);
    o = KVRPylAttr::Query<KVRIWFXDirection>(stored.get());
    return o ? S_OK : E_FAIL;
}
HRESULT Ext::SetDraftDirection(const KVRIWFXDirection_var& i)
{
    return Kind::SetFeature(this, kDraftDirection, KVRISpecObject_var(i));
}

HRESULT Ext::GetDraftAngleLocs(KVRListValKVRISpecObject_var& oLocations,
                               KVRListValKVRBaseUnknown_var& oAngles)
{
    oLocations.RemoveAll();
    oAngles.RemoveAll();
    const Reach reach = Kind::ReachOn(Kind::TypeObject(this), kDraftAngleLoc, false);
    if (!reach.access) return E_FAIL;
    KVRISpecAttrAccess* access = reach.access.get();
    // The access hands over newly made lists that the caller must free; the unique_ptr does so on
    // every way out. Either pointer may be null, which counts as size 0 below.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> locations(access->GetSpecObjectList(reach.key, 0));
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> angles(
        access->GetSpecObjectList(kDraftAngleVal.Resolve(access), 0));
    const int locationCount = locations ? locations->Size() : 0;
    const int angleCount = angles ? angles->Size() : 0;
    for (int i = 1; i <= locationCount; ++i)
        if (KVRISpecObject_var location{(*locations)[i]}) oLocations.Append(location);
    for (int i = 1; i <= angleCount; ++i)
        oAngles.Append((*angles)[i]);
    // Judged by the stored sizes. Both outputs are already filled at this point, so with 3
    // locations and 2 angles the caller gets E_FAIL along with what was read.
    return locationCount == angleCount ? S_OK : E_FAIL;
}

// The longer list loses its surplus tail first, judged by the stored counts with null entries, so the
// new pair lands at one position in both lists; a refused trim or append leaves both lists as they
// were.
HRESULT Ext::AddDraftAngleLoc(KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle)
{
    const KVRISpecObject_var sub = Kind::TypeObject(this);
    if (!sub) return E_FAIL;
    Kind::Undo undo;
    // Saved before the trim. EditDraftPair saves again, but by then the surplus is gone; without
    // this first save, a refused append could only go back to the trimmed lists.
    SaveDraft(undo, sub);
    const int counts[] = {StoredCount(sub, kDraftAngleLoc), StoredCount(sub, kDraftAngleVal)};
    // With equal counts this picks the angles, which does no harm because the trim is then
    // skipped.
    const int longer = counts[0] > counts[1] ? 0 : 1;
    const int shorter = 1 - longer;
    if (counts[longer] != counts[shorter]) {
        const Reach reach = Kind::ReachOn(sub, *kDraftLists[longer], true);
        if (!reach.set) return E_FAIL;
        // Removal runs from the end so that the positions still to be removed do not shift. With 4
        // locations and 2 angles, positions 4 and 3 go, and the new pair becomes entry 3 in both
        // lists.
        for (int position = counts[longer]; position > counts[shorter]; --position) {
            if (const HRESULT removed = reach.set->RemoveValueAt(reach.key, position); FAILED(removed))
                return removed;
        }
    }
    // Pointers to the arguments, in the order of kDraftLists. They are used only during this call,
    // while the arguments are still alive.
    const KVRISpecObject_var* const pair[] = {&iLocation, &iAngle};
    return undo.Kept(EditDraftPair(this, undo, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int list) {
        // Index 0 appends to the list; it does not name an entry.
        return set->SetSpecObject(key, *pair[list], 0);
    }));
}
HRESULT Ext::InsertDraftAngleLocBefore(KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle,
                                       int iPosition)
{
    const KVRISpecObject_var* const pair[] = {&iLocation, &iAngle};
    // The lists are not evened out first, as AddDraftAngleLoc does, and the position is not
    // checked here. It is passed as it is to both lists, and if either refuses it, neither list
    // changes.
    return EditDraftPair(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int list) {
        return set->InsertValueBefore(key, *pair[list], iPosition);
    });
}
HRESULT Ext::InsertDraftAngleLocAfter(KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle,
                                      int iPosition)
{
    const KVRISpecObject_var* const pair[] = {&iLocation, &iAngle};
    // The same rule holds as for inserting before: one position for both lists, and a refusal by
    // either leaves both as they were.
    return EditDraftPair(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int list) {
        return set->InsertValueAfter(key, *pair[list], iPosition);
    });
}
HRESULT Ext::RemoveDraftAngleLoc(int iPosition)
{
    return EditDraftPair(this, [iPosition](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int) {
        // Position 0 means the whole list, not an entry, so a caller passing 0 by mistake loses
        // all pairs.
        return iPosition != 0 ? set->RemoveValueAt(key, iPosition) : set->RemoveAllValues(key);
    });
}
// Depends on RemoveDraftAngleLoc treating 0 as all entries, and so clears both lists or neither.
HRESULT Ext::RemoveAllDraftAngleLocs() { return RemoveDraftAngleLoc(0); }

// --- trim, context, solution number, canonical shapes ---
HRESULT Ext::GetTrim(int& o) { return Kind::GetInteger(this, kTrim, o); }
HRESULT Ext::SetTrim(int i)
{
    return Kind::SetOption(this, OptionOf(&Ext::GetTrim, kTrim), i, WriteClass::EarlyRead);
}
HRESULT Ext::GetTrimFlags(int& oFirst, int& oSecond)
{
    oFirst = oSecond = 0;
    int code = 0;
    if (FAILED(GetTrim(code))) return E_FAIL;
    // A code outside 0 to 3 holds something other than two flags; the outputs stay 0 and the call
    // fails.
    if (code < 0 || code > 3) return E_FAIL;
    // The reverse of PackTrim: bit 0 is the first flag and bit 1 the second, so code 2 gives 0 and
    // 1, and code 3 gives 1 and 1.
    oFirst = code & 1;
    oSecond = code >> 1;
    return S_OK;
}
HRESULT Ext::SetTrimFlags(int iFirst, int iSecond)
{
    int first = 0, second = 0;
    // The result is not tested: GetTrimFlags zeroes both outputs before it can fail, so a trim
    // that cannot be read is compared as 0 and 0.
    GetTrimFlags(first, second);
    if (first == iFirst && second == iSecond) return S_OK;
    // Both flags share one integer, so they are written together in a single step and need no
    // undo.
    return Kind::SetIntegerOn(Kind::TypeObject(this), kTrim, PackTrim(iFirst, iSecond),
                              WriteClass::CompareBeforeWrite);
}
HRESULT Ext::GetContext(int& o) { return Kind::GetContext(this, kContext, o); }
HRESULT Ext::SetContext(int i) { return Kind::SetContext(this, kContext, i); }
HRESULT Ext::GetSolutionNumber(int& o)
{
    return Kind::GetSolutionNumberOn(Kind::TypeObject(this), kSolutionNumber, o);
}
HRESULT Ext::SetSolutionNumber(int i)
{
    return Kind::SetSolutionNumberOn(Kind::TypeObject(this), kSolutionNumber, i);
}
HRESULT Ext::SetCanonicalShapeDetection(int i)
{
    return Kind::SetIntegerOn(Kind::TypeObject(this), kCanonicalShapeDetection, i,
                              WriteClass::CompareBeforeWrite);
}
HRESULT Ext::GetCanonicalShapeDetection(int& o)
{
    return Kind::GetValuedInteger(this, kCanonicalShapeDetection, o);
}
