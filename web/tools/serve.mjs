// Serves a built page from one folder on 127.0.0.1 only, for trying it and
// for the tests: nothing but GET and HEAD, nothing outside the folder.
// The page and its service worker carry the page's Content-Security-Policy
// as a header, as a host should send it: the page's own policy (its meta
// tag) and what a meta tag cannot say, that no other page may frame it. Each file has
// validators (ETag, Last-Modified) and may be kept if revalidated
// (no-cache), so a browser asking again, the service worker's install
// included, gets 304 and no body; text and the core go gzipped to a browser
// that takes it.
// Usage: node serve.mjs FOLDER [PORT]
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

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

// Scripts that run as workers: each takes its policy from its own response.
const Workers = new Set(["sw.js", "patch_stack_worker.js"]);
// The policy the page states, read from the page itself.
const stated = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(
    fs.readFileSync(path.join(root, "index.html"), "utf8"));
if (!stated) {
    console.error(`${root}/index.html states no Content-Security-Policy`);
    process.exit(2);
}
const Policy = `${stated[1]}; frame-ancestors 'none'`;
// Worth compressing: everything but the pictures, already compressed.
const Compressible = new Set([".html", ".js", ".css", ".json", ".wasm", ".webmanifest", ".bmp"]);
// Each file's gzipped bytes, for its ETag: the page's files are few.
const gzipped = new Map();

function Gzipped(file, tag) {
    const kept = gzipped.get(file);
    if (kept?.tag === tag) return kept.bytes;
    const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
    gzipped.set(file, { tag, bytes });
    return bytes;
}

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
        const gzip = Compressible.has(path.extname(file)) && /\bgzip\b/.test(String(request.headers["accept-encoding"] ?? ""));
        // The file as it is now, in the form sent: a new version, or the other form, is another tag.
        const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${gzip ? "-gz" : ""}"`;
        const headers = {
            "Content-Type": Types[path.extname(file)] ?? "application/octet-stream",
            "Cache-Control": "no-cache",
            ETag: tag,
            "Last-Modified": info.mtime.toUTCString(),
            "X-Content-Type-Options": "nosniff",
        };
        // Each header where it has an effect, since every one is sent with
        // every file: the encoding varies only for what may be gzipped; the
        // policy and the referrer rule govern documents (and the workers the
        // policy); on a picture, a style or the core they do nothing.
        if (Compressible.has(path.extname(file))) headers.Vary = "Accept-Encoding";
        if (path.extname(file) === ".html" || Workers.has(path.basename(file))) {
            headers["Content-Security-Policy"] = Policy;
            headers["Referrer-Policy"] = "no-referrer";
        }
        const asked = request.headers["if-none-match"];
        if (asked !== undefined ? asked.split(/\s*,\s*/).includes(tag)
            : request.headers["if-modified-since"] !== undefined &&
              Math.floor(info.mtimeMs / 1000) <= Math.floor(Date.parse(request.headers["if-modified-since"]) / 1000)) {
            response.writeHead(304, headers).end();
            return;
        }
        let body;
        try {
            body = gzip ? Gzipped(file, tag) : null;
        } catch {
            response.writeHead(500).end();
            return;
        }
        if (body) headers["Content-Encoding"] = "gzip";
        headers["Content-Length"] = body ? body.length : info.size;
        response.writeHead(200, headers);
        if (request.method === "HEAD") response.end();
        else if (body) response.end(body);
        else fs.createReadStream(file).pipe(response);
    });
});
server.listen(port, "127.0.0.1", () => {
    console.log(`Zembrit Editor: http://127.0.0.1:${server.address().port}/`);
});
