// The input and output dialog of the desktop program: a caption, a prompt,
// one line of at most 255 characters, "OK" (also Enter) and "Abbruch" (also
// Escape). Modal: the page behind it takes no input while it is open.

const dialog = document.getElementById('termDialog');
const caption = document.getElementById('termDialogCaption');
const prompt = document.getElementById('termDialogPrompt');
const edit = document.getElementById('termDialogEdit');
const cancel = document.getElementById('termDialogCancel');

cancel.addEventListener('click', () => dialog.close('cancel'));

// Shows the dialog with `text` in its field, all of it selected. Resolves to
// the edited text when the user confirms, to null when the dialog is
// cancelled in any way (the button, Escape).
export function inputQuery(captionText, promptText, text) {
  caption.textContent = captionText;
  prompt.textContent = promptText;
  edit.value = text;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener(
      'close',
      () => resolve(dialog.returnValue === 'ok' ? edit.value : null),
      { once: true },
    );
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
