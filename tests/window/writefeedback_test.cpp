// What a write tells the user besides its dialog, through the real window
// against the simulated register: a refusal marks the field it names (red
// frame, tool tip with what the field must hold, focus) until the field
// changes, and a write that went through shows a short sign beside its
// button, never after a refusal or a failure.

#include "catalogue/articletable.h"
#include "exchange/cashiersexchange.h"
#include "link/registerstate.h"
#include "link/texttable.h"
#include "ui/articlepanel.h"
#include "ui/cashierspanel.h"
#include "ui/fieldmark.h"
#include "ui/writefeedback.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>
#include <functional>

using namespace orvo;

namespace {

// Put on a control before its write is refused. The mark replaces it with its hint, and finding
// this text again afterwards proves that the field's own tip was given back and not merely
// cleared.
constexpr char kOwnTip[] = "свој савет";

// The fixture the case tables below work on. Their functions get it as an argument and look each
// control up by name when they run, so a case holds no pointer to a window.
class Feedback : public orvo::testing::WindowTest {
 public:
  // The sign duration is set through a static call, so a value set in one test would last into the
  // next. Setting it here undoes the 150 that the sign test uses. The base set-up comes first
  // because it builds the window.
  void SetUp() override {
    WindowTest::SetUp();
    WriteFeedback::setSignDuration(4000);
  }
  // Service mode, the identity read and a read of every area, so that every
  // write button is on.
  void ready() {
    readyForArticles();
    // Each pair is a read button and the write button that its read turns on. The tax-rate pair is
    // left out because its read turns the article write off; readRatesThenIdentity() does it last
    // and repairs that.
    const char* const reads[][2] = {{"btnCompanyRead", "btnCompanyWrite"}, {"btnReadCliche", "btnWriteCliche"},
                                    {"btnSTRead", "btnSTWrite"},           {"btnORead", "btnOWrite"},
                                    {"btnVRead", "btnVWrite"},             {"btnReadDateTime", "btnWriteDateTime"},
                                    {"btnLogoRead", "btnLogoWrite"}};
    for (const auto& read : reads) {
      click(read[0]);
      // Both conditions are needed: the write button may come on while a request is still pending,
      // and the next read would then be clicked into a busy line.
      ASSERT_TRUE(waitFor([&] { return ownEnabled(read[1]) && !form->engine().snapshot().RequestPending; }))
          << read[0];
      settle();
    }
    // A fatal failure in a helper leaves only that helper. This wrapper makes ready() stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(readRatesThenIdentity());
    messenger.messages.clear();
  }
  // The tax-rate read turns the article write off; the identity read after
  // it turns it on again.
  void readRatesThenIdentity() {
    click("btnTGRead");
    // The rates must have arrived before the identity is read. In the other order the rate read
    // would have the last word and leave the article write off.
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnTGWrite"); }));
    settle();
    click("btnRead");
    // The article write coming on again is the sign that the identity read is through.
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnAWrite"); }));
    settle();
  }
  QLabel* sign(const char* name) { return get<QLabel>(name); }
  QTableView* articleGrid() { return form->articles().grid(); }
  ArticleTable& articleTable() { return form->articles().table(); }
  QTableWidget* rateGrid() { return get<QTableWidget>("sgTaxGroups"); }
  // The lower bound of the clock to the minute, in the form the clock hints show it. It is taken
  // from the register state at the moment of the call, which is why the clock cases build their
  // hints with a function and not a fixed text.
  QString boundText() {
    return form->registerState().clockLowerBound.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  }
  // Saves a picture of the window, but only when the environment variable names a folder; an
  // ordinary run writes no file.
  void saveShot(const QString& name) {
    const QByteArray dir = qgetenv("ORVO_UX2_SHOTS");
    if (!dir.isEmpty()) form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
  }
};

// The sign stands inside its parent and covers no other shown control, nor
// the text of a label beside it.
void expectInFreeSpace(QLabel* sign) {
  QWidget* parent = sign->parentWidget();
  const QRect place = sign->geometry();
  EXPECT_TRUE(parent->rect().contains(place)) << sign->objectName().toStdString();
  for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w == sign || !w->isVisibleTo(parent)) continue;
    QRect r = w->geometry();
    if (auto* label = qobject_cast<QLabel*>(w)) r.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_FALSE(r.intersects(place)) << sign->objectName().toStdString() << " covers "
                                      << w->objectName().toStdString();
  }
  // The whole text fits its place, on one line or, for a sign that wraps,
  // word by word on as many lines as the place holds.
  const QFontMetrics fm = sign->fontMetrics();
  if (sign->wordWrap()) {
    for (const QString& word : sign->text().split(u' '))
      EXPECT_LE(fm.horizontalAdvance(word), place.width()) << sign->objectName().toStdString();
    const QRect need = fm.boundingRect(QRect(0, 0, place.width(), 1000), Qt::TextWordWrap, sign->text());
    EXPECT_LE(need.height(), place.height()) << sign->objectName().toStdString();
  } else {
    EXPECT_LE(fm.horizontalAdvance(sign->text()), place.width()) << sign->objectName().toStdString();
    EXPECT_LE(fm.height(), place.height()) << sign->objectName().toStdString();
  }
}

// One refused write for the table-driven test: spoil a value, press the write, find the mark on
// the field, then edit the field and see the mark go. The actions are functions taking the fixture
// because the table is static and outlives the window of a single test.
struct Refusal {
  const char* name;
  const char* page;   // the page button that brings the area forward
  const char* write;  // the write button
  const char* sign;
  // Puts the value the write refuses.
  std::function<void(Feedback&)> spoil;
  // The control marked, or the grid whose cell is marked.
  std::function<QWidget*(Feedback&)> field;
  // x is the column and y the row, while a model's index() takes the row first. Callers therefore
  // pass cell.y() before cell.x().
  QPoint cell;  // (column, row) of the grid's cell; (-1, -1) for a control
  std::function<QString(Feedback&)> hint;
  // The user's edit that ends the mark.
  std::function<void(Feedback&)> edit;
};

QString fixed(const char* text) { return QString::fromUtf8(text); }
// Only the pointer is kept, so the text must live as long as the static table does; a string
// literal is right here, a temporary buffer would not be.
auto hintOf(const char* text) {
  return [text](Feedback&) { return fixed(text); };
}
// The user types a new value over the old one.
auto retype(const char* name, const char* text) {
  // Sends key events, as a user would, because setText() does not emit textEdited. The old text is
  // selected first so that the typed one replaces it and is not added to it.
  return [name, text](Feedback& f) {
    QLineEdit* e = f.get<QLineEdit>(name);
    e->selectAll();
    QTest::keyClicks(e, text);
  };
}
auto control(const char* name) {
  return [name](Feedback& f) { return f.get(name); };
}
auto setText(const char* name, const char* text) {
  return [name, text](Feedback& f) { f.get<QLineEdit>(name)->setText(fixed(text)); };
}
// Stands for "a control, not a cell"; no real cell has a negative row or column.
const QPoint kNoCell(-1, -1);

// The cases run one after another in the same window, so each edit has to leave a value the
// register takes. The cashier name, for instance, ends as "Pera"; were it still one letter, the
// next case would be refused for the name and not for the administrator password it spoils.
const std::vector<Refusal>& refusals() {
  static const std::vector<Refusal> cases = {
      {"cashier name of one letter, refused at its turn in the chain", "btPage3", "btnOWrite", "btnOWriteSign",
       setText("edtOp5", "П"), control("edtOp5"), kNoCell, hintOf("2 до 18 знакова"), retype("edtOp5", "Pera")},
      {"administrator password with a letter", "btPage3", "btnOWrite", "btnOWriteSign",
       setText("edtAdminPass", "12a4"), control("edtAdminPass"), kNoCell, hintOf("4 до 8 цифара"),
       retype("edtAdminPass", "1111")},
      {"service password of three digits", "btPage3", "btnOWrite", "btnOWriteSign",
       setText("edtServicePass", "123"), control("edtServicePass"), kNoCell, hintOf("4 до 8 цифара"),
       retype("edtServicePass", "2222")},
      {"empty statistical number", "btPage1", "btnCompanyWrite", "btnCompanyWriteSign",
       setText("edtDZL_Bulstat", ""), control("edtDZL_Bulstat"), kNoCell, hintOf("1 до 18 знакова"),
       retype("edtDZL_Bulstat", "07654321")},
      {"message line holding a TAB", "btPage1", "btnWriteCliche", "btnWriteClicheSign",
       [](Feedback& f) {
         f.get<QCheckBox>("chbSTop")->setChecked(true);
         f.get<QLineEdit>("edtSTop")->setText(QStringLiteral("A\tB"));
       },
       control("edtSTop"), kNoCell, hintOf("до 18 знакова, без знакова коjе каса не прима"), retype("edtSTop", "Red")},
      {"tax rate of 100 %", "btPage1", "btnTGWrite", "btnTGWriteSign",
       [](Feedback& f) { f.rateGrid()->item(3, 1)->setText("100"); },
       [](Feedback& f) -> QWidget* { return f.rateGrid(); }, QPoint(1, 3), hintOf("од 0 до 99.99"),
       [](Feedback& f) { f.rateGrid()->model()->setData(f.rateGrid()->model()->index(3, 1), "20"); }},
      {"negative department price", "btPage2", "btnSTWrite", "btnSTWriteSign", setText("edtS4Price", "-1"),
       control("edtS4Price"), kNoCell, hintOf("од 0 до 42949672.95, наjвише 2 децимале"), retype("edtS4Price", "5")},
      {"department without a tax group", "btPage2", "btnSTWrite", "btnSTWriteSign",
       [](Feedback& f) { f.get<QComboBox>("cbS2TG")->setCurrentIndex(-1); }, control("cbS2TG"), kNoCell,
       hintOf("изаберите пореску групу"), [](Feedback& f) { f.get<QComboBox>("cbS2TG")->setCurrentIndex(0); }},
      {"currency rate that is no number", "btPage3", "btnVWrite", "btnVWriteSign", setText("edtRate2", "x"),
       control("edtRate2"), kNoCell, hintOf("од 0 до 42949672.95"), retype("edtRate2", "117.2")},
      {"clock set to a day before the bound", "btPage3", "btnWriteDateTime", "btnWriteDateTimeSign",
       [](Feedback& f) {
         // One day before the bound is too early at whatever time of day, so the date is the field
         // to blame.
         f.get<QDateEdit>("dtpSetDate")->setDate(f.form->registerState().clockLowerBound.date().addDays(-1));
       },
       control("dtpSetDate"), kNoCell, [](Feedback& f) { return QStringLiteral("после ") + f.boundText(); },
       [](Feedback& f) { f.get<QDateEdit>("dtpSetDate")->setDate(QDate(2030, 5, 1)); }},
      {"clock set to the bound itself", "btPage3", "btnWriteDateTime", "btnWriteDateTimeSign",
       [](Feedback& f) {
         // Here the date is right and only the time falls short, so the mark belongs on the time
         // field. The case also fixes the limit: the clock must be set later than the bound, and a
         // time equal to it is refused.
         const QDateTime bound = f.form->registerState().clockLowerBound;
         f.get<QDateEdit>("dtpSetDate")->setDate(bound.date());
         f.get<QTimeEdit>("dtpSetTime")->setTime(bound.time());
       },
       control("dtpSetTime"), kNoCell, [](Feedback& f) { return QStringLiteral("после ") + f.boundText(); },
       [](Feedback& f) { f.get<QTimeEdit>("dtpSetTime")->setTime(QTime(23, 59)); }},
      {"tax number of the prefix alone", "btPage1", "btnWrite", "btnWriteSign", setText("edtDZL_DanNo", "ПИБ:"),
       control("edtDZL_DanNo"), kNoCell, hintOf("почиње са ПИБ, 5 до 18 знакова"), retype("edtDZL_DanNo", "PIB")},
      {"article 2 in department 12, refused at its turn in the chain", "btPage2", "btnAWrite", "btnAWriteSign",
       [](Feedback& f) { f.articleTable().setCell(ColDepartment, 2, "12"); },
       [](Feedback& f) -> QWidget* { return f.articleGrid(); }, QPoint(ColDepartment, 2),
       hintOf("цео броj од 0 до 9"),
       [](Feedback& f) { f.articleTable().setData(f.articleTable().index(2, ColDepartment), "3", Qt::EditRole); }},
  };
  return cases;
}

TEST_F(Feedback, RefusedWriteMarksTheFieldItNamesUntilTheFieldChanges) {
  ready();
  for (const Refusal& c : refusals()) {
    SCOPED_TRACE(c.name);
    click(c.page);
    settle();
    QWidget* field = c.field(*this);
    ASSERT_NE(field, nullptr);
    const bool isCell = c.cell != kNoCell;
    // A grid gets no tip of its own here, because the hint of a marked cell is read through a tool
    // tip event further down.
    if (!isCell) field->setToolTip(QString::fromUtf8(kOwnTip));
    // Kept to show that marking leaves the field's style sheet and palette as they were; both are
    // compared once the mark is gone.
    const QString styleBefore = field->styleSheet();
    const QPalette paletteBefore = field->palette();
    c.spoil(*this);
    // Cleared after the spoiling, so that a message found later can only come from the write.
    messenger.messages.clear();
    click(c.write);
    // The mark may come well after the click: a chain is refused only at the turn of the bad
    // entry, when the entries before it have already been exchanged.
    ASSERT_TRUE(waitFor([&] { return FieldMark::on(field) != nullptr; }));
    settle();

    // The dialog is still shown, and nothing says the write went through.
    EXPECT_FALSE(messenger.messages.isEmpty());
    EXPECT_TRUE(sign(c.sign)->isHidden());

    FieldMark* mark = FieldMark::on(field);
    EXPECT_EQ(mark->hint(), c.hint(*this));
    QWidget* focus = form->focusWidget();
    // The focus may also be on a widget inside the field, such as the editor part of a compound
    // control.
    EXPECT_TRUE(focus == field || field->isAncestorOf(focus));
    if (isCell) {
      auto* grid = static_cast<QAbstractItemView*>(field);
      const QModelIndex cell = grid->model()->index(c.cell.y(), c.cell.x());
      EXPECT_EQ(mark->cell(), cell);
      EXPECT_EQ(grid->currentIndex(), cell);
      // The marked cell is framed in red, a cell beside it is not.
      const QImage shot = grid->viewport()->grab().toImage();
      // The frame is looked for one pixel below the cell's top edge, halfway across. The cell
      // compared with it is one row down in the same column: for the rate in row 3, column 1 that
      // is row 4, column 1.
      const QRect r = grid->visualRect(cell);
      EXPECT_EQ(shot.pixelColor(r.left() + r.width() / 2, r.top() + 1), QColor(220, 0, 0));
      const QRect other = grid->visualRect(grid->model()->index(c.cell.y() + 1, c.cell.x()));
      EXPECT_NE(shot.pixelColor(other.left() + other.width() / 2, other.top() + 1), QColor(220, 0, 0));
      // Its tool tip says what it must hold.
      QHelpEvent help(QEvent::ToolTip, r.center(), grid->viewport()->mapToGlobal(r.center()));
      // The event is sent by hand because no mouse rests on the cell. QToolTip::text() then gives
      // what the grid really showed.
      QCoreApplication::sendEvent(grid->viewport(), &help);
      EXPECT_EQ(QToolTip::text(), c.hint(*this));
    } else {
      EXPECT_EQ(field->toolTip(), c.hint(*this));
      auto* frame = field->findChild<QWidget*>("fieldMarkFrame");
      ASSERT_NE(frame, nullptr);
      // isHidden() reads the frame's own state; isVisible() would be false under a parent that is
      // not shown, even with the frame switched on.
      EXPECT_FALSE(frame->isHidden());  // the currency group itself is never shown
      EXPECT_EQ(frame->geometry(), field->rect());
      EXPECT_EQ(field->grab().toImage().pixelColor(field->width() / 2, 0), QColor(220, 0, 0));
    }
    if (QByteArrayView(c.write) == "btnOWrite" && c.field(*this)->objectName() == "edtOp5")
      saveShot(QStringLiteral("ux2-cashier-refused.png"));

    c.edit(*this);
    settle();
    // The mark must be gone as an object, so that FieldMark::on() finds none for the field. Its
    // frame is treated differently: it stays a child of the control and is only hidden.
    EXPECT_EQ(FieldMark::on(field), nullptr);
    if (!isCell) {
      EXPECT_EQ(field->toolTip(), QString::fromUtf8(kOwnTip));
      EXPECT_TRUE(field->findChild<QWidget*>("fieldMarkFrame")->isHidden());
      EXPECT_NE(field->grab().toImage().pixelColor(field->width() / 2, 0), QColor(220, 0, 0));
    } else {
      auto* grid = static_cast<QAbstractItemView*>(field);
      const QRect r = grid->visualRect(grid->model()->index(c.cell.y(), c.cell.x()));
      EXPECT_NE(grid->viewport()->grab().toImage().pixelColor(r.left() + r.width() / 2, r.top() + 1),
                QColor(220, 0, 0));
    }
    EXPECT_EQ(field->styleSheet(), styleBefore);
    EXPECT_EQ(field->palette(), paletteBefore);
    // The test's own tip is taken off again, so the field goes into the following cases as it
    // came.
    field->setToolTip(QString());
    // The refusal turned the tax-rate write off: read the rates again, then
    // the identity, which the article write needs after a tax-rate read.
    if (QByteArrayView(c.write) == "btnTGWrite") {
      ASSERT_NO_FATAL_FAILURE(readRatesThenIdentity());
    }
  }
}

// Two more ways a mark ends or begins: a new read of the area clears it although nobody typed, and
// the article editor's correction sets one on its price field.
TEST_F(Feedback, MarkGoesWhenTheAreaIsReadAgainAndTheCorrectionMarksItsPrice) {
  ready();
  click("btPage3");
  // One letter is below the 2 to 18 characters a cashier name must have.
  get<QLineEdit>("edtOp3")->setText("x");
  click("btnOWrite");
  ASSERT_TRUE(waitFor([&] { return FieldMark::on(get("edtOp3")) != nullptr; }));
  settle();
  click("btnORead");  // the read puts the register's name back
  // The name coming back from the register shows that the read has reached this cashier. Only then
  // does the missing mark mean that the read removed it.
  ASSERT_TRUE(waitFor([&] { return get<QLineEdit>("edtOp3")->text() == QStringLiteral("Касир 3"); }));
  settle();
  EXPECT_EQ(FieldMark::on(get("edtOp3")), nullptr);

  // The article editor's correction refuses the price: its field is marked.
  click("btPage2");
  auto* price = get<QLineEdit>("edtAPrice");
  price->setText("-5");
  click("btnACor");
  EXPECT_EQ(messenger.messages.last().text, text::DataError);
  // No wait is needed as for a write: the mark is there as soon as the click returns.
  ASSERT_NE(FieldMark::on(price), nullptr);
  EXPECT_EQ(price->toolTip(), QStringLiteral("од 0 до 9999999.99, наjвише 2 децимале"));
  EXPECT_EQ(form->focusWidget(), price);
  // A change is enough to end the mark; the new text need not be valid. Taking a character from
  // "-5" gives no valid price either.
  QTest::keyClick(price, Qt::Key_Backspace);
  EXPECT_EQ(FieldMark::on(price), nullptr);
  // This field had no tip before it was marked, so giving back the old one means an empty text.
  EXPECT_EQ(price->toolTip(), QString());
}

// One write that must go through, with the sign belonging to its button.
struct Write {
  const char* name;
  const char* page;
  const char* write;
  const char* sign;
  // Empty where the values ready() has read can be written back as they are; the loop tests it
  // before calling.
  std::function<void(Feedback&)> prepare;  // makes the write valid
};

TEST_F(Feedback, WriteThatWentThroughShowsItsSignForAWhile) {
  const std::vector<Write> writes = {
      {"merchant data", "btPage1", "btnCompanyWrite", "btnCompanyWriteSign",
       [](Feedback& f) { f.get<QLineEdit>("edtDZL_Bulstat")->setText("07654321"); }},
      {"receipt messages", "btPage1", "btnWriteCliche", "btnWriteClicheSign", {}},
      {"tax rates", "btPage1", "btnTGWrite", "btnTGWriteSign", {}},
      {"departments", "btPage2", "btnSTWrite", "btnSTWriteSign", {}},
      {"articles, 3000 exchanges", "btPage2", "btnAWrite", "btnAWriteSign", {}},
      {"cashiers, 17 entries", "btPage3", "btnOWrite", "btnOWriteSign", {}},
      {"currencies", "btPage3", "btnVWrite", "btnVWriteSign", {}},
      {"logo, three blocks", "btPage3", "btnLogoWrite", "btnLogoWriteSign", {}},
      {"clock", "btPage3", "btnWriteDateTime", "btnWriteDateTimeSign",
       [](Feedback& f) { f.get<QDateEdit>("dtpSetDate")->setDate(QDate(2030, 5, 1)); }},
      {"fiscalization", "btPage1", "btnWrite", "btnWriteSign",
       [](Feedback& f) { f.get<QLineEdit>("edtDZL_DanNo")->setText(QStringLiteral("ПИБ:101234567")); }},
  };
  ready();
  // Shortened only now, after ready(), so that the loop does not wait out the long duration for
  // each write.
  WriteFeedback::setSignDuration(150);
  for (const Write& w : writes) {
    SCOPED_TRACE(w.name);
    QLabel* s = sign(w.sign);
    // Checked before the page is brought forward, which the isVisibleTo() test in
    // expectInFreeSpace() allows.
    expectInFreeSpace(s);
    click(w.page);
    if (w.prepare) w.prepare(*this);
    messenger.messages.clear();
    // Taken before the click, so that a write which put its success into the status line would be
    // noticed below.
    const QString status = get<QLabel>("Status")->text();
    click(w.write);
    // The long limit is for the article write with its 3000 exchanges.
    ASSERT_TRUE(waitFor([&] { return !s->isHidden(); }, 20000));
    EXPECT_EQ(s->text(), QStringLiteral("✓ уписано"));
    if (QByteArrayView(w.write) == "btnOWrite") saveShot(QStringLiteral("ux2-write-sign.png"));
    // No dialog, and the status line says what it always said.
    EXPECT_TRUE(messenger.messages.isEmpty() || messenger.messages.last().question);
    EXPECT_EQ(get<QLabel>("Status")->text(), status);
    // Nothing is pressed here: the sign has to go by itself when its duration is over.
    EXPECT_TRUE(waitFor([&] { return s->isHidden(); }, 3000));
    settle();
  }
}

TEST_F(Feedback, SignGoesAtTheAreasNextOperationAndNeverFollowsAFailedWrite) {
  ready();
  click("btPage1");
  get<QLineEdit>("edtDZL_Bulstat")->setText("07654321");
  click("btnCompanyWrite");
  QLabel* merchant = sign("btnCompanyWriteSign");
  // With the duration of 4000 from SetUp() the sign is still up when the read is pressed, so its
  // going afterwards is the doing of the read and not of the timer.
  ASSERT_FALSE(merchant->isHidden());
  click("btnCompanyRead");
  EXPECT_TRUE(merchant->isHidden());

  // The register stops acknowledging the cashier chain: no sign.
  click("btPage3");
  click("btnOWrite");
  // The timeout is called directly in place of waiting for a silent register. The chain is then
  // given up with NoAnswer at once, and settle() leaves time for a late sign to appear.
  form->cashiersExchange().requestWaitTimeout();
  EXPECT_EQ(form->cashiersExchange().lastOutcome().kind, Outcome::NoAnswer);
  settle();
  EXPECT_TRUE(sign("btnOWriteSign")->isHidden());

  // A write outside service mode sends nothing and shows nothing.
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return !form->registerState().serviceModeActive; }));
  settle();
  // Calling the handler reaches the write whether or not its button is enabled, so it is the
  // exchange's own mode check that is tested.
  form->cashiers().btnOWriteClick();
  settle();
  EXPECT_EQ(form->cashiersExchange().lastOutcome().kind, Outcome::NotInServiceMode);
  EXPECT_TRUE(sign("btnOWriteSign")->isHidden());
}

}  // namespace
