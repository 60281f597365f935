/*
 * Finds an object's delegate in two queries: the object is asked for it under a private
 * identifier, then the delegate is asked for the wanted interface.
 */
#include "KVRDelegation.h"

#include "KVRGeometryScript.h"
#include "KVR_var.h"

#include <string>

int KVRDelegation::canDelegate(const char* lateTypeName, KVRBaseUnknown* object, void** pending,
                               const IID& iid)
{
    int answer = 1;
    if (object && pending) {
        void* raw = nullptr;
        if (SUCCEEDED(object->QueryInterface(kvr::IID_DelegateOf, &raw))) {
            // The handle takes over the first query's reference and drops it at scope end; found
            // carries a separate one for the caller.
            const auto delegate = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(raw));
            void* found = nullptr;
            if (SUCCEEDED(delegate->QueryInterface(iid, &found)) && found) {
                *pending = found;
                answer = 0;
            }
        }
    }
    if (kvr::TracingQueries())
        kvr::TraceQuery("KVRDelegation::canDelegate", object,
                        {lateTypeName ? lateTypeName : "", std::to_string(answer)});
    return answer;
}
