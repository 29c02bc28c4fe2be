#!/usr/bin/env node
// Serves a folder of static files (the web build) over HTTP, for ./play --web and the browser
// test. Only files inside the folder are served; nothing is listed or written.
//   node scripts/serve-web.mjs [DIR] [--host 127.0.0.1] [--port 8080]
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json; charset=utf-8",
  ".png": "image/png",
  ".css": "text/css; charset=utf-8",
  ".ttf": "font/ttf",
};

export function serve(root, host = "127.0.0.1", port = 8080) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(base, path));
    if (file !== base && !file.startsWith(base + sep)) {
      res.writeHead(404).end();
      return;
    }
    try {
      const info = await fs.stat(file);
      if (!info.isFile()) throw new Error("not a file");
      res.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Content-Length": info.size,
        // A rebuilt page is picked up at the next reload.
        "Cache-Control": "no-cache",
      });
      if (req.method === "HEAD") res.end();
      // A file that goes between the stat and the read (a rebuild) ends this answer only.
      else createReadStream(file).on("error", () => res.destroy()).pipe(res);
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  let root = "build/web/site", host = "127.0.0.1", port = 8080;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--host") host = args[++i];
    else if (args[i] === "--port") port = Number(args[++i]);
    else root = args[i];
  }
  serve(root, host, port).then(
    () => console.log(`serving ${root} on http://${host}:${port}/ (Ctrl+C stops)`),
    (e) => {
      console.error(`serve-web: cannot listen on ${host}:${port}: ${e.message}`);
      process.exit(1);
    });
}
