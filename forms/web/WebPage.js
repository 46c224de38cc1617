// SPDX-License-Identifier: MIT
// The browser's half of the web front end, linked into the program's script:
// the canvas a form is painted on, the pointer events it hands to the form,
// the modal error dialog, and a mirror of the controls in plain elements for
// assistive tools and the keyboard (the canvas itself is only pixels to them).
// C++ calls the functions declared in WebPage.h; they call back through the
// functions the front end exports (WebForm...).

var WebPageLibrary = {
  $WebPage: {
    canvas: null,   // the form as the screen shows it, in device pixels
    context: null,
    holder: null,   // the canvas's place on the page
    width: 0,       // the form's client size
    height: 0,
    left: 0,        // the canvas's place in the viewport, in device pixels
    top: 0,
    ratio: 1,       // device pixels a CSS pixel
    scale: 1,       // device pixels a pixel of the form
    pressing: null,  // the pointer the canvas holds captured
    dialog: null,
    mirror: null,
    answer: null,   // the mirror's live region
    returnTo: null,  // what had the focus when the error dialog took it

    // The form at the largest size that fits the viewport below the page's bar,
    // with a margin. At whole device pixels a pixel the pictures stay exact, so
    // a form that fits at its own size grows in whole steps; one that does not
    // shrinks as far as it must. Says whether the canvas was made anew.
    Fit: function() {
      var margin = 8;
      var ratio = window.devicePixelRatio || 1;
      var viewport = document.documentElement;
      var bar = document.getElementById('vandrel-bar');
      var above = bar ? Math.max(0, bar.getBoundingClientRect().bottom) : 0;
      var room = Math.max(0.25, Math.min((viewport.clientWidth - 2 * margin) / WebPage.width,
                                         (viewport.clientHeight - above - 2 * margin) /
                                             WebPage.height));
      // A smaller one is a whole number of device pixels wide.
      var scale = room >= 1 ? Math.max(ratio, Math.floor(room * ratio))
                            : Math.floor(room * ratio * WebPage.width) / WebPage.width;
      var canvas = WebPage.canvas;
      // On whole device pixels, so that the browser shows the canvas as it is.
      // Chromium places and sizes boxes on a grid of 1/64 CSS pixel, which
      // meets the device's pixels only every `step` of them: the canvas starts
      // on one of those and spans a whole number of steps, the form in its
      // top-left corner and a strip of less than a step left clear.
      var step = 1;
      while (step < 64 && Math.abs(step * 64 / ratio - Math.round(step * 64 / ratio)) > 1e-6) {
        ++step;
      }
      var width = Math.ceil(Math.round(WebPage.width * scale) / step) * step;
      var height = Math.ceil(Math.round(WebPage.height * scale) / step) * step;
      // From `start` to `end` device pixels, `size` of them in the middle.
      var centred = function(start, end, size) {
        var first = Math.ceil(start / step - 1e-6) * step;
        var at = Math.round((start + end - size) / 2 / step) * step;
        return Math.max(first, Math.min(at, Math.floor((end - size) / step) * step));
      };
      WebPage.left = centred(0, viewport.clientWidth * ratio, width);
      WebPage.top = centred(above * ratio, viewport.clientHeight * ratio, height);
      WebPage.holder.style.left = WebPage.left / ratio + 'px';
      WebPage.holder.style.top = WebPage.top / ratio + 'px';
      WebPage.holder.style.setProperty('--vandrel-scale', String(scale / ratio));
      if (scale === WebPage.scale && ratio === WebPage.ratio && width === canvas.width &&
          height === canvas.height && WebPage.context) {
        return false;
      }
      WebPage.ratio = ratio;
      WebPage.scale = scale;
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width / ratio + 'px';
      canvas.style.height = height / ratio + 'px';
      WebPage.context = canvas.getContext('2d');
      matchMedia('(resolution: ' + ratio + 'dppx)')
          .addEventListener('change', WebPage.Refit, {once: true});
      return true;
    },

    // Resizing, rotating and zooming fire a resize, moving to another screen a
    // change of resolution.
    Refit: function() {
      if (WebPage.Fit()) Module['_WebFormRepaintAll']();
    },

    // The device pixel under the pointer, then the form's pixel shown there.
    // The canvas stays where Fit put it, fixed in the viewport: asking the
    // browser where it is would lay out the page anew at every event.
    Point: function(event) {
      var x = Math.floor(event.clientX * WebPage.ratio + 1e-6) - WebPage.left;
      var y = Math.floor(event.clientY * WebPage.ratio + 1e-6) - WebPage.top;
      return [Math.floor((x + 0.5) / WebPage.scale), Math.floor((y + 0.5) / WebPage.scale)];
    },

    // The form takes nothing while the error dialog is open, and one pointer
    // at a time, as a mouse.
    Listen: function(type, handler) {
      WebPage.canvas.addEventListener(type, function(event) {
        if (WebPage.dialog.open || !event.isPrimary) return;
        handler(event, WebPage.Point(event));
      });
    },

    // A press captures the pointer, so that moves and the release off the
    // canvas still reach the pressed control; losing the capture ends the press.
    ListenToPointer: function() {
      WebPage.Listen('pointerdown', function(event, at) {
        // A finger has not hovered where it lands: first the move a mouse made.
        if (event.pointerType === 'touch') {
          Module['_WebFormMouseMove'](at[0], at[1]);
          if (WebPage.dialog.open) return;
        }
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
        } else if (!(event.buttons & 1)) {
          // The release went where the page did not see it: the press is over.
          WebPage.Release();
          Module['_WebFormCaptureLost']();
        }
        Module['_WebFormMouseMove'](at[0], at[1]);
      });
      WebPage.Listen('pointerup', function(event, at) {
        Module['_WebFormMouseUp'](at[0], at[1], event.button);
      });
      WebPage.Listen('pointercancel', function() {
        WebPage.Release();
        Module['_WebFormCaptureLost']();
      });
      WebPage.canvas.addEventListener('lostpointercapture', function() {
        WebPage.pressing = null;
        Module['_WebFormCaptureLost']();
      });
      WebPage.canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    },

    // A pointer that is no longer down (its release overtook the press)
    // cannot be captured: the press goes on without.
    Capture: function(pointer) {
      try {
        WebPage.canvas.setPointerCapture(pointer);
      } catch (error) {
        if (error.name !== 'NotFoundError') throw error;
        return;
      }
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
      // The focus goes back where it was, wherever the browser puts it.
      dialog.addEventListener('close', function() {
        var back = WebPage.returnTo;
        if (back && back.isConnected && back !== document.body && document.activeElement !== back) {
          back.focus();
        }
        WebPage.returnTo = null;
      });
      WebPage.dialog = dialog;
    },

    // The choices of one group, as a radio group: one stop of the Tab key, the
    // arrows moving within it.
    Group: function(name) {
      var groups = WebPage.mirror.querySelectorAll('.vandrel-group');
      for (var i = 0; i < groups.length; ++i) {
        if (groups[i].getAttribute('aria-label') === name) return groups[i];
      }
      var group = document.createElement('div');
      group.className = 'vandrel-group';
      group.setAttribute('role', 'radiogroup');
      group.setAttribute('aria-label', name);
      group.addEventListener('keydown', WebPage.Arrow);
      group.addEventListener('focusin', function() { WebPage.Rove(group); });
      group.addEventListener('focusout', function() { WebPage.Rove(group); });
      WebPage.mirror.insertBefore(group, WebPage.answer);
      return group;
    },

    // Tab reaches the focused choice, else the chosen one, else the first.
    Rove: function(group) {
      var radios = group.querySelectorAll('[role=radio]');
      var focused = group.contains(document.activeElement) ? document.activeElement : null;
      var stop = focused || group.querySelector('[aria-checked=true]') || radios[0];
      for (var i = 0; i < radios.length; ++i) radios[i].tabIndex = radios[i] === stop ? 0 : -1;
    },

    Arrow: function(event) {
      var radios = Array.prototype.slice.call(this.querySelectorAll('[role=radio]'));
      var at = radios.indexOf(document.activeElement);
      var steps = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1};
      if (at < 0 || WebPage.dialog.open || event.altKey || event.ctrlKey || event.metaKey) return;
      var to = event.key in steps ? (at + steps[event.key] + radios.length) % radios.length
             : event.key === 'Home' ? 0 : event.key === 'End' ? radios.length - 1 : -1;
      if (to < 0) return;
      event.preventDefault();
      radios[to].focus();
    },

    // A choice of a group stands in its group, any other control in the mirror.
    MirrorElement: function(index, role, group) {
      var id = 'vandrel-control-' + index;
      var element = document.getElementById(id);
      var tag = role === 'button' ? 'button' : 'span';
      var parent = group ? WebPage.Group(group) : WebPage.mirror;
      if (element && element.tagName.toLowerCase() === tag) {
        if (element.parentNode !== parent) parent.insertBefore(element, group ? null : WebPage.answer);
        return element;
      }
      var made = document.createElement(tag);
      made.id = id;
      if (tag === 'button') {
        made.type = 'button';
        made.tabIndex = -1;  // reached by the keyboard as a choice of its group
        made.addEventListener('click', function() {
          if (!WebPage.dialog.open) Module['_WebFormPress'](index);
        });
        // The focus coming back from the error dialog is no new hover.
        made.addEventListener('focus', function() {
          if (made !== WebPage.returnTo && !WebPage.dialog.open) Module['_WebFormHover'](index);
        });
      }
      if (element) element.remove();
      parent.insertBefore(made, group ? null : WebPage.answer);
      return made;
    },
  },

  WebPageOpen__deps: ['$WebPage'],
  WebPageOpen: function(width, height, caption) {
    document.title = UTF8ToString(caption);
    WebPage.width = width;
    WebPage.height = height;
    var holder = document.createElement('div');
    holder.className = 'vandrel-window';
    var canvas = document.createElement('canvas');
    canvas.className = 'vandrel-form';
    canvas.setAttribute('aria-hidden', 'true');
    canvas.hidden = true;
    holder.appendChild(canvas);
    // In the place the page keeps for it, if it has one.
    (document.getElementById('vandrel-place') || document.body).appendChild(holder);
    WebPage.holder = holder;
    WebPage.canvas = canvas;
    WebPage.Fit();
    window.addEventListener('resize', WebPage.Refit);
    // The bar above the window grows when its words wrap.
    var bar = document.getElementById('vandrel-bar');
    if (bar && typeof ResizeObserver === 'function') new ResizeObserver(WebPage.Refit).observe(bar);

    // Over the canvas and scaled with it, so that touch exploration finds
    // each control under the finger.
    var mirror = document.createElement('div');
    mirror.className = 'vandrel-mirror';
    mirror.setAttribute('role', 'group');
    mirror.setAttribute('aria-label', document.title);
    holder.appendChild(mirror);
    WebPage.mirror = mirror;
    var answer = document.createElement('div');
    answer.className = 'vandrel-answer';
    answer.setAttribute('role', 'status');
    answer.setAttribute('aria-atomic', 'true');
    mirror.appendChild(answer);
    WebPage.answer = answer;

    WebPage.MakeDialog();
    WebPage.ListenToPointer();
  },

  // As on the desktop, a failure while the form was made is reported first.
  WebPageShow__deps: ['$WebPage'],
  WebPageShow: function() {
    var show = function() { WebPage.canvas.hidden = false; };
    if (WebPage.dialog.open) {
      WebPage.dialog.addEventListener('close', show, {once: true});
    } else {
      show();
    }
  },

  WebPageScale__deps: ['$WebPage'],
  WebPageScale: function() { return WebPage.scale; },

  // The area's rows, seen in place in the program's memory; the browser
  // copies the area alone. They are device pixels already, at any scale:
  // browsers resample a scaled drawImage each its own way.
  WebPageUpload__deps: ['$WebPage'],
  WebPageUpload: function(rows, stride, left, top, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rows, stride * height * 4);
    WebPage.context.putImageData(new ImageData(pixels, stride, height), 0, top, left, 0, width,
                                 height);
  },

  // Texts over an area, clipped to it, at the screen's own size.
  WebPageBeginText__deps: ['$WebPage'],
  WebPageBeginText: function(left, top, width, height) {
    var context = WebPage.context;
    context.save();
    context.setTransform(WebPage.scale, 0, 0, WebPage.scale, 0, 0);
    context.beginPath();
    context.rect(left, top, width, height);
    context.clip();
  },

  WebPageEndText__deps: ['$WebPage'],
  WebPageEndText: function() { WebPage.context.restore(); },

  // The text's top at `top`, its baseline one ascent below, as the desktop draws it.
  WebPageText__deps: ['$WebPage'],
  WebPageText: function(left, top, text, font, color) {
    var context = WebPage.context;
    context.font = UTF8ToString(font);
    context.fillStyle = UTF8ToString(color);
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
    if (!dialog.open) {
      WebPage.returnTo = document.activeElement;
      dialog.showModal();
    }
  },

  WebPageDescribe__deps: ['$WebPage'],
  WebPageDescribe: function(index, role, name, description, labelledBy, checked, hidden, left,
                            top, width, height) {
    var kind = UTF8ToString(role);
    var element = WebPage.MirrorElement(index, kind, checked >= 0 ? UTF8ToString(description) : null);
    // Only what changed is written: each write is news to assistive tools
    // and work for the browser.
    var writeAttribute = function(attribute, value) {
      if (value === null) {
        element.removeAttribute(attribute);
      } else if (element.getAttribute(attribute) !== value) {
        element.setAttribute(attribute, value);
      }
    };
    var words = UTF8ToString(name);
    if (element.textContent !== words) element.textContent = words;
    writeAttribute('aria-description', UTF8ToString(description) || null);
    writeAttribute('role', checked >= 0 ? 'radio' : null);
    writeAttribute('aria-checked', checked >= 0 ? (checked ? 'true' : 'false') : null);
    writeAttribute('aria-hidden', hidden ? 'true' : null);
    // Read as the caption beside it, then its own text: "Малоки: Отличное".
    writeAttribute('aria-labelledby',
        labelledBy >= 0 ? 'vandrel-control-' + labelledBy + ' ' + element.id : null);
    var place = function(property, pixels) {
      var value = 'calc(var(--vandrel-scale) * ' + pixels + 'px)';
      if (element.style.getPropertyValue(property) !== value) {
        element.style.setProperty(property, value);
      }
    };
    place('left', left);
    place('top', top);
    place('width', width);
    place('height', height);
    if (checked >= 0) WebPage.Rove(element.parentNode);
  },

  // A polite live region: said once the reader has finished what it is
  // saying. Emptied first, so that the same words are said again.
  WebPageAnnounce__deps: ['$WebPage'],
  WebPageAnnounce: function(text) {
    var answer = WebPage.answer;
    answer.textContent = '';
    answer.textContent = UTF8ToString(text);
  },
};

mergeInto(LibraryManager.library, WebPageLibrary);
