/*
 * Plays a banner's clip and sound, and hides the banner when the clip's length has passed.
 */
#include "game/results/special_panel.hpp"

#include "engine/scene/clip.hpp"
#include "game/shell/sound_contrl.hpp"

namespace tumblor {

void SpecialPanel::onCreate()
{
    instance = this;
    Animation_Self = object().require<engine::ClipPlayer>();
}

void SpecialPanel::ShowPanel()
{
    constexpr std::string_view kIntro = "ShowBounsPanel";
    show();
    SoundContrl::playEffect("startBouns");
    Animation_Self->play(kIntro);
    // An earlier showing's pending hide would otherwise cut the new clip short.
    hiding_.kill();
    hiding_ = after(Animation_Self->length(kIntro), [this] { hide(); });
}

} // namespace tumblor
