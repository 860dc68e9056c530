#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ball/model_skin_controller.hpp"
#include "game/shell/animation_view_base.hpp"
#include "state/shop_item_data.hpp"

#include <array>

namespace tumblor {

/// Ties a tile of the shop to its ball skin.
class ShopItemController : public engine::Component {
public:
    explicit ShopItemController(ShopItemData skin) : data(std::move(skin)) {}

    ShopItemData data;
};

/// The shop of ball skins. Selecting one that is unlocked puts it on the ball; any other shows its price, or
/// how far the player is from earning it.
class ShopPanelView : public AnimationViewBase {
public:
    void OnItemSelct(int index);
    void OnItemBuyClick();
    /// Unlocks a skin for good and puts it on the ball.
    void openUserBall(int index);
    /// Leaves only the first skin unlocked in the player's record.
    static void ResetAllSkin();

    /// Slides down; the base's, which this does not override, pops out.
    void CloseView() const;

protected:
    void onCreate() override;
    void onStart() override;

private:
    /// What stands below the tiles.
    enum class Terms { None, Condition, Price };

    void addEntry(engine::Object& tile);
    bool hasEntry(int index) const { return index >= 0 && index < std::ssize(_itemControllers); }
    ShopItemData& skinAt(int index) const { return _itemControllers.at(index)->data; }
    int storedSkin() const;
    void switchOn(int index);
    void setUnlocked(int index, bool unlocked);
    void readUnlocked();
    void equip(int index);
    void earnOrShowCondition(const ShopItemData& skin);
    void showPrice(const ShopItemData& skin);
    void showTerms(Terms terms);

    std::vector<engine::Ref<ShopItemController>> _itemControllers;
    engine::Ref<ModelSkinController> _modelSkinController;
    std::array<engine::Sprite, 2> _coinIcon; ///< by BuyType
    engine::Ref<engine::Text> _tips;
    engine::Ref<engine::Text> _percentTips;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Object> barBg;
    engine::Ref<engine::Object> _buyButton;
    engine::Ref<engine::Object> _watchButton;
    float _currentPercent = 0;
    float _wholePercent = 0;
    int _selectdIndex = -1;
    int _activeIndex = -1; ///< the one on the ball
};

} // namespace tumblor
