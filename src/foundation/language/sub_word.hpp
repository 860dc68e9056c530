#pragma once

#include "engine/scene/component.hpp"
#include "foundation/events/listener.hpp"

#include <string>

namespace tumblor {

/// Keeps the text of its object at one of `Word::AllViewKey`, through changes of language and region.
class SubWord : public engine::Component, public Listener {
public:
    explicit SubWord(std::string wordKey = "") : key(std::move(wordKey)) {}

    std::string key;

    /// Refreshes the label; an unknown key leaves it as it is.
    void start();

    Handlers handlers() const override { return {{"start", &SubWord::start}}; }

protected:
    void onEnable() override;

private:
    bool listening_ = false;
};

} // namespace tumblor
