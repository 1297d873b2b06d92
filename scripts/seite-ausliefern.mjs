#!/usr/bin/env node
// Serves the one-file page on this machine only (127.0.0.1), as any static web server would, and
// prints its address. run.sh --web starts it; the page's tests use it to play over HTTP.
//   node scripts/seite-ausliefern.mjs [build/web/quirlan.html] [--port N]
import http from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";

const STANDARDPORT = 8080;

// Answers GET and HEAD for "/" and "/quirlan.html" with the file as it is on disk now, so a
// rebuild shows on the next reload; everything else is not there.
export function ausliefern(datei, port = 0) {
    const server = http.createServer(async (anfrage, antwort) => {
        const pfad = new URL(anfrage.url, "http://127.0.0.1").pathname;
        if (anfrage.method !== "GET" && anfrage.method !== "HEAD") {
            antwort.writeHead(405, { Allow: "GET, HEAD" }).end();
            return;
        }
        if (pfad !== "/" && pfad !== "/quirlan.html") {
            antwort.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Nicht da.\n");
            return;
        }
        let inhalt;
        try {
            inhalt = await readFile(datei);
        } catch {
            antwort.writeHead(503, { "Content-Type": "text/plain; charset=utf-8" })
                .end("Die Seite ist noch nicht gebaut.\n");
            return;
        }
        antwort.writeHead(200, {
            "Content-Type": "text/html; charset=utf-8",
            "Content-Length": inhalt.length,
            "Cache-Control": "no-cache",
            "X-Content-Type-Options": "nosniff",
        });
        antwort.end(anfrage.method === "HEAD" ? undefined : inhalt);
    });
    return new Promise((fertig, fehlschlag) => {
        server.once("error", fehlschlag);
        server.listen(port, "127.0.0.1", () => {
            server.off("error", fehlschlag);
            fertig(server);
        });
    });
}

export function adresseVon(server) {
    return `http://127.0.0.1:${server.address().port}/`;
}

async function hauptprogramm(argumente) {
    let datei = "build/web/quirlan.html";
    let port;
    for (let i = 0; i < argumente.length; i++) {
        if (argumente[i] === "--port") {
            port = Number(argumente[++i]);
            if (!Number.isInteger(port) || port < 0 || port > 65535) {
                console.error(`Ungültiger Port: ${argumente[i]}`);
                process.exit(2);
            }
        } else {
            datei = argumente[i];
        }
    }
    let server;
    try {
        server = await ausliefern(path.resolve(datei), port ?? STANDARDPORT);
    } catch (fehler) {
        // The usual port is taken: any free one will do, unless the port was asked for.
        if (fehler.code !== "EADDRINUSE" || port !== undefined) throw fehler;
        server = await ausliefern(path.resolve(datei), 0);
    }
    console.log(`Quirlan im Browser: ${adresseVon(server)}  (Strg+C beendet)`);
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    await hauptprogramm(process.argv.slice(2));
}
