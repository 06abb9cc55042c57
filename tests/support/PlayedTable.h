#pragma once

#include <vector>

// A card table started as the program starts it, in a fresh working folder, every wait and question going
// to a recording host and every random draw coming from a script; and the pieces that script a deal.
#include "ClassicLook.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "ScriptedRandom.h"
#include "TableLabel.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"

#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QtTest>

/// What every test program of the table sets up first: the program's look, and quiet about what the
/// offscreen platform cannot do for the raise menu (raise it, grab for it), which is no fault of the table.
inline void StartTableTests() {
    ApplyClassicLook(*qApp);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    static QtMessageHandler previousHandler = nullptr;
    previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QStringLiteral("This plugin does not support"))) {
                previousHandler(type, context, message);
            }
        });
}

// Card codes: (rank - 2) x 4 + suit, suits 1..4 spades, clubs, diamonds, hearts.
constexpr int Code(int rank, int suit) {
    return (rank - 2) * 4 + suit;
}
constexpr int S = 1, C = 2, D = 3, H = 4;

// The tests' whole deal: the player holds a pair of aces, the computer a pair of kings; the deck then holds
// the computer's three new cards and the player's two.
inline const std::vector<int> WholeDealDeck = {
    Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),  Code(13, S), Code(13, C), Code(2, H),
    Code(5, D),  Code(8, C),  Code(3, S), Code(6, S), Code(11, D), Code(2, C),  Code(10, C)};

// A text of the string library by its id (the Russian ones, which a table starts with; English 200 further
// on).
inline QString Text(int id) {
    return ResourceLibrary::Open(QStringLiteral("langlib.dll"))->LoadString(id);
}
// The first variant of a message, as ShowSpeech shows it when the variant drawn is 0.
inline QString SpeechText(Speech slot) {
    return Text(SpeechFirstId(slot));
}

// A table in a fresh working folder with its settings file, started as the program starts it.
struct Table {
    explicit Table(engine::Random& random, const QString& settingsFile = QString()) : Form(random) {
        if (!settingsFile.isEmpty()) {
            QFile file(Folder.FilePath(QStringLiteral("poker.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsFile.toUtf8());
        }
        Form.show();
        Form.FormActivate();
    }
    const TableState& State() const { return Form.State(); }
    QString Message() const { return Find<TableLabel>(Form, QStringLiteral("Label10")).Caption(); }
    QString Caption(const char* button) const {
        return Find<TBtn3d>(Form, QString::fromLatin1(button)).text();
    }
    bool BrainShown(const char* image) const {
        return !Find<QLabel>(Form, QString::fromLatin1(image)).isHidden();
    }
    void Click(const char* button) { Find<TBtn3d>(Form, QString::fromLatin1(button)).click(); }
    QString Hand(const engine::Hand& hand) const {
        QStringList codes;
        for (const engine::HandCard& card : hand) {
            codes << QString::number(card.Code);
        }
        return codes.join(QLatin1Char(' '));
    }

    TemporaryWorkingDir Folder;
    RecordingHost Host;
    TForm1 Form;
};

/// The tests' whole deal, from the deal on: a bet of 10 ("$$"), the computer's raise, a call, the first two
/// cards marked, the draw, two checks, and the showdown that the player's pair of aces wins with a bank of
/// 40; false when a turn of the computer does not come.
inline bool PlayTheWholeDeal(Table& table) {
    table.Click("Button2");
    Raise(table.Form, engine::Raise10);
    if (!RunComputerTurn(table.Form)) {
        return false;
    }
    table.Click("Button6");
    QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
    QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
    table.Click("Button4");
    table.Click("Button6");
    return RunComputerTurn(table.Form);
}

/// A deal that ends a game of a start money of 5, which the antes take: the player folds and loses the
/// game, or bets 5 and the computer folds; false when the computer's turn does not come.
inline bool PlayTheLastDeal(Table& table, bool playerFolds) {
    table.Click("Button2");
    if (playerFolds) {
        table.Click("Button7");
        return true;
    }
    Raise(table.Form, engine::Raise5);
    return RunComputerTurn(table.Form);
}

inline std::deque<int> Concat(std::initializer_list<std::deque<int>> parts) {
    std::deque<int> all;
    for (const std::deque<int>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
