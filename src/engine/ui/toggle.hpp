#pragma once

#include "engine/ui/button.hpp"

namespace engine {

/// Of the toggles below its object at most one is on, and a tap never switches that one off.
class ToggleGroup : public Component {};

/// A button that is on or off.
class Toggle : public Button {
public:
    /// The child named `mark`, if one is named, is shown while it is on.
    explicit Toggle(std::string mark = "") : mark_(std::move(mark)) {}

    bool isOn() const { return on_; }
    /// Raises onChange when that is a change. In a group, the toggle that was on goes off first.
    void setOn(bool on);

    /// Also raised, with true, by a tap on the toggle of a group that is already on.
    Signal<bool> onChange;

    void onPointerTap() override;

protected:
    void onCreate() override { showMark(); }

private:
    void showMark() const;

    std::string mark_;
    bool on_ = false;
};

} // namespace engine
