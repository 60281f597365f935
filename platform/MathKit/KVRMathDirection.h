#pragma once
// A vector of unit length: every way of giving it coordinates normalises them. The zero vector
// has no direction and stays zero, so a degenerate input is visible to the caller instead of
// turning into an arbitrary axis.

#include "KVRMathVector.h"

class KVR_PLATFORM_API KVRMathDirection : public KVRMathVector {
public:
    constexpr KVRMathDirection() : KVRMathVector(1.0, 0.0, 0.0) {}
    KVRMathDirection(double x, double y, double z);
    explicit KVRMathDirection(const KVRMathVector& v);

    void SetCoord(double x, double y, double z);
    void SetCoord(const double coords[3]);

    // Editing one component, or scaling in place, would break the unit length.
    void SetX(double) = delete;
    void SetY(double) = delete;
    void SetZ(double) = delete;
    KVRMathDirection& operator+=(const KVRMathVector&) = delete;
    KVRMathDirection& operator-=(const KVRMathVector&) = delete;
    KVRMathDirection& operator*=(double) = delete;
    KVRMathDirection& operator/=(double) = delete;
};

KVR_PLATFORM_API KVRMathDirection operator-(const KVRMathDirection& d);
