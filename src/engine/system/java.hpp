#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Calls into Java. What answers is whichever runtime is installed: the Java Native Interface on a phone,
/// stand-ins elsewhere. Any thread may call.
namespace engine::java {

/// A Java string as UTF-8, or null.
using Text = std::optional<std::string>;

/// An argument or a result: void, boolean, int, float, double or String.
using Datum = std::variant<std::monostate, bool, std::int32_t, float, double, Text>;

/// A missing class or method, or an exception thrown in Java.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a method signature spells the Java type that a C++ type travels as.
template <class Type>
constexpr std::string_view typeCode()
{
    if constexpr (std::is_void_v<Type>)
        return "V";
    else if constexpr (std::is_same_v<Type, bool>)
        return "Z";
    else if constexpr (std::is_same_v<Type, std::int32_t>)
        return "I";
    else if constexpr (std::is_same_v<Type, float>)
        return "F";
    else if constexpr (std::is_same_v<Type, double>)
        return "D";
    else
        return "Ljava/lang/String;";
}

/// A hold on a class, whose static methods it calls, or on an object. It lets go when it is destroyed.
class Handle {
public:
    virtual ~Handle() = default;

    /// Calls the method that has this name and the types of these arguments and this result.
    template <class Result = void, class... Arguments>
    Result call(std::string_view method, const Arguments&... arguments)
    {
        std::string signature = "(";
        ((signature += typeCode<Arguments>()), ...);
        signature.append(")").append(typeCode<Result>());
        const Datum result = invoke(method, signature, std::vector<Datum>{toDatum(arguments)...});
        if constexpr (!std::is_void_v<Result>)
            return std::get<Result>(result);
    }

    /// Calls a method by its signature, such as "(Ljava/lang/String;I)Z". Of the objects that it may return
    /// only a String comes back.
    virtual Datum invoke(std::string_view method, std::string_view signature,
                         std::span<const Datum> arguments) = 0;

private:
    template <class Type>
    static Datum toDatum(const Type& argument)
    {
        if constexpr (std::is_arithmetic_v<Type>)
            return Datum(std::in_place_type<Type>, argument);
        else
            return Text(argument);
    }
};

/// Something that has Java classes. Names are dotted, as in "java.util.HashMap".
class Runtime {
public:
    virtual ~Runtime() = default;
    virtual std::unique_ptr<Handle> openClass(std::string_view name) = 0;

    /// Makes an object with the constructor that takes nothing.
    virtual std::unique_ptr<Handle> newObject(std::string_view className) = 0;
};

/// Makes a runtime the one that answers, for as long as this lives. With none, every class is missing.
class Installation {
public:
    explicit Installation(Runtime& runtime);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

private:
    Runtime* previous_;
};

std::unique_ptr<Handle> openClass(std::string_view name);
std::unique_ptr<Handle> newObject(std::string_view className);

} // namespace engine::java
