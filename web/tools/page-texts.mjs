// The texts the page's TypeScript asks the catalogues for, written out as
// the QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP marks of a C++ file that
// lupdate reads (it reads no TypeScript): each
// tr("Context", "Source"), trn(...) and Caption(...) whose arguments are
// string literals or a file's own string constants, and each row of a
// table of [id, "Context", "Source"]. A text the page shares with the
// window is then one entry; one the window rewords stays the page's own,
// unfinished, until it is translated (translations_test fails meanwhile).
// Plain node, no packages: tools/update-translations.sh runs it before the
// page's packages are installed.
// A call whose text the script cannot read (a variable's) is listed on
// standard output, "FILE:LINE: CALL", for a test to hold against the few
// places that pass a text along.
// Usage: node page-texts.mjs SOURCE_DIR OUT.cpp
import fs from "node:fs";
import path from "node:path";

const [source, out] = process.argv.slice(2);
if (!source || !out) {
    console.error("usage: node page-texts.mjs SOURCE_DIR OUT.cpp");
    process.exit(2);
}
// Any such call, read or not; a text of page_texts.js is read there.
const AnyCall = /\b(?:tr|trn|Caption)\(\s*([^,()]+?)\s*,\s*([^,()]+?)\s*[,)]/g;

// A double-quoted literal's text.
const Literal = String.raw`"(?:[^"\\\n]|\\.)*"`;
const Argument = String.raw`(${Literal}|[A-Za-z_][A-Za-z0-9_]*)`;
const Call = new RegExp(String.raw`\b(tr|trn|Caption)\(\s*${Argument}\s*,\s*${Argument}`, "g");
const Row = new RegExp(String.raw`\[\s*${Literal}\s*,\s*(${Literal})\s*,\s*(${Literal})\s*\]`, "g");
const Constant = new RegExp(String.raw`\bconst\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(${Literal})\s*;`, "g");

const texts = new Map();
for (const file of fs.readdirSync(source).filter((name) => name.endsWith(".ts")).sort()) {
    const code = fs.readFileSync(path.join(source, file), "utf8");
    const constants = new Map([...code.matchAll(Constant)].map((m) => [m[1], JSON.parse(m[2])]));
    const value = (argument) => (argument.startsWith('"') ? JSON.parse(argument) : constants.get(argument));
    // [context, text, whether it has plural forms (trn)]
    const found = [
        ...[...code.matchAll(Call)].map((m) => [value(m[2]), value(m[3]), m[1] === "trn"]),
        ...[...code.matchAll(Row)].map((m) => [JSON.parse(m[1]), JSON.parse(m[2]), false]),
    ];
    for (const [context, text, plural] of found) {
        if (typeof context === "string" && typeof text === "string") texts.set(`${context}\u0000${text}`, [context, text, plural]);
    }
    for (const m of code.matchAll(AnyCall)) {
        const readable = (argument) => argument.startsWith('"') || constants.has(argument);
        if ((readable(m[1]) && (readable(m[2]) || m[2].includes("PageTexts."))) || /:\s*string$/.test(m[1])) continue;
        const line = code.slice(0, m.index).split("\n").length;
        console.log(`${file}:${line}: ${m[0].replace(/\s+/g, " ")}`);
    }
}
const lines = [...texts.values()].map(([context, text, plural]) =>
    `${plural ? "QT_TRANSLATE_N_NOOP" : "QT_TRANSLATE_NOOP"}(${JSON.stringify(context)}, ${JSON.stringify(text)});`);
fs.mkdirSync(path.dirname(path.resolve(out)), { recursive: true });
fs.writeFileSync(out, `// Made by web/tools/page-texts.mjs from the page's sources.\nvoid PageTexts() {\n${lines.map((line) => `    ${line}`).join("\n")}\n}\n`);
