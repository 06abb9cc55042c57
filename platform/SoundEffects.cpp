#include "SoundEffects.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QUrl>

namespace {
// The sounds sit a little below the table's own level of the desktop's volume.
constexpr float Volume = 0.6F;

// Qt's audio on this desktop goes through a PulseAudio server (PipeWire's stands in for it): without one
// the audio system only prints that it cannot connect. It is asked for only where a server is set or its
// socket is there.
bool SoundServerThere() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))) ||
           QFileInfo::exists(QStringLiteral("/run/pulse/native"));
}

// What the audio system says while the sounds are made ready (a server that refuses, a device that goes)
// is no business of the player's: the game plays on, silent where it must.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

void SoundEffects::Load() {
    if (!SoundServerThere()) {
        return;
    }
    const QtMessageHandler previous = qInstallMessageHandler(Quiet);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"));
    for (int number = 0; number < SoundCount; ++number) {
        const QString path = folder.filePath(SoundFileName(static_cast<Sound>(number)));
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(Volume);
        effects[static_cast<std::size_t>(number)] = effect;
    }
}

void SoundEffects::Play(Sound sound) {
    QSoundEffect* effect = effects[static_cast<std::size_t>(sound)];
    if (effect && effect->status() != QSoundEffect::Error) {
        effect->play();
    }
}

SoundPlayer* MakeSoundEffects() {
    return new SoundEffects;
}
