// The same form as the page with no WebAssembly: the records read straight
// from the file's bytes, for the benchmark's floor.
const Offsets = Array.from({ length: 16 }, (_, i) => 0x10af9 + 0x10 * i);
const Limits = [255, 99, 99, 99, 99, 11, 255, 255];
const captions = document.getElementById("captions");
for (const caption of ["HP", "Punch", "Kick", "Throw", "Defense", "Speed", "Mon", "Day"]) {
    const th = document.createElement("th");
    th.textContent = caption;
    captions.append(th);
}
const fields = [];
const body = document.getElementById("fighters");
for (let member = 0; member < 4; ++member) {
    const row = document.createElement("tr");
    const portrait = document.createElement("td");
    const image = document.createElement("img");
    image.src = `img/wrestlers/0${member + 1}.bmp`;
    image.width = image.height = 48;
    portrait.append(image);
    row.append(portrait);
    for (let stat = 0; stat < 8; ++stat) {
        const cell = document.createElement("td");
        const field = document.createElement("input");
        field.id = `StatsEdit${member * 8 + stat + 1}`;
        cell.append(field);
        row.append(cell);
        fields.push(field);
    }
    body.append(row);
}
document.body.dataset.ready = "true";
performance.mark("zembrit-ready");
const input = document.getElementById("rom-input");
document.getElementById("LoadButton").addEventListener("click", () => input.click());
input.addEventListener("change", async (event) => {
    performance.mark("zembrit-rom-chosen");
    const bytes = new Uint8Array(await event.target.files[0].arrayBuffer());
    fields.forEach((field, k) => {
        field.value = String(Math.min(bytes[Offsets[Math.floor(k / 8)] + (k % 8)], Limits[k % 8]));
    });
    // Marked as the page marks it: once the frame that shows the values is drawn.
    requestAnimationFrame(() => setTimeout(() => performance.mark("zembrit-rom-shown"), 0));
});
