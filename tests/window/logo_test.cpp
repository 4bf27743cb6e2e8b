// The logo group through the real window against the simulated register.

#include "demowindow.h"
#include "link/frame.h"
#include "link/texttable.h"
#include "logo/logopicture.h"
#include "ui/logopanel.h"
#include "ui/logoview.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <vector>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QImage white(int w = kLogoWidth, int h = kLogoHeight) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

LogoBitmap bitmapOf(const std::function<bool(int, int)>& black) {
  LogoBitmap out;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) out.setDot(x, y, black(x, y));
  return out;
}

class Logo : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    form->logo().setPictureChooser([this] { return pictureFile; });
    QObject::connect(get<QProgressBar>("PBar"), &QProgressBar::valueChanged, form.get(),
                     [this](int v) { progress.append(v); });
  }
  // Service mode and the identity read: the logo group is enabled.
  void ready() {
    enterServiceMode();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return get("GBLogo")->isEnabled(); }));
    settle();
    messenger.messages.clear();
    progress.clear();
    sent();
  }
  // From here on only the frames a test writes reach the tool.
  void quiet() {
    SimLinkOptions o;
    o.dropAnswers = 1 << 30;
    link.setOptions(o);
    link.resetCounters();
  }
  void answer(const QByteArray& frame) {
    regEnd.write(frame);
    settle();
  }
  // Saves the picture and loads it through the logo's open button, which
  // only a ticked print box enables.
  void load(const QImage& picture, const char* format = "PNG") {
    ASSERT_TRUE(ownEnabled("btnLogoOpen"));
    pictureFile = dir.filePath(QStringLiteral("logo.") + QString::fromLatin1(format).toLower());
    ASSERT_TRUE(picture.save(pictureFile, format));
    click("btnLogoOpen");
    ASSERT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();
  }
  QImage picture() { return form->logo().imgGraphLogo->picture(); }
  QCheckBox* chbLogo() { return get<QCheckBox>("chbLogo"); }
  QString status() { return get<QLabel>("Status")->text(); }
  int pbar() { return get<QProgressBar>("PBar")->value(); }
  bool chainIdle() { return status() == text::InServiceMode && !form->engine().snapshot().RequestPending; }

  QTemporaryDir dir;
  QString pictureFile;
  QList<int> progress;
};

TEST_F(Logo, ReadChainAsksForThreeBlocksAndDrawsThem) {
  reg.logo.print = true;
  ready();
  EXPECT_FALSE(ownEnabled("btnLogoWrite"));
  click("btnLogoRead");
  EXPECT_EQ(sent(), hex("5f5001000d"));
  ASSERT_TRUE(waitFor([&] { return chainIdle(); }));
  settle();
  EXPECT_EQ(sent(), hex("5f5001010d" "5f5001020d"));
  EXPECT_EQ(link.framesReceived(), 2 + 3);  // enter, identity, then one per block
  EXPECT_EQ(progress, (QList<int>{5, 10, 15, 0}));
  EXPECT_EQ(picture().size(), QSize(96, 48));
  EXPECT_EQ(sampleLogo(picture()), reg.logo.bitmap);
  EXPECT_EQ(sampleLogo(get("imgGraphLogo")->grab().toImage()), reg.logo.bitmap);  // and the box shows it
  EXPECT_TRUE(chbLogo()->isChecked());
  EXPECT_TRUE(ownEnabled("btnLogoWrite"));
  EXPECT_TRUE(ownEnabled("btnLogoOpen"));  // ticking by the answer enables the load
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// The write sends the sampled picture exactly, the register stores it, and
// a read brings the same dots back.
TEST_F(Logo, WriteChainSendsThePictureAndReadsBackEqual) {
  struct Case {
    const char* name;
    std::function<QImage()> picture;
    std::function<bool(int, int)> black;
    bool print;
  };
  const std::vector<Case> cases = {
      {"one black dot at (95, 47)", [] { QImage i = white(); i.setPixel(95, 47, qRgb(0, 0, 0)); return i; },
       [](int x, int y) { return x == 95 && y == 47; }, false},
      {"254, 255, 255 is written black", [] { QImage i = white(); i.setPixel(10, 20, qRgb(254, 255, 255)); return i; },
       [](int x, int y) { return x == 10 && y == 20; }, true},
      {"a smaller picture is black where it has no pixels", [] { return white(50, 30); },
       [](int x, int y) { return x >= 50 || y >= 30; }, true},
      {"a larger picture gives its top-left 96 by 48",
       [] { QImage i = white(130, 70); i.setPixel(100, 5, qRgb(0, 0, 0)); i.setPixel(5, 60, qRgb(0, 0, 0));
            i.setPixel(0, 47, qRgb(0, 0, 0)); return i; },
       [](int x, int y) { return x == 0 && y == 47; }, false},
  };
  ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chbLogo()->setChecked(true);  // enables the load, and the write in service mode
    load(c.picture());
    chbLogo()->setChecked(c.print);
    progress.clear();
    sent();
    click("btnLogoWrite");
    EXPECT_EQ(status(), text::Writing);
    ASSERT_TRUE(waitFor([&] { return status() == text::InServiceMode; }));
    settle();
    const QByteArray frames = sent();
    ASSERT_EQ(frames.size(), 3 * 198);
    const LogoBitmap expected = bitmapOf(c.black);
    for (int b = 0; b < 3; ++b) {
      const QByteArray frame = frames.mid(198 * b, 198);
      EXPECT_EQ(frame.left(4), QByteArray("\x5f\x55\xc2") + char(b)) << b;
      EXPECT_EQ(std::uint8_t(frame[196]), c.print ? 0xCC : 0x33) << b;  // payload byte 193
      EXPECT_EQ(frame.right(1), hex("0d"));
      EXPECT_EQ(frame, frameBytes(0x55, encodeLogoRecord(b, expected, c.print))) << b;
    }
    EXPECT_EQ(progress, (QList<int>{1, 10, 0}));
    EXPECT_EQ(reg.logo.bitmap, expected);
    EXPECT_EQ(reg.logo.print, c.print);

    // Something else in the box, then the read brings the register's logo back.
    chbLogo()->setChecked(true);
    load(white());
    chbLogo()->setChecked(!c.print);
    click("btnLogoRead");
    ASSERT_TRUE(waitFor([&] { return chainIdle(); }));
    settle();
    sent();
    EXPECT_EQ(sampleLogo(picture()), expected);
    EXPECT_EQ(chbLogo()->isChecked(), c.print);
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// A picture whose pixels are white, black, grey and near-white in turn,
// over its whole size.
QImage pattern(int w, int h) {
  const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(254, 255, 255),
                          qRgb(255, 255, 255), qRgb(255, 255, 254)};
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, colours[(x * 7 + y * 13 + x / 9) % 6]);
  return image;
}

// The dots a write sends for an opaque picture, by the sampling rule read
// straight off its pixels: black unless pure white, black outside it.
std::function<bool(int, int)> sampledBlack(const QImage& p) {
  return [p](int x, int y) { return x >= p.width() || y >= p.height() || p.pixel(x, y) != qRgb(255, 255, 255); };
}

// The 0x55 frame of block b, byte by byte from the dots.
QByteArray logoFrame(int b, const std::function<bool(int, int)>& black, bool print) {
  QByteArray f = QByteArray::fromHex("5f55c2") + char(b);
  for (int r = 0; r < 16; ++r)
    for (int j = 0; j < 12; ++j) {
      int byte = 0;
      for (int k = 0; k < 8; ++k)
        if (black(8 * j + k, 16 * b + r)) byte |= 0x80 >> k;
      f += char(byte);
    }
  return f + char(print ? 0xCC : 0x33) + '\x0d';
}

struct SizeCase {
  const char* name;
  QSize size;
};
const SizeCase kSizes[] = {
    {"larger", {130, 70}}, {"smaller", {50, 30}}, {"wider, lower", {130, 20}},
    {"as large", {96, 48}}, {"one column more", {97, 48}}, {"one row less", {96, 47}},
};

// Whatever the box shows, a picture of any size writes the bytes its own
// pixels give, so loading it into the box changes nothing that is sent.
TEST_F(Logo, WrittenBytesFollowThePicturesPixels) {
  ready();
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    const QImage p = pattern(c.size.width(), c.size.height());
    chbLogo()->setChecked(true);
    load(p);
    sent();
    click("btnLogoWrite");
    ASSERT_TRUE(waitFor([&] { return status() == text::InServiceMode; }));
    settle();
    QByteArray expected;
    for (int b = 0; b < 3; ++b) expected += logoFrame(b, sampledBlack(p), true);
    EXPECT_EQ(sent(), expected);
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// The box holds and shows exactly the 96 by 48 dots a write sends; the
// status line says what became of a picture of another size.
TEST_F(Logo, BoxShowsTheDotsAWriteSends) {
  ready();
  const QString larger = text::logo::LargerPicture, smaller = text::logo::SmallerPicture,
                other = text::logo::OtherPicture;
  const QString notes[] = {larger.arg(130).arg(70), smaller.arg(50).arg(30), other.arg(130).arg(20),
                           text::InServiceMode,     larger.arg(97).arg(48),  smaller.arg(96).arg(47)};
  // Every dot of the box, as painted on the screen, against the rule.
  auto expectShown = [&](const std::function<bool(int, int)>& black) {
    const QImage shown = get("imgGraphLogo")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(96, 48));
    ASSERT_EQ(picture().size(), QSize(96, 48));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 96; ++x) {
        const QRgb want = black(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        ASSERT_EQ(shown.pixel(x, y), want) << x << "," << y;
        ASSERT_EQ(picture().pixel(x, y), want) << x << "," << y;
      }
  };
  for (size_t i = 0; i < std::size(kSizes); ++i) {
    const SizeCase& c = kSizes[i];
    SCOPED_TRACE(c.name);
    get<QLabel>("Status")->setText(text::InServiceMode);
    const QImage p = pattern(c.size.width(), c.size.height());
    chbLogo()->setChecked(true);
    load(p);
    expectShown(sampledBlack(p));
    EXPECT_EQ(status(), notes[i]);
    EXPECT_TRUE(sent().isEmpty());  // loading sends nothing

    // A read over it shows the register's dots, all of them.
    click("btnLogoRead");
    ASSERT_TRUE(waitFor([&] { return chainIdle(); }));
    settle();
    sent();
    expectShown([&](int x, int y) { return reg.logo.bitmap.dot(x, y); });
  }
  EXPECT_TRUE(messenger.messages.isEmpty());

  // For a person to look at: the start-up logo at twice its size.
  if (const QByteArray dir = qgetenv("ORVO_SHOTS"); !dir.isEmpty()) {
    click("btPage3");
    chbLogo()->setChecked(true);
    load(builtInLogo().scaled(192, 96));
    settle();
    form->grab().save(QString::fromLocal8Bit(dir) + "/ux-logo-larger.png");
  }
}

TEST_F(Logo, OnlyBlackDotAtTheLastCornerGivesThisBlockTwo) {
  ready();
  QImage p = white();
  p.setPixel(95, 47, qRgb(0, 0, 0));
  chbLogo()->setChecked(true);
  load(p);
  quiet();
  click("btnLogoWrite");
  const QByteArray zeros(192, '\0');
  EXPECT_EQ(sent(), hex("5f55c200") + zeros + hex("cc0d"));
  EXPECT_EQ(pbar(), 1);
  answer(hex("5f5501010d"));
  EXPECT_EQ(sent(), hex("5f55c201") + zeros + hex("cc0d"));
  answer(hex("5f5501020d"));
  EXPECT_EQ(sent(), hex("5f55c202") + zeros.left(191) + hex("01cc0d"));
  EXPECT_EQ(pbar(), 0);
  EXPECT_EQ(status(), text::InServiceMode);
}

// Every answer of the write is taken alike, whenever it comes; one that
// names no block of the logo ends the chain with nothing sent.
TEST_F(Logo, WriteAnswersNameTheNextBlock) {
  struct Case {
    const char* answer;
    int block;  // -1: nothing sent
    int progress;
    QString status;
  };
  const std::vector<Case> cases = {
      {"5f5501010d", 1, 10, text::Writing},
      {"5f5501110d", 1, 10, text::Writing},  // only the low four bits count
      {"5f550302ffff0d", 2, 0, text::InServiceMode},
      {"5f5501000d", 0, 5, text::Writing},
      {"5f5501030d", -1, 0, text::InServiceMode},
      {"5f5501130d", -1, 0, text::InServiceMode},
      {"5f55010f0d", -1, 0, text::InServiceMode},
      {"5f5500" "0d", 0, 5, text::Writing},  // no payload: block 0
  };
  ready();
  chbLogo()->setChecked(true);
  load(builtInLogo());
  quiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    get<QProgressBar>("PBar")->setValue(7);
    get<QLabel>("Status")->setText("x");
    answer(hex(c.answer));
    const QByteArray out = sent();
    if (c.block < 0) {
      EXPECT_TRUE(out.isEmpty());
    } else {
      EXPECT_EQ(out, frameBytes(0x55, encodeLogoRecord(c.block, sampleLogo(builtInLogo()), true)));
    }
    EXPECT_EQ(pbar(), c.progress);
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(form->engine().snapshot().RxCount, 0);
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Logo, WriteAnswerOutsideServiceModeIsDroppedWhole) {
  ready();
  quiet();
  form->registerState().serviceModeActive = false;
  answer(hex("5f5501010d"));
  EXPECT_TRUE(sent().isEmpty());
  // It does not linger to spoil the next frame.
  answer(hex("5fc5000d"));
  EXPECT_TRUE(chbLogo()->isChecked());
}

TEST_F(Logo, OddReadAnswers) {
  ready();
  quiet();
  click("btnLogoRead");
  sent();
  const QImage before = picture();

  // A block past the last draws nothing and ends the read; its flag counts.
  QByteArray past(kLogoRecordSize, char(0xFF));
  past[0] = 3;
  past[kLogoPrintAt] = char(0xCC);
  answer(frameBytes(0x50, past));
  EXPECT_EQ(picture(), before);
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(pbar(), 0);
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(ownEnabled("btnLogoWrite"));
  EXPECT_TRUE(chbLogo()->isChecked());

  // A short answer: the bytes it lacks are white dots and printing off.
  answer(hex("5f500200ff0d"));
  EXPECT_EQ(sent(), hex("5f5001010d"));
  EXPECT_EQ(status(), text::Reading);
  EXPECT_EQ(pbar(), 5);
  EXPECT_FALSE(chbLogo()->isChecked());
  const LogoBitmap shown = sampleLogo(picture());
  for (int x = 0; x < 96; ++x)
    for (int y = 0; y < 16; ++y) ASSERT_EQ(shown.dot(x, y), y == 0 && x < 8) << x << "," << y;

  // The print flag of any answer: only 0xCC ticks the box.
  const std::pair<std::uint8_t, bool> flags[] = {{0xCC, true}, {0x33, false}, {0x00, false}, {0x7F, false}, {0xCC, true}};
  for (auto [flag, ticked] : flags) {
    QByteArray p(kLogoRecordSize, '\0');
    p[0] = 2;
    p[kLogoPrintAt] = char(flag);
    answer(frameBytes(0x50, p));
    EXPECT_EQ(chbLogo()->isChecked(), ticked) << int(flag);
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Logo, UnansweredReadRequestIsResentThenGivenUp) {
  ready();
  quiet();
  click("btnLogoRead");
  QByteArray first(kLogoRecordSize, char(0xFF));
  first[0] = 0;
  answer(frameBytes(0x50, first));
  EXPECT_EQ(sent(), hex("5f5001000d" "5f5001010d"));
  for (int i = 0; i < 3; ++i) {
    form->engine().TimerTimer();
    EXPECT_EQ(sent(), hex("5f5001010d")) << i;
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
  form->engine().TimerTimer();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  // The rows already drawn stay; the others keep the start-up picture.
  const LogoBitmap shown = sampleLogo(picture());
  const LogoBitmap builtIn = sampleLogo(builtInLogo());
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 96; ++x) ASSERT_EQ(shown.dot(x, y), y < 16 ? true : builtIn.dot(x, y)) << x << "," << y;
}

// A write block goes out once: no time-out, no resend, no message.
TEST_F(Logo, UnansweredWriteBlockWaitsSilently) {
  ready();
  chbLogo()->setChecked(true);
  quiet();
  click("btnLogoWrite");
  EXPECT_EQ(sent().size(), 198);
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  form->engine().TimerTimer();
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(pbar(), 1);
  EXPECT_EQ(status(), text::Writing);
}

TEST_F(Logo, OutsideServiceModeReadIsRefusedAndWriteDoesNothing) {
  openPort();
  sent();
  form->logo().btnLogoReadClick();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  form->logo().btnLogoWriteClick();
  EXPECT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_TRUE(get<QLabel>("Status")->text().isEmpty());
}

TEST_F(Logo, CheckBoxSwitchesTheLoadAndTheWrite) {
  struct Step {
    const char* name;
    bool serviceMode, tick;
    bool open, write, image;
  };
  // Outside service mode the write stays off; unticking keeps the write as it is.
  const std::vector<Step> steps = {
      {"outside, ticked", false, true, true, false, true},
      {"outside, unticked", false, false, false, false, false},
      {"outside, ticked again", false, true, true, false, false},
      {"in service mode, ticked", true, true, true, true, true},
      {"in service mode, unticked", true, false, false, true, false},
  };
  openPort();
  EXPECT_FALSE(ownEnabled("btnLogoOpen"));
  EXPECT_FALSE(chbLogo()->isChecked());
  for (const Step& s : steps) {
    if (s.serviceMode && !form->registerState().serviceModeActive) {
      chbLogo()->setChecked(false);
      click("btnServiceMode");
      ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }));
      sent();
    }
    chbLogo()->setChecked(s.tick);
    EXPECT_EQ(ownEnabled("btnLogoOpen"), s.open) << s.name;
    EXPECT_EQ(ownEnabled("btnLogoWrite"), s.write) << s.name;
    EXPECT_EQ(ownEnabled("imgGraphLogo"), s.image) << s.name;
    EXPECT_TRUE(sent().isEmpty()) << s.name;  // the setting travels only with a write
  }
}

// The register's own on and off frames, taken whenever they come.
TEST_F(Logo, PrintSwitchFramesFromTheRegister) {
  openPort();  // not even in service mode
  answer(hex("5fc5000d"));
  EXPECT_TRUE(chbLogo()->isChecked());
  EXPECT_TRUE(ownEnabled("btnLogoOpen"));
  EXPECT_EQ(progress, (QList<int>{16, 0}));
  answer(hex("5fc0000d"));
  EXPECT_FALSE(chbLogo()->isChecked());
  EXPECT_FALSE(ownEnabled("btnLogoOpen"));
  // With a payload byte it is not this frame.
  answer(hex("5fc501000d"));
  EXPECT_FALSE(chbLogo()->isChecked());
  form->engine().resetRx();
  answer(hex("5fc001000d"));
  form->engine().resetRx();
  answer(hex("5fc5000d"));
  EXPECT_TRUE(chbLogo()->isChecked());
  answer(hex("5fc001000d"));
  EXPECT_TRUE(chbLogo()->isChecked());
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Logo, LoadsEveryRasterPictureTheReaderKnows) {
  QImage p = white(40, 20);
  for (int x = 0; x < 40; x += 3) p.setPixel(x, x / 2, qRgb(0, 0, 0));
  ready();
  chbLogo()->setChecked(true);
  for (const char* format : {"BMP", "PNG", "ICO", "PBM", "PPM", "XPM"}) {
    SCOPED_TRACE(format);
    load(white());
    load(p, format);
    EXPECT_EQ(picture().size(), QSize(96, 48));
    EXPECT_EQ(sampleLogo(picture()), sampleLogo(p));
  }
  // A lossy picture becomes the logo's dots all the same.
  load(white(120, 60), "JPG");
  EXPECT_EQ(picture().size(), QSize(96, 48));

  // Transparent parts are paper: white.
  QImage clear(96, 48, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(4, 4, qRgba(0, 0, 0, 255));
  load(clear);
  EXPECT_EQ(sampleLogo(picture()), bitmapOf([](int x, int y) { return x == 4 && y == 4; }));
  EXPECT_TRUE(sent().isEmpty());  // loading sends nothing
}

TEST_F(Logo, UnreadableFileKeepsTheOldPictureAndSaysWhy) {
  ready();
  chbLogo()->setChecked(true);
  const QImage before = picture();
  const QString notAPicture = dir.filePath("notes.png");
  {
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture\r\n");
  }
  for (const QString& path : {notAPicture, dir.filePath("missing.bmp")}) {
    messenger.messages.clear();
    pictureFile = path;
    click("btnLogoOpen");
    ASSERT_EQ(messenger.messages.size(), 1) << path.toStdString();
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    QImageReader reader(path);
    EXPECT_TRUE(reader.read().isNull());
    EXPECT_EQ(messenger.messages[0].text, reader.errorString());
    EXPECT_FALSE(messenger.messages[0].text.isEmpty());
    EXPECT_EQ(picture(), before);
  }
  // A cancelled chooser changes nothing and says nothing.
  messenger.messages.clear();
  pictureFile.clear();
  click("btnLogoOpen");
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(picture(), before);
}

// A pipe or a device chosen by mistake is not waited on: the load says what
// the reader makes of it at once and keeps the old picture. (Should the
// load wait on the pipe, a writer opened after 3 s ends the wait, and
// that it found a reader waiting fails the test instead of hanging it.)
TEST_F(Logo, PipeOrDeviceChosenAsAPictureDoesNotHoldTheWindow) {
  ready();
  chbLogo()->setChecked(true);
  const QImage before = picture();
  const QString pipe = dir.filePath("logo.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  std::atomic<bool> done{false}, waitedOn{false};
  std::thread unblock([&] {
    for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) return;  // no reader waits on the pipe
    waitedOn = true;
    ::close(fd);
  });
  for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
    messenger.messages.clear();
    pictureFile = path;
    click("btnLogoOpen");
    EXPECT_FALSE(waitedOn) << path.toStdString();
    ASSERT_EQ(messenger.messages.size(), 1) << path.toStdString();
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_FALSE(messenger.messages[0].text.isEmpty());
    EXPECT_EQ(picture(), before);
  }
  done = true;
  unblock.join();
}

// The window's own open-picture dialog `OPD`: it offers the picture types the
// platform reads, and a cancel leaves everything as it was.
class LogoOpenDialog : public WindowTest {};

TEST_F(LogoOpenDialog, IsTheNamedPictureDialog) {
  LogoPanel& logo = form->logo();
  const QImage before = logo.imgGraphLogo->picture();
  QString shownName;
  QStringList filters;
  int polls = 0;
  QObject guard;  // pending polls end with the test
  std::function<void()> answer = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && ++polls < 200) {
      QTimer::singleShot(10, &guard, answer);
      return;
    }
    ASSERT_NE(modal, nullptr);
    shownName = modal->objectName();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      filters = dialog->nameFilters();
      dialog->reject();
    } else {
      modal->close();
    }
  };
  QTimer::singleShot(0, &guard, answer);
  logo.btnLogoOpenClick();
  EXPECT_EQ(shownName, "OPD");
  ASSERT_FALSE(filters.isEmpty());
  for (const char* type : {"*.bmp", "*.ico", "*.png"})
    EXPECT_TRUE(filters.first().contains(QLatin1String(type))) << type;
  EXPECT_EQ(logo.imgGraphLogo->picture(), before);
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_TRUE(sent().isEmpty());
}

TEST_F(Logo, PulledCableMidWriteEndsQuietly) {
  ready();
  chbLogo()->setChecked(true);
  link.resetCounters();
  {
    SimLinkOptions o;
    o.closeAfterFrames = 2;  // block 1 never reaches the register
    link.setOptions(o);
  }
  click("btnLogoWrite");
  ASSERT_TRUE(waitFor([&] { return !tool.isOpen(); }));
  settle();
  ASSERT_EQ(messenger.messages.size(), 1);  // the port's own report
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(get<QPushButton>("btnCOM")->text(), text::OpenPort);
  // A further write reports the closed port and sends nothing.
  click("btnLogoWrite");
  ASSERT_EQ(messenger.messages.size(), 2);
  EXPECT_TRUE(messenger.messages[1].text.startsWith("WriteFile function failed"));
}

TEST_F(Logo, StartsWithTheBuiltInPictureAndCaptions) {
  EXPECT_EQ(picture(), builtInLogo());
  EXPECT_EQ(get("imgGraphLogo")->size(), QSize(96, 48));
  EXPECT_FALSE(chbLogo()->isChecked());
  EXPECT_EQ(get<QGroupBox>("GBLogo")->title(), text::caption::Logo);
  EXPECT_EQ(get<QGroupBox>("GBLogo")->geometry(), QRect(470, 0, 187, 187));
  EXPECT_EQ(get<QLabel>("chbLogoLabel")->text(), text::caption::PrintLogo);
  EXPECT_EQ(get<QPushButton>("btnLogoOpen")->text(), text::caption::LoadLogo);
  EXPECT_EQ(get<QPushButton>("btnLogoRead")->text(), text::caption::ReadButton);
  EXPECT_EQ(get<QPushButton>("btnLogoWrite")->text(), text::caption::WriteButton);
}

// Through the tool's own "DEMO" port: read, write and read back.
TEST(LogoDemo, ReadWriteAndReadBack) {
  orvo::testing::DemoWindow demo;
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  LogoPanel& logo = form.logo();
  logo.btnLogoRead->click();
  pump();
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), SimLogo().bitmap);

  QTemporaryDir dir;
  const QString file = dir.filePath("mine.bmp");
  QImage mine = white();
  for (int i = 0; i < 48; ++i) mine.setPixel(i * 2, i, qRgb(0, 0, 0));
  ASSERT_TRUE(mine.save(file));
  logo.setPictureChooser([&] { return file; });
  logo.chbLogo->setChecked(true);
  logo.btnLogoOpen->click();
  logo.btnLogoWrite->click();
  pump();
  logo.imgGraphLogo->setPicture(builtInLogo());
  logo.chbLogo->setChecked(false);
  logo.btnLogoRead->click();
  pump();
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), sampleLogo(mine));
  EXPECT_TRUE(logo.chbLogo->isChecked());
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
