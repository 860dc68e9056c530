/*
 * Keeps no parameter values: setting one only looks for a transition that leaves the state now
 * playing. The first match in list order is taken, and a value set while no transition fits is
 * forgotten.
 */
#include "engine/scene/animator.hpp"

namespace engine {

Animator::Animator(std::vector<Clip> states, std::vector<Transition> transitions)
    : ClipPlayer(std::move(states)), transitions_(std::move(transitions))
{
}

void Animator::setBool(std::string_view parameter, bool value)
{
    // Tells an unknown parameter, which throws, from a known one that has no transition here,
    // which does nothing.
    bool known = false;
    for (const Transition& transition : transitions_) {
        if (transition.parameter != parameter)
            continue;
        known = true;
        if (transition.value == value && transition.from == playing())
            return play(transition.to);
    }
    if (!known)
        throw std::runtime_error("no animator parameter named " + std::string(parameter));
}

} // namespace engine
