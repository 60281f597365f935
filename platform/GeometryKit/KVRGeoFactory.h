#pragma once
// The geometric factory: the owner of a part's geometry, one per container. It keeps no list of
// its objects (the stand-in has no modeller to feed), so discarding one is only recorded.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRGeoFactory)
// The tolerances a geometric factory works to. The length tolerance is its own value, apart from
// the resolution; a tolerance object can be invalid, which only its validity test tells.
struct KVR_PLATFORM_API KVRTolerance {
    bool valid = true;
    double resolution = 0.001; // the length resolution of the model
    double lengthTolerance = 0.001;
    double directionTolerance = 1e-6;
    double scale = 1.0; // the model's scale: 1 for a model of normal size
    double GetResolution() const { return resolution; }
    double GetLengthTolerance() const { return lengthTolerance; }
    double GetScale() const { return scale; }
    // Raises KVRToleranceError when the object is invalid; callers run it before reading a
    // tolerance.
    void CheckValidity() const;
};

// The tolerance object of a factory handle that holds no factory: valid, with the default values.
KVR_PLATFORM_API KVRTolerance KVRGetDefaultTolerance();

class KVR_PLATFORM_API KVRGeoFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRGeoFactory)
public:
    KVRGeoFactory();
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    // Kind 0 is the length resolution, kind 1 the angle resolution in radians; both are 0.001, and
    // so is any other kind, unless a test set another.
    double GetModelResolution(int kind = 0) const;
    void SetModelResolution(int kind, double resolution) { resolutions_[kind == 1 ? 1 : 0] = resolution; }
    // Its resolution is the model resolution; its length tolerance 0.001 unless a test set another.
    KVRTolerance GetToleranceSet() const
    {
        return {toleranceValid_, GetModelResolution(0), lengthTolerance_, 1e-6, scale_};
    }
    void SetLengthTolerance(double tolerance) { lengthTolerance_ = tolerance; }
    // The scale of its tolerance object: 1.0 unless a test set another.
    void SetToleranceScale(double scale) { scale_ = scale; }
    // Fault switch: the tolerance object the factory hands out is invalid.
    void SetToleranceValid(bool valid) { toleranceValid_ = valid; }
    // Journaled as "KVRGeoFactory::DiscardObject" with the object for subject and the mode; a null
    // object is ignored.
    void DiscardObject(KVRBaseUnknown* object, int mode = 0);

    // The tolerance tolerant modelling currently lays geometry down with: 0.001 unless a test set
    // another.
    double LayDownTolerance() const { return layDownTolerance_; }
    void SetLayDownTolerance(double tolerance) { layDownTolerance_ = tolerance; }

    // The persistent tag of the next object built in this factory: 1, 2, 3...
    unsigned long NextTag() { return ++lastTag_; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;

private:
    unsigned long lastTag_ = 0;
    double layDownTolerance_ = 0.001;
    double resolutions_[2] = {0.001, 0.001};
    double lengthTolerance_ = 0.001;
    double scale_ = 1.0;
    bool toleranceValid_ = true;
};
KVR_DECLARE_HANDLE(KVRGeoFactory)

namespace kvr {
// True when `iid` names the interface of `meta` or one of the interfaces it derives from.
KVR_PLATFORM_API bool InterfaceChainHas(const KVRMetaClass* meta, const IID& iid);
} // namespace kvr
