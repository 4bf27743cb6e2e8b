// The line closed by regsim at random points of a 3000-article read and of
// a 3000-article write.

#include "faultrun.h"

namespace orvo::testing {
namespace {

// regsim counts the frames it receives: entering service mode is the first,
// the identity read the second, then one per article.
constexpr int kFramesBefore = 2;

TEST_F(FaultRun, LineClosedDuringTheArticleRead) {
  for (const int read : faultPoints(20, 0, kArticleCount - 1, 1)) {
    SCOPED_TRACE("line closed after " + std::to_string(read) + " articles read, seed " +
                 std::to_string(faultSeed()));
    start({"--close-after", QString::number(kFramesBefore + read + 1)});
    if (HasFatalFailure()) return;
    click("btnARead");
    expectPortLost();
    expectRowsRead(read);
    if (HasFailure()) return;
  }
}

TEST_F(FaultRun, LineClosedDuringTheArticleWrite) {
  for (const int written : faultPoints(20, 0, kArticleCount - 1, 2)) {
    SCOPED_TRACE("line closed after " + std::to_string(written) + " articles written, seed " +
                 std::to_string(faultSeed()));
    start({"--close-after", QString::number(kFramesBefore + written + 1)});
    if (HasFatalFailure()) return;
    click("btnAWrite");
    expectPortLost();
    expectUnchanged();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvo::testing
