#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

struct CardInfo;

/// Opens a bonus chest and hands out what is in it: coins, diamonds and, while rewards are shown, skin
/// pieces.
class OpenResultPanel : public AnimationViewBase {
public:
    /// `num` is the chest's number in the round, from 1.
    void showResultPanel(int num);

    /// Draws the rewards and shows them. Skin pieces are stored at once; the rest waits for the claim.
    void ShowPanel();

    /// A skin of the player's outside game, the less complete the likelier; null when the game has none.
    static const CardInfo* SpawnSkin();

    void OnClick_Claim();

protected:
    void onCreate() override;

private:
    static constexpr const char* entry = "OpenResultPanel";

    engine::Routine openChest();
    /// Answers whether there were any.
    bool grantSkinPieces();

    engine::Ref<engine::Object> claimButton_;
    engine::Ref<engine::ClipPlayer> chest_;
    engine::Ref<engine::Object> twoRewards_;
    engine::Ref<engine::Object> threeRewards_;
    engine::Ref<engine::Object> skin_;
    engine::Ref<engine::Object> tag_;

    int coin = 0;
    double diamond = 0;
    int awardsNumber = 0;
    int opneNumber = 0;
};

} // namespace tumblor
