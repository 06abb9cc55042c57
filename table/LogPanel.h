#pragma once

#include <QDockWidget>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The log of deals beside the table: the deals of this run as lines of text, the current one growing at
// the bottom, read-only and selectable, with a button that saves the history and one that copies the text.
class LogPanel : public QDockWidget {
    Q_OBJECT
public:
    /// The most lines the panel holds: the oldest go first.
    static constexpr int LineLimit = 5000;

    explicit LogPanel(QWidget* parent = nullptr);

    /// The title (also the text's name for a screen reader) and the buttons' captions.
    void SetTexts(const QString& title, const QString& saveAsCaption, const QString& copyCaption);
    /// The whole text anew, scrolled to its end.
    void ShowLines(const QStringList& lines);
    /// Lines added at the end, scrolled to them.
    void AddLines(const QStringList& lines);
    /// Everything the panel shows.
    QString Text() const;
    /// Puts the selected text on the clipboard, or all of it when nothing is selected.
    void CopyText();
    /// The text that takes the focus when the panel is reached.
    QPlainTextEdit* Lines() const { return lines; }

signals:
    void SaveAsClicked();
    /// The player closed the panel by its own button.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* lines = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* copyButton = nullptr;
};
