// Builds the page into a static site that any web server can serve from
// any folder: the bundled script, the core's module, the portraits, the
// icons, one catalogue per language made from translations/*.ts, the
// manifest and the service worker that keeps all of it for offline use.
//
// Usage: node build-page.mjs --module DIR --icons DIR --out DIR
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build, transform } from "esbuild";
import { XMLParser } from "fast-xml-parser";

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.resolve(here, "..");
const project = path.resolve(web, "..");

function Option(name) {
    const at = process.argv.indexOf(`--${name}`);
    if (at < 0 || at + 1 >= process.argv.length) {
        console.error(`usage: node build-page.mjs --module DIR --icons DIR --out DIR (missing --${name})`);
        process.exit(2);
    }
    return path.resolve(process.argv[at + 1]);
}

const moduleDir = Option("module");
const iconsDir = Option("icons");
const out = Option("out");
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

await build({
    entryPoints: [path.join(web, "page/src/main.ts")],
    bundle: true,
    minify: true,
    format: "esm",
    target: "es2020",
    outfile: path.join(out, "main.js"),
    logLevel: "warning",
});
// Apply Patches' worker: a classic script, since it takes the core's glue
// with importScripts, as every browser's worker can.
await build({
    entryPoints: [path.join(web, "page/worker/patch_stack_worker.ts")],
    bundle: true,
    minify: true,
    format: "iife",
    target: "es2020",
    outfile: path.join(out, "patch_stack_worker.js"),
    logLevel: "warning",
});
for (const file of ["index.html", "style.css"]) {
    fs.copyFileSync(path.join(web, "page", file), path.join(out, file));
}
fs.copyFileSync(path.join(moduleDir, "zembrit_core.wasm"), path.join(out, "zembrit_core.wasm"));
// emscripten leaves its glue unminified without the Closure Compiler, which
// Debian does not package: esbuild minifies it, keeping its global name.
const glue = await transform(fs.readFileSync(path.join(moduleDir, "zembrit_core.js"), "utf8"), { minify: true, target: "es2020" });
fs.writeFileSync(path.join(out, "zembrit_core.js"), glue.code);
fs.cpSync(path.join(project, "img"), path.join(out, "img"), { recursive: true });
fs.mkdirSync(path.join(out, "icons"));
for (const size of [48, 256]) {
    fs.copyFileSync(path.join(iconsDir, `hicolor/${size}x${size}/apps/zembrit-editor.png`), path.join(out, `icons/icon-${size}.png`));
}

// The catalogues: context -> English source -> translation, finished ones only.
fs.mkdirSync(path.join(out, "i18n"));
// Numeric references too: the catalogues write a no-break space as &#xa0;.
const parser = new XMLParser({ ignoreAttributes: false, htmlEntities: true, isArray: (name) => name === "context" || name === "message" || name === "numerusform" });
const translations = path.join(project, "translations");
for (const file of fs.readdirSync(translations).filter((f) => /^zembrit_editor_.+\.ts$/.test(f))) {
    const language = file.replace(/^zembrit_editor_(.+)\.ts$/, "$1");
    const parsed = parser.parse(fs.readFileSync(path.join(translations, file), "utf8"));
    const catalogue = {};
    for (const context of parsed.TS.context) {
        const texts = (catalogue[context.name] ??= {});
        for (const message of context.message ?? []) {
            const translation = message.translation;
            const unfinished = typeof translation === "object" && translation?.["@_type"] === "unfinished";
            // A text that counts has its forms in the language's order (Qt's).
            const forms = typeof translation === "object" ? translation?.numerusform : undefined;
            const text = forms ? forms.map(String) : typeof translation === "string" ? translation : translation?.["#text"];
            if (text && text.length !== 0 && !unfinished) texts[String(message.source)] = text;
        }
    }
    fs.writeFileSync(path.join(out, `i18n/${language}.json`), JSON.stringify(catalogue));
}

fs.writeFileSync(path.join(out, "manifest.webmanifest"), JSON.stringify({
    name: "Zembrit Editor",
    short_name: "Zembrit",
    description: "Edits the fighters' stats in the ROM of a NES fighting game.",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: "#f4f4f2",
    theme_color: "#1d4f91",
    icons: [
        { src: "icons/icon-48.png", sizes: "48x48", type: "image/png" },
        { src: "icons/icon-256.png", sizes: "256x256", type: "image/png", purpose: "any" },
    ],
}, null, 2));

// Every file the page needs, named relative to the site (the catalogues are
// kept as they are first used), and a version that changes with any of
// them, so that a new build replaces the old cache.
function FilesBelow(folder, prefix = "") {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory() ? FilesBelow(path.join(folder, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`]);
}
const files = FilesBelow(out).sort();
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(out, file)));
const worker = fs.readFileSync(path.join(web, "page/sw.js"), "utf8")
    .replace('"@VERSION@"', JSON.stringify(hash.digest("hex").slice(0, 16)))
    .replace('["@FILES@"]', JSON.stringify(["./", ...files.filter((file) => !file.startsWith("i18n/"))]));
fs.writeFileSync(path.join(out, "sw.js"), worker);
console.log(`built the page into ${out}`);
