#pragma once

#include <QString>
#include <cstdint>

// The table's sounds: the table and the cards name the moment, a player plays it. The switch is one value
// of the process, as the pace is: off, nothing reaches the player, and the player is not even made ready.
// A player never waits for a sound to end, so that the table keeps its pace with sound as without.
enum class Sound : std::uint8_t {
    Shuffle, // the deck shuffled at a deal
    Slide,   // a card sliding to its place
    Turn,    // a card turning over
    Chips,   // a bet, a raise or a call paid into the bank
    Bank,    // the bank pushed to the side that takes it
    GameWon, // the computer has no money left
    GameLost,
};
constexpr int SoundCount = 7;

/// The name of a sound's file in the program's folder of sounds ("shuffle.wav").
inline QString SoundFileName(Sound sound) {
    static const char* const names[SoundCount] = {"shuffle", "slide", "turn", "chips", "bank", "won", "lost"};
    return QLatin1String(names[static_cast<int>(sound)]) + QStringLiteral(".wav");
}

// What plays the sounds: the real one through the desktop's audio, a recording one in the tests.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    /// Makes the sounds ready: called when sound is first turned on with this player installed (again after
    /// another player was in use).
    virtual void Load() = 0;
    /// Starts a sound and returns at once; a player with nothing to play it on stays silent.
    virtual void Play(Sound sound) = 0;
};

/// The player in use: the real one unless a test has installed another.
SoundPlayer& CurrentSoundPlayer();
/// Installs a player (nullptr: the real one again); while sound is on it is made ready at once. The caller
/// keeps ownership.
void SetCurrentSoundPlayer(SoundPlayer* player);
/// Turns the sounds of the process on or off; the first time on, the player in use is made ready.
void SetSoundOn(bool on);
bool SoundOn();
/// Plays the sound when sound is on; nothing otherwise.
void PlaySound(Sound sound);
