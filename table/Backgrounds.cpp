// The table's furnishings from the two picture libraries: the background chosen in the menus, the small
// pictures of the table's pop-up menu, and the backs and faces of the cards with the card size.
#include "Unit1.h"

#include "Bitmap.h"
#include "Canvas.h"
#include "Card.h"
#include "Host.h"
#include "MenuIcons.h"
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
constexpr int SolidKind = 0;
constexpr int GradientKind = 8;
constexpr int RainbowKind = 9;
constexpr int AllMenuPictures = 100;

// The items of the table's pop-up menu, by background kind.
constexpr const char* PopupItemNames[] = {"N10", "N11", "N21", "N31", "N41",
                                          "N51", "N61", "N71", "N12", "N13"};

QString DesktopPictureName(int kind) {
    return QStringLiteral("DT%1").arg(kind);
}
} // namespace

QString TForm1::BackgroundCaption(int kind) {
    switch (kind) {
    case SolidKind:
        return QStringLiteral("Solid color");
    case GradientKind:
        return QStringLiteral("Gradient");
    case RainbowKind:
        return QStringLiteral("Rainbow");
    default:
        return QStringLiteral("BG %1").arg(kind);
    }
}

void TForm1::CreateBackgroundMenu() {
    PopupMenu1 = MakeNamed<QMenu>(this, "PopupMenu1");
    SetMenuIconSize(*PopupMenu1, MenuPictureList::PictureSize);
    for (int kind = 0; kind <= RainbowKind; ++kind) {
        QAction* item = AddItem(PopupMenu1, PopupItemNames[kind], BackgroundCaption(kind), kind);
        connect(item, &QAction::triggered, this, [this, item] { N10Click(item); });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::ShowMenuPictures);
    Panel3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { PopupMenu1->popup(Panel3->mapToGlobal(point)); });
}

void TForm1::N4Click(QAction* sender) {
    sender->setChecked(true);
    const int kind = TagOf(sender);
    settings.DeskTop = static_cast<std::uint8_t>(kind);
    if (kind == SolidKind) {
        Panel3->SetFillMode(pfSolid);
    } else if (kind >= 1 && kind <= 7) {
        if (const std::unique_ptr<ResourceLibrary> library =
                OpenLibrary(settings.DTDLL, texts.NotFoundText)) {
            Panel3->SetPicture(library->LoadBitmap(DesktopPictureName(kind), devicePixelRatioF()));
        } else {
            Panel3->SetFillMode(pfSolid);
        }
    } else if (kind == GradientKind) {
        Panel3->SetFillMode(pfGradient);
    } else if (kind == RainbowKind) {
        Panel3->SetFillMode(pfRainbow);
    }
}

void TForm1::N10Click(QAction* sender) {
    MenuClick(TagOf(sender));
}

void TForm1::MenuClick(int kind) {
    if (auto* item = findChild<QAction*>(QStringLiteral("F%1").arg(kind))) {
        item->trigger();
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
    const int last = which == AllMenuPictures ? RainbowKind : which;
    for (int kind = first; kind <= last; ++kind) {
        if (kind == SolidKind) {
            ImageList1.Add(kind,
                           [color = ToQColor(Panel3->Color())](QImage& picture) { picture.fill(color); });
        } else if (kind >= 1 && kind <= 7) {
            ImageList1.Add(kind, [bitmap = library->ReadBitmap(DesktopPictureName(kind))](QImage& picture) {
                QPainter painter(&picture);
                TCanvas(painter).StretchDraw(0, 0, picture.width(), picture.height(), bitmap.Decode());
            });
        } else if (kind == GradientKind) {
            ImageList1.Add(kind, [from = Panel3->GStart(), to = Panel3->GFin()](QImage& picture) {
                DrawGradient(from, to, picture);
            });
        } else if (kind == RainbowKind) {
            ImageList1.Add(kind, [brightness = Panel3->RBright()](QImage& picture) {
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
    for (int place = 0; place <= RainbowKind; ++place) {
        if (QAction* item = findChild<QAction*>(QString::fromLatin1(PopupItemNames[place]))) {
            item->setIcon(place < pictures.size() ? QIcon(QPixmap::fromImage(pictures[place])) : QIcon());
        }
    }
    menuIconsStale = false;
}

// A deck may lack the back asked for (a number the file or an older deck left, a player's deck with BK1
// alone): BK1 stands in for it, and becomes the back in use. A deck without BK1 is refused, as the
// interface dialog refuses it, and nothing changes.
QImage TForm1::LoadBack(const ResourceLibrary& library, int back) {
    QImage picture = CardPicture(library, QStringLiteral("BK%1").arg(back));
    if (picture.isNull()) {
        picture = CardPicture(library, QStringLiteral("BK1"));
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
    const std::unique_ptr<ResourceLibrary> library = OpenLibrary(settings.ColodaPath, texts.BadLibraryText);
    if (!library) {
        return;
    }
    const QImage picture = LoadBack(*library, back);
    if (picture.isNull()) {
        return;
    }
    for (THotCard* card : cards) {
        card->SetBackPicture(picture);
        card->UpdatePicture();
    }
}

void TForm1::SetFacesAll() {
    const std::unique_ptr<ResourceLibrary> library = OpenLibrary(settings.ColodaPath, texts.BadLibraryText);
    if (library) {
        SetFacesFrom(*library);
    }
}

void TForm1::SetFacesFrom(const ResourceLibrary& library) {
    // A back the deck lacks gives way to BK1 (LoadBack settles BGround on it), and the deck's size is that
    // back's size.
    if (LoadBack(library, settings.BGround).isNull()) {
        return;
    }
    const QString backName = QStringLiteral("BK%1").arg(settings.BGround);
    deckSize = LogicalSize(library.LoadBitmap(backName));
    cardScale = ChosenCardScale();
    const QImage back = CardPicture(library, backName);
    // The card size is the back's size on the table, whatever the density of the picture.
    const QSize backSize = LogicalSize(back);
    if (backSize.width() != cardWidth || backSize.height() != cardHeight) {
        cardWidth = backSize.width();
        cardHeight = backSize.height();
        FormResize();
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        THotCard* card = cards[i];
        if (card->CardCode() >= 1 && card->CardCode() <= 54) {
            card->SetFacePicture(
                CardPicture(library, QString::fromStdString(engine::CardResourceName(card->CardCode()))));
        }
        card->SetBackPicture(back);
        card->UpdatePicture();
        if (i < state.Marks.size() && state.Marks[i] == CardMark::ToExchange) {
            MarkCard(*card);
        }
    }
}

double TForm1::ChosenCardScale() const {
    if (!settings.FitCards || deckSize.isEmpty()) {
        return 1.0;
    }
    return FittingCardScale(Panel3->width(), Panel3->height(), deckSize, Label10->height());
}

void TForm1::FitCardsClick() {
    settings.FitCards = FitCards1->isChecked();
    SetFacesAll();
}
