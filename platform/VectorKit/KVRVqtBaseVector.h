#pragma once
// The platform's generic vector of objects, 1-based like every platform list. It holds one
// reference per entry (taken on insertion, given back on removal); null entries are allowed.
// Indexing outside 1..Size() throws KVRIndexError.

#include "KVRLists.h"
#include "KVR_var.h"

#include <vector>

class KVR_PLATFORM_API KVRVqtBaseVector : private kvr::CountedList {
public:
    KVRVqtBaseVector() = default;

    int Size() const { return static_cast<int>(items_.size()); }
    void Append(const KVRBaseUnknown_var& object) { items_.push_back(object); }
    void RemoveAll() { items_.clear(); }
    const KVRBaseUnknown_var& operator[](int position) const;

private:
    std::vector<KVRBaseUnknown_var> items_;
};
