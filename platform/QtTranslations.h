#pragma once

class QString;

/// Puts Qt's own texts (the buttons of message boxes and questions, the colour and file choosers) into the
/// language of that code ("ru"), from the translations installed with Qt, in place of the language used so
/// far. Qt's texts are English to begin with: for "en", or a language Qt has no translation for, they are
/// English again.
void UseQtTranslations(const QString& language);
