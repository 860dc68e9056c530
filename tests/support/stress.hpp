#pragma once

#include <cstdlib>
#include <string>

/// The stress tests are short and always alike, unless the environment asks for a longer or another run.
namespace tumblor::test {

inline int stressRounds(int usual)
{
    const char* asked = std::getenv("TUMBLOR_ROUNDS");
    return asked ? std::stoi(asked) : usual;
}

inline unsigned stressSeed()
{
    const char* asked = std::getenv("TUMBLOR_SEED");
    return asked ? static_cast<unsigned>(std::stoul(asked)) : 1;
}

} // namespace tumblor::test
