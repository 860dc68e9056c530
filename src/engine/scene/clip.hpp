#pragma once

#include "engine/scene/component.hpp"
#include "engine/system/signal.hpp"

namespace engine {

/// What a track of a clip moves. Angle is in degrees about z; Shown hides the object at 0.
enum class Channel { X, Y, Scale, ScaleX, ScaleY, Angle, Alpha, Shown };

struct Key {
    float time;
    float value;
    Ease easing = Ease::Linear; ///< on the way to this key
};

struct Track {
    std::string path; ///< of the object below the player's; empty for the player's own
    Channel channel;
    std::vector<Key> keys;
};

/// A named keyframe animation.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    std::vector<Track> tracks;
    bool loops = false;
    std::vector<Event> events;

    /// The time of its last key.
    float length() const;
};

/// Plays clips on its object and those below it, one at a time, until it is hidden. With pictures as the
/// objects it is a cut-out rig, whose setup pose is the one that the template gave them.
class ClipPlayer : public Component {
public:
    /// A looping first clip plays by itself whenever the object is shown.
    explicit ClipPlayer(std::vector<Clip> clips);
    explicit ClipPlayer(Clip clip);

    /// From its start. Throws when there is no such clip.
    void play(std::string_view name);
    /// Leaves the objects as they are.
    void stop() { playing_ = nullptr; }
    void setToSetupPose();

    float length(std::string_view name) const { return clipNamed(name).length(); }
    /// The name of the clip that is playing, or the empty text.
    std::string_view playing() const { return playing_ ? std::string_view(playing_->name) : ""; }

    float timeScale = 1;
    Signal<std::string_view> onEvent;

protected:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override { stop(); }

private:
    struct Bone {
        Ref<Object> object;
        Pose pose;
        float alpha;
        bool active;
    };

    const Clip& clipNamed(std::string_view name) const;
    Object& target(const Track& track) const { return track.path.empty() ? object() : part(track.path); }
    void applyPose() const;

    std::vector<Clip> clips_;
    std::vector<Bone> setupPose_;
    std::vector<Ref<Object>> targets_; ///< one for each track of the playing clip
    const Clip* playing_ = nullptr;
    float time_ = 0;
};

} // namespace engine
