#pragma once

#include "PictureLibrary.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The chooser's words, in the language in use; "%s" stands for a file's name, a picture's name or a
// folder, as each says. Until a language is read, or when the string library lacks them, they speak
// English.
struct LibraryChooserTexts {
    QString DecksTitle = QStringLiteral("Card decks");
    QString BackgroundsTitle = QStringLiteral("Table backgrounds");
    QString OtherFile = QStringLiteral("Other file...");
    QString InUse = QStringLiteral("in use");
    QString DeckKind = QStringLiteral("card deck");
    QString BackgroundsKind = QStringLiteral("seven table backgrounds");
    QString Unreadable = QStringLiteral("cannot be read: no picture library");
    QString LacksPicture = QStringLiteral("cannot be used: it lacks the picture %s");
    QString Shadowed = QStringLiteral("the file of this name in %s is used instead");
    QString Reading = QStringLiteral("not read yet");
    QString Ok = QStringLiteral("OK");
    QString Cancel = QStringLiteral("Cancel");
};

// What a chooser is opened for.
struct LibraryChoice {
    PictureLibraryKind Kind = PictureLibraryKind::CardFaces;
    QString Current;        // the file name in use, marked in the list
    int Back = 1;           // the back the deck previews show, 1 .. 5
    QString FileDialogText; // what the file chooser of "Other file..." lists, before its pattern
    LibraryChooserTexts Texts;
    LibraryCheckTexts Check;
};

// A window of previews of every library of one kind that the program finds by name (ResourceLibrary's
// folders), to choose the deck or the backgrounds from; "Other file..." takes one from elsewhere through
// the file chooser (AdoptLibraryFile). A list in icon mode: the arrows move, Enter or a double click
// chooses, Esc cancels, and each entry tells a screen reader "<file name>: <what it is>". A file that cannot
// be chosen stays in the list, greyed, with the reason in its tooltip; OK is off while it is the current one.
//
// The libraries are read when the chooser is shown, one at each turn of the event loop, so that a folder of
// many decks keeps the window answering; the current entry is read at once when the player reaches it.
class LibraryChooser : public QDialog {
    Q_OBJECT
public:
    explicit LibraryChooser(const LibraryChoice& choice, QWidget* parent = nullptr);

    /// The file name chosen; empty unless the chooser closed with a choice.
    const QString& Chosen() const { return chosen; }
    /// Reads the next library not read yet and shows its preview; false when every one is read.
    bool ReadNextPreview();
    /// Chooses the current entry when it can be chosen: the chooser closes with it.
    void Choose();
    /// Lets the player pick a library file anywhere; the chooser closes with it when it can be used.
    void OtherFileClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        LibraryFile File;
        bool InUse = false;
        bool Read = false;
        LibraryProblem Problem = LibraryProblem::None;
    };
    void Read(int row);
    QString WhatItIs(const Entry& entry) const;
    void CurrentChanged();
    QString PickFile();

    LibraryChoice choice;
    QList<Entry> entries;
    int nextToRead = 0;
    QString chosen;
    QTimer steps;
    QListWidget* Libraries;
    QPushButton* OtherFile;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
