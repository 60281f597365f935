/*
 * Names the planes, axes and origin of an axis system, and reads or changes whether the system is
 * current. The current state lives in one attribute; the line type is derived from it together
 * with the handedness computed from the axis directions. Setting the state stores the flag first,
 * then works out the handedness, applies the line type, tells the part and asks for a redraw.
 */
#include "KVRPylAxisSystem.h"

#include "KVRAxisSystemTopology.h"
#include "KVRIGeometricalElement.h"
#include "KVRIMechanicalFeature.h"
#include "KVRIModelEvents.h"
#include "KVRIPathAccess.h"
#include "KVRIRedrawEvent.h"
#include "KVRIVisProperties.h"
#include "KVRMath3x3Matrix.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"
#include "KVRSysServices.h"

namespace KVRPylAxisSystem {
namespace {

const char* const kCurrentFlag = "_Cur";

// Each digit stands for a plane and several digits for where those planes meet: 12 is XY with YZ,
// which share the Y axis, and 123 is the origin. An unlisted code gives null, which the caller
// turns into E_FAIL.
const char* ElementKey(int code)
{
    switch (code) {
    case 1:
        return "XYPlane";
    case 2:
        return "YZPlane";
    case 3:
        return "ZXPlane";
    case 12:
        return "YAxis";
    case 23:
        return "ZAxis";
    case 31:
        return "XAxis";
    case 123:
        return "Origin";
    default:
        return nullptr;
    }
}

} // namespace

HRESULT ReturnNotCurrent(KVRBoolean& current)
{
    current = FALSE;
    return E_FAIL;
}

HRESULT GetAxisSystemElementName(KVRBaseUnknown* feature, const KVRCell_var& element, KVRUnicodeString& name)
{
    name = "";
    if (!element) return E_INVALIDARG;
    const KVRIGeometricalElement_var geometrical(feature);
    if (!geometrical) return E_FAIL;
    KVRBody_var body;
    geometrical->GetResultBody(body);
    if (!body) return E_FAIL;
    const char* key = ElementKey(KVRYwTopoServices::GetAxisSystemElemCode(body, element));
    if (!key) return E_FAIL;
    name = KVRMsgCatalog::BuildMessage("AxisSystemNLS", key, nullptr, 0, "");
    return S_OK;
}

HRESULT IsCurrentAxisSystem(KVRBaseUnknown* subject, KVRBoolean& current)
{
    current = FALSE;
    const KVRISpecAttrAccess_var access(subject);
    if (!access) return E_FAIL;
    current = access->GetBooleanByName(kCurrentFlag, 0);
    return S_OK;
}

HRESULT IsDirectAxis(KVRIYw3DAxisSystem& view, int& code)
{
    code = kInvalid;
    KVRMathAxis axis;
    if (FAILED(view.GetMathAxis(axis))) return E_FAIL;
    const KVRMathVector d[3] = {axis.GetFirstDirection(), axis.GetSecondDirection(),
                                axis.GetThirdDirection()};
    // Written as a negated comparison so that a NaN length is refused along with zero. S_OK with
    // kInvalid means the axis was read but has no usable handedness.
    for (const auto& v : d)
        if (!(v.Norm() > 0.0)) return S_OK;
    if (!d[0].IsOrthogonal(d[1]) || !d[0].IsOrthogonal(d[2]) || !d[1].IsOrthogonal(d[2])) return S_OK;
    // Only the sign counts, so the directions need not be unit length: X, Y, Z gives +1 and
    // direct, while Y, X, Z gives -1 and indirect.
    code = KVRMath3x3Matrix(d[0], d[1], d[2]).Determinant() > 0.0 ? kDirect : kIndirect;
    return S_OK;
}

// An axis without handedness gets 5 whether current or not, so its line type does not show the
// flag.
int LineType(KVRBoolean current, int code)
{
    if (code == kDirect) return current ? 1 : 3;
    if (code == kIndirect) return current ? 2 : 4;
    return 5;
}

HRESULT ApplyLineType(KVRBaseUnknown* subject, int code, KVRBoolean current)
{
    const KVRIVisProperties_var properties(subject);
    if (!properties) return E_FAIL;
    KVRVisPropertiesValues values;
    values.SetLineType(LineType(current, code), 0);
    properties->ApplyVisProperties(values, 3, 3, 0, 0);

    const KVRIPathAccess_var pathAccess(subject);
    KVRBaseUnknown* pathObject = nullptr;
    if (pathAccess) pathAccess->GetPathObject(pathObject);
    const auto path = KVRBaseUnknown_var::Adopt(pathObject);
    // Without a path the event is skipped, yet the call still succeeds because the properties were
    // already applied.
    if (path) {
        const KVRModifyVisProperties event(subject, KVRPathElement(path.get()), 3, 3, values);
        if (const KVRIModelEvents_var events{subject}) events->SendEvent(event);
    }
    return S_OK;
}

// The part that hears of the change is found before anything is written, and a flag the store
// refuses takes away the attribute added for it: a failing call leaves the feature as it was.
HRESULT SetCurrentAxisSystem(KVRBaseUnknown* subject, KVRIYw3DAxisSystem& view, KVRBoolean current)
{
    const KVRISpecAttrAccess_var access(subject);
    if (!access) return E_FAIL;
    const KVRIMechanicalFeature_var mechanical(subject);
    const KVRIModelEvents_var part(mechanical ? mechanical->GetPart() : nullptr);
    if (!part) return E_FAIL;
    KVRPylAttr::Undo undo;
    const KVRISpecObject_var feature(subject);
    const KVRISpecAttrKey_var key =
        KVRPylDynamicAttr::FindOrAdd(access.get(), feature, {kCurrentFlag, tk_integer, 0}, &undo);
    // Reporting success here would tell the caller a flag was stored that never was.
    if (!key) return E_FAIL;
    const KVRBoolean flag = current ? TRUE : FALSE;
    if (const HRESULT written = access->SetInteger(key.get(), flag, 0); FAILED(written)) return written;
    // The stored flag stands from here on. The results of the steps below are ignored, so an
    // unreadable axis leaves code at kInvalid and is drawn with line type 5.
    undo.Keep();

    int code = kInvalid;
    IsDirectAxis(view, code);
    ApplyLineType(subject, code, flag);

    part->SendEvent(KVRModify(subject, KVRBaseUnknown::ClassId(), 1));
    if (const KVRIRedrawEvent_var redraw{subject}) redraw->Redraw();
    return S_OK;
}

} // namespace KVRPylAxisSystem
