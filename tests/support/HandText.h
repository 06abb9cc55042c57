#pragma once

// Hands written as text in tests: "KS KC AH 7D 3C" (T for ten, suits S C D H) and "*" for a joker,
// the first joker of a hand being card 53 and the second 54.
#include <QString>
#include <QStringList>

#include <vector>

#include "Cards.h"

inline engine::CardCode ParseCard(const QString& text, int& jokersSeen) {
    if (text == QLatin1String("*")) {
        return static_cast<engine::CardCode>(53 + jokersSeen++);
    }
    const int rank = text.size() == 2 ? QStringLiteral("23456789TJQKA").indexOf(text.at(0)) + 2 : 0;
    const int suit = text.size() == 2 ? QStringLiteral("SCDH").indexOf(text.at(1)) + 1 : 0;
    if (rank < 2 || suit < 1) {
        qFatal("HandText: '%s' is not a card", qPrintable(text));
    }
    return static_cast<engine::CardCode>((rank - 2) * 4 + suit);
}

// Cards written one after the other, such as the top of a deck: "7H * 9D".
inline std::vector<engine::CardCode> ParseCards(const QString& cards) {
    std::vector<engine::CardCode> codes;
    int jokersSeen = 0;
    for (const QString& word : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        codes.push_back(ParseCard(word, jokersSeen));
    }
    return codes;
}

// The five cards of a hand; marks, when given, are five digits "01100" for the Keep bytes.
inline engine::Hand ParseHand(const QString& cards, const QString& marks = QString()) {
    const std::vector<engine::CardCode> codes = ParseCards(cards);
    if (codes.size() != 5 || (!marks.isEmpty() && marks.size() != 5)) {
        qFatal("HandText: '%s' / '%s' is not a hand of five", qPrintable(cards), qPrintable(marks));
    }
    engine::Hand hand;
    for (int position = 0; position < 5; ++position) {
        hand[position] = engine::MakeHandCard(codes[position]);
        hand[position].Keep = marks.isEmpty() ? 0 : marks.at(position) == QLatin1Char('1');
    }
    return hand;
}

inline QString CardText(engine::CardCode code) {
    if (code == 0) {
        return QStringLiteral("--");
    }
    if (code > engine::LastOrdinaryCard) {
        return QStringLiteral("*");
    }
    return QString(QStringLiteral("23456789TJQKA").at(engine::CardRank(code) - 2)) +
           QStringLiteral("SCDH").at(engine::CardSuit(code) - 1);
}

inline QString HandText(const engine::Hand& hand) {
    QStringList words;
    for (const engine::HandCard& card : hand) {
        words << CardText(card.Code);
    }
    return words.join(QLatin1Char(' '));
}

inline QString MarksText(const engine::Hand& hand) {
    QString marks;
    for (const engine::HandCard& card : hand) {
        marks += card.Keep != 0 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return marks;
}
