#pragma once

#include "foundation/value.hpp"

#include <string>

namespace tumblor {

/// A saved part of a section, reduced to what the game can read. `kinds` has the section's shape, with a
/// value of the right kind under each key: its defaults. A field that does not read as its kind is left out
/// and logged, so that the section keeps what it has there; a whole number beyond 32 bits becomes the nearest
/// that fits. The fields beside a bad one, and those that `kinds` lacks, stay as they are.
Value readableFields(const Value& part, const Value& kinds, const std::string& section);

/// How many fields `readableFields` has left out in the life of the process. A load that sees it grow has
/// taken less than was saved.
int fieldsLeftOut();

} // namespace tumblor
