// The page's tests in Chromium: the system's browser (no download), the
// built page served on a free port of 127.0.0.1 by the project's own server.
// Firefox and WebKit run the main paths apart (tests/engines/).
import { defineConfig } from "@playwright/test";
import { execFileSync } from "node:child_process";

// A port free now, chosen once: the workers inherit it with the environment.
function FreePort(): string {
    return execFileSync(process.execPath, ["-e",
        "const s = require('net').createServer(); s.listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); });"],
    { encoding: "utf8" }).trim();
}
process.env.ZEMBRIT_WEB_PORT ??= FreePort();
const port = Number(process.env.ZEMBRIT_WEB_PORT);
const site = process.env.ZEMBRIT_WEB_SITE ?? "../build-web";

function Chromium(): string {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    try {
        return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).trim();
    } catch {
        throw new Error("no chromium on PATH; set CHROMIUM");
    }
}

export default defineConfig({
    testDir: "tests",
    testMatch: "*.test.ts",
    // A loaded machine gets room; nothing here measures time.
    timeout: 90_000,
    expect: { timeout: 15_000 },
    fullyParallel: true,
    workers: Number(process.env.ZEMBRIT_WEB_WORKERS ?? 4),
    reporter: [["list"]],
    outputDir: process.env.ZEMBRIT_WEB_RESULTS ?? "test-results",
    use: {
        baseURL: `http://127.0.0.1:${port}/`,
        browserName: "chromium",
        acceptDownloads: true,
        launchOptions: {
            executablePath: Chromium(),
            // This machine's network is closed: no background requests.
            args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync"],
        },
    },
    webServer: {
        command: `node tools/serve.mjs ${site} ${port}`,
        url: `http://127.0.0.1:${port}/`,
        reuseExistingServer: false,
        timeout: 60_000,
    },
});
