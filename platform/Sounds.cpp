#include "Sounds.h"

#include "SoundEffects.h"

namespace {
SoundPlayer* installedPlayer = nullptr;
SoundPlayer* readyPlayer = nullptr; // the player last made ready
bool soundOn = false;

void MakeReady() {
    SoundPlayer& player = CurrentSoundPlayer();
    if (&player != readyPlayer) {
        readyPlayer = &player;
        player.Load();
    }
}
} // namespace

QString SoundFileName(Sound sound) {
    static const char* const names[SoundCount] = {"shuffle", "slide", "turn", "chips", "bank", "won", "lost"};
    return QLatin1String(names[static_cast<int>(sound)]) + QStringLiteral(".wav");
}

SoundPlayer& CurrentSoundPlayer() {
    static SoundEffects realPlayer;
    return installedPlayer ? *installedPlayer : realPlayer;
}

void SetCurrentSoundPlayer(SoundPlayer* player) {
    installedPlayer = player;
    if (soundOn) {
        MakeReady();
    }
}

void SetSoundOn(bool on) {
    soundOn = on;
    if (on) {
        MakeReady();
    }
}

bool SoundOn() {
    return soundOn;
}

void PlaySound(Sound sound) {
    if (soundOn) {
        CurrentSoundPlayer().Play(sound);
    }
}
