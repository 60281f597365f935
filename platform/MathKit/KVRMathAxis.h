#pragma once
// An axis system: an origin and three directions. The constructor keeps the directions exactly as
// given (zero, non-unit, left-handed or skew alike), because callers plant whatever the feature
// holds; only SetDirections/SetVectors clean them up, and refuse a set that spans no volume.

#include "KVRMathPoint.h"

class KVR_PLATFORM_API KVRMathAxis {
public:
    // The absolute axis system: origin, I, J, K.
    constexpr KVRMathAxis() : first_(KVRMathI), second_(KVRMathJ), third_(KVRMathK) {}
    constexpr KVRMathAxis(const KVRMathPoint& origin, const KVRMathVector& first, const KVRMathVector& second,
                          const KVRMathVector& third)
        : origin_(origin), first_(first), second_(second), third_(third)
    {
    }

    KVRMathPoint GetOrigin() const { return origin_; }
    void GetOrigin(KVRMathPoint& origin) const { origin = origin_; }
    KVRMathVector GetFirstDirection() const { return first_; }
    KVRMathVector GetSecondDirection() const { return second_; }
    KVRMathVector GetThirdDirection() const { return third_; }
    void GetFirstDirection(KVRMathVector& v) const { v = first_; }
    void GetSecondDirection(KVRMathVector& v) const { v = second_; }
    void GetThirdDirection(KVRMathVector& v) const { v = third_; }
    void GetDirections(KVRMathVector& first, KVRMathVector& second, KVRMathVector& third) const;

    void SetOrigin(const KVRMathPoint& origin) { origin_ = origin; }
    // Normalises each direction. E_FAIL, leaving the axis unchanged, when one is zero or the
    // normalised set is flat (|det| <= KVRMathDefaultTolerance).
    HRESULT SetDirections(const KVRMathVector& first, const KVRMathVector& second,
                          const KVRMathVector& third);
    HRESULT SetVectors(const KVRMathVector& first, const KVRMathVector& second, const KVRMathVector& third);

    bool IsEqual(const KVRMathAxis& other, double tol = KVRMathDefaultTolerance) const;
    friend constexpr bool operator==(const KVRMathAxis&, const KVRMathAxis&) = default;

private:
    KVRMathPoint origin_;
    KVRMathVector first_;
    KVRMathVector second_;
    KVRMathVector third_;
};

inline constexpr KVRMathAxis KVRMathOIJK{};
