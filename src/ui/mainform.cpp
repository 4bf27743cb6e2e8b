#include "ui/mainform.h"

#include "ui/controls.h"
#include "ui/fieldnames.h"

#include "ui/articlepanel.h"
#include "ui/articletransfer.h"
#include "ui/barcodereader.h"
#include "ui/filechooser.h"
#include "ui/izvestaj.h"
#include "ui/pretraga.h"
#include "ui/profilepanel.h"
#include "exchange/servicemodeexchange.h"
#include "serial/qtserialport.h"
#include "session/registersession.h"
#include "ui/clockpanel.h"
#include "ui/departmentspanel.h"
#include "ui/cashierspanel.h"
#include "ui/currenciespanel.h"
#include "ui/identitypanel.h"
#include "ui/logopanel.h"
#include "ui/merchantpanel.h"
#include "ui/receiptmessagespanel.h"
#include "ui/taxratespanel.h"
#include "link/texttable.h"
#include "ui/dialogunit.h"
#include "ui/win1251validator.h"
#include "ui/led.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvo {

namespace {
constexpr qint32 kBarcodeBaud = 38400;

// Colours are set through palettes rather than style sheets: the first style
// sheet in the program sets up Qt's whole style sheet machinery, a good part
// of the time before the window can first be painted.
void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(role, color);
  w->setPalette(p);
}

// The page control's tab row: 22 pixels high, its tabs without width or
// frame, since the page buttons laid over it act as the tabs.
class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int) const override { return {0, 22}; }
  void paintEvent(QPaintEvent*) override {}
};

class PageControl : public QTabWidget {
 public:
  explicit PageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TabRow(this)); }
};
}  // namespace

TMainForm::TMainForm(MainFormSeams seams, QWidget* parent)
    : QWidget(parent), seams_(std::move(seams)) {
  setObjectName("TMainForm");
  setWindowTitle(text::ApplicationTitle);
  QFont base(QStringLiteral("Arial"));
  base.setPointSize(8);
  setFont(base);
  setFixedSize(801, 534);

  // The other windows, created hidden in this order, live as long as this one.
  // A window does not take its parent's font: each takes this one's before it
  // builds its controls.
  Dialog = new TDialog(this);
  frmTrazi_ = new TfrmTrazi(this);
  izvestaj_ = new TizvestajForm(this);
  izvestaj_->setFont(base);
  izvestaj_->hide();

  if (seams_.messenger) {
    messenger_ = seams_.messenger;
  } else {
    ownMessenger_ = std::make_unique<DialogMessenger>(*Dialog);
    messenger_ = ownMessenger_.get();
  }
  session_ = std::make_unique<RegisterSession>(linkView(), *messenger_, seams_.registerPort);
  connect(&session_->serviceMode(), &ServiceModeExchange::changed, this, &TMainForm::serviceChanged);
  connect(session_.get(), &RegisterSession::portLost, this, &TMainForm::comPortLost);

  buildTopArea();
  buildPages();
  buildBottomArea();
  buildAreas();
  styleInputFields();

  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TMainForm::~TMainForm() {
  // An open port is closed as the window goes (the register's by the
  // session); nothing is sent.
  if (bcPort_) bcPort_->close();
}




// The four fixed names (and DEMO) at once; the ports the system reports
// join them after the window's first paint (addSystemPorts), so the first
// paint never waits on the system's device folders.
void TMainForm::fillPortBox(QComboBox* box, bool withDemo) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setValidator(new Win1251Validator(box));  // a pasted line end is refused, as in every field
  box->addItems({QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4")});
  if (withDemo) {
    box->addItem(RegisterSession::demoName());
    box->setItemData(box->count() - 1, text::DemoPortTip.toString(), Qt::ToolTipRole);
  }
  box->setCurrentText(QStringLiteral("COM1"));
}

// Adds the ports the system reports to both port boxes, after the four fixed
// names and before DEMO, with their description as a tool tip. One look-up
// serves both boxes.
void TMainForm::addSystemPorts() {
  const QList<PortChoice> choices = availablePortChoices();
  for (QComboBox* box : {cbBCCom, CB_ComPort}) {
    int at = box->findText(RegisterSession::demoName());
    if (at < 0) at = box->count();
    for (const PortChoice& choice : choices) {
      if (box->findText(choice.name) >= 0) continue;
      box->insertItem(at, choice.name);
      if (!choice.description.isEmpty()) box->setItemData(at, choice.description, Qt::ToolTipRole);
      ++at;
    }
  }
}

void TMainForm::buildTopArea() {
  lblNaslov = makeLabel(this, "lblNaslov", {6, 3, 550, 18});
  QFont title(QStringLiteral("Arial"));
  title.setPixelSize(16);
  lblNaslov->setFont(title);
  setTextColor(lblNaslov, QPalette::WindowText, Qt::blue);

  cbKasa = new QComboBox(this);
  cbKasa->setObjectName("cbKasa");
  cbKasa->setGeometry(1, 24, 136, 22);
  cbKasa->addItems({QStringLiteral("Tarvel"), QStringLiteral("Ordin")});
  cbKasa->setCurrentIndex(1);
  connect(cbKasa, &QComboBox::activated, this, &TMainForm::cbKasaChange);

  btnServiceMode = makeButton(this, "btnServiceMode", {391, 70, 176, 25});
  connect(btnServiceMode, &QPushButton::clicked, this, [this] { session_->serviceMode().toggle(); });

  Label48 = makeLabel(this, "Label48", {572, 1, 118, 16});
  cbBCCom = new QComboBox(this);
  cbBCCom->setObjectName("cbBCCom");
  cbBCCom->setGeometry(572, 18, 118, 22);
  fillPortBox(cbBCCom, false);
  connect(cbBCCom, &QComboBox::activated, this, &TMainForm::cbBCComClick);
  connect(cbBCCom->lineEdit(), &QLineEdit::returnPressed, this, &TMainForm::cbBCComClick);
  btnBCCom = makeButton(this, "btnBCCom", {572, 43, 118, 25});
  connect(btnBCCom, &QPushButton::clicked, this, &TMainForm::btnBCComClick);

  Label20 = makeLabel(this, "Label20", {572, 73, 118, 16});
  CB_ComPort = new QComboBox(this);
  CB_ComPort->setObjectName("CB_ComPort");
  CB_ComPort->setGeometry(572, 90, 118, 22);
  fillPortBox(CB_ComPort, true);
  connect(CB_ComPort, &QComboBox::activated, this, &TMainForm::CB_ComPortClick);
  // A name typed into the box counts once it is confirmed with Enter.
  connect(CB_ComPort->lineEdit(), &QLineEdit::returnPressed, this, &TMainForm::CB_ComPortClick);
  btnCOM = makeButton(this, "btnCOM", {572, 115, 118, 25});
  connect(btnCOM, &QPushButton::clicked, this, &TMainForm::btnCOMClick);

  btnClose = makeButton(this, "btnClose", {695, 0, 106, 145});
  QFont exitFont(QStringLiteral("Arial"));
  exitFont.setPixelSize(19);
  exitFont.setBold(true);
  btnClose->setFont(exitFont);
  setTextColor(btnClose, QPalette::ButtonText, Qt::red);
  connect(btnClose, &QPushButton::clicked, this, &TMainForm::btnCloseClick);
}

void TMainForm::buildPages() {
  Page = new PageControl(this);
  Page->setObjectName("Page");
  Page->setGeometry(0, 147, 801, 342);
  TabCompany = new QWidget;
  TabCompany->setObjectName("TabCompany");
  tabTaxGroups = new QWidget;
  tabTaxGroups->setObjectName("tabTaxGroups");
  tabOperators = new QWidget;
  tabOperators->setObjectName("tabOperators");
  tabProfile = new QWidget;
  tabProfile->setObjectName("tabProfile");
  // The tabs carry no captions; the page buttons laid over them act as tabs.
  Page->addTab(TabCompany, QString());
  Page->addTab(tabTaxGroups, QString());
  Page->addTab(tabOperators, QString());
  Page->addTab(tabProfile, QString());

  btPage1 = makeButton(this, "btPage1", {2, 147, 172, 22});
  btPage2 = makeButton(this, "btPage2", {174, 147, 205, 22});
  btPage3 = makeButton(this, "btPage3", {379, 147, 112, 22});
  btPage4 = makeButton(this, "btPage4", {491, 147, 100, 22});
  for (QPushButton* b : {btPage1, btPage2, btPage3, btPage4}) b->raise();
  connect(btPage1, &QPushButton::clicked, this, &TMainForm::btPage1Click);
  connect(btPage2, &QPushButton::clicked, this, &TMainForm::btPage2Click);
  connect(btPage3, &QPushButton::clicked, this, &TMainForm::btPage3Click);
  connect(btPage4, &QPushButton::clicked, this, &TMainForm::btPage4Click);
  // The front page's button stays pressed, whatever brought the page forward.
  auto* pageButtons = new QButtonGroup(this);
  pageButtons->setExclusive(true);
  for (QPushButton* b : {btPage1, btPage2, btPage3, btPage4}) {
    b->setCheckable(true);
    pageButtons->addButton(b, pageButtons->buttons().size());
  }
  // A checkable button's accessibility action toggles it without a click:
  // its page comes forward on any check, as on a click.
  connect(pageButtons, &QButtonGroup::idToggled, Page, [this](int id, bool checked) {
    if (checked) Page->setCurrentIndex(id);
  });
  connect(Page, &QTabWidget::currentChanged, pageButtons, [pageButtons](int index) {
    if (QAbstractButton* b = pageButtons->button(index)) b->setChecked(true);
  });
  Page->setCurrentWidget(tabTaxGroups);
}

void TMainForm::buildBottomArea() {
  ledRec = new Led(QColor(0, 255, 0), QColor(0, 90, 0), this);
  ledRec->setObjectName("ledRec");
  ledRec->setGeometry(5, 493, 14, 14);
  lblReceive = makeLabel(this, "lblReceive", {22, 492, 100, 16});
  ledTrans = new Led(QColor(255, 0, 0), QColor(110, 0, 0), this);
  ledTrans->setObjectName("ledTrans");
  ledTrans->setGeometry(125, 493, 14, 14);
  lblTransmit = makeLabel(this, "lblTransmit", {142, 492, 100, 16});

  btnOtkaz = makeButton(this, "btnOtkaz", {707, 492, 50, 21});
  btnOtkaz->hide();
  connect(btnOtkaz, &QPushButton::clicked, this, [this] { session_->engine().btnOtkazClick(); });
  lblBrojac = makeLabel(this, "lblBrojac", {758, 493, 38, 16});
  lblBrojac->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Status = makeLabel(this, "Status", {0, 515, 353, 17});
  QFont bold = font();
  bold.setBold(true);
  Status->setFont(bold);
  PBar = new QProgressBar(this);
  PBar->setObjectName("PBar");
  PBar->setGeometry(354, 515, 442, 19);
  PBar->setRange(0, 16);
  PBar->setValue(0);
  PBar->setTextVisible(false);
  // Painted twice in every exchange: the plain Windows style's flat blocks
  // cost a fifth of the default style's rounded, shaded bar, and look closer
  // to the given window's.
  if (QStyle* flat = QStyleFactory::create(QStringLiteral("Windows"))) {
    flat->setParent(PBar);
    PBar->setStyle(flat);
  }
}

void TMainForm::buildAreas() {
  RegisterSession& s = *session_;
  identity_ = std::make_unique<IdentityPanel>(this, s.identity(), &shownReads_);
  merchant_ = std::make_unique<MerchantPanel>(makeGroup(TabCompany, "GBCompany", {0, 0, 267, 311}), s.merchant(),
                                              &shownReads_);
  messages_ = std::make_unique<ReceiptMessagesPanel>(makeGroup(TabCompany, "GBKlishe", {298, 0, 267, 312}),
                                                     s.messages(), &shownReads_);
  taxRates_ = std::make_unique<TaxRatesPanel>(makeGroup(TabCompany, "gbTaxGroups", {599, 1, 151, 313}),
                                              s.taxRates(), switcher(), &shownReads_);
  QGroupBox* stands = makeGroup(tabTaxGroups, "gbStands", {1, 0, 260, 313});
  stands->setEnabled(false);
  departments_ = std::make_unique<DepartmentsPanel>(stands, s.departments(), &shownReads_);
  QGroupBox* clock = makeGroup(tabOperators, "GBTimeDate", {471, 202, 185, 108});
  clock->setEnabled(false);
  clock_ = std::make_unique<ClockPanel>(clock, s.clock(), &shownReads_);
  QGroupBox* operators = makeGroup(tabOperators, "gbOperators", {0, 0, 469, 313});
  operators->setEnabled(false);
  cashiers_ = std::make_unique<CashiersPanel>(operators, s.cashiers(), &shownReads_);
  // The currency group is part of the window but never shown.
  QGroupBox* currencies = makeGroup(tabOperators, "GB_Valuti", {662, 0, 129, 312});
  currencies->setEnabled(false);
  currencies->setVisible(false);
  currencies_ = std::make_unique<CurrenciesPanel>(currencies, s.currencies(), &shownReads_);
  if (!seams_.files) ownFiles_ = std::make_unique<DialogFileChooser>(this);
  FileChooser& files = seams_.files ? *seams_.files : *ownFiles_;
  QGroupBox* gbArticles = makeGroup(tabTaxGroups, "gbArticles", {269, 0, 524, 313});
  articles_ = std::make_unique<ArticlePanel>(gbArticles, *messenger_, files, s.state(), frmTrazi_,
                                             izvestaj_, [this] { return identity_->edtETAFP_Ser_No->text(); });
  transfer_ = std::make_unique<ArticleTransfer>(s.articles(), articles_->table(), switcher(), lblBrojac,
                                                articles_->grid(), articles_->btnAWrite(), [this] {
    articles_->setCurrentCell(1, 1);
    articles_->LoadArticleEditor(1);
  }, &shownReads_);
  connect(articles_->btnARead(), &QPushButton::clicked, transfer_.get(), &ArticleTransfer::btnAReadClick);
  connect(articles_->btnAWrite(), &QPushButton::clicked, transfer_.get(), &ArticleTransfer::btnAWriteClick);
  barcode_ = std::make_unique<BarcodeReader>(articles_.get(), frmTrazi_);
  QGroupBox* gbLogo = makeGroup(tabOperators, "GBLogo", {470, 0, 187, 187});
  gbLogo->setEnabled(false);
  logo_ = std::make_unique<LogoPanel>(gbLogo, s.logo(), &shownReads_);
  profile_ = std::make_unique<ProfilePanel>(tabProfile, s, *messenger_, files, &shownReads_);
  profile_->followPasswordsShown(cashiers_->chbShowPasswords);

  if (!seams_.barcodePort) {
    ownBcPort_ = std::make_unique<QtSerialPort>(kBarcodeBaud);
    seams_.barcodePort = [this](const QString&) -> SerialPort* { return ownBcPort_.get(); };
  }
}

// Input fields: light-yellow background, blue bold text; grids blue text on
// the same background. Done through palettes, not a style sheet on the
// window: under a window's style sheet the window's font no longer reaches
// the controls inside group boxes and pages.
void TMainForm::styleInputFields() {
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->window() != this) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      styleInputField(w);
    } else if (qobject_cast<QAbstractItemView*>(w)) {
      QPalette p = w->palette();
      p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
      p.setColor(QPalette::Text, Qt::blue);
      w->setPalette(p);
    }
  }
}

// Work the first paint need not wait for runs once the window has been
// painted: the system's port list here, and whatever waits on firstPainted.
// Then the heap the start-up freed goes back to the system: reading the font
// configuration and building the window free some 0.8 MB in small
// pieces, which the allocator would otherwise keep resident for good.
void TMainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  QTimer::singleShot(0, this, [this] {
    addSystemPorts();
    emit firstPainted();
#if defined(__GLIBC__)
    QTimer::singleShot(0, this, [] { malloc_trim(0); });
#endif
  });
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!activated_) FormActivate();
}

// The start-up, in its numbered steps; each step is done by the part of the
// window that owns what it sets.
void TMainForm::FormActivate() {
  if (activated_) return;
  activated_ = true;
  // 1. The model of the box's initial choice, "Ordin".
  session_->state().modelId = kModelOrdin;
  // 2. Every caption.
  setCaptions();
  // 3. The tax-rate change and clock-setting pickers to now.
  taxRates_->setPickersToNow();
  clock_->startup();
  // 4. The tax-rate grid's headers and letters, the departments' tax lists,
  //    the article editor's list and the 3000 article rows, row 1 in the
  //    editor; the first data cell of the tax-rate grid.
  taxRates_->fillGrid();
  departments_->startup();
  articles_->startup();
  taxRates_->selectFirstCell();
  // 5. Outside service mode.
  session_->state().serviceModeActive = false;
  // 6. The commissioning pickers to now.
  identity_->startup();
  // 7. The buttons that talk to the register off. The enable table's start
  //    column holds step 11 as well.
  applyStateColumn(*this, LinkEvent::AtStart);
  // 8. The four message lines unchecked.
  messages_->startup();
  // 9. No request waiting, empty receive buffers.
  //    With them (step 13) no retry counted and no cancel pending.
  session_->engine().resetLink();
  barcode_->reset();
  // 10. The article editor's first tax letter and department "0".
  articles_->selectEditorDefaults();
  // 11. Done with step 7: the area buttons off, the article group on.
  // 12. The search buttons' captions.
  articles_->setSearchCaptions();
  // 13. Done with step 9.
  // 14. The cancel button's caption.
  btnOtkaz->setText(text::Interrupt);
  // The cashiers' passwords start hidden.
  cashiers_->startup();
}

// The window's own captions, then each area's.
void TMainForm::setCaptions() {
  namespace c = text::caption;
  lblNaslov->setText(c::Title);
  lblReceive->setText(c::Receive);
  lblTransmit->setText(c::Transmit);
  Label20->setText(c::ComPortLabel);
  Label48->setText(c::BarcodePortLabel);
  btPage1->setText(c::Page1);
  btPage2->setText(c::Page2);
  btPage3->setText(c::Page3);
  btPage4->setText(text::profile::PageButton);
  btnClose->setText(c::Exit);
  // Each caption names its port box for a screen reader; the model box has none.
  Label20->setBuddy(CB_ComPort);
  Label48->setBuddy(cbBCCom);
  cbKasa->setAccessibleName(text::field::Model);
  setPortCaption(btnCOM, text::OpenPort);
  setPortCaption(btnBCCom, text::OpenPort);
  btnServiceMode->setText(text::EnterServiceMode);
  identity_->setCaptions();
  merchant_->setCaptions();
  messages_->setCaptions();
  taxRates_->setCaptions();
  departments_->setCaptions();
  clock_->setCaptions();
  logo_->setCaptions();
  cashiers_->setCaptions();
  currencies_->setCaptions();
  profile_->setCaptions();
}

// The port buttons share their captions: each is named by its port box too.
void TMainForm::setPortCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  nameButtonFor(button, bareCaption(button == btnCOM ? Label20->text() : Label48->text()));
}

void TMainForm::cbKasaChange(int index) {
  session_->state().modelId = index == 0 ? kModelTarvel : kModelOrdin;
}

void TMainForm::btPage1Click() { Page->setCurrentWidget(TabCompany); }
void TMainForm::btPage2Click() { Page->setCurrentWidget(tabTaxGroups); }
void TMainForm::btPage3Click() { Page->setCurrentWidget(tabOperators); }
void TMainForm::btPage4Click() { Page->setCurrentWidget(tabProfile); }
void TMainForm::btnCloseClick() { close(); }

void TMainForm::CB_ComPortClick() {
  if (session_->portOpen()) return;
  comPortName_ = CB_ComPort->currentText().trimmed();
}

// A port that will not open is reported and changes nothing. The status
// line says in words what went wrong with which device while the port's
// message is shown, until a port opens.
bool TMainForm::showOpen(const PortError& error, const QString& name) {
  if (!error.ok()) {
    if (openFailureStatus_.isEmpty() || status() != openFailureStatus_) statusBeforeOpenFailure_ = status();
    openFailureStatus_ = openFailureStatus(error, deviceForPortName(name));
    setStatus(openFailureStatus_);
    messenger_->showPortError(text::TitleError, error);
    return false;
  }
  if (!openFailureStatus_.isEmpty() && status() == openFailureStatus_) setStatus(statusBeforeOpenFailure_);
  openFailureStatus_.clear();
  return true;
}

void TMainForm::btnCOMClick() {
  session_->engine().resetRx();
  if (session_->portOpen()) {
    // Closed on purpose: what waited on the port ends now, with no dialog.
    session_->closePort();
    setPortCaption(btnCOM, text::OpenPort);
    applyStateColumn(*this, LinkEvent::PortClosed);
    return;
  }
  if (!showOpen(session_->openPort(comPortName_), comPortName_)) return;
  setPortCaption(btnCOM, text::ClosePort);
  applyStateColumn(*this, LinkEvent::PortOpened);
}

// The device went away under an open port: the port has closed itself, so
// the window follows as on a close, and says what the port reported.
void TMainForm::comPortLost(const PortError& error) {
  setPortCaption(btnCOM, text::OpenPort);
  applyStateColumn(*this, LinkEvent::PortClosed);
  messenger_->showPortError(text::TitleError, error);
}

void TMainForm::cbBCComClick() {
  if (bcPort_ && bcPort_->isOpen()) return;
  bcPortName_ = cbBCCom->currentText().trimmed();
}

void TMainForm::btnBCComClick() {
  if (bcPort_ && bcPort_->isOpen()) {
    bcPort_->close();
    setPortCaption(btnBCCom, text::OpenPort);
    return;
  }
  SerialPort* port = seams_.barcodePort(bcPortName_);
  port->setPortName(bcPortName_);
  if (!showOpen(port->open(), bcPortName_)) return;
  if (bcPort_ != port) {
    if (bcPort_) disconnect(bcPort_, &SerialPort::lost, this, nullptr);
    bcPort_ = port;
    connect(bcPort_, &SerialPort::lost, this, &TMainForm::barcodePortLost);
  }
  barcode_->setPort(bcPort_);
  setPortCaption(btnBCCom, text::ClosePort);
}

void TMainForm::barcodePortLost(const PortError& error) {
  setPortCaption(btnBCCom, text::OpenPort);
  messenger_->showPortError(text::TitleError, error);
}

// A text longer than the status line shows whole in its tool tip. The line's
// font and width never change, so each text is measured once.
void TMainForm::setStatus(const QString& value) {
  Status->setText(value);
  auto known = statusFits_.constFind(value);
  if (known == statusFits_.constEnd()) {
    if (statusFits_.size() >= 256) statusFits_.clear();  // texts naming a device or a number vary
    known = statusFits_.insert(value, Status->fontMetrics().horizontalAdvance(value) <= Status->contentsRect().width());
  }
  Status->setToolTip(known.value() ? QString() : value);
}
QString TMainForm::status() const { return Status->text(); }

// Handlers run long stretches without returning to the event loop, so a
// changed value is painted at once; an unchanged one needs no paint. The bar
// repaints itself at once on any change of a step (a step is 27 pixels of its
// 442, more than its 9-pixel blocks), so that is its one paint.
void TMainForm::setProgress(int value) {
  if (PBar->value() == value) return;
  PBar->setValue(value);
}

void TMainForm::setReceiveLed(bool lit) { ledRec->setLit(lit); }
void TMainForm::setTransmitLed(bool lit) { ledTrans->setLit(lit); }
void TMainForm::setCancelVisible(bool visible) { btnOtkaz->setVisible(visible); }
bool TMainForm::cancelShown() const { return !btnOtkaz->isHidden(); }

// The article chains switch a button on every exchange: look each name up once.
void TMainForm::setControlEnabled(const QString& objectName, bool enabled) {
  auto it = controls_.find(objectName);
  if (it == controls_.end()) it = controls_.insert(objectName, findChild<QWidget*>(objectName));
  if (it.value()) it.value()->setEnabled(enabled);
}

void TMainForm::setServiceModeCaption(const QString& caption) { btnServiceMode->setText(caption); }

// The caption follows the session, then the event's column of the enable table.
void TMainForm::serviceChanged(LinkEvent event, const ServiceSession& session) {
  if (event == LinkEvent::Entered || event == LinkEvent::Limited) setServiceModeCaption(text::LeaveServiceMode);
  if (event == LinkEvent::Left) setServiceModeCaption(text::EnterServiceMode);
  // A backup's or a compare's identity read leaves the enable states alone.
  if (event != LinkEvent::IdentityRead || shownReads_.shown()) applyStateColumn(*this, event, session.fiscalized);
  // The profile runs need what the area groups need: service mode and the
  // identity read.
  profile_->setRunsAllowed(session.active() && session.identityRead);
}

}  // namespace orvo
