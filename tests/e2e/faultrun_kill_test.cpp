// regsim killed with SIGKILL at random points of an article read and write.

#include "faultrun.h"

namespace orvo::testing {
namespace {

TEST_F(FaultRun, RegsimKilledDuringTheArticleRead) {
  // Eight different rows; the upper bound leaves at least ten articles unread at the awaited row.
  // Salt 3 here and 4 in the write test give each its own points from one seed.
  for (const int after : faultPoints(8, 1, kArticleCount - 10, 3)) {
    SCOPED_TRACE("regsim killed after row " + std::to_string(after) + ", seed " + std::to_string(faultSeed()));
    start({});
    if (HasFatalFailure()) return;
    click("btnARead");
    ASSERT_TRUE(waitFor([&] { return row(after) == numberedRow(after); }, 20000));
    sim->process().kill();
    expectPortLost();
    // More rows may arrive between the check and the kill, so read can exceed after; beyond it
    // every row must still hold its marker.
    const int read = leadingRowsRead();
    EXPECT_GE(read, after);
    expectRowsRead(read);
    if (HasFailure()) return;
  }
}

TEST_F(FaultRun, RegsimKilledDuringTheArticleWrite) {
  for (const int after : faultPoints(8, 1, kArticleCount - 10, 4)) {
    SCOPED_TRACE("regsim killed after article " + std::to_string(after) + " was asked for, seed " +
                 std::to_string(faultSeed()));
    start({});
    if (HasFatalFailure()) return;
    click("btnAWrite");
    // Progress is taken from the counter label, since a write leaves the table rows as they were.
    ASSERT_TRUE(waitFor([&] { return get<QLabel>("lblBrojac")->text().toInt() > after; }, 20000));
    sim->process().kill();
    expectPortLost();
    expectUnchanged();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvo::testing
