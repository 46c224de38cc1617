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

  // The file's bytes as they arrive; a server that compressed them itself has
  // already been undone by the browser, and only gzip of ours is opened here.
  function Fetch(name) {
    var url = new URL(loads[name].url, location.href).href;
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      var reader = response.body.getReader(), chunks = [];
      function Read() {
        return reader.read().then(function(step) {
          if (step.done) return new Blob(chunks);
          chunks.push(step.value);
          Progress(step.value.length);
          return Read();
        });
      }
      return Read();
    }).then(function(blob) {
      Keep(url, blob);
      return blob.slice(0, 2).arrayBuffer().then(function(magic) {
        var bytes = new Uint8Array(magic);
        var gzip = bytes[0] === 0x1f && bytes[1] === 0x8b;
        var stream = gzip ? blob.stream().pipeThrough(new DecompressionStream('gzip')) : blob.stream();
        return new Response(stream).arrayBuffer();
      });
    }).catch(function(error) {
      SayFailed(name);
      throw error;
    });
  }

  // What the page fetched the service worker need not fetch again.
  function Keep(url, blob) {
    if (typeof caches === 'undefined') return;
    caches.open('vandrel').then(function(cache) {
      return cache.put(url, new Response(blob));
    }).catch(function() {});
  }

  // Records of name, the name of the picture it is a difference from (or
  // none), size and bytes; see build_site.py.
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
      var data = bytes.slice(at + 4, at + 4 + size);
      at += 4 + size;
      if (base) {
        var from = pictures[base];
        for (var i = 0; i < size; ++i) data[i] = (data[i] + from[i]) & 0xff;
      }
      pictures[name] = data;
    }
    return pictures;
  }

  // The WebAssembly compiles while the rest still arrives.
  var compiled = Fetch('vandrel.wasm').then(function(bytes) {
    return WebAssembly.compile(bytes).catch(function(error) {
      SayFailed('vandrel.wasm');
      throw error;
    });
  });
  compiled.catch(function() {});  // said already

  function Start(script, pictures) {
    Module.instantiateWasm = function(imports, receive) {
      compiled.then(function(module) {
        return WebAssembly.instantiate(module, imports).then(function(instance) {
          receive(instance, module);
        });
      }).catch(function() { SayFailed('vandrel.wasm'); });
      return {};
    };
    Module.preRun = [function() {
      Module.FS_createPath('/', 'graph', true, true);
      Object.keys(pictures).forEach(function(name) {
        Module.FS_createDataFile('/graph', name, pictures[name], true, false, true);
      });
    }];
    Module.postRun = [function() {
      boot.remove();
      if (!('serviceWorker' in navigator)) return;
      // A page the worker already serves asks whether a new build has come.
      var served = !!navigator.serviceWorker.controller;
      navigator.serviceWorker.register('sw.js').then(function(registration) {
        if (served) return registration.update();
      }).catch(function() {});
    }];
    var element = document.createElement('script');
    element.src = URL.createObjectURL(new Blob([script], {type: 'text/javascript'}));
    element.onerror = function() { SayFailed('vandrel.js'); };
    document.body.appendChild(element);
  }

  Promise.all([Fetch('vandrel.js'), Fetch('graph.data')])
      .then(function(files) {
        var pictures;
        try {
          pictures = Unpack(files[1]);
        } catch (error) {
          SayFailed('graph.data');
          return;
        }
        Start(files[0], pictures);
      })
      .catch(function() {});
})();
