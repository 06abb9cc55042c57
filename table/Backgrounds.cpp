// The table's furnishings from the two picture libraries: the background chosen in the menus, the small
// pictures of the table's pop-up menu, and the backs and faces of the cards with the card size.
#include "Unit1.h"

#include "BackgroundKind.h"
#include "Bitmap.h"
#include "Canvas.h"
#include "Card.h"
#include "DeckPictures.h"
#include "Host.h"
#include "MenuIcons.h"
#include "PictureLibrary.h"
#include "Place.h"
#include "QelPanel.h"
#include "ResourceLibrary.h"
#include "TableLabel.h"
#include "TableLayout.h"
#include "Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>

namespace {
constexpr int AllMenuPictures = 100;

// The items of the table's pop-up menu, by background kind.
constexpr const char* PopupItemNames[BackgroundKindCount] = {"N10", "N11", "N21", "N31", "N41",
                                                             "N51", "N61", "N71", "N12", "N13"};

// The text with its first "%s" replaced by the first value and the next one by the second, so that a
// file name holding "%s" stays as it is.
QString FillInTwo(const QString& text, const QString& first, const QString& second) {
    const qsizetype place = text.indexOf(QStringLiteral("%s"));
    if (place < 0) {
        return text;
    }
    return text.left(place) + first + FillIn(text.mid(place + 2), second);
}
} // namespace

QString TForm1::BackgroundCaption(int kind) {
    switch (BackgroundKindOf(kind).value_or(BackgroundKind::FirstPicture)) {
    case BackgroundKind::Solid:
        return QStringLiteral("Solid color");
    case BackgroundKind::Gradient:
        return QStringLiteral("Gradient");
    case BackgroundKind::Rainbow:
        return QStringLiteral("Rainbow");
    default:
        return QStringLiteral("BG %1").arg(kind);
    }
}

void TForm1::CreateBackgroundMenu() {
    PopupMenu1 = MakeNamed<QMenu>(this, "PopupMenu1");
    SetMenuIconSize(*PopupMenu1, MenuPictureList::PictureSize);
    for (int kind = 0; kind < BackgroundKindCount; ++kind) {
        QAction* item = AddItem(PopupMenu1, PopupItemNames[kind], BackgroundCaption(kind), kind);
        popupItems[static_cast<std::size_t>(kind)] = item;
        connect(item, &QAction::triggered, this, [this, item] { N10Click(item); });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::ShowMenuPictures);
    Panel3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { PopupMenu1->popup(Panel3->mapToGlobal(point)); });
}

void TForm1::N4Click(QAction* sender) {
    sender->setChecked(true);
    settings.DeskTop = static_cast<std::uint8_t>(TagOf(sender));
    const std::optional<BackgroundKind> kind = BackgroundKindOf(TagOf(sender));
    if (!kind) {
        return;
    }
    if (*kind == BackgroundKind::Solid) {
        Panel3->SetFillMode(pfSolid);
    } else if (IsPictureKind(*kind)) {
        if (const std::unique_ptr<ResourceLibrary> library =
                OpenLibrary(settings.DTDLL, texts.NotFoundText)) {
            Panel3->SetPicture(library->LoadBitmap(DesktopPictureName(*kind), devicePixelRatioF()));
        } else {
            Panel3->SetFillMode(pfSolid);
        }
    } else if (*kind == BackgroundKind::Gradient) {
        Panel3->SetFillMode(pfGradient);
    } else if (*kind == BackgroundKind::Rainbow) {
        Panel3->SetFillMode(pfRainbow);
    }
}

void TForm1::N10Click(QAction* sender) {
    MenuClick(TagOf(sender));
}

void TForm1::MenuClick(int kind) {
    if (BackgroundKindOf(kind)) {
        N4Click(backgroundItems[static_cast<std::size_t>(kind)]);
    }
}

void TForm1::MakeMenuPictures(int which) {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(settings.DTDLL);
    if (!library) {
        CurrentHost().ShowMessage(FillIn(texts.LibraryMissingText, settings.DTDLL));
        return;
    }
    // Each step takes its colours and the library's bytes now: the list paints later (see MenuPictureList).
    ImageList1.BeginBuild();
    const int first = which == AllMenuPictures ? 0 : which;
    const int last = which == AllMenuPictures ? BackgroundKindCount - 1 : which;
    for (int number = first; number <= last; ++number) {
        const std::optional<BackgroundKind> kind = BackgroundKindOf(number);
        if (!kind) {
            continue;
        }
        if (*kind == BackgroundKind::Solid) {
            ImageList1.Add(number,
                           [color = ToQColor(Panel3->Color())](QImage& picture) { picture.fill(color); });
        } else if (IsPictureKind(*kind)) {
            ImageList1.Add(
                number, [bitmap = library->ReadBitmap(DesktopPictureName(*kind))](QImage& picture) {
                    QPainter painter(&picture);
                    TCanvas(painter).StretchDraw(0, 0, picture.width(), picture.height(), bitmap.Decode());
                });
        } else if (*kind == BackgroundKind::Gradient) {
            ImageList1.Add(number, [from = Panel3->GStart(), to = Panel3->GFin()](QImage& picture) {
                DrawGradient(from, to, picture);
            });
        } else if (*kind == BackgroundKind::Rainbow) {
            ImageList1.Add(number, [brightness = Panel3->RBright()](QImage& picture) {
                DrawRainbow(brightness, picture);
            });
        }
    }
    menuIconsStale = true;
}

// The pop-up's items show the list's pictures by place, as built.
void TForm1::ShowMenuPictures() {
    if (!menuIconsStale) {
        return;
    }
    const QList<QImage>& pictures = ImageList1.Pictures();
    for (std::size_t place = 0; place < popupItems.size(); ++place) {
        popupItems[place]->setIcon(qsizetype(place) < pictures.size()
                                       ? QIcon(QPixmap::fromImage(pictures[qsizetype(place)]))
                                       : QIcon());
    }
    menuIconsStale = false;
}

// A desktop-picture library that cannot be loaded gives way to the default one, then to any other beside
// the program, so that the backgrounds and their menu work; the player hears which and why.
void TForm1::LoadDesktopLibrary() {
    if (ResourceLibrary::Open(settings.DTDLL)) {
        return;
    }
    for (const QString& name : FallbackLibraries(PictureLibraryKind::DesktopPictures, Settings().DTDLL)) {
        if (name != settings.DTDLL && IsUsableLibrary(name, PictureLibraryKind::DesktopPictures)) {
            CurrentHost().ShowMessage(FillInTwo(texts.DesktopFallbackText, settings.DTDLL, name));
            settings.DTDLL = name;
            return;
        }
    }
}

// The deck of ColodaPath, read once: a deck already in hand under that name is kept. One that cannot be
// loaded (missing, not a library, a name that is no bare file name) gives way to the default deck, then to
// any other beside the program, with a message that names both; the name that failed is not kept, so it is
// not written back as the player's choice (with no deck at all, the default name is). False when no deck
// is in hand.
bool TForm1::LoadDeck() {
    if (deck && deck->FileName() == settings.ColodaPath) {
        return true;
    }
    if (std::unique_ptr<DeckPictures> loaded = DeckPictures::Load(settings.ColodaPath)) {
        deck = std::move(loaded);
        return true;
    }
    const QString failed = settings.ColodaPath;
    for (const QString& name : FallbackLibraries(PictureLibraryKind::CardFaces, Settings().ColodaPath)) {
        if (name == failed || !IsUsableLibrary(name, PictureLibraryKind::CardFaces)) {
            continue;
        }
        if (std::unique_ptr<DeckPictures> loaded = DeckPictures::Load(name)) {
            CurrentHost().ShowMessage(FillInTwo(texts.DeckFallbackText, failed, name));
            deck = std::move(loaded);
            settings.ColodaPath = name;
            return true;
        }
    }
    CurrentHost().ShowMessage(failed + QLatin1Char('\n') + texts.NotFoundText);
    settings.ColodaPath = deck ? deck->FileName() : Settings().ColodaPath;
    return deck != nullptr;
}

// A deck may lack the back asked for (a number the file or an older deck left, a player's deck with BK1
// alone): BK1 stands in for it, and becomes the back in use. A deck without BK1 is refused, as the
// interface dialog refuses it, and nothing changes.
QImage TForm1::LoadBack(const DeckPictures& deck, int back) {
    QImage picture = CardPicture(deck, QStringLiteral("BK%1").arg(back));
    if (picture.isNull()) {
        picture = CardPicture(deck, QStringLiteral("BK1"));
        if (!picture.isNull()) {
            settings.BGround = 1;
        }
    }
    if (picture.isNull()) {
        CurrentHost().ShowMessage(settings.ColodaPath + QLatin1Char('\n') + texts.BadLibraryText);
    }
    return picture;
}

void TForm1::SetBgAll(int back) {
    if (!LoadDeck()) {
        return;
    }
    const QImage picture = LoadBack(*deck, back);
    if (picture.isNull()) {
        return;
    }
    for (THotCard* card : cards) {
        card->SetBackPicture(picture);
        card->UpdatePicture();
    }
}

void TForm1::SetFacesAll() {
    if (LoadDeck()) {
        SetFacesFrom(*deck);
    }
}

void TForm1::SetFacesFrom(const DeckPictures& deck) {
    // A back the deck lacks gives way to BK1 (LoadBack settles BGround on it), and the deck's size is that
    // back's size.
    if (LoadBack(deck, settings.BGround).isNull()) {
        return;
    }
    const QString backName = QStringLiteral("BK%1").arg(settings.BGround);
    deckSize = deck.OwnSize(backName);
    cardScale = ChosenCardScale();
    const QImage back = CardPicture(deck, backName);
    // The card size is the back's size on the table, whatever the density of the picture.
    const QSize backSize = LogicalSize(back);
    // The rest of the table follows the cards' scale, even where a deck of another size gives cards of the
    // same size.
    if (backSize.width() != cardWidth || backSize.height() != cardHeight ||
        std::max(1.0, cardScale) != grownScale) {
        cardWidth = backSize.width();
        cardHeight = backSize.height();
        FormResize();
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        THotCard* card = cards[i];
        if (card->CardCode() >= 1 && card->CardCode() <= 54) {
            card->SetFacePicture(
                CardPicture(deck, QString::fromStdString(engine::CardResourceName(card->CardCode()))));
        }
        card->SetBackPicture(back);
        card->UpdatePicture();
        if (i < state.Marks.size() && state.Marks[i] == CardMark::ToExchange) {
            MarkCard(*card);
        }
    }
}

double TForm1::ChosenCardScale() const {
    if (deckSize.isEmpty()) {
        return 1.0;
    }
    const QSize area = TableArea();
    const QSize designedTable = GrownTableSize(area, 1.0);
    const double shrunk =
        ShrunkCardScale(designedTable.width(), designedTable.height(), deckSize, MessageLineAt(1.0).height());
    if (shrunk < 1.0 || !settings.FitCards) {
        return shrunk;
    }
    return GrownTableScale(area, deckSize, [this](double scale) { return MessageLineAt(scale); });
}

void TForm1::FitCardsClick() {
    settings.FitCards = FitCards1->isChecked();
    SetFacesAll();
}
