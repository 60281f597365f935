#pragma once
// Method groups that several circle kind interfaces declare in the same order.

// clang-format off
// The size literal: one attribute read as a radius or a diameter.
#define KVRWFXCircleSize_METHODS(M)                                                                          \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius), (iRadius))                                              \
    M(HRESULT, GetDiameter, (KVRIKpvParm_var& oDiameter), (oDiameter))                                       \
    M(HRESULT, SetDiameter, (KVRIKpvParm_var iDiameter), (iDiameter))                                        \
    M(HRESULT, GetDiameterMode, (unsigned char& oDiameterMode), (oDiameterMode))                             \
    M(HRESULT, SetDiameterMode, (unsigned char iDiameterMode), (iDiameterMode))
// clang-format on
