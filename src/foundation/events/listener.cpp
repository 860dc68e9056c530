/*
 * Passes a listener's registrations on to the one notification centre, and withdraws them when the
 * listener is destroyed.
 */
#include "foundation/events/listener.hpp"

#include "foundation/events/notificationcenter.hpp"

namespace tumblor {

std::invalid_argument Handler::misfit(std::string_view name)
{
    return std::invalid_argument("the arguments of the post do not fit the handler " + std::string(name));
}

Listener::~Listener()
{
    // The derived class is already gone here, so forget goes by address and not by type.
    Notificationcenter::getInstance().forget(*this);
}

void Listener::listen(std::string_view method, std::string_view event)
{
    Notificationcenter::getInstance().addObjToList(*this, method, event);
}

void Listener::stopListening(std::string_view method, std::string_view event)
{
    Notificationcenter::getInstance().removeObjFormList(*this, method, event);
}

} // namespace tumblor
