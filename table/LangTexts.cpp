#include "LangTexts.h"

#include <QStringList>

namespace {
constexpr int RanksTwoToSevenId = 192;
constexpr int RanksEightToAceId = 193;
constexpr int SuitNamesId = 194;
constexpr int JokerNameId = 195;
constexpr int FaceDownTextId = 196;
constexpr int PlateNamesId = 197;
constexpr int TurnNamesId = 198;
constexpr int HandLineNamesId = 199;
// The hands with their ranks and the sums while betting.
constexpr int FirstHandPatternId = 500; // categories A..J
constexpr int RankAloneId = 510;        // two to six, seven to ten, jack to ace: three ids each
constexpr int RankTopId = 513;
constexpr int RankGroupId = 516;
constexpr int CallCostId = 519; // then what a raise pays alone (520) and on top of a call (521)
constexpr int LastHandAndSumId = 521;

// The texts of the first ids that LangTexts keeps one to a slot, short (20 characters) or long (50).
struct TextSlot {
    int Id;
    QString LangTexts::*Text;
    bool Long;
};
constexpr TextSlot TextSlots[] = {
    {2, &LangTexts::BetCaption, false},       {3, &LangTexts::CheckCaption, false},
    {6, &LangTexts::CallCaption, false},      {7, &LangTexts::RaiseCaption, false},
    {41, &LangTexts::ProgramTitle, true},     {56, &LangTexts::BrightnessText, false},
    {66, &LangTexts::AboutCaption, true},     {67, &LangTexts::DrawReportHead, false},
    {68, &LangTexts::DrawReportTail, false},  {69, &LangTexts::NotFoundText, false},
    {70, &LangTexts::BadLibraryText, false},  {71, &LangTexts::MoneyUnit, false},
    {157, &LangTexts::PlayerBrokeText, true}, {158, &LangTexts::ComputerBrokeText, true},
    {159, &LangTexts::TieText, true},         {160, &LangTexts::RulesChangeText, true},
    {162, &LangTexts::MarkBanner, false},     {163, &LangTexts::AuthorText, true},
    {164, &LangTexts::MailLinkText, true},    {165, &LangTexts::HomeLinkText, true},
};
constexpr int WriteFailedTextId = 166;
constexpr int LibraryMissingTextId = 167;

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

// A form of the rank names, split over three ids (its first one given): two to six, seven to ten, jack
// to ace; false for an id of none of them.
bool KeepRankForms(std::array<QString, 13>& forms, int id, int firstId, const QString& text) {
    constexpr std::size_t First[] = {0, 5, 9};
    constexpr std::size_t Count[] = {5, 4, 4};
    const int part = id - firstId;
    if (part < 0 || part > 2) {
        return false;
    }
    KeepList(forms, First[part], Count[part], text);
    return true;
}

// The hands with their ranks and the sums while betting (ids 500..521).
void KeepHandAndSumText(LangTexts& texts, int id, const QString& text) {
    const int category = id - FirstHandPatternId;
    if (category >= 0 && category < static_cast<int>(texts.HandPatterns.size())) {
        texts.HandPatterns[static_cast<std::size_t>(category)] = text;
        return;
    }
    if (KeepRankForms(texts.RankAlone, id, RankAloneId, text) ||
        KeepRankForms(texts.RankTop, id, RankTopId, text) ||
        KeepRankForms(texts.RankGroup, id, RankGroupId, text)) {
        return;
    }
    QString* const sums[] = {&texts.CallCostText, &texts.RaisePaysText, &texts.RaiseWithCallPaysText};
    const int sum = id - CallCostId;
    if (sum >= 0 && sum < static_cast<int>(std::size(sums))) {
        *sums[sum] = text;
    }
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
    case SuitNamesId:
        KeepList(texts.SuitNames, text);
        break;
    case JokerNameId:
        texts.JokerName = text;
        break;
    case FaceDownTextId:
        texts.FaceDownText = text;
        break;
    case PlateNamesId:
        KeepList(texts.PlateNames, text);
        break;
    case TurnNamesId:
        KeepList(texts.TurnNames, text);
        break;
    case HandLineNamesId:
        KeepList(texts.HandLineNames, text);
        break;
    case 480:
        texts.DeckFallbackText = text.isEmpty() ? LangTexts().DeckFallbackText : text;
        break;
    case 481:
        texts.DesktopFallbackText = text.isEmpty() ? LangTexts().DesktopFallbackText : text;
        break;
    case 482:
        texts.UnkeptNameText = text.isEmpty() ? LangTexts().UnkeptNameText : text;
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
    case 427:
        texts.Record.NoBestHand = text;
        break;
    case 428:
        texts.SubmenuText = text;
        break;
    default:
        if (id >= FirstHandPatternId && id <= LastHandAndSumId) {
            KeepHandAndSumText(texts, id, text);
        }
        break;
    }
}

// The dialogs' words that the table keeps for the dialogs it makes when they open (Cancel and the limit in
// force go straight to the two settings dialogs); an empty text gives the English one.
void KeepDialogWord(LangTexts& texts, int id, const QString& text) {
    QString LangTexts::*const kept[] = {&LangTexts::OkCaption,
                                        nullptr,
                                        &LangTexts::MailCaption,
                                        &LangTexts::HomePageCaption,
                                        &LangTexts::CopyrightText,
                                        &LangTexts::NotInProgramFolderText,
                                        &LangTexts::NotInProgramFolderTitle,
                                        nullptr,
                                        nullptr,
                                        &LangTexts::BackgroundsChooserText,
                                        &LangTexts::DecksChooserText};
    const int index = id - FirstDialogWordId;
    if (index >= 0 && index < static_cast<int>(std::size(kept)) && kept[index]) {
        texts.*kept[index] = text.isEmpty() ? LangTexts().*kept[index] : CutText(text, LongSlotLength);
    }
}
} // namespace

QString CutText(const QString& text, int length) {
    const qsizetype end = text.indexOf(QChar(0));
    return text.left(end < 0 ? length : std::min<qsizetype>(end, length));
}

void KeepText(LangTexts& texts, int id, const QString& text) {
    if (id >= FirstDialogWordId && id <= LastDialogWordId) {
        KeepDialogWord(texts, id, text);
        return;
    }
    if (id >= FirstAddedTextId) {
        KeepAddedText(texts, id, text);
        return;
    }
    const QString shortText = CutText(text, ShortSlotLength);
    const QString longText = CutText(text, LongSlotLength);
    const int category = id - TextId::FirstCategory;
    if (category >= 0 && category < static_cast<int>(texts.CategoryNames.size())) {
        texts.CategoryNames[static_cast<std::size_t>(category)] = shortText;
    }
    const int speech = id - TextId::FirstSpeech;
    if (speech >= 0 && speech < TextId::SpeechCount) {
        texts.SpeechTexts[static_cast<std::size_t>(speech)] = longText;
    }
    for (const TextSlot& slot : TextSlots) {
        if (slot.Id == id) {
            texts.*slot.Text = slot.Long ? longText : shortText;
        }
    }
    // Until the string library has them, these two keep the English they start with.
    if (id == WriteFailedTextId) {
        texts.WriteFailedText = text.isEmpty() ? LangTexts().WriteFailedText : longText;
    } else if (id == LibraryMissingTextId) {
        texts.LibraryMissingText = text.isEmpty() ? LangTexts().LibraryMissingText : longText;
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
