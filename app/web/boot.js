// SPDX-License-Identifier: MIT
// Starts the program on the page: fetches its script, its WebAssembly and the
// packed pictures with a bar of the bytes received, unpacks them, puts the
// pictures into the program's file system as the files it reads, and says in
// words why the window cannot open when it cannot. Kept to old syntax so that
// an old browser still reads far enough to say it is too old.
(function() {
  'use strict';
  var boot = document.getElementById('vandrel-boot');
  var loads = JSON.parse(document.getElementById('vandrel-loads').textContent);

  // A notice in Russian, the page's language, with English beside it.
  function Say(russian, english, reload) {
    boot.innerHTML = '';
    boot.className = 'vandrel-boot vandrel-notice';
    boot.setAttribute('role', 'alert');
    [[russian, 'ru'], [english, 'en']].forEach(function(text) {
      var paragraph = document.createElement('p');
      paragraph.lang = text[1];
      paragraph.textContent = text[0];
      boot.appendChild(paragraph);
    });
    if (reload) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Обновить / Reload';
      button.onclick = function() { location.reload(); };
      boot.appendChild(button);
    }
  }

  // The first file that fails is the one named.
  var failed = false;
  function SayFailed(name) {
    if (failed) return;
    failed = true;
    Say('Не удалось загрузить файл ' + name + '. Проверьте связь с сетью и обновите страницу.',
        'The file ' + name + ' could not be loaded. Check the network connection and reload the page.',
        true);
  }

  if (location.protocol === 'file:') {
    var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
    Say('Страница открыта прямо с диска, а так браузер не даёт ей прочесть остальные файлы. ' +
            'Раздайте папку веб-сервером, например командой python3 -m http.server --directory "' +
            folder + '", и откройте http://127.0.0.1:8000/',
        'The page was opened straight from disk, where the browser lets it read no other file. ' +
            'Serve the folder with a web server, for example python3 -m http.server --directory "' +
            folder + '", and open http://127.0.0.1:8000/');
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function' ||
      typeof fetch !== 'function' || typeof ReadableStream !== 'function') {
    Say('Этот браузер не умеет WebAssembly, а без него окно Vandrel не работает. ' +
            'Откройте страницу в свежем Firefox, Chromium, Edge или Safari.',
        'This browser lacks WebAssembly, which Vandrel\'s window needs. ' +
            'Open the page in a current Firefox, Chromium, Edge or Safari.');
    return;
  }

  var bar = boot.querySelector('progress');
  var counter = boot.querySelector('.vandrel-boot-bytes');
  var total = 0, received = 0;
  Object.keys(loads).forEach(function(name) { total += loads[name].size; });
  bar.max = total;
  bar.hidden = counter.hidden = false;

  function Kilobytes(bytes) { return Math.round(bytes / 1024); }

  function Progress(bytes) {
    received += bytes;
    bar.value = received;
    counter.textContent = Kilobytes(received) + ' / ' + Kilobytes(total) + ' КБ · KB';
  }

  // The file as `take` makes it of its bytes, which it reads as they arrive,
  // counted on the bar. What was fetched is kept for the service worker once
  // the window is up.
  var fetched = [];
  function Fetch(name, take) {
    var url = new URL(loads[name].url, location.href).href;
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      fetched.push([url, response.clone()]);
      return Opened(response.body).then(take);
    }).catch(function(error) {
      SayFailed(name);
      throw error;
    });
  }

  // The bytes, gzip of ours opened on the way; a server that compressed a file
  // itself has been undone by the browser already.
  function Opened(body) {
    var reader = body.getReader(), head = [], known = 0;
    function Count(step) {
      if (!step.done) Progress(step.value.length);
      return step;
    }
    // The first two bytes say whether it is gzip.
    function ReadHead() {
      return reader.read().then(Count).then(function(step) {
        if (step.done) return;
        head.push(step.value);
        known += step.value.length;
        if (known < 2) return ReadHead();
      });
    }
    return ReadHead().then(function() {
      var stream = new ReadableStream({
        pull: function(controller) {
          if (head.length) return controller.enqueue(head.shift());
          return reader.read().then(Count).then(function(step) {
            if (step.done) return controller.close();
            controller.enqueue(step.value);
          });
        },
        cancel: function(reason) { return reader.cancel(reason); }
      });
      var first = [];
      head.forEach(function(chunk) { first.push.apply(first, chunk.subarray(0, 2)); });
      var gzip = first[0] === 0x1f && first[1] === 0x8b;
      return gzip ? stream.pipeThrough(new DecompressionStream('gzip')) : stream;
    });
  }

  // Records of name, the name of the picture it is a difference from (or
  // none), size, and bytes from the next multiple of four; see build_site.py.
  // Each picture is a view of the unpacked buffer, a difference added onto its
  // own bytes in place.
  function Unpack(buffer) {
    var view = new DataView(buffer), bytes = new Uint8Array(buffer), at = 4;
    var decoder = new TextDecoder(), pictures = {};
    function Text() {
      var length = bytes[at];
      at += 1 + length;
      return decoder.decode(bytes.subarray(at - length, at));
    }
    for (var count = view.getUint32(0, true); count > 0; --count) {
      var name = Text(), base = Text(), size = view.getUint32(at, true);
      at = (at + 7) & ~3;
      if (at + size > bytes.length) throw new Error('graph.data is cut short');
      var data = bytes.subarray(at, at + size);
      at += size;
      if (base) {
        var from = pictures[base];
        if (!from || from.length !== size) throw new Error(name + ' has no ' + base);
        AddBytes(data, from);
      }
      pictures[name] = data;
    }
    return pictures;
  }

  // to += from, byte by byte modulo 256, four bytes at a time: the low seven
  // bits of each byte are added with no carry into the next byte, the top bit
  // by exclusive or. Both start at a multiple of four.
  function AddBytes(to, from) {
    var words = to.length >> 2;
    var to32 = new Uint32Array(to.buffer, to.byteOffset, words);
    var from32 = new Uint32Array(from.buffer, from.byteOffset, words);
    for (var i = 0; i < words; ++i) {
      var a = to32[i], b = from32[i];
      to32[i] = ((a & 0x7f7f7f7f) + (b & 0x7f7f7f7f)) ^ ((a ^ b) & 0x80808080);
    }
    for (i = words * 4; i < to.length; ++i) to[i] += from[i];
  }

  // The WebAssembly compiles as it arrives and the script runs as soon as it
  // is in; the program starts once the pictures are in its file system too.
  var compiled = Fetch('vandrel.wasm', function(stream) {
    var wasm = new Response(stream, {headers: {'Content-Type': 'application/wasm'}});
    return WebAssembly.compileStreaming(wasm);
  });
  var script = Fetch('vandrel.js', function(stream) { return new Response(stream).text(); });
  var pictures = Fetch('graph.data', function(stream) {
    return new Response(stream).arrayBuffer().then(Unpack);
  });
  [compiled, script, pictures].forEach(function(file) { file.catch(function() {}); });  // said

  Module.instantiateWasm = function(imports, receive) {
    compiled.then(function(module) {
      return WebAssembly.instantiate(module, imports).then(function(instance) {
        receive(instance, module);
      });
    }).catch(function() { SayFailed('vandrel.wasm'); });
    return {};
  };
  Module.preRun = [function() {
    Module.addRunDependency('graph');
    pictures.then(function(files) {
      Module.FS_createPath('/', 'graph', true, true);
      Object.keys(files).forEach(function(name) {
        Module.FS_createDataFile('/graph', name, files[name], true, false, true);
      });
      Module.removeRunDependency('graph');
    });
  }];
  Module.postRun = [function() {
    boot.remove();
    // What the window itself does not need waits until it is on the screen.
    requestAnimationFrame(function() { setTimeout(KeepForOffline); });
  }];

  // What the page fetched the service worker need not fetch again.
  function KeepForOffline() {
    if (typeof caches !== 'undefined') {
      caches.open('vandrel').then(function(cache) {
        fetched.forEach(function(file) { cache.put(file[0], file[1]).catch(function() {}); });
      }).catch(function() {});
    }
    if (!('serviceWorker' in navigator)) return;
    // A page the worker already serves asks whether a new build has come.
    var served = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.register('sw.js').then(function(registration) {
      if (served) return registration.update();
    }).catch(function() {});
  }

  // Run as it stands, as a script of the page would be.
  script.then(function(text) {
    if (failed) return;
    var element = document.createElement('script');
    element.text = text;
    document.head.appendChild(element);
  });
})();
