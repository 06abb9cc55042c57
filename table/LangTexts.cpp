#include "LangTexts.h"

#include <QStringList>

namespace {
constexpr int FirstSpeechId = 72;
constexpr int FirstCategoryId = 8;
constexpr int RanksTwoToSevenId = 192;
constexpr int RanksEightToAceId = 193;

// A list text ("Your turn|Computer's turn") into count slots from the first one on; a slot without a name
// is left empty.
template <std::size_t Size>
void KeepList(std::array<QString, Size>& target, std::size_t first, std::size_t count, const QString& text) {
    const QStringList names = text.split(QLatin1Char('|'));
    for (std::size_t i = 0; i < count && first + i < Size; ++i) {
        const auto index = static_cast<qsizetype>(i);
        target[first + i] = index < names.size() ? names[index] : QString();
    }
}
template <std::size_t Size> void KeepList(std::array<QString, Size>& target, const QString& text) {
    KeepList(target, 0, Size, text);
}

// The added texts (ids 170..199): the keys, the record dialog, the names for screen readers.
void KeepAddedText(LangTexts& texts, int id, const QString& text) {
    QString* const single[] = {
        &texts.DealKeys,
        &texts.BetKeys,
        &texts.CheckKeys,
        &texts.FoldKeys,
        &texts.DrawKeys,
        &texts.KeyWord,
        nullptr, // 176, the menu item, goes straight to the menu
        &texts.Record.Caption,
        &texts.Record.Games,
        &texts.Record.Deals,
        &texts.Record.Showdowns,
        &texts.Record.Played,
        &texts.Record.Won,
        &texts.Record.Lost,
        &texts.Record.Tied,
        &texts.Record.PlayerFolded,
        &texts.Record.ComputerFolded,
        &texts.Record.TwoChecks,
        &texts.Record.BiggestBank,
        &texts.Record.BestHand,
        &texts.Record.Reset,
        &texts.Record.ResetQuestion,
    };
    const int index = id - FirstAddedTextId;
    if (index >= 0 && index < static_cast<int>(std::size(single))) {
        if (QString* slot = single[index]) {
            *slot = text;
        }
        return;
    }
    switch (id) {
    case RanksTwoToSevenId:
        KeepList(texts.RankNames, 0, 6, text);
        break;
    case RanksEightToAceId:
        KeepList(texts.RankNames, 6, 7, text);
        break;
    case 194:
        KeepList(texts.SuitNames, text);
        break;
    case 195:
        texts.JokerName = text;
        break;
    case 196:
        texts.FaceDownText = text;
        break;
    case 197:
        KeepList(texts.PlateNames, text);
        break;
    case 198:
        KeepList(texts.TurnNames, text);
        break;
    case 199:
        KeepList(texts.HandLineNames, text);
        break;
    case 420:
        texts.MarkedText = text;
        break;
    case 421:
        texts.KeptText = text;
        break;
    case 422:
        texts.YourCardsText = text;
        break;
    case 423:
        texts.ComputerCardsText = text;
        break;
    case 424:
        texts.RaiseItemText = text;
        break;
    case 425:
        texts.YouMayText = text;
        break;
    case 426:
        texts.ReaderKeys = text;
        break;
    default:
        break;
    }
}
} // namespace

QString CutText(const QString& text, int length) {
    const qsizetype end = text.indexOf(QChar(0));
    return text.left(end < 0 ? length : std::min<qsizetype>(end, length));
}

void KeepText(LangTexts& texts, int id, const QString& text) {
    if (id >= FirstAddedTextId) {
        KeepAddedText(texts, id, text);
        return;
    }
    const QString shortText = CutText(text, ShortSlotLength);
    const QString longText = CutText(text, LongSlotLength);
    if (id >= FirstCategoryId && id < FirstCategoryId + 10) {
        texts.CategoryNames[static_cast<std::size_t>(id - FirstCategoryId)] = shortText;
    }
    if (id >= FirstSpeechId && id < FirstSpeechId + 90) {
        texts.SpeechTexts[static_cast<std::size_t>(id - FirstSpeechId)] = longText;
    }
    switch (id) {
    case 2:
        texts.BetCaption = shortText;
        break;
    case 3:
        texts.CheckCaption = shortText;
        break;
    case 6:
        texts.CallCaption = shortText;
        break;
    case 7:
        texts.RaiseCaption = shortText;
        break;
    case 41:
        texts.ProgramTitle = longText;
        break;
    case 56:
        texts.BrightnessText = shortText;
        break;
    case 66:
        texts.AboutCaption = longText;
        break;
    case 67:
        texts.DrawReportHead = shortText;
        break;
    case 68:
        texts.DrawReportTail = shortText;
        break;
    case 69:
        texts.NotFoundText = shortText;
        break;
    case 70:
        texts.BadLibraryText = shortText;
        break;
    case 71:
        texts.MoneyUnit = shortText;
        break;
    case 157:
        texts.PlayerBrokeText = longText;
        break;
    case 158:
        texts.ComputerBrokeText = longText;
        break;
    case 159:
        texts.TieText = longText;
        break;
    case 160:
        texts.RulesChangeText = longText;
        break;
    case 162:
        texts.MarkBanner = shortText;
        break;
    case 163:
        texts.AuthorText = longText;
        break;
    case 164:
        texts.MailLinkText = longText;
        break;
    case 165:
        texts.HomeLinkText = longText;
        break;
    case 166:
        texts.WriteFailedText = text.isEmpty() ? LangTexts().WriteFailedText : longText;
        break;
    case 167:
        texts.LibraryMissingText = text.isEmpty() ? LangTexts().LibraryMissingText : longText;
        break;
    default:
        break;
    }
}

QString FillIn(const QString& text, const QString& value) {
    const qsizetype place = text.indexOf(QStringLiteral("%s"));
    return place < 0 ? text : QString(text).replace(place, 2, value);
}

int SpeechFirstId(Speech slot) {
    // The library keeps the opening bet after the computer's first check, and the messages from the
    // computer's call before the draw to the player's fold one after the other.
    switch (slot) {
    case Speech::ComputerWinsShowdown:
        return 72;
    case Speech::PlayerWinsShowdown:
        return 77;
    case Speech::ComputerBets:
        return 102;
    case Speech::PlayerChecksFirst:
        return 82;
    case Speech::PlayerCallsBeforeDraw:
        return 87;
    case Speech::ComputerRaises:
        return 92;
    case Speech::ComputerChecksFirst:
        return 97;
    case Speech::NewGame:
        return 152;
    default: {
        const int step = static_cast<int>(slot) - static_cast<int>(Speech::ComputerCallsBeforeDraw);
        return step >= 0 && slot <= Speech::PlayerFolds ? 107 + step * 5 : 0;
    }
    }
}
