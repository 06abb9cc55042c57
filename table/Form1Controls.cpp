// The main window's controls: its menus, panels, buttons, labels, cards, timer and the raise menu, with the
// object names and tags that the handlers and the language switch look them up by.
#include "Unit1.h"

#include "AccessibleControls.h"
#include "Bitmap.h"
#include "Btn3d.h"
#include "Canvas.h"
#include "Card.h"
#include "Computer.h"
#include "MenuIcons.h"
#include "Place.h"
#include "QelPanel.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {
QFrame* MakeSunkenPanel(QWidget* parent, const char* name) {
    auto* panel = MakeNamed<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    MarkAsGrouping(panel);
    return panel;
}
} // namespace

// Builds the window from the inside out. Each Create method sets the panel pointer that the
// following addWidget uses, so the calls cannot be swapped with those lines.
void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Poker"));
    setMinimumSize(550, 400);
    setFont(FontWithPixelHeight(QStringLiteral("MS Sans Serif"), 11));
    // Qt holds this to the minimum size set above: stored settings of 400 by 300 still open a
    // window of 550 by 400.
    resize(settings.Width, settings.Height);

    // The table and the money panel share a row, with the button panel below it. The stretch
    // factors give spare height to the row and spare width to the table; the other two panels keep
    // their fixed sizes.
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 1);
    setCentralWidget(client);

    CreateTable();
    // The panels are made as children of the form, and adding them to the layout moves them under
    // the client widget.
    row->addWidget(Panel3, 1);
    CreateMoneyPanel();
    row->addWidget(Panel2);
    CreateButtons();
    column->addWidget(Panel1);

    // Only set up here, not started: no tick comes until something calls start.
    Timer1 = MakeNamed<QTimer>(this, "Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    CreateMenus();
    CreateRaiseMenu();
    FindMainCaptions();
}

// Items stand in the order they are added, so the place of a call such as CreateHintItem decides
// where its item appears in the menu.
void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction* newGame = AddItem(file, "N8", QStringLiteral("New game"));
    newGame->setShortcut(Qt::Key_F2);
    connect(newGame, &QAction::triggered, this, &TForm1::N8Click);
    CreateOpponentItems(file);
    CreateHintItem(file);
    file->addSeparator();
    connect(AddItem(file, "N2", QStringLiteral("Exit")), &QAction::triggered, this, &TForm1::Exit1Click);

    QMenu* options = bar->addMenu(QStringLiteral("Setting"));
    options->setObjectName(QStringLiteral("Options1"));
    connect(AddItem(options, "N3", QStringLiteral("Game rules...")), &QAction::triggered, this,
            &TForm1::N3Click);
    connect(AddItem(options, "N9", QStringLiteral("Interface...")), &QAction::triggered, this,
            &TForm1::N9Click);
    QMenu* backgrounds = AddSubmenu(options, "N4", QStringLiteral("BackGround"));
    // An action group is exclusive by default, so checking one background unchecks the last. None
    // is checked here.
    backgroundGroup = new QActionGroup(this);
    // The kind serves as name, tag and index alike: kind 3 is item "F3" with tag 3 at place 3 of
    // backgroundItems.
    for (int kind = 0; kind <= 9; ++kind) {
        const QByteArray name = "F" + QByteArray::number(kind);
        QAction* item = AddItem(backgrounds, name.constData(), BackgroundCaption(kind), kind);
        item->setCheckable(true);
        backgroundGroup->addAction(item);
        backgroundItems[static_cast<std::size_t>(kind)] = item;
        // The pointer is captured by value, as the local variable is gone when the item is chosen.
        // Qt emits triggered when the user picks an item but not on setChecked, so code can move
        // the check mark without running the handler.
        connect(item, &QAction::triggered, this, [this, item] { N4Click(item); });
    }
    QMenu* languages = AddSubmenu(options, "Language1", QStringLiteral("Language"));
    languageGroup = new QActionGroup(this);
    // These three lists run in parallel, one entry per place in languageItems. The tag is the
    // value of the Language, not the place in the menu, so the menu can be reordered without
    // changing what an item stands for.
    const Language languageOrder[] = {Language::Russian, Language::English};
    const char* languageNames[] = {"L1", "L2"};
    const QString languageCaptions[] = {QStringLiteral("Russian"), QStringLiteral("English")};
    for (std::size_t place = 0; place < languageItems.size(); ++place) {
        QAction* item = AddItem(languages, languageNames[place], languageCaptions[place],
                                static_cast<int>(languageOrder[place]));
        languageItems[place] = item;
        item->setCheckable(true);
        languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { L1Click(item); });
    }
    FitCards1 = AddItem(options, "FitCards1", QStringLiteral("Cards fit the table"));
    FitCards1->setCheckable(true);
    connect(FitCards1, &QAction::triggered, this, &TForm1::FitCardsClick);
    CreateFullScreenItem(options);
    CreatePaceItems(options);
    CreateKeepGameItem(options);
    // Sets LogItem, which ShowLogPanel uses without a null test, so the menus have to exist before
    // the log panel is first shown or hidden.
    CreateLogItem(options);
    CreateSoundItem(options);

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("N6"));
    connect(AddItem(help, "RecordItem", QStringLiteral("Record...")), &QAction::triggered, this,
            &TForm1::RecordItemClick);
    CreateHowToPlayItem(help);
    CreateChartItem(help);
    QAction* about = AddItem(help, "N5", QStringLiteral("About"));
    about->setShortcut(Qt::Key_F1);
    connect(about, &QAction::triggered, this, &TForm1::N5Click);

    // An action placed straight on the bar acts on one click, with no menu to open. It runs the
    // same handler as the Exit item of the first menu.
    QAction* exit = bar->addAction(QStringLiteral("Exit !!!"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);
}

// Creation order is stacking order here, since a later child of Panel3 lies over an earlier one.
void TForm1::CreateTable() {
    Panel3 = MakeNamed<TQelPanel>(this, "Panel3");
    Panel3->SetBColor(clRed);
    Panel3->installEventFilter(this);

    // Cards first, so that the texts lie over any card that comes near them.
    for (int number = 1; number <= 10; ++number) {
        // All ten cards start at the same parked spot, at the size the deck's cards have now.
        auto* card = MakePlaced<THotCard>(Panel3, QStringLiteral("Card%1").arg(number),
                                          QRect(ParkedLeft, 0, cardWidth, cardHeight));
        cards[static_cast<std::size_t>(number - 1)] = card;
        // Cards 1 to 5, at places 0 to 4, answer clicks; 6 to 10 get no handler. The handler is
        // given the card itself, so one serves all five.
        if (number <= 5) {
            connect(card, &TCustomCard::Click, this, [this, card] { Card2Click(*card); });
        }
    }

    const auto makeLabel = [this](const char* name, int pixelHeight, TColor color) {
        auto* label = MakeNamed<TableLabel>(Panel3, name);
        label->SetTextFont(FontWithPixelHeight(QStringLiteral("Times New Roman"), pixelHeight));
        label->SetFontColor(color);
        return label;
    };
    Label1 = makeLabel("Label1", 19, settings.Looks.StatusColor);
    Label2 = makeLabel("Label2", 19, settings.Looks.StatusColor);
    Label10 = makeLabel("Label10", 21, settings.Looks.DialogColor);
    // The message line is read out at once when the computer speaks.
    CreateAnnouncer();

    CreateBackgroundMenu();
}

// Buttons are laid out by the design at scale 1, the same source the money panel uses, so the two
// panels start out in proportion.
void TForm1::CreateButtons() {
    Panel1 = MakeSunkenPanel(this, "Panel1");
    const GrownTable designed = GrownTableAt(1.0);
    Panel1->setFixedHeight(designed.ButtonPanelHeight);
    // The place is an index into the designed button positions and has nothing to do with the
    // number in the name.
    const auto makeButton = [this, &designed](const char* name, std::size_t place) {
        auto* button = MakePlaced<TBtn3d>(Panel1, name, designed.Buttons[place]);
        button->setText(QString::fromLatin1(name));
        button->setFont(FontWithPixelHeight(QStringLiteral("Times New Roman"), designed.ButtonFontHeight));
        return button;
    };
    Button2 = makeButton("Button2", 0);
    Button5 = makeButton("Button5", 1);
    Button6 = makeButton("Button6", 2);
    Button7 = makeButton("Button7", 3);
    // Made last though its number is lower: it takes place 4, and Qt's default Tab order follows
    // creation, so it comes after Button7.
    Button4 = makeButton("Button4", 4);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // These three share one handler, which tells them apart by the button passed to it.
    for (TBtn3d* button : {Button5, Button6, Button7}) {
        connect(button, &QPushButton::clicked, this, [this, button] { Button5Click(button); });
    }
}

void TForm1::CreateMoneyPanel() {
    Panel2 = MakeSunkenPanel(this, "Panel2");
    const GrownTable designed = GrownTableAt(1.0);
    Panel2->setFixedWidth(designed.MoneyPanelWidth);
    Image2 = MakeNamed<QLabel>(Panel2, "Image2");
    Image3 = MakeNamed<QLabel>(Panel2, "Image3");
    for (QLabel* brain : {Image2, Image3}) {
        // The marker is centred by whole-number division, so an odd pixel goes to the right: a
        // marker of 32 in a panel of 55 would start at 11 and leave 12.
        brain->setPixmap(QPixmap::fromImage(MarkerPicture(*brain, designed.MarkerSide)));
        brain->setGeometry((designed.MoneyPanelWidth - designed.MarkerSide) / 2, 0, designed.MarkerSide,
                           designed.MarkerSide);
        // Hidden explicitly, because Qt would otherwise show the children together with the
        // window.
        brain->hide();
    }
    Image4 = MakeNamed<QLabel>(Panel2, "Image4");
    Image5 = MakeNamed<QLabel>(Panel2, "Image5");
    Image6 = MakeNamed<QLabel>(Panel2, "Image6");
    // The three displays start on top of one another at the panel's top, so they need to be moved
    // apart before they can be seen separately.
    for (QLabel* display : {Image4, Image5, Image6}) {
        display->setGeometry(3, 0, 49, 49);
    }
    Panel2->installEventFilter(this);
}

// Fills the raise menu once; RaisePictures then runs before each showing, through aboutToShow.
void TForm1::CreateRaiseMenu() {
    PopupMenu2 = MakeNamed<QMenu>(this, "PopupMenu2");
    SetMenuIconSize(*PopupMenu2, RaisePictureSize);
    // The items' keys 1..5 show on their tooltips and are taken before the menu's own keys.
    PopupMenu2->setToolTipsVisible(true);
    // The form sees the menu's events first, which is what lets it take a key before the menu acts
    // on it.
    PopupMenu2->installEventFilter(this);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm1::RaisePictures);
    const char* names[] = {"N52", "N14", "N151", "N201", "N251"};
    // Each item's tag is its raise.
    for (int raise = engine::StepsOf(engine::Raise5); raise <= engine::StepsOf(engine::Raise25); ++raise) {
        // Raises count from 1, so the name is at raise - 1, and the five names allow no raise
        // above 5. The caption repeats the sign: raise 3 is item "N151" and reads "$$$".
        QAction* item = AddItem(PopupMenu2, names[raise - 1], QString(raise, QLatin1Char('$')), raise);
        connect(item, &QAction::triggered, this, [this, item] { UpClick(item); });
    }
}
