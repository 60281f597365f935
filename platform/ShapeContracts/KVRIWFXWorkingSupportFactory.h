#pragma once
// What a container offers its working supports: the creation of their cartesian grids and the
// container's working-support set. The stand-in answers it on every container (SetServiceOff takes
// it away); the set is the one the host kit planted, else none.

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRIWFXWorkingSupportFactory)
class KVR_PLATFORM_API KVRIWFXWorkingSupportFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXWorkingSupportFactory)
public:
    // A new "WFXCartGrid" of the container, aggregated by nothing until written into an aggregating
    // attribute (a working support's "GridIn"); null when none can be made
    // (kvr::SetCreatorMakesNone "CreateCartesianGrid"). Journaled as
    // "KVRIWFXWorkingSupportFactory::CreateCartesianGrid" while edits are journaled.
    virtual KVRISpecObject_var CreateCartesianGrid() = 0;
    // The container's working-support set (`mode` 0), null when none was planted; no set is made.
    virtual KVRISpecObject_var GetWorkingSupportSet(int mode) = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXWorkingSupportFactory)

// The names of the working supports' events.
class KVR_PLATFORM_API KVRWFXWorkingSupportEvents {
public:
    // Sent by a working-support set when it names its active working support.
    static const char* CurrentWorkingSupportEvent() { return "CurrentWorkingSupportEvent"; }
};

namespace kvr {
class Container;
// Host kit: the set the container's factory hands out from now on (null: none).
KVR_PLATFORM_API bool PlantWorkingSupportSet(Container* container, const KVRISpecObject_var& set);
} // namespace kvr
