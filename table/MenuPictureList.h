#pragma once

#include <QImage>
#include <QList>
#include <functional>
#include <vector>

// The small pictures of the table's pop-up menu, kept in the order they were built.
//
// A build paints one 32 x 32 picture, black at first, step by step, and keeps a copy of it after each step:
// a step that paints nothing (a picture missing from its library) repeats the picture before it. Seven of
// the pictures are whole table backgrounds shrunk, and decoding those costs more than all the rest of the
// start-up together, for a menu nobody sees before they open it. So the steps run the first time the
// pictures are looked at, not when they are added. A step holds everything it paints from (the library's
// bytes, the colours), so that running it later gives the picture it would have given at once.
class MenuPictureList {
public:
    using Step = std::function<void(QImage& picture)>;

    static constexpr int PictureSize = 32;

    /// Starts a build: the picture is black again.
    void BeginBuild();
    /// Adds a step; the picture after it goes to place `kind`, appended when the list holds fewer than
    /// kind + 1 pictures (at the end, so not always at `kind`), otherwise replacing picture `kind`.
    void Add(int kind, Step step);
    /// The pictures, every step not run yet run first.
    const QList<QImage>& Pictures() const;

private:
    struct PendingStep {
        qsizetype Place; // where the picture goes; below 0 for the start of a build
        Step Paint;
    };
    mutable std::vector<PendingStep> pending;
    mutable QList<QImage> pictures;
    mutable QImage picture;
};
