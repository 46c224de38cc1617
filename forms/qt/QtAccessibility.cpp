// SPDX-License-Identifier: MIT
#include "forms/qt/QtAccessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <algorithm>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/qt/QtFormWindow.h"

namespace forms::qt {

namespace {

// The view need not end in a null character, so its length goes along with the pointer; the bytes
// are read as UTF-8.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ControlAccessible holds a reference to its parent, so the name is enough here; its members that
// use the parent are defined below FormAccessible.
class FormAccessible;

// One windowless control. It has no QObject of its own: Qt knows it by the
// id it was registered under, and its parent, the window's interface, owns it.
class ControlAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Only references are kept, so the window and the control must outlive this interface. The
  // control's current states are recorded at the same time, in told_.
  ControlAccessible(FormAccessible& parent, QtFormWindow& window, const TControl& control)
      : parent_(parent), window_(window), control_(control) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // InterfaceOf finds the interface of a control by comparing this address.
  const TControl& Control() const { return control_; }
  // The states that changed since the last call (since creation at first).
  QAccessible::State StatesChanged() {
    // In the result a set bit means "this state differs", not "this state is on". If checked goes
    // from true to false and nothing else moves, only changed.checked is set.
    const AccessibleStates now = control_.States();
    QAccessible::State changed;
    changed.checked = now.checked != told_.checked;
    changed.hotTracked = now.hot != told_.hot;
    changed.invisible = now.hidden != told_.hidden;
    // Remembering the new states makes each change count once: a second call with nothing new in
    // between returns no bits.
    told_ = now;
    return changed;
  }

 private:
  // A control without a click handler offers no action. This is asked anew each time, so a handler
  // set or cleared later takes effect at once.
  bool Pressable() const { return static_cast<bool>(control_.OnClick); }

  FormAccessible& parent_;
  QtFormWindow& window_;
  const TControl& control_;
  // Members are initialised in the order of their declaration, so this must stay below control_,
  // which it reads.
  AccessibleStates told_ = control_.States();
};

// The form's announcements. Qt 6.4 has no event for them, but a screen
// reader speaks a notification as it appears: this one is hidden, and shows
// with each announcement as its name.
class AnnouncementAccessible final : public QAccessibleInterface {
 public:
  AnnouncementAccessible(QAccessibleInterface& parent, QtFormWindow& window)
      : parent_(parent), window_(window) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_.windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Having text is what makes it visible: it starts out hidden, and an empty announcement hides
    // it again.
    state.invisible = text_.isEmpty();
    return state;
  }

  // Hidden and shown again, so that even the same words are said again.
  void Announce(const QString& text) {
    // The first announcement finds the text empty and sends no hide, as nothing has been shown
    // yet. Saying "Saved" twice gives rename, show, then hide, rename, show.
    if (!text_.isEmpty()) {
      QAccessibleEvent hidden(this, QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&hidden);
    }
    // Set before the next two events go out, so that a tool asking for the name or the state in
    // answer to them gets the new text.
    text_ = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  QAccessibleInterface& parent_;
  QtFormWindow& window_;
  QString text_;
};

// The form's window, whose children are the controls the form exposes and,
// last, its announcements.
class FormAccessible final : public QAccessibleWidget {
 public:
  // The form's controls are read once, here. One that the form exposes only later gets no
  // interface, and InterfaceOf returns null for it.
  explicit FormAccessible(QtFormWindow& window)
      : QAccessibleWidget(&window, QAccessible::Window), window_(window) {
    for (const TControl* control : window.Form().AccessibleControls()) {
      auto* child = new ControlAccessible(*this, window, *control);
      // Registering gives the interface its id and puts it in Qt's cache, from which the
      // destructor removes it.
      QAccessible::registerAccessibleInterface(child);
      children_.push_back(child);
    }
    announcement_ = new AnnouncementAccessible(*this, window);
    QAccessible::registerAccessibleInterface(announcement_);
  }
  // The children go through Qt's cache and not through plain delete, so that their ids disappear
  // with them and no lookup finds a dead interface.
  ~FormAccessible() override {
    for (ControlAccessible* child : children_) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement_));
  }

  // The one extra child is the announcement, which is there even when the form exposes no
  // controls.
  int childCount() const override { return static_cast<int>(children_.size()) + 1; }
  QAccessibleInterface* child(int index) const override {
    // With three controls, indexes 0 to 2 are the controls and 3 is the announcement; -1 and 4
    // give null. indexOfChild must stay the exact reverse of this.
    if (index == static_cast<int>(children_.size())) return announcement_;
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)]
                                              : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == announcement_) return static_cast<int>(children_.size());
    const auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
  }
  // Qt asks in screen coordinates while the form looks up controls in the window's own, hence the
  // mapping. The controls have no windows Qt could search, so the form does the hit test.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = window_.mapFromGlobal(QPoint(x, y));
    const TControl* control = window_.Form().AccessibleAt({at.x(), at.y()});
    return control == nullptr ? nullptr : InterfaceOf(*control);
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  AnnouncementAccessible& Announcement() const { return *announcement_; }
  // Null when the control has no interface here, so callers that cannot rule that out must check.
  ControlAccessible* InterfaceOf(const TControl& control) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(),
                     [&](ControlAccessible* child) { return &child->Control() == &control; });
    return found == children_.end() ? nullptr : *found;
  }

 private:
  QtFormWindow& window_;
  std::vector<ControlAccessible*> children_;
  AnnouncementAccessible* announcement_;
};

QWindow* ControlAccessible::window() const { return window_.windowHandle(); }

QAccessibleInterface* ControlAccessible::parent() const { return &parent_; }

// A value is labelled by its caption, and so the caption labels the value.
QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> ControlAccessible::relations(
    QAccessible::Relation match) const {
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
  // `match` is a set of bits, so one call may ask for both directions and both blocks may run.
  // Each pair says what the other control is to this one: here, its label.
  if ((match & QAccessible::Label) != 0 && control_.LabelledBy() != nullptr) {
    if (QAccessibleInterface* label = parent_.InterfaceOf(*control_.LabelledBy())) {
      found.push_back({label, QAccessible::Label});
    }
  }
  if ((match & QAccessible::Labelled) != 0) {
    // A control knows only its own label, so the controls this one labels are found by going
    // through them all.
    for (const TControl* other : window_.Form().AccessibleControls()) {
      if (other->LabelledBy() == &control_) {
        found.push_back({parent_.InterfaceOf(*other), QAccessible::Labelled});
      }
    }
  }
  return found;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return ToQString(control_.AccessibleName());
    case QAccessible::Description: return ToQString(control_.AccessibleDescription());
    default: return {};
  }
}

// Bounds are relative to the window; only the corner needs mapping to the screen, the size is
// passed on unchanged.
QRect ControlAccessible::rect() const {
  const Rect& bounds = control_.Bounds();
  return {window_.mapToGlobal(QPoint(bounds.left, bounds.top)), QSize(bounds.width, bounds.height)};
}

QAccessible::Role ControlAccessible::role() const {
  switch (control_.Role()) {
    case AccessibleRole::Button:
      // A button that can be checked is presented as a radio button, so that its checked state has
      // a meaning to the tool.
      return control_.States().checkable ? QAccessible::RadioButton : QAccessible::Button;
    case AccessibleRole::Label: return QAccessible::StaticText;
    case AccessibleRole::None: break;
  }
  return QAccessible::NoRole;
}

QAccessible::State ControlAccessible::state() const {
  const AccessibleStates states = control_.States();
  QAccessible::State state;
  // A control in a window that is not shown counts as invisible too. StatesChanged compares only
  // the control's own flag, so showing the window is no change there.
  state.invisible = !window_.isVisible() || states.hidden;
  state.checkable = states.checkable;
  state.checked = states.checked;
  state.hotTracked = states.hot;
  state.active = states.hot;
  return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && Pressable()) {
    // The result travels as void*, so it must already point at the action base: that is the second
    // base, and a bare `this` would give Qt a different address.
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return nullptr;
}

QStringList ControlAccessible::actionNames() const {
  return Pressable() ? QStringList{pressAction()} : QStringList{};
}

// The press runs once the tool has its answer: a failure's error box is modal,
// and the tool would wait for the box to close. While a modal box is up the
// window takes no click, so it takes no press either; that is asked when the
// press is carried out, since presses sent together are all queued before the
// first of them opens a box, and would otherwise run inside its event loop.
void ControlAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction() || !Pressable()) return;
  QMetaObject::invokeMethod(
      &window_,
      [window = &window_, control = &control_] {
        if (QApplication::activeModalWidget() != nullptr) return;
        window->Form().Application().Guarded([&] { window->Form().Press(*control); });
      },
      Qt::QueuedConnection);
}

// Qt offers every kind of object to its factories; null for anything but a form window leaves the
// object to Qt's other factories.
QAccessibleInterface* FactoryFor(const QString&, QObject* object) {
  auto* window = dynamic_cast<QtFormWindow*>(object);
  return window == nullptr ? nullptr : new FormAccessible(*window);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(FactoryFor); }

void NotifyAccessible(QtFormWindow& window, const TControl& control, AccessibleChange change) {
  // Nothing is recorded while no tool listens, so told_ keeps its older states and the next States
  // report covers what changed meanwhile.
  if (!QAccessible::isActive()) return;
  // The query makes the interface through FactoryFor if there is none yet. In that case told_
  // starts with the present states, and a States change sends nothing.
  auto* form = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&window));
  ControlAccessible* child = form == nullptr ? nullptr : form->InterfaceOf(control);
  if (child == nullptr) return;
  switch (change) {
    case AccessibleChange::Name: {
      QAccessibleEvent event(child, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
      break;
    }
    case AccessibleChange::States: {
      // One event per state: Qt's AT-SPI bridge passes on one state of each event.
      const QAccessible::State changed = child->StatesChanged();
      if (changed.checked) {
        QAccessible::State checked;
        // The bit names the state that changed, whether it was set or cleared; the new value comes
        // from state().
        checked.checked = true;
        QAccessibleStateChangeEvent event(child, checked);
        QAccessible::updateAccessibility(&event);
      }
      if (changed.invisible) {
        QAccessibleEvent event(
            child, child->state().invisible ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
      }
      if (changed.hotTracked) {
        QAccessible::State hot;
        hot.hotTracked = true;
        // Both bits go together because state() derives active from hot.
        hot.active = true;
        QAccessibleStateChangeEvent event(child, hot);
        QAccessible::updateAccessibility(&event);
      }
      break;
    }
  }
}

void AnnounceAccessible(QtFormWindow& window, std::string_view text) {
  // With no tool listening the text is dropped, not kept for later.
  if (!QAccessible::isActive()) return;
  auto* form = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&window));
  if (form != nullptr) form->Announcement().Announce(ToQString(text));
}

}  // namespace forms::qt
