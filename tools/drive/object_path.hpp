#pragma once

#include "engine/scene/object.hpp"

namespace tumblor {

/// The object that one of the Driver's paths leads to, or nothing.
engine::Object* objectAt(std::string_view path);

} // namespace tumblor
