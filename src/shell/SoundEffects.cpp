#include "shell/SoundEffects.h"

#include "platform/Logging.h"
#include "shell/Resources.h"
#include "shell/Preferences.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <utility>

namespace {

// The effect sounds play on a thread of their own: starting a media pipeline
// the first time, or stopping one that is still starting, can take a few
// hundred milliseconds, which a button press must not wait for. The thread
// takes the sounds in the order they were asked for, each cutting the last.
struct EffectPlayback
{
    QThread *thread = nullptr;
    QObject *context = nullptr;     // lives in the thread
    QMediaPlayer *player = nullptr; // made and used in the thread only
    QString lastSoundName;
    // The number of the sound asked for last: a sound still waiting for the
    // thread when a newer one is asked for is skipped, not started and cut.
    std::atomic<quint64> latestRequest = 0;
};

EffectPlayback &playback()
{
    static EffectPlayback shared;
    return shared;
}

// At exit: ends the sound and the thread, without waiting for long on a media
// pipeline that does not stop; the thread is then left to the process's end.
void stopPlaybackThread()
{
    EffectPlayback &shared = playback();
    if (!shared.thread)
        return;
    QMetaObject::invokeMethod(shared.context, [&shared] { delete std::exchange(shared.player, nullptr); });
    shared.thread->quit();
    if (!shared.thread->wait(QDeadlineTimer(2000))) {
        qCWarning(lcShell) << "The effect sound player did not stop";
        return;
    }
    delete std::exchange(shared.context, nullptr);
    delete std::exchange(shared.thread, nullptr);
}

QObject *playbackContext()
{
    EffectPlayback &shared = playback();
    if (!shared.thread) {
        shared.thread = new QThread;
        shared.thread->setObjectName(QStringLiteral("Effect sounds"));
        shared.context = new QObject;
        shared.context->moveToThread(shared.thread);
        shared.thread->start();
        qAddPostRoutine(stopPlaybackThread);
    }
    return shared.context;
}

// Runs in the playback thread. Null while there is no sound device: the media
// framework would then fall back on other sound systems, which can crash the
// process as it ends.
QMediaPlayer *effectPlayer()
{
    EffectPlayback &shared = playback();
    if (!shared.player) {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            qCDebug(lcShell) << "No sound device: effect sounds stay silent";
            return nullptr;
        }
        shared.player = new QMediaPlayer;
        shared.player->setAudioOutput(new QAudioOutput(shared.player));
        QObject::connect(shared.player, &QMediaPlayer::errorOccurred, shared.player,
                         [](QMediaPlayer::Error, const QString &message) {
                             qCWarning(lcShell) << "Could not play an effect sound:" << message;
                         });
    }
    return shared.player;
}

bool soundsEnabled()
{
    return Preferences::shared().soundEffects();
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
    EffectPlayback &shared = playback();
    shared.lastSoundName = name;
    const quint64 request = ++shared.latestRequest;
    QMetaObject::invokeMethod(playbackContext(), [source = QUrl::fromLocalFile(path), request, &shared] {
        if (request != shared.latestRequest)
            return;
        QMediaPlayer *player = effectPlayer();
        if (!player)
            return;
        player->stop();
        player->setSource(source);
        player->play();
    });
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
    return playback().lastSoundName;
}
