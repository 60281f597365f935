/*
 * Keeps a user alias on the feature and, until one is set, derives the answer from the feature
 * name by swapping its late-type prefix for catalog text. The static row at the end registers this
 * at load for the root late type.
 */
#include "KVRIAlias.h"

#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRPlatformRow.h"
#include "KVRStoreFeature.h"
#include "KVRSysServices.h"
#include "KVRYwAlias.h"

KVR_DEFINE_INTERFACE(KVRIAlias, KVRBaseUnknown)

HRESULT KVRYwAlias::SetAlias(const KVRUnicodeString& iName)
{
    kvr::SpecFeature* feature = kvr::AsSpecFeature(GetImpl(0));
    if (kvr::JournalEdits()) kvr::JournalRecord({"KVRIAlias::SetAlias", feature, false, {iName.str()}});
    if (!feature) return E_FAIL;
    feature->userAlias = iName.str();
    // The flag, not the text, marks an alias as set, so an empty alias is returned as given.
    feature->hasUserAlias = true;
    return S_OK;
}

KVRUnicodeString KVRYwAlias::GetAlias()
{
    const kvr::SpecFeature* feature = kvr::AsSpecFeature(GetImpl(0));
    if (!feature) return "";
    if (feature->hasUserAlias) return KVRUnicodeString(feature->userAlias);
    const std::string lateType = feature->GetLateTypeName().str();
    const std::string name = feature->GetFeatureName().str();
    // With late type WFXPoint, the name WFXPoint.3 goes on and keeps its .3 behind the catalog
    // text; WFXPoint and WFXPoint2.1 are returned unchanged.
    if (name.size() <= lateType.size() || name.compare(0, lateType.size(), lateType) != 0 ||
        name[lateType.size()] != '.')
        return KVRUnicodeString(name);
    const std::string text =
        KVRMsgCatalog::BuildMessage("KVRMixedFormNLS", lateType.c_str(), nullptr, 0, lateType.c_str()).str();
    return KVRUnicodeString(text + name.substr(lateType.size()));
}

namespace {

class AliasRow final : public kvr::PlatformRow<KVRYwAlias, AliasRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformAliasRow";
    static constexpr const char* kLateType = KVRImplicitRootLateType;
    static constexpr const char* kFramework = "ComponentBase";
};

const KVRFillDictionary aliasRow(AliasRow::Meta(), KVRIAlias::MetaObject(), &AliasRow::Create, nullptr);

} // namespace
