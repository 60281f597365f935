#pragma once
// How a body travels: through a list of axis systems, along a curve body, or through positions
// with rotation lists (and corners). The geometric modeller computes the motion from what its
// constructor is given; the stand-in computes nothing and records which constructor ran with
// copies of its arguments. It keeps the configuration's identity only, never a reference to it.

#include "KVRBody.h"
#include "KVRLists.h"
#include "KVRMathLists.h"
#include "KVRSoftwareConfiguration.h"

#include <array>

// The twelve corner lists, in the order DP first and second, then the A, B, X, Y and Z tensions,
// first and second value each.
using KVRBodyMotionCorners = std::array<KVRRawColldouble, 12>;

class KVR_PLATFORM_API KVRBodyMotion {
public:
    enum class Constructor { None, Axes, Body, Points, CornersFactoryFirst, CornersWithDegree };

    // What a constructor was given; fields it does not take keep their defaults.
    struct Record {
        Constructor constructor = Constructor::None;
        KVRListValKVRMathAxis axes = {};
        KVRBody_var body = {};
        KVRMathAxis base = {};
        KVRListValKVRMathPoint positions = {};
        KVRRawColldouble a = {}, b = {}, c = {};
        KVRBoolean flag = FALSE;
        int degree = 0;
        KVRBodyMotionCorners corners = {};
        KVRGeoFactory_var factory = {};
        const void* configuration = nullptr;
    };

    KVRBodyMotion() = default;
    KVRBodyMotion(const KVRListValKVRMathAxis& axes, const KVRGeoFactory_var& factory,
                  KVRSoftwareConfiguration* configuration);
    KVRBodyMotion(const KVRBody_var& body, const KVRGeoFactory_var& factory,
                  KVRSoftwareConfiguration* configuration);
    KVRBodyMotion(const KVRMathAxis& base, const KVRListValKVRMathPoint& positions, const KVRRawColldouble& a,
                  const KVRRawColldouble& b, const KVRRawColldouble& c, KVRBoolean flag,
                  const KVRGeoFactory_var& factory, int degree, KVRSoftwareConfiguration* configuration);
    KVRBodyMotion(const KVRGeoFactory_var& factory, KVRSoftwareConfiguration* configuration,
                  const KVRMathAxis& base, const KVRListValKVRMathPoint& positions, const KVRRawColldouble& a,
                  const KVRRawColldouble& b, const KVRBodyMotionCorners& corners);
    KVRBodyMotion(const KVRMathAxis& base, const KVRListValKVRMathPoint& positions, const KVRRawColldouble& a,
                  const KVRRawColldouble& b, const KVRBodyMotionCorners& corners,
                  const KVRGeoFactory_var& factory, int degree, KVRSoftwareConfiguration* configuration);

    const Record& Recorded() const { return record_; }

private:
    Record record_;
};
