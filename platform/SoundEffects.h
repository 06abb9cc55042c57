#pragma once

#include "Sounds.h"

#include <QPointer>
#include <array>

class QSoundEffect;

// The real player: one QSoundEffect a sound, read from the folder "sounds" beside the program. Without an
// audio output (a server, a session without sound) it makes none and plays nothing; a file that is missing
// or cannot be read leaves its sound silent. Nothing of this is said or printed: the game plays on.
//
// It lives in a library of its own beside the program (SoundLibrary.h), so that Qt Multimedia and the
// audio libraries under it are loaded only once sound is turned on, never at the start.
class SoundEffects final : public SoundPlayer {
public:
    void Load() override;
    void Play(Sound sound) override;

private:
    // Owned by the application, so that they go before the audio system does at the program's end.
    std::array<QPointer<QSoundEffect>, SoundCount> effects;
};

/// The library's one entry: a new player, owned by the caller.
extern "C" Q_DECL_EXPORT SoundPlayer* MakeSoundEffects();
