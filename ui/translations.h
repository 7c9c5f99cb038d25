// The window in its user's language: our own texts and Qt's (its dialogs'
// and standard buttons'), for the languages the program ships, English
// (the source texts) for any other.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace ui {

// The languages the window speaks besides English, as their files name them.
const QStringList& TranslatedLanguages();

// The first of languages (the user's, most preferred first: "de-DE",
// "pt-BR"...) that the window speaks, or "" for English: an English one
// first in the list, or none of ours, means English.
QString LanguageFor(const QStringList& languages);

// While it lives, the application speaks language ("" for English); and
// LanguageInUse() says so. One at a time.
class TTranslations {
public:
    explicit TTranslations(const QString& language);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

QString LanguageInUse();
// Its name in itself, for Help > About: "English", "Deutsch", "日本語".
QString LanguageName(const QString& language);

}  // namespace ui
