// What may come out of the module's methods: the exceptions each one may let pass, the result codes,
// and the faults the suite is waiting on. A class that registers a new interface adds its rows here;
// an interface without rows lets no exception out.

#include "KVRFuzz.h"

#include "KVRTypes.h"

#include <cstring>

namespace kvrfuzz {

namespace {

struct EscapeRule {
    const char* interfaceName;
    const char* method; // "*": every method without a row of its own
    unsigned allowed;
};

// clang-format off
const EscapeRule escapeRules[] = {
    // The transformations' accessors absorb only what is raised while the attribute access is asked
    // for; a platform error met later (a null handle used, a throwing attribute set) passes.
    {"KVRIWFXTransfo",     "*", AnyPlatformError},
    {"KVRIWFXTranslate",   "*", AnyPlatformError},
    {"KVRIWFXRotate",      "*", AnyPlatformError},
    {"KVRIWFXSymmetry",    "*", AnyPlatformError},
    {"KVRIWFXScaling",     "*", AnyPlatformError},
    {"KVRIWFXAffinity",    "*", AnyPlatformError},
    {"KVRIWFXAxisToAxis",  "*", AnyPlatformError},
    {"KVRIWFXOrient",      "*", AnyPlatformError},
    // The multi-selection container asks for the attribute access outside any frame in most of its
    // methods, and its operations' accesses run no frame of their own.
    {"KVRIWFXMultiSel",        "*", AnyPlatformError},
    {"KVRIWFXMultiSelAccess",  "*", AnyPlatformError},
    // Positionings, tool paths and body motions: likewise.
    {"KVRIWFXPositionTransfo", "*", AnyPlatformError},
    {"KVRIWFXToolPath",        "*", AnyPlatformError},
    {"KVRIWFXBodyMotion",      "*", AnyPlatformError},
    // The shared extensions: the delegating geometric interfaces forward to the delegate, the
    // axis-system views let their transformation's internal error pass from some readings, and the
    // group result, type-object owner, tolerance and industry contexts read as the accessor kinds do.
    {"KVRGeometry",                    "*", AnyPlatformError},
    {"KVRCurve",                       "*", AnyPlatformError},
    {"KVRCircle",                      "*", AnyPlatformError},
    {"KVRSurface",                     "*", AnyPlatformError},
    {"KVRPlane",                       "*", AnyPlatformError},
    {"KVRIYw3DAxisSystem",             "*", AnyPlatformError},
    {"KVRIWFXSymbolicGroupResult",     "*", AnyPlatformError},
    {"KVRIWFXInternalTypeObjectOwner", "*", AnyPlatformError},
    {"KVRIWFXTolerantModeling",        "*", AnyPlatformError},
    {"KVRISurfacicIndustryContext",    "*", AnyPlatformError},
    // The matrix runs no frame around the maths library, and throws its own internal error on a
    // broken rotation axis.
    {"KVRIWFXTransfo",     "GetTransfoMatrix", AnyPlatformError},

    // The circle and its kinds discard every platform error inside the method.
    {"KVRIWFXCircle",               "*", 0},
    {"KVRIWFXCircleCtrRad",         "*", 0},
    {"KVRIWFXCircleCtrPt",          "*", 0},
    {"KVRIWFXCircle2PointsRad",     "*", 0},
    {"KVRIWFXCircle3Points",        "*", 0},
    {"KVRIWFXCircleBitangentPoint", "*", 0},
    {"KVRIWFXCircleBitangentRadius","*", 0},
    {"KVRIWFXCircleCenterTangent",  "*", 0},
    {"KVRIWFXCircleCenterAxis",     "*", 0},
    {"KVRIWFXCircleTritangent",     "*", 0},
    // ... but one: a stored second direction with no first direction to be had.
    {"KVRIWFXCircleCtrRad", "GetSecondDirection", NullHandleError},

    // The conic and the curve constraint point cast their handles outside any frame, so an error a
    // cast raises passes; so does one their input check and point test pass on after clean-up.
    {"KVRIWFXConic",    "*", AnyPlatformError},
    {"KVRIWFXCurveCst", "*", AnyPlatformError},
    // The curves cast their handles outside any frame as well.
    {"KVRIWFX3DCurveOffset", "*", AnyPlatformError},
    {"KVRIWFXCombine",       "*", AnyPlatformError},
    {"KVRIWFXConnect",       "*", AnyPlatformError},
    {"KVRIWFXContour",       "*", AnyPlatformError},
    {"KVRIWFXCurvePar",      "*", AnyPlatformError},
    {"KVRIWFXSpine",         "*", AnyPlatformError},
    {"KVRIWFXCurveEquations", "*", AnyPlatformError},
    {"KVRIWFXIntegratedLaw",  "*", AnyPlatformError},
    {"KVRIWFXInverse",        "*", AnyPlatformError},
    {"KVRIWFXInverseLocal",   "*", AnyPlatformError},
    {"KVRIWFXLawDistProj",    "*", AnyPlatformError},
    {"KVRIWFXPolyline",       "*", AnyPlatformError},
    {"KVRIWFXCurveSmooth",      "*", AnyPlatformError},
    {"KVRIWFXIntersect",        "*", AnyPlatformError},
    {"KVRIWFXPrivateIntersect", "*", AnyPlatformError},
    {"KVRIWFXProject",          "*", AnyPlatformError},
    {"KVRIWFXCorner",           "*", AnyPlatformError},
    {"KVRIWFXHelix",            "*", AnyPlatformError},
    {"KVRIWFXSpiral",           "*", AnyPlatformError},
    {"KVRIWFXReflectLine",      "*", AnyPlatformError},
    {"KVRIWFXSilhouette",       "*", AnyPlatformError},
    // The loft, its private and extended forms and its couplings cast the same way.
    {"KVRIWFXLoft",        "*", AnyPlatformError},
    {"KVRIWFXLoftPrivate", "*", AnyPlatformError},
    {"KVRIWFXXLoft",       "*", AnyPlatformError},
    {"KVRIWFXCoupling",    "*", AnyPlatformError},
    // So do the extrusion, revolution, cylinder and sphere, and the relations they switch.
    {"KVRIWFXExtrude",     "*", AnyPlatformError},
    {"KVRIWFXRevol",       "*", AnyPlatformError},
    {"KVRIWFXCylinder",    "*", AnyPlatformError},
    {"KVRIWFXSphere",      "*", AnyPlatformError},
    // The blend casts its handles outside any frame as the loft does.
    {"KVRIWFXBlend",       "*", AnyPlatformError},
    // The sweeps discard what is raised while an interface or attribute access is asked for: no row.
    // ... but the explicit sweep's forwarders to its positioned profile and its default axes take
    // the profile for a positioning and the positioning inputs for a positioner.
    {"KVRIWFXDefaultPositioner", "*", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetLengthPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetLengthPosiValue", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetLengthPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetLengthPosiCount", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetAnglePosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetAnglePosiValue", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetAnglePosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetAnglePosiCount", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetFirstSwapAxesPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetSwapAxesPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetFirstSwapAxesPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetSwapAxesPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetFirstPointPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetPointPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetFirstPointPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetPointPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetFirstDirectionPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "GetDirectionPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetFirstDirectionPosi", NullHandleError},
    {"KVRIWFXSweepUnspec", "SetDirectionPosi", NullHandleError},
    // The multiple-solution managers run every kind interface they call inside a frame: no row.
    // The fill discards every platform error inside its methods, but one: an invalid tolerance
    // object met by the closure check of an automatic inner curve reaches the caller.
    {"KVRIWFXFill", "AddInnerBoundaryCurve", OtherPlatformError},
    // The fillet's kinds read their type object inside a frame: no row. The track asks for the
    // fillet's attribute access outside any frame.
    {"KVRIWFXFilletTrack", "*", AnyPlatformError},
    // The extrapolation's boundary propagation runs no frame: the modeller's null-object failure,
    // met when a wire status or a topological operator cannot be made, reaches the caller.
    {"KVRIWFXExtrapol", "PropagateBoundaryOnSupport", OtherPlatformError},
    // The grid set's bulk edit and one face's step read the resolution: an invalid tolerance object
    // reaches the caller (the bulk edit closes its event bracket first).
    {"KVRIWFXGridSet", "SetOffsets", OtherPlatformError},
    {"KVRIWFXGridSet", "SetFaceStep", OtherPlatformError},
    // The join's merging distance, made on first read, bounds its range by the scale of the
    // tolerance object: an invalid one reaches the caller.
    {"KVRIWFXAssemble", "GetDevUser", OtherPlatformError},
    // The cartesian grid checks a stored second direction against the first with the direction
    // tolerance: an invalid tolerance object reaches the caller.
    {"KVRIWFXCartesianGrid", "GetPosition", OtherPlatformError},
};
// clang-format on

} // namespace

unsigned AllowedEscapes(const std::string& interfaceName, const std::string& method)
{
    const EscapeRule* fallback = nullptr;
    for (const auto& rule : escapeRules) {
        if (interfaceName != rule.interfaceName) continue;
        if (method == rule.method) return rule.allowed;
        if (std::strcmp(rule.method, "*") == 0) fallback = &rule;
    }
    return fallback ? fallback->allowed : 0u;
}

bool IsModuleResult(long hr)
{
    return hr == S_OK || hr == S_FALSE || hr == E_FAIL || hr == E_INVALIDARG || hr == E_NOTIMPL;
}

const std::vector<KnownFault>& KnownFaults()
{
    // Emptied as the mends land.
    static const std::vector<KnownFault> faults{};
    return faults;
}

namespace {
bool strict = false;
} // namespace

const KnownFault* KnownEscape(const std::string& call)
{
    if (strict) return nullptr;
    for (const auto& known : KnownFaults())
        if (known.kind == FailureKind::Escape && call.starts_with(known.sequenceHas)) return &known;
    return nullptr;
}

void SetStrict(bool on) { strict = on; }

const KnownFault* MatchKnownFault(const Sequence& sequence, const Failure& failure)
{
    // A failing call is the sequence's last; a leak shows only at teardown, so its sequence is
    // minimised first and then every step counts.
    const bool leak = failure.kind == FailureKind::Leak;
    std::vector<std::string> labels = Describe(leak ? Minimise(sequence, failure) : sequence);
    if (!labels.empty() && labels.back().starts_with("   ")) labels.pop_back(); // the failure line
    if (!leak && !labels.empty()) labels.erase(labels.begin(), labels.end() - 1);
    for (const auto& known : KnownFaults()) {
        if (known.kind != failure.kind) continue;
        for (const auto& label : labels)
            if (label.find(known.sequenceHas) != std::string::npos) return &known;
    }
    return nullptr;
}

} // namespace kvrfuzz
