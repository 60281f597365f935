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
// The two elements a tangent circle touches.
#define KVRWFXCircleTwoElements_METHODS(M)                                                                   \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (KVRISpecObject_var iElement), (iElement))
// The circle's two orientations, stored as booleans.
#define KVRWFXCircleOrientations_METHODS(M)                                                                  \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation2, (), ())
// Where the circle begins.
#define KVRWFXCircleBeginOfCircle_METHODS(M)                                                                 \
    M(HRESULT, GetBeginOfCircle, (int& oBegin), (oBegin))                                                    \
    M(HRESULT, SetBeginOfCircle, (int iBegin), (iBegin))
// The tangent orientations at the first two elements.
#define KVRWFXCircleTangentOrientations_METHODS(M)                                                           \
    M(HRESULT, GetTangentOrientation, (int& oOrientation), (oOrientation))                                   \
    M(HRESULT, SetTangentOrientation, (int iOrientation), (iOrientation))                                    \
    M(HRESULT, GetTangentOrientation2, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation2, (int iOrientation), (iOrientation))
#define KVRWFXCircleNormalPlane_METHODS(M)                                                                   \
    M(HRESULT, GetNormalPlane, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, SetNormalPlane, (double iX, double iY, double iZ), (iX, iY, iZ))
// The rest of the tangent solution: where the circle begins, the tangent orientations, the normal plane.
#define KVRWFXCircleTangentSolution_METHODS(M)                                                               \
    KVRWFXCircleBeginOfCircle_METHODS(M)                                                                     \
    KVRWFXCircleTangentOrientations_METHODS(M)                                                               \
    KVRWFXCircleNormalPlane_METHODS(M)
// clang-format on
