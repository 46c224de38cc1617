// SPDX-License-Identifier: MIT
// Starts the program on the page: fetches its WebAssembly, its script and the
// pictures the window opens with, with a bar of the bytes received; checks
// each against the list the build wrote into the page; puts the pictures into
// the program's file system as the files it reads; and then brings the hover
// and chosen pictures, the window taking no input until they are in. Whatever
// fails, or stops arriving, is said in words with the step it failed at, so
// that the page always ends in the window or in a reason. Kept to old syntax
// so that an old browser still reads far enough to say it is too old.
(function() {
  'use strict';
  var StallSeconds = 15;
  var boot = document.getElementById('vandrel-boot');
  var site = null;
  try {
    site = JSON.parse(document.getElementById('vandrel-loads').textContent);
  } catch (error) {
    site = null;
  }
  var failed = false;
  var aborts = [];  // what stops each download at a failure
  // Until the page can start the program, the program's script waits for a
  // module that never comes, fetching nothing itself.
  window.Module = {instantiateWasm: function() { return {}; }};

  // A notice in Russian, the page's language, with English beside it, and
  // the step that failed, if one did.
  function Say(russian, english, reload, step) {
    boot.innerHTML = '';
    boot.className = 'vandrel-boot vandrel-notice' + (started ? ' vandrel-boot-later' : '');
    boot.setAttribute('role', 'alert');
    [[russian, 'ru'], [english, 'en']].forEach(function(text) {
      var paragraph = document.createElement('p');
      paragraph.lang = text[1];
      paragraph.textContent = text[0];
      boot.appendChild(paragraph);
    });
    if (step) {
      var detail = document.createElement('p');
      detail.className = 'vandrel-boot-step';
      detail.textContent = step;
      boot.appendChild(detail);
    }
    if (reload) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Обновить / Reload';
      button.addEventListener('click', Reload);
      boot.appendChild(button);
    }
  }

  // What the service worker kept may be what failed: the next start asks
  // the server afresh.
  function Reload() {
    var cleared = typeof caches !== 'undefined' ? caches.delete('vandrel') : Promise.resolve();
    cleared.catch(function() {}).then(function() { location.reload(); });
  }

  // The kinds of failure, each said once: the first is the one named.
  var Failures = {
    network: function(name) {
      return ['Не удалось загрузить файл ' + name + '. Проверьте связь с сетью и обновите страницу.',
              'The file ' + name + ' could not be loaded. Check the network connection and reload the page.'];
    },
    stalled: function(name) {
      return ['Загрузка встала: файл ' + name + ' ' + StallSeconds + ' секунд не присылал ни байта. ' +
                  'Проверьте связь с сетью и обновите страницу.',
              'The download stopped: the file ' + name + ' sent nothing for ' + StallSeconds +
                  ' seconds. Check the network connection and reload the page.'];
    },
    damaged: function(name) {
      return ['Не удалось прочесть файл ' + name + ': он пришёл повреждённым или от другой ' +
                  'сборки страницы. Пожалуйста, обновите страницу; если это повторится, ' +
                  'повреждён сам сайт.',
              'The file ' + name + ' could not be read: it arrived damaged or from another build ' +
                  'of the page. Please reload the page; if it happens again, the site itself ' +
                  'is damaged.'];
    },
    mixed: function() {
      return ['Файлы vandrel.js и vandrel.wasm пришли от двух разных сборок Vandrel: должно быть, ' +
                  'сайт обновили, пока страница загружалась. Пожалуйста, обновите страницу.',
              'The files vandrel.js and vandrel.wasm come from two different builds of Vandrel, ' +
                  'most likely because the site was updated while the page loaded. Please reload ' +
                  'the page.'];
    },
    program: function() {
      return ['Окно Vandrel не открылось: программа остановилась с ошибкой. Пожалуйста, ' +
                  'обновите страницу.',
              'Vandrel\'s window could not open: the program stopped with an error. Please reload ' +
                  'the page.'];
    }
  };

  // Says why the page cannot go on, with the step, and stops every download.
  function Fail(kind, name, step, error) {
    if (failed) return;
    failed = true;
    aborts.forEach(function(abort) { abort(); });
    var texts = Failures[kind](name);
    var detail = step[0] + ' · ' + step[1];
    if (error && error.message) detail += ': ' + error.message;
    Say(texts[0], texts[1], true, detail);
  }

  // An error that already says how to name it. The first for each file is
  // kept: a browser may hand on a stream's error as another of its own.
  var first = {};
  function Failure(kind, name, step, message) {
    var error = new Error(message || kind);
    error.vandrel = {kind: kind, name: name, step: step};
    if (!first[name]) first[name] = error;
    return error;
  }

  // A failure of a step of the file `name`: as the error or the file's first
  // failure says, or else of `kind`.
  function Failing(kind, name, step) {
    return function(error) {
      var said = (error && error.vandrel && error) || first[name];
      if (said) {
        Fail(said.vandrel.kind, said.vandrel.name, said.vandrel.step, said);
      } else {
        Fail(kind, name, step, error);
      }
    };
  }

  function Steps(name) {
    return {
      fetch: ['загрузка ' + name, 'fetching ' + name],
      unpack: ['распаковка ' + name, 'unpacking ' + name],
      read: ['разбор картинок ' + name, 'reading the pictures of ' + name],
      decode: ['декодирование картинок ' + name, 'decoding the pictures of ' + name],
      compile: ['компиляция ' + name, 'compiling ' + name],
      link: ['связывание vandrel.js с vandrel.wasm', 'linking vandrel.js with vandrel.wasm'],
      run: ['выполнение ' + name, 'running ' + name],
      files: ['запись картинок в файлы программы', 'writing the pictures into the program\'s files'],
      start: ['запуск программы', 'starting the program']
    };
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
      typeof fetch !== 'function' || typeof ReadableStream !== 'function' ||
      typeof TransformStream !== 'function' || typeof createImageBitmap !== 'function' ||
      typeof AbortController !== 'function') {
    Say('Этот браузер не умеет WebAssembly, а без него окно Vandrel не работает. ' +
            'Откройте страницу в свежем Firefox, Chromium, Edge или Safari.',
        'This browser lacks WebAssembly, which Vandrel\'s window needs. ' +
            'Open the page in a current Firefox, Chromium, Edge or Safari.');
    return;
  }
  var started = false;  // the window is up
  if (!site || !site.files || !site.pictures) {
    Fail('damaged', 'index.html', Steps('index.html').read);
    return;
  }

  var bar = boot.querySelector('progress');
  var counter = boot.querySelector('.vandrel-boot-bytes');
  var total = 0, received = 0;
  Object.keys(site.files).forEach(function(name) { total += site.files[name].size; });
  bar.max = total;
  bar.hidden = counter.hidden = false;

  function Kilobytes(bytes) { return Math.round(bytes / 1024); }

  // Any byte that arrives, and any step done, is progress; the program's own
  // steps have no bytes, so a quiet spell while one of them is pending is
  // how it is seen to hang.
  var pending = {};
  var quiet = null;
  function Progress(bytes) {
    received += bytes;
    bar.value = received;
    counter.textContent = Kilobytes(received) + ' / ' + Kilobytes(total) + ' КБ · KB';
    clearTimeout(quiet);
    quiet = setTimeout(Quiet, StallSeconds * 1000);
  }
  function Quiet() {
    if (pending.script) {
      Fail('stalled', 'vandrel.js', Steps('vandrel.js').fetch);
    } else if (pending.program) {
      Fail('program', 'vandrel.js', Steps('vandrel.js').start, new Error('no answer'));
    }
  }

  // The file's bytes as they arrive, counted on the bar, no more than the
  // build made, and with `exact` no fewer; the download ends as stalled when
  // nothing comes for a while.
  var fetched = [];  // kept for the service worker once the window is up
  function Download(name, exact) {
    var file = site.files[name], steps = Steps(name);
    var url = new URL(file.url, location.href).href;
    var controller = new AbortController();
    var stalled = false, timer = null;
    aborts.push(function() { clearTimeout(timer); controller.abort(); });
    function Wait() {
      clearTimeout(timer);
      timer = setTimeout(function() {
        stalled = true;
        controller.abort();
      }, StallSeconds * 1000);
    }
    Wait();
    function Why(error) {
      if (error && error.vandrel) return error;
      if (stalled) return Failure('stalled', name, steps.fetch);
      return Failure('network', name, steps.fetch, error && error.message);
    }
    return fetch(url, {signal: controller.signal}).then(function(response) {
      Wait();
      if (!response.ok) throw Failure('network', name, steps.fetch, 'HTTP ' + response.status);
      fetched.push([url, response.clone()]);
      var reader = response.body.getReader(), count = 0;
      return new ReadableStream({
        pull: function(stream) {
          return reader.read().then(function(step) {
            if (step.done) {
              clearTimeout(timer);
              if (exact && count !== file.size) {
                throw Failure('damaged', name, steps.fetch,
                              count + ' of ' + file.size + ' bytes');
              }
              return stream.close();
            }
            Wait();
            count += step.value.length;
            if (count > file.size) {
              controller.abort();
              throw Failure('damaged', name, steps.fetch, 'more than ' + file.size + ' bytes');
            }
            Progress(step.value.length);
            stream.enqueue(step.value);
          }).catch(function(error) {
            clearTimeout(timer);
            throw Why(error);
          });
        },
        cancel: function(reason) { return reader.cancel(reason); }
      });
    }).catch(function(error) { throw Why(error); });
  }

  // The whole of a stream, read here so that its own error is the one raised.
  function Whole(stream) {
    var reader = stream.getReader(), chunks = [], length = 0;
    function Next() {
      return reader.read().then(function(step) {
        if (!step.done) {
          chunks.push(step.value);
          length += step.value.length;
          return Next();
        }
        var whole = new Uint8Array(length), at = 0;
        chunks.forEach(function(chunk) {
          whole.set(chunk, at);
          at += chunk.length;
        });
        return whole;
      });
    }
    return Next();
  }

  // gzip opened, stopped as damaged at once when it would make more than the
  // `size` bytes the build packed, and with `exact` when it makes fewer.
  function Inflated(stream, size, name, step, exact) {
    var count = 0;
    var limit = new TransformStream({
      transform: function(chunk, output) {
        count += chunk.length;
        if (count > size) throw Failure('damaged', name, step, 'more than ' + size + ' bytes');
        output.enqueue(chunk);
      },
      flush: function() {
        if (exact && count !== size) {
          throw Failure('damaged', name, step, count + ' of ' + size + ' bytes');
        }
      }
    });
    var inflated = stream.pipeThrough(new DecompressionStream('gzip'));
    return inflated.pipeThrough(limit);
  }

  // CRC-32 as zlib computes it, which the build wrote for each picture,
  // eight bytes a step through eight tables.
  var crcTables = null;
  function Crc32(bytes) {
    var table = crcTables, n, t;
    if (!table) {
      table = crcTables = new Int32Array(256 * 8);
      for (n = 0; n < 256; ++n) {
        var c = n;
        for (var k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c;
      }
      for (t = 256; t < 256 * 8; t += 256) {
        for (n = 0; n < 256; ++n) {
          var last = table[t - 256 + n];
          table[t + n] = (last >>> 8) ^ table[last & 0xff];
        }
      }
    }
    var crc = -1, i = 0, end = bytes.length - 7;
    for (; i < end; i += 8) {
      var low = crc ^ (bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24);
      crc = table[1792 + (low & 0xff)] ^ table[1536 + ((low >>> 8) & 0xff)] ^
            table[1280 + ((low >>> 16) & 0xff)] ^ table[1024 + (low >>> 24)] ^
            table[768 + bytes[i + 4]] ^ table[512 + bytes[i + 5]] ^ table[256 + bytes[i + 6]] ^
            table[bytes[i + 7]];
    }
    for (; i < bytes.length; ++i) crc = table[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ -1) >>> 0;
  }

  // The records of a pack (see build_site.py), each matched against the
  // build's own entry for it: the same names in the same order, the same
  // forms and lengths, the same checksum of what is stored.
  function Records(bytes, pack) {
    var entries = site.pictures.filter(function(entry) { return entry.pack === pack; });
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.length), at = 0;
    var decoder = new TextDecoder(), records = [];
    function Need(length) {
      if (at + length > bytes.length) throw new Error('cut short at byte ' + at);
    }
    function Text() {
      Need(1);
      var length = bytes[at];
      Need(1 + length);
      at += 1 + length;
      return decoder.decode(bytes.subarray(at - length, at));
    }
    Need(4);
    var count = view.getUint32(0, true);
    at = 4;
    if (count !== entries.length) {
      throw new Error(count + ' pictures where the page lists ' + entries.length);
    }
    entries.forEach(function(entry) {
      var name = Text(), base = Text();
      Need(7);
      var form = bytes[at], header = view.getUint16(at + 1, true);
      var stored = view.getUint32(at + 3, true);
      at += 7;
      if (name !== entry.name || base !== entry.base || form !== entry.form ||
          header !== entry.header || stored !== entry.stored) {
        throw new Error('"' + name + '" where the page lists "' + entry.name + '"');
      }
      Need(header + stored);
      var record = {entry: entry, header: bytes.subarray(at, at + header),
                    payload: bytes.subarray(at + header, at + header + stored)};
      at += header + stored;
      if (Crc32(record.payload) !== entry.storedCrc) throw new Error(name + ' is damaged');
      records.push(record);
    });
    if (at !== bytes.length) throw new Error((bytes.length - at) + ' bytes after the last picture');
    return records;
  }

  // What a record holds, decoded: a lossless WebP as the browser's picture,
  // gzip as the file's bytes. The records' checksums are known good, so what
  // is decoded is the build's own and no larger.
  function Decoded(record, pack) {
    var entry = record.entry;
    if (entry.form === 0) {
      var stream = new Response(record.payload).body;
      return Whole(Inflated(stream, entry.size, pack, Steps(pack).decode, true));
    }
    var image = new Blob([record.payload], {type: 'image/webp'});
    return createImageBitmap(image, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  }

  // One picture's file, rebuilt: a WebP's pixels laid out under the file's
  // header, added onto its base's bytes when it is a difference; then checked
  // against the build's checksum, so that a browser whose decoder is not exact
  // says so.
  var scratch = null;
  function Rebuilt(record, decoded, files, pack) {
    var entry = record.entry, step = Steps(pack).decode;
    if (entry.form === 0) return Checked(decoded, entry, pack);
    var base = entry.base ? files[entry.base] : null;
    var header = base || record.header;
    if (header.length < 26) throw Failure('damaged', pack, step, entry.name);
    var view = new DataView(header.buffer, header.byteOffset, header.length);
    var offset = view.getUint32(10, true), width = view.getInt32(18, true);
    var height = view.getInt32(22, true), stride = (width * 3 + 3) & ~3;
    if (width !== decoded.width || height !== decoded.height || offset > header.length ||
        offset + stride * height !== entry.size) {
      throw Failure('damaged', pack, step, entry.name + ' has another size');
    }
    if (!scratch) scratch = document.createElement('canvas');
    scratch.width = width;
    scratch.height = height;
    var context = scratch.getContext('2d', {willReadFrequently: true});
    context.drawImage(decoded, 0, 0);
    decoded.close();
    var pixels = new Uint32Array(context.getImageData(0, 0, width, height).data.buffer);
    var rows = BottomUpRows(pixels, width, height, stride);
    var file = new Uint8Array(entry.size);
    file.set(header.subarray(0, offset));
    file.set(rows, offset);
    if (base) {
      for (var i = offset; i < file.length; ++i) file[i] = (file[i] + base[i]) & 0xff;
    }
    return Checked(file, entry, pack);
  }

  // RGBA pixels, top row first, as a BMP's rows: bottom row first, each
  // pixel blue, green, red, each row padded to `stride` bytes. Four pixels
  // make three words, so most of the work is whole words.
  function BottomUpRows(pixels, width, height, stride) {
    var rows = new Uint8Array(stride * height), words = new Uint32Array(rows.buffer);
    var whole = width & ~3;
    for (var y = 0; y < height; ++y) {
      var from = y * width, to = (height - 1 - y) * stride, word = to >> 2;
      for (var x = 0; x < whole; x += 4, from += 4, word += 3) {
        var a = pixels[from], b = pixels[from + 1], c = pixels[from + 2], d = pixels[from + 3];
        a = (a >>> 16 & 0xff) | (a & 0xff00) | (a & 0xff) << 16;
        b = (b >>> 16 & 0xff) | (b & 0xff00) | (b & 0xff) << 16;
        c = (c >>> 16 & 0xff) | (c & 0xff00) | (c & 0xff) << 16;
        d = (d >>> 16 & 0xff) | (d & 0xff00) | (d & 0xff) << 16;
        words[word] = a | b << 24;
        words[word + 1] = b >>> 8 | c << 16;
        words[word + 2] = c >>> 16 | d << 8;
      }
      for (var at = to + whole * 3; x < width; ++x, ++from, at += 3) {
        var pixel = pixels[from];
        rows[at] = pixel >>> 16 & 0xff;
        rows[at + 1] = pixel >>> 8 & 0xff;
        rows[at + 2] = pixel & 0xff;
      }
    }
    return rows;
  }

  function Checked(file, entry, pack) {
    if (Crc32(file) !== entry.crc) {
      throw Failure('damaged', pack, Steps(pack).decode, entry.name + ' does not match');
    }
    return file;
  }

  // The pack's pictures as {name: file bytes}; a difference waits for its base.
  function Pictures(pack, bases) {
    return Download(pack, true).then(Whole).then(function(bytes) {
      var records;
      try {
        records = Records(bytes, pack);
      } catch (error) {
        throw Failure('damaged', pack, Steps(pack).read, error.message);
      }
      var files = {};
      Object.keys(bases || {}).forEach(function(name) { files[name] = bases[name]; });
      // Decoded all at once, each rebuilt as soon as it and its base are.
      var rebuilt = {};
      records.forEach(function(record) {
        var name = record.entry.name, base = record.entry.base;
        rebuilt[name] = Promise.all([Decoded(record, pack), rebuilt[base]]).then(function(done) {
          files[name] = Rebuilt(record, done[0], files, pack);
        });
      });
      return Promise.all(Object.keys(rebuilt).map(function(name) {
        return rebuilt[name];
      })).then(function() {
        var own = {};
        records.forEach(function(record) { own[record.entry.name] = files[record.entry.name]; });
        return own;
      });
    });
  }

  // Only names of one part, so that nothing leaves the pictures' folder.
  function AddFiles(files, steps) {
    try {
      Object.keys(files).forEach(function(name) {
        if (!/^[A-Za-z0-9_][A-Za-z0-9_.-]*\.bmp$/.test(name)) throw new Error(name);
        Module.FS_createDataFile('/graph', name, files[name], true, false, true);
      });
    } catch (error) {
      throw Failure('damaged', 'index.html', steps.files, error.message || String(error));
    }
  }

  // Until the hover and chosen pictures are in, the window takes no pointer,
  // key or assistive press: each could need a picture still on its way.
  var held = ['pointerdown', 'pointerup', 'pointermove', 'mousedown', 'mouseup', 'mousemove',
              'click', 'dblclick', 'touchstart', 'touchend', 'keydown', 'keyup', 'keypress'];
  function Hold(event) {
    var target = event.target;
    var inWindow = target && target.closest && target.closest('.vandrel-window');
    if (inWindow || (event.type.indexOf('key') === 0 && target === document.body)) {
      event.stopImmediatePropagation();
      event.preventDefault();
    }
  }
  held.forEach(function(type) { window.addEventListener(type, Hold, true); });
  function Free() {
    held.forEach(function(type) { window.removeEventListener(type, Hold, true); });
    document.documentElement.classList.remove('vandrel-waiting');
  }
  document.documentElement.classList.add('vandrel-waiting');

  window.Module = {
    thisProgram: 'vandrel.js',  // the application takes its title from the script's name
    instantiateWasm: function(imports, receive) {
      compiled.then(function(module) {
        return WebAssembly.instantiate(module, imports).catch(function(error) {
          // A module that compiles but does not fit the script is of another build: it
          // asks for what the script does not give, or gives it otherwise.
          var misfit = error instanceof WebAssembly.LinkError || error instanceof TypeError;
          throw misfit
              ? Failure('mixed', 'vandrel.wasm', Steps('').link, error.message)
              : Failure('program', 'vandrel.wasm', Steps('vandrel.wasm').start, error.message);
        }).then(function(instance) {
          receive(instance, module);
        });
      }).catch(Failing('program', 'vandrel.wasm', Steps('vandrel.wasm').start));
      return {};
    },
    preRun: [function() {
      Module.addRunDependency('pictures');
      starting.then(function(files) {
        Module.FS_createPath('/', 'graph', true, true);
        AddFiles(files, Steps('start.data'));
        Module.removeRunDependency('pictures');
      }).catch(Failing('program', 'start.data', Steps('start.data').files));
    }],
    postRun: [function() {
      started = true;
      pending.program = false;
      if (failed) return;
      boot.classList.add('vandrel-boot-later');
      var waiting = document.createElement('p');
      waiting.className = 'vandrel-boot-waiting';
      waiting.textContent = 'Окно ответит, когда придут все картинки · ' +
                            'The window answers once every picture is in';
      boot.insertBefore(waiting, bar);
      later.then(function(files) {
        if (failed) return;
        AddFiles(files, Steps('graph.data'));
        Free();
        boot.remove();
        // What the window itself does not need waits until it is on the screen.
        requestAnimationFrame(function() { setTimeout(AfterFirstFrame); });
      }).catch(Failing('program', 'graph.data', Steps('graph.data').files));
    }],
    onAbort: function(what) {
      Fail('program', 'vandrel.js', Steps('vandrel.js').run, new Error(String(what)));
    }
  };

  // The script's own errors before the window is up: a text cut short or one
  // that throws, then the program's.
  window.addEventListener('error', function(event) {
    if (started || !event.filename || event.filename.indexOf('vandrel.js') < 0) return;
    var error = event.error || {message: event.message};
    if (pending.script) {
      Fail('damaged', 'vandrel.js', Steps('vandrel.js').run, error);
    } else {
      Fail('program', 'vandrel.js', Steps('vandrel.js').start, error);
    }
  });

  // The WebAssembly compiles as it arrives, opened on the way; the script
  // comes by its own element; the pictures the window opens with are put in
  // its file system before the program starts; the rest follow once the
  // first frame's files are in, so that they take none of its bandwidth.
  var wasm = site.files['vandrel.wasm'];
  // Another build's module may be shorter: it is said as such once it fails to link.
  var compiled = Download('vandrel.wasm', false).then(function(stream) {
    var steps = Steps('vandrel.wasm');
    var opened = Inflated(stream, wasm.unpacked, 'vandrel.wasm', steps.unpack, false);
    var module = new Response(opened, {headers: {'Content-Type': 'application/wasm'}});
    return WebAssembly.compileStreaming(module).catch(function(error) {
      throw first['vandrel.wasm'] ||
          Failure('damaged', 'vandrel.wasm', steps.compile, error && error.message);
    });
  });
  var starting = Pictures('start.data');
  // The page names the script's element after this one, so that the browser
  // fetches and compiles it meanwhile; a page that names none gets one.
  var script = new Promise(function(loaded, refused) {
    var element = document.getElementById('vandrel-script');
    if (!element) {
      element = document.createElement('script');
      element.src = new URL(site.files['vandrel.js'].url, location.href).href;
      document.body.appendChild(element);
    }
    element.onload = function() {
      pending.script = false;
      Progress(site.files['vandrel.js'].size);
      loaded();
    };
    element.onerror = function() {
      pending.script = false;
      refused(Failure('network', 'vandrel.js', Steps('vandrel.js').fetch));
    };
    pending.script = true;
    Progress(0);
  });
  var firstFrame = Promise.all([compiled, starting, script]);
  firstFrame.then(function() { pending.program = !started; }, function() {});
  var later = firstFrame.then(function(done) {
    var rest = Pictures('graph.data', done[1]);
    rest.catch(Failing('damaged', 'graph.data', Steps('graph.data').decode));
    return rest;
  });
  later.catch(function() {});  // said where it failed
  compiled.catch(Failing('damaged', 'vandrel.wasm', Steps('vandrel.wasm').compile));
  starting.catch(Failing('damaged', 'start.data', Steps('start.data').decode));
  script.catch(Failing('network', 'vandrel.js', Steps('vandrel.js').fetch));

  // The icons and the manifest, which nothing on the screen waits for, then
  // what the page fetched given to the service worker, which keeps the site.
  function AfterFirstFrame() {
    (site.later || []).forEach(function(link) {
      var element = document.createElement('link');
      element.rel = link[0];
      element.href = link[1];
      if (link[2]) element.setAttribute('sizes', link[2]);
      if (link[3]) element.type = link[3];
      document.head.appendChild(element);
    });
    // A page the worker opened came from what it keeps already.
    var served = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
    if (typeof caches !== 'undefined' && !served) {
      caches.open('vandrel').then(function(cache) {
        fetched.forEach(function(file) { cache.put(file[0], file[1]).catch(function() {}); });
      }).catch(function() {});
    }
    if ('serviceWorker' in navigator && site.worker) {
      navigator.serviceWorker.register(site.worker, {updateViaCache: 'none'}).catch(function() {});
    }
  }
})();
