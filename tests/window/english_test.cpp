// The window in English: the translation loaded before the window is built,
// every caption fits its control, and a few read as they should.
#include "windowfixture.h"

#include "link/texttable.h"
#include "ui/pretraga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>
#include <set>

namespace orvo::testing {
namespace {

// Sits below the English translation and so hears every text of the
// window's own that the translation does not hold; Qt's own texts (contexts
// starting with Q) are English already.
class MissRecorder : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (context[0] != 'Q') misses.insert(QString::fromUtf8(context) + " | " + QString::fromUtf8(source));
    return {};
  }
  mutable std::set<QString> misses;
};

// The window built with the English translation installed, as the program
// installs it before it builds its window.
class English : public WindowTest {
 public:
  void SetUp() override {
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/orvo_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    WindowTest::SetUp();
    settle();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::removeTranslator(&recorder);
  }
  MissRecorder recorder;
  QTranslator english;
};

// How much wider than the control its text needs to be; 0 or less fits.
// Buttons and labels by the text's advance inside their frame and margins,
// check boxes and radio buttons with their indicator, group boxes by the
// title's place inside the frame.
int overflow(QWidget* w, const QString& text) {
  const QFontMetrics fm = w->fontMetrics();
  const int advance = fm.horizontalAdvance(text);
  QStyle* style = w->style();
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = text;
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    return label.right() + 1 - (box->width() - style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box));
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.text = text;
    const auto type = qobject_cast<QCheckBox*>(w) ? QStyle::CT_CheckBox : QStyle::CT_RadioButton;
    return style->sizeFromContents(type, &opt, QSize(advance, fm.height()), w).width() - w->width();
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &opt, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
    return advance + margins - button->width();
  }
  auto* label = qobject_cast<QLabel*>(w);
  const int room = label ? label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0)
                         : w->width();
  return advance - room;
}

// Every caption of a label, button, check box, radio button or group box
// under `root` that does not fit, with its name and text.
QStringList cutOff(QWidget* root) {
  QStringList out;
  auto check = [&out](QWidget* w, const QString& text) {
    if (text.trimmed().isEmpty()) return;
    const int over = overflow(w, text);
    if (over > 0) out << QStringLiteral("%1 \"%2\": %3 px too wide").arg(w->objectName(), text).arg(over);
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // The status line shows a longer text whole in its tool tip; the
      // label of the decimals switch is never shown.
      if (!l->wordWrap() && l->objectName() != u"Status" && l->objectName() != u"chbRealNumbersLabel")
        check(l, l->text());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      check(b, b->text());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      check(g, g->title());
    }
  }
  return out;
}

std::string lines(const QStringList& texts) { return texts.join('\n').toStdString(); }

// Saves a grab when ORVO_SHOT_DIR names a folder, for looking at by eye.
void shoot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("ORVO_SHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(name));
}

// Each page is rendered too (ORVO_SHOT_DIR), to be looked at.
TEST_F(English, EveryCaptionOfTheWindowAndItsDialogsFitsItsControl) {
  // The window holds its dialogs and the search window as children.
  EXPECT_EQ(lines(cutOff(form.get())), "");
  const char* pages[] = {"btPage1", "btPage2", "btPage3", "btPage4"};
  for (int page = 0; page < 4; ++page) {
    click(pages[page]);
    settle();
    ASSERT_EQ(get<QTabWidget>("Page")->currentIndex(), page);
    shoot(form.get(), QStringLiteral("english-page%1.png").arg(page + 1));
  }
  // The search window's answers take turns in one label.
  TfrmTrazi& search = form->searchWindow();
  search.show();
  settle();
  shoot(&search, QStringLiteral("english-search.png"));
  auto* answer = search.findChild<QLabel*>(QStringLiteral("LblTrazi"));
  ASSERT_NE(answer, nullptr);
  QStringList answers;
  for (const QString& typed : {QString(), QStringLiteral("no such article")}) {
    search.EdtTrazi->setText(typed);
    search.BtnTrazi->click();
    answers << answer->text();
    if (overflow(answer, answer->text()) > 0) ADD_FAILURE() << answer->text().toStdString() << " is cut off";
  }
  EXPECT_EQ(lines(answers), "Enter what to search for!\nArticle not found");
  search.hide();
  // The status line's own texts show whole; only the longer port messages
  // need its tool tip.
  auto* status = get<QLabel>("Status");
  ASSERT_NE(status, nullptr);
  for (const QString& line : {text::InServiceMode.toString(), text::NotInServiceMode.toString(),
                              text::Reading.toString(), text::Writing.toString()})
    EXPECT_LE(overflow(status, line), 0) << line.toStdString();
  // Every text the window asked for on the way has its English.
  EXPECT_EQ(lines(QStringList(recorder.misses.begin(), recorder.misses.end())), "");
}

// The headings of the two grids fit their columns.
TEST_F(English, GridHeadingsFitTheirColumns) {
  auto* articles = get<QTableView>("sgArticles");
  ASSERT_NE(articles, nullptr);
  QHeaderView* header = articles->horizontalHeader();
  for (int c = 0; c < header->count(); ++c) {
    const QString heading = articles->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_LE(header->fontMetrics().horizontalAdvance(heading) + 4, header->sectionSize(c)) << heading.toStdString();
  }
  auto* rates = get<QTableWidget>("sgTaxGroups");
  ASSERT_NE(rates, nullptr);
  const QString corner = rates->item(0, 0)->text();
  EXPECT_EQ(corner, "Tax");
  EXPECT_LE(rates->fontMetrics().horizontalAdvance(corner) + 2, rates->columnWidth(0));
}

// A handful of captions and texts as the window shows them in English.
TEST_F(English, CaptionsReadInEnglish) {
  struct Case {
    const char* control;
    const char* english;
  };
  const Case cases[] = {
      {"btPage1", "Merchant data, tax rates:"},
      {"btnCOM", "Open port"},
      {"btnServiceMode", "Enter service mode"},
      {"btnClose", "Exit"},
      {"btnTGRead", "Read from register"},
      {"btnAFSave", "Save to file"},
      {"BtnPretraga", "Find"},
      {"chbShowPasswords", "Show passwords"},
      {"btnProfileBackup", "Save profile to file"},
      {"lblDZL_Name", "Merchant name :"},
  };
  for (const Case& c : cases) {
    QWidget* w = get(c.control);
    ASSERT_NE(w, nullptr);
    auto* label = qobject_cast<QLabel*>(w);
    const QString shown = label ? label->text() : qobject_cast<QAbstractButton*>(w)->text();
    EXPECT_EQ(shown, QString::fromUtf8(c.english)) << c.control;
  }
  EXPECT_EQ(get<QGroupBox>("gbArticles")->title(), " Articles : ");
  EXPECT_EQ(form->searchWindow().windowTitle(), "Search");
  EXPECT_EQ(get<QWidget>("BitBtn1")->toolTip(), "Articles");
  auto* ports = get<QComboBox>("CB_ComPort");
  EXPECT_EQ(ports->itemData(ports->findText("DEMO"), Qt::ToolTipRole).toString(),
            "Simulated register, for trying the tool");
  // The tax-rate warning keeps its number between its two halves.
  EXPECT_EQ(text::TaxChangesPrefix + QStringLiteral("29") + text::TimesSuffix, "The tax rates can be changed 29 more times.");
}

}  // namespace
}  // namespace orvo::testing
