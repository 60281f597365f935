#include "KVRIWFXDirection.h"

#include "KVRDictionary.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXDirection, KVRBaseUnknown)

namespace {

// The attributes of "WFXDirection" (standin.def). Nothing in the module reads them by key, so the
// row reaches them by name.
constexpr const char* kComponents = "Components";
constexpr const char* kByComponents = "ByComponents";
constexpr const char* kDirectionType = "DirectionType";
constexpr const char* kElement = "Element";
constexpr const char* kReferenceElement = "ReferenceElement";
constexpr const char* kParameters[3] = {"ComponentX", "ComponentY", "ComponentZ"};

// One attribute of the extended feature, with the access that reaches it. Both are null when the
// feature has no attribute access or no such attribute.
struct Attr {
    KVRISpecAttrAccess_var access;
    KVRISpecAttrKey_var key;

    explicit operator bool() const { return access && key; }
};

Attr Find(KVRBaseUnknown* feature, const char* name)
{
    Attr attr;
    attr.access = KVRISpecAttrAccess_var(feature);
    if (attr.access) attr.key = KVRISpecAttrKey_var::Adopt(attr.access->FindKeyByName(name));
    return attr;
}

KVRISpecObject_var ReadObject(KVRBaseUnknown* feature, const char* name)
{
    const Attr attr = Find(feature, name);
    if (!attr) return nullptr;
    return KVRISpecObject_var::Adopt(attr.access->GetSpecObject(attr.key.get()));
}

// The direction of a "WFXDirection" feature, read from and written to its planted attributes.
class DirectionRow final : public KVRIWFXDirection {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta = fct_RetrieveMetaObject(
            "KVRPlatformDirectionExt", TypeOfClass_CodeExtension, KVRIWFXDirection::MetaObject(),
            "WFXDirection", "ShapeContracts", sizeof(DirectionRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new DirectionRow(); }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

    // A zero vector points nowhere, so three zero components do not define a direction.
    KVRBoolean IsDefined() override
    {
        if (!IsByComponents()) return ReadObject(Feature(), kElement) ? TRUE : FALSE;
        double x = 0.0, y = 0.0, z = 0.0;
        if (FAILED(GetComponents(x, y, z))) return FALSE;
        return x != 0.0 || y != 0.0 || z != 0.0 ? TRUE : FALSE;
    }

    // E_FAIL, leaving the outputs alone, unless exactly three components are stored.
    HRESULT GetComponents(double& oX, double& oY, double& oZ) override
    {
        const Attr attr = Find(Feature(), kComponents);
        if (!attr || attr.access->GetValueCount(attr.key.get()) != 3) return E_FAIL;
        oX = attr.access->GetReal(attr.key.get(), 1);
        oY = attr.access->GetReal(attr.key.get(), 2);
        oZ = attr.access->GetReal(attr.key.get(), 3);
        return S_OK;
    }

    HRESULT SetComponents(double iX, double iY, double iZ) override
    {
        const Attr attr = Find(Feature(), kComponents);
        if (!attr) return E_FAIL;
        attr.access->UnsetValue(attr.key.get());
        for (const double c : {iX, iY, iZ})
            if (FAILED(attr.access->SetReal(attr.key.get(), c, 0))) return E_FAIL;
        return SetByComponents(TRUE);
    }

    KVRBoolean IsByComponents() override
    {
        const Attr attr = Find(Feature(), kByComponents);
        return attr ? attr.access->GetBoolean(attr.key.get()) : FALSE;
    }

    int GetDirectionType() override
    {
        const Attr attr = Find(Feature(), kDirectionType);
        return attr ? attr.access->GetInteger(attr.key.get()) : 0;
    }

    HRESULT GetReferenceElement(KVRISpecObject_var& oElement) override
    {
        oElement = ReadObject(Feature(), kReferenceElement);
        return S_OK;
    }

    HRESULT GetElement(KVRISpecObject_var& oElement) override
    {
        oElement = ReadObject(Feature(), kElement);
        return S_OK;
    }

    // Giving the element makes the direction one by element.
    HRESULT SetElement(KVRISpecObject_var iElement) override
    {
        const Attr attr = Find(Feature(), kElement);
        if (!attr) return E_FAIL;
        const HRESULT written = attr.access->SetSpecObject(attr.key.get(), iElement.get(), 0);
        if (FAILED(written)) return written;
        SetByComponents(FALSE);
        return written;
    }

    // A component without a parameter gives a null handle.
    HRESULT GetComponentParameters(KVRIKpvParm_var& oX, KVRIKpvParm_var& oY, KVRIKpvParm_var& oZ) override
    {
        KVRIKpvParm_var* const outs[3] = {&oX, &oY, &oZ};
        for (int i = 0; i < 3; ++i)
            *outs[i] = KVRIKpvParm_var(ReadObject(Feature(), kParameters[i]));
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXDirection || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRBaseUnknown* Feature() const { return GetImpl(0); }

    HRESULT SetByComponents(KVRBoolean byComponents)
    {
        const Attr attr = Find(Feature(), kByComponents);
        return attr ? attr.access->SetBoolean(attr.key.get(), byComponents, 0) : E_FAIL;
    }
};

KVRBaseUnknown* CreateDirectionRow(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, DirectionRow::Meta(), IID_KVRIWFXDirection, &DirectionRow::Construct);
}

// Registered when the platform loads, before any module: a platform row, not the module's.
const KVRFillDictionary directionRow(DirectionRow::Meta(), KVRIWFXDirection::MetaObject(),
                                     &CreateDirectionRow);

} // namespace
