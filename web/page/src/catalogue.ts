// The page's texts in its reader's language, from the same catalogues as the
// window's (translations/*.ts, turned into i18n/LANGUAGE.json at build time):
// texts are looked up by context and English source, as Qt looks them up.
export type MessageTree = { c: string; s: string; v: MessageTree[] } | { t: string } | { q: MessageTree[] };

type Catalogue = Record<string, Record<string, string | string[]>>;

export const Languages: ReadonlyArray<{ code: string; name: string }> = [
    { code: "en", name: "English" },
    { code: "es", name: "Español" },
    { code: "pt_BR", name: "Português (Brasil)" },
    { code: "fr", name: "Français" },
    { code: "de", name: "Deutsch" },
    { code: "ja", name: "日本語" },
];

let catalogue: Catalogue = {};
let language = "en";

export function LanguageInUse(): string {
    return language;
}

// The language the reader's browser asks for first among ours.
export function PreferredLanguage(asked: readonly string[]): string {
    for (const tag of asked) {
        const lower = tag.toLowerCase();
        const exact = Languages.find((l) => l.code.toLowerCase().replace("_", "-") === lower);
        if (exact) return exact.code;
        const base = Languages.find((l) => l.code.split("_")[0] === lower.split("-")[0]);
        if (base) return base.code;
    }
    return "en";
}

export async function UseLanguage(code: string): Promise<void> {
    if (!Languages.some((l) => l.code === code)) code = "en";
    if (code === "en") {
        catalogue = {};
    } else {
        const response = await fetch(`i18n/${code}.json`);
        if (!response.ok) throw new DOMException(`HTTP ${response.status}`, `HTTP ${response.status}`);
        catalogue = (await response.json()) as Catalogue;
    }
    language = code;
    document.documentElement.lang = code.replace("_", "-");
}

export function tr(context: string, source: string): string {
    const text = catalogue[context]?.[source];
    return (Array.isArray(text) ? text[0] : text) || source;
}

// A text with a count (%n): the form the language uses for n, in Qt's order
// of forms (singular, then plural; Japanese has one; French counts 0 as one).
export function trn(context: string, source: string, n: number): string {
    const text = catalogue[context]?.[source];
    let pattern: string;
    if (Array.isArray(text) && text.length > 0) {
        const singular = language === "fr" ? n <= 1 : n === 1;
        pattern = text[Math.min(singular ? 0 : 1, text.length - 1)];
    } else {
        pattern = (typeof text === "string" && text) || source;
    }
    return pattern.replace(/%n/g, String(n));
}

// Each %1..%9 replaced by its value in one pass, so that a value holding
// "%1" itself stays as it is.
export function Fill(pattern: string, values: readonly (string | number)[]): string {
    return pattern.replace(/%([1-9])/g, (whole, digit: string) => {
        const index = Number(digit) - 1;
        return index < values.length ? String(values[index]) : whole;
    });
}

// Letters written right to left, and the marks that reorder text.
const Reordering = /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF\u200E\u200F\u202A-\u202E\u2066-\u2069]|[\u{10800}-\u{10FFF}\u{1E800}-\u{1EFFF}]/u;

// A name from outside (a file's) inside a sentence, isolated where it could
// reorder the text around it: a right-to-left letter or a mark such as
// U+202E would otherwise turn the rest of the sentence around. Isolate
// marks of its own, which could end the isolation early, are left out;
// they show nothing anyway.
export function Named(name: string): string {
    if (!Reordering.test(name)) return name;
    return `\u2068${name.replace(/[\u2066-\u2069]/g, "")}\u2069`;
}

export function Translated(message: MessageTree): string {
    // A value shown as it is may be a name from outside.
    if ("t" in message) return Named(message.t);
    if ("q" in message) return message.q.map(Translated).join("");
    return Fill(tr(message.c, message.s), message.v.map(Translated));
}

// A menu text as a button's: without its mnemonic ("&Undo", "元に戻す(&U)")
// or the ellipsis of a command that opens a dialog.
export function ButtonText(text: string): string {
    return text.replace(/\(&.\)/, "").replace(/&(.)/g, "$1").replace(/…$/, "").trim();
}
