#pragma once

#include "engine/scene/clip.hpp"

namespace engine {

/// A clip player whose clips are states, and which goes from one to another as its parameters change.
class Animator : public ClipPlayer {
public:
    /// Taken when the parameter is set to the value while `from` is playing.
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value;
    };

    Animator(std::vector<Clip> states, std::vector<Transition> transitions);

    /// Throws when no transition has such a parameter.
    void setBool(std::string_view parameter, bool value);

private:
    std::vector<Transition> transitions_;
};

} // namespace engine
