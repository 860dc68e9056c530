#include "desktop/stand_in.hpp"

#include <fmt/format.h>

namespace tumblor {

using namespace engine::java;

namespace {

Datum neutralResult(std::string_view signature)
{
    // The result type stands last in a JNI signature: "()Z" returns a boolean and gives false.
    // With none of these types, as for the void "()V", the result is a default Datum.
    if (signature.ends_with(typeCode<bool>()))
        return false;
    if (signature.ends_with(typeCode<std::int32_t>()))
        return 0;
    if (signature.ends_with(typeCode<float>()))
        return 0.0F;
    if (signature.ends_with(typeCode<double>()))
        return 0.0;
    if (signature.ends_with(typeCode<Text>()))
        return Text("");
    return {};
}

class StandInHandle : public Handle {
public:
    explicit StandInHandle(StandIn& standIn) : standIn_(standIn) {}

    Datum invoke(std::string_view method, std::string_view signature,
                 std::span<const Datum> arguments) override
    {
        return standIn_.answer({method, arguments}).value_or(neutralResult(signature));
    }

private:
    StandIn& standIn_;
};

struct Describe {
    std::string operator()(std::monostate) const { return ""; }
    // A null shows as "null" in a description, whereas Call::text() turns it into empty text.
    std::string operator()(const Text& text) const { return text.value_or("null"); }
    std::string operator()(auto number) const { return fmt::to_string(number); }
};

} // namespace

std::string StandIn::Call::text(std::size_t index) const
{
    // An argument that is missing and one of another type both end in the same error.
    const Text* argument = index < arguments.size() ? std::get_if<Text>(&arguments[index]) : nullptr;
    if (!argument)
        throw Error("no such method: " + describe());
    return argument->value_or("");
}

std::string StandIn::Call::describe() const
{
    std::vector<std::string> texts;
    for (const Datum& argument : arguments)
        texts.push_back(std::visit(Describe(), argument));
    return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

std::unique_ptr<Handle> StandIn::open()
{
    return std::make_unique<StandInHandle>(*this);
}

} // namespace tumblor
