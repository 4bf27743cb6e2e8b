#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace orvo {

// Frame layout, both directions: 5F, code, L, L payload bytes, 0D.
inline constexpr std::uint8_t kFrameStart = 0x5F;
inline constexpr std::uint8_t kFrameEnd = 0x0D;
inline constexpr int kBufferSize = 260;
inline constexpr int kMaxFrame = 259;

using FrameBuffer = std::array<std::uint8_t, kBufferSize>;

// Shapes in which a response code is accepted.
enum class Shape { AnyLength, Empty, TwoBytes };

struct CodeEntry {
  std::uint8_t code;
  Shape shape;
};

// The codes the register may answer with, in the order the dispatcher tests them.
inline constexpr std::array<CodeEntry, 19> kResponseCodes = {{
    {0x00, Shape::AnyLength}, {0x10, Shape::Empty},     {0x20, Shape::AnyLength},
    {0x30, Shape::AnyLength}, {0x40, Shape::AnyLength}, {0x50, Shape::AnyLength},
    {0x55, Shape::AnyLength}, {0x60, Shape::AnyLength}, {0x70, Shape::AnyLength},
    {0x80, Shape::AnyLength}, {0x85, Shape::AnyLength}, {0x90, Shape::AnyLength},
    {0x95, Shape::AnyLength}, {0xA0, Shape::AnyLength}, {0xB0, Shape::AnyLength},
    {0xC0, Shape::Empty},     {0xC5, Shape::Empty},     {0xF5, Shape::TwoBytes},
    {0xFD, Shape::TwoBytes},
}};

// The codes of the register protocol. A read asks under its code and the
// register answers under the same code; a write sends its data under its own.
enum class Code : std::uint8_t {
  EnterService = 0x00,
  LeaveService = 0x10,
  Identity = 0x20,
  Fiscalize = 0x25,
  ReadMerchant = 0x30,
  WriteMerchant = 0x35,
  ReadMessages = 0x40,
  WriteMessages = 0x45,
  ReadLogo = 0x50,
  WriteLogo = 0x55,  // also the register's request for the next block
  ReadClock = 0x60,
  WriteClock = 0x65,
  ReadTaxRates = 0x70,
  WriteTaxRates = 0x75,
  ReadArticle = 0x80,
  WriteArticle = 0x85,  // also the register's request for the next article
  ReadCashier = 0x90,
  WriteCashier = 0x95,  // also the register's request for the next entry
  ReadDepartments = 0xA0,
  WriteDepartments = 0xA5,
  ReadCurrencies = 0xB0,
  WriteCurrencies = 0xB5,
  LogoPrintOff = 0xC0,  // sent by the register only
  LogoPrintOn = 0xC5,   // sent by the register only
  ServiceRefused = 0xF5,
  NotZeroed = 0xFD,
};
constexpr std::uint8_t byteOf(Code code) { return std::uint8_t(code); }

// Commands the tool sends and the full length of each frame (L + 4).
struct CommandEntry {
  std::uint8_t code;
  int frameBytes;
};
inline constexpr std::array<CommandEntry, 22> kCommandCodes = {{
    {0x00, 6},  {0x10, 4},  {0x20, 4},  {0x25, 80},  {0x30, 4},  {0x35, 99},
    {0x40, 4},  {0x45, 84}, {0x50, 5},  {0x55, 198}, {0x60, 4},  {0x65, 9},
    {0x70, 4},  {0x75, 47}, {0x80, 6},  {0x85, 56},  {0x90, 5},  {0x95, 36},
    {0xA0, 4},  {0xA5, 244}, {0xB0, 4}, {0xB5, 73},
}};

// The full length of the frame the tool sends under this code; 0 for a code
// the tool never sends.
constexpr int commandFrameBytes(std::uint8_t code) {
  for (const CommandEntry& e : kCommandCodes)
    if (e.code == code) return e.frameBytes;
  return 0;
}

// Clears the whole buffer, then writes one frame from offset 0. Returns its
// length (payload size + 4). The payload is cut to 255 bytes.
int buildFrame(FrameBuffer& buffer, std::uint8_t code, QByteArrayView payload);

// The frame as bytes: 5F, code, L, payload, 0D.
QByteArray frameBytes(std::uint8_t code, QByteArrayView payload);

// Start byte, count = L + 4 and end byte at L + 3.
bool isCompleteFrame(const FrameBuffer& buffer, int count);

// Whether a complete frame with this code and payload length is dispatched.
bool isAcceptedResponse(std::uint8_t code, int payloadLength);

// Whether the `count` bytes at `bytes` can still be the start of a response
// frame the engine accepts: the start byte, then (as far as they came) a
// response code, a length its shape accepts and, once the frame is whole,
// the end byte where the length puts it.
bool canStartFrame(const std::uint8_t* bytes, int count);

// Where a frame can start again in the first `count` bytes of the buffer
// when the bytes at offset 0 cannot start one: the offset of the first later
// start byte from which canStartFrame holds; 0 when offset 0 can start a
// frame (or nothing is there), -1 when no offset can.
int resyncOffset(const FrameBuffer& buffer, int count);

// Bytes a retransmission sends: up to and including the last non-zero byte
// found scanning from offset 250 down to 0; 0 when the buffer is all zero.
int retransmitLength(const FrameBuffer& buffer);

}  // namespace orvo
