// Celovine's web page: the cover that a click takes away (browsers let sound
// start only after one), the canvas scaled to the page with the 4:3 aspect
// of the screen kept, the DOM's key and mouse events queued for the program,
// and the waits the program's platform hands the browser (see
// src/platform/backends/web/web_page.cpp for the other side).
"use strict";

var Module = {
  preRun: [],
  print: function (text) { console.log(text); },
  // What the program says on standard error is shown on the page when it
  // stops the program from starting, and with the program's end.
  printErr: function (text) {
    console.warn(text);
    var page = Module.celovinePage;
    page.errors.push(text);
    if (page.errors.length > 8) page.errors.shift();
    if (!page.pictures) page.showMessage(page.errors.join("\n"));
  },
};

(function () {
  var canvas = document.getElementById("screen");
  var cover = document.getElementById("cover");
  var message = document.getElementById("message");
  var kKey = 1, kMove = 2, kDown = 3, kUp = 4, kFocusLost = 5, kChanged = 6;
  var page = {
    events: [],
    wake: null,
    canvas: canvas,
    context: canvas.getContext("2d"),
    image: null,
    audioContext: null,
    startedMs: 0,
    firstPictureMs: 0,
    pictures: 0,
    endStatus: null,
    errors: [],
  };
  Module.celovinePage = page;

  // The largest 4:3 box in the page; the canvas (the picture's own pixels) is
  // stretched to it.
  function layout() {
    var width = Math.min(window.innerWidth, window.innerHeight * 4 / 3);
    canvas.style.width = Math.floor(width) + "px";
    canvas.style.height = Math.floor(width * 3 / 4) + "px";
  }
  layout();

  page.draw = function (rgba, width, height) {
    if (canvas.width !== width || canvas.height !== height || !page.image) {
      canvas.width = width;
      canvas.height = height;
      page.image = page.context.createImageData(width, height);
    }
    page.image.data.set(rgba);
    page.context.putImageData(page.image, 0, 0);
    // From the click that starts the program (and its download) to its first picture.
    if (page.pictures++ === 0) page.firstPictureMs = performance.now() - page.startedMs;
  };

  function queue(event) {
    if (page.endStatus !== null) return;
    page.events.push(event);
    if (page.wake) page.wake();
  }

  page.waitForEvent = function (timeoutMs) {
    if (page.events.length) return Promise.resolve();
    return new Promise(function (resolve) {
      var timer = setTimeout(done, timeoutMs);
      function done() {
        clearTimeout(timer);
        page.wake = null;
        resolve();
      }
      page.wake = done;
    });
  };

  // The next frame the browser shows; a hidden page, which shows none, still
  // goes on slowly.
  // frames counts the paced passes, workMs the time the program worked
  // between them (what a pass costs).
  page.frames = 0;
  page.workMs = 0;
  var resumedMs = 0;
  page.waitForFrame = function () {
    var now = performance.now();
    if (resumedMs) page.workMs += now - resumedMs;
    page.frames++;
    return new Promise(function (resolve) {
      function go() {
        clearTimeout(timer);
        resumedMs = performance.now();
        resolve();
      }
      var timer = setTimeout(go, 100);
      requestAnimationFrame(go);
    });
  };

  page.fullScreen = function (on) {
    if (on && document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
    else if (!on && document.fullscreenElement) document.exitFullscreen();
  };

  page.pointer = function (shown) { canvas.style.cursor = shown ? "default" : "none"; };

  page.showMessage = function (text) {
    message.textContent = text;
    message.hidden = false;
  };

  page.ended = function (status) {
    page.endStatus = status;
    page.showMessage((page.errors.length ? page.errors.join("\n") + "\n\n" : "") + "Celovine has ended" +
      (status ? " (status " + status + ")" : "") + ". Reload the page to start it again.");
  };

  function modifiers(e) {
    return (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.shiftKey ? 4 : 0);
  }

  window.addEventListener("keydown", function (e) {
    if (!page.startedMs || e.isComposing) return;
    if (e.key === "Control" || e.key === "Shift" || e.key === "Alt" || e.key === "Meta") return;
    e.preventDefault();
    queue({ kind: kKey, key: e.key, modifiers: modifiers(e) });
  });

  function picturePoint(e) {
    var rect = canvas.getBoundingClientRect();
    var sx = canvas.width / rect.width, sy = canvas.height / rect.height;
    return {
      x: Math.floor((e.clientX - rect.left) * sx),
      y: Math.floor((e.clientY - rect.top) * sy),
      dx: Math.round((e.movementX || 0) * sx * 1024),
      dy: Math.round((e.movementY || 0) * sy * 1024),
    };
  }

  // DOM buttons 0 left, 1 middle, 2 right; the program's 0 left, 1 right, 2 centre.
  var kButtons = [0, 2, 1];
  function buttonEvent(kind) {
    return function (e) {
      if (!page.startedMs || e.button > 2) return;
      e.preventDefault();
      canvas.focus();
      var p = picturePoint(e);
      queue({ kind: kind, x: p.x, y: p.y, button: kButtons[e.button] });
    };
  }
  canvas.addEventListener("mousedown", buttonEvent(kDown));
  window.addEventListener("mouseup", buttonEvent(kUp));
  canvas.addEventListener("mousemove", function (e) {
    if (!page.startedMs) return;
    var p = picturePoint(e);
    queue({ kind: kMove, x: p.x, y: p.y, dx: p.dx, dy: p.dy });
  });
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  window.addEventListener("blur", function () { queue({ kind: kFocusLost }); });
  window.addEventListener("resize", function () {
    layout();
    queue({ kind: kChanged });
  });

  function start() {
    if (page.startedMs) return;
    page.startedMs = performance.now();
    cover.hidden = true;
    canvas.focus();
    var AudioContext = window.AudioContext || window.webkitAudioContext;
    if (AudioContext) {
      page.audioContext = new AudioContext();
      page.audioContext.resume();
    }
    var script = document.createElement("script");
    script.src = "celovine.js";
    document.body.appendChild(script);
  }
  cover.addEventListener("click", start);
  cover.addEventListener("keydown", function (e) {
    if (e.key === "Enter" || e.key === " ") start();
  });
  cover.focus();
})();
