// Sound, chosen in the Settings menu: off by default, and the sounds are made ready only once it is first
// turned on, so that a table without sound starts as fast as ever. The cards play their own slides and
// turns; the table plays the rest where it happens.
#include "Unit1.h"

#include "Place.h"
#include "Sounds.h"

#include <QAction>
#include <QMenu>

void TForm1::CreateSoundItem(QMenu* options) {
    Sound1 = AddItem(options, "Sound1", QStringLiteral("Sound"));
    Sound1->setCheckable(true);
    connect(Sound1, &QAction::triggered, this, &TForm1::SoundClick);
}

void TForm1::SoundClick() {
    settings.Sound = Sound1->isChecked();
    ApplySound();
}

void TForm1::ApplySound() {
    Sound1->setChecked(settings.Sound);
    SetSoundOn(settings.Sound);
}
