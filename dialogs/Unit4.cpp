#include "Unit4.h"

#include "Bitmap.h"
#include "Canvas.h"
#include "Click.h"
#include "Host.h"
#include "Place.h"
#include "QelLabel.h"
#include "QelPanel.h"
#include "ResourceLibrary.h"
#include "Rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace {
const QString CardLibraryName = QStringLiteral("c53.dll");

// The cards in the order they are blended, each at its place as fractions of the picture's size.
struct CardPlace {
    const char* Name;
    double X;
    double Y;
};
constexpr CardPlace CardPlaces[] = {{"AS", 0.1, 0.1}, {"DD", 0.4, 0.3}, {"2S", 0.7, 0.5}};

QLabel* MakeTextLabel(QWidget* parent, const char* name, const QString& caption, const QPoint& at) {
    auto* label = MakeNamed<QLabel>(parent, name, caption);
    QFont font = FontWithPixelHeight(QStringLiteral("Courier New"), 13);
    font.setBold(true);
    label->setFont(font);
    QPalette white = label->palette();
    white.setColor(label->foregroundRole(), Qt::white);
    label->setPalette(white);
    label->move(at);
    label->adjustSize();
    return label;
}

TQelLabel* MakeLink(QWidget* parent, const char* name, const QString& caption, const QPoint& at) {
    auto* link = MakeNamed<TQelLabel>(parent, name);
    link->setText(caption);
    QFont font = FontWithPixelHeight(QStringLiteral("Times New Roman"), 19);
    font.setUnderline(true);
    link->setFont(font);
    link->SetFontColor(clYellow);
    link->SetHotColor(clLime);
    link->setCursor(Qt::PointingHandCursor);
    link->move(at);
    link->adjustSize();
    return link;
}

// Each channel of the target := truncated (target x 0.5 + picture x 0.5), where they overlap; the parts of
// the picture outside the target are skipped.
void BlendPicture(QImage& target, const QImage& card, const QPoint& corner) {
    const QImage picture = card.convertToFormat(QImage::Format_RGB888);
    const int left = std::max(corner.x(), 0);
    const int right = std::min(corner.x() + picture.width(), target.width());
    const int bottom = std::min(corner.y() + picture.height(), target.height());
    for (int row = std::max(corner.y(), 0); row < bottom; ++row) {
        uchar* into = target.scanLine(row) + 3 * left;
        const uchar* from = picture.constScanLine(row - corner.y()) + 3 * (left - corner.x());
        for (int byte = 0; byte < 3 * (right - left); ++byte) {
            into[byte] = static_cast<uchar>((into[byte] + from[byte]) / 2);
        }
    }
}

// The weight is taken to whole percent, which keeps the mixing exact.
void Tint(QImage& bitmap, TColor color, double weight) {
    TintBitmap(bitmap, color, Rounded(weight * 100));
    ConvertTo24Bit(bitmap);
}
} // namespace

TOKDlg::TOKDlg(QWidget& mainWindow, const AboutTexts& texts)
    : QDialog(&mainWindow), mainWindow(mainWindow), cards(LoadCardPictures(CardLibraryName)) {
    setObjectName(QStringLiteral("OKDlg"));
    setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(323, 214);

    pp1 = MakePlaced<TPictPanel>(this, "pp1", rect());
    pp1->SetDDrawPanel(false);
    pp1->OnQelPaint = [this](TPictPanel& sender, QPainter& painter) { pp1QelPaint(sender, painter); };

    QelLabel1 = MakeLink(pp1, "QelLabel1", texts.MailCaption, QPoint(16, 143));
    QelLabel2 = MakeLink(pp1, "QelLabel2", texts.HomePageCaption, QPoint(152, 143));
    Label1 = MakeTextLabel(pp1, "Label1", QStringLiteral("Program"), QPoint(16, 16));
    Label2 = MakeTextLabel(pp1, "Label2", texts.Copyright, QPoint(16, 60));
    Label3 = MakeTextLabel(pp1, "Label3", QStringLiteral("Author"), QPoint(16, 104));
    OKBtn = MakePlaced<QPushButton>(pp1, "OKBtn", QRect(269, 184, 49, 25), texts.OkCaption);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    setWindowTitle(texts.Caption);
    Label1->setText(texts.ProgramTitle + QStringLiteral(" v.") + texts.Version);
    Label1->adjustSize();
    Label3->setText(texts.Author);
    Label3->adjustSize();
    QelLabel1->Addres = texts.MailAddress;
    QelLabel1->setToolTip(texts.MailAddress);
    QelLabel2->Addres = texts.HomeAddress;
    QelLabel2->setToolTip(texts.HomeAddress);
    for (TQelLabel* link : {QelLabel1, QelLabel2}) {
        ConnectClick(link, [this](QObject* sender) { QelLabel1Click(sender); });
        // Tab reaches the links after OK, which keeps the focus when the box opens.
        link->setFocusPolicy(Qt::TabFocus);
        link->installEventFilter(this);
    }
    setTabOrder(OKBtn, QelLabel1);
    setTabOrder(QelLabel1, QelLabel2);
    winId(); // the frame is known once the native window exists
    CentreOverMainWindow();
}

TOKDlg::CardPictures TOKDlg::LoadCardPictures(const QString& libraryName) {
    CardPictures pictures;
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(libraryName);
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].X = CardPlaces[i].X;
        pictures[i].Y = CardPlaces[i].Y;
        if (library) {
            pictures[i].Picture = library->LoadBitmap(QLatin1String(CardPlaces[i].Name));
        }
    }
    return pictures;
}

void TOKDlg::GetImage(QImage& bitmap, TColor color, double weight, const QRect& rectangle) {
    bitmap = CurrentHost().ScreenSnapshot(rectangle);
    if (!IsUsableSnapshot(bitmap)) {
        bitmap = QImage();
        return;
    }
    Tint(bitmap, color, weight);
}

QImage TOKDlg::Compose(const QSize& size, const QImage& snapshot, const QPoint& snapshotCorner,
                       const CardPictures& cards) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(ToPlainRgb(BackgroundColor));
    {
        QPainter painter(&picture);
        painter.drawImage(snapshotCorner, snapshot);
    }
    for (const CardPicture& card : cards) {
        BlendPicture(picture, card.Picture, CardCorner(size, card.X, card.Y));
    }
    return picture;
}

QPoint TOKDlg::CardCorner(const QSize& size, double x, double y) {
    return QPoint(static_cast<int>(x * size.width()), static_cast<int>(y * size.height()));
}

// The addresses come from the string library, a file anybody can replace: only web and mail addresses go
// to the desktop, and files only from the program's own folder, never a program or a path elsewhere.
bool TOKDlg::IsSafeAddress(const QString& address, const QString& programFolder) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    if (scheme == QLatin1String("mailto")) {
        return true;
    }
    if (!scheme.isEmpty() || !url.host().isEmpty()) {
        return false;
    }
    const QFileInfo file(QDir(programFolder).filePath(address));
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    return file.isFile() && !folder.isEmpty() &&
           file.canonicalFilePath().startsWith(folder + QLatin1Char('/'));
}

bool TOKDlg::IsUsableSnapshot(const QImage& snapshot) {
    if (snapshot.isNull()) {
        return false;
    }
    for (int row = 0; row < snapshot.height(); ++row) {
        for (int column = 0; column < snapshot.width(); ++column) {
            if ((snapshot.pixel(column, row) & 0xFFFFFF) != 0) {
                return true;
            }
        }
    }
    return false;
}

bool TOKDlg::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == QelLabel1 || watched == QelLabel2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            QelLabel1Click(watched);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOKDlg::QelLabel1Click(QObject* sender) {
    const auto* link = qobject_cast<TQelLabel*>(sender);
    if (link && IsSafeAddress(link->Addres, QCoreApplication::applicationDirPath())) {
        CurrentHost().OpenAddress(link->Addres);
    }
}

// Centred over the main window. Placed once before the window first shows, so that it appears where it
// belongs rather than moving there after the screen has shown it, and again at every showing.
void TOKDlg::CentreOverMainWindow() {
    const QRect mainFrame = mainWindow.frameGeometry();
    const QSize outer = frameGeometry().size();
    move(mainFrame.x() + (mainFrame.width() - outer.width()) / 2,
         mainFrame.y() + (mainFrame.height() - outer.height()) / 2);
}

void TOKDlg::showEvent(QShowEvent* event) {
    CentreOverMainWindow();
    TakeSnapshot();
    QDialog::showEvent(event);
}

// The glass shows the main window's place on the screen as it is when the box opens. Where the screen
// cannot be captured (some platforms refuse, or give black), the main window's own picture stands in.
void TOKDlg::TakeSnapshot() {
    const QRect mainFrame = mainWindow.frameGeometry();
    GetImage(snapshot, TintColor, SnapshotWeight, mainFrame);
    snapshotCorner = mainFrame.topLeft();
    if (!snapshot.isNull()) {
        return;
    }
    snapshot = mainWindow.grab().toImage();
    snapshot = snapshot.scaled(mainWindow.size());
    Tint(snapshot, TintColor, SnapshotWeight);
    snapshotCorner = mainWindow.mapToGlobal(QPoint(0, 0));
}

void TOKDlg::moveEvent(QMoveEvent* event) {
    pp1->update();
    QDialog::moveEvent(event);
}

void TOKDlg::pp1QelPaint(TPictPanel& sender, QPainter& painter) {
    const QPoint panelCorner = sender.mapToGlobal(QPoint(0, 0));
    painter.drawImage(0, 0, Compose(sender.size(), snapshot, snapshotCorner - panelCorner, cards));
}
