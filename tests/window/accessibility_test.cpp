// The window through Qt's accessibility interface, as a screen reader sees
// it: every control that takes the focus has a name of its own, and a page
// button's own action brings its page forward.

#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// What a screen reader calls the control. On this platform Qt names a combo
// box by its value and its caption by the label relation, so a combo box is
// named by its own accessible name or else by the label that names it.
QString accessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return QString();
  if (!qobject_cast<QComboBox*>(w)) return a->text(QAccessible::Name);
  if (!w->accessibleName().isEmpty()) return w->accessibleName();
  for (const auto& [label, relation] : a->relations(QAccessible::Label))
    if (label) return label->text(QAccessible::Name);
  return QString();
}

// Shown, or on a page behind the front one.
bool reachable(QWidget* w, QWidget* window, const QTabWidget* pages) {
  for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
    const bool isPage = pages->indexOf(p) >= 0;
    if (p->isHidden() && !isPage) return false;
  }
  return true;
}

class Accessibility : public WindowTest {};

// Every control of the window and its pages that the keyboard can reach,
// shown or on a page behind, enabled or not: none without a name, none
// sharing its name with another.
TEST_F(Accessibility, EveryFocusableControlHasANameOfItsOwn) {
  QMap<QString, QStringList> byName;
  QStringList unnamed;
  const auto* pages = get<QTabWidget>("Page");
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (w->window() != form.get() || w->focusPolicy() == Qt::NoFocus || !reachable(w, form.get(), pages)) continue;
    // The parts Qt builds inside a control (a combo box's line edit, a
    // spin box's editor, a view's viewport) speak through the control.
    if (w->focusProxy() || (w->parentWidget() && w->parentWidget()->focusProxy() == w)) continue;
    const QString name = accessibleName(w);
    if (name.trimmed().isEmpty())
      unnamed << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')';
    else
      byName[name.trimmed()] << w->objectName();
  }
  QStringList shared;
  for (auto it = byName.begin(); it != byName.end(); ++it)
    if (it.value().size() > 1) shared << it.key() + QStringLiteral(": ") + it.value().join(u' ');
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
  EXPECT_TRUE(shared.isEmpty()) << shared.join(u'\n').toStdString();
}

// The page buttons show their page as pressed, so a screen reader finds
// them checkable and activates them by toggling; a press counts the same.
TEST_F(Accessibility, PageButtonActionBringsItsPageForward) {
  auto* page = get<QTabWidget>("Page");
  const struct {
    const char* button;
    const char* page;
  } pages[] = {{"btPage1", "TabCompany"}, {"btPage3", "tabOperators"}, {"btPage4", "tabProfile"},
               {"btPage2", "tabTaxGroups"}};
  for (const QString& action : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    for (const auto& p : pages) {
      SCOPED_TRACE(action.toStdString() + " " + p.button);
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(get(p.button));
      ASSERT_TRUE(a && a->actionInterface());
      const QStringList names = a->actionInterface()->actionNames();
      if (!names.contains(action)) continue;
      a->actionInterface()->doAction(action);
      settle();
      EXPECT_EQ(page->currentWidget(), get(p.page));
      EXPECT_TRUE(get<QPushButton>(p.button)->isChecked());
    }
  }
  // At least the toggle is offered, as the screen reader found.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(get("btPage1"));
  EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

}  // namespace
