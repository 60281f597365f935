/*
 * Keeps a process-wide table of named components; KVRInstantiateComponent looks a name up and
 * passes the query on to the object registered there, so repeated calls reach the same object.
 */
#include "KVRComponents.h"

#include <map>

namespace kvr {
namespace {
std::map<std::string, KVRBaseUnknown_var, std::less<>>& Components()
{
    static std::map<std::string, KVRBaseUnknown_var, std::less<>> components;
    return components;
}
} // namespace

void SetComponent(const std::string& name, const KVRBaseUnknown_var& component)
{
    if (component)
        Components()[name] = component;
    else
        Components().erase(name);
}

void ClearComponents() { Components().clear(); }

} // namespace kvr

HRESULT KVRInstantiateComponent(const char* name, const IID& iid, void** oComponent)
{
    if (!oComponent) return E_FAIL;
    *oComponent = nullptr;
    const auto& components = kvr::Components();
    const auto found = name ? components.find(std::string_view(name)) : components.end();
    if (found == components.end()) return E_FAIL;
    // A success that leaves a null pointer counts as a failure, so S_OK always comes with an
    // interface.
    if (FAILED(found->second->QueryInterface(iid, oComponent)) || !*oComponent) {
        *oComponent = nullptr;
        return E_FAIL;
    }
    return S_OK;
}
