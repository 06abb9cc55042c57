#include "HandDescription.h"

namespace {
// Which form of a rank's name a category's words take, and how many ranks they name: the highest card
// alone ("ace high"), the top of a straight ("to the nine", "до девятки"), or a group of cards ("kings",
// "королей"), whose ranks stand at the code's first places, the higher first.
enum class RankForm { Alone, Top, Group };
struct Wording {
    RankForm Form;
    int Ranks;
};
constexpr Wording Wordings[] = {
    {RankForm::Alone, 1}, // high card
    {RankForm::Group, 1}, // one pair
    {RankForm::Group, 2}, // two pairs: the higher pair, the lower
    {RankForm::Group, 1}, // three of a kind
    {RankForm::Top, 1},   // straight
    {RankForm::Alone, 1}, // flush
    {RankForm::Group, 2}, // full house: the three, the two
    {RankForm::Group, 1}, // four of a kind
    {RankForm::Top, 1},   // straight flush
    {RankForm::Group, 1}, // five of a kind
};

const std::array<QString, 13>& Forms(RankForm form, const LangTexts& texts) {
    switch (form) {
    case RankForm::Alone:
        return texts.RankAlone;
    case RankForm::Top:
        return texts.RankTop;
    case RankForm::Group:
        break;
    }
    return texts.RankGroup;
}
} // namespace

QString HandDescription(const engine::HandCode& code, const LangTexts& texts) {
    const int category = code.empty() ? -1 : code.front() - 'A';
    if (category < 0 || category >= static_cast<int>(std::size(Wordings))) {
        return {};
    }
    const auto index = static_cast<std::size_t>(category);
    const QString& plainName = texts.CategoryNames[index];
    const Wording& wording = Wordings[index];
    const std::array<QString, 13>& names = Forms(wording.Form, texts);
    QString text = texts.HandPatterns[index];
    if (text.isEmpty()) {
        return plainName;
    }
    for (int place = 1; place <= wording.Ranks; ++place) {
        const int rankIndex = static_cast<std::size_t>(place) < code.size() ? code[place] - 'A' : -1;
        if (rankIndex < 0 || rankIndex >= static_cast<int>(names.size()) ||
            names[static_cast<std::size_t>(rankIndex)].isEmpty() || !text.contains(QStringLiteral("%s"))) {
            return plainName;
        }
        text = FillIn(text, names[static_cast<std::size_t>(rankIndex)]);
    }
    return text;
}
