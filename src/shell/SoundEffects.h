#pragma once

#include <QString>
#include <QtGlobal>

// The short effect sounds of the controls ("Pop Pitch 1" ... from the
// resources' sounds), played one at a time: a new sound cuts the one playing.
// The sound-effects preference silences them. A missing sound file or a
// machine without a sound device plays nothing; nothing here waits for the
// sound to start or end.
class SoundEffects
{
public:
    // The tap sounds playRandomPopSound chooses from.
    static constexpr int popSoundCount = 3;

    // Plays the sound resource "<name>.mp3".
    static void playSound(const QString &name);
    // Plays one of the tap sounds, chosen uniformly at random.
    static void playRandomPopSound();

    // The tap sound for a non-zero random number r: floor(r * 3 / 2^64).
    static int popSoundIndex(quint64 r);
    // "Pop Pitch 1" for index 0 ...
    static QString popSoundName(int index);
    // The sound asked for last, or an empty string before the first.
    static QString lastSoundName();
};
