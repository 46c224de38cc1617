// SPDX-License-Identifier: MIT
// The page around the window: its language, the mark on the table's row that
// the address names, and, once a pair is chosen in the window, the address of
// its answer and the answer as plain text to copy.
(function() {
  'use strict';
  var root = document.documentElement;
  var stored = 'vandrel-language';

  function Language() { return root.lang === 'en' ? 'en' : 'ru'; }

  // localStorage throws where the browser keeps nothing for the page.
  function Remember(language) {
    try {
      localStorage.setItem(stored, language);
    } catch (error) {
      // The choice lasts as long as the page.
    }
  }

  function Recall() {
    try {
      return localStorage.getItem(stored);
    } catch (error) {
      return null;
    }
  }

  // The page is written in Russian; English comes from each text's data-en, and for the
  // table from the dictionary that comes with it.
  var english = JSON.parse(document.getElementById('vandrel-english').textContent);
  var russian = [];  // [text node, its Russian] of the table
  var table = document.querySelector('.vandrel-table-view');
  var walker = document.createTreeWalker(table, NodeFilter.SHOW_TEXT);
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    if (english[node.data]) russian.push([node, node.data]);
  }
  var texts = Array.prototype.slice.call(document.querySelectorAll('[data-en]'), 0);
  texts.forEach(function(element) { element.dataset.ru = element.textContent; });

  var switcher = document.getElementById('vandrel-language');
  function Show(language) {
    root.lang = language;
    russian.forEach(function(text) {
      text[0].data = language === 'en' ? english[text[1]] : text[1];
    });
    texts.forEach(function(element) {
      element.textContent = language === 'en' ? element.dataset.en : element.dataset.ru;
    });
    // The switch names the other language, in that language.
    switcher.lang = language === 'en' ? 'ru' : 'en';
    switcher.textContent = language === 'en' ? 'Русский' : 'English';
  }

  if (Recall() === 'en') Show('en');
  switcher.hidden = false;
  switcher.addEventListener('click', function() {
    Show(Language() === 'en' ? 'ru' : 'en');
    Remember(Language());
    ShowAnswer();
  });

  // Each row's race is a link to the row's own address.
  var rows = document.querySelectorAll('.vandrel-attitudes tbody tr');
  for (var r = 0; r < rows.length; ++r) {
    var race = rows[r].firstElementChild;
    var link = document.createElement('a');
    link.href = '#' + rows[r].id;
    link.append.apply(link, race.childNodes);
    race.appendChild(link);
  }

  // aria-current tells a screen reader which row the address names; the classes
  // say which view it opens.
  function MarkRow() {
    var marked = document.querySelectorAll('.vandrel-attitudes tr[aria-current]');
    for (var i = 0; i < marked.length; ++i) marked[i].removeAttribute('aria-current');
    var id = decodeURIComponent(location.hash.slice(1));
    var row = id && document.getElementById(id);
    var isRow = !!row && row.matches('.vandrel-attitudes tbody tr');
    if (isRow) row.setAttribute('aria-current', 'true');
    root.classList.toggle('vandrel-table-shown', isRow || id === 'table');
    root.classList.toggle('vandrel-window-shown', !isRow && id !== 'table');
  }
  window.addEventListener('hashchange', MarkRow);
  MarkRow();

  // The chosen pair, as the window's radio groups say it: the rows stand race by
  // race, each in profession order, as the groups do.
  var mirror = null;
  function ChosenRow() {
    if (!mirror) return null;
    var groups = mirror.querySelectorAll('.vandrel-group');
    if (groups.length !== 2) return null;
    var chosen = [];
    for (var g = 0; g < 2; ++g) {
      var radios = Array.prototype.slice.call(groups[g].querySelectorAll('[role=radio]'));
      chosen.push(radios.findIndex(function(radio) {
        return radio.getAttribute('aria-checked') === 'true';
      }));
    }
    if (chosen[0] < 0 || chosen[1] < 0) return null;
    return rows[chosen[0] * 5 + chosen[1]];
  }

  function AnswerText(row) {
    var heads = document.querySelectorAll('.vandrel-attitudes thead th');
    var cells = row.children;
    var words = [];
    for (var i = 2; i < cells.length; ++i) words.push(heads[i].textContent + ': ' + cells[i].textContent);
    return cells[0].textContent + ', ' + cells[1].textContent + '. ' + words.join(', ') + '.\n' +
           location.href.replace(/#.*$/, '') + '#' + row.id;
  }

  var tools = document.getElementById('vandrel-answer-tools');
  var answerLink = document.getElementById('vandrel-answer-link');
  var copied = document.getElementById('vandrel-copied');
  function ShowAnswer() {
    var row = ChosenRow();
    tools.classList.toggle('vandrel-idle', !row);
    if (row) answerLink.href = '#' + row.id;
    copied.textContent = '';
  }

  document.getElementById('vandrel-answer-copy').addEventListener('click', function() {
    var row = ChosenRow();
    if (!row) return;
    navigator.clipboard.writeText(AnswerText(row)).then(function() {
      copied.textContent = Language() === 'en' ? 'Copied' : 'Скопировано';
    }, function() {
      copied.textContent = Language() === 'en' ? 'Could not copy' : 'Не удалось скопировать';
    });
  });

  // The window is made by the program once it has started; its words are Russian whatever
  // the page's language.
  function Watch(holder) {
    holder.lang = 'ru';
    mirror = holder.querySelector('.vandrel-mirror');
    new MutationObserver(ShowAnswer).observe(mirror, {
      subtree: true, attributes: true, attributeFilter: ['aria-checked']});
    ShowAnswer();
  }
  new MutationObserver(function(changes, observer) {
    var holder = document.querySelector('.vandrel-window');
    if (holder && holder.querySelector('.vandrel-mirror')) {
      observer.disconnect();
      Watch(holder);
    }
  }).observe(document.body, {childList: true, subtree: true});
})();
