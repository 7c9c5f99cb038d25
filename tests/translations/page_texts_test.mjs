// Every text the page asks the catalogues for is one lupdate is given
// (web/tools/page-texts.mjs reads them out of the TypeScript), so a text
// missing from a catalogue, or one the window rewords, fails
// translations_up_to_date or translations_test. Only these few places hand
// on a text the script cannot read; each gets its texts from a table that
// is read: the core's messages (the steps' names among them), the page's
// own texts, and the commands' captions.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

test("the page's texts are all read out of its sources, but for the places that hand one on", () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-page-texts-"));
    try {
        const out = path.join(folder, "asked.cpp");
        const unread = execFileSync(process.execPath, [path.join(project, "web/tools/page-texts.mjs"), path.join(project, "web/page/src"), out],
            { encoding: "utf8" }).trim().split("\n").map((line) => line.replace(/:\d+:/, ":"));
        assert.deepEqual(unread, [
            'browser_errors.ts: tr("Web", reason)',
            "catalogue.ts: tr(message.c, message.s)",
            "commands.ts: tr(caption.context, caption.source)",
        ]);
        const asked = fs.readFileSync(out, "utf8");
        // A literal call, a file's constant, a row of a table and a plural.
        for (const mark of ['QT_TRANSLATE_NOOP("Questions", "Save Without Backup")', 'QT_TRANSLATE_NOOP("ui::TApplyPatchesDialog", "&Apply…")',
            'QT_TRANSLATE_NOOP("TMainForm", "Roster &Overview")', 'QT_TRANSLATE_N_NOOP("ui::TTablesFeature", "%n records imported, %1 of them changed.")']) {
            assert.ok(asked.includes(mark), mark);
        }
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});

// "Context\u0000Source" of each text a catalogue file lists.
function CatalogueTexts(file) {
    const unescape = (text) => text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, "&");
    const texts = new Set();
    for (const context of fs.readFileSync(file, "utf8").matchAll(/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/gs)) {
        for (const source of context[2].matchAll(/<source>(.*?)<\/source>/gs)) texts.add(`${unescape(context[1])}\u0000${unescape(source[1])}`);
    }
    return texts;
}

test("every text the page shares with the window is one the window still asks for, so a reworded one fails here", () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-shared-texts-"));
    try {
        const asked = path.join(folder, "asked.cpp");
        execFileSync(process.execPath, [path.join(project, "web/tools/page-texts.mjs"), path.join(project, "web/page/src"), asked]);
        const page = [...fs.readFileSync(asked, "utf8").matchAll(/QT_TRANSLATE_N?_?NOOP\((".*?(?<!\\)"), (".*?(?<!\\)")\);/g)]
            .map((m) => [JSON.parse(m[1]), JSON.parse(m[2])]).filter(([context]) => context !== "Web");
        // The window's texts alone: the sources a user reads translated, without the page.
        const sources = path.join(folder, "sources");
        fs.writeFileSync(sources, execFileSync("bash", [path.join(project, "tools/translated-sources.sh")], { encoding: "utf8" }));
        const lupdate = fs.existsSync("/usr/lib/qt6/bin/lupdate") ? "/usr/lib/qt6/bin/lupdate" : "lupdate";
        const window = path.join(folder, "window.ts");
        execFileSync(lupdate, ["-silent", "-I", ".", "-locations", "none", "-extensions", "cpp,h,ui",
            "-tr-function-alias", "QT_TRANSLATE_NOOP+=ZEMBRIT_TEXT", `@${sources}`, "-ts", window], { cwd: project });
        const texts = CatalogueTexts(window);
        assert.ok(page.length > 50, `the page shares ${page.length} texts`);
        const stale = page.filter(([context, source]) => !texts.has(`${context}\u0000${source}`)).map(([context, source]) => `${context}: ${source}`);
        assert.deepEqual(stale, []);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});
