#pragma once

#include "Sounds.h"

#include <QList>

// A sound player for tests: records every sound played, in order, and how often it was made ready.
// Installs itself on construction; when destroyed it turns sound off and restores the real player.
class RecordingSounds final : public SoundPlayer {
public:
    RecordingSounds() { SetCurrentSoundPlayer(this); }
    ~RecordingSounds() override {
        SetSoundOn(false);
        SetCurrentSoundPlayer(nullptr);
    }
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    QList<Sound> Played;
    int Loads = 0;

    void Load() override { ++Loads; }
    void Play(Sound sound) override { Played << sound; }

    int Count(Sound sound) const { return static_cast<int>(Played.count(sound)); }
};
