// SPDX-License-Identifier: MIT
// The browser's half of the web front end, linked into the program's script:
// the canvas a form is painted on, the pointer events it hands to the form,
// the modal error dialog, and a mirror of the controls in plain elements for
// assistive tools (the canvas itself is only pixels to them). C++ calls the
// functions declared in WebPage.h; they call back through the functions the
// front end exports (WebForm...).

var WebPageLibrary = {
  $WebPage: {
    canvas: null,
    context: null,
    scratch: null,  // where picture pixels become an image before they are drawn
    width: 0,
    height: 0,
    ratio: 1,
    frame: 0,
    pressing: null,  // the pointer the canvas holds captured
    dialog: null,
    mirror: null,

    // The canvas holds device pixels: pictures are scaled without smoothing,
    // so their pixels stay crisp, and text is drawn at the screen's sharpness.
    Scale: function() {
      var ratio = window.devicePixelRatio || 1;
      WebPage.ratio = ratio;
      WebPage.canvas.width = Math.round(WebPage.width * ratio);
      WebPage.canvas.height = Math.round(WebPage.height * ratio);
      WebPage.context = WebPage.canvas.getContext('2d');
      WebPage.context.setTransform(ratio, 0, 0, ratio, 0, 0);
      WebPage.context.imageSmoothingEnabled = false;
      matchMedia('(resolution: ' + ratio + 'dppx)')
          .addEventListener('change', WebPage.Rescale, {once: true});
    },

    // Zooming fires a resize, moving to another screen a change of resolution.
    Rescale: function() {
      if ((window.devicePixelRatio || 1) === WebPage.ratio) return;
      WebPage.Scale();
      Module['_WebFormRepaintAll']();
    },

    // The browser paints the canvas from the nearest whole pixel of its place.
    Point: function(event) {
      var box = WebPage.canvas.getBoundingClientRect();
      return [Math.floor(event.clientX - Math.round(box.left)),
              Math.floor(event.clientY - Math.round(box.top))];
    },

    // The form takes nothing while the error dialog is open.
    Listen: function(type, handler) {
      WebPage.canvas.addEventListener(type, function(event) {
        if (WebPage.dialog.open) return;
        handler(event, WebPage.Point(event));
      });
    },

    // A press captures the pointer, so that moves and the release off the
    // canvas still reach the pressed control; losing the capture ends the press.
    ListenToPointer: function() {
      WebPage.Listen('pointerdown', function(event, at) {
        if (event.button === 0) WebPage.Capture(event.pointerId);
        Module['_WebFormMouseDown'](at[0], at[1], event.button);
      });
      WebPage.Listen('pointermove', function(event, at) {
        // A button pressed or released while another is held comes as a move.
        if (event.button === 0 && (event.buttons & 1)) {
          WebPage.Capture(event.pointerId);
          Module['_WebFormMouseDown'](at[0], at[1], 0);
        } else if (event.button === 0) {
          Module['_WebFormMouseUp'](at[0], at[1], 0);
        }
        Module['_WebFormMouseMove'](at[0], at[1]);
      });
      WebPage.Listen('pointerup', function(event, at) {
        Module['_WebFormMouseUp'](at[0], at[1], event.button);
      });
      WebPage.canvas.addEventListener('lostpointercapture', function() {
        WebPage.pressing = null;
        Module['_WebFormCaptureLost']();
      });
      WebPage.canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    },

    Capture: function(pointer) {
      WebPage.canvas.setPointerCapture(pointer);
      WebPage.pressing = pointer;
    },

    Release: function() {
      var pointer = WebPage.pressing;
      if (pointer !== null && WebPage.canvas.hasPointerCapture(pointer)) {
        WebPage.canvas.releasePointerCapture(pointer);
      }
      WebPage.pressing = null;
    },

    MakeDialog: function() {
      var dialog = document.createElement('dialog');
      dialog.className = 'vandrel-error';
      dialog.setAttribute('aria-labelledby', 'vandrel-error-title');
      dialog.setAttribute('aria-describedby', 'vandrel-error-message');
      dialog.innerHTML =
          '<form method="dialog">' +
          '<div class="vandrel-error-title" id="vandrel-error-title"></div>' +
          '<div class="vandrel-error-body">' +
          '<svg class="vandrel-error-icon" viewBox="0 0 32 32" aria-hidden="true">' +
          '<circle cx="16" cy="16" r="15" fill="#d11f1f"/>' +
          '<path d="M10 10l12 12M22 10l-12 12" stroke="#fff" stroke-width="3.5"' +
          ' stroke-linecap="round"/></svg>' +
          '<p id="vandrel-error-message"></p></div>' +
          '<div class="vandrel-error-buttons"><button value="ok" autofocus>OK</button></div>' +
          '</form>';
      document.body.appendChild(dialog);
      WebPage.dialog = dialog;
    },

    MirrorElement: function(index, role) {
      var id = 'vandrel-control-' + index;
      var element = document.getElementById(id);
      var tag = role === 'button' ? 'button' : 'span';
      if (element && element.tagName.toLowerCase() === tag) return element;
      var made = document.createElement(tag);
      made.id = id;
      if (tag === 'button') {
        made.type = 'button';
        made.tabIndex = -1;  // the window takes no keyboard focus; assistive tools press it
        made.addEventListener('click', function() {
          if (!WebPage.dialog.open) Module['_WebFormPress'](index);
        });
      }
      if (element) {
        element.replaceWith(made);
      } else {
        WebPage.mirror.appendChild(made);
      }
      return made;
    },
  },

  WebPageOpen__deps: ['$WebPage'],
  WebPageOpen: function(width, height, caption) {
    document.title = UTF8ToString(caption);
    WebPage.width = width;
    WebPage.height = height;
    var canvas = document.createElement('canvas');
    canvas.className = 'vandrel-form';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.setAttribute('aria-hidden', 'true');
    canvas.hidden = true;
    WebPage.canvas = canvas;
    WebPage.Scale();
    window.addEventListener('resize', WebPage.Rescale);
    document.body.appendChild(canvas);

    var mirror = document.createElement('div');
    mirror.className = 'vandrel-mirror';
    mirror.setAttribute('role', 'group');
    mirror.setAttribute('aria-label', document.title);
    document.body.appendChild(mirror);
    WebPage.mirror = mirror;

    WebPage.MakeDialog();
    WebPage.ListenToPointer();
  },

  WebPageShow__deps: ['$WebPage'],
  WebPageShow: function() { WebPage.canvas.hidden = false; },

  WebPageRequestFrame__deps: ['$WebPage'],
  WebPageRequestFrame: function() {
    if (WebPage.frame) return;
    WebPage.frame = requestAnimationFrame(function() {
      WebPage.frame = 0;
      Module['_WebFormPaint']();
    });
  },

  WebPageBeginPaint__deps: ['$WebPage'],
  WebPageBeginPaint: function(left, top, width, height) {
    var context = WebPage.context;
    context.save();
    context.beginPath();
    context.rect(left, top, width, height);
    context.clip();
  },

  WebPageEndPaint__deps: ['$WebPage'],
  WebPageEndPaint: function() { WebPage.context.restore(); },

  WebPageFill__deps: ['$WebPage'],
  WebPageFill: function(left, top, width, height, colour) {
    WebPage.context.fillStyle = UTF8ToString(colour);
    WebPage.context.fillRect(left, top, width, height);
  },

  // Pixels are 0xAARRGGBB, premultiplied; each is opaque or keyed out whole,
  // so premultiplied and straight alpha agree.
  WebPageDraw__deps: ['$WebPage'],
  WebPageDraw: function(pixels, stride, sourceLeft, sourceTop, width, height, left, top) {
    if (!WebPage.scratch) WebPage.scratch = document.createElement('canvas');
    var scratch = WebPage.scratch;
    if (scratch.width < width) scratch.width = width;
    if (scratch.height < height) scratch.height = height;
    var scratchContext = scratch.getContext('2d');
    var image = scratchContext.createImageData(width, height);
    var data = image.data;
    var to = 0;
    for (var y = 0; y < height; ++y) {
      var from = pixels + ((sourceTop + y) * stride + sourceLeft) * 4;
      for (var x = 0; x < width; ++x, from += 4, to += 4) {
        data[to] = HEAPU8[from + 2];
        data[to + 1] = HEAPU8[from + 1];
        data[to + 2] = HEAPU8[from];
        data[to + 3] = HEAPU8[from + 3];
      }
    }
    scratchContext.putImageData(image, 0, 0);
    WebPage.context.drawImage(scratch, 0, 0, width, height, left, top, width, height);
  },

  // The text's top at `top`, its baseline one ascent below, as the desktop draws it.
  WebPageText__deps: ['$WebPage'],
  WebPageText: function(left, top, text, font, colour) {
    var context = WebPage.context;
    context.font = UTF8ToString(font);
    context.fillStyle = UTF8ToString(colour);
    context.textBaseline = 'alphabetic';
    var words = UTF8ToString(text);
    var ascent = Math.ceil(context.measureText(words).fontBoundingBoxAscent);
    context.fillText(words, left, top + ascent);
  },

  WebPageTextWidth__deps: ['$WebPage'],
  WebPageTextWidth: function(text, font) {
    var context = WebPage.context;
    context.font = UTF8ToString(font);
    return Math.round(context.measureText(UTF8ToString(text)).width);
  },

  // The dialog takes the pointer away: a press in progress ends with no click.
  WebPageShowError__deps: ['$WebPage'],
  WebPageShowError: function(title, message) {
    var dialog = WebPage.dialog;
    dialog.querySelector('#vandrel-error-title').textContent = UTF8ToString(title);
    dialog.querySelector('#vandrel-error-message').textContent = UTF8ToString(message);
    WebPage.Release();
    Module['_WebFormCaptureLost']();
    if (!dialog.open) dialog.showModal();
  },

  WebPageDescribe__deps: ['$WebPage'],
  WebPageDescribe: function(index, role, name, description, labelledBy, pressed) {
    var kind = UTF8ToString(role);
    var element = WebPage.MirrorElement(index, kind);
    var words = UTF8ToString(name);
    var about = UTF8ToString(description);
    element.textContent = words;
    if (about) {
      element.setAttribute('aria-description', about);
    } else {
      element.removeAttribute('aria-description');
    }
    if (pressed >= 0) {
      element.setAttribute('aria-pressed', pressed ? 'true' : 'false');
    } else {
      element.removeAttribute('aria-pressed');
    }
    if (labelledBy >= 0) {
      // Read as the caption beside it, then its own text: "Малоки: Отличное".
      element.setAttribute('aria-labelledby', 'vandrel-control-' + labelledBy + ' ' + element.id);
      element.setAttribute('aria-live', 'polite');
    }
  },
};

mergeInto(LibraryManager.library, WebPageLibrary);
