#include "CardFaces.h"

namespace {
constexpr const char* SuitLetters = "SCDH";
constexpr const char* SuitElements[] = {"spade", "club", "diamond", "heart"};
} // namespace

QString FaceResourceName(int rank, int suit) {
    // The queen's rank text is "D" (Dame); "J" serves for both the jack and the joker.
    static const QString rankTexts[] = {"J", "D", "K", "A"};
    const QString rankText = rank <= 10 ? QString::number(rank) : rankTexts[rank - 11];
    return rankText + QLatin1Char(SuitLetters[suit - 1]);
}

QStringList FaceElementNames(int rank, int suit) {
    static const QString courtElements[] = {"jack", "queen", "king"};
    const QString rankElement = rank == 14   ? QStringLiteral("1")
                                : rank <= 10 ? QString::number(rank)
                                             : courtElements[rank - 11];
    const QString suitElement = QLatin1String(SuitElements[suit - 1]);
    return {rankElement + QLatin1Char('_') + suitElement, suitElement + QLatin1Char('_') + rankElement};
}

QString JokerResourceName() {
    return QStringLiteral("JJ");
}

QList<FaceSource> DeckFaces() {
    QList<FaceSource> faces;
    for (int rank = 2; rank <= 14; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            faces.append({FaceResourceName(rank, suit), FaceElementNames(rank, suit), rank, suit});
        }
    }
    // Decks name their jokers differently; the red one is taken when a deck has both.
    faces.append({JokerResourceName(), {"red_joker", "joker_red", "joker", "black_joker", "joker_black"}});
    return faces;
}
