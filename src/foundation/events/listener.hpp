#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tumblor {

class Listener;

/// What a post hands to each handler: nothing, or one value of exactly the type that the handler takes.
using Arguments = std::vector<std::any>;

/// A member function that posts can reach by name. It has no parameter or one.
class Handler {
public:
    template <class Class>
    Handler(std::string_view name, void (Class::*method)()) : name_(name)
    {
        call_ = [name, method](Listener& listener, const Arguments& arguments) {
            if (!arguments.empty())
                throw misfit(name);
            (static_cast<Class&>(listener).*method)();
        };
    }

    template <class Class, class Parameter>
    Handler(std::string_view name, void (Class::*method)(Parameter)) : name_(name)
    {
        call_ = [name, method](Listener& listener, const Arguments& arguments) {
            using Wanted = std::remove_cvref_t<Parameter>;
            const auto* argument = arguments.size() == 1 ? std::any_cast<Wanted>(&arguments[0]) : nullptr;
            if (!argument)
                throw misfit(name);
            (static_cast<Class&>(listener).*method)(*argument);
        };
    }

    std::string_view name() const { return name_; }
    void operator()(Listener& listener, const Arguments& arguments) const { call_(listener, arguments); }

private:
    static std::invalid_argument misfit(std::string_view name);

    std::string_view name_;
    std::function<void(Listener&, const Arguments&)> call_;
};

using Handlers = std::vector<Handler>;

/// The base of whatever hears events. When a listener is destroyed its records go too, and nobody else's.
///
///     Handlers handlers() const override { return {{"setFlag", &HeadContrl::setFlag}}; }
///     void start() override { listen("setFlag", EventID::FRESH_FLAG); }
class Listener {
public:
    Listener() = default;
    virtual ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// The handlers of the class under their names, which are literals.
    virtual Handlers handlers() const = 0;

protected:
    /// Short for the centre's `addObjToList`.
    void listen(std::string_view method, std::string_view event);

    /// Short for the centre's `removeObjFormList`: it holds for every object of this class.
    void stopListening(std::string_view method, std::string_view event);
};

} // namespace tumblor
