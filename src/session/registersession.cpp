#include "session/registersession.h"

#include "exchange/articlesexchange.h"
#include "exchange/cashiersexchange.h"
#include "exchange/clockexchange.h"
#include "exchange/currenciesexchange.h"
#include "exchange/departmentsexchange.h"
#include "exchange/identityexchange.h"
#include "exchange/logoexchange.h"
#include "exchange/merchantexchange.h"
#include "exchange/receiptmessagesexchange.h"
#include "exchange/servicemodeexchange.h"
#include "exchange/taxratesexchange.h"
#include "link/linkengine.h"
#include "serial/qtserialport.h"
#include "sim/demoport.h"

namespace orvo {

const QString& RegisterSession::demoName() {
  static const QString name = QStringLiteral("DEMO");
  return name;
}

bool RegisterSession::isDemo(const QString& name) { return name.compare(demoName(), Qt::CaseInsensitive) == 0; }

RegisterSession::RegisterSession(LinkView& view, Messenger& messenger, PortFactory ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)) {
  if (!ports_) ports_ = [this](const QString& name) { return defaultPort(name); };
  engine_ = std::make_unique<LinkEngine>(view, messenger, state_);
  serviceMode_ = std::make_unique<ServiceModeExchange>(*engine_);
  identity_ = std::make_unique<IdentityExchange>(*engine_, *serviceMode_);
  merchant_ = std::make_unique<MerchantExchange>(*engine_);
  messages_ = std::make_unique<ReceiptMessagesExchange>(*engine_);
  taxRates_ = std::make_unique<TaxRatesExchange>(*engine_);
  departments_ = std::make_unique<DepartmentsExchange>(*engine_);
  articles_ = std::make_unique<ArticlesExchange>(*engine_);
  cashiers_ = std::make_unique<CashiersExchange>(*engine_);
  currencies_ = std::make_unique<CurrenciesExchange>(*engine_);
  logo_ = std::make_unique<LogoExchange>(*engine_);
  clock_ = std::make_unique<ClockExchange>(*engine_);
  runner_ = std::make_unique<ProfileRunner>(exchanges(), state_, messenger);
}

RegisterSession::~RegisterSession() {
  if (port_) port_->close();
}

// The simulated register is built the first time DEMO is opened, not at
// start.
SerialPort* RegisterSession::defaultPort(const QString& name) {
  std::unique_ptr<SerialPort>& port = isDemo(name) ? demo_ : serial_;
  if (!port) {
    if (isDemo(name)) port = std::make_unique<DemoPort>();
    else port = std::make_unique<QtSerialPort>(kBaudRate);
  }
  return port.get();
}

PortError RegisterSession::openPort(const QString& name) {
  SerialPort* port = ports_(name);
  port->setPortName(name);
  const PortError error = port->open();
  if (!error.ok()) return error;
  if (port_) disconnect(port_, &SerialPort::lost, this, nullptr);
  port_ = port;
  // On every open: the engine keeps nothing it read before the close.
  engine_->setPort(port_);
  // Connected after the engine's own: the engine gives up what waited on
  // the line before a front end says so, so that no time-out of a request
  // the line took with it runs while the front end's message is shown.
  connect(port_, &SerialPort::lost, this, &RegisterSession::portLost);
  return {};
}

void RegisterSession::closePort() {
  if (port_) port_->close();
  engine_->portClosed();
}

bool RegisterSession::portOpen() const { return port_ && port_->isOpen(); }

ProfileExchanges RegisterSession::exchanges() const {
  return ProfileExchanges{*identity_, *merchant_, *messages_, *taxRates_, *departments_, *articles_,
                          *cashiers_, *currencies_, *logo_,  *clock_,    *serviceMode_};
}

}  // namespace orvo
