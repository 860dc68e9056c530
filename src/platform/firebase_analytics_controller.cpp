/*
 * Turns camel-case parameter names into snake case, changing only ASCII capitals.
 */
#include "platform/firebase_analytics_controller.hpp"

namespace tumblor::FirebaseAnalyticsController {

std::string FormatParameter(std::string_view text)
{
    std::string snake;
    bool afterLowerCase = false;
    for (const char letter : text) {
        const bool isUpperCase = letter >= 'A' && letter <= 'Z';
        // Only a capital right after a lower-case letter gets an underscore, so "adURLName"
        // becomes "ad_urlname" and "level2Name" becomes "level2name".
        if (isUpperCase && afterLowerCase)
            snake += '_';
        snake += isUpperCase ? static_cast<char>(letter - 'A' + 'a') : letter;
        afterLowerCase = letter >= 'a' && letter <= 'z';
    }
    return snake;
}

} // namespace tumblor::FirebaseAnalyticsController
