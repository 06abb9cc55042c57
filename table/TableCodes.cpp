#include "TableCodes.h"

#include "Btn3d.h"
#include "Card.h"
#include "TableLabel.h"
#include "Tag.h"

engine::BetAction RaiseOf(const QObject* item) {
    return static_cast<engine::BetAction>(TagOf(item));
}

Language LanguageOf(const QObject* item) {
    return LanguageNumbered(TagOf(item));
}

BetTag BetTagOf(const QObject* button) {
    return static_cast<BetTag>(TagOf(button));
}

void SetBetTag(TBtn3d& button, BetTag tag) {
    button.Tag = static_cast<int>(tag);
}

Speech SpeechOf(const TableLabel& line) {
    return static_cast<Speech>(line.Tag);
}

void SetSpeech(TableLabel& line, Speech speech) {
    line.Tag = static_cast<int>(speech);
}

CardMark CardMarkOf(const TCustomCard& card) {
    return static_cast<CardMark>(card.Tag);
}

void SetCardMark(TCustomCard& card, CardMark mark) {
    card.Tag = static_cast<int>(mark);
}
