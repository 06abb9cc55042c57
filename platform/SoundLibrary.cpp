/*
 * Forwards sounds to a player made by a library loaded at run time; until Load succeeds, Play
 * drops them.
 */
#include "SoundLibrary.h"

#include <QCoreApplication>

QString SoundLibrary::LibraryPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/poker-sounds");
}

void SoundLibrary::Load() {
    if (player) {
        return; // made ready before another player was installed for a while
    }
    library.setFileName(LibraryPath());
    using Maker = SoundPlayer* (*)();
    // Resolving loads the library first, and gives null when the file or the symbol is missing.
    const auto make = reinterpret_cast<Maker>(library.resolve("MakeSoundEffects"));
    if (!make) {
        return;
    }
    player.reset(make());
    player->Load();
}

void SoundLibrary::Play(Sound sound) {
    if (player) {
        player->Play(sound);
    }
}
