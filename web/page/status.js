// A short word on what a command did ("Kopiert", or why not), shown for a
// few seconds and read out by screen readers (role status).
const note = document.getElementById('statusNote');
const ShownFor = 4000;
let timer = 0;

export function say(text) {
  clearTimeout(timer);
  note.textContent = text;
  note.hidden = false;
  timer = setTimeout(() => {
    note.hidden = true;
    note.textContent = '';
  }, ShownFor);
}
