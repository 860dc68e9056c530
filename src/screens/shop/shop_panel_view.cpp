/*
 * Runs the skin shop, in which a skin is equipped, earned by progress or bought. onCreate turns
 * each tile into an entry, onStart goes through them for skins earned meanwhile, and from then on
 * a tap reaches OnItemSelct, which equips an unlocked skin, tests a condition or shows a price.
 * Earning and buying both end in openUserBall, which unlocks, records and equips. An entry's index
 * is its place among the tiles, and the same number picks the name in ballSkinNames and the model,
 * so the three orders must agree.
 */
#include "screens/shop/shop_panel_view.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/ball/game_controller.hpp"
#include "game/shell/panel_manager.hpp"
#include "screens/progress.hpp"
#include "state/config.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/redeem_award.hpp"

#include <fmt/core.h>

namespace tumblor {

using namespace engine;

namespace {

constexpr std::string_view kNoSuchEntry = "逻辑错误";

struct Progress {
    const char* wordKey;
    int value;
};

Progress progressTowards(UnlockType type)
{
    // The order must follow the numbers of UnlockType, which index it below; a type beyond the
    // four makes the lookup throw.
    const std::array byType{
        Progress{"ReacheLevels", GameData::Level()},
        Progress{"HighestScoreReach", GameController::BestScore()},
        Progress{"PlayLevels", GameData::getInfoToInt("playGameNum")},
        Progress{"RespawnTimes", GameData::getInfoToInt("resurrectionNum")},
    };
    for (const Progress& progress : byType)
        UtilsLog::log(fmt::format("{}: {}", progress.wordKey, progress.value));
    return byType.at(static_cast<std::size_t>(type));
}

/// Takes the price from its balance, if that is large enough.
bool payFor(const ShopItemData& skin)
{
    const bool inDiamonds = skin._buyType == BuyType::Diamond;
    // A balance equal to the price is enough: 500 buys at 500, and 499 does not. Nothing is taken
    // on a refusal.
    if ((inDiamonds ? RedeemAward::getCurrentDiamond() : RedeemAward::getCurrentCoin()) < skin._buyValue)
        return false;
    if (inDiamonds)
        RedeemAward::updateDiamondNum(skin._buyValue, RedeemAward::kSpend);
    else
        RedeemAward::updateCoidNumber(skin._buyValue, RedeemAward::kSpend);
    return true;
}

} // namespace

void ShopPanelView::onCreate()
{
    _tips = part<Text>("_tips");
    _percentTips = part<Text>("_percentTips");
    bar = part<Image>("bar");
    barBg = part("barBg");
    _buyButton = part("_buyButton");
    _watchButton = part("_watchButton");
    // showPrice indexes this by the number of the buy type, so the order must follow that enum.
    _coinIcon = {Sprite::find(Config::coin), Sprite::find(Config::diamond)};
    _modelSkinController = scene::findComponent<ModelSkinController>();
    onTap(*this, "_buyButton", &ShopPanelView::OnItemBuyClick);
    onTap(*this, "CloseView", &ShopPanelView::CloseView);

    showTerms(Terms::None);
    for (Object* tile : part("_dataRootObject").children())
        addEntry(*tile);
    UtilsLog::log(fmt::format("{} skins, selected {}", _itemControllers.size(), _selectdIndex));
}

void ShopPanelView::addEntry(Object& tile)
{
    // Read before the entry is added, when the size equals the new entry's place.
    const auto index = static_cast<int>(_itemControllers.size());
    ShopItemData& skin = _itemControllers.emplace_back(tile.require<ShopItemController>())->data;
    skin._index = index;
    setUnlocked(index, skin._isUnlocked);
    if (skin._sprite)
        tile.part<Image>("Image").sprite = skin._sprite;
    tile.require<Toggle>().onChange.add([this, index](bool on) {
        if (on)
            OnItemSelct(index);
    });
}

void ShopPanelView::onStart()
{
    const int equipped = storedSkin();
    _selectdIndex = _activeIndex = equipped;
    // Marked first, so that selecting it equips it whatever its price or condition.
    skinAt(equipped)._isUnlocked = true;
    // Going through all of them unlocks those that have been earned meanwhile. This is done at the first
    // opening only: later ones find the tiles as they were left, and only a tap unlocks or equips a skin.
    const auto count = std::ssize(GameData::ballSkinNames());
    for (int index = 0; index < count && hasEntry(index); ++index)
        OnItemSelct(index);
    // The loop equips each unlocked skin it meets, so the last of them is worn by now and the
    // stored one has to be selected again.
    switchOn(equipped);
    // Last, so that the locks end up as the record has them, including the skins that the loop has
    // just earned and recorded.
    readUnlocked();
}

int ShopPanelView::storedSkin() const
{
    const int stored = GameData::getInfoToInt("ballSkin");
    // A stored number without a tile falls back to the first skin.
    return hasEntry(stored) ? stored : 0;
}

/// Selects an entry as a tap on its tile would.
void ShopPanelView::switchOn(int index)
{
    _itemControllers.at(index)->object().require<Toggle>().onPointerTap();
}

void ShopPanelView::setUnlocked(int index, bool unlocked)
{
    skinAt(index)._isUnlocked = unlocked;
    _itemControllers.at(index)->part("Lock").setActive(!unlocked);
}

void ShopPanelView::readUnlocked()
{
    const std::vector<std::string> names = GameData::ballSkinNames();
    // Stops at the end of the shorter of the two, names or tiles.
    for (int index = 0; index < std::ssize(names) && hasEntry(index); ++index) {
        const bool unlocked = GameData::ballSkinPermission(names[index]);
        UtilsLog::log(names[index] + ": " + boolText(unlocked));
        setUnlocked(index, unlocked);
    }
}

void ShopPanelView::OnItemSelct(int index)
{
    UtilsLog::log(fmt::format("select skin {} of {}", index, _itemControllers.size()));
    if (!hasEntry(index))
        return UtilsLog::logError(kNoSuchEntry);
    // Kept even when nothing is equipped, because OnItemBuyClick buys the skin selected last.
    _selectdIndex = index;
    const ShopItemData& skin = skinAt(index);
    if (skin._isUnlocked)
        equip(index);
    else if (skin._buyType == BuyType::None)
        earnOrShowCondition(skin);
    else
        showPrice(skin);
}

void ShopPanelView::OnItemBuyClick()
{
    UtilsLog::log(fmt::format("buy skin {}", _selectdIndex));
    if (!hasEntry(_selectdIndex))
        return UtilsLog::logError(kNoSuchEntry);
    const ShopItemData& skin = skinAt(_selectdIndex);
    // An unlocked skin is not paid for twice, and one without a price cannot be bought.
    if (skin._buyType == BuyType::None || skin._isUnlocked)
        return;
    if (payFor(skin))
        openUserBall(_selectdIndex);
    else
        Global::Toast(Word::view("NotEnough"));
}

void ShopPanelView::openUserBall(int index)
{
    setUnlocked(index, true);
    // Recorded by the skin's own name, while readUnlocked asks by the name at its place, so the
    // two must match.
    GameData::ballSkinPermission(skinAt(index)._name, true);
    equip(index);
}

void ShopPanelView::equip(int index)
{
    _activeIndex = index;
    for (const auto& entry : _itemControllers)
        entry->part("Background").setActive(entry->data._index == index);
    showTerms(Terms::None);
    _modelSkinController->SwithToModel(index);
}

void ShopPanelView::earnOrShowCondition(const ShopItemData& skin)
{
    const Progress progress = progressTowards(skin._lockType);
    _currentPercent = static_cast<float>(progress.value);
    _wholePercent = skin._lockValue;
    // Despite the names these are counts: 7 towards a goal of 10 shows the bar at 7 of 10, and 10
    // unlocks the skin at once.
    if (_wholePercent <= _currentPercent)
        return openUserBall(skin._index);

    const std::string goal = generalText(_wholePercent);
    _tips->setText(Word::view(progress.wordKey, goal));
    _percentTips->setText(Word::view("ProcessingBar", generalText(_currentPercent), goal));
    fillProgress(*bar, _currentPercent, _wholePercent);
    showTerms(Terms::Condition);
}

void ShopPanelView::showPrice(const ShopItemData& skin)
{
    _buyButton->part<Image>("Icon").sprite = _coinIcon.at(static_cast<std::size_t>(skin._buyType));
    _buyButton->part<Text>("Text").setText(groupedText(skin._buyValue));
    showTerms(Terms::Price);
}

void ShopPanelView::showTerms(Terms terms)
{
    _tips->setActive(terms == Terms::Condition);
    barBg->setActive(terms == Terms::Condition);
    _buyButton->setActive(terms == Terms::Price);
    _watchButton->hide();
}

void ShopPanelView::ResetAllSkin()
{
    const std::vector<std::string> names = GameData::ballSkinNames();
    // Leaves the first skin alone unlocked, which is why 0 is stored below as the equipped one.
    // The loop does not run for an empty list, so front is not called on one.
    for (const std::string& name : names)
        GameData::ballSkinPermission(name, name == names.front());
    GameData::setInfoToInt("ballSkin", 0);
    LocalData::saveDataToServer();
}

void ShopPanelView::CloseView() const
{
    Ref(Global::PanelManager)->closeBottom(object());
}

} // namespace tumblor
