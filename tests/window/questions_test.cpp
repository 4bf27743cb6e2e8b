// A question with buttons of its own through the real message dialog: the
// buttons say what they do for that question only; every other message and
// question keeps the dialog's given buttons.

#include "link/texttable.h"
#include "ui/dialogunit.h"
#include "windowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class Questions : public WindowTest {
 public:
  // Runs `ask` with the dialog open; `whileOpen` looks at it, then presses
  // the button `press` (1 or 2).
  bool withDialog(const std::function<bool()>& ask, int press, const std::function<void(TDialog&)>& whileOpen) {
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      whileOpen(*d);
      (press == 1 ? d->Button1 : d->Button2)->click();
    });
    return ask();
  }
};

TEST_F(Questions, OwnButtonsForOneQuestionOnly) {
  TDialog dialog(form.get());
  DialogMessenger m(dialog);
  namespace p = text::profile;
  struct Case {
    const char* name;
    int press;
    bool answer;
  };
  for (const Case& c : {Case{"yes", 1, true}, Case{"no", 2, false}}) {
    SCOPED_TRACE(c.name);
    const bool answer = withDialog(
        [&] { return m.askWithButtons(text::TitleAttention, p::RunNotConfirmed, p::RunWrite, p::RunDontWrite); },
        c.press, [](TDialog& d) {
          EXPECT_EQ(d.Button1->text(), text::profile::RunWrite);
          EXPECT_EQ(d.Button2->text(), text::profile::RunDontWrite);
          EXPECT_TRUE(d.Button2->isVisible());
          for (QPushButton* b : {d.Button1, d.Button2})
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << "the caption fits";
        });
    EXPECT_EQ(answer, c.answer);
  }
  // The given question and message keep the given buttons.
  EXPECT_TRUE(withDialog([&] { return m.ask(text::TitleAttention, text::FiscalizeQuestion); }, 1, [](TDialog& d) {
    EXPECT_EQ(d.Button1->text(), text::Ok);
    EXPECT_EQ(d.Button2->text(), text::Cancel);
  }));
  withDialog([&] { m.show(text::TitleError, text::DataError); return true; }, 1, [](TDialog& d) {
    EXPECT_EQ(d.Button1->text(), text::Ok);
    EXPECT_FALSE(d.Button2->isVisible());
  });
}

}  // namespace
