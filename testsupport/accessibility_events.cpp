/*
 * Records Qt's accessibility events for a test. The constructor swaps in a plain function as
 * update handler, which reaches the living recorder through one file-wide pointer; Take then
 * filters what was stored, and the destructor puts the previous handler back.
 */
#include "testsupport/accessibility_events.h"

#include <QTest>
#include <QtGlobal>

namespace {

// The handler Qt calls is a plain function.
std::vector<TSeenAccessibilityEvent>* recording = nullptr;

}  // namespace

bool OnAccessibilityBus() {
  return !qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

bool AccessibilitySwitchedOn() {
  // Keeps the event loop running for up to five seconds; false means time ran out.
  return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}

TAccessibilityEvents::TAccessibilityEvents()
    : previous_(QAccessible::installUpdateHandler(Record)) {
  recording = &seen_;
}

TAccessibilityEvents::~TAccessibilityEvents() {
  recording = nullptr;
  QAccessible::installUpdateHandler(previous_);
}

void TAccessibilityEvents::Record(QAccessibleEvent* event) {
  if (!recording) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  // The name is copied now, since the interface may be gone by Take.
  recording->push_back(
      {event->type(), iface ? iface->text(QAccessible::Name) : QString(), event->object()});
}

std::vector<QString> TAccessibilityEvents::Take(QAccessible::Event type, const QObject* object) {
  std::vector<QString> names;
  for (const TSeenAccessibilityEvent& event : seen_)
    if (event.type == type && (event.object == object || !event.object))
      names.push_back(event.name);
  seen_.clear();
  return names;
}
