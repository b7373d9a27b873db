// celovine-node: the program on node with the host's files and environment.
// fsync is a no-op (node's own file system writes through; the runtime's
// call for it would throw).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  Object.keys(ENV).forEach(function (name) { delete ENV[name]; });
  Object.assign(ENV, process.env);
  FS.fsync = function () { return 0; };
});
