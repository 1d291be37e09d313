/*
 * Turns a list of nodes into nine curves, one for each channel of position, angle and look limit,
 * all keyed by the share of the distance covered. InitCurve cleans the list and gives the nodes
 * their times, SetCurveKeys fills one curve from them, and Evaluate reads all nine at one time.
 * InitCurve has to run before Evaluate has any keys to read.
 */
#include "hunter/camera_path.h"

#include "framework/core/math_util.h"

namespace kestrova {

void LookNode::Describe(Description<LookNode>& type) {
    type.Field("LeftAngle", &LookNode::LeftAngle)
        .Field("RightAngle", &LookNode::RightAngle)
        .Field("UpAngle", &LookNode::UpAngle)
        .Field("DownAngle", &LookNode::DownAngle);
}

void CameraPath::Describe(Description<CameraPath>& type) {
    type.Field("mNodes", &CameraPath::mNodes);
}

void CameraPath::InitCurve(bool lerpType) {
    if (std::exchange(isInit, true)) return;

    // A node that adds no distance would give two keys one time.
    const LookNode* last = nullptr;
    // The list is rebuilt from the nodes that count, and each step is measured from the last one
    // kept. SetCurveKeys can therefore dereference every entry.
    for (LookNode* node : std::exchange(mNodes, {})) {
        if (!node) continue;
        const float step =
            last ? glm::distance(last->Object().Position(), node->Object().Position()) : 0;
        if (last && step < engine::kTinyLength) continue;
        node->time = length_ += step;
        mNodes.emplace_back(node);
        last = node;
    }
    if (length_ > 0) {
        // Nodes at 0, 4 and 10 metres get the times 0, 0.4 and 1. `length_` itself stays in metres
        // for PathLength.
        for (LookNode* node : mNodes) node->time /= length_;
    } else {
        Log::Error("The camera path {} needs two distinct nodes", Object().Path());
    }

    for (int channel = 0; channel < ChannelCount; ++channel) {
        SetCurveKeys(static_cast<Channel>(channel), lerpType);
    }
}

void CameraPath::SetCurveKeys(Channel whichCurve, bool lerpType) {
    const auto valueAt = [&](const LookNode& node) {
        const Vec3 position = node.Object().Position();
        const Vec3 angles = node.Object().EulerAngles();
        const float yaw = lerpType ? MathUtil::WrapDegrees(angles.y) : angles.y;
        return std::array{
            position.x,     position.y,      position.z,   angles.x,      yaw,
            node.LeftAngle, node.RightAngle, node.UpAngle, node.DownAngle}[whichCurve];
    };

    // Each key's slope is that of the line between its neighbours.
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        // An end node stands in for its missing neighbour. With values 0, 2 and 10 at times 0, 0.4
        // and 1, the slopes are 5, 10 and about 13.3. A lone node has no span and gets slope 0.
        const LookNode& before = *mNodes[index > 0 ? index - 1 : index];
        const LookNode& after = *mNodes[std::min(index + 1, mNodes.size() - 1)];
        const float span = after.time - before.time;
        const float slope = span > 0 ? (valueAt(after) - valueAt(before)) / span : 0;
        mCurves[whichCurve].AddKey({mNodes[index]->time, valueAt(*mNodes[index]), slope, slope});
    }
}

CameraPath::Sample CameraPath::Evaluate(float time) const {
    const auto at = [&](Channel channel) { return mCurves[channel].Evaluate(time); };
    return {{at(X), at(Y), at(Z)},
            engine::FromEuler({at(Pitch), at(Yaw), 0}),
            {at(Left), at(Right), at(Up), at(Down)}};
}

}  // namespace kestrova
