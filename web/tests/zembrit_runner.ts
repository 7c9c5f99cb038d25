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

// A patch of base (saved as file(baseName)) with bytes set at their offsets,
// made by zembrit patch into file(patchName), its format by its extension.
export function MakePatch(file: (name: string) => string, baseName: string, base: Uint8Array, patchName: string,
                          edits: ReadonlyArray<readonly [number, number]>): void {
    const edited = Buffer.from(base);
    for (const [offset, value] of edits) edited[offset] = value;
    fs.writeFileSync(file(`${patchName}.nes`), edited);
    const made = Zembrit("patch", patchName.endsWith(".bps") ? "--bps" : "--ips", file(baseName), file(`${patchName}.nes`), "-o", file(patchName), "--force");
    if (made.status !== 0) throw new Error(`zembrit patch: ${made.message}`);
}
