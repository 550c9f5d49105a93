/*
 * Writes the dismissed-tutorial flag into a home folder's preferences and checks that it can be
 * read back.
 */
#include "support/TutorialSeen.h"

#include "shell/Preferences.h"
#include "shell/UserDefaults.h"

#include <QFileInfo>

namespace fwtest {

bool markTutorialSeen(const QString &home)
{
    const QString file = home + QStringLiteral("/Preferences/Fablewick.conf");
    {
        // The inner scope ends this writer before the file is read back.
        UserDefaults store(file);
        Preferences(store).setOnboardingDismissed(true);
    }
    return QFileInfo(file).size() > 0 && UserDefaults(file).boolForKey(QStringLiteral("onboardingDismissed"));
}

} // namespace fwtest
