/*
 * Attaches the develop interface to "WFXDevelop" features as a code extension. A dictionary entry,
 * filled during static initialisation, ties the feature type and interface to CreateDevelopRow,
 * which has the row built through Construct. The row keeps no profile of its own: GetProfile and
 * SetProfile go through the key toolkit to the feature's "Profile" attribute, and both journal the
 * call.
 */
#include "KVRIWFXDevelop.h"

#include "KVRDictionary.h"
#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRWFXKeyToolKit.h"

KVR_DEFINE_INTERFACE(KVRIWFXDevelop, KVRBaseUnknown)

namespace {

constexpr const char* kProfile = "Profile";

std::string NameOf(const KVRISpecObject_var& feature)
{
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

// The develop interface of a "WFXDevelop" feature, reading and writing its planted profile.
class DevelopRow final : public KVRIWFXDevelop {
public:
    static KVRMetaClass* Meta()
    {
        // Created on the first call and shared afterwards. The function-local static matters
        // because the dictionary entry below already calls Meta() during static initialisation.
        static KVRMetaClass* const meta = fct_RetrieveMetaObject(
            "KVRPlatformDevelopExt", TypeOfClass_CodeExtension, KVRIWFXDevelop::MetaObject(), "WFXDevelop",
            "ToolContracts", sizeof(DevelopRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new DevelopRow(); }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

    // E_FAIL, with a null handle, when no profile is stored.
    HRESULT GetProfile(KVRISpecObject_var& oProfile) override
    {
        oProfile = nullptr;
        const HRESULT hr = KVRWFXKeyToolKit::GetAttrSpecObject(Feature(), kProfile, oProfile);
        // Journaled after the read, so that the record can name the profile found, or "null" if
        // there was none.
        Record("GetProfile", oProfile);
        // A read that succeeds but yields a null object counts as no profile, so S_OK guarantees a
        // usable handle.
        return SUCCEEDED(hr) && oProfile ? S_OK : E_FAIL;
    }

    HRESULT SetProfile(KVRISpecObject_var iProfile) override
    {
        // Journaled before the write, so an attempt that the toolkit refuses is recorded too.
        Record("SetProfile", iProfile);
        return KVRWFXKeyToolKit::SetAttrSpecObject(Feature(), kProfile, iProfile);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXDevelop || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // The attribute belongs to the extended feature and not to this row, so the toolkit calls are
    // given the implementation object.
    KVRBaseUnknown_var Feature() const { return KVRBaseUnknown_var(GetImpl(0)); }
    void Record(const char* method, const KVRISpecObject_var& profile) const
    {
        kvr::JournalRecord(
            {std::string("KVRIWFXDevelop::") + method, KVRIdentity(this), false, {NameOf(profile)}});
    }
};

KVRBaseUnknown* CreateDevelopRow(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, DevelopRow::Meta(), IID_KVRIWFXDevelop, &DevelopRow::Construct);
}

// A platform row, registered when the platform loads.
const KVRFillDictionary developRow(DevelopRow::Meta(), KVRIWFXDevelop::MetaObject(), &CreateDevelopRow);

} // namespace
