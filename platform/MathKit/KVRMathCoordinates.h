#pragma once
// The three coordinates that points and vectors both carry, with their accessors, written once.

#include "KVRTypes.h"

class KVR_PLATFORM_API KVRMathCoordinates {
public:
    constexpr double GetX() const { return x_; }
    constexpr double GetY() const { return y_; }
    constexpr double GetZ() const { return z_; }
    void SetX(double x) { x_ = x; }
    void SetY(double y) { y_ = y; }
    void SetZ(double z) { z_ = z; }
    void GetCoord(double& x, double& y, double& z) const
    {
        x = x_;
        y = y_;
        z = z_;
    }
    void GetCoord(double coords[3]) const { GetCoord(coords[0], coords[1], coords[2]); }
    void SetCoord(double x, double y, double z)
    {
        x_ = x;
        y_ = y;
        z_ = z;
    }
    void SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

protected:
    constexpr KVRMathCoordinates() = default;
    constexpr KVRMathCoordinates(double x, double y, double z) : x_(x), y_(y), z_(z) {}
    explicit KVRMathCoordinates(const double coords[3]) : x_(coords[0]), y_(coords[1]), z_(coords[2]) {}
    // Exact, as the derived types compare; not an operator, so a point never compares with a vector.
    constexpr bool SameCoordinates(const KVRMathCoordinates& o) const
    {
        return x_ == o.x_ && y_ == o.y_ && z_ == o.z_;
    }

    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};
