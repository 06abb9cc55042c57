// The pace of the table, chosen in the Settings menu: the pauses the table asks for, all of them at a
// quarter, or the cards placed at once with short pauses where a message is read. Only how long things take
// changes: every draw of the random source, message and sum comes as at the normal pace.
#include "Unit1.h"

#include "Place.h"
#include "Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

namespace {
// The computer's answer comes this long after its turn began, at the normal pace.
constexpr int ComputerTurnMs = 1000;
} // namespace

void TForm1::CreatePaceItems(QMenu* options) {
    QMenu* speeds = AddSubmenu(options, "Speed", QStringLiteral("Speed"));
    auto* group = new QActionGroup(this);
    const char* names[] = {"Pace0", "Pace1", "Pace2"};
    const QString captions[] = {QStringLiteral("Normal"), QStringLiteral("Fast"), QStringLiteral("Instant")};
    for (std::size_t number = 0; number < speedItems.size(); ++number) {
        QAction* item = AddItem(speeds, names[number], captions[number], static_cast<int>(number));
        item->setCheckable(true);
        group->addAction(item);
        speedItems[number] = item;
        connect(item, &QAction::triggered, this, [this, item] { SpeedClick(item); });
    }
    speedItems[static_cast<std::size_t>(Pace::Normal)]->setChecked(true);
}

void TForm1::SpeedClick(QAction* sender) {
    settings.Speed = PaceNumbered(TagOf(sender));
    ApplySpeed();
}

void TForm1::ApplySpeed() {
    SetCurrentPace(settings.Speed);
    speedItems[static_cast<std::size_t>(settings.Speed)]->setChecked(true);
    // A computer's turn under way starts its wait again at the new pace.
    Timer1->setInterval(PacedMilliseconds(settings.Speed, ComputerTurnMs));
}
