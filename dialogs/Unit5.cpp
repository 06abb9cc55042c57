#include "Unit5.h"

#include "Canvas.h"
#include "Click.h"
#include "ColBtn.h"
#include "Host.h"
#include "LibraryChooser.h"
#include "Place.h"
#include "QelPanel.h"
#include "ResourceLibrary.h"
#include "Tag.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>

namespace {
constexpr int BackCount = 5;
constexpr int BevelMargin = 5;
// The size of the backs of the decks the program ships with, its start card size.
constexpr QSize StartBackSize(59, 80);

// The groups are laid out for a caption that sits on the frame's top line, as the classic desktop draws it;
// Fusion puts it above the frame, where a group 34 pixels high has no room left. The style reaches only the
// group boxes themselves, not what they hold.
QStyle* ClassicGroupStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, const QSize& size) {
    auto* group = MakeSized<QGroupBox>(parent, name, size, caption);
    group->setStyle(ClassicGroupStyle());
    return group;
}

// The colour buttons' look (a yellow five-pointed star setting, a white frame) is the controls' own default.
TColBtn* MakeColourButton(QWidget* parent, const char* name, const QString& caption, const QRect& bounds,
                          TVid vid, TLorR side) {
    auto* button = MakePlaced<TColBtn>(parent, name, bounds);
    button->setText(caption);
    button->SetVid(vid);
    button->SetLorR(side);
    return button;
}

TQelPanel* MakePreview(QWidget* parent, const char* name, const QRect& bounds, TPanelFill fill) {
    auto* panel = MakePlaced<TQelPanel>(parent, name, bounds);
    panel->SetFillMode(fill);
    return panel;
}

// A library's file name, sized to its text as a self-sizing label is.
void ShowFileName(QLabel* label, const QString& fileName) {
    label->setText(fileName);
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(fileName), metrics.height());
}

QLabel* MakeFileNameLabel(QWidget* parent, const char* name) {
    auto* label = MakeNamed<QLabel>(parent, name);
    QFont font = FontWithPixelHeight(QStringLiteral("Times New Roman"), 13);
    font.setBold(true);
    label->setFont(font);
    ShowFileName(label, QString());
    return label;
}
} // namespace

// The controls get their fixed sizes here; where they lie is the layout's business, which runs once
// with the start card size so that the dialog is arranged even before a deck was read.
TInterDlg::TInterDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InterDlg"));
    setWindowTitle(QStringLiteral("Interface settings"));
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(435, 342);

    RubBox1 = MakeGroup(this, "RubBox1", QStringLiteral("Card desk"), QSize());
    Bevel2 = MakeNamed<QFrame>(RubBox1, "Bevel2");
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Raised);
    for (int k = 1; k <= BackCount; ++k) {
        auto* image = MakeNamed<QLabel>(RubBox1, QStringLiteral("Image%1").arg(k));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ConnectClick(image, [this](QObject* sender) { Image1Click(sender); });
        SetTag(image, k);
        Images[k - 1] = image;
    }

    GGB = MakeGroup(this, "GGB", QStringLiteral("Gradient"), QSize(73, 150));
    ColBtn1 = MakeColourButton(GGB, "ColBtn1", QStringLiteral("From"), QRect(8, 16, 57, 25), TVid::vb3Up,
                               TLorR::lrLeft);
    QelPanel1 = MakePreview(GGB, "QelPanel1", QRect(8, 45, 57, 65), pfGradient);
    ColBtn2 = MakeColourButton(GGB, "ColBtn2", QStringLiteral("To"), QRect(8, 116, 57, 25), TVid::vb3Dn,
                               TLorR::lrLeft);

    GRB = MakeGroup(this, "GRB", QStringLiteral("Brightness"), QSize(91, 150));
    QelPanel2 = MakePreview(GRB, "QelPanel2", QRect(8, 17, 42, 125), pfRainbow);
    TrackBar1 = MakePlaced<QSlider>(GRB, "TrackBar1", QRect(54, 18, 30, 123), Qt::Vertical);
    TrackBar1->setRange(-10, 10);
    // -10 at the top and 10 at the bottom, the keys moving the same way.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setTickPosition(QSlider::TicksLeft);
    TrackBar1->setTickInterval(1);

    GCB = MakeGroup(this, "GCB", QStringLiteral("Solid color"), QSize(103, 72));
    QelPanel3 = MakePreview(GCB, "QelPanel3", QRect(7, 17, 89, 25), pfSolid);
    ColBtn3 = MakeColourButton(GCB, "ColBtn3", QStringLiteral("Desk color"), QRect(7, 45, 89, 22),
                               TVid::vbKrug, TLorR::lrRight);

    GSB = MakeGroup(this, "GSB", QStringLiteral("Desk messages"), QSize(111, 72));
    ColBtn4 = MakeColourButton(GSB, "ColBtn4", QStringLiteral("Dialog"), QRect(7, 17, 97, 22), TVid::vbSkosh,
                               TLorR::lrLeft);
    ColBtn5 = MakeColourButton(GSB, "ColBtn5", QStringLiteral("Status"), QRect(7, 44, 97, 22), TVid::vbSkosh,
                               TLorR::lrLeft);

    GPB = MakeGroup(this, "GPB", QStringLiteral("BG library"), QSize(185, 65));
    Label1 = MakeFileNameLabel(GPB, "Label1");
    Button1 = MakeSized<QPushButton>(GPB, "Button1", QSize(61, 20), QStringLiteral("Other..."));

    ColodaBox = MakeGroup(this, "ColodaBox", QStringLiteral("Coloda"), QSize(185, 65));
    Label2 = MakeFileNameLabel(ColodaBox, "Label2");
    Button2 = MakeSized<QPushButton>(ColodaBox, "Button2", QSize(61, 20), QStringLiteral("Other..."));

    OKBtn = MakeSized<QPushButton>(this, "OKBtn", QSize(75, 32), QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = MakeSized<QPushButton>(this, "CancelBtn", QSize(75, 32), QStringLiteral("Cancel"));

    Arrange(StartBackSize);

    connect(TrackBar1, &QSlider::valueChanged, this, &TInterDlg::TrackBar1Change);
    connect(ColBtn1, &TColBtn::ColorChange, this, &TInterDlg::ColBtn1ColorChange);
    connect(ColBtn2, &TColBtn::ColorChange, this, &TInterDlg::ColBtn2ColorChange);
    connect(ColBtn3, &TColBtn::ColorChange, this, &TInterDlg::ColBtn3ColorChange);
    connect(Button1, &QPushButton::clicked, this, &TInterDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TInterDlg::Button2Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TInterDlg::SetTableValues(const InterValues& values) {
    table = values;
}

InterValues TInterDlg::Values() const {
    InterValues values = table;
    values.BGround = chosenBack;
    values.DTDLL = Label1->text();
    values.ColodaPath = Label2->text();
    values.Looks = {.GStart = QelPanel1->GStart(),
                    .GFin = QelPanel1->GFin(),
                    .RBright = QelPanel2->RBright(),
                    .DeskColor = QelPanel3->Color(),
                    .DialogColor = ColBtn4->BtnColor(),
                    .StatusColor = ColBtn5->BtnColor()};
    return values;
}

// Every showing starts again from the table, so edits that were not applied never come back.
void TInterDlg::FormActivate() {
    const TableLooks& looks = table.Looks;
    QelPanel1->SetGStart(looks.GStart);
    QelPanel1->SetGFin(looks.GFin);
    ColBtn1->SetBtnColor(QelPanel1->GStart());
    ColBtn2->SetBtnColor(QelPanel1->GFin());

    {
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(looks.RBright);
    }
    TrackBar1Change();

    QelPanel3->SetColor(looks.DeskColor);
    ColBtn3->SetBtnColor(QelPanel3->Color());

    ColBtn4->SetBtnColor(looks.DialogColor);
    ColBtn5->SetBtnColor(looks.StatusColor);

    ShowFileName(Label1, table.DTDLL);
    ShowFileName(Label2, table.ColodaPath);
    chosenBack = table.BGround;

    Ress();
}

void TInterDlg::Ress() {
    const QString deck = Label2->text();
    std::array<QImage, BackCount> backs;
    {
        const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(deck);
        if (!library) {
            // The previews and the arrangement stay as they were.
            CurrentHost().ShowMessage(deck + QLatin1Char('\n') + table.NotFoundText);
            return;
        }
        for (int k = 0; k < BackCount; ++k) {
            backs[k] = library->LoadBitmap(QStringLiteral("BK%1").arg(k + 1));
        }
    }
    // The table puts BK1 in place of a back the deck lacks, and refuses a deck without BK1: the previews
    // show the same, and keep their size.
    if (backs[0].isNull()) {
        CurrentHost().ShowMessage(deck + QLatin1Char('\n') + table.BadLibraryText);
        return;
    }
    for (QImage& back : backs) {
        if (back.isNull()) {
            back = backs[0];
        }
    }
    for (int k = 0; k < BackCount; ++k) {
        Images[k]->setPixmap(QPixmap::fromImage(backs[k]));
    }
    Arrange(backs[BackCount - 1].size());
}

// Every preview has the size of the last back; the chosen one is framed.
void TInterDlg::Arrange(const QSize& backSize) {
    Sizes sizes;
    sizes.ClientWidth = width();
    sizes.OuterWidth = frameGeometry().width();
    sizes.Back = backSize;
    sizes.GGB = GGB->size();
    sizes.GRB = GRB->size();
    sizes.GCB = GCB->size();
    sizes.GSBHeight = GSB->height();
    sizes.Label1Height = Label1->height();
    sizes.Button1 = Button1->size();
    sizes.OKBtn = OKBtn->size();
    sizes.CancelBtn = CancelBtn->size();
    const Placement layout = Layout(sizes);

    RubBox1->setGeometry(layout.RubBox1);
    for (int k = 0; k < BackCount; ++k) {
        Images[k]->setGeometry(layout.Images[k]);
    }
    GGB->setGeometry(layout.GGB);
    GRB->setGeometry(layout.GRB);
    GCB->setGeometry(layout.GCB);
    GSB->setGeometry(layout.GSB);
    GPB->setGeometry(layout.GPB);
    Label1->move(layout.Label1);
    Button1->move(layout.Button1);
    ColodaBox->setGeometry(layout.ColodaBox);
    Label2->move(layout.Label2);
    Button2->move(layout.Button2);
    OKBtn->setGeometry(layout.OKBtn);
    CancelBtn->setGeometry(layout.CancelBtn);
    setFixedSize(width(), layout.ClientHeight);

    if (chosenBack >= 1 && chosenBack <= BackCount) {
        Bevel2->setGeometry(BevelBounds(Images[chosenBack - 1]->geometry()));
    }
}

TInterDlg::Placement TInterDlg::Layout(const Sizes& sizes) {
    Placement layout;
    const int backWidth = sizes.Back.width();
    const int backHeight = sizes.Back.height();
    layout.RubBox1 = QRect(10, 10, sizes.ClientWidth - 20, backHeight + 30);
    // A group box's client area is as wide as the box.
    const int gap = (layout.RubBox1.width() - BackCount * backWidth) / (BackCount + 1);
    for (int k = 1; k <= BackCount; ++k) {
        layout.Images[k - 1] = QRect((k - 1) * backWidth + k * gap, 20, backWidth, backHeight);
    }
    const int groupRight = layout.RubBox1.x() + layout.RubBox1.width();

    const int rowTop = layout.RubBox1.y() + layout.RubBox1.height() + 10;
    layout.GGB = QRect(QPoint(10, rowTop), sizes.GGB);
    layout.GRB = QRect(QPoint(layout.GGB.x() + layout.GGB.width() + 10, rowTop), sizes.GRB);
    layout.GCB = QRect(QPoint(layout.GRB.x() + layout.GRB.width() + 10, rowTop), sizes.GCB);
    const int messagesLeft = layout.GCB.x() + layout.GCB.width() + 10;
    layout.GSB = QRect(messagesLeft, rowTop, groupRight - messagesLeft, sizes.GSBHeight);

    const int libraryHeight = (layout.GRB.height() - layout.GCB.height() - 10) / 2;
    const int libraryTop = layout.GCB.y() + layout.GCB.height() + 5;
    layout.GPB = QRect(layout.GCB.x(), libraryTop, groupRight - layout.GCB.x(), libraryHeight);
    layout.Label1 = QPoint(10, (libraryHeight - sizes.Label1Height) / 2 + 3);
    layout.Button1 = QPoint(layout.GPB.width() - sizes.Button1.width() - 10,
                            (libraryHeight - sizes.Button1.height()) / 2 + 3);
    layout.ColodaBox = layout.GPB.translated(0, libraryHeight + 5);
    layout.Label2 = layout.Label1;
    layout.Button2 = layout.Button1;

    const int buttonTop = layout.GGB.y() + layout.GGB.height() + 10;
    const int quarter = sizes.OuterWidth / 4;
    layout.OKBtn = QRect(QPoint(quarter - sizes.OKBtn.width() / 2, buttonTop), sizes.OKBtn);
    layout.CancelBtn = QRect(QPoint(quarter * 3 - sizes.CancelBtn.width() / 2, buttonTop), sizes.CancelBtn);
    layout.ClientHeight = layout.OKBtn.y() + layout.OKBtn.height() + 10;
    return layout;
}

QRect TInterDlg::BevelBounds(const QRect& image) {
    return image.adjusted(-BevelMargin, -BevelMargin, BevelMargin, BevelMargin);
}

void TInterDlg::TrackBar1Change() {
    const int position = TrackBar1->value();
    QelPanel2->SetRBright(position);
    GRB->setTitle(table.BrightnessText.left(20) + QStringLiteral(" (") + QString::number(position) +
                  QLatin1Char(')'));
}

void TInterDlg::ColBtn1ColorChange() {
    QelPanel1->SetGStart(ColBtn1->BtnColor());
}

void TInterDlg::ColBtn2ColorChange() {
    QelPanel1->SetGFin(ColBtn2->BtnColor());
}

void TInterDlg::ColBtn3ColorChange() {
    QelPanel3->SetColor(ColBtn3->BtnColor());
}

void TInterDlg::Image1Click(QObject* sender) {
    auto* image = qobject_cast<QWidget*>(sender);
    if (!image) {
        return;
    }
    Bevel2->setGeometry(BevelBounds(image->geometry()));
    chosenBack = TagOf(image);
}

void TInterDlg::Button1Click() {
    const QString chosen =
        ChooseLibrary(PictureLibraryKind::DesktopPictures, Label1->text(), table.BackgroundsChooserText);
    if (!chosen.isEmpty()) {
        ShowFileName(Label1, chosen);
    }
}

void TInterDlg::Button2Click() {
    const QString chosen =
        ChooseLibrary(PictureLibraryKind::CardFaces, Label2->text(), table.DecksChooserText);
    if (!chosen.isEmpty()) {
        ShowFileName(Label2, chosen);
        Ress();
    }
}

// The chooser hands back only a library that passed the checks of a chosen one.
QString TInterDlg::ChooseLibrary(PictureLibraryKind kind, const QString& current,
                                 const QString& fileDialogText) {
    LibraryChoice choice{.Kind = kind,
                         .Current = current,
                         .Back = chosenBack,
                         .FileDialogText = fileDialogText,
                         .Texts = table.ChooserTexts,
                         .Check = {.BadLibrary = table.BadLibraryText,
                                   .UnkeptName = table.UnkeptNameText,
                                   .NotInProgramFolder = table.NotInProgramFolder,
                                   .CopyQuestion = table.CopyQuestionText,
                                   .CopyFailed = table.CopyFailedText}};
    LibraryChooser chooser(choice, this);
    return chooser.exec() == QDialog::Accepted ? chooser.Chosen() : QString();
}

// Every showing starts from the table. Only the showing: the player who goes to another program and comes
// back, or returns from a colour or file chooser or a message box, finds what he has chosen so far.
void TInterDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* place = screen()) {
        move(place->availableGeometry().center() - rect().center());
    }
    FormActivate();
    // Without a window manager a shown window is not activated by itself.
    activateWindow();
}
