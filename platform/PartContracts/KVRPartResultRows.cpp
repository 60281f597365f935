// The platform rows that answer a feature's result interfaces from its geometry script. They sit
// on the root late type, so any module row on a feature's own late type comes first, and their
// condition keeps features without a script from answering at all.

#include "KVRGeometryScript.h"
#include "KVRIGeometricalElement.h"
#include "KVRIYwGeom.h"
#include "KVRPlatformRow.h"

KVR_DEFINE_INTERFACE(KVRIGeometricalElement, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIYwGeom, KVRBaseUnknown)

namespace {

int HasGeometryScript(KVRBaseUnknown* object)
{
    const kvr::GeometryScript* script = kvr::FindGeometryScript(object);
    return script && script->geometric ? 1 : 0;
}

// The row class of interface I, reading the feature's geometry script.
template <class I, class Row> class ScriptRow : public kvr::PlatformRow<I, Row> {
public:
    static constexpr const char* kLateType = KVRImplicitRootLateType;
    static constexpr const char* kFramework = "PartContracts";

protected:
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
