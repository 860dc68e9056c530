#include "screens/skins/card_item.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "screens/progress.hpp"

#include <fmt/core.h>

namespace tumblor {

using namespace engine;

namespace {

constexpr int kPiecesPerSkin = 100;
constexpr Vec2 kToastPlace{0, 500};

} // namespace

void CardItem::onCreate()
{
    onTap(*this, "bg", &CardItem::OnClick_Self);
}

void CardItem::Init(const CardInfo& piece)
{
    part<Image>("CardImage").sprite = piece.sprite;
    part<Text>("NameBackgroundImage/Text").setText(piece.name);
    part<Text>("ProgressText").setText(fmt::format("{}/{}", piece.number, kPiecesPerSkin));
    fillProgress(part<Image>("ProgressImage"), piece.number, kPiecesPerSkin);
}

void CardItem::OnClick_Self()
{
    Global::Toast(Word::view("NotEnough"), kToastPlace);
}

} // namespace tumblor
