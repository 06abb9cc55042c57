#pragma once

#include "Sounds.h"

#include <QPointer>
#include <array>

class QSoundEffect;

// The real player: one QSoundEffect a sound, read from the folder "sounds" beside the program. Without an
// audio output (a server, a session without sound) it makes none and plays nothing; a file that is missing
// or cannot be read leaves its sound silent. Nothing of this is said or printed: the game plays on.
class SoundEffects final : public SoundPlayer {
public:
    void Load() override;
    void Play(Sound sound) override;

private:
    bool loaded = false;
    // Owned by the application, so that they go before the audio system does at the program's end.
    std::array<QPointer<QSoundEffect>, SoundCount> effects;
};
