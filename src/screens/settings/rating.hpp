#pragma once

#include "engine/ui/input.hpp"

namespace tumblor {

/// Asks whether the player has fun, then for one to five stars. Four or five lead to the store, and fewer to
/// a page that asks for feedback.
class Rating : public engine::Component {
public:
    static constexpr int kStars = 5;

    void onBtnPage1No();
    void gotoPage2();

    /// Chooses a star: 0 is the first, -1 none.
    void freshSelectNode(int index);
    void onBtnPage2OK();
    void openRating();
    void gotoPage3();

    void copyUrl();
    void onBtnConnectUs();
    void closePage();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void showPage(std::string_view page) const;
    void lightStars(std::string_view row) const;

    int starNum = -1;
};

/// Follows the finger over the row of stars. The stars themselves are buttons.
class RatingSelectStar : public engine::PointerHandler {
public:
    static inline engine::Ref<Rating> ratingObj;

    void onPointerDown(const engine::Pointer& pointer) override;
    void onPointerMove(const engine::Pointer& pointer) override;
    void onPointerUp(const engine::Pointer& pointer) override { onPointerMove(pointer); }

protected:
    void onEnable() override;

private:
    engine::Vec2 finger_{0}; ///< within the row
};

} // namespace tumblor
