// The page's language: the one chosen last in this browser, else the
// browser's preferred one the catalogues have, else English; chosen again
// from the menu, which tells every view to name itself anew.
import { Fill, LanguageInUse, Languages, PreferredLanguage, tr, UseLanguage } from "./catalogue";
import { Element, SetText } from "./elements";
import { ErrorText, Guarded } from "./errors";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";

const LanguageKey = "zembrit-editor.language";

export async function ChooseLanguage(session: TSession): Promise<void> {
    const languages = Element<HTMLSelectElement>("language");
    for (const language of Languages) {
        const option = document.createElement("option");
        option.value = language.code;
        option.textContent = language.name;
        option.lang = language.code.replace("_", "-");
        languages.append(option);
    }
    const Named = () => {
        languages.value = LanguageInUse();
        SetText("language-label", tr("Web", PageTexts.language));
        session.Changed("language");
    };
    languages.addEventListener("change", Guarded(async () => {
        const asked = languages.value;
        try {
            await UseLanguage(asked);
        } catch (error) {
            // The page stays in the language it is in, and the menu says so.
            languages.value = LanguageInUse();
            const name = Languages.find((l) => l.code === asked)?.name ?? asked;
            throw new Error(Fill(tr("Web", PageTexts.languageNotLoaded), [name, ErrorText(error)]));
        }
        try {
            localStorage.setItem(LanguageKey, LanguageInUse());
        } catch {
            // A browser that keeps nothing chooses again at the next visit.
        }
        Named();
    }));
    let saved: string | null = null;
    try {
        saved = localStorage.getItem(LanguageKey);
    } catch {
        saved = null;
    }
    await UseLanguage(saved ?? PreferredLanguage(navigator.languages)).catch(() => UseLanguage("en"));
    Named();
}
