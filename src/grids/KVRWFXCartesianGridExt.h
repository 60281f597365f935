#pragma once
// A cartesian grid under a working support: its axis (origin and two directions, derived from the
// working support's support plane where missing), steps and ranges as parameters, orientations,
// labels, settings, and the coupling of steps 3 and 4 to steps 1 and 2.
//
// The methods are split by concern: the axis and its directions (KVRWFXCartesianGridAxis.cpp), the
// step coupling (KVRWFXCartesianGridCoupling.cpp), everything else (KVRWFXCartesianGridExt.cpp).

#include "KVRIWFXCartesianGrid.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRPylAttr.h"
#include "KVRPylExtension.h"
#include "KVRSoftwareConfiguration.h"

class KVRWFXCartesianGridExt : public KVRIWFXCartesianGrid {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCartesianGridExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCartesianGrid_METHODS)

    // The working support that aggregates the grid, its support and the aggregating feature's
    // software configuration; what was found stays null. The configuration is released with the
    // object, on every path.
    struct Owner {
        explicit Owner(KVRWFXCartesianGridExt* grid);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        KVRISpecObject_var feature;                        // the aggregating feature
        KVRIWFXWorkingSupport_var workingSupport;          // it as a working support
        KVRISpecObject_var support;                        // the working support's support
        KVRSoftwareConfiguration* configuration = nullptr; // the aggregating feature's
    };

private:
    // The parameter at position n of a parameter list ("Steps", "Ranges"), and its writer, which
    // builds the list strictly in position order.
    HRESULT GetListParameter(const KVRPylAttr::Key& key, int n, KVRIKpvParm_var& oParameter);
    HRESULT SetListParameter(const KVRPylAttr::Key& key, int n, const KVRIKpvParm_var& iParameter);
    // Replaces a three-real list ("AxisOrigin", "Position") by x, y, z.
    HRESULT WriteTriple(const KVRPylAttr::Key& key, double x, double y, double z);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCartesianGrid, KVRWFXCartesianGridExt)
