// The platform rows that answer a feature's result interfaces from its geometry script. They sit
// on the root late type, so any module row on a feature's own late type comes first, and their
// condition keeps features without a script from answering at all.

#include "KVRGeometryScript.h"
#include "KVRIGeometricalElement.h"
#include "KVRIYwGeom.h"

KVR_DEFINE_INTERFACE(KVRIGeometricalElement, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIYwGeom, KVRBaseUnknown)

namespace {

int HasGeometryScript(KVRBaseUnknown* object)
{
    const kvr::GeometryScript* script = kvr::FindGeometryScript(object);
    return script && script->geometric ? 1 : 0;
}

// The row class of interface I: its meta-object, construction and the interface it answers.
template <class I, class Row> class ScriptRow : public I {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta =
            fct_RetrieveMetaObject(Row::kClassName, TypeOfClass_CodeExtension, I::MetaObject(),
                                   KVRImplicitRootLateType, "PartContracts", sizeof(Row));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new Row(); }
    static KVRBaseUnknown* Create(KVRBaseUnknown* object, KVRBaseUnknown* context)
    {
        return ToCreateBOA(object, context, Meta(), I::ClassId(), &Construct);
    }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == I::ClassId() || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
    const kvr::GeometryScript* Script() const { return kvr::FindGeometryScript(this->GetImpl(0)); }
};

class ResultBodyRow final : public ScriptRow<KVRIGeometricalElement, ResultBodyRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformResultBodyRow";

    // E_FAIL with a null body when the script plants none.
    HRESULT GetResultBody(KVRBody_var& oBody) override
    {
        const kvr::GeometryScript* script = Script();
        oBody = script ? script->resultBody : nullptr;
        return oBody ? S_OK : E_FAIL;
    }
};

class GeometricResultRow final : public ScriptRow<KVRIYwGeom, GeometricResultRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformGeometricResultRow";

    HRESULT GetGeometricResult(KVRGeometry_var& oGeometry) override
    {
        const kvr::GeometryScript* script = Script();
        oGeometry = script ? script->geometricResult : nullptr;
        return oGeometry ? S_OK : E_FAIL;
    }
};

const KVRFillDictionary resultBodyRow(ResultBodyRow::Meta(), KVRIGeometricalElement::MetaObject(),
                                      &ResultBodyRow::Create, &HasGeometryScript);
const KVRFillDictionary geometricResultRow(GeometricResultRow::Meta(), KVRIYwGeom::MetaObject(),
                                           &GeometricResultRow::Create, &HasGeometryScript);

} // namespace
