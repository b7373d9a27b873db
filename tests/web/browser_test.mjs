// The browser test: Celovine's page in Chromium, driven by playwright-core.
//   node browser_test.mjs TOOL_DIR CHROMIUM PAGE_DIR REFERENCE_DIR SCRIPT ACCURATE_SCRIPT
// The page is served from PAGE_DIR on 127.0.0.1; the steps of SCRIPT (the
// program's script language: key, type, click, wait, snap) are typed and
// clicked on the page, and at each "snap NAME" the canvas must come to equal
// REFERENCE_DIR/classic/NAME, the picture celovine-node left for the same
// steps, pixel for pixel (the main menu's after the title). On that walk:
// the pace of a sky view, a print offered as a download, the program's end
// on the page, the save still there after a reload. Then ACCURATE_SCRIPT
// with ?ephemeris=accurate against REFERENCE_DIR/accurate, and no error on
// the page in either. Prints the figures it measured.
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { readFileSync, existsSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const [toolDir, chromiumPath, pageDir, referenceDir, scriptPath, accurateScriptPath] = process.argv.slice(2);
const { chromium } = createRequire(join(toolDir, "package.json"))("playwright-core");
const kClock = "1994-06-15 21:30:00";
const kSnapWaitMs = 20000;

const failures = [];
function check(condition, what) {
  console.log((condition ? "ok   " : "FAIL ") + what);
  if (!condition) failures.push(what);
}

// A static server of the page and the reference pictures (under /reference/).
const kTypes = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".png": "image/png" };
function serve(request, response) {
  const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
  const file = path.startsWith("/reference/") ? join(referenceDir, normalize(path.slice(11)))
    : join(pageDir, normalize(path === "/" ? "/index.html" : path));
  if (!existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream" });
  response.end(readFileSync(file));
}
const server = createServer(serve);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = "http://127.0.0.1:" + server.address().port;

// Chromium as the machine's closed network needs it; its sandbox is left on
// but for root, where it cannot start.
const isRoot = process.getuid?.() === 0;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  chromiumSandbox: !isRoot,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
});
const pageErrors = [];
let page = null;
// A page in a browser context of its own (its own storage).
async function newPage() {
  const context = await browser.newContext({ viewport: { width: 960, height: 720 }, acceptDownloads: true });
  page = await context.newPage();
  page.on("pageerror", (error) => pageErrors.push(String(error)));
}
let walk = "classic";

// The canvas equals the reference picture (decoded by the browser itself).
async function canvasEquals(name) {
  return page.evaluate(async (url) => {
    const image = await createImageBitmap(await (await fetch(url)).blob());
    const screen = document.getElementById("screen");
    if (screen.width !== image.width || screen.height !== image.height) return false;
    const scratch = new OffscreenCanvas(image.width, image.height).getContext("2d");
    scratch.drawImage(image, 0, 0);
    const want = scratch.getImageData(0, 0, image.width, image.height).data;
    const got = screen.getContext("2d").getImageData(0, 0, image.width, image.height).data;
    for (let i = 0; i < want.length; ++i) if (want[i] !== got[i]) return false;
    return true;
  }, origin + "/reference/" + walk + "/" + name);
}

async function waitForPicture(name) {
  const start = Date.now();
  while (Date.now() - start < kSnapWaitMs) {
    if (await canvasEquals(name)) return Date.now() - start;
    await page.waitForTimeout(40);
  }
  return -1;
}

// Keys typed while a sound plays go to the sound: each step waits for quiet.
async function quiet() {
  await page.waitForFunction(() => !Module._celovine_sound_playing || !Module._celovine_sound_playing());
}

const kKeys = { Esc: "Escape", Enter: "Enter", Tab: "Tab", Space: " ", Left: "ArrowLeft", Right: "ArrowRight",
  Up: "ArrowUp", Down: "ArrowDown", Backspace: "Backspace" };
const kButtons = { L: "left", R: "right", C: "middle" };

// A click of the script's buttons (L-C: both held, then let go) at the
// picture position X Y (default: where the mouse is).
async function click(buttons, x, y) {
  if (x !== undefined) {
    const box = await page.locator("#screen").boundingBox();
    const size = await page.evaluate(() => [document.getElementById("screen").width,
      document.getElementById("screen").height]);
    await page.mouse.move(box.x + (Number(x) + 0.5) * box.width / size[0],
      box.y + (Number(y) + 0.5) * box.height / size[1]);
  }
  const held = buttons.split("-").map((b) => kButtons[b]);
  for (const button of held) await page.mouse.down({ button });
  for (const button of held.reverse()) await page.mouse.up({ button });
}

async function step(words) {
  const [verb, ...rest] = words;
  await quiet();
  if (verb === "key") {
    for (let i = 0; i < Number(rest[1] || 1); ++i) await page.keyboard.press(kKeys[rest[0]] || rest[0]);
  } else if (verb === "type") {
    await page.keyboard.type(rest.join(" "));
  } else if (verb === "wait") {
    await page.waitForTimeout(Number(rest[0]));
  } else if (verb === "click") {
    await click(rest[0], rest[1], rest[2]);
  } else if (verb === "snap") {
    const waitedMs = await waitForPicture(rest[0]);
    check(waitedMs >= 0, "the page shows " + rest[0] + " as the headless program does");
  }
}

const figures = {};
function scriptSteps(path) {
  return readFileSync(path, "utf8").split("\n").map((line) => line.trim())
    .filter((line) => line && !line.startsWith("#")).map((line) => line.split(/\s+/));
}

// Opens the page, starts the program and waits for its main menu (the
// script's first snap); the script's steps after it are left to the caller.
async function start(query, steps) {
  await newPage();
  await page.goto(origin + "/?clock=" + encodeURIComponent(kClock) + query);
  check((await page.title()) === "Celovine", "the page's title is Celovine");
  const clickedAt = Date.now();
  await page.click("#cover");
  await page.waitForFunction(() => Module.celovinePage.pictures > 0);
  figures.firstPictureMs = await page.evaluate(() => Math.round(Module.celovinePage.firstPictureMs));
  const menuWaitMs = await waitForPicture(steps[1][1]);
  check(menuWaitMs >= 0, "the page shows the title, then the main menu as the headless program does");
  figures.mainMenuMs = menuWaitMs < 0 ? -1 : Date.now() - clickedAt;  // from the click, the title's pauses included
}

const steps = scriptSteps(scriptPath);
await start("", steps);

let download = null;
page.on("download", (d) => { download = d; });
for (const [index, words] of steps.entries()) {
  if (index === 1) continue;  // the main menu, waited for above
  if (words[0] === "type" && words[1] === "l") {
    // The horizon view before its print: its pace, 60 passes a second.
    const before = await page.evaluate(() => [Module.celovinePage.frames, Module.celovinePage.workMs]);
    await page.waitForTimeout(2000);
    const after = await page.evaluate(() => [Module.celovinePage.frames, Module.celovinePage.workMs]);
    figures.passesPerSecond = (after[0] - before[0]) / 2;
    figures.workMsPerPass = Number(((after[1] - before[1]) / (after[0] - before[0])).toFixed(3));
    check(figures.passesPerSecond >= 50 && figures.passesPerSecond <= 65, "the sky view is paced at 60 passes");
  }
  await step(words);
}
// The print offered as the picture of its paper: the 640 x 480 screen's
// 480 rows, each sent twice, across at two picture columns a dot.
check(download !== null && download.suggestedFilename() === "celovine-print.png",
  "the print is offered as a download of its picture");
if (download) {
  const picture = readFileSync(await download.path());
  check(picture.subarray(1, 4).toString() === "PNG" && picture.readUInt32BE(16) === 1920,
    "the downloaded picture is a PNG of the printed page");
}
await page.waitForSelector("#message:not([hidden])");
check(/ended/.test(await page.textContent("#message")), "the page says the program has ended");

// The save file in the browser's storage, after a reload.
await page.waitForFunction(() => Module.celovinePage.stored > 0);
await page.reload();
// A file of the user folder as the browser keeps it; null when it has none.
function storedFile(path) {
  return page.evaluate((path) => new Promise((resolve) => {
    const open = indexedDB.open("/u");
    open.onsuccess = () => {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(path);
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => resolve(null);
    };
    open.onerror = () => resolve(null);
  }), path);
}
for (const [name, what] of [["celovine.mnu", "the save file"], ["celovine.prn", "the printer file"]]) {
  const kept = await storedFile("/u/" + name);
  const wanted = readFileSync(join(referenceDir, "classic", name));
  check(kept !== null && Buffer.compare(Buffer.from(kept), wanted) === 0,
    what + " is kept after a reload, as the headless program wrote it");
}
const classicFigures = { ...figures };

// The accurate model in the page.
walk = "accurate";
const accurateSteps = scriptSteps(accurateScriptPath);
await start("&ephemeris=accurate", accurateSteps);
for (const [index, words] of accurateSteps.entries()) if (index !== 1) await step(words);
Object.assign(figures, classicFigures);

check(pageErrors.length === 0, "no errors on the page" + (pageErrors.length ? ": " + pageErrors.join("; ") : ""));

console.log("figures: " + JSON.stringify(figures));
await browser.close();
server.close();
process.exit(failures.length === 0 ? 0 : 1);
