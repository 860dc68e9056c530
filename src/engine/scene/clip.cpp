/*
 * Plays keyframe clips by writing sampled values straight into objects. Starting a clip looks up
 * the object of each track once, and each frame then moves the time on, applies the tracks and
 * reports the events passed. The setup pose is recorded on creation, before a clip has moved
 * anything, so that it can be restored later. playing_ points into clips_, which must therefore
 * not change after construction.
 */
#include "engine/scene/clip.hpp"

#include "engine/system/clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Holds the first value before the first key and the last value after the last. Keys must be in
// order of time, and there must be at least one.
float valueAt(const std::vector<Key>& keys, float time)
{
    // Strictly later, so that of two keys at the same time the second counts from that time on,
    // and the division below never has a zero span.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // With linear easing, keys of value 0 at time 1 and value 10 at time 3 give 5 at time 2.
    return std::lerp(last.value, next->value,
                     ease(next->easing, (time - last.time) / (next->time - last.time)));
}

void apply(Object& object, Channel channel, float value)
{
    switch (channel) {
    case Channel::X: object.position.x = value; break;
    case Channel::Y: object.position.y = value; break;
    case Channel::Scale: object.scale = Vec3(value); break;
    case Channel::ScaleX: object.scale.x = value; break;
    case Channel::ScaleY: object.scale.y = value; break;
    case Channel::Angle: object.rotation = fromAngles({0, 0, value}); break;
    case Channel::Alpha: object.alpha = value; break;
    case Channel::Shown: object.setActive(value > 0); break;
    }
}

} // namespace

float Clip::length() const
{
    float last = 0;
    for (const Track& track : tracks)
        last = std::max(last, track.keys.back().time);
    return last;
}

ClipPlayer::ClipPlayer(std::vector<Clip> clips) : clips_(std::move(clips)) {}

ClipPlayer::ClipPlayer(Clip clip) : ClipPlayer(std::vector{std::move(clip)}) {}

void ClipPlayer::onCreate()
{
    for (const Clip& clip : clips_) {
        for (const Track& track : clip.tracks) {
            Object& bone = target(track);
            setupPose_.push_back({bone, bone, bone.alpha, bone.isActive()});
        }
    }
}

void ClipPlayer::onEnable()
{
    if (!playing_ && !clips_.empty() && clips_.front().loops)
        play(clips_.front().name);
}

void ClipPlayer::setToSetupPose()
{
    for (const Bone& bone : setupPose_) {
        static_cast<Pose&>(*bone.object) = bone.pose;
        bone.object->alpha = bone.alpha;
        // The player's own object keeps its activity, because hiding it would reach onDisable and
        // stop the clip.
        if (bone.object.get() != &object())
            bone.object->setActive(bone.active);
    }
}

const Clip& ClipPlayer::clipNamed(std::string_view name) const
{
    for (const Clip& clip : clips_)
        if (clip.name == name)
            return clip;
    throw std::runtime_error("no clip named " + std::string(name));
}

void ClipPlayer::play(std::string_view name)
{
    // Looked up first, so that an unknown name throws while the present clip is still untouched.
    const Clip& clip = clipNamed(name);
    targets_.clear();
    for (const Track& track : clip.tracks)
        targets_.emplace_back(target(track));
    playing_ = &clip;
    time_ = 0;
    applyPose();
}

void ClipPlayer::applyPose() const
{
    const Clip& clip = *playing_;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
        apply(*targets_[i], clip.tracks[i].channel, valueAt(clip.tracks[i].keys, time_));
}

void ClipPlayer::onFrame()
{
    if (!playing_)
        return;
    const Clip& clip = *playing_;
    const float length = clip.length();
    const float from = time_;
    const float to = from + clock::frameTime() * timeScale;

    // A clip that does not loop may run past its length here; valueAt then holds the last values,
    // so the end pose is exact before the clip stops.
    time_ = clip.loops ? std::fmod(to, length) : to;
    applyPose();
    if (!clip.loops && to >= length)
        stop();

    // The step is open at its start and closed at its end, so an event on the border of two frames
    // fires once. In a loop of length 2, a step from 1.9 to 2.1 passes an event at 0.05 as 2.05.
    // An event handler may play another clip, as this loop uses only local values and the old
    // clip.
    const auto passed = [&](float time) { return from < time && time <= to; };
    for (const Clip::Event& event : clip.events)
        if (passed(event.time) || (clip.loops && passed(event.time + length)))
            onEvent(event.name);
}

} // namespace engine
