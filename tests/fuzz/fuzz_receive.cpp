// The receive path of the link engine: arbitrary bytes in arbitrary chunks,
// with read requests, write commands (also while a read waits), cancels,
// time-outs, a closing port, answers with line noise before, inside or after
// them, and turns of the event loop between them, checked after every step
// against a small model of the receive steps: what is dispatched, what
// reaches the status line, what the buffer holds, what goes out on the line
// and which flags are left. A noisy answer is also checked by its outcome:
// taken at once when the noise cannot pass for the start of a frame, and
// after one resend when it broke the answer. The frames the model expects on the line and the text it
// expects on the status line are worked out here, from the frame layout and
// the code table written out below and from the oracles' own Windows-1251.

#include "fuzzsupport.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "recording.h"

#include <QCoreApplication>
#include <QList>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

// A port under the engine. Obeys the port contract: it announces nothing by
// itself (the target calls ComPortRxChar only after putting bytes in, and
// never while the port is closed), read hands over what is waiting, and a
// write to a closed port fails with the port's message.
class FuzzPort : public SerialPort {
 public:
  void setPortName(const QString& n) override { name_ = n; }
  QString portName() const override { return name_; }
  PortError open() override { return open_ = true, PortError(); }
  void close() override {
    open_ = false;
    input.clear();
  }
  bool isOpen() const override { return open_; }
  PortError write(const QByteArray& bytes) override {
    if (!open_) return {PortError::WriteFailed, EBADF, name_};
    written += bytes;
    return {};
  }
  QByteArray read(qint64 max) override {
    const QByteArray out = input.left(max);
    input.remove(0, out.size());
    return out;
  }
  qint64 bytesWaiting() const override { return input.size(); }

  QByteArray input, written;

 private:
  QString name_;
  bool open_ = false;
};

// A frame as it goes on the line: 5F, code, L, the payload, 0D.
QByteArray frameOf(std::uint8_t code, const QByteArray& payload) {
  return QByteArray(1, char(0x5F)) + char(code) + char(payload.size()) + payload + char(0x0D);
}

// The write commands and the length of the payload each carries; all of
// them are sent once.
struct WriteCommand {
  std::uint8_t code;
  int payload;
};
constexpr WriteCommand kWrites[] = {
    {0x25, 76}, {0x35, 95}, {0x45, 80},  {0x55, 194}, {0x65, 5},
    {0x75, 43}, {0x85, 52}, {0x95, 32}, {0xA5, 240}, {0xB5, 69},
};

// The codes a register answers with; any of them may have a handler.
constexpr std::uint8_t kAnswerCodes[] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x55, 0x60, 0x70, 0x80,
                                         0x85, 0x90, 0x95, 0xA0, 0xB0, 0xC0, 0xC5, 0xF5, 0xFD};

// The receive steps, written out plainly from the frame rules.
struct Model {
  std::vector<std::uint8_t> buf;
  // The bytes after a dispatched frame in its read: the start of the next
  // receive, taken by the one the engine runs at the next turn of the event
  // loop (queued) or by an announced one before it.
  QByteArray carried;
  bool queued = false;
  bool cancel = false, pending = false, shown = false;  // shown: the cancel button
  int retry = 0;
  int lastSent = -1;   // the code of the last frame sent
  int cancelled = -1;  // the code of the request a cancel ended
  int late = -1;       // a frame of this code is the cancelled request's late answer
  QString status;
  QList<std::pair<int, QByteArray>> dispatched;
  int messages = 0;
  QByteArray tx;  // the request a time-out resends
  bool handled[256] = {};

  static bool anyLength(std::uint8_t code) {
    switch (code) {
      case 0x00: case 0x20: case 0x30: case 0x40: case 0x50: case 0x55: case 0x60: case 0x70:
      case 0x80: case 0x85: case 0x90: case 0x95: case 0xA0: case 0xB0: return true;
      default: return false;
    }
  }
  static bool known(std::uint8_t code) {
    return anyLength(code) || code == 0x10 || code == 0xC0 || code == 0xC5 || code == 0xF5 || code == 0xFD;
  }
  static bool accepted(std::uint8_t code, int len) {
    if (code == 0x10 || code == 0xC0 || code == 0xC5) return len == 0;
    if (code == 0xF5 || code == 0xFD) return len == 2;
    return anyLength(code);
  }
  // Whether the bytes from `at` may still grow into an accepted frame.
  bool mayStartFrame(std::size_t at) const {
    const std::size_t n = buf.size() - at;
    const std::uint8_t* b = buf.data() + at;
    if (n == 0 || b[0] != 0x5F) return false;
    if (n < 2) return true;
    if (!known(b[1])) return false;
    if (n < 3) return true;
    if (!accepted(b[1], b[2])) return false;
    return n < std::size_t(b[2]) + 4 || b[b[2] + 3] == 0x0D;
  }

  // What a send does to the link: a pending cancel turns into the wait for
  // the cancelled request's late answer.
  void sent(std::uint8_t code) {
    if (cancel) {
      cancel = false;
      late = cancelled;
    }
    lastSent = code;
  }

  void receive(const QByteArray& chunk) {
    const QByteArray bytes = std::exchange(carried, QByteArray()) + chunk;
    qsizetype next = 0;
    auto fill = [&] {
      while (next < bytes.size() && buf.size() < 260) buf.push_back(std::uint8_t(bytes[next++]));
    };
    fill();
    if (buf.empty()) return;
    // Bytes that cannot start a frame make way for the next start byte that can.
    QByteArray dropped;
    while (!mayStartFrame(0)) {
      std::size_t k = 1;
      while (k < buf.size() && !mayStartFrame(k)) ++k;
      if (k == buf.size()) break;
      dropped.append(reinterpret_cast<const char*>(buf.data()), qsizetype(k));
      buf.erase(buf.begin(), buf.begin() + std::ptrdiff_t(k));
      fill();
    }
    auto printable = [](QByteArrayView b) {
      QByteArray out;
      for (char c : b)
        if (std::uint8_t(c) > 0x1F) out.append(c);
      return fuzz::decode1251(out);
    };
    if (!dropped.isEmpty()) status = printable(dropped);
    if (buf[0] != 0x5F) {
      status = printable(QByteArrayView(reinterpret_cast<const char*>(buf.data()), qsizetype(buf.size())));
      buf.clear();
    }
    if (cancel) {
      status.clear();
      cancel = false;
      late = cancelled = -1;
      buf.clear();
    }
    const QByteArray unstored = bytes.mid(next);
    // A frame at the start of the buffer, whatever follows it.
    const int n = int(buf.size());
    const int f = n >= 4 ? buf[2] + 4 : 0;
    if (n >= 4 && buf[0] == 0x5F && n >= f && buf[f - 1] == 0x0D && accepted(buf[1], buf[2]) &&
        (handled[buf[1]] || buf[1] == late)) {
      if (buf[1] == late) {
        late = cancelled = -1;  // thrown away
      } else {
        dispatched.append({buf[1], QByteArray(reinterpret_cast<const char*>(buf.data()) + 3, buf[2])});
        pending = false;
        status = text::InServiceMode;
      }
      carried = QByteArray(reinterpret_cast<const char*>(buf.data()) + f, n - f) + unstored;
      queued = true;
      buf.clear();
    }
    // Byte 2 of a buffer holding two bytes is still zero from the last reset.
    if (buf.size() > 1 && int(buf.size()) > (buf.size() > 2 ? buf[2] : 0) + 4) buf.clear();
  }

  // The receive queued by a dispatch, at the next turn of the event loop:
  // nothing when the port has closed (its input went with it), the carried
  // bytes otherwise.
  void turn(bool portOpen) {
    if (!queued) return;
    queued = false;
    if (!portOpen)
      carried.clear();
    else if (!carried.isEmpty())
      receive({});
  }
};

struct Rig {
  testing::RecordingView view;
  testing::RecordingMessenger messenger;
  RegisterState state;
  LinkEngine engine{view, messenger, state};
  FuzzPort port;
  QList<std::pair<int, QByteArray>> dispatched;
};

void compare(const Rig& rig, const Model& m, int step) {
  const std::string at = " at step " + std::to_string(step);
  const LinkEngine& e = rig.engine;
  FUZZ_CHECK(e.snapshot().RxCount == int(m.buf.size()),
             std::to_string(e.snapshot().RxCount) + " vs " + std::to_string(m.buf.size()) + at);
  FUZZ_CHECK(m.buf.empty() || std::memcmp(e.snapshot().RxBuffer.data(), m.buf.data(), m.buf.size()) == 0, "buffer" + at);
  FUZZ_CHECK(rig.view.statusText == m.status, show(rig.view.statusText) + " vs " + show(m.status) + at);
  FUZZ_CHECK(rig.dispatched == m.dispatched, "dispatched " + std::to_string(rig.dispatched.size()) +
                                                 " vs " + std::to_string(m.dispatched.size()) + at);
  FUZZ_CHECK(e.snapshot().CancelRequested == m.cancel, "cancel flag" + at);
  FUZZ_CHECK(rig.view.cancelVisible == m.shown, "cancel button" + at);
  FUZZ_CHECK(e.snapshot().RequestPending == m.pending, "pending flag" + at);
  FUZZ_CHECK(e.snapshot().RetryCount == m.retry, "retry count" + at);
  FUZZ_CHECK(e.snapshot().lateAnswerCode == m.late, "late answer code" + at);
  FUZZ_CHECK(rig.messenger.messages.size() == m.messages, "messages" + at);
}

// One receive event of the engine and of the model.
void deliver(Rig& rig, Model& m, const QByteArray& chunk) {
  if (chunk.isEmpty()) return;
  rig.port.input = chunk;
  rig.engine.ComPortRxChar(int(chunk.size()));
  FUZZ_CHECK(rig.port.input.isEmpty(), "one read takes every waiting byte");
  m.receive(chunk);
}

// A turn of the event loop: the receive a dispatch queued.
void turn(Rig& rig, Model& m) {
  QCoreApplication::sendPostedEvents(&rig.engine, QEvent::MetaCall);
  m.turn(rig.port.isOpen());
  FUZZ_CHECK(rig.port.written.isEmpty(), "written by a turn of the event loop");
}

// The register answers the waiting request, with a burst of line noise
// before, inside or after the answer, the whole in one or two reads.
void noisyAnswer(Rig& rig, Model& m, Input& in, int step) {
  if (!rig.port.isOpen() || !m.pending || m.tx.size() < 4) return;
  const std::uint8_t code = std::uint8_t(m.tx[1]);
  const QByteArray answer = frameOf(code, in.bytes(in.byte() % 64));
  const int kind = in.byte() % 3;
  QByteArray noise = kind == 0 ? QByteArray(1, char(0x5F))
                     : kind == 1 ? QByteArray(1, char(0x5F)) + char(in.byte())
                                 : in.bytes(1 + in.byte() % 8);
  if (noise.isEmpty()) noise = QByteArray(1, char(0x5F));
  const int where = in.byte() % 3;  // before, inside, after
  const qsizetype at = 1 + in.byte() % (answer.size() - 1);
  const QByteArray stream = where == 0   ? noise + answer
                            : where == 1 ? answer.left(at) + noise + answer.mid(at)
                                         : answer + noise;
  const qsizetype split = in.byte() % (stream.size() + 1);
  // Whether the noise in front could pass for the start of a frame: a
  // start byte followed by a response code.
  bool mimics = false;
  const QByteArray front = noise + answer;
  for (qsizetype i = 0; i < noise.size(); ++i)
    if (std::uint8_t(front[i]) == 0x5F && Model::known(std::uint8_t(front[i + 1]))) mimics = true;
  const bool clean = m.buf.empty() && m.carried.isEmpty() && !m.cancel && m.late != code && m.handled[code];
  const qsizetype before = m.dispatched.size();
  auto at_ = [&] {
    return " at step " + std::to_string(step) + ", stream " + show(stream) + " split at " +
           std::to_string(split) + ", dispatched " + std::to_string(m.dispatched.size() - before);
  };

  deliver(rig, m, stream.left(split));
  turn(rig, m);
  deliver(rig, m, stream.mid(split));
  turn(rig, m);
  turn(rig, m);
  compare(rig, m, step);
  if (!clean) return;
  const std::pair<int, QByteArray> taken{code, answer.mid(3, answer.size() - 4)};
  if (where == 2 || (where == 0 && !mimics)) {
    // Noise after the answer may itself read as a frame: the answer comes first.
    FUZZ_CHECK(m.dispatched.size() > before && m.dispatched[before] == taken, "the answer is taken at once" + at_());
    return;
  }
  if (where != 1 || m.dispatched.size() != before || m.retry > 2) return;
  // Noise inside the answer broke it: the resend's answer is taken.
  rig.engine.TimerTimer();
  ++m.retry;
  m.buf.clear();
  FUZZ_CHECK(rig.port.written == m.tx, "the request is resent" + at_());
  rig.port.written.clear();
  deliver(rig, m, answer);
  turn(rig, m);
  compare(rig, m, step);
  FUZZ_CHECK(m.dispatched.size() > before && m.dispatched[before] == taken, "the resent request's answer is taken" + at_());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ensureApplication();
  Input in(data, size);
  Rig rig;
  Model m;
  rig.port.open();
  rig.engine.setPort(&rig.port);
  rig.state.serviceModeActive = true;

  // The first three bytes choose which response codes have a handler.
  const std::uint32_t mask = in.byte() | (in.byte() << 8) | (in.byte() << 16);
  for (std::size_t i = 0; i < std::size(kAnswerCodes); ++i) {
    if (!(mask & (1u << i))) continue;
    const std::uint8_t code = kAnswerCodes[i];
    m.handled[code] = true;
    rig.engine.setHandler(Code(code), [&rig, code](const QByteArray& payload) {
      rig.engine.beginResponse();
      rig.dispatched.append({code, payload});
      rig.engine.endResponse();
    });
  }

  for (int step = 0; !in.empty(); ++step) {
    const std::uint8_t op = in.byte();
    QByteArray expectOut;
    switch (op % 8) {
      case 0: case 1: case 2: case 3: {  // a receive event
        int n = in.byte();
        if (op & 1) n += in.byte();
        const QByteArray chunk = in.bytes(std::size_t(n));
        if (chunk.isEmpty() || !rig.port.isOpen()) break;
        deliver(rig, m, chunk);
        break;
      }
      case 4:
        // A chain shows the cancel button; a press with nothing waiting and
        // no button shown cancels nothing.
        if (op & 8) {
          rig.view.setCancelVisible(true);
          m.shown = true;
        }
        rig.engine.btnOtkazClick();
        if (m.pending || m.shown) {
          m.pending = false;
          m.cancel = true;
          m.shown = false;
          m.late = -1;
          m.cancelled = m.lastSent;
        }
        break;
      case 5:
        if (op & 8) {  // the cancelled request's time-out would have run out
          rig.engine.LateTimerTimer();
          m.late = m.cancelled = -1;
          break;
        }
        rig.engine.TimerTimer();
        if (!m.pending) break;
        if (m.retry > 2 || !rig.port.isOpen()) {
          m.retry = 0;
          m.shown = false;
          m.tx.clear();
          ++m.messages;
        } else {
          ++m.retry;
          m.buf.clear();  // a resend starts from an empty buffer
          expectOut = m.tx;
        }
        break;
      case 6: {
        if (op & 0x10) {  // a write command, as every area's write runs it
          const WriteCommand w = kWrites[in.byte() % std::size(kWrites)];
          // The payload repeats up to eight bytes of the input; zeros when none.
          const QByteArray pattern = in.bytes(in.byte() % 9);
          QByteArray payload(w.payload, '\0');
          for (int i = 0; i < w.payload && !pattern.isEmpty(); ++i) payload[i] = pattern[i % pattern.size()];
          if (rig.engine.beginWrite(16) && rig.engine.SendOnce(rig.engine.build(Code(w.code), payload)))
            rig.engine.endWrite();
          m.buf.clear();
          m.retry = 0;
          m.pending = false;  // a frame sent once ends the wait of the request before it
          m.sent(w.code);
          m.tx = frameOf(w.code, payload);
          if (rig.port.isOpen()) {
            expectOut = m.tx;
            m.status = text::InServiceMode;
          } else {
            m.status = text::Writing;
            ++m.messages;  // the port's write failure
          }
          break;
        }
        // A read request.
        const bool article = op & 8;
        const char number[2] = {char(in.byte() & 0x0F), char(in.byte())};
        const QByteArray payload = article ? QByteArray(number, 2) : QByteArray();
        const std::uint8_t code = article ? 0x80 : 0x70;
        rig.engine.readCommand(Code(code), payload);
        m.buf.clear();
        m.status = text::Reading;
        m.pending = true;
        m.retry = 0;
        m.sent(code);
        m.tx = frameOf(code, payload);
        if (rig.port.isOpen())
          expectOut = m.tx;
        else
          ++m.messages;  // the port's write failure
        break;
      }
      case 7:
        if (op & 8) {
          noisyAnswer(rig, m, in, step);
          break;
        }
        if (rig.port.isOpen())
          rig.port.close();
        else
          rig.port.open();
        break;
    }
    FUZZ_CHECK(rig.port.written == expectOut, show(rig.port.written) + " vs " + show(expectOut));
    rig.port.written.clear();
    compare(rig, m, step);
    // The high bit: one turn of the event loop follows the step.
    if (op & 0x80) {
      turn(rig, m);
      compare(rig, m, step);
    }
  }
  return 0;
}
