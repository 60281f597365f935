/*
 * Decides whether an input may stand in for an attribute by looking the pair of late type and
 * attribute up in a table kept per container. The table is a container service: its maker is
 * registered during static initialization, a container builds its own table when constructed, and
 * TableOf reaches it through QueryInterface. ReplaceRow is the extension that answers the
 * question, going from its feature to the container and on to the table. SetReplacementAccepted
 * fills that table, and AnswerReplaceOn adds late types that answer.
 */
#include "KVRIReplace.h"

#include "KVRDictionary.h"
#include "KVRMetaClass.h"

#include <algorithm>
#include <map>
#include <utility>

KVR_DEFINE_INTERFACE(KVRIReplace, KVRBaseUnknown)

namespace kvr {
namespace {

inline constexpr IID IID_ReplacementTable = KVRMakeGUID("kvr::ReplacementTable");

// One per container, so the verdicts a test sets go with its container.
class ReplacementTable final : public KVRBaseUnknown, public ContainerBound {
public:
    explicit ReplacementTable(Container* c)
    {
        // The container's destructor sets this back to null, in case a table is still held after
        // its container has gone.
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    std::map<std::pair<std::string, std::string>, std::vector<std::string>> accepted;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_ReplacementTable || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakeReplacementTable(Container* container) { return new ReplacementTable(container); }

// The Container constructor walks the registered makers once, so a container built before this
// runs would have no table.
const bool g_registered = (RegisterContainerService(IID_ReplacementTable, &MakeReplacementTable), true);

ReplacementTable* TableOf(KVRBaseUnknown* container)
{
    void* out = nullptr;
    // A table service that is switched off on the container ends here as null too, just like a
    // missing container.
    if (!container || FAILED(container->QueryInterface(IID_ReplacementTable, &out)) || !out) return nullptr;
    const KVRBaseUnknown_var table = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
    // The container keeps its services alive, so the pointer outlives the handle.
    return dynamic_cast<ReplacementTable*>(table.get());
}

bool Accepts(const std::vector<std::string>& lateTypes, const KVRISpecObject_var& input)
{
    // An empty list accepts nothing, since any_of over no elements is false.
    return std::ranges::any_of(lateTypes,
                               [&](const std::string& lt) { return input->IsOfLateType(lt.c_str()); });
}

class ReplaceRow final : public KVRIReplace {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta =
            fct_RetrieveMetaObject("KVRPlatformReplaceExt", TypeOfClass_CodeExtension,
                                   KVRIReplace::MetaObject(), "KVRNull", "FeatureStore", sizeof(ReplaceRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new ReplaceRow(); }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

    HRESULT IsReplacementValid(const KVRUnicodeString& attribute, const KVRISpecObject_var& input,
                               KVRUnicodeString& message, int& verdict, KVRBaseUnknown*) override
    {
        // Set before the first return, so a caller that gets E_FAIL still reads 0.
        verdict = 0;
        const KVRISpecObject_var feature(GetImpl(0));
        if (!input || !feature) return E_FAIL;
        const KVRBaseUnknown_var container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
        const ReplacementTable* table = TableOf(container.get());
        if (!table) return E_FAIL;
        // The feature's late type must match the entry exactly; only the input side is matched
        // through ancestors, in Accepts.
        const auto entry = table->accepted.find({feature->GetLateTypeName().str(), attribute.str()});
        if (entry != table->accepted.end() && Accepts(entry->second, input)) {
            verdict = 1;
            message = KVRUnicodeString();
            return S_OK;
        }
        // A missing entry and a refused input both end here. The call itself succeeded, so the
        // result is S_OK and the refusal shows in the verdict.
        message = KVRUnicodeString(input->GetLateTypeName().str() + " cannot replace " + attribute.str());
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIReplace || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* CreateReplaceRow(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, ReplaceRow::Meta(), IID_KVRIReplace, &ReplaceRow::Construct);
}

KVRMetaClass* ReplaceRowOnSubFeatures()
{
    KVRMetaClass* meta = ReplaceRow::Meta();
    for (const auto& lt : schema::LateTypes())
        if (lt.kind == schema::LateTypeKind::SubFeature)
            meta->SetExtensionOf(fct_FindMetaObject(lt.name.c_str()));
    return meta;
}

// A platform row, registered when the platform loads.
const KVRFillDictionary replaceRow(ReplaceRowOnSubFeatures(), KVRIReplace::MetaObject(), &CreateReplaceRow);

} // namespace

void SetReplacementAccepted(Container* container, const std::string& lateType, const std::string& attribute,
                            std::vector<std::string> acceptedLateTypes)
{
    // Without a table, for a null container say, the entry is dropped silently.
    if (ReplacementTable* table = TableOf(container))
        table->accepted[{lateType, attribute}] = std::move(acceptedLateTypes);
}

void AnswerReplaceOn(const std::string& lateType)
{
    // The meta object is one static shared by all containers, so the late type answers everywhere,
    // not just in one container.
    ReplaceRow::Meta()->SetExtensionOf(fct_FindMetaObject(lateType.c_str()));
}

} // namespace kvr
