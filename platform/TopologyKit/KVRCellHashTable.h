#pragma once
// A snapshot of cells, handed out new by KVRBody::GetCellsOfDimension; the caller deletes it. It
// keeps its cells alive, so the pointers it gives stay valid while it lives.

#include "KVRCell.h"

class KVR_PLATFORM_API KVRCellHashTable {
public:
    explicit KVRCellHashTable(std::vector<KVRCell_var> cells);
    ~KVRCellHashTable();
    KVRCellHashTable(const KVRCellHashTable&) = delete;
    KVRCellHashTable& operator=(const KVRCellHashTable&) = delete;

    int Size() const { return static_cast<int>(cells_.size()); }
    // 0-based; null past either end. Not AddRef'd.
    KVRCell* Get(int i) const;

private:
    std::vector<KVRCell_var> cells_;
};
