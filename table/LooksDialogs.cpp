// The table's looks, and the two looks dialogs opened from the menus: the interface settings, applied step
// by step where they differ from the table, and the about box.
#include "Unit1.h"

#include "BackgroundKind.h"
#include "InterValues.h"
#include "QelPanel.h"
#include "TableLabel.h"
#include "Unit4.h"
#include "Unit5.h"

namespace {
// The texts of the library choosers, by id; a language without one keeps the English word.
LibraryChooserTexts ChooserTextsOf(const std::array<QString, LanguageTextCount + 1>& text) {
    LibraryChooserTexts texts;
    // Each id indexes the text array directly and is paired with the member it fills: a non-empty
    // text 545 replaces DecksTitle, an empty one leaves the default. An id added here must not
    // exceed LanguageTextCount, the array's last index.
    const std::pair<int, QString LibraryChooserTexts::*> kept[] = {
        {FirstDialogWordId, &LibraryChooserTexts::Ok}, {FirstDialogWordId + 1, &LibraryChooserTexts::Cancel},
        {545, &LibraryChooserTexts::DecksTitle},       {546, &LibraryChooserTexts::BackgroundsTitle},
        {547, &LibraryChooserTexts::OtherFile},        {548, &LibraryChooserTexts::InUse},
        {549, &LibraryChooserTexts::DeckKind},         {550, &LibraryChooserTexts::BackgroundsKind},
        {551, &LibraryChooserTexts::Unreadable},       {552, &LibraryChooserTexts::LacksPicture},
        {553, &LibraryChooserTexts::Shadowed},         {554, &LibraryChooserTexts::Reading},
    };
    for (const auto& [id, slot] : kept) {
        if (!text[static_cast<std::size_t>(id)].isEmpty()) {
            texts.*slot = text[static_cast<std::size_t>(id)];
        }
    }
    return texts;
}

// These two ids follow on from the chooser's 545 to 554 but fill members of InterValues itself, so
// N9Click looks them up with the same rule for empty texts.
constexpr int CopyQuestionId = 555;
constexpr int CopyFailedId = 556;
} // namespace

// Reads the looks back from the widgets that show them. Label1 answers for both status labels,
// which holds as long as Label2 gets its colour wherever Label1 does, as in ShowLooks and N9Click.
TableLooks TForm1::Looks() const {
    return {.GStart = Panel3->GStart(),
            .GFin = Panel3->GFin(),
            .RBright = Panel3->RBright(),
            .DeskColor = Panel3->Color(),
            .DialogColor = Label10->FontColor(),
            .StatusColor = Label1->FontColor()};
}

// Takes the same values Looks returns and puts them on the widgets. It asks for no new menu
// pictures, unlike the colour cases in N9Click.
void TForm1::ShowLooks(const TableLooks& looks) {
    Panel3->SetGStart(looks.GStart);
    Panel3->SetGFin(looks.GFin);
    Panel3->SetRBright(looks.RBright);
    Panel3->SetColor(looks.DeskColor);
    Label10->SetFontColor(looks.DialogColor);
    Label1->SetFontColor(looks.StatusColor);
    Label2->SetFontColor(looks.StatusColor);
}

// Fills one InterValues from the table, lets the dialog edit it, and applies the differences that
// InterChanges finds between that state and the answer. Anything but acceptance returns before a
// setting is written.
void TForm1::N9Click() {
    // Held in a named variable so that it lives through exec() and through the changes applied
    // afterwards, and ends on the early return too.
    const auto resumeTurn = HoldComputerTurn();
    TInterDlg* dialog = &InterDialog();
    InterValues before;
    before.BGround = settings.BGround;
    before.DTDLL = settings.DTDLL;
    before.ColodaPath = settings.ColodaPath;
    before.Looks = Looks();
    before.BrightnessText = texts.BrightnessText;
    before.NotFoundText = texts.NotFoundText;
    before.BadLibraryText = texts.BadLibraryText;
    before.NotInProgramFolder = {texts.NotInProgramFolderText, texts.NotInProgramFolderTitle};
    before.BackgroundsChooserText = texts.BackgroundsChooserText;
    before.DecksChooserText = texts.DecksChooserText;
    before.UnkeptNameText = texts.UnkeptNameText;
    before.ChooserTexts = ChooserTextsOf(dialogTexts);
    for (const auto& [id, slot] : {std::pair{CopyQuestionId, &InterValues::CopyQuestionText},
                                   std::pair{CopyFailedId, &InterValues::CopyFailedText}}) {
        if (!dialogTexts[static_cast<std::size_t>(id)].isEmpty()) {
            before.*slot = dialogTexts[static_cast<std::size_t>(id)];
        }
    }
    dialog->SetTableValues(before);
    if (dialog->exec() != QDialog::Accepted) {
        return;
    }
    const InterValues after = dialog->Values();
    // Both values are stored ahead of the loop because the cases work from the settings: Back
    // passes on settings.BGround, and SetFacesAll is handed no path.
    settings.ColodaPath = after.ColodaPath;
    settings.BGround = static_cast<std::uint8_t>(after.BGround);
    for (const InterChange change : InterChanges(before, after)) {
        switch (change) {
        case InterChange::Back:
            SetBgAll(settings.BGround);
            break;
        case InterChange::DeskColor:
            Panel3->SetColor(after.Looks.DeskColor);
            // Only the menu picture of the kind this value belongs to is made again: Solid here,
            // Rainbow for the brightness, Gradient for the two gradient colours.
            MakeMenuPictures(static_cast<int>(BackgroundKind::Solid));
            break;
        case InterChange::Brightness:
            Panel3->SetRBright(after.Looks.RBright);
            MakeMenuPictures(static_cast<int>(BackgroundKind::Rainbow));
            break;
        case InterChange::Gradient:
            Panel3->SetGStart(after.Looks.GStart);
            Panel3->SetGFin(after.Looks.GFin);
            MakeMenuPictures(static_cast<int>(BackgroundKind::Gradient));
            break;
        case InterChange::DesktopLibrary:
            // The new library has to be in the settings before the background and the menu
            // pictures are asked for again below.
            settings.DTDLL = after.DTDLL;
            // The table's background is chosen again only if it is a picture kind. With another
            // kind, or a DeskTop value that matches none, the table keeps what it shows.
            if (const std::optional<BackgroundKind> shown = BackgroundKindOf(settings.DeskTop);
                shown && IsPictureKind(*shown)) {
                MenuClick(settings.DeskTop);
            }
            // The menu offers the picture kinds whatever the table shows, so they are all made
            // again, LastPicture included.
            for (int kind = static_cast<int>(BackgroundKind::FirstPicture);
                 kind <= static_cast<int>(BackgroundKind::LastPicture); ++kind) {
                MakeMenuPictures(kind);
            }
            break;
        case InterChange::MessageColours:
            Label10->SetFontColor(after.Looks.DialogColor);
            Label1->SetFontColor(after.Looks.StatusColor);
            Label2->SetFontColor(after.Looks.StatusColor);
            break;
        case InterChange::Deck:
            SetFacesAll();
            break;
        }
    }
}

void TForm1::N5Click() {
    // Filled by position: the order here must match that of the members of AboutTexts, since
    // swapped strings would still compile.
    const AboutTexts about{texts.AboutCaption, texts.ProgramTitle,    texts.AuthorText,
                           texts.MailLinkText, texts.HomeLinkText,    texts.OkCaption,
                           texts.MailCaption,  texts.HomePageCaption, texts.CopyrightText};
    TOKDlg dialog(*this, about);
    // Declared after the dialog, so it is destroyed first, once exec() has returned.
    const auto resumeTurn = HoldComputerTurn();
    dialog.exec();
}
