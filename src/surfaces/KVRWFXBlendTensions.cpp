// The tension at each limit of a blend: a type, and a list of one or two real parameters. The
// editors measure the caller's list against the type before anything is written, so a list shorter
// than the type asks is refused whole and never read past its end.
#include "KVRPylAttrUndo.h"
#include "KVRWFXBlendExt.h"
#include "KVRWFXBlendLimits.h"

using namespace KVRPylAttr;
using namespace KVRWFXBlend;
using Ext = KVRWFXBlendExt;

namespace {
// The names of the parameters written from plain values, by limit and by end of the limit.
constexpr const char* kTensionNames[2][2] = {{"StartLimStartTension", "StartLimEndTension"},
                                             {"EndLimStartTension", "EndLimEndTension"}};

// How many tension values a type holds: one for type 2, two for types 3 and 4, none for the others.
int ValuesOfType(int type) { return type == 2 ? 1 : type == 3 || type == 4 ? 2 : 0; }

// The frame of both tension editors: the caller's `given` entries against the type, the limit, and,
// for a type with values, the limit's value list, all before the type is written; then `write`
// with the list, its stored count, the number of values the type holds and the undo that the type
// and the list were saved in. A value refused puts back the type and the values written before it.
template <class Write> HRESULT EditTension(const Ext* ext, int number, int type, int given, Write write)
{
    const int needed = ValuesOfType(type);
    if (given < needed) return E_FAIL;
    const KVRISpecObject_var limit = Limit(ext, number);
    if (!limit) return E_FAIL;
    const Frame frame(limit.get());
    if (!frame.access) return E_FAIL;
    KVRISpecAttrKey* values = kTensionValues.Resolve(frame.access.get());
    const KVRISpecAttrSet_var set = needed ? AttrSet(limit.get()) : nullptr;
    if (needed && (!values || !set)) return E_FAIL;
    Undo undo;
    undo.Save(limit.get(), kTensionType, Held::Integer);
    undo.Save(limit.get(), kTensionValues, Held::Features);
    const HRESULT typed = SetInteger(frame, kTensionType, type, NullKeyFails());
    if (FAILED(typed)) return typed;
    if (!needed) return undo.Kept(typed);
    return undo.Kept(write(set.get(), values, frame.access->GetValueCount(values), needed, undo));
}

// Reads both limits' tension types into `types` and hands each non-null stored value to
// `visit(limit index, value)`, in order. `read` tells whether the limits were read at all: a missing
// limit or access fails, an unresolved key stops with S_OK, and neither writes anything.
template <class Visit> HRESULT ReadTensions(const Ext* ext, int types[2], bool& read, Visit visit)
{
    read = false;
    Limits limits(ext);
    if (!limits.TakeAccesses()) return E_FAIL;
    KVRISpecAttrKey* type = kTensionType.Resolve(limits.access[0].get());
    KVRISpecAttrKey* values = kTensionValues.Resolve(limits.access[0].get());
    if (!type || !values) return S_OK;
    read = true;
    for (int i = 0; i < 2; ++i) {
        KVRISpecAttrAccess* a = limits.access[i].get();
        const int n = a->GetValueCount(values);
        types[i] = a->IsValuated(type) ? a->GetInteger(type, 0) : 1;
        for (int k = 1; k <= n; ++k)
            if (const KVRISpecObject_var value = KVRISpecObject_var::Adopt(a->GetSpecObject(values, k)))
                visit(i, value);
    }
    return S_OK;
}
} // namespace

HRESULT Ext::SetTension(int iLimit, int iType, const KVRListValKVRISpecObject_var& iParameters)
{
    return EditTension(this, iLimit, iType, iParameters.Size(),
                       [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int stored, int needed, Undo&) {
                           // Two values replace at most the two stored; a longer list stays as it is.
                           if (needed == 2 && stored > 2) return S_OK;
                           for (int j = 1; j <= needed; ++j)
                               if (const HRESULT hr =
                                       set->SetSpecObject(key, iParameters[j], j <= stored ? j : 0);
                                   FAILED(hr))
                                   return hr;
                           return S_OK;
                       });
}

HRESULT Ext::SetTensionValues(int iLimit, int iType, const KVRRawColldouble& iValues)
{
    return EditTension(this, iLimit, iType, iValues.Size(),
                       [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int, int needed, Undo& undo) {
                           for (int j = 1; j <= needed; ++j) {
                               // A parameter in place takes the value; elsewhere a new one is made.
                               const KVRIKpvParm_var held(set->GetSpecObject(key, j));
                               undo.SaveParameter(held);
                               if (const HRESULT hr = set->SetRealValue(key, iValues[j], j,
                                                                        kTensionNames[iLimit - 1][j - 1]);
                                   FAILED(hr))
                                   return hr;
                               if (!held) undo.Made(set->GetSpecObject(key, j));
                           }
                           return S_OK;
                       });
}

HRESULT Ext::GetTensions(int oTypes[2], KVRListValKVRISpecObject_var* ioLists[2])
{
    bool read = false;
    const HRESULT hr = ReadTensions(this, oTypes, read, [&](int i, const KVRISpecObject_var& value) {
        if (ioLists[i]) ioLists[i]->Append(value);
    });
    // A limit without a list to fill is not delivered; the other one still is.
    if (read && (!ioLists[0] || !ioLists[1])) return E_FAIL;
    return hr;
}

HRESULT Ext::GetTensionValues(int oTypes[2], KVRRawColldouble* ioValues[2])
{
    // The first two stored values of each limit, 1.0 where none can be read.
    double pairs[2][2] = {{1.0, 1.0}, {1.0, 1.0}};
    int seen[2] = {0, 0};
    bool read = false;
    ReadTensions(this, oTypes, read, [&](int i, const KVRISpecObject_var& value) {
        if (seen[i] >= 2) return;
        const int at = seen[i]++;
        const KVRIKpvParm_var parameter = Query<KVRIKpvParm>(value.get());
        if (const KVRIParmValue_var real = parameter ? parameter->GetValueObject() : nullptr)
            pairs[i][at] = real->ToReal();
    });
    // Nothing read: the types are still the caller's, and no stored tension is to be reported.
    if (!read) return E_FAIL;
    HRESULT hr = S_OK;
    for (int i = 0; i < 2; ++i) {
        if (oTypes[i] == 0) {
            hr = E_FAIL;
            continue;
        }
        if (!ioValues[i]) continue;
        for (int j = 0; j < ValuesOfType(oTypes[i]); ++j)
            ioValues[i]->Append(pairs[i][j]);
    }
    return hr;
}

HRESULT Ext::GetTensionTypes(int oTypes[2])
{
    bool read = false;
    ReadTensions(this, oTypes, read, [](int, const KVRISpecObject_var&) {});
    return S_OK;
}
