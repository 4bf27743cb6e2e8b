#include "catalogue/atomicfile.h"
#include "fileio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvo;

namespace {

using orvo::testing::readFile;
using orvo::testing::everything;
using orvo::testing::writeFile;

TEST(ReplaceFile, NewAndExistingFiles) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ART_1.CSV");
  EXPECT_EQ(replaceFile(path, "first"), "");
  EXPECT_EQ(readFile(path), "first");
  // Replacing keeps the old file's permissions.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(replaceFile(path, "second"), "");
  EXPECT_EQ(readFile(path), "second");
  EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);  // owner, group, others
  EXPECT_EQ(everything(dir), QStringList{"ART_1.CSV"});
}

// A save killed between naming its finished copy and moving it into place
// leaves that copy; the next save of the same file takes it away, and
// nothing else.
TEST(ReplaceFile, NextSaveRemovesTheLeftOverOfAKilledOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ART_1.CSV");
  writeFile(path, "old");
  writeFile(dir.filePath(".ART_1.CSV.orvo-save-k1ll3d00"), "new");
  writeFile(dir.filePath(".ART_2.CSV.orvo-save-k1ll3d00"), "other file's");
  writeFile(dir.filePath("ART_1.CSV.bak"), "the user's");
  EXPECT_EQ(replaceFile(path, "newer"), "");
  EXPECT_EQ(readFile(path), "newer");
  EXPECT_EQ(everything(dir), (QStringList{".ART_2.CSV.orvo-save-k1ll3d00", "ART_1.CSV", "ART_1.CSV.bak"}));
}

TEST(ReplaceFile, MissingFolderIsAnError) {
  QTemporaryDir dir;
  EXPECT_FALSE(replaceFile(dir.filePath("missing/a.csv"), "x").isEmpty());
  EXPECT_TRUE(everything(dir).isEmpty());
}

}  // namespace
