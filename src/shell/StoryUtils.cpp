/*
 * Keeps one StoryUtils for the process, made on the first call and never deleted. The static
 * measures and identifiers pass straight through to the current device profile and to
 * Uuid::upper().
 */
#include "shell/StoryUtils.h"

#include "platform/DeviceProfile.h"
#include "platform/Uuid.h"

StoryUtils &StoryUtils::sharedUtils()
{
    static StoryUtils *shared = new StoryUtils;
    return *shared;
}

qreal StoryUtils::screenWidth()
{
    return DeviceProfile::current().screenWidth();
}

qreal StoryUtils::screenHeight()
{
    return DeviceProfile::current().screenHeight();
}

QString StoryUtils::newUDID()
{
    return Uuid::upper();
}
