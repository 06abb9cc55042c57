#include "MenuPictureList.h"

#include <Qt>

void MenuPictureList::BeginBuild() {
    pending.push_back({-1, [](QImage& shown) { shown.fill(Qt::black); }});
}

void MenuPictureList::Add(int kind, Step step) {
    // The place is decided now, from the list as it will be once the earlier steps have run.
    qsizetype place = kind;
    if (pictures.size() < kind + 1) {
        place = pictures.size();
        pictures.append(QImage());
    }
    pending.push_back({place, std::move(step)});
}

const QList<QImage>& MenuPictureList::Pictures() const {
    if (!pending.empty() && picture.isNull()) {
        picture = QImage(PictureSize, PictureSize, QImage::Format_RGB888);
    }
    for (const PendingStep& step : pending) {
        step.Paint(picture);
        if (step.Place >= 0) {
            pictures[step.Place] = picture.copy();
        }
    }
    pending.clear();
    return pictures;
}
