// The log of deals: every deal of this run told as it is played, in a panel beside the table that the
// Settings menu shows and hides, and kept in the history file beside the settings at the end of each deal.
// It follows the rules of the deal through the handlers' steps, never the widgets, and holds only what the
// table showed: the computer's cards from a showdown alone.
#include "Unit1.h"

#include "Announcer.h"
#include "Btn3d.h"
#include "HandHistory.h"
#include "Host.h"
#include "LogPanel.h"
#include "Place.h"
#include "ResourceLibrary.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStyle>

namespace {
// The deals of this run the panel keeps, and its width until the player gives it one.
constexpr std::size_t LoggedDealLimit = 200;
constexpr int DefaultLogWidth = 280;

QString HistoryPath() {
    return QDir::current().filePath(QStringLiteral("history.txt"));
}
} // namespace

void TForm1::CreateLogItem(QMenu* options) {
    LogItem = AddItem(options, "DealLog1", QStringLiteral("Log of deals"));
    LogItem->setCheckable(true);
    LogItem->setShortcut(Qt::Key_F6);
    connect(LogItem, &QAction::triggered, this, [this](bool shown) { ShowLogPanel(shown, true); });
}

int TForm1::LogPanelExtent() const {
    return LogPanel1 && LogPanel1->isVisibleTo(this)
               ? LogPanel1->width() +
                     style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this)
               : 0;
}

void TForm1::ShowLogPanel(bool shown, bool focus) {
    LogItem->setChecked(shown);
    if (!LogPanel1) {
        if (!shown) {
            return;
        }
        LogPanel1 = new LogPanel(this);
        LogPanel1->hide();
        addDockWidget(Qt::RightDockWidgetArea, LogPanel1);
        LogPanel1->SetTexts(logWords.Title, logWords.SaveAsCaption, logWords.CopyCaption);
        LogPanel1->ShowLines(LoggedLines());
        connect(LogPanel1, &LogPanel::SaveAsClicked, this, &TForm1::SaveLogAs);
        connect(LogPanel1, &LogPanel::Closed, this, [this] { ShowLogPanel(false, false); });
    }
    if (shown == LogPanel1->isVisibleTo(this)) {
        return;
    }
    // The table keeps its size: a window of its own size grows by the panel and shrinks back, one that fills
    // the screen gives the panel room from the table.
    const int width = std::max(settings.LogWidth > 0 ? settings.LogWidth : DefaultLogWidth,
                               LogPanel1->minimumSizeHint().width());
    const int extent = shown
                           ? width + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this)
                           : -LogPanelExtent();
    if (!shown) {
        settings.LogWidth = LogPanel1->width();
    }
    LogPanel1->setVisible(shown);
    if (isFullScreen()) {
        boundsBeforeFullScreen.setWidth(boundsBeforeFullScreen.width() + extent);
    } else if (!isMaximized()) {
        resize(this->width() + extent, height());
    }
    if (shown) {
        resizeDocks({LogPanel1}, {width}, Qt::Horizontal);
        if (focus) {
            LogPanel1->Lines()->setFocus(Qt::ShortcutFocusReason);
        }
    } else if (TBtn3d* target = DefaultButton(); target && focus) {
        target->setFocus(Qt::ShortcutFocusReason);
    }
    settings.LogShown = shown;
}

void TForm1::ShowLogTexts() {
    logWords = LogTextsFrom(dialogTexts);
    if (LogPanel1) {
        LogPanel1->SetTexts(logWords.Title, logWords.SaveAsCaption, logWords.CopyCaption);
        LogPanel1->ShowLines(LoggedLines());
    }
    linesShown = loggedDeals.empty() ? 0 : DealLogLines(loggedDeals.back(), logWords, texts).size();
}

QStringList TForm1::LoggedLines() const {
    QStringList lines;
    for (const engine::DealRecord& record : loggedDeals) {
        lines << DealLogLines(record, logWords, texts);
    }
    return lines;
}

void TForm1::LogNewGame() {
    if (!loggedDeals.empty() && loggedDeals.back().End == engine::DealEnd::Open) {
        engine::AbandonDeal(loggedDeals.back());
        LogChanged();
    }
    dealsInGame = 0;
    gameStartedAt = QDateTime::currentDateTime();
}

void TForm1::LogDealStarted(std::int32_t ante) {
    loggedDeals.push_back(engine::BeginDealRecord(++dealsInGame, state, ante, state.PlayerHand));
    if (loggedDeals.size() > LoggedDealLimit) {
        loggedDeals.pop_front();
    }
    dealtAt = QDateTime::currentDateTime();
    linesShown = 0;
    dealKept = false;
    LogChanged();
}

void TForm1::LogMove(engine::Side mover, engine::BetAction move, const engine::MoveAnswer& answer) {
    if (!loggedDeals.empty() && answer.Next != engine::AfterMove::Ignored) {
        engine::RecordMove(loggedDeals.back(), mover, move, answer, state);
        LogChanged();
    }
}

void TForm1::LogDraw(const engine::Hand& computerBefore, const engine::Hand& playerBefore) {
    if (!loggedDeals.empty()) {
        engine::RecordDraw(loggedDeals.back(), computerBefore, state.ComputerHand, playerBefore,
                           state.PlayerHand);
        LogChanged();
    }
}

void TForm1::LogShowdown(engine::ShowdownResult result) {
    if (!loggedDeals.empty()) {
        engine::RecordShowdown(loggedDeals.back(), state.PlayerHand, state.ComputerHand, state.PlayerCode,
                               state.ComputerCode, result, state);
        LogChanged();
    }
}

void TForm1::LogChanged() {
    const engine::DealRecord& current = loggedDeals.back();
    const QStringList lines = DealLogLines(current, logWords, texts);
    const QStringList added = lines.mid(linesShown);
    linesShown = lines.size();
    if (LogPanel1) {
        LogPanel1->AddLines(added);
        if (LogPanel1->isVisibleTo(this)) {
            for (const QString& line : added) {
                Announcer1->Say(line);
            }
        }
    }
    if (current.Finished() && !dealKept) {
        dealKept = true;
        // A history that cannot be written costs the game nothing: the deal is kept for Save as.
        History().Append(HistoryEntry(current, {gameStartedAt, dealtAt, settings.Jokers}, EnglishTexts()));
    }
}

HistoryFile& TForm1::History() {
    if (!history) {
        history = std::make_unique<HistoryFile>(HistoryPath());
    }
    return *history;
}

const LangTexts& TForm1::EnglishTexts() {
    if (!englishTexts) {
        englishTexts = std::make_unique<LangTexts>();
        if (const std::unique_ptr<ResourceLibrary> library =
                ResourceLibrary::Open(QStringLiteral("langlib.dll"))) {
            for (int id = 1; id <= LanguageTextCount; ++id) {
                if (IsLanguageTextId(id)) {
                    KeepText(*englishTexts, id,
                             CutText(library->LoadString(id + EnglishIdOffset), TextLength));
                }
            }
        }
    }
    return *englishTexts;
}

void TForm1::SaveLogAs() {
    auto* chooser = new QFileDialog(this, logWords.SaveAsCaption,
                                    QDir::current().filePath(QStringLiteral("history.txt")));
    chooser->setObjectName(QStringLiteral("LogSaveDialog"));
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& path) {
        QSaveFile file(path);
        const bool written =
            file.open(QIODevice::WriteOnly) && file.write(History().Text().toUtf8()) >= 0 && file.commit();
        if (!written) {
            CurrentHost().ShowMessage(FillIn(texts.WriteFailedText, QDir::toNativeSeparators(path)));
        }
    });
    chooser->open();
}
