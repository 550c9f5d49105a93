/*
 * A function-local static makes the one instance on first call and keeps it until exit.
 */
#include "editor/StickerViewHistory.h"

StickerViewHistory &StickerViewHistory::sharedStickerViewHistory()
{
    static StickerViewHistory history;
    return history;
}
