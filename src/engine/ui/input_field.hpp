#pragma once

#include "engine/ui/input.hpp"

namespace engine {

class Text;

/// A box to type in. It shows its text in the child "Text", the child "Placeholder" while it is empty, and
/// the child "Caret" behind the text while it has the focus, which it takes when it is shown or tapped.
class InputField : public PointerHandler {
public:
    static InputField* focused();

    const std::string& text() const { return text_; }
    /// Appends what was typed, leaving control characters out.
    void insert(std::string_view typed);
    void eraseLast();

    Signal<const std::string&> onChange;
    /// The enter key.
    Signal<> onSubmit;

    void onPointerTap() override { takeFocus(); }

protected:
    void onCreate() override;
    void onEnable() override { takeFocus(); }
    void onLateFrame() override;

private:
    void takeFocus();
    void change(const std::u32string& characters);

    std::string text_;
    Ref<Text> label_;
    Ref<Object> placeholder_;
    Ref<Object> caret_;
    double blinkingSince_ = 0;
};

} // namespace engine
