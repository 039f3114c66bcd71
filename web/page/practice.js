// The practice pane "Üben": a series of ten tasks from an Aufgabencode. The
// tasks, the verdicts and their explanations all come from the core (the
// same code gives the same series as on the desktop); this module only
// shows them and keeps the score.
import { CanvasPaintBox, TextMetrics, paintColours } from './paint_box.js';

const SeriesLength = 10;
const NotationOf = { preorder: 'Preorder', inorder: 'Inorder', postorder: 'Postorder' };
// The drawn tree's surface in CSS pixels.
const TreeWidth = 380;
const TreeHeight = 220;

export class PracticePane {
  constructor(zelkor) {
    this.zelkor = zelkor;
    this.pane = document.getElementById('practicePane');
    const element = (id) => document.getElementById(id);
    this.level = element('practiceLevel');
    this.kind = element('practiceKind');
    this.codeField = element('practiceCodeField');
    this.shownCode = element('practiceCode');
    this.progress = element('practiceProgress');
    this.exercise = element('practiceExercise');
    this.task = element('practiceTask');
    this.term = element('practiceTerm');
    this.tree = element('practiceTree');
    this.session = new zelkor.Session();
    this.metrics = new TextMetrics();
    this.answer = element('practiceAnswer');
    this.checkButton = element('practiceCheck');
    this.solutionButton = element('practiceSolution');
    this.nextButton = element('practiceNext');
    this.feedback = element('practiceFeedback');
    this.code = '';
    this.series = [];
    this.outcomes = [];
    this.current = 0;
    this.streak = 0;
    this.finished = false;
    // Called when the series changes or the pane opens or closes.
    this.changed = () => {};

    element('practiceNew').addEventListener('click', () => this.newSeries());
    element('practiceLoad').addEventListener('click', () => this.loadCode());
    this.codeField.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      this.loadCode();
    });
    this.checkButton.addEventListener('click', () => this.check());
    this.solutionButton.addEventListener('click', () => this.showSolution());
    this.nextButton.addEventListener('click', () => this.next());
    this.answer.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      if (this.outcomes[this.current] === 'open') this.check();
      else this.next();
    });
    element('practiceClose').addEventListener('click', () => this.close());
    this.pane.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      this.close();
    });
  }

  isOpen() {
    return !this.pane.hidden;
  }

  // Opens the pane with the series of `code`, or the one it had, or a new one.
  open(code = '') {
    const wasOpen = this.isOpen();
    this.pane.hidden = false;
    if (code && code !== this.code && this.start(code)) {
      // The linked series.
    } else if (!this.code) {
      this.newSeries();
    }
    if (!wasOpen) this.changed();
    this.focusTask();
  }

  close() {
    this.pane.hidden = true;
    this.changed();
    document.getElementById('PB_Baum').focus();
  }

  // The running series' code, '' while the pane is closed.
  linkCode() {
    return this.isOpen() ? this.code : '';
  }

  newSeries() {
    const [high, low] = crypto.getRandomValues(new Uint32Array(2));
    this.start(this.zelkor.newExerciseCode(Number(this.level.value), Number(this.kind.value),
      high, low));
  }

  loadCode() {
    const text = this.codeField.value.trim();
    if (!this.start(text)) {
      this.setFeedback([{ strong: `„${this.codeField.value}“ ist kein Aufgabencode.` },
        { text: ' Ein Code hat acht Zeichen; vielleicht ist eines vertippt.' }]);
      this.codeField.focus();
      this.codeField.select();
      return;
    }
    this.focusTask();
  }

  // Starts the series of `code`; false for a text that is no code.
  start(code) {
    const lines = this.zelkor.exercises(code, SeriesLength);
    if (!lines) return false;
    this.series = lines.trim().split('\n').map((line) => JSON.parse(line));
    this.code = this.series[0].code;
    this.outcomes = this.series.map(() => 'open');
    this.current = 0;
    this.streak = 0;
    this.finished = false;
    this.level.value = String(this.series[0].level);
    const kinds = new Set(this.series.map((task) => task.kind));
    const names = ['umschreiben', 'ablesen', 'auswerten', 'reihenfolge'];
    this.kind.value = kinds.size === 1 ? String(names.indexOf([...kinds][0])) : '4';
    if (this.kind.value === '-1') this.kind.value = '4';
    this.shownCode.textContent = this.code;
    this.showTask();
    this.changed();
    return true;
  }

  showProgress() {
    const right = this.outcomes.filter((outcome) => outcome === 'right').length;
    this.progress.textContent = `Aufgabe ${this.current + 1} von ${this.series.length} · ` +
      `${right} richtig · ${this.streak} in Folge`;
  }

  showTask() {
    const task = this.series[this.current];
    this.exercise.hidden = false;
    this.showProgress();
    this.task.textContent = task.task;
    this.term.textContent = task.term;
    // A task about a drawn tree shows the tree, not its term, which would
    // give the answer away; the session's own drawing draws it.
    const drawn = task.kind === 'ablesen' || task.kind === 'reihenfolge';
    this.term.hidden = drawn;
    this.tree.hidden = !drawn;
    if (drawn) this.drawTree(task);
    this.answer.value = '';
    this.answer.readOnly = false;
    this.checkButton.disabled = false;
    this.solutionButton.disabled = false;
    this.setFeedback([]);
  }

  drawTree(task) {
    this.session.read(this.zelkor.Notation[NotationOf[task.notation]], task.term);
    const ratio = window.devicePixelRatio || 1;
    this.tree.width = Math.round(TreeWidth * ratio);
    this.tree.height = Math.round(TreeHeight * ratio);
    this.tree.style.width = `${TreeWidth}px`;
    this.tree.style.height = `${TreeHeight}px`;
    this.session.draw(new CanvasPaintBox(this.tree, TreeWidth, TreeHeight, ratio, this.metrics,
      paintColours(document.getElementById('paintArea'))));
    this.tree.setAttribute('aria-label', `Aufgabenbaum: ${this.session.spokenTree()}`);
  }

  focusTask() {
    if (this.finished) this.pane.querySelector('#practiceNew').focus();
    else if (this.outcomes[this.current] === 'open') this.answer.focus();
    else this.nextButton.focus();
  }

  // `parts` as paragraphs of {strong, text, marked: [before, wrong, after]}.
  setFeedback(paragraphs) {
    const nodes = paragraphs.map((part) => {
      const paragraph = document.createElement('p');
      if (part.className) paragraph.className = part.className;
      if (part.strong) {
        const strong = document.createElement('strong');
        strong.textContent = part.strong;
        paragraph.append(strong);
      }
      if (part.text) paragraph.append(part.text);
      if (part.marked) {
        // The first wrong character stands in brackets, underlined and
        // bold, with a caret below it: no colour is needed to find it.
        const [before, wrong, after] = part.marked;
        paragraph.className = 'practice-marked';
        const mark = document.createElement('mark');
        mark.textContent = `[${wrong}]`;
        mark.title = 'Das erste falsche Zeichen';
        const caret = document.createElement('span');
        caret.className = 'practice-caret';
        caret.setAttribute('aria-hidden', 'true');
        caret.textContent = `${' '.repeat([...before].length + 1)}^`;
        paragraph.append(before, mark, after, '\n', caret);
      }
      return paragraph;
    });
    this.feedback.replaceChildren(...nodes);
  }

  check() {
    if (this.finished || this.outcomes[this.current] !== 'open') return;
    const task = this.series[this.current];
    const answer = this.answer.value;
    if (answer.trim() === '') {
      this.setFeedback([{ text: 'Schreib erst eine Antwort ins Feld.' }]);
      return;
    }
    const check = JSON.parse(this.zelkor.practiceCheck(this.code, task.number, answer));
    if (check.right) {
      this.setFeedback([{ strong: '✔ Richtig!', className: 'practice-verdict' },
        { text: 'Enter: nächste Aufgabe' }]);
      this.finish('right');
      return;
    }
    const paragraphs = [{ strong: '✘ Leider falsch.', className: 'practice-verdict' }];
    if (check.wrongPosition > 0) {
      const characters = [...answer];
      const at = Math.min(check.wrongPosition - 1, characters.length);
      paragraphs.push({ marked: [characters.slice(0, at).join(''),
        at < characters.length ? characters[at] : '␣', characters.slice(at + 1).join('')] });
    }
    for (const line of check.explanation) paragraphs.push({ text: line });
    this.setFeedback(paragraphs);
    this.finish('wrong');
  }

  finish(outcome) {
    this.outcomes[this.current] = outcome;
    this.streak = outcome === 'right' ? this.streak + 1 : 0;
    this.showProgress();
    this.answer.readOnly = true;
    this.checkButton.disabled = true;
    this.solutionButton.disabled = true;
    this.focusTask();
  }

  showSolution() {
    if (this.finished || this.outcomes[this.current] !== 'open') return;
    const task = this.series[this.current];
    this.setFeedback([{ strong: 'Lösung:', text: ` ${task.solution}` },
      { text: 'Diese Aufgabe zählt als nicht gelöst.' }]);
    this.finish('shown');
  }

  next() {
    if (this.finished) return;
    if (this.outcomes[this.current] === 'open') this.outcomes[this.current] = 'shown';
    if (this.current + 1 >= this.series.length) {
      this.showSummary();
      return;
    }
    ++this.current;
    this.showTask();
    this.focusTask();
  }

  showSummary() {
    this.finished = true;
    const count = (wanted) => this.outcomes.filter((outcome) => outcome === wanted).length;
    this.exercise.hidden = true;
    this.progress.textContent = `Reihe ${this.code} fertig`;
    this.setFeedback([{ strong: `Geschafft! ${count('right')} richtig, ${count('wrong')} falsch, ` +
      `${count('shown')} Lösungen gezeigt.` }]);
    this.focusTask();
  }
}
