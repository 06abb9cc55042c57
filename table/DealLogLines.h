#pragma once

#include "DealRecord.h"
#include "LangTexts.h"

#include <QString>
#include <QStringList>
#include <array>

// The words of the log of deals in one language (ids 440..458), each "%s" taking a side's name, a sum or
// cards in the order the text says.
struct LogTexts {
    QString PlayerName, ComputerName;
    QString DealLine, DealtLine;
    QString BetLine, RaiseLine, CallLine, CheckLine, FoldLine;
    QString DrawLine, DrawCountLine;
    QString ShowdownLine, ShowsLine, TakesLine, CarriedOverLine;
    QString Title, SaveAsCaption, CopyCaption, UnfinishedLine;
};

/// The log's words from the texts of a language by their ids.
LogTexts LogTextsFrom(const std::array<QString, LanguageTextCount + 1>& byId);

/// The lines that tell a deal so far, in the language of the texts: the deal and its ante, the player's
/// cards, each move with the bank after it, the draw, the showdown with both hands by card and by name, and
/// who took what. The computer's cards only at the showdown.
QStringList DealLogLines(const engine::DealRecord& record, const LogTexts& words, const LangTexts& texts);
