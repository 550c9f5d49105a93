#include "shell/SoundEffects.h"

#include "platform/Logging.h"
#include "shell/Resources.h"
#include "shell/UserDefaults.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace {

const QString soundEffectSetting = QStringLiteral("soundEffectSetting");

struct SharedPlayer
{
    QPointer<QMediaPlayer> player;
    QString lastSoundName;
};

SharedPlayer &sharedPlayer()
{
    static SharedPlayer shared;
    return shared;
}

// The one player of the effect sounds, made on first use and owned by the
// application.
QMediaPlayer *effectPlayer()
{
    SharedPlayer &shared = sharedPlayer();
    if (!shared.player) {
        auto *player = new QMediaPlayer(QCoreApplication::instance());
        player->setAudioOutput(new QAudioOutput(player));
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [](QMediaPlayer::Error, const QString &message) {
                             qCWarning(lcShell) << "Could not play an effect sound:" << message;
                         });
        shared.player = player;
    }
    return shared.player;
}

bool soundsEnabled()
{
    return UserDefaults::standardUserDefaults().boolForKey(soundEffectSetting);
}

} // namespace

void SoundEffects::playSound(const QString &name)
{
    if (!soundsEnabled() || !QCoreApplication::instance())
        return;
    const QString path = Resources::soundPath(name);
    if (path.isEmpty()) {
        qCDebug(lcShell) << "No effect sound named" << name;
        return;
    }
    QMediaPlayer *player = effectPlayer();
    player->stop();
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
    sharedPlayer().lastSoundName = name;
}

void SoundEffects::playRandomPopSound()
{
    if (!soundsEnabled())
        return;
    quint64 r = 0;
    while (r == 0)
        r = QRandomGenerator::global()->generate64();
    playSound(popSoundName(popSoundIndex(r)));
}

int SoundEffects::popSoundIndex(quint64 r)
{
    // The whole part of r * 3 / 2^64 is the number of carries out of 64 bits
    // when r is added to itself three times.
    int index = 0;
    quint64 sum = r;
    for (int i = 1; i < popSoundCount; ++i) {
        const quint64 next = sum + r;
        if (next < sum)
            ++index;
        sum = next;
    }
    return index;
}

QString SoundEffects::popSoundName(int index)
{
    return QStringLiteral("Pop Pitch %1").arg(index + 1);
}

QString SoundEffects::lastSoundName()
{
    return sharedPlayer().lastSoundName;
}
