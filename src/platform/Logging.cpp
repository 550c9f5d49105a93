#include "platform/Logging.h"

// Defines the categories declared in the header, one per module, each under a "fablewick." name
// and enabled from info level upward.
Q_LOGGING_CATEGORY(lcPlatform, "fablewick.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "fablewick.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "fablewick.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCanvas, "fablewick.canvas", QtInfoMsg)
Q_LOGGING_CATEGORY(lcExport, "fablewick.export", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEditor, "fablewick.editor", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLibrary, "fablewick.library", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGrownup, "fablewick.grownup", QtInfoMsg)
