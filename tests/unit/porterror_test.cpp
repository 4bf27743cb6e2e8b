// A port's error as a code, worded where it is shown: the window's texts,
// which the port component gives byte for byte, and orvoctl's own words for
// the same codes (in English here; its Serbian is checked end to end).

#include "language.h"
#include "words.h"

#include "link/outcome.h"
#include "link/porterror.h"
#include "link/texttable.h"
#include "profile/profilerunner.h"
#include "serial/qtserialport.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace orvo;
using orvo::ctl::Language;

TEST(PortError, WindowTextsAreThePortComponentsOwn) {
  const std::pair<PortError, QString> cases[] = {
      {{}, QString()},
      {{PortError::OpenFailed, EBUSY, "/dev/ttyS0"}, "Ne mogu da otvorim com port (win error code: 16)"},
      {{PortError::OpenFailed, ENOENT, {}}, "Ne mogu da otvorim com port (win error code: 2)"},
      {{PortError::SettingsFailed, ENOTTY, "/dev/null"}, "SetCommState function failed (win error code: 25)"},
      {{PortError::WriteFailed, EBADF, {}}, "WriteFile function failed (win error code: 9)"},
      {{PortError::WriteFailed, ETIMEDOUT, "/dev/ttyUSB0"}, "WriteFile function failed (win error code: 110)"},
      // A line that ended says the system's message, or the in-memory
      // line's own when no system error ended it.
      {{PortError::LineEnded, EIO, "/dev/ttyUSB0"}, qt_error_string(EIO)},
      {{PortError::LineEnded, 0, {}}, "The device was removed or the line was closed"},
  };
  for (const auto& [error, text] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(portErrorText(error), text);
    EXPECT_EQ(error.ok(), text.isEmpty());
  }
}

// The outcome of a lost line carries the window's text as its reason and
// the code beside it; the code does not make two outcomes that say the same
// differ.
TEST(PortError, LineLostOutcomeCarriesTextAndCode) {
  const PortError closed{PortError::WriteFailed, EBADF, {}};
  const Outcome o = Outcome::lineLost(closed);
  EXPECT_EQ(o.kind, Outcome::LineLost);
  EXPECT_EQ(o.reason, "WriteFile function failed (win error code: 9)");
  EXPECT_EQ(o.port, closed);
  EXPECT_EQ(outcomeText(o), o.reason);
  EXPECT_EQ(o, Outcome::of(Outcome::LineLost, "WriteFile function failed (win error code: 9)"));
  EXPECT_FALSE(o == Outcome::lineLost({PortError::WriteFailed, EIO, {}}));
  EXPECT_TRUE(Outcome::of(Outcome::NoAnswer).port.ok());
}

class OrvoctlWords : public ::testing::Test {
 protected:
  // The window's texts in English, as orvoctl installs them for English.
  static void SetUpTestSuite() { ctl::installLanguage(Language::English); }
};

TEST_F(OrvoctlWords, PortErrorsInTheProgramsOwnWords) {
  const QString usb = QStringLiteral("/dev/ttyUSB0");
  const struct {
    PortError error;
    QString device;  // the port's device when the error does not name it
    QString words;
  } cases[] = {
      {{PortError::OpenFailed, ENOTTY, "/dev/null"}, {}, "/dev/null is not a serial port."},
      {{PortError::SettingsFailed, ENOTTY, "/dev/null"}, {}, "/dev/null is not a serial port."},
      {{PortError::OpenFailed, EACCES, usb}, {},
       "Port /dev/ttyUSB0: no access. The user must be in the group dialout: sudo usermod -aG dialout $USER, then "
       "log in again."},
      {{PortError::OpenFailed, EBUSY, usb}, {}, "Port /dev/ttyUSB0 is busy: another program holds it."},
      {{PortError::OpenFailed, ENOENT, {}}, "/dev/ttyS0", "Port /dev/ttyS0 does not exist."},
      {{PortError::OpenFailed, EIO, usb}, {}, "Cannot open port /dev/ttyUSB0: Input/output error."},
      {{PortError::SettingsFailed, EINVAL, usb}, {}, "Cannot open port /dev/ttyUSB0: Invalid argument."},
      {{PortError::WriteFailed, EBADF, usb}, {}, "Writing to the port failed: Bad file descriptor."},
      {{PortError::WriteFailed, ETIMEDOUT, usb}, {}, "Writing to the port failed: Connection timed out."},
      {{PortError::LineEnded, EIO, usb}, {}, "Input/output error"},
      {{PortError::LineEnded, EBADF, usb}, {}, "Bad file descriptor"},
      {{PortError::LineEnded, 0, {}}, {}, "The device was removed or the line was closed"},
      // An errno the program has no words of its own for: the system's.
      {{PortError::LineEnded, EXDEV, usb}, {}, qt_error_string(EXDEV)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(portErrorText(c.error).toStdString());
    EXPECT_EQ(ctl::portErrorWords(c.error, c.device), c.words);
  }
}

// Where the window's text for an outcome holds a port's error, orvoctl says
// the error in its words; anything else as the window says it.
TEST_F(OrvoctlWords, OutcomesAndRunResultsWordTheirPortErrors) {
  const Outcome closed = Outcome::lineLost({PortError::WriteFailed, EBADF, {}});
  const Outcome ended = Outcome::lineLost({PortError::LineEnded, EIO, "/dev/ttyUSB0"});
  EXPECT_EQ(ctl::outcomeWords(closed), "Writing to the port failed: Bad file descriptor.");
  EXPECT_EQ(ctl::outcomeWords(ended), "Input/output error");
  EXPECT_EQ(ctl::outcomeWords(Outcome::of(Outcome::NoAnswer)),
            "No response from the communication port. Please check the connections.");
  EXPECT_EQ(ctl::outcomeWords(Outcome::of(Outcome::LineLost)), "The line to the register was lost.");
  EXPECT_EQ(ctl::outcomeWords(Outcome::refused("cashiers.2.name", "why")), "why");

  ProfileRunResult r;
  r.failedArea = ProfileArea::Cashiers;
  r.failure = closed;
  r.reason = text::profile::RunAreaFailed.arg(areaTitle(ProfileArea::Cashiers), outcomeText(closed));
  EXPECT_EQ(r.reason, "Area \"Cashiers\": Writing to the port failed (error code: 9)");
  EXPECT_EQ(ctl::runReason(r), "Area \"Cashiers\": Writing to the port failed: Bad file descriptor.");
  r.failure = Outcome::of(Outcome::NoAnswer);
  r.reason = text::profile::RunAreaFailed.arg(areaTitle(ProfileArea::Cashiers), outcomeText(r.failure));
  EXPECT_EQ(ctl::runReason(r), r.reason);

  AreaResult a;
  a.outcome = ended;
  a.reason = outcomeText(ended);
  EXPECT_EQ(ctl::areaReason(a), "Input/output error");
  a.outcome = Outcome::done();
  a.reason = text::profile::RunStopped;
  EXPECT_EQ(ctl::areaReason(a), "The write stopped before this area.");
}

}  // namespace
