#pragma once
// A cell: a vertex (0), an edge (1), a face (2) or a volume (3), carrying its geometry.

#include "KVRGeometry.h"
#include "KVRTopology.h"

#include <vector>

KVR_INTERFACE_IID(KVRCell)
class KVR_PLATFORM_API KVRCell : public KVRTopology {
    KVR_DECLARE_INTERFACE(KVRCell)
public:
    // A face for dimension 2, a volume for 3; vertices and edges have classes of their own.
    KVRCell(int dimension, const KVRGeometry_var& geometry);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    int GetDimension() const { return dimension_; }
    KVRGeometry_var GetGeometry() const { return geometry_; }
    // Whether this cell stands for `other` (a cell of another body laid on the same place, say).
    // The stand-in compares nothing: it answers from the table the host kit fills on this cell, so
    // a match holds one way only. The two modes change nothing.
    KVRBoolean MatchesCell(const KVRCell* other, int mode, int option) const;
    // Host side: from now on this cell matches `other` (never dereferenced).
    void AddMatch(const KVRCell* other) { matches_.push_back(other); }

protected:
    KVRCell(unsigned type, int dimension, const KVRGeometry_var& geometry);

private:
    int dimension_;
    KVRGeometry_var geometry_;
    std::vector<const KVRCell*> matches_;
};
KVR_DECLARE_HANDLE(KVRCell)
