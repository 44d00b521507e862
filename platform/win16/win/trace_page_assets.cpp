// The page's own style and script. The script reads the session's calls from the JSON in the
// page and builds a section's lines only when the section comes into view, and a call's inner
// calls only when the call is unfolded, so that a long session opens at once.
#include "trace_page_assets.h"

namespace win16 {

// Holds the three constant strings that TracePage::write copies unchanged into every page: the
// style, then the controls, then the script after the session's JSON. That order matters, since
// the script runs as soon as it is parsed and at once looks up the JSON and the controls by id. It
// then indexes the calls by id and builds the sections' elements from that index and the filters.
// Classes, ids and the custom property --inst tie the strings together, so renaming one means
// changing it in each string that uses it. The body class nodecode hides decoded parameters by
// style alone, without building a section again.
const char* const kPageStyle = R"css(
body { font: 14px/1.4 system-ui, sans-serif; margin: 0; color: #111; background: #fafafa; }
header { position: sticky; top: 0; z-index: 1; background: #e8e8ee; border-bottom: 1px solid #aab; padding: 6px 12px; }
header h1 { font-size: 16px; margin: 0 0 4px; }
.controls { display: flex; flex-wrap: wrap; gap: 6px 14px; align-items: center; }
.controls label { white-space: nowrap; }
.swatch { display: inline-block; width: 10px; height: 10px; margin-right: 3px; background: var(--inst); }
main { padding: 8px 12px; }
section { border: 1px solid #ccd; background: #fff; margin: 0 0 10px; }
section > h2 { font: 600 14px/1.6 ui-monospace, monospace; margin: 0; padding: 2px 8px; background: #eef; cursor: pointer; }
section > h2::before { content: "\25BE  "; }
section.folded > h2::before { content: "\25B8  "; }
section.folded > .body { display: none; }
.body { display: flex; flex-wrap: wrap; gap: 10px; padding: 6px 8px; min-height: 24px; }
.body img { border: 1px solid #999; max-width: 480px; height: auto; image-rendering: pixelated; align-self: flex-start; }
.trace { flex: 1 1 480px; font: 12.5px/1.45 ui-monospace, monospace; overflow-x: auto; }
.call { border-left: 3px solid var(--inst, #ccc); padding-left: 4px; }
.kids { margin-left: 16px; }
.line { white-space: pre; }
.line.hit { background: #ffe98a; }
.line.current { outline: 2px solid #e60; }
.toggle { display: inline-block; width: 1.2em; cursor: pointer; color: #447; user-select: none; }
.note { color: #666; white-space: pre; font-style: italic; }
.dec { color: #0a6b2e; }
body.nodecode .dec { display: none; }
.cause { color: #55a; margin-left: 1em; font-size: 11px; }
.continued { color: #888; }
#hits { color: #444; min-width: 6em; }
)css";

// Each id here is looked up by the script, which fills the title, hits, instances, windows and
// sections elements, all empty in this text. The first three boxes take their checked state from
// the script's show object at start, so a default is changed there. The show-decoded box is
// different: the script only listens for its changes, so its checked attribute has to agree with a
// body that starts without the class nodecode. The omit-messages field is split at commas and
// white space and compared with whole message names, so "WM_PAINT, WM_SIZE" hides two messages and
// "wm_paint" hides none.
const char* const kPageBody = R"html(<header>
<h1 id="title"></h1>
<div class="controls">
<input id="search" type="search" placeholder="Search the calls (Enter: next)" size="32">
<button id="prev" title="previous match">&#9664;</button><button id="next" title="next match">&#9654;</button>
<span id="hits"></span>
<label><input type="checkbox" id="show-wndproc" checked> window procedures</label>
<label><input type="checkbox" id="show-api" checked> the program's calls</label>
<label><input type="checkbox" id="show-noise"> hit tests and mouse moves</label>
<label>hide messages <input id="omit-messages" placeholder="WM_PAINT,WM_SIZE" size="18"></label>
<label><input type="checkbox" id="show-decoded" checked> decoded parameters</label>
<span id="instances"></span>
<span id="windows"></span>
</div>
</header>
<main id="sections"></main>
)html";

// The js delimiter is needed because the script itself contains a parenthesis followed by a quote.
// ID to KIDS must follow the order in which CallWriter::write puts a call's fields. A hidden
// call's visible inner calls move up to its place, and toggled only reverses the default folding.
// go unfolds the outer calls and builds the section before it looks for the call's element, which
// may not exist earlier. screenAt queues its work because latest is shared: with latest at 2,
// asking for box 3 copies that canvas and draws only 3. The queue swallows a failure so that later
// screens still run.
const char* const kPageScript = R"js(
"use strict";
const data = JSON.parse(document.getElementById("session").textContent);
const ID = 0, TEXT = 1, TAIL = 2, FLAGS = 3, INST = 4, MSG = 5, DEC = 6, CAUSE = 7, KIND = 8, WIN = 9, KIDS = 10;
const CAUSES = ["", "dispatched by", "sent by", "sent by the system during", "posted by"];
const WNDPROC = 1, INSIDE = 2, NOTE = 4, CONTINUED = 8, CONTINUES = 16;
const NOISE = new Set(["WM_NCHITTEST", "WM_SETCURSOR", "WM_MOUSEMOVE", "WM_NCMOUSEMOVE"]);
const show = { wndproc: true, api: true, noise: false, messages: new Set(),
               instances: data.instances.map(() => true), windows: data.windows.map(() => true) };
const byId = [], parentOf = [], sectionOf = [];
const toggled = new Set();  // calls folded or unfolded by hand
let hitSet = new Set(), hits = [], hitAt = -1;

data.sections.forEach((s, si) => {
  const walk = (n, p) => {
    byId[n[ID]] = n; parentOf[n[ID]] = p; sectionOf[n[ID]] = si;
    for (const k of n[KIDS]) walk(k, n[ID]);
  };
  for (const n of s.calls) walk(n, -1);
});

const colour = i => "hsl(" + ((i * 137 + 210) % 360) + ", 65%, 42%)";
const el = (tag, cls, text) => {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = text;
  return e;
};

// A message or window hidden by the filters hides the calls made while it is handled too:
// `within` says that a call is made inside such a message.
const within = (n, outer) => outer || (!show.noise && NOISE.has(n[MSG])) || show.messages.has(n[MSG]) ||
  (n[WIN] >= 0 && !show.windows[n[WIN]]);
// Whether the filters hide a call.
function hidden(n, inside) {
  if (n[FLAGS] & NOTE) return false;
  if (inside) return true;
  if (!show.wndproc && (n[FLAGS] & INSIDE)) return true;
  if (!show.api && !(n[FLAGS] & WNDPROC)) return true;
  return n[INST] >= 0 && !show.instances[n[INST]];
}
function hiddenHere(id) {
  const chain = [];
  for (let p = id; p >= 0; p = parentOf[p]) chain.unshift(byId[p]);
  let inside = false;
  for (const n of chain) inside = within(n, inside);
  return hidden(byId[id], inside);
}
// Folded by default below the window procedure's level.
const isOpen = n => (!(n[FLAGS] & INSIDE)) !== toggled.has(n[ID]);
function anyShown(list, noise) {
  for (const k of list) {
    const kn = within(k, noise);
    if (!hidden(k, kn) || anyShown(k[KIDS], kn)) return true;
  }
  return false;
}

function renderCalls(list, into, noise) {
  for (const n of list) {
    const nn = within(n, noise);
    if (hidden(n, nn)) renderCalls(n[KIDS], into, nn);  // its calls keep their place here
    else into.appendChild(renderCall(n, nn));
  }
}

function renderCall(n, noise) {
  if (n[FLAGS] & NOTE) return el("div", "note", n[TEXT]);
  const box = el("div", "call");
  box.id = "n" + n[ID];
  if (n[INST] >= 0) box.style.setProperty("--inst", colour(n[INST]));
  const line = el("div", "line" + (hitSet.has(n[ID]) ? " hit" : ""));
  box.appendChild(line);
  const nested = anyShown(n[KIDS], noise);
  const open = nested && isOpen(n);
  const toggle = el("span", "toggle", nested ? (open ? "\u25BE" : "\u25B8") : "");
  if (nested) toggle.onclick = () => { toggled.has(n[ID]) ? toggled.delete(n[ID]) : toggled.add(n[ID]); box.replaceWith(renderCall(n, noise)); };
  line.appendChild(toggle);
  const text = n[TEXT] + (!nested ? n[TAIL] : open ? " {" : " { \u2026 }" + n[TAIL]);
  line.appendChild(el("span", (n[FLAGS] & CONTINUED) ? "text continued" : "text", text));
  if (n[DEC]) line.appendChild(el("span", "dec", "  // " + n[DEC]));
  if (n[FLAGS] & CONTINUED) line.appendChild(el("span", "cause", "(begun in an earlier section)"));
  if (n[CAUSE] >= 0) {
    const a = el("a", "cause", CAUSES[n[KIND]] + " " + byId[n[CAUSE]][TEXT].split("(")[0]);
    a.href = "#n" + n[CAUSE];
    a.onclick = e => { e.preventDefault(); go(n[CAUSE]); };
    line.appendChild(a);
  }
  if (open) {
    const kids = el("div", "kids");
    renderCalls(n[KIDS], kids, noise);
    box.appendChild(kids);
    box.appendChild(el("div", "line", "  }" + ((n[FLAGS] & CONTINUES) ? " \u2026 (goes on in the next section)" : n[TAIL])));
  }
  return box;
}

const main = document.getElementById("sections");
const sections = data.sections.map((s, si) => {
  const sec = el("section");
  sec.id = "s" + si;
  const h = el("h2", "", (si ? "# " : "") + s.title);
  h.onclick = () => sec.classList.toggle("folded");
  sec.appendChild(h);
  sec.appendChild(el("div", "body"));
  sec.rendered = false;
  main.appendChild(sec);
  return sec;
});

// A snapshot is [x, y, key, PNG]: a key one is the whole screen, each other one the box that
// changed since the one before, drawn over it at x, y. Screens are put together in order from
// the last one made, or from the key before them.
const png = i => "data:image/png;base64," + data.snapshots[i][3];
const screens = new Map();  // snapshot -> promise of its screen as a data URL (the latest ones)
let latest = null;          // { index, canvas }: the last screen put together
let queue = Promise.resolve();
function decode(i) {
  return new Promise((ok, fail) => { const im = new Image(); im.onload = () => ok(im); im.onerror = fail; im.src = png(i); });
}
function screenAt(k) {
  if (data.snapshots[k][2]) return Promise.resolve(png(k));
  if (screens.has(k)) return screens.get(k);
  const made = queue.then(async () => {
    let first = k;
    while (first > 0 && !data.snapshots[first][2] && !(latest && latest.index === first)) --first;
    const from = latest && latest.index === first ? latest.canvas : null;
    const canvas = document.createElement("canvas");
    const g = canvas.getContext("2d");
    if (from) {
      canvas.width = from.width;
      canvas.height = from.height;
      g.drawImage(from, 0, 0);
      ++first;
    }
    for (let i = first; i <= k; ++i) {
      const im = await decode(i);
      if (!canvas.width || data.snapshots[i][2]) { canvas.width = im.naturalWidth; canvas.height = im.naturalHeight; }
      g.drawImage(im, data.snapshots[i][0], data.snapshots[i][1]);
    }
    latest = { index: k, canvas };
    return canvas.toDataURL("image/png");
  });
  queue = made.catch(() => {});
  if (screens.size > 200) screens.delete(screens.keys().next().value);
  screens.set(k, made);
  return made;
}

function renderSection(si) {
  const s = data.sections[si], sec = sections[si];
  const body = el("div", "body");
  if (s.snapshot >= 0) {
    const img = el("img", "snapshot");
    img.alt = "the screen after " + s.title;
    screenAt(s.snapshot).then(url => { img.src = url; });
    body.appendChild(img);
  }
  const trace = el("div", "trace");
  renderCalls(s.calls, trace, false);
  body.appendChild(trace);
  sec.replaceChild(body, sec.querySelector(".body"));
  sec.rendered = true;
}
const observer = new IntersectionObserver(entries => {
  for (const e of entries) {
    if (!e.isIntersecting) continue;
    const si = Number(e.target.id.slice(1));
    if (!sections[si].rendered) renderSection(si);
  }
}, { rootMargin: "600px 0px" });
sections.forEach(s => observer.observe(s));
const rerender = () => sections.forEach((s, si) => { if (s.rendered) renderSection(si); });

function go(id) {
  const si = sectionOf[id];
  sections[si].classList.remove("folded");
  for (let p = parentOf[id]; p >= 0; p = parentOf[p]) {
    const n = byId[p];
    if (!isOpen(n)) toggled.has(p) ? toggled.delete(p) : toggled.add(p);
  }
  renderSection(si);
  const box = document.getElementById("n" + id);
  if (!box) return;
  document.querySelectorAll(".line.current").forEach(l => l.classList.remove("current"));
  box.firstChild.classList.add("current");
  box.scrollIntoView({ block: "center" });
}

const search = document.getElementById("search"), hitsLabel = document.getElementById("hits");
function runSearch() {
  const q = search.value.trim().toLowerCase();
  hits = [];
  if (q)
    for (const n of byId)
      if (n && !(n[FLAGS] & NOTE) && (n[TEXT] + n[TAIL] + " " + n[DEC]).toLowerCase().includes(q) && !hiddenHere(n[ID]))
        hits.push(n[ID]);
  hitSet = new Set(hits);
  hitAt = -1;
  hitsLabel.textContent = q ? hits.length + (hits.length === 1 ? " match" : " matches") : "";
  document.querySelectorAll(".line.hit").forEach(l => l.classList.remove("hit"));
  for (const id of hits) {
    const box = document.getElementById("n" + id);
    if (box) box.firstChild.classList.add("hit");
  }
}
function step(by) {
  if (!hits.length) return;
  hitAt = (hitAt + by + hits.length) % hits.length;
  hitsLabel.textContent = (hitAt + 1) + " of " + hits.length;
  go(hits[hitAt]);
}
let searchTimer = 0;
search.addEventListener("input", () => { clearTimeout(searchTimer); searchTimer = setTimeout(runSearch, 120); });
search.addEventListener("keydown", e => {
  if (e.key !== "Enter") return;
  clearTimeout(searchTimer);
  if (!hitSet.size) runSearch();
  step(e.shiftKey ? -1 : 1);
});
document.getElementById("next").onclick = () => step(1);
document.getElementById("prev").onclick = () => step(-1);

const filter = (id, key) => {
  const box = document.getElementById(id);
  box.checked = show[key];
  box.onchange = () => { show[key] = box.checked; rerender(); if (search.value) runSearch(); };
};
filter("show-wndproc", "wndproc");
filter("show-api", "api");
filter("show-noise", "noise");
const omitted = document.getElementById("omit-messages");
let omitTimer = 0;
omitted.addEventListener("input", () => {
  clearTimeout(omitTimer);
  omitTimer = setTimeout(() => {
    show.messages = new Set(omitted.value.split(/[\s,]+/).filter(m => m));
    rerender();
    if (search.value) runSearch();
  }, 200);
});
document.getElementById("show-decoded").onchange = e => document.body.classList.toggle("nodecode", !e.target.checked);
const legend = document.getElementById("instances");
data.instances.forEach((name, i) => {
  const label = el("label");
  const box = el("input");
  box.type = "checkbox";
  box.checked = true;
  box.className = "instance";
  box.onchange = () => { show.instances[i] = box.checked; rerender(); };
  const swatch = el("span", "swatch");
  swatch.style.setProperty("--inst", colour(i));
  label.append(box, swatch, name);
  legend.appendChild(label);
});
const windowBoxes = document.getElementById("windows");
data.windows.forEach((hwnd, i) => {
  const label = el("label");
  const box = el("input");
  box.type = "checkbox";
  box.checked = true;
  box.className = "window";
  box.onchange = () => { show.windows[i] = box.checked; rerender(); if (search.value) runSearch(); };
  label.append(box, "window " + hwnd);
  windowBoxes.appendChild(label);
});
document.getElementById("title").textContent = data.title;
)js";

}  // namespace win16
