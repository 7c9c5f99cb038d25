// Serves a built page from one folder on 127.0.0.1 only, for trying it and
// for the tests: nothing but GET and HEAD, nothing outside the folder.
// Every response carries the page's Content-Security-Policy as a header,
// as a host should send it: the page's own policy (its meta tag) and what
// a meta tag cannot say, that no other page may frame it.
// Usage: node serve.mjs FOLDER [PORT]
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const root = path.resolve(process.argv[2] ?? ".");
const port = Number(process.argv[3] ?? 8080);
const Types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".bmp": "image/bmp",
    ".nes": "application/octet-stream",
};

// The policy the page states, read from the page itself.
const stated = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(
    fs.readFileSync(path.join(root, "index.html"), "utf8"));
if (!stated) {
    console.error(`${root}/index.html states no Content-Security-Policy`);
    process.exit(2);
}
const Policy = `${stated[1]}; frame-ancestors 'none'`;

const server = http.createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
        response.writeHead(405).end();
        return;
    }
    let name;
    try {
        name = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    } catch {
        response.writeHead(400).end();
        return;
    }
    const file = path.join(root, name.endsWith("/") ? `${name}index.html` : name);
    if (!file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    fs.stat(file, (error, info) => {
        if (error || !info.isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            "Content-Type": Types[path.extname(file)] ?? "application/octet-stream",
            "Content-Length": info.size,
            "Cache-Control": "no-cache",
            "X-Content-Type-Options": "nosniff",
            "Content-Security-Policy": Policy,
            "Referrer-Policy": "no-referrer",
        });
        if (request.method === "HEAD") response.end();
        else fs.createReadStream(file).pipe(response);
    });
});
server.listen(port, "127.0.0.1", () => {
    console.log(`Zembrit Editor: http://127.0.0.1:${server.address().port}/`);
});
