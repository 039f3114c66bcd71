#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <vector>

// Qt hands its events for assistive technology, and so a test's handler,
// only where a screen reader could listen: on X with the AT-SPI bus
// (tools/on-atspi-bus.sh), never offscreen.

// The test runs where the bus is meant to be.
bool OnAccessibilityBus();
// Waits until Qt has found the bus and switched accessibility on.
bool AccessibilitySwitchedOn();

struct TSeenAccessibilityEvent {
  QAccessible::Event type;
  // The name of the interface the event is for, as it was when sent.
  QString name;
  // The object it was sent for; null for an interface without one.
  QObject* object;
};

// Records every accessibility event from construction to destruction, in
// place of the bus, which gets none meanwhile. One at a time.
class TAccessibilityEvents {
 public:
  TAccessibilityEvents();
  ~TAccessibilityEvents();
  TAccessibilityEvents(const TAccessibilityEvents&) = delete;
  TAccessibilityEvents& operator=(const TAccessibilityEvents&) = delete;

  // The names of the events of `type` for `object`, or for interfaces that
  // have no object (as a drawn node), since the last Take; Take forgets
  // every event, of any type. Menus and windows send events of their own.
  std::vector<QString> Take(QAccessible::Event type, const QObject* object);

 private:
  static void Record(QAccessibleEvent* event);

  QAccessible::UpdateHandler previous_;
  std::vector<TSeenAccessibilityEvent> seen_;
};
