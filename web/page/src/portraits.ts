// The portraits as the window draws them: transparent wherever a picture has
// its bottom-left pixel's colour. Each is made once and kept.
const Drawn = new Map<string, Promise<string>>();

function Keyed(path: string): Promise<string> {
    return new Promise((resolve, reject) => {
        const picture = new Image();
        picture.onload = () => {
            const canvas = document.createElement("canvas");
            canvas.width = picture.naturalWidth;
            canvas.height = picture.naturalHeight;
            const context = canvas.getContext("2d");
            if (!context || canvas.width === 0 || canvas.height === 0) {
                resolve(path);
                return;
            }
            context.drawImage(picture, 0, 0);
            const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
            const data = pixels.data;
            const key = (canvas.height - 1) * canvas.width * 4;
            for (let at = 0; at < data.length; at += 4) {
                if (data[at] === data[key] && data[at + 1] === data[key + 1] && data[at + 2] === data[key + 2]) {
                    data[at + 3] = 0;
                }
            }
            context.putImageData(pixels, 0, 0);
            canvas.toBlob((blob) => resolve(blob ? URL.createObjectURL(blob) : path), "image/png");
        };
        picture.onerror = () => reject(new Error(`${path}: the picture cannot be read`));
        picture.src = path;
    });
}

export function ShowPortrait(image: HTMLImageElement, path: string): void {
    if (image.dataset.picture === path) return;
    image.dataset.picture = path;
    let drawn = Drawn.get(path);
    if (!drawn) {
        drawn = Keyed(path);
        Drawn.set(path, drawn);
    }
    drawn.then((source) => {
        if (image.dataset.picture === path) image.src = source;
    }, () => undefined);
}
