#pragma once
// A surface's parameter domain and a point of it. Callers place a parameter by ratios of the
// domain (0.5, 0.5 is its middle), so SetParam takes ratios, not raw parameters.

#include "KVRTypes.h"

class KVR_PLATFORM_API KVRSurLimits {
public:
    constexpr KVRSurLimits() = default;
    constexpr KVRSurLimits(double uLow, double uHigh, double vLow, double vHigh)
        : uLow_(uLow), uHigh_(uHigh), vLow_(vLow), vHigh_(vHigh)
    {
    }

    constexpr double GetLowU() const { return uLow_; }
    constexpr double GetHighU() const { return uHigh_; }
    constexpr double GetLowV() const { return vLow_; }
    constexpr double GetHighV() const { return vHigh_; }
    void SetLimits(double uLow, double uHigh, double vLow, double vHigh)
    {
        uLow_ = uLow;
        uHigh_ = uHigh;
        vLow_ = vLow;
        vHigh_ = vHigh;
    }

    friend constexpr bool operator==(const KVRSurLimits&, const KVRSurLimits&) = default;

private:
    double uLow_ = 0.0;
    double uHigh_ = 1.0;
    double vLow_ = 0.0;
    double vHigh_ = 1.0;
};

class KVR_PLATFORM_API KVRSurParam {
public:
    constexpr KVRSurParam() = default;
    constexpr KVRSurParam(double u, double v) : u_(u), v_(v) {}

    // 0 is a limit's low end, 1 its high end; ratios outside [0, 1] extrapolate.
    void SetParam(double uRatio, double vRatio, const KVRSurLimits& limits)
    {
        u_ = limits.GetLowU() + uRatio * (limits.GetHighU() - limits.GetLowU());
        v_ = limits.GetLowV() + vRatio * (limits.GetHighV() - limits.GetLowV());
    }
    constexpr double GetU() const { return u_; }
    constexpr double GetV() const { return v_; }

    friend constexpr bool operator==(const KVRSurParam&, const KVRSurParam&) = default;

private:
    double u_ = 0.0;
    double v_ = 0.0;
};
