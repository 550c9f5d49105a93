#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class UserDefaults;

// The application's preferences by name: one accessor with its default and
// one change signal per key, so that no key is spelled anywhere else. The
// values live in the preferences file (UserDefaults); defaults registered at
// launch stay in memory.
class Preferences : public QObject
{
    Q_OBJECT
public:
    // The preferences of the running application (the standard file).
    static Preferences &shared();
    // Preferences kept in another store, for tests and tools.
    explicit Preferences(UserDefaults &store, QObject *parent = nullptr);

    // The launch's in-memory defaults: sound effects and the adult gate on.
    void registerLaunchDefaults();

    bool soundEffects() const;
    void setSoundEffects(bool on);
    bool adultGate() const;
    void setAdultGate(bool on);
    bool onboardingDismissed() const;
    void setOnboardingDismissed(bool dismissed);
    // The text tool's last font; none until one is stored.
    std::optional<QString> sessionFont() const;
    void setSessionFont(const QString &family);
    QMap<QString, int> reviewCompletion() const;
    void setReviewCompletion(const QMap<QString, int> &completion);
    bool appRatingStatus() const;
    void setAppRatingStatus(bool asked);
    // Empty until an identifier is made.
    QString deviceId() const;
    void setDeviceId(const QString &identifier);
    // The folder the picture chooser last picked from; empty at first.
    QString lastPictureFolder() const;
    void setLastPictureFolder(const QString &folder);
    // The language the grown-ups chose ("en", "es", "ar"); empty for the system's.
    QString language() const;
    void setLanguage(const QString &code);

Q_SIGNALS:
    void soundEffectsChanged(bool on);
    void adultGateChanged(bool on);
    void onboardingDismissedChanged(bool dismissed);
    void sessionFontChanged(const QString &family);
    void reviewCompletionChanged();
    void appRatingStatusChanged(bool asked);
    void deviceIdChanged(const QString &identifier);
    void lastPictureFolderChanged(const QString &folder);
    void languageChanged(const QString &code);

private:
    Preferences() = default;
    UserDefaults &store() const;

    UserDefaults *m_store = nullptr; // none: the standard preferences of the moment
};
