#pragma once
// A domain: a connected set of cells of one dimension inside a body.

#include "KVRCell.h"

KVR_INTERFACE_IID(KVRDomain)
class KVR_PLATFORM_API KVRDomain : public KVRTopology {
    KVR_DECLARE_INTERFACE(KVRDomain)
public:
    KVRDomain(int dimension, std::vector<KVRCell_var> cells);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    int GetDimension() const { return dimension_; }
    // In the order given.
    const std::vector<KVRCell_var>& Cells() const { return cells_; }

protected:
    KVRDomain(unsigned type, int dimension, std::vector<KVRCell_var> cells);

private:
    int dimension_;
    std::vector<KVRCell_var> cells_;
};
KVR_DECLARE_HANDLE(KVRDomain)
