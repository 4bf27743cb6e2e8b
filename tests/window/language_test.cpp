// Qt's own parts of the window in Serbian: the file chooser, the print
// preview, context menus, the date pickers' calendars and the port's errors,
// with the window's own texts left as they are.
#include "windowfixture.h"

#include "link/texttable.h"
#include "params/taxletters.h"
#include "serial/qtserialport.h"
#include "ui/filechooser.h"
#include "ui/izvestaj.h"
#include "ui/language.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSerialPort>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace orvo::testing {
namespace {

// Sits below the Serbian translation and so hears every text Qt asks for that
// the translation does not hold.
class MissRecorder : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
    misses.insert({QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)});
    return {};
  }
  mutable std::set<std::tuple<QString, QString, QString>> misses;
};

// Texts deliberately left as Qt gives them: key names, paper sizes, the
// zoom percentage and the layout direction.
bool leftAsIs(const std::tuple<QString, QString, QString>& miss) {
  const QString& context = std::get<0>(miss);
  const QString& source = std::get<1>(miss);
  // The window's own texts: their source is their Serbian.
  if (!context.startsWith(u'Q')) return true;
  if (context == "QShortcut" || context == "QPageSize" || context == "QGuiApplication") return true;
  // The screenshots this test saves.
  if (context == "QImageWriter") return true;
  if (context == "QFileDialog" && source.startsWith("Alt+")) return true;
  return context == "QPrintPreviewDialog" && source == "%1%";
}

std::string untranslated(const MissRecorder& recorder) {
  QStringList out;
  for (const auto& miss : recorder.misses)
    if (!leftAsIs(miss))
      out << std::get<0>(miss) + " | " + std::get<1>(miss) + " | " + std::get<2>(miss);
  return out.join('\n').toStdString();
}

std::string lines(const QStringList& texts) { return texts.join('\n').toStdString(); }

// Runs `inside` on the modal dialog that `open` shows, then closes it.
void withModal(const std::function<void(QWidget*)>& inside, const std::function<void()>& open) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = nullptr;
    for (int i = 0; i < 500 && !(modal = QApplication::activeModalWidget()); ++i) QTest::qWait(10);
    ASSERT_NE(modal, nullptr);
    QTest::qWait(50);
    inside(modal);
    ran = true;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  open();
  EXPECT_TRUE(ran);
}

// Saves a grab when ORVO_SHOT_DIR names a folder, for looking at by eye.
void shoot(QWidget* w, const char* name) {
  const QString dir = qEnvironmentVariable("ORVO_SHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

QStringList actionTexts(QMenu* menu) {
  QStringList out;
  // Without the shortcut that follows a tab.
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) out << a->text().section(u'\t', 0, 0);
  return out;
}

// The texts of the context menu a right click on `w` shows; empty when none
// opens.
QStringList contextMenuOf(QWidget* w) {
  QStringList texts;
  QTimer close;  // ends with the call, so a menu that never opened leaves nothing behind
  close.setSingleShot(true);
  QObject::connect(&close, &QTimer::timeout, [&] {
    for (int i = 0; i < 100 && !QApplication::activePopupWidget(); ++i) QTest::qWait(10);
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts = actionTexts(m);
      m->close();
    }
  });
  close.start(0);
  QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, w->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w, &event);
  return texts;
}

class QtTranslation : public WindowTest {
 public:
  void SetUp() override {
    // The file dialogs keep their state in a settings file of the tests'
    // own, not in the user's.
    QStandardPaths::setTestModeEnabled(true);
    recorder = new MissRecorder;
    QCoreApplication::installTranslator(recorder);
    const QList<QTranslator*> installed = useWindowLanguage(*QCoreApplication::instance(), Language::SerbianCyrillic);
    ASSERT_EQ(installed.size(), 1);
    translator = installed.first();
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    delete translator;
    delete recorder;
  }
  MissRecorder* recorder = nullptr;
  QTranslator* translator = nullptr;
};

TEST_F(QtTranslation, FileChooserSpeaksSerbianAndKeepsTheToolsTypeList) {
  QTemporaryDir dir;
  const QString existing = dir.filePath("ART_1.CSV");
  QFile(existing).open(QIODevice::WriteOnly);
  QDir().mkdir(dir.filePath("Касе"));
  DialogFileChooser chooser(form.get());
  withModal(
      [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Сачувај као");
        QStringList buttons;
        for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
        EXPECT_TRUE(buttons.contains("&Сачувај")) << lines(buttons);
        EXPECT_TRUE(buttons.contains("Откажи")) << lines(buttons);
        EXPECT_EQ(dialog->findChild<QLabel*>("fileNameLabel")->text(), "&Име фајла:");
        EXPECT_EQ(dialog->findChild<QLabel*>("fileTypeLabel")->text(), "Врста фајлова:");
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentText(), "Articles File (*.CSV)");
        dialog->resize(560, 330);
        shoot(dialog, "l10n-filechooser.png");
      },
      [&] { chooser.saveFileName(dir.filePath("ART_.CSV")); });

  // The profile page's dialogs offer its file type in the window's words.
  for (const bool forSaving : {true, false}) {
    SCOPED_TRACE(forSaving ? "profile saved" : "profile opened");
    withModal(
        [&](QWidget* w) {
          auto* dialog = qobject_cast<QFileDialog*>(w);
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentText(), orvo::text::profile::FileType);
        },
        [&] { chooser.profileFileName(dir.filePath("PROFIL_1.json"), forSaving); });
  }

  // Picking a file that exists asks in Serbian before replacing it.
  QString question;
  QStringList answers;
  withModal(
      [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(existing);
        QTimer::singleShot(0, [&] {
          QMessageBox* box = nullptr;
          for (int i = 0; i < 500 && !(box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); ++i)
            QTest::qWait(10);
          ASSERT_NE(box, nullptr);
          question = box->text();
          for (QAbstractButton* b : box->buttons()) answers << b->text();
          box->button(QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(dialog, "accept");
      },
      [&] { chooser.saveFileName(dir.filePath("ART_.CSV")); });
  EXPECT_EQ(question, "ART_1.CSV већ постоји.\nДа ли желите да га замените?");
  EXPECT_TRUE(answers.contains("&Да") && answers.contains("&Не")) << lines(answers);

  // The open dialog, as the article file's load shows it, and its list's menu.
  QStringList listMenu;
  withModal(
      [&](QWidget* w) {
        QStringList buttons;
        for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
        EXPECT_TRUE(buttons.contains("&Отвори")) << lines(buttons);
        auto* list = w->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(list, nullptr);
        listMenu = contextMenuOf(list->viewport());
      },
      [&] { chooser.openFileName(dir.path()); });
  EXPECT_TRUE(listMenu.contains("Прикажи с&кривене фајлове")) << lines(listMenu);
  EXPECT_EQ(untranslated(*recorder), "");
}

TEST_F(QtTranslation, PrintPreviewToolsAreSerbianBesideTheToolsPdfButton) {
  ScriptedFiles noFiles;
  RecordingMessenger noMessages;
  QStringList tips;
  form->reportWindow().setPreviewShower([&](QPrintPreviewDialog& d) {
    for (QAction* a : d.findChild<QToolBar*>()->actions())
      if (!a->isSeparator() && !a->toolTip().isEmpty()) tips << a->toolTip();
  });
  form->reportWindow().preview(form.get(), noFiles, noMessages);
  for (const char* tip : {"Следећа страна", "Претходна страна", "Прва страна", "Последња страна", "Уклопи по ширини",
                          "Уклопи целу страну", "Увећај", "Умањи", "Усправно", "Положено", "Прикажи једну страну",
                          "Прикажи по две стране", "Прикажи све стране", "Подешавање стране", "Штампај", "PDF"})
    EXPECT_TRUE(tips.contains(QString::fromUtf8(tip))) << tip << " in " << lines(tips);

  // The print and page set-up dialogs its buttons open, on the report's printer.
  QPrinter printer(QPrinter::HighResolution);
  TizvestajForm::setUpPrinter(printer);
  QPrintDialog print(&printer, form.get());
  withModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), "Штампање"); }, [&] { print.exec(); });
  // Qt shows the page set-up only for a system printer, which a test machine
  // may lack; the dialog is built all the same.
  QPageSetupDialog setup(&printer, form.get());
  QStringList groups;
  for (auto* g : setup.findChildren<QGroupBox*>()) groups << g->title();
  EXPECT_EQ(lines(groups), lines({"Папир", "Положај", "Маргине", "Распоред страна"}));
  EXPECT_EQ(untranslated(*recorder), "");
}

TEST_F(QtTranslation, ContextMenusOfFieldsTablesAndScrollBarsAreSerbian) {
  QLineEdit* field = nullptr;
  for (QLineEdit* e : form->findChildren<QLineEdit*>())
    if (!e->isReadOnly() && !field) field = e;
  ASSERT_NE(field, nullptr);
  // The menus belong to their widgets.
  EXPECT_EQ(lines(actionTexts(field->createStandardContextMenu())),
            lines({"&Опозови", "&Понови", "Исе&ци", "&Копирај", "&Налепи", "Обриши", "Изабери све"}));
  QPlainTextEdit text;  // as in the message dialog
  const QStringList textMenu = actionTexts(text.createStandardContextMenu());
  EXPECT_TRUE(textMenu.contains("&Копирај")) << lines(textMenu);

  // A spin box's menu and a scroll bar's.
  // A date field as the window's, which take no clicks until a read enables them.
  QDateEdit date;
  date.setCalendarPopup(true);
  date.show();
  const QStringList spin = contextMenuOf(&date);
  EXPECT_TRUE(spin.contains("Корак на&горе")) << lines(spin);
  QTableWidget table(100, 20);
  table.show();
  const QStringList vertical = contextMenuOf(table.verticalScrollBar());
  EXPECT_TRUE(vertical.contains("Помери овде")) << lines(vertical);
  const QStringList horizontal = contextMenuOf(table.horizontalScrollBar());
  EXPECT_TRUE(horizontal.contains("Лева ивица")) << lines(horizontal);
  EXPECT_EQ(untranslated(*recorder), "");
}

TEST_F(QtTranslation, CalendarsNameMonthsAndDaysInSerbianWhileTheFieldsKeepTheirFormat) {
  for (const char* name : {"dtpSetDate", "dtpDate"}) {
    SCOPED_TRACE(name);
    auto* edit = get<QDateEdit>(name);
    ASSERT_NE(edit, nullptr);
    edit->setDate(QDate(2024, 3, 5));
    // The field: the system locale and its own format, as before.
    EXPECT_EQ(edit->locale(), QLocale());
    EXPECT_EQ(edit->text(), "05.03.2024");
    // No calendar is built before one opens.
    EXPECT_EQ(edit->findChild<QCalendarWidget*>(), nullptr);
  }

  // Each opened where it is, once the identity read has enabled it, as a
  // click on its arrow opens it.
  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return get("GBTimeDate")->isEnabled() && get("dtpDate")->isEnabled(); }));
  for (const auto& [name, page] : {std::pair{"dtpDate", "btPage1"}, std::pair{"dtpSetDate", "btPage3"}}) {
    SCOPED_TRACE(name);
    click(page);
    settle();
    auto* edit = get<QDateEdit>(name);
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled());
    edit->setDate(QDate(2024, 3, 5));
    settle();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, edit->height() / 2));
    QCalendarWidget* calendar = edit->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(waitFor([&] { return calendar->isVisible(); }));
    settle();
    EXPECT_EQ(calendar, edit->calendarWidget());
    EXPECT_EQ(calendar->locale(), QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia));
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), "март");
    EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_yearbutton")->text(), "2024");
    auto* days = calendar->findChild<QAbstractItemView*>("qt_calendar_calendarview");
    ASSERT_NE(days, nullptr);
    QStringList header;
    for (int c = 0; c < days->model()->columnCount(); ++c) header << days->model()->index(0, c).data().toString();
    EXPECT_EQ(lines(header.mid(header.size() - 7)), lines({"пон", "уто", "сре", "чет", "пет", "суб", "нед"}));
    shoot(calendar->window(), (std::string("l10n-calendar-") + name + ".png").c_str());
    calendar->window()->close();
    settle();
  }
}

TEST_F(QtTranslation, PortErrorsFromQtAreSerbianAndTheToolsOwnOpenMessageStays) {
  QSerialPort port;
  port.setPortName(QStringLiteral("/dev/orvo-no-such-device"));
  EXPECT_FALSE(port.open(QIODevice::ReadWrite));
  EXPECT_EQ(port.errorString(), "Фајл или фасцикла не постоји");
  QSerialPort closed;
  closed.clear();
  EXPECT_EQ(closed.errorString(), "Уређај није отворен");

  QtSerialPort tools(57600);
  tools.setPortName(QStringLiteral("/dev/orvo-no-such-device"));
  EXPECT_EQ(portErrorText(tools.open()), "Ne mogu da otvorim com port (win error code: 2)");
}

// Every text of the window's own controls, as the technician reads them.
QStringList windowTexts(QWidget* root) {
  QStringList out;
  auto add = [&](QWidget* w, const QString& what) {
    if (!what.isEmpty()) out << w->objectName() + ": " + what;
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    add(w, w->toolTip());
    add(w, w->windowTitle());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) add(w, l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, g->title());
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) add(w, t->tabText(i));
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) add(w, c->itemText(i));
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      add(w, e->text());
  }
  return out;
}

TEST_F(QtTranslation, TheWindowsOwnTextsAreTheSameWithAndWithoutIt) {
  // Both as the program builds its window.
  auto shownTexts = [this] {
    form.reset();
    form = std::make_unique<TMainForm>();
    form->show();
    settle();
    return windowTexts(form.get());
  };
  const QStringList translated = shownTexts();
  delete translator;
  translator = nullptr;
  const QStringList plain = shownTexts();
  EXPECT_GT(plain.size(), 100);
  EXPECT_EQ(lines(translated), lines(plain));
}

// The window in each of its languages, installed as the program installs the
// one LANGUAGE and the locale name: its own captions, a Qt dialog's buttons
// and the calendar's month.
struct Spoken {
  Language language;
  const char* name;
  const char* departmentsBox;  // the profile page's area box (English: a text orvo_en.ts has)
  const char* openPort;        // empty: not checked (English is being translated)
  const char* page1;
  const char* cancel;          // a standard button, one of Qt's own texts
  const char* save;
  const char* month;           // the calendar's name of March
};

class WindowLanguage : public WindowTest, public ::testing::WithParamInterface<Spoken> {
 public:
  void SetUp() override {
    installed = useWindowLanguage(*QCoreApplication::instance(), GetParam().language);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    qDeleteAll(installed);
    setCalendarLanguage(Language::SerbianCyrillic);
  }
  QList<QTranslator*> installed;
};

bool hasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

TEST_P(WindowLanguage, CaptionsQtsDialogsAndTheCalendarSpeakIt) {
  const Spoken& spoken = GetParam();
  EXPECT_EQ(installed.size(), spoken.language == Language::SerbianLatin ? 2 : 1);
  EXPECT_EQ(get<QAbstractButton>("cbProfileDepartments")->text(), QString::fromUtf8(spoken.departmentsBox));
  if (*spoken.openPort) {
    EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), QString::fromUtf8(spoken.openPort));
    EXPECT_EQ(get<QAbstractButton>("btPage1")->text(), QString::fromUtf8(spoken.page1));
  }
  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(spoken.cancel));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QString::fromUtf8(spoken.save));

  // Each page as the technician sees it, for looking at by eye.
  for (const char* page : {"btPage1", "btPage2", "btPage3", "btPage4"}) {
    click(page);
    settle();
    shoot(form.get(), (std::string("l10n-") + spoken.name + "-" + page + ".png").c_str());
  }

  // Under Serbian Latin no text the window shows is left in Cyrillic: a text
  // that does not go through the catalogue would be. The tax letters are the
  // register's data, Cyrillic in every language.
  if (spoken.language == Language::SerbianLatin) {
    QStringList cyrillic;
    auto taxLetter = [](const QString& shown) {
      const QString value = shown.section(QStringLiteral(": "), 1);
      return value.size() == 1 &&
             std::find(TaxGroupLetters.begin(), TaxGroupLetters.end(), value[0].unicode()) != TaxGroupLetters.end();
    };
    for (const QString& t : windowTexts(form.get()))
      if (hasCyrillic(t) && !taxLetter(t)) cyrillic << t;
    EXPECT_EQ(lines(cyrillic), "");
  }

  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return get("dtpSetDate")->isEnabled(); }));
  click("btPage3");
  settle();
  auto* edit = get<QDateEdit>("dtpSetDate");
  edit->setDate(QDate(2024, 3, 5));
  settle();
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, edit->height() / 2));
  QCalendarWidget* calendar = edit->findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(waitFor([&] { return calendar->isVisible(); }));
  EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), QString::fromUtf8(spoken.month));
  calendar->window()->close();
  settle();
}

INSTANTIATE_TEST_SUITE_P(
    EachLanguage, WindowLanguage,
    ::testing::Values(
        Spoken{Language::SerbianCyrillic, "cyrillic", "Одељења", "Отвори порт", "Подаци о трговцу,пореске стопе:",
               "Откажи", "Сачувај", "март"},
        Spoken{Language::SerbianLatin, "latin", "Odeljenja", "Otvori port", "Podaci o trgovcu,poreske stope:",
               "Otkaži", "Sačuvaj", "mart"},
        Spoken{Language::English, "english", "Departments", "", "", "Cancel", "Save", "March"}),
    [](const ::testing::TestParamInfo<Spoken>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo::testing
