// What the page's layout promises, read from its sources: main.ts only wires
// the features together; the document is changed only through the session;
// and no table of the core is spelled out again in the page.
// Usage: ZEMBRIT_CORE=build-wasm/web node --test page_structure.test.cjs
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const ts = require("typescript");

const sources = path.join(__dirname, "../page/src");
const files = fs.readdirSync(sources).filter((name) => name.endsWith(".ts"));
const Read = (name) => fs.readFileSync(path.join(sources, name), "utf8");

// A source's string literals and numbers, comments left out.
function Literals(name) {
    const found = [];
    const scanner = ts.createScanner(ts.ScriptTarget.Latest, true, ts.LanguageVariant.Standard, Read(name));
    for (let token = scanner.scan(); token !== ts.SyntaxKind.EndOfFileToken; token = scanner.scan()) {
        if (token === ts.SyntaxKind.StringLiteral || token === ts.SyntaxKind.NoSubstitutionTemplateLiteral) found.push(scanner.getTokenValue());
        if (token === ts.SyntaxKind.NumericLiteral) found.push(Number(scanner.getTokenValue()));
    }
    return found;
}

test("main.ts wires the features together and refreshes nothing by hand", () => {
    const main = Read("main.ts");
    assert.ok(main.split("\n").length <= 120, `main.ts has ${main.split("\n").length} lines`);
    for (const name of files) assert.doesNotMatch(Read(name), /\bRefresh\(/, name);
});

test("only the session holds the core's document", () => {
    for (const name of files.filter((file) => !["core.ts", "session.ts"].includes(file))) {
        assert.doesNotMatch(Read(name), /\bCoreDocument\b/, name);
        if (name !== "main.ts") assert.doesNotMatch(Read(name), /\.Document\(\)/, name);
    }
    assert.match(Read("main.ts"), /new TSession\(new core\.Document\(\)/);
});

test("no table of the core is spelled out in the page", async () => {
    const create = require(path.resolve(process.env.ZEMBRIT_CORE, "zembrit_core.js"));
    const core = await create({ wasmBinary: fs.readFileSync(path.resolve(process.env.ZEMBRIT_CORE, "zembrit_core.wasm")) });
    const tables = core.tables();
    const texts = new Set([
        ...tables.teams.flatMap((team) => [team.name.s, team.portraits, team.colour]),
        ...tables.columns.flatMap((column) => [column.field, column.name.s]),
    ]);
    const numbers = new Set([tables.maxRomSize, tables.keptBackups,
        ...Object.values(tables.adjust).flatMap((range) => [range.minimum, range.maximum]).filter((n) => Math.abs(n) > 1),
        ...tables.columns.map((column) => column.maximum)]);
    // Numbers that only happen to equal one of the core's: milliseconds in a second.
    const unrelated = new Map([["backups.ts", [1000]]]);
    for (const name of files) {
        for (const literal of Literals(name)) {
            if (unrelated.get(name)?.includes(literal)) continue;
            assert.ok(!texts.has(literal) && !numbers.has(literal), `${name} spells out the core's ${JSON.stringify(literal)}`);
        }
    }
});
