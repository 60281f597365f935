#pragma once
// Host-side API of the services that group results and axis-system views call: the group-result
// tables, coordinate-system bodies, the element codes and B-rep decoding of axis-system cells, and
// the part, display, path and redraw facets with their journal. Tables are cleared by ResetFaults;
// facets go with their feature.

#include "KVRPlatformTest.h"
#include "KVRSymbolicGroupResultServices.h"

#include <string>
#include <vector>

namespace KVRPlatformTest {

using kvr::DefaultGeometryValidity;
using kvr::GroupResultService;

// `element` has `path` (its string form joined by "/"); the path leads to `reference`, whose
// target is `element`.
void PlantSymbolicPath(const KVRBaseUnknown_var& element, std::vector<std::string> path,
                       const KVRISpecObject_var& reference);
void SetDefaultGeometryAuthorized(int buildMode, bool authorized);
void PlantDefaultGeometryValidity(const KVRBaseUnknown_var& candidate, int dimension, int buildMode,
                                  DefaultGeometryValidity answer);
void PlantSelectingMaster(const KVRBaseUnknown_var& selection, const KVRISpecObject_var& master);
void FailGroupResultService(GroupResultService service, bool on = true);

// A body answering KVRCoordinateSystem: GetAxis gives `axis` and `result`, or throws a KVRError.
KVRBody_var MakeCoordinateSystemBody(const Container_var& container, const KVRMathAxis& axis,
                                     HRESULT result = S_OK, bool throws = false);
void PlantAxisSystemElemCode(const KVRCell_var& cell, int code);
void PlantBRepDecode(const KVRCell_var& cell, const KVRISpecObject_var& brep);
const std::vector<const KVRCell*>& DecodedCells();

// The part of `feature` (KVRIMechanicalFeature::GetPart), answering KVRIModelEvents.
void AttachPart(const KVRISpecObject_var& feature);
// The journaled facets: "KVRIVisProperties::ApplyVisProperties" (line type, property type, geometry
// type, show attribute or -1), "KVRIModelEvents::SendEvent" (receiver "part" or "feature", event name, its
// contents), "KVRIRedrawEvent::Redraw"; each with the object named for subject: the feature for the first and
// last, the event's own object (extension or feature) for the events.
void AttachVisProperties(const KVRISpecObject_var& feature);
void AttachModelEvents(const KVRISpecObject_var& feature);
void AttachRedraw(const KVRISpecObject_var& feature);
// KVRIPathAccess giving `object` (null: no path object); not the feature itself, which would then
// keep itself alive.
void AttachPathAccess(const KVRISpecObject_var& feature, const KVRBaseUnknown_var& object);

} // namespace KVRPlatformTest
