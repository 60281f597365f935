/*
 * Reads and writes the extended loft's attributes by looking each key up by name at every call.
 * Named holds the feature's access and the key found; WithSet adds the attribute set and runs the
 * caller's lambda only when all three are there. Operands and offsets take that path, while the
 * thickness mode needs no set and goes through the access alone.
 */
#include "KVRWFXXLoftExt.h"

#include "KVRPylAttr.h"
#include "KVRWFXModuleState.h"

#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXXLoftExt, KVRIWFXXLoft, TypeOfClass_CodeExtension, KVRIWFXXLoft::MetaObject(),
                        "WFXXLoft")
KVRPYL_BOA_CREATOR(KVRIWFXXLoft, KVRWFXXLoftExt)

using namespace KVRPylAttr;
using Ext = KVRWFXXLoftExt;

namespace {
constexpr int kThin = 1, kThick = 2;

// The feature's access and the key found by name, released together; `ok` without either.
struct Named {
    Named(const Ext* ext, const KVRUnicodeString& name) : access(Access(ext))
    {
        // The key comes with a reference of its own, which Adopt takes over without adding
        // another.
        if (access) key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name.ConvertToChar()));
    }
    explicit operator bool() const { return access && key; }
    KVRISpecAttrAccess_var access;
    KVRISpecAttrKey_var key;
};

// The write or read through the attribute set, refused without one.
template <class F> HRESULT WithSet(const Ext* ext, const Named& named, F&& f)
{
    if (!named) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!set) return E_FAIL;
    return f(set.get(), named.key.get());
}

HRESULT SetOffset(const Ext* ext, const KVRUnicodeString& name, const KVRIKpvParm_var& offset)
{
    const Named named(ext, name);
    // The offset is tested here because WithSet checks only the access, the key and the set, not
    // the value to be stored.
    if (!named || !offset) return E_FAIL;
    return WithSet(ext, named, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->SetSpecObject(k, KVRISpecObject_var(offset), 0);
    });
}

HRESULT GetOffset(const Ext* ext, const KVRUnicodeString& name, KVRIKpvParm_var& offset)
{
    // Cleared first, so that a caller gets null and not its earlier parameter on every failing
    // path.
    offset = nullptr;
    const Named named(ext, name);
    return WithSet(ext, named, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        // A value without the parameter interface converts to null and so fails like a missing
        // one.
        offset = KVRIKpvParm_var(set->GetSpecObject(k, 0));
        return offset ? S_OK : E_FAIL;
    });
}
} // namespace

HRESULT Ext::SetBooleanOperand(const KVRISpecObject_var& iOperand, const int& iPosition)
{
    const Named named(this, KVRWFXModuleState::XBooleanOperands);
    if (!named || !iOperand) return E_FAIL;
    return WithSet(this, named, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        return set->SetSpecObject(k, iOperand, iPosition);
    });
}

HRESULT Ext::GetBooleanOperands(KVRListValKVRISpecObject_var& oOperands)
{
    const Named named(this, KVRWFXModuleState::XBooleanOperands);
    return WithSet(this, named, [&](KVRISpecAttrSet*, KVRISpecAttrKey* k) {
        // The list belongs to the caller, and the unique_ptr deletes it on each way out. No list
        // means no operands, which is a success.
        const std::unique_ptr<KVRListValKVRBaseUnknown_var> values(named.access->GetSpecObjectList(k, 0));
        if (!values) return S_OK;
        // The list counts from 1, and entries that are not spec objects are skipped. An index in
        // the result may then differ from the position RemoveBooleanOperand takes: if the second
        // of three is skipped, the third comes out second.
        for (int i = 1; i <= values->Size(); ++i)
            if (KVRISpecObject_var operand{(*values)[i]}) oOperands.Append(operand);
        return S_OK;
    });
}

HRESULT Ext::RemoveBooleanOperand(const int& iPosition)
{
    const Named named(this, KVRWFXModuleState::XBooleanOperands);
    return WithSet(this, named, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        // Position 0 stands for the whole list; any other value is passed on as the position of
        // one operand.
        return iPosition == 0 ? set->RemoveAllValues(k) : set->RemoveValueAt(k, iPosition);
    });
}

HRESULT Ext::SetThickMode(const int& iMode)
{
    const Named named(this, KVRWFXModuleState::XThickMode);
    if (!named) return E_FAIL;
    // The mode is stored as given; GetThickMode does the narrowing and answers 0 for anything but
    // kThin or kThick.
    return named.access->SetInteger(named.key.get(), iMode, 0);
}

HRESULT Ext::GetThickMode(int& oMode)
{
    oMode = 0;
    const Named named(this, KVRWFXModuleState::XThickMode);
    if (!named) return E_FAIL;
    const int stored = named.access->GetInteger(named.key.get(), 0);
    if (stored == kThin || stored == kThick) oMode = stored;
    return S_OK;
}

HRESULT Ext::SetOffset1(const KVRIKpvParm_var& i) { return SetOffset(this, KVRWFXModuleState::XOffset1, i); }
HRESULT Ext::GetOffset1(KVRIKpvParm_var& o) { return GetOffset(this, KVRWFXModuleState::XOffset1, o); }
HRESULT Ext::SetOffset2(const KVRIKpvParm_var& i) { return SetOffset(this, KVRWFXModuleState::XOffset2, i); }
HRESULT Ext::GetOffset2(KVRIKpvParm_var& o) { return GetOffset(this, KVRWFXModuleState::XOffset2, o); }
