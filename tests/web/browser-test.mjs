// The browser test of the web build: Debian's Chromium (headless, software WebGL2) driven by
// playwright-core plays the page on a phone-sized touch screen and checks it through the page's
// test hook (window.swarmblade: the game's state as swarmblade-sim reports it).
//   node tests/web/browser-test.mjs SITE_DIR SWARMBLADE_SIM IMGDIFF SCREENSHOTS_DIR
// Prints one line per check and "N passed, M failed"; exits 1 when any failed.
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../../scripts/serve-web.mjs";

const [site, simPath, imgdiff, shots] = process.argv.slice(2);
if (!shots) {
  console.error("usage: browser-test.mjs SITE_DIR SWARMBLADE_SIM IMGDIFF SCREENSHOTS_DIR");
  process.exit(2);
}

// The desktop's window size, so the screenshots compare with the desktop's references.
const PHONE = { viewport: { width: 405, height: 720 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const START = "Canvas/HomePanel(Clone)/button_Start";
// A fresh page is a new player's: the tutorial points at the first level, which starts the run.
const GUIDE_JOIN = "Canvas/GuideTool/joinLevel";
const CARD = "Canvas/NewLevelUpPanel(Clone)/skillPanel/items_1";
// A new player's first level-ups are shown by the tutorial: its hand over the first card, then
// over the take-all button; only the hand's own button takes the touch then.
const GUIDE_CARD = "Canvas/GuideTool/choseSkill";
const GUIDE_ALL = "Canvas/GuideTool/allSkill";
const REVIEW_LATER = "Canvas/RevivewUI/card/close";
// A whole level played by the sim's bot: long enough that any float function rounding apart
// between the two builds' C libraries shows in the hash.
const SIM_ARGS = ["run", "--level", "0", "--bot", "auto", "--seed", "1", "--json"];

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

async function until(what, fn, timeoutMs = 20000, stepMs = 25) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, stepMs));
  }
}

const state = (page) => page.evaluate(() => window.swarmblade.state());
const locate = (page, path) => page.evaluate((p) => window.swarmblade.locate(p), path);
const advance = (page, frames) => page.evaluate((n) => window.swarmblade.advance(n), frames);
const hook = (page) => page.evaluate(() => !!(window.swarmblade && window.swarmblade.ready));

// The pages a run of a new player brings up besides the cards, and the button that answers each
// without a video: the tutorial's free box (its start, its opening, its claim) and magnet page, a
// capsule's offer, a skill box and a buff explained.
const ANSWERS = [
  "Canvas/RandomBoxGuide(Clone)/page_0/frame/button_start",
  "Canvas/RandomBoxGuide(Clone)/page_1/button_Clam",
  "Canvas/RandomBoxGuide(Clone)/page_1/button_Video",
  "Canvas/ShowBuffGuide(Clone)/bg/button_Clam",
  "Canvas/ShowBuffPanel(Clone)/bg/button_Clam",
  "Canvas/BuffPanel(Clone)/bg/button_goon",
  "Canvas/DropSkillPanel(Clone)/button_Clam",
];

async function answerPages(page) {
  for (const path of ANSWERS) {
    const at = await locate(page, path);
    if (at) {
      await page.touchscreen.tap(at.x, at.y);
      await advance(page, 30);
      return path;
    }
  }
  return null;
}

// Takes a level-up's offer as a player would: where the tutorial's hand shows, through it, else
// the middle card.
async function takeCard(page) {
  for (const path of [GUIDE_CARD, GUIDE_ALL, CARD]) {
    const at = await locate(page, path);
    if (at) {
      await page.touchscreen.tap(at.x, at.y);
      return path;
    }
  }
  return null;
}

async function open(browser, query) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.goto(`${base}/${query}`);
  return { context, page, errors };
}

// A screenshot of an exact frame: the clock held from the start, then stepped to `frames`.
async function screenshot(browser, query, frames, reference) {
  const { context, page, errors } = await open(browser, query);
  await until("the page to start", () => hook(page));
  await advance(page, frames);
  const dir = mkdtempSync(join(tmpdir(), "swarm-web-"));
  const file = join(dir, reference);
  await page.screenshot({ path: file });
  const diff = spawnSync(imgdiff, [file, join(shots, reference)], { encoding: "utf8" });
  const ok = check(`screenshot ${reference} matches the desktop's`, diff.status === 0,
    (diff.stdout || diff.stderr || "").trim());
  if (!ok) {
    mkdirSync(join(shots, "failed"), { recursive: true });
    writeFileSync(join(shots, "failed", "web_" + reference), (await import("node:fs")).readFileSync(file));
    console.log(`the browser's image is in ${join(shots, "failed", "web_" + reference)}`);
  }
  rmSync(dir, { recursive: true, force: true });
  check(`no page errors (${query})`, errors.length === 0, errors.join(" | "));
  await context.close();
}

async function drag(client, from, to, steps) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await client.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 16));
  }
}

async function play(browser) {
  const started = Date.now();
  const { context, page, errors } = await open(browser, "?test");
  const home = await until("the home screen", async () => (await hook(page)) && (await state(page)).topPanel === "HomePanel");
  const homeMs = Date.now() - started;
  check("the home screen shows", home, `${homeMs} ms from opening the page`);
  const before = await state(page);

  const start = (await locate(page, GUIDE_JOIN)) || (await locate(page, START));
  await page.touchscreen.tap(start.x, start.y);
  await until("the battle screen", async () => (await state(page)).topPanel === "GamePanel");
  // The battle screen waits for a tap before play runs.
  await page.touchscreen.tap(202, 400);
  const t0 = await state(page);
  const client = await context.newCDPSession(page);
  await drag(client, { x: 202, y: 520 }, { x: 300, y: 420 }, 20);
  await new Promise((r) => setTimeout(r, 400));
  const moved = await state(page);
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  const dist = Math.hypot(moved.hero.x - t0.hero.x, moved.hero.z - t0.hero.z);
  check("a thumb drag moves the hero", dist > 0.5, `${dist.toFixed(2)} m`);
  check("time runs", moved.gameSeconds > t0.gameSeconds && moved.frames > t0.frames,
    `${t0.gameSeconds.toFixed(2)} s -> ${moved.gameSeconds.toFixed(2)} s`);
  check("the run counts as played", moved.setInfo.PlayCount === before.setInfo.PlayCount + 1);
  check("sound runs after the first touch", before.audio === "none" && moved.audio === "running",
    `${before.audio} -> ${moved.audio}`);

  // Another tab in front: the game pauses; back in front, it waits for a tap on the battle screen.
  const visible = (shown) => page.evaluate((shown) => {
    for (const [name, value] of [["hidden", !shown], ["visibilityState", shown ? "visible" : "hidden"]])
      Object.defineProperty(document, name, { value, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, shown);
  await visible(false);
  const hidden = await state(page);
  await new Promise((r) => setTimeout(r, 300));
  await visible(true);
  await new Promise((r) => setTimeout(r, 300));
  const back = await state(page);
  await page.touchscreen.tap(202, 400);
  const resumed = await until("play to resume", async () => {
    const s = await state(page);
    return s.gameSeconds > back.gameSeconds ? s : null;
  });
  check("a hidden page pauses and the battle screen's tap resumes it",
    hidden.paused && hidden.audio === "suspended" && !back.paused && back.gameSeconds === hidden.gameSeconds && !!resumed,
    `${hidden.gameSeconds.toFixed(2)} s while hidden and back, then ${resumed.gameSeconds.toFixed(2)} s`);

  // The rest at the check's own pace: the clock held and stepped in whole seconds.
  await page.evaluate(() => window.swarmblade.hold(true));
  const offer = await until("a level-up", async () => {
    await advance(page, 60);
    return (await state(page)).topPanel === "NewLevelUpPanel";
  }, 60000, 0);
  await until("the cards", () => locate(page, CARD));
  await takeCard(page);
  await advance(page, 3);
  const taken = await state(page);
  check("a level-up card is taken by a tap", offer && taken.topPanel !== "NewLevelUpPanel",
    `run level ${taken.runLevel}, top panel ${taken.topPanel}`);

  // Play on to the end, standing: each level-up takes the middle card, the battle screen that
  // waits for a tap after it gets one, and a review prompt is put off.
  const over = await until("the run's end", async () => {
    await page.touchscreen.tap(202, 400);
    await advance(page, 600);
    const s = await state(page);
    if (s.topPanel === "NewLevelUpPanel") {
      await takeCard(page);
      await advance(page, 3);
    }
    await answerPages(page);
    // The review prompt that may come up in play: not now.
    const later = await locate(page, REVIEW_LATER);
    if (later) {
      await page.touchscreen.tap(later.x, later.y);
      await advance(page, 3);
    }
    if (process.env.SWARM_WEB_TEST_VERBOSE) console.log(`  ${s.gameSeconds.toFixed(0)} s ${s.status} ${s.topPanel} level ${s.runLevel}`);
    return s.status === "end" || s.status === "win" ? s : null;
  }, 120000, 0);
  check("the run ends", !!over, `${over.status} after ${over.gameSeconds.toFixed(0)} game seconds, ${over.kills} kills`);

  // Closing a tab hides it first: what the data folder holds goes to the browser then.
  await visible(false);
  const saved = await until("the data folder's save", async () => {
    const s = await state(page);
    return s.dataFolder !== "saving" ? s : null;
  });
  await page.reload();
  await until("the home screen after a reload", async () => (await hook(page)) && (await state(page)).topPanel === "HomePanel");
  const after = await state(page);
  check("a reload keeps the stored values", JSON.stringify(after.setInfo) === JSON.stringify(over.setInfo),
    `PlayCount ${after.setInfo.PlayCount}, Coin_Count ${after.setInfo.Coin_Count}`);
  check("a reload keeps the event log and the device id",
    saved.dataFolder === "saved" && saved.eventLines > 0 && after.eventLines >= saved.eventLines &&
    after.deviceId === saved.deviceId,
    `${saved.eventLines} lines saved (${saved.dataFolder}), ${after.eventLines} after the reload`);
  check("no page errors (play)", errors.length === 0, errors.join(" | "));
  await damagedDataFolder(page, errors, saved);
  await context.close();
  return homeMs;
}

// An entry of the browser's copy of the data folder that no file can be made from: the page
// says so, plays on with the folder in memory, and leaves the browser's copy as it was.
async function damagedDataFolder(page, errors, saved) {
  // The browser keeps the folder as one database named by its path, a record a file or folder.
  const entries = (damage) => page.evaluate(([name, damage]) => new Promise((resolve, reject) => {
    const open = indexedDB.open(name);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      if (damage) store.put({ timestamp: new Date(), mode: 0 }, name + "/damaged");
      const names = [];
      const cursor = store.openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { db.close(); resolve(names.sort()); return; }
        names.push(c.key + (c.value && c.value.contents ? ":" + c.value.contents.length : ""));
        c.continue();
      };
    };
  }), [saved.dataPath, damage]);
  // The page saves its folder whenever it is hidden or unloaded, so the damage goes in while no
  // game runs: from another document of the same origin, once the game's last save is done.
  const url = page.url();
  await page.goto(url.replace(/\/[^/]*$/, "/swarmblade.js"));
  await new Promise((r) => setTimeout(r, 500));
  const before = await entries(true);
  const said = [];
  page.on("console", (m) => { if (m.text().includes("WebDataFolder")) said.push(m.text()); });
  errors.length = 0;
  await page.goto(url);
  await until("the home screen on a damaged folder", async () => (await hook(page)) && (await state(page)).topPanel === "HomePanel");
  const start = await locate(page, START);
  await page.touchscreen.tap(start.x, start.y);
  await until("the battle screen on a damaged folder", async () => (await state(page)).topPanel === "GamePanel");
  const s = await state(page);
  const after = await entries(false);
  const kept = JSON.stringify(after) === JSON.stringify(before);
  check("a damaged data folder is reported, the game plays on and the stored copy stays",
    s.dataFolder.startsWith("failed: ") && said.length === 1 && said[0].includes("cannot be read") &&
      kept && errors.length === 0,
    `${s.dataFolder}; ${said.join(" | ")}; ${before.length} entries ${kept ? "kept" : "changed"}`);
}

async function sameHash(browser) {
  const native = spawnSync(simPath, SIM_ARGS, { encoding: "utf8" });
  const want = JSON.parse(native.stdout);
  const { context, page } = await open(browser, "?sim=" + encodeURIComponent(SIM_ARGS.join(" ")));
  const line = await until("the sim's result", () => page.evaluate(
    () => window.Module && window.Module.printed.find((l) => l.includes('"command":"run"'))), 60000, 100);
  const got = JSON.parse(line);
  check("the browser's bot run has swarmblade-sim's state hash", got.hash === want.hash,
    `browser ${got.hash}, sim ${want.hash} (${got.result} after ${got.frames} frames)`);
  await context.close();
}

const server = await serve(site, "127.0.0.1", 0);
const base = `http://127.0.0.1:${server.address().port}`;
const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-gpu",
  "--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-quic"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
try {
  await screenshot(browser, "?test&hold&memory-store", 30, "home.png");
  await screenshot(browser, "?test&hold&memory-store&level=0", 330, "run_5s.png");
  await play(browser);
  await sameHash(browser);
} catch (e) {
  check("the browser test ran to its end", false, e.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
