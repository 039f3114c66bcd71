// The input and output dialog of the desktop program: a caption, a prompt,
// one line of at most 255 characters, "OK" (also Enter) and "Abbruch" (also
// Escape). Modal: the page behind it takes no input while it is open.
import { fill, qsTranslate } from './catalogue.js';

const dialog = document.getElementById('termDialog');
const caption = document.getElementById('termDialogCaption');
const prompt = document.getElementById('termDialogPrompt');
const edit = document.getElementById('termDialogEdit');
const cancel = document.getElementById('termDialogCancel');
const notice = document.getElementById('termDialogNotice');

cancel.addEventListener('click', () => dialog.close('cancel'));

// The field keeps the first 255 characters of a longer paste; it says so
// rather than cut the term silently.
edit.addEventListener('paste', (event) => {
  const pasted = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
  const kept = edit.value.length - (edit.selectionEnd - edit.selectionStart);
  notice.textContent = kept + pasted.length > edit.maxLength
    ? fill(qsTranslate('Seite.Dialog', 'Der eingefügte Text ist zu lang: nur die ersten %1 ' +
      'Zeichen werden übernommen.'), edit.maxLength)
    : '';
});

// Shows the dialog with `text` in its field, all of it selected. Resolves to
// the edited text when the user confirms, to null when the dialog is
// cancelled in any way (the button, Escape).
export function inputQuery(captionText, promptText, text) {
  caption.textContent = captionText;
  prompt.textContent = promptText;
  edit.value = text;
  notice.textContent = '';
  dialog.returnValue = '';
  return new Promise((resolve) => {
    // OK (its button or Enter) submits the form, and the command goes on at
    // once; the dialog's close event comes only in a later task, by when the
    // user may already have chosen the next command. Cancelling in any way
    // is seen at the close event.
    const form = dialog.querySelector('form');
    const finish = (result) => {
      form.removeEventListener('submit', confirmed);
      dialog.removeEventListener('close', closed);
      resolve(result);
    };
    const confirmed = () => finish(edit.value);
    const closed = () => finish(dialog.returnValue === 'ok' ? edit.value : null);
    form.addEventListener('submit', confirmed);
    dialog.addEventListener('close', closed);
    dialog.showModal();
    edit.focus();
    edit.select();
  });
}

// The same dialog used to show a result that the user can select and copy.
export async function inputBox(captionText, promptText, text) {
  const edited = await inputQuery(captionText, promptText, text);
  return edited === null ? text : edited;
}
