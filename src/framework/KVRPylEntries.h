#pragma once
// Lists of entries that stand for curves: an entry is the bare curve, or a component of one late
// type that holds the curve with data of its own (a loft's section with its closing point, a
// fill's boundary with its support). A list's row says which list, which component and where the
// component keeps its curve, and what tells one list's reading from another's.
//
// An entry is addressed by its curve and found in the stored list: the first entry whose curve it
// is. That stored position drives every edit of the stored list, so a null entry or a curve-less
// component before it never shifts an edit onto another entry.

#include "KVRPylAttr.h"

#include <string>

namespace KVRPylEntries {

using KVRPylAttr::Key;

struct EntryList {
    Key list;
    const char* componentType;
    Key curve;
    // A component whose curve is not there stands for itself, as the list's reader gives it, rather
    // than for no curve.
    bool curvelessIsItself = false;
};

// One stored entry: its position (0 when the curve is not listed) and value.
struct Entry {
    int position = 0;
    KVRISpecObject_var value;
    bool component = false;
};

bool IsComponent(const KVRISpecObject_var& value, const EntryList& entries);
// The curve of a component (null without one, unless the list says otherwise), or the bare entry
// itself.
KVRISpecObject_var CurveOf(const KVRISpecObject_var& value, const EntryList& entries);
// The first entry of `owner`'s list (an extension or a feature) whose curve `curve` is; one walk.
Entry Locate(const KVRBaseUnknown* owner, const EntryList& entries, const KVRISpecObject_var& curve);

// The aggregation list of `owner` ("Component" or "_FtrList", the latter winning) that holds
// `feature`; empty when neither does.
std::string ListHolding(const KVRISpecObject_var& owner, const KVRISpecObject_var& feature);

} // namespace KVRPylEntries
