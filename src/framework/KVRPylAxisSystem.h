#pragma once
// What the module's three axis-system views share: a base answering every slot of the axis-system
// interface with one default body, the shared bodies, and the rules of the current axis system.
//
// A view derives from KVRPylAxisSystemSlots<KVRPylAxisSystem::NotImplemented> or <Failure> and
// overrides the slots it answers. The current-axis-system rules take a subject: the object whose
// interfaces are asked and which the events name (the feature for the base view, the extension
// object for the transformed axis system), and the view itself for its own axis readings.

#include "KVRIYw3DAxisSystem.h"

namespace KVRPylAxisSystem {

template <class... A> HRESULT ReturnNotImplemented(A&&...) { return E_NOTIMPL; }
template <class... A> HRESULT ReturnFailure(A&&...) { return E_FAIL; }
HRESULT ReturnNotCurrent(KVRBoolean& current);
// The catalog text of the axis-system element `element` of the feature's result body.
HRESULT GetAxisSystemElementName(KVRBaseUnknown* feature, const KVRCell_var& element, KVRUnicodeString& name);

struct NotImplemented {
    template <class... A> static HRESULT Body(A&&... args) { return ReturnNotImplemented(args...); }
};
struct Failure {
    template <class... A> static HRESULT Body(A&&... args) { return ReturnFailure(args...); }
};

// Handedness codes.
inline constexpr int kIndirect = 0;
inline constexpr int kDirect = 1;
inline constexpr int kInvalid = 2;

// The "_Cur" flag of the subject's feature; FALSE and E_FAIL without attribute access.
HRESULT IsCurrentAxisSystem(KVRBaseUnknown* subject, KVRBoolean& current);
// Handedness of the axis the view reads with its own GetMathAxis.
HRESULT IsDirectAxis(KVRIYw3DAxisSystem& view, int& code);
int LineType(KVRBoolean current, int code);
// Applies the line type of (current, code) to the subject and tells its viewers.
HRESULT ApplyLineType(KVRBaseUnknown* subject, int code, KVRBoolean current);
// Stores the flag, applies the new line type and tells the part.
HRESULT SetCurrentAxisSystem(KVRBaseUnknown* subject, KVRIYw3DAxisSystem& view, KVRBoolean current);

} // namespace KVRPylAxisSystem

#define KVRPYL_AXIS_SYSTEM_DEFAULT_(R, name, params, args)                                                   \
    R name params override { return Policy::Body args; }

template <class Policy> class KVRPylAxisSystemSlots : public KVRIYw3DAxisSystem {
public:
    KVRIYw3DAxisSystem_METHODS(KVRPYL_AXIS_SYSTEM_DEFAULT_)
};

#undef KVRPYL_AXIS_SYSTEM_DEFAULT_
