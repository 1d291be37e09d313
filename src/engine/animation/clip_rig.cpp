/*
 * Blends the tracks of several clips into one value per property. `Bind` resolves each track to a
 * channel, which all clips that drive the same property share. `Add` gathers weighted samples in
 * the channels, and `Apply` fills up with the rest pose, writes the result and clears the channels
 * for the next pose. Layers have to be added from the highest down, because each gets only the
 * weight that those before it left.
 */
#include "engine/animation/clip_rig.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

using Target = ClipTrack::Target;

ClipRig::Binding ClipRig::Bind(const AnimationClip& clip, SceneObject& root) {
    Binding binding;
    const ClipTrack* missing = nullptr;
    for (const ClipTrack& track : clip.Tracks()) {
        const Channel wanted = Resolve(track, root);
        if (!wanted.object) {
            // Only the last missing track is kept, so a clip that fits badly logs one error and
            // not one per track.
            missing = &track;
            continue;
        }
        const auto known = std::ranges::find_if(channels_, [&](const Channel& channel) {
            return channel.object == wanted.object && channel.target == wanted.target &&
                   channel.field == wanted.field;
        });
        // For an unknown property this is the present size, which is the index that the new
        // channel gets on the next line. An index also stays good when the vector grows, unlike a
        // pointer.
        binding.push_back({&track, static_cast<std::uint32_t>(known - channels_.begin())});
        if (known == channels_.end()) channels_.push_back(wanted);
    }
    if (missing) {
        const std::string field = fmt::format(" with {}.{}", missing->component, missing->field);
        Log::Error("{}: clip \"{}\" finds no object \"{}\"{}", root.Path(), clip.path,
                   missing->path.empty() ? "." : missing->path,
                   missing->target == Target::Field ? field : "");
    }
    return binding;
}

ClipRig::Channel ClipRig::Resolve(const ClipTrack& track, SceneObject& root) {
    SceneObject* object = root.FindChild(track.path);
    if (!object) return {};
    const Quat& turn = object->LocalRotation();
    switch (track.target) {
        case Target::Position:
            return {.object = object, .target = track.target, .rest{object->LocalPosition(), 0}};
        case Target::Scale:
            return {.object = object, .target = track.target, .rest{object->LocalScale(), 0}};
        case Target::Rotation:
        case Target::Angles:
            return {.object = object,
                    .target = Target::Rotation,
                    .rest{turn.x, turn.y, turn.z, turn.w}};
        case Target::Field: break;
    }

    // The named type is preferred, but any component with that field will do. That is how one clip
    // fades a sprite here and a label there.
    const ComponentType* named = ComponentRegistry::Get().Find(track.component);
    Channel found;
    for (Component* component : object->GetComponents<Component>()) {
        const FieldInfo* field = component->Type().info.FindField(track.field);
        // The first component that fits is taken for the time being, and one of the named type
        // replaces it wherever it stands in the list.
        if (field && field->animate && (!found.object || &component->Type() == named)) {
            found = {object, Target::Field, component, field};
        }
    }
    return found;
}

void ClipRig::Add(Binding& binding, float time, float weight, int layer) {
    for (Link& link : binding) {
        Channel& channel = channels_[link.channel];
        // Fixed once per layer, so clips of one layer do not take weight from each other. If a
        // higher layer used 0.25, two clips of weight 0.5 below it get 0.75 * 0.5 = 0.375 each,
        // and the total is 1.
        if (!channel.touched || channel.layer != layer) channel.share = 1 - channel.weight;
        // Set even at weight 0, so that `Apply` puts the rest pose back after a clip has faded
        // out.
        channel.touched = true;
        channel.layer = layer;
        const float amount = weight * channel.share;
        if (amount > 0) channel.Mix(link.track->Sample(time, link.cursor), amount);
    }
}

void ClipRig::Apply() {
    for (Channel& channel : channels_) {
        if (!channel.touched) continue;
        if (channel.object) channel.Write();
        // Cleared even if the object is gone. `share` and `layer` need no reset, as the next first
        // touch sets them.
        channel.sum = Vec4(0);
        channel.weight = 0;
        channel.touched = false;
    }
}

void ClipRig::Channel::Mix(const Vec4& value, float amount) {
    const bool isOpposed = target == Target::Rotation && glm::dot(sum, value) < 0;
    sum += value * (isOpposed ? -amount : amount);
    weight += amount;
}

void ClipRig::Channel::Write() {
    // A field cannot be read back, so it has no rest value.
    if (target == Target::Field) {
        // Dividing by the weight undoes a partial one: a value of 4 at weight 0.5 sums to 2 and is
        // written as 4.
        if (component && weight > 0) field->animate(component->Self(), sum / weight);
        return;
    }
    // Scale 2 at weight 0.25 over a rest scale of 1 gives 0.5 + 0.75 = 1.25.
    if (weight < 1) Mix(rest, 1 - weight);
    if (target == Target::Position) {
        object->SetLocalPosition(Vec3(sum));
    } else if (target == Target::Scale) {
        object->SetLocalScale(Vec3(sum));
    } else {
        // `Quat` takes w first, while the channels hold it last.
        object->SetLocalRotation(Quat(sum.w, sum.x, sum.y, sum.z));
    }
}

}  // namespace engine
