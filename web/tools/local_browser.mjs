// For the scripts that drive the built page outside the tests (benchmarks,
// screenshots): the page served from a folder by serve.mjs on a free port of
// 127.0.0.1, and the system's Chromium under Playwright, with no background
// requests (this machine's network is closed).
import { execFileSync, spawn } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium, devices } = createRequire(path.join(here, "../package.json"))("playwright");
// Playwright's phones and tablets, by name.
export const Devices = devices;

// {address, stop}: the page served from folder until stopped.
export async function ServeFolder(folder) {
    const server = spawn("node", [path.join(here, "serve.mjs"), folder, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    const address = await new Promise((resolve) => server.stdout.once("data", (data) => resolve(/http:\S+/.exec(String(data))[0])));
    return { address, stop: () => server.kill() };
}

export function LaunchChromium() {
    const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
    return chromium.launch({ executablePath, args: ["--disable-background-networking", "--disable-component-update", "--no-first-run"] });
}
