// The page in another engine than Chromium, driven as a person uses it, by
// accessible names: Debian's Firefox ESR through WebDriver BiDi
// (puppeteer-core), and WebKitGTK, Safari's engine, through its own
// WebDriver (WebKitWebDriver driving MiniBrowser, under an X server).
// Both come as one small set of steps, so that the tests read the same for
// every engine.
//
// Downloads are caught in the page (the bytes the page hands the browser),
// since neither driver reads what the browser saved.
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The last test's tab is closed with its edits unsaved, which leaves its
// journal for the next tab to ask about; each test starts as a fresh
// profile would, with no journal of any tab. Run in a page of the site.
function ForgetClosedTabs() {
    return new Promise((resolve, reject) => {
        const opened = indexedDB.open("zembrit-editor-recovery");
        opened.onerror = () => reject(opened.error);
        opened.onsuccess = () => {
            const db = opened.result;
            if (!db.objectStoreNames.contains("journals")) {
                db.close();
                resolve(true);
                return;
            }
            const clearing = db.transaction("journals", "readwrite");
            clearing.objectStore("journals").clear();
            clearing.oncomplete = () => {
                db.close();
                resolve(true);
            };
            clearing.onerror = () => reject(clearing.error);
        };
    });
}

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const AxeScript = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const MiniBrowser = process.env.ZEMBRIT_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const FirefoxPath = process.env.ZEMBRIT_FIREFOX ?? "/usr/bin/firefox-esr";
// A loaded machine gets room; nothing here measures time.
const Patience = 20_000;

// Catches each download the page starts: its name and bytes, from the blob
// the page made for it (the page's policy lets nothing fetch a blob).
const DownloadCatcher = `(() => {
    if (window.zembritDownloads) return;
    window.zembritDownloads = [];
    const blobs = new Map();
    const make = URL.createObjectURL;
    URL.createObjectURL = function (blob) {
        const url = make.call(URL, blob);
        blobs.set(url, blob);
        return url;
    };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
        const blob = blobs.get(this.href);
        if (!this.download || !blob) return click.call(this);
        const name = this.download;
        window.zembritDownloads.push(blob.arrayBuffer().then((b) => ({ name, bytes: Array.from(new Uint8Array(b)) })));
    };
})();`;

// An element's id, given one where it has none, for the steps that follow.
function IdOfElement(element) {
    if (!element.id) element.id = `zembrit-test-${Math.random().toString(36).slice(2)}`;
    return element.id;
}

// The roles an element of a tag can have here.
const Roles = { input: ["spinbutton", "textbox"], select: ["combobox", "listbox"], button: ["button"] };

export function FreePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// The built page, served on a free port of 127.0.0.1 until stopped.
export async function ServePage(site) {
    const server = spawn(process.execPath, [path.join(here, "../../tools/serve.mjs"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    const address = await new Promise((resolve, reject) => {
        server.once("exit", (code) => reject(new Error(`serve.mjs ended (${code})`)));
        server.stdout.once("data", (data) => resolve(/http:\S+/.exec(String(data))[0]));
    });
    return { address, stop: () => new Promise((resolve) => { server.once("exit", resolve); server.kill(); }) };
}

async function Until(what, check) {
    const end = Date.now() + Patience;
    let last;
    for (;;) {
        try {
            last = await check();
            if (last) return last;
        } catch (error) {
            last = error;
        }
        if (Date.now() > end) throw new Error(`waited ${Patience / 1000} s for ${what}; last: ${last instanceof Error ? last.message : JSON.stringify(last)}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// What both engines share: everything but finding and typing.
class TEnginePage {
    async WaitReady() {
        await Until("the page to be ready", () => this.Evaluate(() => document.body.dataset.ready === "true"));
        await this.Evaluate(new Function(DownloadCatcher));
    }

    // The text of the element with id, once it matches expected (a string or a RegExp).
    async WaitText(id, expected) {
        return Until(`#${id} to read ${expected}`, async () => {
            const text = await this.Evaluate((id) => document.getElementById(id)?.textContent ?? null, id);
            return (expected instanceof RegExp ? expected.test(text ?? "") : text === expected) ? text : false;
        });
    }

    async Value(label) {
        const id = await this.IdOf("input", label);
        return this.Evaluate((id) => document.getElementById(id).value, id);
    }

    async WaitValue(label, expected) {
        return Until(`${label} to hold ${expected}`, async () => (await this.Value(label)) === expected);
    }

    // The field's text selected, to be typed over as a person does.
    async SelectText(id) {
        await this.Evaluate((id) => {
            const field = document.getElementById(id);
            field.focus();
            field.select();
        }, id);
    }

    async Attribute(label, attribute) {
        const id = await this.IdOf("input", label);
        return this.Evaluate((id, attribute) => document.getElementById(id).getAttribute(attribute), id, attribute);
    }

    async Select(label, option) {
        const id = await this.IdOf("select", label);
        await this.Evaluate((id, option) => {
            const select = document.getElementById(id);
            const index = [...select.options].findIndex((o) => o.textContent === option);
            if (index < 0) throw new Error(`no option ${option}`);
            select.selectedIndex = index;
            select.dispatchEvent(new Event("change", { bubbles: true }));
        }, id, option);
    }

    // The next download the page starts: {name, bytes}.
    async Download() {
        await Until("a download", () => this.Evaluate(() => window.zembritDownloads.length > 0));
        const { name, bytes } = await this.Evaluate(async () => window.zembritDownloads.shift());
        return { name, bytes: Buffer.from(bytes) };
    }

    // axe's serious and critical findings within the element matched by selector.
    async Axe(selector) {
        await this.Evaluate(new Function(AxeScript));
        return this.Evaluate(async (selector) => {
            const found = await window.axe.run(document.querySelector(selector), { resultTypes: ["violations"] });
            return found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id);
        }, selector);
    }
}

// Firefox ESR, headless, over WebDriver BiDi.
class TFirefoxPage extends TEnginePage {
    static async Launch() {
        const { default: puppeteer } = await import("puppeteer-core");
        const browser = await puppeteer.launch({ browser: "firefox", executablePath: FirefoxPath, headless: true });
        return new TFirefoxPage(browser);
    }

    constructor(browser) {
        super();
        this.browser = browser;
    }

    // In a tab of its own: the last one may hold unsaved edits, and its
    // question about leaving would stop a navigation.
    async Open(url) {
        const last = this.page;
        this.page = await this.browser.newPage();
        if (last) await last.evaluate(ForgetClosedTabs);
        await last?.close({ runBeforeUnload: false });
        await this.page.goto(url);
        await this.WaitReady();
    }

    // Beside the tab open now.
    async NewPage(url) {
        this.page = await this.browser.newPage();
        await this.page.goto(url);
        await this.WaitReady();
    }

    Evaluate(task, ...args) {
        return this.page.evaluate(task, ...args);
    }

    async Find(role, name) {
        const handle = await this.page.waitForSelector(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role)}])`, { timeout: Patience });
        return handle;
    }

    async IdOf(tag, label) {
        return Until(`${tag} "${label}"`, async () => {
            for (const role of Roles[tag]) {
                const handle = await this.page.$(`::-p-aria([name=${JSON.stringify(label)}][role=${JSON.stringify(role)}])`);
                if (handle) return handle.evaluate(IdOfElement);
            }
            return false;
        });
    }

    async Click(name, role = "button") {
        await (await this.Find(role, name)).click();
    }

    // The text selected, then typed over, as a person does.
    async Fill(label, text) {
        const id = await this.IdOf("input", label);
        await this.SelectText(id);
        await this.page.keyboard.type(text);
        await this.page.keyboard.press("Tab");
    }

    async Press(chord) {
        const keys = chord.split("+");
        for (const key of keys) await this.page.keyboard.down(key);
        for (const key of keys.reverse()) await this.page.keyboard.up(key);
    }

    // Typed into whatever has the focus.
    async Type(text) {
        await this.page.keyboard.type(text);
    }

    async ChooseFiles(button, input, files) {
        await this.Click(button);
        const element = await this.page.$(`#${input}`);
        await element.uploadFile(...files);
    }

    async Close() {
        await this.browser.close();
    }
}

// WebKitGTK's MiniBrowser, in automation mode, over classic WebDriver.
class TWebKitPage extends TEnginePage {
    static async Launch() {
        const { Builder, By, Key } = await import("selenium-webdriver");
        const port = await FreePort();
        const server = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
        await Until("WebKitWebDriver", () => new Promise((resolve) => {
            const socket = net.connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
            socket.on("error", () => resolve(false));
        }));
        const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: MiniBrowser, args: ["--automation"] },
        }).build();
        const page = new TWebKitPage(driver, server);
        page.By = By;
        page.Key = Key;
        return page;
    }

    constructor(driver, server) {
        super();
        this.driver = driver;
        this.server = server;
    }

    // In a window of its own: the last one may hold unsaved edits, and its
    // question about leaving would stop a navigation.
    async Open(url) {
        const last = this.window;
        await this.driver.switchTo().newWindow("tab");
        this.window = await this.driver.getWindowHandle();
        if (last) {
            await this.driver.switchTo().window(last);
            await this.Evaluate(() => {
                window.addEventListener("beforeunload", (event) => event.stopImmediatePropagation(), true);
                return true;
            });
            await this.Evaluate(ForgetClosedTabs);
            await this.driver.close();
            await this.driver.switchTo().window(this.window);
        }
        await this.driver.get(url);
        await this.WaitReady();
    }

    // Beside the window open now.
    async NewPage(url) {
        await this.driver.switchTo().newWindow("tab");
        this.window = await this.driver.getWindowHandle();
        await this.driver.get(url);
        await this.WaitReady();
    }

    Evaluate(task, ...args) {
        // The task as the body of a function of its arguments, its promise awaited.
        return this.driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((${task.toString()}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                 .then((value) => done({ value }), (error) => done({ error: String(error && error.message || error) }));`,
            ...args).then((result) => {
            if (result.error !== undefined) throw new Error(result.error);
            return result.value;
        });
    }

    // The element of role named name, by the engine's own accessible names.
    async Find(role, name, tags) {
        return Until(`${role} "${name}"`, async () => {
            for (const element of await this.driver.findElements(this.By.css(tags))) {
                // An element the engine gives no name (a hidden file input) is skipped.
                const named = await element.getAccessibleName().catch(() => null);
                if (named === name && (await element.isDisplayed())) return element;
            }
            return false;
        });
    }

    async IdOf(tag, label) {
        return this.driver.executeScript(`return (${IdOfElement.toString()})(arguments[0])`, await this.Find(tag, label, tag));
    }

    async Click(name, role = "button") {
        await (await this.Find(role, name, "button")).click();
    }

    // WebDriver's clear fires a change of its own, and its keys go after the
    // text: the text is selected, then typed over, as a person does.
    async Fill(label, text) {
        const id = await this.IdOf("input", label);
        await this.SelectText(id);
        await this.driver.actions().sendKeys(text, this.Key.TAB).perform();
    }

    async Type(text) {
        await this.driver.actions().sendKeys(text).perform();
    }

    async Press(chord) {
        const named = { Control: this.Key.CONTROL, Shift: this.Key.SHIFT, Enter: this.Key.ENTER, Tab: this.Key.TAB };
        const keys = chord.split("+").map((key) => named[key] ?? key.toLowerCase());
        let actions = this.driver.actions();
        for (const key of keys) actions = actions.keyDown(key);
        for (const key of keys.reverse()) actions = actions.keyUp(key);
        await actions.perform();
    }

    async ChooseFiles(button, input, files) {
        await this.Click(button);
        const element = await this.driver.findElement(this.By.id(input));
        await element.sendKeys(files.join("\n"));
    }

    async Close() {
        await this.driver.quit().catch(() => undefined);
        this.server.kill();
    }
}

export function LaunchEngine(engine) {
    if (engine === "firefox") return TFirefoxPage.Launch();
    if (engine === "webkit") return TWebKitPage.Launch();
    throw new Error(`no engine ${engine}: firefox or webkit`);
}
