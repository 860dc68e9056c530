/*
 * Hands a section its part of the state document through toInfo; a document without the tag leaves
 * the section as it is.
 */
#include "foundation/b_format.hpp"

#include "foundation/utils/maps.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tumblor {

void BFormat::toObj(const Value& document)
{
    if (!document.is_object())
        throw std::invalid_argument("a state document is a map");
    if (has(document, tag))
        toInfo(Utils::getDictionaryFromObj(field(document, tag)));
}

const Value& BFormat::getInfo() const
{
    static const Value empty = Value::object();
    return empty;
}

} // namespace tumblor
