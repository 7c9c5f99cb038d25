#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {
namespace {

QString languageInUse;

struct TLanguage {
    const char* code;  // as the translation files name it
    // As the language names itself in a list of languages; Qt's locale
    // names add the country ("español de España").
    const char16_t* ownName;
};

constexpr TLanguage Languages[] = {
    {"es", u"Español"}, {"pt_BR", u"Português (Brasil)"}, {"fr", u"Français"}, {"de", u"Deutsch"}, {"ja", u"日本語"},
};

// Qt's own texts: beside the program (the Windows packages ship them
// there), else where this Qt keeps its translations (Debian's
// qt6-translations-l10n).
QStringList QtTranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

}  // namespace

const QStringList& TranslatedLanguages() {
    static const QStringList languages = [] {
        QStringList codes;
        for (const TLanguage& language : Languages) codes << QLatin1String(language.code);
        return codes;
    }();
    return languages;
}

QString LanguageFor(const QStringList& languages) {
    for (QString language : languages) {
        language.replace(u'-', u'_');
        const QString base = language.section(u'_', 0, 0).toLower();
        if (base == QLatin1String("en")) {
            return QString();
        }
        for (const QString& ours : TranslatedLanguages()) {
            // Portuguese is Brazil's only; every other is the language as a whole.
            const bool matches = ours.contains(u'_') ? language.compare(ours, Qt::CaseInsensitive) == 0
                                                     : base == ours;
            if (matches) {
                return ours;
            }
        }
    }
    return QString();
}

TTranslations::TTranslations(const QString& language) {
    languageInUse = language;
    if (language.isEmpty()) {
        return;
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/translations/zembrit_editor_") + language)) {
        QCoreApplication::installTranslator(own.get());
        translators_.push_back(std::move(own));
    }
    for (const QString& folder : QtTranslationFolders()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(qt.get());
            translators_.push_back(std::move(qt));
            break;
        }
    }
}

TTranslations::~TTranslations() {
    for (const auto& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    languageInUse.clear();
}

QString LanguageInUse() {
    return languageInUse;
}

QString LanguageName(const QString& language) {
    for (const TLanguage& ours : Languages) {
        if (language == QLatin1String(ours.code)) return QString::fromUtf16(ours.ownName);
    }
    return QStringLiteral("English");
}

}  // namespace ui
