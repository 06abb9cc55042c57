/*
 * Holds the process-wide switch and the player in use; the player's Load waits until sound is on.
 */
#include "Sounds.h"

#include "SoundLibrary.h"

namespace {
SoundPlayer* installedPlayer = nullptr;
bool playerReady = false; // the player in use has been made ready
bool soundOn = false;

void MakeReady() {
    if (!playerReady) {
        // Set before Load, so a player that finds no audio is not tried again at each switch-on.
        playerReady = true;
        CurrentSoundPlayer().Load();
    }
}
} // namespace

SoundPlayer& CurrentSoundPlayer() {
    static SoundLibrary realPlayer;
    return installedPlayer ? *installedPlayer : realPlayer;
}

void SetCurrentSoundPlayer(SoundPlayer* player) {
    installedPlayer = player;
    // A player installed a second time is loaded again, so its Load must bear repeated calls.
    playerReady = false;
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
