#include "ui/dialogunit.h"

#include "link/texttable.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvo {

namespace {
constexpr int kWidth = 386, kHeight = 137;
constexpr int kTextTop = 29, kTextWidth = 361, kTextHeight = 46;
constexpr int kButtonTop = 78;

// The height the memo's text takes when wrapped at the memo's width, line
// by line as the memo lays it out.
int wrappedHeight(const QPlainTextEdit& memo) {
  QTextOption option = memo.document()->defaultTextOption();
  option.setWrapMode(memo.wordWrapMode());
  qreal height = 0;
  for (const QString& paragraph : memo.toPlainText().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, memo.font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The memo keeps room for its cursor at a line's end.
      line.setLineWidth(kTextWidth - memo.cursorWidth() - 1);
      height += line.height();
    }
    layout.endLayout();
  }
  return int(std::ceil(height));
}

// The title and the text: Arial at 13 pixels.
QFont bigFont() {
  QFont big(QStringLiteral("Arial"));
  big.setPixelSize(13);
  return big;
}
}  // namespace

QPlainTextEdit* TDialog::Memo::get() {
  if (edit_) return edit_;
  TDialog& d = owner_;
  auto* tekst = new QPlainTextEdit(&d);
  edit_ = tekst;
  tekst->setObjectName("tekst");
  // Tall enough for three lines, so the longest message shows whole.
  tekst->setGeometry(8, kTextTop, kTextWidth, kTextHeight);
  tekst->document()->setDocumentMargin(0);
  tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tekst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tekst->setReadOnly(true);
  tekst->setFrameShape(QFrame::NoFrame);
  tekst->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  tekst->setFont(bigFont());
  tekst->setFocusPolicy(Qt::NoFocus);
  // The text lies on the dialog's own background.
  QPalette clear = tekst->palette();
  clear.setColor(QPalette::Base, Qt::transparent);
  tekst->setPalette(clear);
  // Between the title and the buttons, as if made with them.
  tekst->stackUnder(d.Button1);
  tekst->show();
  return tekst;
}

TDialog::TDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("TDialog");
  // The title bar stays empty. An empty title would not do: the platform
  // then shows the application's name there instead.
  setWindowTitle(QStringLiteral(" "));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  setModal(true);
  QFont base(QStringLiteral("Arial"));
  base.setPointSize(8);
  setFont(base);

  Naslov = new QLabel(this);
  Naslov->setObjectName("Naslov");
  Naslov->setGeometry(8, 0, 361, 20);
  Naslov->setAlignment(Qt::AlignCenter);
  Naslov->setFont(bigFont());
  // Palettes, not style sheets: a style sheet would set up Qt's style sheet
  // machinery at start for a window that is shown only later.
  QPalette blue = Naslov->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Naslov->setPalette(blue);

  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(152, kButtonTop, 80, 24);
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(198, kButtonTop, 80, 24);
  connect(Button1, &QPushButton::clicked, this, &TDialog::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDialog::Button2Click);
  FormCreate();
}

void TDialog::FormCreate() {
  AskMode = false;
  Button1->setText(text::Ok);
  Button2->setText(text::Cancel);
}

void TDialog::FormShow() {
  Answer = 0;
  // A text longer than three lines (the profile page's questions) makes the
  // dialog taller by what it needs, so that it shows whole with the buttons
  // below it; every other text keeps the dialog at its given size.
  const int extra = std::max(0, wrappedHeight(*tekst) - kTextHeight);
  setFixedSize(kWidth, kHeight + extra);
  tekst->setGeometry(8, kTextTop, kTextWidth, kTextHeight + extra);
  Button2->setVisible(AskMode);
  Button1->move(AskMode ? 103 : 152, kButtonTop + extra);
  Button2->move(198, kButtonTop + extra);
}

void TDialog::showEvent(QShowEvent* event) {
  FormShow();
  if (parentWidget()) {
    const QRect p = parentWidget()->window()->geometry();
    move(p.center() - rect().center());
  }
  QDialog::showEvent(event);
}

void TDialog::Button1Click() {
  Answer = 1;
  accept();
}

void TDialog::Button2Click() {
  Answer = 0;
  reject();
}

// Timer and receive events go on while a message is open, so a second
// message may come before the first is closed. It gets a dialog of its own:
// reusing the open one would change the text under the user's eyes, and an
// answer meant for one message would be taken for another.
quint32 DialogMessenger::run(const QString& title, const QString& text, bool ask, const QString& yes,
                             const QString& no) {
  std::unique_ptr<TDialog> nested;
  TDialog* dialog = &dialog_;
  if (dialog_.isVisible()) {
    nested = std::make_unique<TDialog>(dialog_.parentWidget());
    dialog = nested.get();
  }
  dialog->tekst->setPlainText(text);
  dialog->Naslov->setText(title);
  dialog->AskMode = ask;
  if (!yes.isEmpty()) dialog->Button1->setText(yes);
  if (!no.isEmpty()) dialog->Button2->setText(no);
  dialog->exec();
  // Every other message keeps the given captions.
  dialog->FormCreate();
  return dialog->Answer;
}

void DialogMessenger::show(const QString& title, const QString& text) { run(title, text, false); }

bool DialogMessenger::ask(const QString& title, const QString& text) {
  return run(title, text, true) == 1;
}

bool DialogMessenger::askWithButtons(const QString& title, const QString& text, const QString& yes,
                                     const QString& no) {
  return run(title, text, true, yes, no) == 1;
}

}  // namespace orvo
