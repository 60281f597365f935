/*
 * Passes working-support sets, interface events and plane marks on to the kvr layer, and writes
 * planned answers into an element's geometry script.
 */
#include "KVRPlatformTestWorkingSupports.h"

#include "KVRGeometryScript.h"
#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRIYwPlane.h"
#include "KVRInterfaceEvents.h"

namespace KVRPlatformTest {

void PlantWorkingSupportSet(const Container_var& container, const KVRISpecObject_var& set)
{
    kvr::PlantWorkingSupportSet(container.get(), set);
}

void AttachInterfaceEvents(const KVRISpecObject_var& feature, bool withManager)
{
    kvr::AttachInterfaceEvents(feature.get(), withManager);
}

void MarkAsPlane(const KVRISpecObject_var& feature) { kvr::MarkAsPlane(feature.get()); }

void ScriptComponents(const KVRISpecObject_var& element, std::vector<KVRISpecObject_var> components)
{
    kvr::GeometryScript* script = kvr::EnsureGeometryScript(element.get());
    // Set apart from the list itself, so an empty list can be planted and still differ from none
    // planted.
    script->componentsPlanted = true;
    script->components = std::move(components);
}

void ScriptFullLayDown(const KVRISpecObject_var& element, HRESULT result, int diagnostic)
{
    kvr::GeometryScript* script = kvr::EnsureGeometryScript(element.get());
    // Touches only the lay-down fields, leaving any planted components as they are.
    script->layDownResult = result;
    script->layDownDiagnostic = diagnostic;
}

} // namespace KVRPlatformTest
