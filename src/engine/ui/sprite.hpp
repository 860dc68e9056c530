#pragma once

#include "engine/ui/picture.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A named picture, cheap to copy. An empty one draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// The packaged picture of a name such as "Image/box"; empty when there is none.
    static Sprite find(std::string_view name);
    /// A picture that was written pixel by pixel; it is stretched smoothly.
    static Sprite fromPixels(std::string name, Bitmap pixels);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite& other) const { return picture_ == other.picture_; }

    /// Without its folder: "box".
    const std::string& name() const { return name_; }
    /// In units of the logical screen.
    Vec2 size() const { return picture_ ? picture_->size : Vec2(0); }
    const Picture* picture() const { return picture_.get(); }

private:
    Sprite(std::string name, std::shared_ptr<const Picture> picture);

    std::string name_;
    std::shared_ptr<const Picture> picture_;
};

} // namespace engine
