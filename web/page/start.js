// Starts the page, and makes sure it never fails silently: a classic
// script, so that it runs even where the browser loads no module (a page
// opened as a file), and the one place that turns a start that went wrong
// into a message in place of the drawing.
'use strict';
(function start() {
  const FromFile = 'Zelkor kann so nicht starten: Die Seite wurde als Datei geöffnet, und von ' +
    'dort lädt der Browser ihre Programmteile nicht. Sie muss von einem Webserver kommen, zum ' +
    'Beispiel mit „tools/web.sh“ unter http://127.0.0.1:8000/.';
  const Failed = 'Zelkor kann nicht starten: ';
  const Retry = ' Laden Sie die Seite neu; hilft das nicht, fehlt eine Datei auf dem Webserver.';

  // A message (role alert, so that a screen reader says it at once) at the
  // top of the drawing's area; a `fatal` one stands in place of the drawing.
  function problem(text, fatal) {
    const area = document.getElementById('paintArea');
    const message = document.createElement('div');
    message.className = fatal ? 'problem fatal' : 'problem';
    message.setAttribute('role', 'alert');
    message.textContent = text;
    area.prepend(message);
    if (fatal) {
      document.getElementById('PB_Baum').style.display = 'none';
      document.documentElement.dataset.ready = 'failed';
    }
  }
  window.ZelkorStart = { problem };

  if (location.protocol === 'file:') {
    problem(FromFile, true);
    return;
  }
  import('./main.js').catch((error) => {
    const reason = error && error.zelkorReason
      ? error.zelkorReason : `Beim Start ging etwas schief (${error && error.message}).`;
    problem(Failed + reason + Retry, true);
  });
}());
