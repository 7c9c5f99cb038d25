// The native zembrit, for tests that hold the page's files against its.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export const ZembritPath = process.env.ZEMBRIT ?? path.resolve(__dirname, "../../build/zembrit");

export function Zembrit(...args: string[]): { status: number | null; out: Buffer; message: string } {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), "zembrit-home-"));
    try {
        const run = spawnSync(ZembritPath, args, { env: { ...process.env, HOME: home, XDG_DATA_HOME: home } });
        return { status: run.status, out: run.stdout, message: run.stderr.toString().replace(/^zembrit: /, "").trim() };
    } finally {
        fs.rmSync(home, { recursive: true, force: true });
    }
}
