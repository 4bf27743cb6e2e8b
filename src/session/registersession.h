#pragma once
#include "link/porterror.h"
#include "link/registerstate.h"
#include "profile/profilerunner.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace orvo {

class LinkEngine;
class LinkView;
class Messenger;
class SerialPort;
class ServiceModeExchange;
class IdentityExchange;
class MerchantExchange;
class ReceiptMessagesExchange;
class TaxRatesExchange;
class DepartmentsExchange;
class ArticlesExchange;
class CashiersExchange;
class CurrenciesExchange;
class LogoExchange;
class ClockExchange;

// Everything a front end needs to talk to one register: the register's
// settings, the link engine over the register's port, the exchange of every
// area on that one engine, and the profile runner over those exchanges.
// The front end gives what it shows (the view and the messenger) and adds
// its own controls or output; it builds none of this itself.
//
// The port stands for a name: "DEMO" (in any case) is the simulated
// register, any other name a serial device on the register's line, 57600
// baud with 8 data bits, no parity, one stop bit. Each kind of port is built
// the first time it is asked for and kept, so the simulated register keeps
// what was written to it across a close and a new open. A test gives its
// own ports instead.
class RegisterSession : public QObject {
  Q_OBJECT
 public:
  // The port that stands for a name, kept by whoever made it.
  using PortFactory = std::function<SerialPort*(const QString& name)>;

  static constexpr qint32 kBaudRate = 57600;
  static const QString& demoName();
  static bool isDemo(const QString& name);

  RegisterSession(LinkView& view, Messenger& messenger, PortFactory ports = {}, QObject* parent = nullptr);
  // An open port is closed; nothing is sent.
  ~RegisterSession() override;

  // Opens the port that stands for the name and links the engine to it.
  // No error on success; otherwise the port's error, and the engine stays
  // on the port it had.
  PortError openPort(const QString& name);
  // Closes the port on purpose: what waited on it ends now, cancelled, with
  // no dialog.
  void closePort();
  // The port last opened (null before the first open), open or not.
  SerialPort* port() const { return port_; }
  bool portOpen() const;

  RegisterState& state() { return state_; }
  const RegisterState& state() const { return state_; }
  LinkEngine& engine() const { return *engine_; }
  ServiceModeExchange& serviceMode() const { return *serviceMode_; }
  IdentityExchange& identity() const { return *identity_; }
  MerchantExchange& merchant() const { return *merchant_; }
  ReceiptMessagesExchange& messages() const { return *messages_; }
  TaxRatesExchange& taxRates() const { return *taxRates_; }
  DepartmentsExchange& departments() const { return *departments_; }
  ArticlesExchange& articles() const { return *articles_; }
  CashiersExchange& cashiers() const { return *cashiers_; }
  CurrenciesExchange& currencies() const { return *currencies_; }
  LogoExchange& logo() const { return *logo_; }
  ClockExchange& clock() const { return *clock_; }
  ProfileExchanges exchanges() const;
  ProfileRunner& runner() const { return *runner_; }

 signals:
  // The line ended under the open port, which has closed itself; carries
  // the port's error. Emitted before the engine gives up what waited.
  void portLost(const orvo::PortError& error);

 private:
  SerialPort* defaultPort(const QString& name);

  RegisterState state_;
  PortFactory ports_;
  std::unique_ptr<SerialPort> serial_;
  std::unique_ptr<SerialPort> demo_;
  SerialPort* port_ = nullptr;
  // The engine outlives the exchanges, and they the runner.
  std::unique_ptr<LinkEngine> engine_;
  std::unique_ptr<ServiceModeExchange> serviceMode_;
  std::unique_ptr<IdentityExchange> identity_;
  std::unique_ptr<MerchantExchange> merchant_;
  std::unique_ptr<ReceiptMessagesExchange> messages_;
  std::unique_ptr<TaxRatesExchange> taxRates_;
  std::unique_ptr<DepartmentsExchange> departments_;
  std::unique_ptr<ArticlesExchange> articles_;
  std::unique_ptr<CashiersExchange> cashiers_;
  std::unique_ptr<CurrenciesExchange> currencies_;
  std::unique_ptr<LogoExchange> logo_;
  std::unique_ptr<ClockExchange> clock_;
  std::unique_ptr<ProfileRunner> runner_;
};

}  // namespace orvo
