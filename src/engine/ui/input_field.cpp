/*
 * Holds the text of an input field and shows it with a placeholder and a blinking caret. Edits
 * decode the text into characters, alter those and pass them to change, which updates the children
 * and raises onChange only when the text differs. All fields share one focus, held by the last
 * that took it.
 */
#include "engine/ui/input_field.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/utf8.hpp"
#include "engine/ui/text.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 4;

Ref<InputField> focus;

bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

InputField* InputField::focused()
{
    // A field that is not running counts as unfocused, though `focus` may still refer to it.
    return focus && focus->isRunning() ? focus.get() : nullptr;
}

void InputField::onCreate()
{
    label_ = part<Text>("Text");
    // Typed angle brackets must show as they are and not be read as tags.
    label_->style.rich = false;
    placeholder_ = part("Placeholder");
    caret_ = part("Caret");
}

void InputField::takeFocus()
{
    focus = this;
    blinkingSince_ = clock::now();
}

void InputField::insert(std::string_view typed)
{
    std::u32string characters = utf8::decode(text_);
    while (!typed.empty())
        if (const char32_t code = utf8::take(typed); !isControl(code))
            characters += code;
    change(characters);
}

void InputField::eraseLast()
{
    // Decoded first, so that a character of several bytes goes as a whole.
    std::u32string characters = utf8::decode(text_);
    if (!characters.empty())
        characters.pop_back();
    change(characters);
}

void InputField::change(const std::u32string& characters)
{
    // Restarted even if the text stays the same, so the caret is lit right after every edit.
    blinkingSince_ = clock::now();
    std::string changed = utf8::encode(characters);
    if (changed == text_)
        return;
    text_ = std::move(changed);
    label_->setText(text_);
    placeholder_->setActive(text_.empty());
    onChange(text_);
}

void InputField::onLateFrame()
{
    // Lit for the first half of each second: 0.3 seconds after an edit it shows, after 0.7 it does
    // not.
    const bool lit = std::fmod(clock::now() - blinkingSince_, kBlinkSeconds) < kBlinkSeconds / 2;
    caret_->alpha = focused() == this && lit ? 1 : 0;
    const Rect place = label_->caret();
    caret_->size.y = place.size().y;
    caret_->position = label_->object().position + Vec3(place.centre() + Vec2(kCaretGap, 0), 0);
}

} // namespace engine
