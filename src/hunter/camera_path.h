#pragma once

#include <array>
#include <vector>

#include "engine/core/curve.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// How far the view may turn from the path's own direction, in degrees.
struct LookLimits {
    float left = 0;
    float right = 0;
    float up = 0;
    float down = 0;
};

/// A point of a `CameraPath`. Its object gives the position, the pitch and the yaw.
class LookNode final : public Component {
public:
    static void Describe(Description<LookNode>& type);

    float LeftAngle = 0;
    float RightAngle = 0;
    float UpAngle = 0;
    float DownAngle = 0;

    /// Its place on the path, 0..1, once the curves are built.
    float time = 0;
};

/// A smooth line through its nodes, over a parameter from 0 to 1 that follows the distance.
///
/// Angles are blended as they read, so neighbouring pitches must not straddle 0, nor yaws the place
/// where they wrap.
class CameraPath final : public Component {
public:
    struct Sample {
        Vec3 position{0};
        Quat rotation;
        LookLimits limits;
    };

    static void Describe(Description<CameraPath>& type);

    /// Only the first call counts. With `lerpType`, yaws wrap at 180 instead of at 0. A path
    /// without two distinct nodes is reported, and stays at its first.
    void InitCurve(bool lerpType);

    /// Holds the ends outside 0..1.
    Sample Evaluate(float time) const;

    /// Along the straight lines between the nodes, in metres.
    float PathLength() const { return length_; }

    std::vector<Ref<LookNode>> mNodes;

private:
    enum Channel { X, Y, Z, Pitch, Yaw, Left, Right, Up, Down, ChannelCount };

    void SetCurveKeys(Channel whichCurve, bool lerpType);

    std::array<engine::Curve, ChannelCount> mCurves;
    float length_ = 0;
    bool isInit = false;
};

/// Marks a scene's camera set-up, and does nothing.
class CameraLoad final : public Component {};

}  // namespace kestrova
