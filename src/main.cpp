#include "link/texttable.h"
#include "ui/language.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The language of LANGUAGE and the locale, Serbian Cyrillic when they name
  // neither Serbian nor English; the window's texts, Qt's dialogs and the
  // calendars speak it. Chosen anew at every start, before any text is used.
  orvo::useWindowLanguage(app, orvo::chooseLanguage(orvo::LocaleVariables::ofProcess(), orvo::Language::SerbianCyrillic));
  app.setApplicationName(orvo::text::ApplicationTitle);
  // Ties the window to its menu entry and icon once installed.
  app.setDesktopFileName(QStringLiteral("orvo"));
  // The windows carry their own fonts, so the program lays out exactly as the
  // window tests do.

  orvo::TMainForm form;
  // Looking the icon up in the desktop's icon themes reads dozens of folders:
  // done once the window has been painted, so the window does not wait for it.
  QObject::connect(&form, &orvo::TMainForm::firstPainted, &app,
                   [&app] { app.setWindowIcon(QIcon::fromTheme(QStringLiteral("orvo"))); });
  form.show();
  return app.exec();
}
