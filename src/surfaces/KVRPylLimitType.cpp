/*
 * Brings a limit's parameters into line with a requested type and then writes that type. Set makes
 * its checks first, then switches the dimension and offset parameters, and writes the type last
 * through an undo that also holds the up-to element.
 */
#include "KVRPylLimitType.h"

#include "KVRPylAttrUndo.h"

namespace KVRPylLimitType {
namespace {

using namespace KVRPylAttr;

// The two flags are written as opposites, so a parameter is either enabled or inapplicable. A
// parameter the feature does not hold is passed over.
void Switch(const KVRBaseUnknown* ext, const Key& key, bool inForce)
{
    KVRIKpvParm_var parameter;
    GetParameter(ext, key, parameter);
    if (!parameter) return;
    parameter->SetEnabled(inForce ? KVRKpv::True : KVRKpv::False);
    parameter->SetInapplicable(inForce ? KVRKpv::False : KVRKpv::True);
}

} // namespace

HRESULT Set(const KVRBaseUnknown* ext, const Limit& limit, int type)
{
    const Frame frame(ext);
    if (!frame.access || !limit.type.Resolve(frame.access.get()) || !AttrSet(ext)) return E_FAIL;

    if (type == kDimension) {
        Switch(ext, limit.dimension, true);
        if (limit.offset) Switch(ext, *limit.offset, false);
    } else if (type == kUpTo) {
        int context = 0;
        if (limit.context) GetInteger(ext, *limit.context, context, DefaultsTo(0));
        // Without a context key the context stays 0 and the dimension goes off; a stored 1 leaves
        // the dimension as it was.
        if (context == 0) Switch(ext, limit.dimension, false);
        if (limit.offset) Switch(ext, *limit.offset, true);
    }
    // A dimension drops the up-to element, which comes back when the type is refused; a limit
    // without one has none to drop.
    Undo undo;
    if (type == kDimension) {
        KVRISpecObject_var upto;
        GetFeature(ext, limit.upto, upto);
        undo.Save(ext, limit.upto, Held::Feature);
        const HRESULT cleared = SetFeature(ext, limit.upto, KVRISpecObject_var());
        if (upto && FAILED(cleared)) return cleared;
    }
    return undo.Kept(SetInteger(frame, limit.type, type));
}

} // namespace KVRPylLimitType
