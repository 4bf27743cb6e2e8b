#pragma once
#include "link/messenger.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvo {

// The one modal message window: a title, a text, one button or two.
class TDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDialog(QWidget* parent = nullptr);

  // The text memo, made when first used: a text edit with its document
  // costs about a millisecond and a third of a megabyte, and the dialog
  // shows only when there is a message. Used as a QPlainTextEdit pointer.
  class Memo {
   public:
    QPlainTextEdit* operator->() { return get(); }
    operator QPlainTextEdit*() { return get(); }
    QPlainTextEdit& operator*() { return *get(); }

   private:
    friend class TDialog;
    explicit Memo(TDialog& owner) : owner_(owner) {}
    QPlainTextEdit* get();
    TDialog& owner_;
    QPlainTextEdit* edit_ = nullptr;
  };

  QLabel* Naslov;
  Memo tekst{*this};
  QPushButton* Button1;
  QPushButton* Button2;
  quint32 Answer = 0;
  bool AskMode = false;

  void FormShow();
  // A plain message with the given captions, as the dialog is made.
  void FormCreate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Button1Click();
  void Button2Click();
};

// Shows messages through a TDialog.
class DialogMessenger : public Messenger {
 public:
  explicit DialogMessenger(TDialog& dialog) : dialog_(dialog) {}
  void show(const QString& title, const QString& text) override;
  bool ask(const QString& title, const QString& text) override;
  // The two buttons carry the given captions for this question only.
  bool askWithButtons(const QString& title, const QString& text, const QString& yes, const QString& no) override;

 private:
  quint32 run(const QString& title, const QString& text, bool ask, const QString& yes = QString(),
              const QString& no = QString());
  TDialog& dialog_;
};

}  // namespace orvo
