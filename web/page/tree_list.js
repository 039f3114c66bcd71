// The drawn tree once more, as a list: an ARIA tree after the WAI-ARIA tree
// pattern, its items the nodes nested as the term tree, beside the canvas.
// A screen reader walks it where the picture says nothing; "Baum als Liste"
// shows it on the page for everyone who reads a list more easily than a
// drawing. It mirrors the drawing's selection, and what is chosen in it is
// selected in the drawing. Every word comes from the core through the
// session; results and step sentences are announced in a polite live region.
import { fill, qsTranslate } from './catalogue.js';

const Item = '[role="treeitem"]';

export class TreeList {
  // `explorer` is the drawing's (its select() marks a node), `canvas` the
  // picture whose text alternative names the tree.
  constructor(session, explorer, canvas) {
    this.session = session;
    this.explorer = explorer;
    this.canvas = canvas;
    this.panel = document.getElementById('treePanel');
    this.tree = document.getElementById('treeList');
    this.empty = document.getElementById('treeListEmpty');
    this.descriptions = document.getElementById('treeListDescriptions');
    this.announcer = document.getElementById('announcer');
    this.items = [];
    this.pending = null;
    this.scheduled = false;

    this.tree.addEventListener('keydown', (event) => this.key(event));
    this.tree.addEventListener('click', (event) => {
      const item = event.target.closest(Item);
      if (item) this.choose(item);
    });
    explorer.onSelect = (index) => this.selectionChanged(index);
    // Each step's sentence is read out as the step window shows it.
    const sentence = document.getElementById('stepSentence');
    new MutationObserver(() => this.announce(sentence.textContent))
      .observe(sentence, { childList: true, characterData: true, subtree: true });
    this.treeChanged(false);
  }

  isShown() {
    return !this.panel.classList.contains('visually-hidden');
  }

  // "Baum als Liste": the list on the page, or for assistive technology only.
  setShown(shown) {
    this.panel.classList.toggle('visually-hidden', !shown);
  }

  // Says `text` to a screen reader without moving the focus. The region is
  // emptied first, so that the same sentence twice is said twice.
  announce(text) {
    this.announcer.textContent = '';
    if (text) requestAnimationFrame(() => { this.announcer.textContent = text; });
  }

  // After a new tree has been drawn (or "Neu"): the picture's name at once;
  // the list anew, nothing selected and, when `announce`, the new tree said,
  // once the drawing is on screen (a list of a long term costs more than
  // its drawing, and nobody reads it before the picture is there). Whatever
  // asks for an item before builds it then.
  treeChanged(announce = true) {
    const spoken = this.session.spokenTree();
    this.canvas.setAttribute('aria-label', fill(qsTranslate('Seite.Liste', 'Zelkor: %1'), spoken));
    // Until then no item of the old tree is left to be chosen.
    this.tree.replaceChildren();
    this.descriptions.replaceChildren();
    this.items = [];
    this.tree.hidden = true;
    this.empty.hidden = true;
    this.pending = { spoken, announce: announce || Boolean(this.pending?.announce) };
    if (this.scheduled) return;
    this.scheduled = true;
    // A frame's callback runs before it is painted, a task it starts after.
    requestAnimationFrame(() => setTimeout(() => {
      this.scheduled = false;
      this.build();
    }));
  }

  // The list as the last treeChanged asked for it, if it is not yet.
  build() {
    if (!this.pending) return;
    const { spoken, announce } = this.pending;
    this.pending = null;
    const count = this.session.nodeCount();
    // A parent comes before its children (preorder): each node is asked for
    // once.
    const nodes = [];
    for (let index = 0; index < count; ++index) {
      const node = this.session.node(index);
      nodes[index] = node;
      const siblings = node.parent >= 0 ? nodes[node.parent].children : [0];
      // The root is on level 1.
      const item = this.makeItem(index, node, node.depth + 1, siblings);
      this.items[index] = item;
      const container = node.parent >= 0 ? this.groupOf(this.items[node.parent]) : this.tree;
      container.append(item);
    }
    this.tree.hidden = count === 0;
    this.empty.hidden = count !== 0;
    this.empty.textContent = spoken;
    if (count > 0) this.items[0].tabIndex = 0;
    if (announce) this.announce(spoken);
  }

  // The core's words in the page's new language, the selection kept and not
  // said again.
  languageChanged() {
    // What was said is said; the region keeps no sentence of the old language.
    this.announcer.textContent = '';
    const focused = this.tree.contains(document.activeElement) ? document.activeElement.id : '';
    this.treeChanged(false);
    this.build();
    const selected = this.explorer.selectedNode();
    if (selected >= 0) this.selectionChanged(selected);
    if (focused) document.getElementById(focused)?.focus();
  }

  makeItem(index, node, level, siblings) {
    const item = document.createElement('li');
    item.setAttribute('role', 'treeitem');
    item.id = `treeNode${index}`;
    item.dataset.index = String(index);
    item.tabIndex = -1;
    item.setAttribute('aria-level', String(level));
    item.setAttribute('aria-setsize', String(siblings.length));
    item.setAttribute('aria-posinset', String(siblings.indexOf(index) + 1));
    item.setAttribute('aria-selected', 'false');
    const name = document.createElement('span');
    name.className = 'tree-node-name';
    name.textContent = node.name;
    // The subterm and its value describe the item; on the page they are its
    // tooltip, so that the list stays a list of the nodes.
    const description = document.createElement('span');
    description.id = `${item.id}Description`;
    description.textContent = node.description;
    this.descriptions.append(description);
    name.title = node.description;
    // The item is named by its own line: browsers leave the nested group out
    // of a tree item's name.
    item.setAttribute('aria-describedby', description.id);
    item.append(name);
    return item;
  }

  groupOf(item) {
    let group = item.querySelector(':scope > [role="group"]');
    if (!group) {
      group = document.createElement('ul');
      group.setAttribute('role', 'group');
      item.append(group);
      item.setAttribute('aria-expanded', 'true');
    }
    return group;
  }

  // The drawing's selection changed: the list follows, without taking the
  // focus from where it is unless it is in the list already.
  selectionChanged(index) {
    this.build();
    for (const item of this.items) item.setAttribute('aria-selected', 'false');
    const item = this.items[index];
    if (!item) return;
    item.setAttribute('aria-selected', 'true');
    for (let parent = item.parentElement.closest(Item); parent;
      parent = parent.parentElement.closest(Item)) {
      parent.setAttribute('aria-expanded', 'true');
    }
    this.makeTabStop(item, this.tree.contains(document.activeElement));
  }

  makeTabStop(item, focus) {
    for (const other of this.items) other.tabIndex = other === item ? 0 : -1;
    if (focus) item.focus();
  }

  // Focus and selection go together, as in a file manager's tree.
  choose(item) {
    this.makeTabStop(item, true);
    this.explorer.select(Number(item.dataset.index));
    this.selectionChanged(Number(item.dataset.index));
  }

  // The items a user can reach: those not inside a collapsed one.
  visibleItems() {
    return [...this.tree.querySelectorAll(Item)].filter((item) => {
      for (let parent = item.parentElement.closest(Item); parent;
        parent = parent.parentElement.closest(Item)) {
        if (parent.getAttribute('aria-expanded') === 'false') return false;
      }
      return true;
    });
  }

  // The tree pattern's keys: Up and Down to the previous and next visible
  // item, Right opens or goes to the first child, Left closes or goes to the
  // parent, Home and End to the first and last item, * opens the siblings.
  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const item = event.target.closest(Item);
    if (!item) return;
    const visible = this.visibleItems();
    const at = visible.indexOf(item);
    const expanded = item.getAttribute('aria-expanded');
    let next = null;
    switch (event.key) {
      case 'ArrowDown':
        next = visible[at + 1];
        break;
      case 'ArrowUp':
        next = visible[at - 1];
        break;
      case 'ArrowRight':
        if (expanded === 'false') {
          item.setAttribute('aria-expanded', 'true');
        } else if (expanded === 'true') {
          next = item.querySelector(`:scope > [role="group"] > ${Item}`);
        }
        break;
      case 'ArrowLeft':
        if (expanded === 'true') {
          item.setAttribute('aria-expanded', 'false');
        } else {
          next = item.parentElement.closest(Item);
        }
        break;
      case 'Home':
        next = visible[0];
        break;
      case 'End':
        next = visible[visible.length - 1];
        break;
      case 'Enter':
      case ' ':
        next = item;
        break;
      case '*':
        for (const sibling of item.parentElement.children) {
          if (sibling.hasAttribute('aria-expanded')) sibling.setAttribute('aria-expanded', 'true');
        }
        break;
      default:
        return;
    }
    event.preventDefault();
    if (next) this.choose(next);
  }
}
