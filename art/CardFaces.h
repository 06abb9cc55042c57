#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The faces of a card-face library and the elements of an SVG card deck that they are drawn from.
// A face is named by rank text and suit letter: "2S" .. "10S", "JS", "DS" (the queen), "KS", "AS" in
// the suits S, C, D, H; both jokers share the face "JJ". Decks name their elements by one of two
// conventions: KDE's rank first ("10_heart", "queen_spade", "1_club" for the ace) or GNOME's suit first
// ("heart_10", "spade_queen", "club_1").

struct FaceSource {
    QString ResourceName;     // the face's name in the library ("10H")
    QStringList ElementNames; // the deck elements that may hold it, the preferred one first ("10_heart")
    int Rank = 0;             // 2..14 as FaceResourceName counts them; 0 for the joker
    int Suit = 0;             // 1..4 (S, C, D, H); 0 for the joker
};

/// The face name of an ordinary card: rank 2..14 (11 jack, 12 queen, 13 king, 14 ace), suit 1..4 (S, C, D,
/// H).
QString FaceResourceName(int rank, int suit);
/// The elements that may hold that card: the KDE name ("1_spade" for the ace of spades), then the GNOME
/// one ("spade_1").
QStringList FaceElementNames(int rank, int suit);
/// The name of the face that both jokers share.
QString JokerResourceName();
/// All 53 faces: the 52 ordinary cards by rank from the deuces up, each rank in suit order, then the joker.
QList<FaceSource> DeckFaces();
