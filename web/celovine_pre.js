// Runs inside the program's module before main: the environment the program
// reads, the user folder on the browser's storage, sound and downloads.
// The shipped files are preloaded under /d and read in place; the user
// folder /u (the program's data folder and current folder) is kept in
// IndexedDB and holds links to them, which are never stored there.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var page = Module["celovinePage"];
  var kUser = "/u";
  // The program works in the user folder, which its messages call "."
  // (the folder's place in the page's own file system means nothing to
  // the user).
  ENV["CELOVINE"] = ".";
  ENV["CELOVINE_DISPLAY"] = "web";
  ENV["HOME"] = kUser;
  // Settings from the page's address, as the environment gives them to the
  // program elsewhere: ?ephemeris=accurate (CELOVINE_EPHEMERIS) and, for
  // tests and demonstrations, ?clock=YYYY-MM-DD HH:MM:SS (CELOVINE_CLOCK).
  var kAddressSettings = { ephemeris: "CELOVINE_EPHEMERIS", clock: "CELOVINE_CLOCK" };
  var address = new URLSearchParams(location.search);
  Object.keys(kAddressSettings).forEach(function (name) {
    if (address.get(name)) ENV[kAddressSettings[name]] = address.get(name);
  });

  function isLink(path) {
    try { return FS.isLink(FS.lstat(path).mode); } catch (e) { return false; }
  }
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    localSet(mount, function (error, set) {
      if (!error) Object.keys(set.entries).forEach(function (path) {
        if (isLink(path)) delete set.entries[path];
      });
      callback(error, set);
    });
  };

  FS.mkdir(kUser);
  FS.mount(IDBFS, {}, kUser);
  addRunDependency("celovine-user-folder");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Celovine: the saved files cannot be read from the browser's storage: " + error);
    FS.readdir("/d").forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = kUser + "/" + name;
      if (!FS.analyzePath(path).exists) FS.symlink("/d/" + name, path);
    });
    FS.chdir(kUser);
    removeRunDependency("celovine-user-folder");
  });

  // One store at a time; a store asked for meanwhile runs after it.
  var storing = false, again = false;
  page.store = function () {
    if (storing) { again = true; return; }
    storing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("Celovine: the files cannot be kept in the browser's storage: " + error);
      storing = false;
      page.stored = (page.stored || 0) + 1;
      if (again) { again = false; page.store(); }
    });
  };
  window.addEventListener("pagehide", page.store);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") page.store();
  });

  // A print: the picture of its paper, or the job's bytes at the end of the
  // printer file, as a download.
  page.offer = function (name, bytes) {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  };
  page.download = function (path, lastBytes) {
    var data = FS.readFile(path);
    page.offer("celovine-print.prn", data.subarray(Math.max(0, data.length - lastBytes)));
  };

  // Sound: the program's mixer fills the page's audio output.
  var node = null;
  page.openAudio = function () {
    var context = page.audioContext;
    if (!context || !context.createScriptProcessor) return false;
    if (node) return true;
    node = context.createScriptProcessor(2048, 0, 1);
    node.onaudioprocess = function (e) {
      var out = e.outputBuffer.getChannelData(0);
      var at = Module["_celovine_audio_samples"](out.length, context.sampleRate) >> 2;
      out.set(HEAPF32.subarray(at, at + out.length));
    };
    node.connect(context.destination);
    return true;
  };
  page.closeAudio = function () {
    if (node) node.disconnect();
    node = null;
  };
});
