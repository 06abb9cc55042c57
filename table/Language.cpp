// The two languages: every caption, menu text and message comes from the string library, switched at
// start-up and from the menu at any time without touching the game.
#include "Unit1.h"

#include "Btn3d.h"
#include "Host.h"
#include "QtTranslations.h"
#include "RadioGroup.h"
#include "ResourceLibrary.h"
#include "TableLabel.h"
#include "Tag.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {
const QString StringLibraryName = QStringLiteral("langlib.dll");

// Which controls of the main window show a text of the language as their caption.
struct CaptionTarget {
    int Id;
    const char* Names; // object names, separated by spaces
};
constexpr CaptionTarget MainWindowCaptions[] = {
    {1, "Button2"},    {4, "Button7"},   {5, "Button4"},     {18, "File1"},       {19, "N8"},
    {20, "N2"},        {21, "Options1"}, {22, "N3"},         {23, "N9"},          {24, "N4"},
    {25, "F0 N10"},    {26, "F1 N11"},   {27, "F2 N21"},     {28, "F3 N31"},      {29, "F4 N41"},
    {30, "F5 N51"},    {31, "F6 N61"},   {32, "F7 N71"},     {33, "F8 N12"},      {34, "F9 N13"},
    {35, "Language1"}, {36, "L1"},       {37, "L2"},         {38, "N6"},          {39, "N5"},
    {40, "Exit1"},     {41, "Form1"},    {168, "FitCards1"}, {176, "RecordItem"},
};
// The interface settings dialog's captions; its brightness caption it builds itself.
constexpr CaptionTarget InterDialogCaptions[] = {
    {52, "InterDlg"},  {53, "GGB"},     {54, "ColBtn1"}, {55, "ColBtn2"},
    {57, "GCB"},       {58, "ColBtn3"}, {59, "GSB"},     {60, "ColBtn4"},
    {61, "ColBtn5"},   {62, "RubBox1"}, {63, "GPB"},     {64, "Button1 Button2"},
    {65, "ColodaBox"},
};

// Whether the object belongs to one of the dialogs the window owns rather than to the window itself.
bool InsideDialog(const QObject* object, const QObject* root) {
    for (const QObject* up = object; up && up != root; up = up->parent()) {
        if (qobject_cast<const QDialog*>(up)) {
            return true;
        }
    }
    return false;
}

// Puts a caption on whatever kind of control or menu item carries it.
void SetCaption(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

// Every object of the root (the root included) with that object name, leaving out those of the dialogs
// under it, which have names of their own.
QList<QObject*> ObjectsNamed(QObject* root, const QString& name) {
    QList<QObject*> found;
    if (root->objectName() == name) {
        found << root;
    }
    for (QObject* object : root->findChildren<QObject*>(name)) {
        if (!InsideDialog(object, root)) {
            found << object;
        }
    }
    return found;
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
    dialog.setWindowTitle(text[42]);
    dialog.RadioGroup1->setTitle(text[43]);
    for (int item = 0; item < 3; ++item) {
        dialog.RadioGroup1->SetItemCaption(item, text[static_cast<std::size_t>(44 + item)]);
    }
    dialog.RadioGroup2->setTitle(text[47]);
    dialog.RadioGroup3->setTitle(text[48]);
    dialog.RadioGroup4->setTitle(text[51]);
    for (TRadioGroup* group : {dialog.RadioGroup3, dialog.RadioGroup4}) {
        group->SetItemCaption(0, text[49]);
        group->SetItemCaption(1, text[50]);
    }
    SetDialogButtonTexts(dialog, text);
    if (!text[InForceLineId].isEmpty() && !text[InForceDescriptionId].isEmpty()) {
        dialog.SetInForceTexts(text[InForceLineId], text[InForceDescriptionId]);
    }
}

void ApplyCaptions(QObject* root, const CaptionTarget* begin, const CaptionTarget* end, int id,
                   const QString& text) {
    for (const CaptionTarget* target = begin; target != end; ++target) {
        if (target->Id != id) {
            continue;
        }
        for (const QString& name : QString::fromLatin1(target->Names).split(QLatin1Char(' '))) {
            for (QObject* object : ObjectsNamed(root, name)) {
                SetCaption(object, text);
            }
        }
    }
}
} // namespace

void TForm1::L1Click(QAction* sender) {
    sender->setChecked(true);
    settings.Language = TagOf(sender);
    ChangeLanguage(settings.Language);
}

void TForm1::ChangeLanguage(int language) {
    const int offset = language == 2 ? EnglishIdOffset : 0;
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
        ApplyCaptions(this, std::begin(MainWindowCaptions), std::end(MainWindowCaptions), id, text);
    }
    dialogTextsRead = true;
    UseQtTranslations(language == 2 ? QStringLiteral("en") : QStringLiteral("ru"));
    ApplyRulesDialogTexts();
    ApplyInterDialogTexts();
    Button5->setText(BetTagOf(Button5) == BetTag::Bet ? texts.BetCaption : texts.RaiseCaption);
    Button6->setText(BetTagOf(Button6) == BetTag::Check ? texts.CheckCaption : texts.CallCaption);
    if (!Label2->Caption().isEmpty()) {
        ShowCategory(*Label2, state.PlayerCode);
    }
    if (!Label1->Caption().isEmpty()) {
        ShowCategory(*Label1, state.ComputerCode);
    }
    const Speech shown = SpeechOf(*Label10);
    if (shown != Speech::None && !Label10->Caption().isEmpty()) {
        if (shown == Speech::Tie) {
            Label10->SetCaption(texts.TieText);
        } else {
            ShowSpeech(shown);
        }
    }
    ShowKeys();
    NameForScreenReaders();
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
    if (!InterDlg || !dialogTextsRead) {
        return;
    }
    for (int id = 52; id <= 65; ++id) {
        ApplyCaptions(InterDlg, std::begin(InterDialogCaptions), std::end(InterDialogCaptions), id,
                      dialogTexts[static_cast<std::size_t>(id)]);
    }
    SetDialogButtonTexts(*InterDlg, dialogTexts);
}
