#pragma once

#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "game/shell/sound_contrl.hpp"

/// What the head-up display's panel openers are written with.
namespace tumblor::openers {

constexpr int kPopUp = PanelManager::kPopUp;
constexpr int kFromRight = PanelManager::kFromRight;
constexpr int kFromBottom = PanelManager::kFromBottom;

constexpr std::string_view kPutUp = "putup";
constexpr std::string_view kPutDown = "putdown";
constexpr std::string_view kSilent;

/// Plays the sound, also for a panel that is open already, and opens the panel.
inline void open(std::string_view sound, const std::string& name, int effect,
                 const engine::Ref<engine::Object>& layer, const PanelManager::Setup& setup = {})
{
    if (!sound.empty())
        SoundContrl::playEffect(sound);
    PanelManager::load(name, effect, layer.get(), setup);
}

/// The call that fills a panel: `setup(&Tips::setTip, title, msg)`.
template <class Panel, class... Parameters, class... Given>
PanelManager::Setup setup(void (Panel::*method)(Parameters...), const Given&... arguments)
{
    return [=](engine::Object& panel) { (panel.require<Panel>().*method)(arguments...); };
}

} // namespace tumblor::openers
