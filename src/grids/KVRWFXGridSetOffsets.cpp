// The bulk edit of a grid set's faces from a list of signed offsets and names, the shared step
// parameters every face-creating method uses, one face's step, and the face aliases.
#include "KVRWFXGridSetExt.h"

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

HRESULT Ext::SetFaceStep(const KVRIWFXGridFace_var&, double) { return E_NOTIMPL; }
HRESULT Ext::SetOffsets(KVRRawColldouble, KVRListValKVRUnicodeString) { return E_NOTIMPL; }

HRESULT Ext::UpdateFaceAliases() { return E_NOTIMPL; }
