#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

class QObject;

/// A text of the language that controls show as their caption: its id and the object names of the controls.
struct CaptionTarget {
    int Id;
    const char* Names; // object names, separated by spaces
};

/// The controls that show a text of the language as their caption, found once, when the controls are made,
/// so that a language switch sets each caption without looking anything up.
struct CaptionTable {
    std::vector<std::pair<int, QObject*>> Controls; // text id and control, in the order of the targets
    QStringList Unmatched;                          // names that no control, or more than one, answers to
};

/// The controls under the root (the root included) that the targets name, each name standing for exactly
/// one control; a name that matches none or several is left out of Controls and listed in Unmatched.
CaptionTable FindCaptionControls(QObject& root, std::span<const CaptionTarget> targets);
/// Puts a caption on whatever kind of control or menu item carries it: an action's or a button's text, a
/// menu's or a group's title, a label's text, a window's title.
void SetCaption(QObject& control, const QString& text);
