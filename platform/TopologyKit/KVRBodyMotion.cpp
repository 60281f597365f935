/*
 * Captures the arguments of a body motion without computing anything. Each of the five
 * constructors fills record_ and tags it with the constructor that ran, so a reader of the record
 * can tell which fields were really given; those not named in an initialiser keep the record's
 * defaults. Designated initialisers must follow the order in which the record declares its fields,
 * whatever the order of the parameters, so a new field has to be slotted in at its declared place.
 */
#include "KVRBodyMotion.h"

using Constructor = KVRBodyMotion::Constructor;

KVRBodyMotion::KVRBodyMotion(const KVRListValKVRMathAxis& axes, const KVRGeoFactory_var& factory,
                             KVRSoftwareConfiguration* configuration)
    : record_{
          .constructor = Constructor::Axes, .axes = axes, .factory = factory, .configuration = configuration}
{
}

KVRBodyMotion::KVRBodyMotion(const KVRBody_var& body, const KVRGeoFactory_var& factory,
                             KVRSoftwareConfiguration* configuration)
    : record_{
          .constructor = Constructor::Body, .body = body, .factory = factory, .configuration = configuration}
{
}

// Of the three forms that take a base axis and positions, this one records a third collection and
// a flag where the other two record corners.
KVRBodyMotion::KVRBodyMotion(const KVRMathAxis& base, const KVRListValKVRMathPoint& positions,
                             const KVRRawColldouble& a, const KVRRawColldouble& b, const KVRRawColldouble& c,
                             KVRBoolean flag, const KVRGeoFactory_var& factory, int degree,
                             KVRSoftwareConfiguration* configuration)
    : record_{.constructor = Constructor::Points,
              .base = base,
              .positions = positions,
              .a = a,
              .b = b,
              .c = c,
              .flag = flag,
              .degree = degree,
              .factory = factory,
              .configuration = configuration}
{
}

// The factory and configuration lead the parameters here but still come last in the initialiser,
// as the record's field order demands. No degree is taken, so the record keeps its default one.
KVRBodyMotion::KVRBodyMotion(const KVRGeoFactory_var& factory, KVRSoftwareConfiguration* configuration,
                             const KVRMathAxis& base, const KVRListValKVRMathPoint& positions,
                             const KVRRawColldouble& a, const KVRRawColldouble& b,
                             const KVRBodyMotionCorners& corners)
    : record_{.constructor = Constructor::CornersFactoryFirst,
              .base = base,
              .positions = positions,
              .a = a,
              .b = b,
              .corners = corners,
              .factory = factory,
              .configuration = configuration}
{
}

// Records the same fields as the factory-first form plus the degree. If the degree equals the
// default, the constructor tag is what still tells the two apart.
KVRBodyMotion::KVRBodyMotion(const KVRMathAxis& base, const KVRListValKVRMathPoint& positions,
                             const KVRRawColldouble& a, const KVRRawColldouble& b,
                             const KVRBodyMotionCorners& corners, const KVRGeoFactory_var& factory,
                             int degree, KVRSoftwareConfiguration* configuration)
    : record_{.constructor = Constructor::CornersWithDegree,
              .base = base,
              .positions = positions,
              .a = a,
              .b = b,
              .degree = degree,
              .corners = corners,
              .factory = factory,
              .configuration = configuration}
{
}
