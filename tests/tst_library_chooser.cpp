// The window of previews the deck and the backgrounds are chosen from: every library found by name listed
// and drawn, the one in use marked, a wrong one greyed with its reason, the keys of a list, the names a
// screen reader says, the libraries read one at a time, and "Other file..." for a file elsewhere.
#include "LibraryChooser.h"
#include "LibraryPreview.h"

#include "support/ModalAnswers.h"
#include "support/RecordingHost.h"
#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"

#include <QAccessible>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <optional>

Q_DECLARE_METATYPE(PictureLibraryKind)

namespace {
constexpr QSize CardSize(40, 60);

QRgb BackColour(int back) {
    return qRgb(30 * back, 40, 200);
}
constexpr QRgb JokerColour = 0xFF20C040;
constexpr QRgb FirstBackgroundColour = 0xFFC08020;
constexpr QRgb LastBackgroundColour = 0xFF2080C0;

QByteArray Library(const QList<std::pair<QString, QRgb>>& pictures, QSize size) {
    QList<ArchiveEntry> entries;
    for (const auto& [name, colour] : pictures) {
        entries.append({name + ".png", EncodedImage(SolidImage(size.width(), size.height(), colour), "PNG")});
    }
    return ArchiveBytes(entries);
}

QByteArray Deck() {
    QList<std::pair<QString, QRgb>> pictures;
    for (int back = 1; back <= 5; ++back) {
        pictures.append({QStringLiteral("BK%1").arg(back), BackColour(back)});
    }
    for (const char* face : {"AS", "KH", "DD"}) {
        pictures.append({QString::fromLatin1(face), qRgb(250, 250, 250)});
    }
    pictures.append({QStringLiteral("JJ"), JokerColour});
    return Library(pictures, CardSize);
}

QByteArray Backgrounds() {
    QList<std::pair<QString, QRgb>> pictures;
    for (int k = 1; k <= 7; ++k) {
        pictures.append(
            {QStringLiteral("DT%1").arg(k),
             k == 1 ? FirstBackgroundColour : (k == 7 ? LastBackgroundColour : qRgb(90, 90, 90))});
    }
    return Library(pictures, QSize(16, 16));
}

LibraryChoice DeckChoice(const QString& current, int back = 1) {
    LibraryChoice choice;
    choice.Kind = PictureLibraryKind::CardFaces;
    choice.Current = current;
    choice.Back = back;
    choice.FileDialogText = QStringLiteral("Card faces");
    choice.Check.BadLibrary = QStringLiteral("Damaged library");
    choice.Check.UnkeptName = QStringLiteral("unkept %s");
    return choice;
}

QListWidget& List(LibraryChooser& chooser) {
    return *chooser.findChild<QListWidget*>(QStringLiteral("Libraries"));
}

// The item of a library lying in the folder, null when it is not listed.
QListWidgetItem* ItemOf(LibraryChooser& chooser, const QString& name) {
    QListWidget& list = List(chooser);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().section(QLatin1Char('\n'), 0, 0) == name) {
            return list.item(row);
        }
    }
    return nullptr;
}

QString Spoken(const QListWidgetItem* item) {
    return item ? item->data(Qt::AccessibleTextRole).toString() : QStringLiteral("(not listed)");
}

QImage Preview(const QListWidgetItem* item, PictureLibraryKind kind) {
    return item->icon().pixmap(PreviewSize(kind)).toImage();
}
} // namespace

class TestLibraryChooser : public QObject {
    Q_OBJECT
private:
    std::optional<TemporaryWorkingDir> WorkingDir;
    std::optional<QTemporaryDir> DataHome;
    std::optional<RecordingHost> Host;

    QString PlayerFolder() const { return DataHome->filePath(QStringLiteral("poker")); }

private slots:
    // A folder of decks, one of them broken and one without a back, and one deck in the player's folder.
    void init() {
        WorkingDir.emplace();
        DataHome.emplace();
        Host.emplace();
        qputenv("XDG_DATA_HOME", DataHome->path().toUtf8());
        QVERIFY(QDir().mkpath(PlayerFolder()));
        QVERIFY(WriteFile(WorkingDir->FilePath("coloda-a.col"), Deck()));
        QVERIFY(WriteFile(WorkingDir->FilePath("coloda-b.col"), Deck()));
        QVERIFY(WriteFile(WorkingDir->FilePath("coloda-broken.col"), QByteArray("PK\x03\x04 cut short")));
        QVERIFY(
            WriteFile(WorkingDir->FilePath("coloda-nobk1.col"), Library({{"BK2", BackColour(2)}}, CardSize)));
        QVERIFY(WriteFile(QDir(PlayerFolder()).filePath("coloda-own.col"), Deck()));
        QVERIFY(WriteFile(WorkingDir->FilePath("dtop-a.dll"), Backgrounds()));
    }
    void cleanup() {
        qunsetenv("XDG_DATA_HOME");
        Host.reset();
        DataHome.reset();
        WorkingDir.reset();
    }

    // Every deck of both folders is listed under its name and said with what it is; the broken ones are
    // greyed, with the reason in the tooltip and in what is said; the one in use is marked and current.
    void listing() {
        LibraryChooser chooser(DeckChoice(QStringLiteral("coloda-b.col")));
        while (chooser.ReadNextPreview()) {
        }
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-a.col")), QStringLiteral("coloda-a.col: card deck"));
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-b.col")), QStringLiteral("coloda-b.col: card deck, in use"));
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-own.col")), QStringLiteral("coloda-own.col: card deck"));
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-broken.col")),
                 "coloda-broken.col: " + LibraryChooserTexts().Unreadable);
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-nobk1.col")),
                 QStringLiteral("coloda-nobk1.col: cannot be used: it lacks the picture BK1"));
        QVERIFY(!ItemOf(chooser, "dtop-a.dll"));

        const QColor greyed = chooser.palette().color(QPalette::Disabled, QPalette::Text);
        for (const char* name : {"coloda-broken.col", "coloda-nobk1.col"}) {
            const QListWidgetItem* item = ItemOf(chooser, name);
            QCOMPARE(item->foreground().color(), greyed);
            QCOMPARE(item->toolTip().section(QLatin1Char('\n'), 0, 0), Spoken(item).section(": ", 1));
            QCOMPARE(item->toolTip().section(QLatin1Char('\n'), 1), WorkingDir->FilePath(name));
        }
        const QListWidgetItem* own = ItemOf(chooser, "coloda-own.col");
        QVERIFY(own->foreground().color() != greyed);
        QCOMPARE(own->toolTip(), QDir(PlayerFolder()).filePath("coloda-own.col"));

        const QListWidgetItem* inUse = ItemOf(chooser, "coloda-b.col");
        QCOMPARE(List(chooser).currentItem(), inUse);
        QCOMPARE(inUse->text(), QStringLiteral("coloda-b.col\nin use"));
        QVERIFY(inUse->font().bold());
        QVERIFY(!ItemOf(chooser, "coloda-a.col")->font().bold());
    }

    // A screen reader finds the list under the chooser's title and each entry under what it is said as.
    void screenReaderNames() {
        LibraryChooser chooser(DeckChoice(QStringLiteral("coloda-a.col")));
        chooser.show();
        while (chooser.ReadNextPreview()) {
        }
        QListWidget& list = List(chooser);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(view);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Card decks"));
        QStringList heard;
        for (int child = 0; child < view->childCount(); ++child) {
            heard << view->child(child)->text(QAccessible::Name);
        }
        QVERIFY2(heard.contains(QStringLiteral("coloda-a.col: card deck, in use")),
                 qPrintable(heard.join('|')));
        QVERIFY2(heard.contains("coloda-broken.col: " + LibraryChooserTexts().Unreadable),
                 qPrintable(heard.join('|')));
    }

    // The libraries are read one at a time, the one in use at once and any other when it becomes current;
    // the previews are not read before.
    void readInSteps() {
        LibraryChooser chooser(DeckChoice(QStringLiteral("coloda-a.col")));
        const QString notRead = ": " + LibraryChooserTexts().Reading;
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-a.col")), QStringLiteral("coloda-a.col: card deck, in use"));
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-own.col")), "coloda-own.col" + notRead);
        QListWidget& list = List(chooser);
        list.setCurrentItem(ItemOf(chooser, "coloda-own.col"));
        QCOMPARE(Spoken(ItemOf(chooser, "coloda-own.col")), QStringLiteral("coloda-own.col: card deck"));
        int unread = 0;
        for (int row = 0; row < list.count(); ++row) {
            unread += Spoken(list.item(row)).endsWith(notRead) ? 1 : 0;
        }
        QCOMPARE(unread, list.count() - 2);
        int steps = 0;
        while (chooser.ReadNextPreview()) {
            ++steps;
            int nowUnread = 0;
            for (int row = 0; row < list.count(); ++row) {
                nowUnread += Spoken(list.item(row)).endsWith(notRead) ? 1 : 0;
            }
            QCOMPARE(nowUnread, unread - steps);
        }
        QCOMPARE(steps, unread);
    }

    // A deck is drawn as it plays: the back in use first, the joker last, at the deck's own size; a set of
    // backgrounds as the table covered with its first picture, over a row that ends with its last.
    void previews() {
        LibraryChooser decks(DeckChoice(QStringLiteral("coloda-a.col"), 3));
        const QImage deck = Preview(ItemOf(decks, "coloda-a.col"), PictureLibraryKind::CardFaces);
        const auto places = DeckPreviewPlaces(CardSize, PreviewSize(PictureLibraryKind::CardFaces));
        QCOMPARE(places.front().size(), CardSize);
        QCOMPARE(deck.pixel(places.front().topLeft() + QPoint(2, 2)), BackColour(3));
        QCOMPARE(deck.pixel(places.back().center()), JokerColour);

        LibraryChoice choice;
        choice.Kind = PictureLibraryKind::DesktopPictures;
        choice.Current = QStringLiteral("dtop-a.dll");
        LibraryChooser backgrounds(choice);
        QCOMPARE(Spoken(ItemOf(backgrounds, "dtop-a.dll")),
                 QStringLiteral("dtop-a.dll: seven table backgrounds, in use"));
        const QImage table = Preview(ItemOf(backgrounds, "dtop-a.dll"), PictureLibraryKind::DesktopPictures);
        QCOMPARE(table.pixel(20, 20), FirstBackgroundColour);
        QCOMPARE(table.pixel(table.width() / 2, 60), FirstBackgroundColour);
        int lastSeen = 0;
        for (int x = 0; x < table.width(); ++x) {
            lastSeen += table.pixel(x, table.height() - 8) == LastBackgroundColour ? 1 : 0;
        }
        QVERIFY(lastSeen > 10);
    }

    // The keys of a list: the arrows move, Enter chooses, Esc cancels; Enter on a greyed entry does
    // nothing, and OK is off there.
    void keys() {
        LibraryChooser chooser(DeckChoice(QStringLiteral("coloda-a.col")));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QListWidget& list = List(chooser);
        QVERIFY(list.hasFocus());
        const int start = list.currentRow();
        QTest::keyClick(&list, Qt::Key_Right);
        QCOMPARE(list.currentRow(), start + 1);
        QTest::keyClick(&list, Qt::Key_Left);
        QCOMPARE(list.currentRow(), start);

        auto& ok = *chooser.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        list.setCurrentItem(ItemOf(chooser, "coloda-broken.col"));
        QVERIFY(!ok.isEnabled());
        QTest::keyClick(&list, Qt::Key_Return);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Chosen(), QString());

        list.setCurrentItem(ItemOf(chooser, "coloda-own.col"));
        QVERIFY(ok.isEnabled());
        QTest::keyClick(&list, Qt::Key_Return);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.Chosen(), QStringLiteral("coloda-own.col"));

        LibraryChooser cancelled(DeckChoice(QStringLiteral("coloda-a.col")));
        cancelled.show();
        QVERIFY(QTest::qWaitForWindowActive(&cancelled));
        List(cancelled).setCurrentItem(ItemOf(cancelled, "coloda-own.col"));
        QTest::keyClick(&List(cancelled), Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(cancelled.Chosen(), QString());
        QCOMPARE(Host->Calls, QStringList());
    }

    // "Other file..." keeps the file chooser: a file the program finds by name is chosen where it lies; one
    // from elsewhere only after a yes, copied into the player's folder; a refused one leaves the chooser
    // open with nothing chosen.
    void otherFile_data() {
        QTest::addColumn<QString>("file"); // in the working folder
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("calls");
        const QString question = "confirm Copy coloda-far.col to %1 to play with it?";
        QTest::newRow("in the working folder") << "coloda-a.col" << false << "coloda-a.col" << QStringList();
        QTest::newRow("elsewhere, yes")
            << "far/coloda-far.col" << true << "coloda-far.col" << QStringList{question};
        QTest::newRow("elsewhere, no") << "far/coloda-far.col" << false << QString() << QStringList{question};
        QTest::newRow("a deck without BK1")
            << "coloda-nobk1.col" << true << QString()
            << QStringList{QStringLiteral("message file coloda-nobk1.col\nDamaged library")};
    }
    void otherFile() {
        QFETCH(QString, file);
        QFETCH(bool, yes);
        QFETCH(QString, chosen);
        QFETCH(QStringList, calls);
        QVERIFY(QDir().mkdir(QStringLiteral("far")));
        QVERIFY(WriteFile(WorkingDir->FilePath("far/coloda-far.col"), Deck()));
        Host->DefaultAnswer = yes;
        LibraryChooser chooser(DeckChoice(QStringLiteral("coloda-a.col")));
        chooser.show();
        QStringList filters;
        QString startFolder;
        ModalAnswers answers([&](QWidget* modal) {
            auto* picker = qobject_cast<QFileDialog*>(modal);
            QVERIFY(picker);
            filters = picker->nameFilters();
            startFolder = picker->directory().absolutePath();
            picker->selectFile(WorkingDir->FilePath(file));
            static_cast<QDialog*>(picker)->accept();
        });
        chooser.findChild<QPushButton*>(QStringLiteral("OtherFile"))->click();
        QCOMPARE(answers.Seen, 1);
        QCOMPARE(filters, QStringList{QStringLiteral("Card faces (coloda*.col)")});
        QCOMPARE(startFolder, QDir::currentPath());
        for (QString& call : calls) {
            call.replace(QStringLiteral("%1"), PlayerFolder());
        }
        QCOMPARE(Host->Calls, calls);
        QCOMPARE(chooser.Chosen(), chosen);
        QCOMPARE(chooser.isVisible(), chosen.isEmpty());
        QCOMPARE(QFile::exists(QDir(PlayerFolder()).filePath("coloda-far.col")), chosen == "coloda-far.col");
    }
};

QTEST_MAIN(TestLibraryChooser)
#include "tst_library_chooser.moc"
