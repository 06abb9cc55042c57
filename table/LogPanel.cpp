/*
 * Wraps a read-only text field and two buttons in a dock widget, and brings the view to its newest
 * line whenever lines arrive. The constructor leaves the title and the captions empty, so SetTexts
 * belongs before the first showing and again after a change of language. Copying is done here; a
 * click on the save button and the closing of the panel only go out as signals, for the owner to
 * act on.
 */
#include "LogPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

LogPanel::LogPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("LogPanel"));
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(2, 2, 2, 2);
    lines = new QPlainTextEdit(content);
    lines->setObjectName(QStringLiteral("LogLines"));
    lines->setReadOnly(true);
    lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Each appended line is a block: with 5000 held, one more pushes out the first. Text, and a
    // copy made without a selection, therefore reach back no further than that.
    lines->setMaximumBlockCount(LineLimit);
    column->addWidget(lines, 1);
    auto* buttons = new QHBoxLayout;
    saveAsButton = new QPushButton(content);
    saveAsButton->setObjectName(QStringLiteral("LogSaveAs"));
    copyButton = new QPushButton(content);
    copyButton->setObjectName(QStringLiteral("LogCopy"));
    buttons->addWidget(saveAsButton);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);
    column->addLayout(buttons);
    setWidget(content);
    connect(saveAsButton, &QPushButton::clicked, this, &LogPanel::SaveAsClicked);
    connect(copyButton, &QPushButton::clicked, this, &LogPanel::CopyText);
}

void LogPanel::SetTexts(const QString& title, const QString& saveAsCaption, const QString& copyCaption) {
    setWindowTitle(title);
    lines->setAccessibleName(title);
    saveAsButton->setText(saveAsCaption);
    copyButton->setText(copyCaption);
}

void LogPanel::ShowLines(const QStringList& shown) {
    lines->setPlainText(shown.join(QLatin1Char('\n')));
    lines->verticalScrollBar()->setValue(lines->verticalScrollBar()->maximum());
}

void LogPanel::AddLines(const QStringList& added) {
    for (const QString& line : added) {
        lines->appendPlainText(line);
    }
    // appendPlainText follows the end only if the view was already there; setting the bar also
    // brings back a reader who had scrolled up.
    lines->verticalScrollBar()->setValue(lines->verticalScrollBar()->maximum());
}

QString LogPanel::Text() const {
    return lines->toPlainText();
}

void LogPanel::CopyText() {
    const QString selected = lines->textCursor().selectedText();
    // A selection across lines holds the paragraph separator where each line ends.
    QApplication::clipboard()->setText(
        selected.isEmpty() ? Text()
                           : QString(selected).replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void LogPanel::closeEvent(QCloseEvent* event) {
    // The base class handles the event before Closed goes out. A close() from code raises the
    // signal as well, while hide() does not.
    QDockWidget::closeEvent(event);
    emit Closed();
}
