// The menu bar after the WAI-ARIA menubar pattern: one tab stop, F10 or a
// lone Alt to reach it, arrows to move, Enter or Space to choose, Escape to
// go back. Browsers keep Alt+letter for themselves, so the access keys work
// as the letter alone once the bar or a menu has the focus. An item with
// aria-haspopup in a menu opens a submenu beside it (Right, Enter, Space or
// its letter; Left or Escape closes it again).

const Separator = '[role="separator"]';
const Item = '[role="menuitem"], [role="menuitemcheckbox"], [role="menuitemradio"]';

// Down, Up, Home and End in the entries of an open menu or submenu, the
// focus wrapping round; whether the key was one of them.
function moveInList(event, entries, current) {
  const move = (to) => entries[(to + entries.length) % entries.length].focus();
  switch (event.key) {
    case 'ArrowDown':
      move(current + 1);
      return true;
    case 'ArrowUp':
      move(current < 0 ? -1 : current - 1);
      return true;
    case 'Home':
      move(0);
      return true;
    case 'End':
      move(entries.length - 1);
      return true;
    default:
      return false;
  }
}

// The entry whose access key a plain key press is, null if none is;
// undefined when the press is no access key at all (a modifier held, or a
// key that is not one character).
function entryOfKey(event, entries) {
  if (event.key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey) return undefined;
  const key = event.key.toLowerCase();
  return entries.find((candidate) => candidate.dataset.key === key) ?? null;
}

export class MenuBar {
  // `commands` maps an item's id to the function it runs; `returnFocus` is
  // where the focus goes when the user leaves the menu bar.
  constructor(bar, commands, returnFocus) {
    this.bar = bar;
    this.commands = commands;
    this.returnFocus = returnFocus;
    this.top = [...bar.children].map((li) => li.querySelector(':scope > [role="menuitem"]'));
    this.openIndex = -1;
    this.openSub = null;
    this.altAlone = false;

    this.top.forEach((item, index) => {
      item.addEventListener('click', () => this.clickTop(index));
      item.addEventListener('mouseenter', () => {
        if (this.openIndex >= 0 && this.openIndex !== index) this.open(index, false);
      });
      item.addEventListener('keydown', (event) => this.topKey(event, index));
      const menu = this.menuOf(index);
      if (!menu) return;
      menu.addEventListener('keydown', (event) => this.menuKey(event, index));
      for (const entry of menu.querySelectorAll(Item)) {
        entry.addEventListener('click', (event) => {
          // A click in a submenu is its entry's, not also its item's.
          event.stopPropagation();
          this.choose(entry);
        });
        entry.addEventListener('mouseenter', () => {
          entry.focus();
          const sub = this.submenuOf(entry);
          if (sub) this.openSubmenu(entry, false);
          else if (entry.parentElement === menu) this.closeSubmenu(false);
        });
      }
      for (const sub of menu.querySelectorAll('[role="menu"]')) {
        sub.addEventListener('keydown', (event) => this.submenuKey(event, index, sub));
      }
    });

    document.addEventListener('pointerdown', (event) => {
      if (this.openIndex >= 0 && !bar.contains(event.target)) this.close(false);
    });
    bar.addEventListener('focusout', (event) => {
      if (this.openIndex >= 0 && !bar.contains(event.relatedTarget)) this.close(false);
    });
    window.addEventListener('keydown', (event) => this.globalKey(event), true);
    window.addEventListener('keyup', (event) => this.globalKeyUp(event), true);
  }

  menuOf(index) {
    return this.top[index].parentElement.querySelector(':scope > [role="menu"]');
  }

  // A menu's own entries, not those of its submenus.
  entries(menu) {
    return [...menu.children].filter((entry) => entry.matches(Item) && !entry.matches(Separator));
  }

  submenuOf(entry) {
    return entry.querySelector(':scope > [role="menu"]');
  }

  openSubmenu(entry, focusEntry = true) {
    const sub = this.submenuOf(entry);
    if (!sub.hidden) {
      if (focusEntry) this.focusSubmenuEntry(sub);
      return;
    }
    this.closeSubmenu(false);
    sub.hidden = false;
    sub.classList.remove('opens-left');
    if (sub.getBoundingClientRect().right > document.documentElement.clientWidth - 8) {
      sub.classList.add('opens-left');
    }
    entry.setAttribute('aria-expanded', 'true');
    this.openSub = entry;
    if (focusEntry) this.focusSubmenuEntry(sub);
  }

  // The checked entry first, as a menu of choices opens on the one chosen.
  focusSubmenuEntry(sub) {
    const entries = this.entries(sub);
    (entries.find((entry) => entry.getAttribute('aria-checked') === 'true') || entries[0]).focus();
  }

  closeSubmenu(focusItem = true) {
    const entry = this.openSub;
    if (!entry) return;
    this.submenuOf(entry).hidden = true;
    entry.setAttribute('aria-expanded', 'false');
    this.openSub = null;
    if (focusItem) entry.focus();
  }

  // Only one top-level item is reachable with Tab: the one last used.
  setTabStop(index) {
    this.top.forEach((item, i) => item.setAttribute('tabindex', i === index ? '0' : '-1'));
  }

  focusTop(index) {
    const count = this.top.length;
    const wrapped = ((index % count) + count) % count;
    this.setTabStop(wrapped);
    this.top[wrapped].focus();
    return wrapped;
  }

  open(index, focusEntry = true, last = false) {
    this.close(false, false);
    const menu = this.menuOf(index);
    this.focusTop(index);
    if (!menu) return;
    menu.hidden = false;
    // A menu near the right edge moves left as far as it must to stay in
    // view, with the margin its largest width leaves.
    menu.style.left = '';
    const overflow = menu.getBoundingClientRect().right -
      (document.documentElement.clientWidth - 8);
    if (overflow > 0) menu.style.left = `${-overflow}px`;
    this.top[index].setAttribute('aria-expanded', 'true');
    this.openIndex = index;
    if (focusEntry) {
      const entries = this.entries(menu);
      (last ? entries[entries.length - 1] : entries[0]).focus();
    }
  }

  close(focusTop = true, leave = false) {
    this.closeSubmenu(false);
    if (this.openIndex >= 0) {
      const index = this.openIndex;
      this.menuOf(index).hidden = true;
      this.top[index].setAttribute('aria-expanded', 'false');
      this.openIndex = -1;
      if (focusTop) this.top[index].focus();
    }
    if (leave && this.returnFocus) this.returnFocus.focus();
  }

  clickTop(index) {
    if (!this.menuOf(index)) {
      // As from the keyboard: the command's dialog gives the focus back to
      // the drawing, not to the bar.
      this.close(false, true);
      this.run(this.top[index]);
      return;
    }
    if (this.openIndex === index) {
      this.close();
    } else {
      this.open(index, false);
    }
  }

  choose(entry) {
    if (entry.getAttribute('aria-disabled') === 'true') return;
    if (this.submenuOf(entry)) {
      this.openSubmenu(entry);
      return;
    }
    this.close(false, true);
    this.run(entry);
  }

  run(item) {
    const command = this.commands[item.id];
    if (command) command(item);
  }

  // The top-level item whose menu or command has `key` as its access key.
  accessIndex(key) {
    return this.top.findIndex((item) => item.dataset.key === key.toLowerCase());
  }

  topKey(event, index) {
    const hasMenu = Boolean(this.menuOf(index));
    switch (event.key) {
      case 'ArrowRight':
        this.focusTop(index + 1);
        break;
      case 'ArrowLeft':
        this.focusTop(index - 1);
        break;
      case 'Home':
        this.focusTop(0);
        break;
      case 'End':
        this.focusTop(this.top.length - 1);
        break;
      case 'ArrowDown':
      case 'Enter':
      case ' ':
        if (hasMenu) {
          this.open(index);
        } else {
          this.close(false, true);
          this.run(this.top[index]);
        }
        break;
      case 'ArrowUp':
        if (hasMenu) this.open(index, true, true);
        break;
      case 'Escape':
        this.close(false, true);
        break;
      default: {
        const target = event.key.length === 1 ? this.accessIndex(event.key) : -1;
        if (target < 0) return;
        if (this.menuOf(target)) {
          this.open(target);
        } else {
          this.close(false, true);
          this.run(this.top[target]);
        }
      }
    }
    event.preventDefault();
    event.stopPropagation();
  }

  menuKey(event, index) {
    const menu = this.menuOf(index);
    const entries = this.entries(menu);
    const current = entries.indexOf(document.activeElement);
    if (moveInList(event, entries, current)) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    switch (event.key) {
      case 'ArrowRight':
        if (current >= 0 && this.submenuOf(entries[current])) this.openSubmenu(entries[current]);
        else this.openNeighbour(index + 1);
        break;
      case 'ArrowLeft':
        this.openNeighbour(index - 1);
        break;
      case 'Enter':
      case ' ':
        if (current >= 0) this.choose(entries[current]);
        break;
      case 'Escape':
        this.close();
        break;
      case 'Tab':
        this.close(false);
        return;
      default: {
        const entry = entryOfKey(event, entries);
        if (entry === undefined) return;
        if (entry) this.choose(entry);
      }
    }
    event.preventDefault();
    event.stopPropagation();
  }

  // The keys in an open submenu; Right goes on to the next menu of the bar.
  submenuKey(event, index, sub) {
    // The menu around it sees none of the submenu's keys.
    event.stopPropagation();
    const entries = this.entries(sub);
    const current = entries.indexOf(document.activeElement);
    if (moveInList(event, entries, current)) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    switch (event.key) {
      case 'ArrowLeft':
      case 'Escape':
        this.closeSubmenu();
        break;
      case 'ArrowRight':
        this.openNeighbour(index + 1);
        break;
      case 'Enter':
      case ' ':
        if (current >= 0) this.choose(entries[current]);
        break;
      case 'Tab':
        this.close(false);
        return;
      default: {
        const entry = entryOfKey(event, entries);
        if (entry === undefined) return;
        if (entry) this.choose(entry);
      }
    }
    event.preventDefault();
  }

  // Left and Right in an open menu go to the neighbour's menu, or to a
  // neighbour without one.
  openNeighbour(index) {
    const count = this.top.length;
    const wrapped = ((index % count) + count) % count;
    if (this.menuOf(wrapped)) {
      this.open(wrapped);
    } else {
      this.close(false);
      this.focusTop(wrapped);
    }
  }

  globalKey(event) {
    this.altAlone = event.key === 'Alt' && !event.repeat;
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      this.toggleFocus();
    }
  }

  globalKeyUp(event) {
    if (event.key === 'Alt' && this.altAlone) {
      event.preventDefault();
      this.toggleFocus();
    }
    this.altAlone = false;
  }

  // F10 and a lone Alt go to the menu bar, and back out of it again.
  toggleFocus() {
    if (document.querySelector('dialog:modal')) return;
    if (this.bar.contains(document.activeElement)) {
      this.close(false, true);
    } else {
      // As on the desktop: the bar is entered at its first menu.
      this.focusTop(0);
    }
  }
}
