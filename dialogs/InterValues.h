#pragma once

#include "LibraryChooser.h"
#include "PictureLibrary.h"
#include "TableLooks.h"

#include <QList>
#include <QString>

// What the interface dialog edits, as plain values: the main window fills them from the table before it
// shows the dialog, the dialog loads them whenever it is shown, and after OK the window reads them back.
struct InterValues {
    int BGround = 1;    // the card back in use, 1 .. 5
    QString DTDLL;      // file name of the desktop-picture library
    QString ColodaPath; // file name of the card-face library
    TableLooks Looks;

    // Texts of the language in use; the dialog shows them but never hands them back changed.
    QString BrightnessText;               // head of the brightness group's caption
    QString NotFoundText;                 // second line when the card-face library does not open
    QString BadLibraryText;               // second line when a chosen library lacks its test picture
    LibraryPlaceTexts NotInProgramFolder; // when a chosen library lies outside the program's folder
    // What the file chooser lists, before the pattern it shows.
    QString BackgroundsChooserText = QStringLiteral("Desk top pictures dtop*.dll");
    QString DecksChooserText = QStringLiteral("Card faces coloda*.col");
    QString UnkeptNameText; // a chosen library's name that the settings would not keep, "%s" for the name
    // The choosers of the two libraries, and the question and message when one from elsewhere is copied.
    LibraryChooserTexts ChooserTexts;
    QString CopyQuestionText = LibraryCheckTexts().CopyQuestion;
    QString CopyFailedText = LibraryCheckTexts().CopyFailed;
};

// What the main window does after OK, one step for each thing that differs, in the order they must run.
enum class InterChange {
    Back,           // only the back changed, the deck is the same: SetBgAll (BGround)
    DeskColor,      // table Color := DeskColor; MakeMenuPictures (0)
    Brightness,     // table SetRBright (RBright); MakeMenuPictures (9)
    Gradient,       // table SetGStart, SetGFin; MakeMenuPictures (8)
    DesktopLibrary, // DTDLL := it; MenuClick (DeskTop) when DeskTop is 1 .. 7; MakeMenuPictures (1) .. (7)
    MessageColours, // always: Label10 in DialogColor, Label1 and Label2 in StatusColor
    Deck,           // the card-face library changed: SetFacesAll (it brings the back BGround too)
};

/// The steps that apply the dialog's values `after` to a table that had `before`, in the order they must run.
/// Names are compared exactly; the message colours are applied every time.
QList<InterChange> InterChanges(const InterValues& before, const InterValues& after);
