/*
 * Lists the picture libraries of one kind with their previews and gives the file name of the one
 * chosen. The constructor fills entries and the list widget in the same order, so a row number
 * indexes both. Each entry starts with a blank preview; once the window is shown, a timer calls
 * ReadNextPreview until none is left, while CurrentChanged and Choose read an entry ahead of its
 * turn. Read works once on each entry, and the Problem it finds decides whether the entry can be
 * chosen. OtherFileClick is the second way to a result, through PickFile and AdoptLibraryFile.
 */
#include "LibraryChooser.h"

#include "LibraryPreview.h"
#include "Place.h"
#include "ResourceLibrary.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace {
// Room for three previews side by side and two rows, with their names under them.
constexpr int VisibleColumns = 3;
constexpr int VisibleRows = 2;
constexpr int GridMargin = 16;
constexpr int NameLines = 2;

QString FilledIn(const QString& text, const QString& value) {
    // QString::replace works in place, so a copy is filled in and the caller's text keeps its %s.
    return QString(text).replace(QStringLiteral("%s"), value);
}
} // namespace

LibraryChooser::LibraryChooser(const LibraryChoice& choice, QWidget* parent)
    : QDialog(parent), choice(choice) {
    const bool decks = choice.Kind == PictureLibraryKind::CardFaces;
    setObjectName(QStringLiteral("LibraryChooser"));
    setWindowTitle(decks ? choice.Texts.DecksTitle : choice.Texts.BackgroundsTitle);

    Libraries = MakeNamed<QListWidget>(this, "Libraries");
    Libraries->setViewMode(QListView::IconMode);
    Libraries->setMovement(QListView::Static);
    Libraries->setResizeMode(QListView::Adjust);
    Libraries->setWrapping(true);
    Libraries->setWordWrap(true);
    Libraries->setSelectionMode(QAbstractItemView::SingleSelection);
    Libraries->setAccessibleName(windowTitle());
    const QSize preview = PreviewSize(choice.Kind);
    Libraries->setIconSize(preview);
    // Two lines of text fit under each picture because the entry in use carries a second line with
    // the words of Texts.InUse.
    const QSize grid(preview.width() + GridMargin,
                     preview.height() + GridMargin + NameLines * QFontMetrics(font()).lineSpacing());
    Libraries->setGridSize(grid);
    Libraries->setMinimumSize(VisibleColumns * grid.width() + 2 * GridMargin,
                              VisibleRows * grid.height() + GridMargin);

    OtherFile = MakeNamed<QPushButton>(this, "OtherFile", choice.Texts.OtherFile);
    // In a QDialog an auto-default button becomes the default one while it has the focus, and
    // Enter would press it. With this off here and on Cancel, Enter goes to OK.
    OtherFile->setAutoDefault(false);
    OKBtn = MakeNamed<QPushButton>(this, "OKBtn", choice.Texts.Ok);
    OKBtn->setDefault(true);
    CancelBtn = MakeNamed<QPushButton>(this, "CancelBtn", choice.Texts.Cancel);
    CancelBtn->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OtherFile);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Libraries);
    layout->addLayout(buttons);

    const QPixmap blank = QPixmap::fromImage(BlankPreview(choice.Kind));
    int currentRow = -1;
    for (const LibraryFile& file : ListLibraries(choice.Kind)) {
        // The folders come in the order of the lookup: the first file of a name is the one it opens.
        const bool inUse = currentRow < 0 && file.Name == choice.Current;
        auto* item = new QListWidgetItem(QIcon(blank), file.Name, Libraries);
        if (inUse) {
            // The entry is appended only further down, so the size of entries is still the row of
            // the item just added.
            currentRow = int(entries.size());
            item->setText(file.Name + QLatin1Char('\n') + choice.Texts.InUse);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        item->setToolTip(choice.Texts.Reading);
        item->setData(Qt::AccessibleTextRole, file.Name + QStringLiteral(": ") + choice.Texts.Reading);
        entries.append({.File = file, .InUse = inUse});
    }

    steps.setInterval(0);
    connect(&steps, &QTimer::timeout, this, [this] {
        if (!ReadNextPreview()) {
            // A timer with interval 0 fires at each turn of the event loop and would keep the
            // processor busy if it ran on with nothing to read.
            steps.stop();
        }
    });
    connect(Libraries, &QListWidget::currentRowChanged, this, &LibraryChooser::CurrentChanged);
    connect(Libraries, &QListWidget::itemDoubleClicked, this, &LibraryChooser::Choose);
    connect(OKBtn, &QPushButton::clicked, this, &LibraryChooser::Choose);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OtherFile, &QPushButton::clicked, this, &LibraryChooser::OtherFileClick);

    Libraries->setCurrentRow(currentRow < 0 ? 0 : currentRow);
    // Called directly because setCurrentRow emits no signal when the current row does not change,
    // as in an empty list, where OK must still be switched off. If the signal did come, the second
    // call finds the entry read and changes nothing.
    CurrentChanged();
    Libraries->setFocus();
}

// The index only moves forward, past entries that were read out of turn. If the constructor has
// read row 2 of four, the calls read rows 0, 1 and 3, and the fourth call returns false. Read
// marks its entry, so the index needs no step after it.
bool LibraryChooser::ReadNextPreview() {
    while (nextToRead < entries.size() && entries[nextToRead].Read) {
        ++nextToRead;
    }
    if (nextToRead >= entries.size()) {
        return false;
    }
    Read(nextToRead);
    return true;
}

// Accepts a row outside the list, such as the -1 of a list without a current row, and an entry
// already read, so the callers need no checks of their own.
void LibraryChooser::Read(int row) {
    if (row < 0 || row >= entries.size() || entries[row].Read) {
        return;
    }
    Entry& entry = entries[row];
    // Marked whatever comes of the file. If a library with a problem stayed unmarked,
    // ReadNextPreview would return to it at every turn and never reach the ones after it.
    entry.Read = true;
    entry.Problem = ProblemOf(entry.File.Path, choice.Kind);
    QImage preview;
    if (entry.Problem == LibraryProblem::None) {
        // Closed again before the next one is read: only the pictures stay.
        if (const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(entry.File.Name)) {
            preview = choice.Kind == PictureLibraryKind::CardFaces ? DeckPreview(*library, choice.Back)
                                                                   : BackgroundsPreview(*library);
        }
    }
    // Covers both a library with a problem and one that did not open although none was found.
    if (preview.isNull()) {
        preview = BlankPreview(choice.Kind);
    }
    QListWidgetItem* item = Libraries->item(row);
    QPixmap picture = QPixmap::fromImage(preview);
    const QString what = WhatItIs(entry);
    const QString where = QDir::toNativeSeparators(entry.File.Path);
    if (entry.Problem == LibraryProblem::None) {
        item->setToolTip(where);
    } else {
        // The item is only painted as disabled: the style greys the picture and the palette the
        // name. Its flags stay as they are, so the arrows still reach it and its reason can be
        // read.
        QStyleOption option;
        option.initFrom(Libraries);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(what + QLatin1Char('\n') + where);
    }
    item->setIcon(QIcon(picture));
    item->setData(Qt::AccessibleTextRole, entry.File.Name + QStringLiteral(": ") + what);
    // The problem of the current entry has only now become known, so OK has to follow it.
    if (row == Libraries->currentRow()) {
        OKBtn->setEnabled(entry.Problem == LibraryProblem::None);
    }
}

QString LibraryChooser::WhatItIs(const Entry& entry) const {
    const LibraryChooserTexts& texts = choice.Texts;
    switch (entry.Problem) {
    case LibraryProblem::None: {
        const QString kind =
            choice.Kind == PictureLibraryKind::CardFaces ? texts.DeckKind : texts.BackgroundsKind;
        return entry.InUse ? kind + QStringLiteral(", ") + texts.InUse : kind;
    }
    case LibraryProblem::NameNotKept:
        return FilledIn(choice.Check.UnkeptName, entry.File.Name);
    // The folder shown is that of the file Locate finds under this name, not the entry's own, so
    // the player sees which file takes its place.
    case LibraryProblem::NotFoundByName:
        return FilledIn(
            texts.Shadowed,
            QDir::toNativeSeparators(QFileInfo(ResourceLibrary::Locate(entry.File.Name)).absolutePath()));
    case LibraryProblem::Unreadable:
        return texts.Unreadable;
    case LibraryProblem::LacksTestPicture:
        return FilledIn(texts.LacksPicture, TestPictureName(choice.Kind));
    }
    return {};
}

void LibraryChooser::CurrentChanged() {
    const int row = Libraries->currentRow();
    // Must come before the check: an unread entry still has the default Problem of None and would
    // switch OK on.
    Read(row);
    OKBtn->setEnabled(row >= 0 && row < entries.size() && entries[row].Problem == LibraryProblem::None);
}

// A double click comes here even while OK is off, so the entry is checked again and the chooser
// stays open when it cannot be chosen. The name is stored before accept, ready for Chosen when the
// dialog has closed.
void LibraryChooser::Choose() {
    const int row = Libraries->currentRow();
    Read(row);
    if (row < 0 || row >= entries.size() || entries[row].Problem != LibraryProblem::None) {
        return;
    }
    chosen = entries[row].File.Name;
    accept();
}

// Both a cancelled file chooser and an empty name from AdoptLibraryFile leave this window open,
// with the list and any current entry as they were.
void LibraryChooser::OtherFileClick() {
    const QString file = PickFile();
    if (file.isEmpty()) {
        return;
    }
    const QString name = AdoptLibraryFile(file, choice.Kind, choice.Check);
    if (!name.isEmpty()) {
        chosen = name;
        accept();
    }
}

// The libraries are opened by file name alone, from the folders ResourceLibrary looks in, so the file
// chooser starts in one of them. Qt's own chooser (not the desktop's) behaves the same everywhere, and none
// of them changes the working directory, where the settings file lies.
QString LibraryChooser::PickFile() {
    const QString pattern = LibraryPattern(choice.Kind);
    QFileDialog picker(this, QString(), ChooserFolder(choice.Kind),
                       choice.FileDialogText + QStringLiteral(" (%1)").arg(pattern));
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setAcceptMode(QFileDialog::AcceptOpen);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setDefaultSuffix(QStringLiteral("dll"));
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) {
        return {};
    }
    return picker.selectedFiles().constFirst();
}

void LibraryChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // When the window is shown again with every entry read, the first tick finds nothing and stops
    // the timer.
    steps.start();
    // Without a window manager a shown window is not activated by itself.
    activateWindow();
}
