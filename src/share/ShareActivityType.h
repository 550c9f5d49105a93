#pragma once

#include <QString>

// The names of the things the share sheet can do with a file: told to the
// sheet's completion and used to leave activities out.
namespace ShareActivityType {
inline const QString openInAnotherApplication = QStringLiteral("org.fablewick.activity.openIn");
inline const QString saveCopy = QStringLiteral("org.fablewick.activity.saveCopy");
inline const QString saveToCameraRoll = QStringLiteral("org.fablewick.activity.saveToCameraRoll");
inline const QString mail = QStringLiteral("org.fablewick.activity.mail");
inline const QString copyToPasteboard = QStringLiteral("org.fablewick.activity.copyToPasteboard");
inline const QString print = QStringLiteral("org.fablewick.activity.print");
} // namespace ShareActivityType
