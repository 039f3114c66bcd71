#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/notation_kind.h"
#include "model/term_text.h"

// What the web page shows, as the fragment of its address, so that a link
// opens the same tree, step and view: "inorder=(1%2B2)*3&schritt=2". The
// fragment is readable and lists only what differs from the page as it
// opens. The desktop program writes the same links for worksheets.

struct PageLink {
  // The term as read, in the notation; none before any term is read.
  std::optional<Notation> notation;
  TermText term;
  // The step the step window shows; none while it is closed.
  std::optional<int> step;
  // "Teilergebnisse" is on.
  bool values = false;
  // The zoom level (drawing/zoom.h), 0 the original size.
  int zoomLevel = 0;
  // The code of a practice series; empty for none.
  std::string exercises;

  friend bool operator==(const PageLink&, const PageLink&) = default;
};

// The fragment without its '#': "preorder=", "inorder=" or "postorder="
// with the term as percent-encoded UTF-8 (the code page's characters), then
// "&schritt=K", "&teilergebnisse=1", "&zoom=Z" (the factor, as 1.5 or 2) and
// "&aufgaben=CODE" as far as they differ from the defaults.
std::string PageLinkFragment(const PageLink& link);

// The state a fragment (without its '#') describes; none when the fragment
// is malformed: an unknown or repeated name, a second term, a bad escape, a
// step without a term or beyond 9999, a value the name does not take. An
// empty fragment is the page as it opens.
std::optional<PageLink> ReadPageLinkFragment(std::string_view fragment);
