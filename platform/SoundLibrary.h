#pragma once

#include "Sounds.h"

#include <QLibrary>
#include <memory>

// The real player as the program holds it: made ready, it loads the player of the library "poker-sounds"
// beside the program (SoundEffects.h) and hands it every sound; the library stays loaded until the end.
// Without the library, or with one that does not load, the game plays silently and says nothing.
class SoundLibrary final : public SoundPlayer {
public:
    void Load() override;
    void Play(Sound sound) override;

    /// The library's file name without its ending, as QLibrary takes it.
    static QString LibraryPath();

private:
    QLibrary library;
    std::unique_ptr<SoundPlayer> player;
};
