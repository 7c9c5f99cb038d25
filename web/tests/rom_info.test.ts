// ROM Information: the digests zembrit info gives for the same file, and
// Copy puts what the dialog shows on the clipboard.
import { expect, test } from "@playwright/test";
import fs from "node:fs";
import { LoadRom, OpenPage, Rom } from "./page_fixture";
import { Zembrit } from "./zembrit_runner";

test.use({ permissions: ["clipboard-read", "clipboard-write"] });

test("ROM Information gives zembrit info's CRC32, MD5, SHA-1 and SHA-256, whole and without the header", async ({ page }, testInfo) => {
    const rom = Rom();
    fs.writeFileSync(testInfo.outputPath("game.nes"), rom);
    const info = JSON.parse(Zembrit("info", testInfo.outputPath("game.nes"), "--format", "json").out.toString());
    await OpenPage(page);
    await LoadRom(page, rom);
    await page.getByRole("button", { name: "ROM Information" }).click();
    const dialog = page.getByRole("dialog", { name: "ROM Information" });
    const text = dialog.getByRole("textbox", { name: "Checksums and digests:" });
    const lines = (digests: { crc32: string; md5: string; sha1: string; sha256: string }) =>
        [`  CRC32   ${digests.crc32}`, `  MD5     ${digests.md5}`, `  SHA-1   ${digests.sha1}`, `  SHA-256 ${digests.sha256}`];
    await expect(text).toHaveValue([
        `game.nes: ${rom.length.toLocaleString("en")} bytes`, "",
        "The whole file", ...lines(info.file_hashes), "",
        "Without the 16-byte iNES header, as lists of known dumps give them", ...lines(info.data_hashes), "",
    ].join("\n"));
    await dialog.getByRole("button", { name: "Copy" }).click();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(await text.inputValue());
    await dialog.getByRole("button", { name: "OK" }).click();
    await expect(dialog).toBeHidden();
});
