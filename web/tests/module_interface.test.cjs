// The page's declaration of the module (page/src/core.ts) against the
// module itself: every function the bindings export is declared, with as
// many parameters as it takes, and every one declared exists; no result
// or input is left as `unknown` or a bare `object`, which would let a
// misspelt field through unchecked.
// Usage: ZEMBRIT_CORE=build-wasm/web node --test module_interface.test.cjs
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const ts = require("typescript");

const moduleDir = process.env.ZEMBRIT_CORE;
if (!moduleDir) throw new Error("set ZEMBRIT_CORE");
const declaration = path.join(__dirname, "../page/src/core.ts");

// Each member of the named interface: its parameters' count and its text.
function Declared(name) {
    const source = ts.createSourceFile(declaration, fs.readFileSync(declaration, "utf8"), ts.ScriptTarget.Latest, true);
    const found = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === name);
    assert.ok(found, `core.ts declares ${name}`);
    return new Map(found.members.map((member) => [member.name.getText(source), {
        parameters: member.parameters ? member.parameters.length : null,
        text: member.getText(source),
    }]));
}

// How many arguments an embind method expects, from its refusal of none.
function ExpectedArguments(object, name) {
    try {
        object[name]();
    } catch (error) {
        const said = /expected (\d+) args?/.exec(String(error && error.message));
        if (said) return Number(said[1]);
    }
    return 0;
}

let core;
test.before(async () => {
    const create = require(path.resolve(moduleDir, "zembrit_core.js"));
    core = await create({ wasmBinary: fs.readFileSync(path.resolve(moduleDir, "zembrit_core.wasm")) });
});

test("every function the module exports is declared with its parameters, and none is declared that it lacks", () => {
    const declared = Declared("Core");
    // embind marks the functions it exposes with their argument count.
    const exported = Object.keys(core).filter((key) => typeof core[key] === "function" && core[key].argCount !== undefined);
    assert.deepEqual([...declared.keys()].filter((name) => name !== "Document").sort(), exported.sort());
    for (const name of exported) assert.equal(declared.get(name).parameters, core[name].argCount, name);
    assert.equal(typeof core.Document, "function");
});

test("every method of the document is declared with its parameters, and none is declared that it lacks", () => {
    const declared = Declared("CoreDocument");
    const document = new core.Document();
    try {
        const methods = Object.getOwnPropertyNames(core.Document.prototype).filter((name) => name !== "constructor");
        assert.deepEqual([...declared.keys()].filter((name) => name !== "delete").sort(), methods.sort());
        for (const name of methods) assert.equal(declared.get(name).parameters, ExpectedArguments(document, name), name);
    } finally {
        document.delete();
    }
});

test("no result or input of the module is left unknown or a bare object", () => {
    for (const name of ["Core", "CoreDocument"]) {
        for (const [member, { text }] of Declared(name)) {
            assert.doesNotMatch(text, /\bunknown\b|:\s*object\b/, `${name}.${member}`);
        }
    }
});

test("an input object missing a field is refused at the call, not read as nothing", () => {
    const document = new core.Document();
    try {
        assert.throws(() => document.adjustStats({ stat: null, scope: "team", team: 0, member: 0, operation: "set" }, "", false));
        assert.throws(() => core.previewPatches(new Uint8Array(16), [{ name: "a.ips" }], false, false, ["base"], "result"));
    } finally {
        document.delete();
    }
});
