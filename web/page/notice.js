// The notice after a read command that left text unread, dropped trees or
// gave an operator a missing operand. Its lines come from the core through
// the session; the page only shows them, over the bottom edge of the drawing,
// without taking the focus or changing the drawing's size.
export class ReadingNotice {
  // `openSteps` opens the step view on the reading.
  constructor(element, openSteps) {
    this.element = element;
    this.text = element.querySelector('.notice-text');
    element.querySelector('#readingNoticeSteps').addEventListener('click', () => {
      this.hide();
      openSteps();
    });
    element.querySelector('#readingNoticeClose').addEventListener('click', () => this.hide());
  }

  show(lines) {
    this.text.replaceChildren(...lines.map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
    this.element.hidden = lines.length === 0;
  }

  hide() {
    this.element.hidden = true;
  }

  // The same notice in another language: `lines` as the core now writes them.
  languageChanged(lines) {
    if (!this.element.hidden) this.show(lines);
  }
}
