/*
 * Picks a message's Japanese text for Japanese users, its English text otherwise.
 */
#include "ToolMessages.h"

#include "UserLanguage.h"

namespace yoriyori::message {

const char* inUserLanguage(const ToolMessage& message)
{
    return userLanguage() == UserLanguage::Japanese ? message.japanese : message.english;
}

} // namespace yoriyori::message
