/*
 * Recycles coin popups by their active state. ShowCoin takes the first hidden popup, or makes one
 * if all are showing, and Show hides it again when its clip ends, which frees it for reuse.
 */
#include "game/ball/jump_coin.hpp"

#include "engine/scene/clip.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"

namespace tumblor {

using namespace engine;

void JumpCoinItem::onCreate()
{
    Animation = object().require<ClipPlayer>();
    Text_CoinNumber = part<Text>("Text");
}

void JumpCoinItem::Show(int number)
{
    show();
    Animation->play(kClip);
    Text_CoinNumber->setText("+ " + std::to_string(number));
    after(Animation->length(kClip), [this] { hide(); });
}

JumpCoinManager::JumpCoinManager()
    : template_(loadTemplate("Prefab/JumpCoinItem")),
      Parent_JumpCoinItemMountPoint(scene::root().part("Canvas"))
{
}

JumpCoinManager& JumpCoinManager::Instance()
{
    // Built on first use, which is when the canvas is looked up, so the scene must already hold
    // it.
    static JumpCoinManager manager;
    return manager;
}

JumpCoinItem& JumpCoinManager::SelectItem()
{
    for (const Ref<JumpCoinItem>& item : List_JumpCoinItems)
        if (!item->object().isActive())
            return *item;
    // The list only grows, up to the largest number shown together.
    Object& popup = scene::add(template_(), &*Parent_JumpCoinItemMountPoint);
    return *List_JumpCoinItems.emplace_back(popup.require<JumpCoinItem>());
}

} // namespace tumblor
