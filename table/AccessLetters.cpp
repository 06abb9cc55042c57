// The menus reached from the keyboard: every menu and item has an access letter in each language, underlined
// where the menu shows it (Alt and the letter on the menu bar, the letter alone in an open menu), and F10 or
// Alt alone opens the menu bar. The letters are put into the captions after each language is read, so the
// string table keeps its texts as they are.
#include "Unit1.h"

#include "AccessibleControls.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {
struct AccessLetter {
    const char* Names; // the objects that carry the caption, by object name, separated by spaces
    char16_t Russian;
    char16_t English;
};

// No two items of one menu share a letter; the language items have the letter of their own script.
constexpr AccessLetter AccessLetters[] = {
    {"File1", u'Ф', u'F'},    {"N8", u'Н', u'N'},         {"N2", u'В', u'x'},
    {"Options1", u'Н', u'S'}, {"N3", u'П', u'G'},         {"N9", u'О', u'A'},
    {"N4", u'Ф', u'B'},       {"F0 N10", u'С', u'S'},     {"F1 N11", u'1', u'1'},
    {"F2 N21", u'2', u'2'},   {"F3 N31", u'3', u'3'},     {"F4 N41", u'4', u'4'},
    {"F5 N51", u'5', u'5'},   {"F6 N61", u'6', u'6'},     {"F7 N71", u'7', u'7'},
    {"F8 N12", u'Г', u'G'},   {"F9 N13", u'Р', u'R'},     {"Language1", u'Я', u'L'},
    {"L1", u'Р', u'Р'},       {"L2", u'E', u'E'},         {"FitCards1", u'К', u'C'},
    {"N6", u'С', u'H'},       {"RecordItem", u'С', u'R'}, {"N5", u'О', u'A'},
    {"Exit1", u'В', u'E'},    {"FullScreen", u'В', u'F'}, {"Speed", u'С', u'S'},
    {"Pace0", u'О', u'N'},    {"Pace1", u'Б', u'F'},      {"Pace2", u'М', u'I'},
    {"KeepGame", u'И', u'K'}, {"HowToPlay", u'К', u'P'},  {"DealLog1", u'Ж', u'D'},
    {"Sound1", u'З', u'u'},   {"GameChart1", u'Г', u'G'}, {"Rival", u'П', u'O'},
    {"Rival0", u'О', u'C'},   {"Rival1", u'С', u'S'},     {"HintItem", u'д', u'H'},
};

// The action whose text a caption is: an item's own, or the one that stands for a menu in its parent.
QAction* CaptionAction(QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return menu->menuAction();
    }
    return qobject_cast<QAction*>(object);
}
} // namespace

QString TForm1::WithAccessLetter(const QString& caption, QChar letter) {
    QString text = caption;
    text.remove(QLatin1Char('&'));
    const qsizetype at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        text.insert(at, QLatin1Char('&'));
    }
    return text;
}

QString TForm1::SpokenMenuItem(const QAction& item) {
    QString spoken = QString(item.text()).remove(QLatin1Char('&'));
    if (spoken.endsWith(QStringLiteral("..."))) {
        spoken.chop(3);
    }
    if (!item.shortcut().isEmpty()) {
        spoken += QLatin1Char(' ') + item.shortcut().toString(QKeySequence::NativeText);
    }
    return spoken;
}

void TForm1::ShowAccessLetters() {
    for (const AccessLetter& entry : AccessLetters) {
        const QChar letter(settings.Language == Language::English ? entry.English : entry.Russian);
        for (const QString& name : QString::fromLatin1(entry.Names).split(QLatin1Char(' '))) {
            for (QObject* object : findChildren<QObject*>(name)) {
                if (QAction* action = CaptionAction(object)) {
                    action->setText(WithAccessLetter(action->text(), letter));
                }
            }
        }
    }
    // The items of the menu bar's menus and their submenus are heard without the dots of an item that opens
    // a dialog, with their keys (F1, F2, F11), checked or not where they can be, and an item that opens a
    // submenu as one.
    for (QAction* menuItem : menuBar()->actions()) {
        if (menuItem->menu()) {
            NameMenuItems(*menuItem->menu());
        }
    }
}

void TForm1::NameMenuItems(QMenu& menu) {
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            continue;
        }
        if (item->menu()) {
            SetSpokenName(item, SpokenMenuItem(*item) + QLatin1Char(' ') + texts.SubmenuText);
            NameMenuItems(*item->menu());
        } else {
            SetSpokenName(item, SpokenMenuItem(*item));
        }
    }
}

bool TForm1::MenuBarKey(QKeyEvent* event) {
    // Alt alone opens the menu bar only where the style does not do it already.
    const bool altOpens = !style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, this);
    if (event->type() == QEvent::KeyPress) {
        altAlone = altOpens && event->key() == Qt::Key_Alt && !event->isAutoRepeat();
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
            OpenMenuBar();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease && event->key() == Qt::Key_Alt && altAlone) {
        altAlone = false;
        OpenMenuBar();
        return true;
    }
    return false;
}

void TForm1::OpenMenuBar() {
    QMenuBar* bar = menuBar();
    if (!bar->actions().isEmpty()) {
        bar->setFocus(Qt::ShortcutFocusReason);
        bar->setActiveAction(bar->actions().first());
    }
}
