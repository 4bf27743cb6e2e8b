#pragma once
#include "link/linkengine.h"
#include "link/registerstate.h"
#include "link/servicemode.h"
#include "session/registersession.h"
#include "ui/shownreads.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// Names alone are enough here, since the class holds these types only by pointer or reference. A
// source file that calls into one of them must include its real header.
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace orvo {

class Led;
class TDialog;
class ServiceModeExchange;
class IdentityExchange;
class IdentityPanel;
class MerchantPanel;
class MerchantExchange;
class ReceiptMessagesExchange;
class TaxRatesExchange;
class ReceiptMessagesPanel;
class TaxRatesPanel;
class DepartmentsPanel;
class DepartmentsExchange;
class ClockExchange;
class ClockPanel;
class LogoPanel;
class LogoExchange;
class CashiersPanel;
class CashiersExchange;
class CurrenciesPanel;
class CurrenciesExchange;
class ArticlePanel;
class ArticleTransfer;
class ArticlesExchange;
class BarcodeReader;
class FileChooser;
class TfrmTrazi;
class TizvestajForm;
class ProfilePanel;

// What the window talks to, replaceable by tests: the message dialog, the
// file choosers and the ports behind a port name.
struct MainFormSeams {
  Messenger* messenger = nullptr;
  FileChooser* files = nullptr;
  // The register port to use for a name picked in the port box; without
  // one, the session's (DEMO is the simulated register).
  using PortFactory = RegisterSession::PortFactory;
  PortFactory registerPort;
  PortFactory barcodePort;
};

// The tool's one main window: it places the areas, holds the register
// session (engine, register port and settings, the areas' exchanges, the
// profile runner) and the bar-code port, and wires them to what it shows.
class TMainForm : public QWidget, private LinkView, private ControlSwitcher {
  Q_OBJECT
 public:
  explicit TMainForm(MainFormSeams seams = {}, QWidget* parent = nullptr);
  // Must be defined in the source file, where the forward-declared types are complete: unique_ptr
  // cannot delete an incomplete type, so a destructor defaulted in this header would not compile.
  ~TMainForm() override;

  void FormActivate();

  RegisterSession& session() { return *session_; }
  LinkEngine& engine() { return session_->engine(); }
  RegisterState& registerState() { return session_->state(); }
  ArticlePanel& articles() { return *articles_; }
  TfrmTrazi& searchWindow() { return *frmTrazi_; }
  TizvestajForm& reportWindow() { return *izvestaj_; }
  TaxRatesPanel& taxRates() { return *taxRates_; }
  MerchantExchange& merchantExchange() { return session_->merchant(); }
  ReceiptMessagesExchange& receiptMessagesExchange() { return session_->messages(); }
  TaxRatesExchange& taxRatesExchange() { return session_->taxRates(); }
  DepartmentsPanel& departments() { return *departments_; }
  DepartmentsExchange& departmentsExchange() { return session_->departments(); }
  ClockPanel& clock() { return *clock_; }
  ServiceModeExchange& serviceModeExchange() { return session_->serviceMode(); }
  IdentityExchange& identityExchange() { return session_->identity(); }
  ClockExchange& clockExchange() { return session_->clock(); }
  CashiersPanel& cashiers() { return *cashiers_; }
  CashiersExchange& cashiersExchange() { return session_->cashiers(); }
  CurrenciesPanel& currencies() { return *currencies_; }
  CurrenciesExchange& currenciesExchange() { return session_->currencies(); }
  ArticleTransfer& transfer() { return *transfer_; }
  ArticlesExchange& articlesExchange() { return session_->articles(); }
  LogoPanel& logo() { return *logo_; }
  LogoExchange& logoExchange() { return session_->logo(); }
  ProfilePanel& profile() { return *profile_; }
  SerialPort* comPort() const { return session_->port(); }

  // Handlers of the top area.
  void cbKasaChange(int index);
  // The handlers are ordinary public members, not declared slots. Connecting by member pointer
  // works with them, and tests can call them directly, but a lookup by name through the
  // meta-object would not find them.
  void CB_ComPortClick();
  void btnCOMClick();
  void cbBCComClick();
  void btnBCComClick();
  void btPage1Click();
  void btPage2Click();
  void btPage3Click();
  void btPage4Click();
  void btnCloseClick();

 signals:
  // Once, from the event loop, after the window's first paint.
  void firstPainted();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // LinkView
  void setStatus(const QString& text) override;
  QString status() const override;
  void setProgress(int value) override;
  void setReceiveLed(bool lit) override;
  void setTransmitLed(bool lit) override;
  void setCancelVisible(bool visible) override;
  bool cancelShown() const override;
  // ControlSwitcher
  void setControlEnabled(const QString& objectName, bool enabled) override;
  void setServiceModeCaption(const QString& caption) override;
  // A register answer changed the service session.
  void serviceChanged(LinkEvent event, const ServiceSession& session);

  LinkView& linkView() { return *this; }
  ControlSwitcher& switcher() { return *this; }
  void buildTopArea();
  void buildPages();
  void buildBottomArea();
  void buildAreas();
  void setCaptions();
  void styleInputFields();
  void fillPortBox(QComboBox* box, bool withDemo);
  void setPortCaption(QPushButton* button, const QString& caption);
  void addSystemPorts();
  // Shows how an open of the port for name went (error ok(): it opened);
  // true when it opened.
  bool showOpen(const PortError& error, const QString& name);
  void comPortLost(const PortError& error);
  void barcodePortLost(const PortError& error);

  MainFormSeams seams_;
  // Off while a backup or a compare runs: the panels then keep what they show.
  ShownReads shownReads_;
  std::unique_ptr<Messenger> ownMessenger_;
  std::unique_ptr<FileChooser> ownFiles_;
  Messenger* messenger_ = nullptr;
  // Outlives the panels, which hold its exchanges.
  std::unique_ptr<RegisterSession> session_;
  bool activated_ = false;
  bool painted_ = false;

  QString comPortName_ = QStringLiteral("COM1");
  QString bcPortName_ = QStringLiteral("COM1");
  SerialPort* bcPort_ = nullptr;
  // The status shown for the last port that would not open, and the one it
  // replaced.
  QString openFailureStatus_;
  QString statusBeforeOpenFailure_;

 public:
  // Controls named as the register tool's users and tests know them.
  QLabel* lblNaslov = nullptr;
  QComboBox* cbKasa = nullptr;
  QPushButton* btnServiceMode = nullptr;
  QLabel* Label48 = nullptr;
  QComboBox* cbBCCom = nullptr;
  QPushButton* btnBCCom = nullptr;
  QLabel* Label20 = nullptr;
  QComboBox* CB_ComPort = nullptr;
  QPushButton* btnCOM = nullptr;
  QPushButton* btnClose = nullptr;
  QTabWidget* Page = nullptr;
  QWidget* TabCompany = nullptr;
  QWidget* tabTaxGroups = nullptr;
  QWidget* tabOperators = nullptr;
  QWidget* tabProfile = nullptr;
  QPushButton* btPage1 = nullptr;
  QPushButton* btPage2 = nullptr;
  QPushButton* btPage3 = nullptr;
  QPushButton* btPage4 = nullptr;
  Led* ledRec = nullptr;
  Led* ledTrans = nullptr;
  QLabel* lblReceive = nullptr;
  QLabel* lblTransmit = nullptr;
  QPushButton* btnOtkaz = nullptr;
  QLabel* lblBrojac = nullptr;
  QLabel* Status = nullptr;
  QProgressBar* PBar = nullptr;
  TDialog* Dialog = nullptr;

 private:
  std::unique_ptr<IdentityPanel> identity_;
  std::unique_ptr<MerchantPanel> merchant_;
  std::unique_ptr<ReceiptMessagesPanel> messages_;
  std::unique_ptr<TaxRatesPanel> taxRates_;
  std::unique_ptr<DepartmentsPanel> departments_;
  std::unique_ptr<ClockPanel> clock_;
  std::unique_ptr<LogoPanel> logo_;
  std::unique_ptr<CashiersPanel> cashiers_;
  std::unique_ptr<CurrenciesPanel> currencies_;
  std::unique_ptr<ArticlePanel> articles_;
  std::unique_ptr<ArticleTransfer> transfer_;
  std::unique_ptr<BarcodeReader> barcode_;
  std::unique_ptr<ProfilePanel> profile_;
  TfrmTrazi* frmTrazi_ = nullptr;
  TizvestajForm* izvestaj_ = nullptr;
  std::unique_ptr<SerialPort> ownBcPort_;
  QHash<QString, QPointer<QWidget>> controls_;
  // Whether a status text fits the status line, by text: measuring a text
  // shapes it, a third of an exchange's own time, and the same few texts
  // come back with every exchange.
  QHash<QString, bool> statusFits_;
};

}  // namespace orvo
