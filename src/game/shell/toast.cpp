/*
 * Writes a text in the given colour, moves its background up and, after a pause, calls remove; the
 * toast does not take itself away.
 */
#include "game/shell/toast.hpp"

#include "engine/ui/text.hpp"
#include "foundation/utils/color.hpp"
#include "game/shell/main_ctr.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr float kRise = 85;
constexpr float kRiseSeconds = 0.5F;
constexpr float kLingerSeconds = 1;

} // namespace

void Toast::initToast(const std::string& str, const std::string& colors, std::function<void()> remove)
{
    auto& msg = part<Text>("msg");
    msg.setText(str);
    msg.color = Utils::GetColorFromHex(colors);
    // rise takes the callback by value, so that it lives on while the routine waits.
    run(rise(std::move(remove)));
}

/// Rises, lingers so that it can be read, then goes.
Routine Toast::rise(std::function<void()> remove)
{
    co_await MainCtr::moveBy(part("bg"), {0, kRise}, kRiseSeconds);
    co_await seconds(kLingerSeconds);
    remove();
}

} // namespace tumblor
