#pragma once
// A list whose first element the part's other modules follow. The edits that can change which
// element stands first (append, removal, positional write) tell the feature's notifier the old and
// the new first element; the edits and the read answer through the platform's outcome codes.
//
// What differs between the classes keeping such a list is one table each: the list's key, the
// class's source name given with every outcome, and the line each outcome is reported under.

#include "KVRPylAttr.h"

namespace KVRPylFirstElement {

// The lines under which one method reports its failure and its success.
struct Lines {
    int failure;
    int success;
};

struct List {
    KVRPylAttr::Key key;
    const char* source;
    // The read empties the caller's list before appending (else the entries are added to it).
    bool readEmptiesFirst;
    Lines read;
    Lines add;
    Lines remove;
    Lines set;
};

// Appends entries 1..n, nulls included. Failure without access, key or set.
HRESULT Read(const KVRBaseUnknown* ext, const List& list, KVRListValKVRISpecObject_var& out);

// Appends `element`. When it became the only entry, the notifier is told (null, element) and its
// answer is returned; a feature without a notifier gives the failure with the element appended.
HRESULT Add(const KVRBaseUnknown* ext, const List& list, const KVRISpecObject_var& element);

// Removes the entry at `position` (1..n, else the failure and nothing removed). Removing the first
// tells (old first, new first or null) and returns the notifier's answer, as Add does.
HRESULT Remove(const KVRBaseUnknown* ext, const List& list, int position);

// Writes `element` at `position` (1..n, else the failure and nothing written). Writing the first
// tells (old first, the entry now first) and returns the notifier's answer, as Add does.
HRESULT Set(const KVRBaseUnknown* ext, const List& list, int position, const KVRISpecObject_var& element);

} // namespace KVRPylFirstElement
