// The two languages: every caption, menu text and message comes from the string library, switched at
// start-up and from the menu at any time without touching the game.
#include "Unit1.h"

#include "Btn3d.h"
#include "CaptionTable.h"
#include "Host.h"
#include "QtTranslations.h"
#include "RadioGroup.h"
#include "ResourceLibrary.h"
#include "TableLabel.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QAction>
#include <QLocale>

namespace {
const QString StringLibraryName = QStringLiteral("langlib.dll");

// Which controls of the main window show a text of the language as their caption.
constexpr CaptionTarget MainWindowCaptions[] = {
    {1, "Button2"},    {4, "Button7"},    {5, "Button4"},      {18, "File1"},       {19, "N8"},
    {20, "N2"},        {21, "Options1"},  {22, "N3"},          {23, "N9"},          {24, "N4"},
    {25, "F0 N10"},    {26, "F1 N11"},    {27, "F2 N21"},      {28, "F3 N31"},      {29, "F4 N41"},
    {30, "F5 N51"},    {31, "F6 N61"},    {32, "F7 N71"},      {33, "F8 N12"},      {34, "F9 N13"},
    {35, "Language1"}, {36, "L1"},        {37, "L2"},          {38, "N6"},          {39, "N5"},
    {40, "Exit1"},     {41, "Form1"},     {168, "FitCards1"},  {176, "RecordItem"}, {540, "Speed"},
    {541, "Pace0"},    {542, "Pace1"},    {543, "Pace2"},      {544, "FullScreen"}, {460, "HowToPlay"},
    {479, "KeepGame"}, {455, "DealLog1"}, {522, "GameChart1"}, {534, "Sound1"},     {560, "Rival"},
    {561, "Rival0"},   {562, "Rival1"},   {569, "HintItem"},
};
// The interface settings dialog's captions; its brightness caption it builds itself.
constexpr CaptionTarget InterDialogCaptions[] = {
    {52, "InterDlg"},  {53, "GGB"},     {54, "ColBtn1"}, {55, "ColBtn2"},
    {57, "GCB"},       {58, "ColBtn3"}, {59, "GSB"},     {60, "ColBtn4"},
    {61, "ColBtn5"},   {62, "RubBox1"}, {63, "GPB"},     {64, "Button1 Button2"},
    {65, "ColodaBox"},
};

// A control renamed without its entry above would keep its caption in every language, unseen: the table
// stops at once instead, naming it, so that the first test run shows it.
CaptionTable FindCaptionControlsOrStop(QObject& root, std::span<const CaptionTarget> targets) {
    CaptionTable table = FindCaptionControls(root, targets);
    if (!table.Unmatched.isEmpty()) {
        qFatal("No single control answers to the caption names %s of %s",
               qPrintable(table.Unmatched.join(QLatin1Char(' '))), qPrintable(root.objectName()));
    }
    return table;
}

void SetCaptions(const CaptionTable& table, const std::array<QString, LanguageTextCount + 1>& text) {
    for (const auto& [id, control] : table.Controls) {
        SetCaption(*control, text[static_cast<std::size_t>(id)]);
    }
}

// The OK and Cancel buttons of the two settings dialogs; a string library without their words leaves the
// words they show.
void SetDialogButtonTexts(QDialog& dialog, const std::array<QString, LanguageTextCount + 1>& text) {
    const std::pair<const char*, int> buttons[] = {{"OKBtn", FirstDialogWordId},
                                                   {"CancelBtn", FirstDialogWordId + 1}};
    for (const auto& [name, id] : buttons) {
        auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
        if (button && !text[static_cast<std::size_t>(id)].isEmpty()) {
            button->setText(text[static_cast<std::size_t>(id)]);
        }
    }
}

// The rules dialog: its caption, its group captions and the items of the circles, jokers and sort groups
// (the start-money items and the two buttons keep their texts).
void SetRulesDialogTexts(TGameDlg& dialog, const std::array<QString, LanguageTextCount + 1>& text) {
    const auto of = [&text](int id) { return text[static_cast<std::size_t>(id)]; };
    dialog.setWindowTitle(of(TextId::RulesCaption));
    dialog.RadioGroup1->setTitle(of(TextId::CirclesGroup));
    for (int item = 0; item < 3; ++item) {
        dialog.RadioGroup1->SetItemCaption(item, of(TextId::FirstCirclesItem + item));
    }
    dialog.RadioGroup2->setTitle(of(TextId::StartMoneyGroup));
    dialog.RadioGroup3->setTitle(of(TextId::JokersGroup));
    dialog.RadioGroup4->setTitle(of(TextId::SortGroup));
    for (TRadioGroup* group : {dialog.RadioGroup3, dialog.RadioGroup4}) {
        group->SetItemCaption(0, of(TextId::Yes));
        group->SetItemCaption(1, of(TextId::No));
    }
    SetDialogButtonTexts(dialog, text);
    if (!text[InForceLineId].isEmpty() && !text[InForceDescriptionId].isEmpty()) {
        dialog.SetInForceTexts(text[InForceLineId], text[InForceDescriptionId]);
    }
}
} // namespace

void TForm1::FindMainCaptions() {
    mainCaptions = FindCaptionControlsOrStop(*this, MainWindowCaptions);
}

QAction* TForm1::LanguageItem(Language language) const {
    return languageItems[language == Language::English ? 1 : 0];
}

void TForm1::L1Click(QAction* sender) {
    sender->setChecked(true);
    settings.Language = LanguageOf(sender);
    ChangeLanguage(settings.Language);
}

void TForm1::ChangeLanguage(Language language) {
    const int offset = language == Language::English ? EnglishIdOffset : 0;
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(StringLibraryName);
    if (!library) {
        CurrentHost().ShowMessage(FillIn(texts.LibraryMissingText, StringLibraryName));
        CloseTable();
        return;
    }
    for (int id = 1; id <= LanguageTextCount; ++id) {
        if (!IsLanguageTextId(id)) {
            continue;
        }
        const QString text = CutText(library->LoadString(id + offset), TextLength);
        dialogTexts[static_cast<std::size_t>(id)] = text;
        KeepText(texts, id, text);
    }
    dialogTextsRead = true;
    SetCaptions(mainCaptions, dialogTexts);
    UseQtTranslations(language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
    // The language of the texts is the program's locale, which a screen reader may ask for to choose its
    // voice (Qt answers it from the default locale), and the widgets' own.
    const QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                         : QLocale(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(locale);
    setLocale(locale);
    ApplyRulesDialogTexts();
    ApplyInterDialogTexts();
    ShowBetOffers();
    if (!Label2->Caption().isEmpty()) {
        ShowCategory(*Label2, state.PlayerCode);
    }
    if (!Label1->Caption().isEmpty()) {
        ShowCategory(*Label1, state.ComputerCode);
    }
    const Speech shown = state.Shown;
    if (shown != Speech::None && !Label10->Caption().isEmpty()) {
        if (shown == Speech::Tie) {
            Label10->SetCaption(texts.TieText);
        } else {
            ShowSpeech(shown);
        }
    }
    if (shown == Speech::None && !gameGoesOnShown.isEmpty() && Label10->Caption() == gameGoesOnShown) {
        ShowGameGoesOn();
    }
    ShowKeys();
    NameForScreenReaders();
    ShowLogTexts();
    // The widest message of the language may let the table grow by another step, or by one step less.
    FormResize();
}

void TForm1::CategoryName(char letter, QString& text) const {
    if (letter >= 'A' && letter <= 'J') {
        text = texts.CategoryNames[static_cast<std::size_t>(letter - 'A')];
    }
}

TGameDlg& TForm1::GameDialog() {
    if (!GameDlg) {
        GameDlg = new TGameDlg(this);
        ApplyRulesDialogTexts();
    }
    return *GameDlg;
}

TInterDlg& TForm1::InterDialog() {
    if (!InterDlg) {
        InterDlg = new TInterDlg(this);
        interCaptions = FindCaptionControlsOrStop(*InterDlg, InterDialogCaptions);
        ApplyInterDialogTexts();
    }
    return *InterDlg;
}

// Before the first language is read there is nothing to set: the dialog keeps the texts it was made with.
void TForm1::ApplyRulesDialogTexts() {
    if (GameDlg && dialogTextsRead) {
        SetRulesDialogTexts(*GameDlg, dialogTexts);
    }
}

void TForm1::ApplyInterDialogTexts() {
    if (InterDlg && dialogTextsRead) {
        SetCaptions(interCaptions, dialogTexts);
        SetDialogButtonTexts(*InterDlg, dialogTexts);
    }
}
