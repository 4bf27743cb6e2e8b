#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <cstdint>

namespace orvo {

inline constexpr int kArticleCount = 3000;
inline constexpr int kArticleRecordSize = 52;
inline constexpr int kArticleNameBytes = 36;
inline constexpr int kArticleDepartmentMax = 9;  // departments 0 to 9
inline constexpr int kArticleBarcodeChars = 14;  // digit positions of the bar code

// One table row as text: columns 1 to 5.
struct ArticleRow {
  QString name, barcode, department, price, taxLetter;
  friend bool operator==(const ArticleRow&, const ArticleRow&) = default;
};

struct ArticlePayload {
  QByteArray payload;     // 52 bytes, built even for an invalid row
  bool valid = false;     // false: data error, send nothing
  // The first column refused, in the order of the checks: "name",
  // "department", "price", "tax" or "barcode"; empty for a valid row.
  QString fault;
  // Set when the price has the separator but is no locale number: the
  // platform's message quoting the price. The transfer stops with it.
  QString platformError;
};

// Checks and encodes table row n for the 0x85 command. Every check runs even
// after one has failed. fractions: prices in hundredths; sep: the locale's
// decimal separator.
ArticlePayload articlePayload(int n, const ArticleRow& row, bool fractions, QChar sep);

// What the record holds exactly, for a writer that refuses rather than cuts
// (the window's write packs and cuts as it always has): a bar code of 0 to
// 14 digits, since packed digits keep no other character and no more of
// them, and a name of at most 36 characters.
bool barcodeHeldExactly(const QString& barcode);
bool nameHeldExactly(const QString& name);

struct ReceivedArticle {
  int number = 0;  // from bytes 0-1, high byte first
  ArticleRow row;
};

// Decodes a 0x80 response payload; missing bytes read as zero.
ReceivedArticle decodeArticle(QByteArrayView payload, bool fractions, QChar sep);

// An article as the register stores it.
struct StoredArticle {
  QByteArray name = QByteArray(kArticleNameBytes, '\0');  // both halves, raw
  std::uint8_t department = 0;
  std::uint32_t price = 0;
  std::uint8_t taxIndex = 0;
  QByteArray barcode = QByteArray(7, char(0xFF));  // packed digits
};

// The register's side: the record of article n, and the stored values of a
// received 0x85 payload (its number in *number when given).
QByteArray encodeArticleRecord(int n, const StoredArticle& article);
StoredArticle parseArticleRecord(QByteArrayView payload, int* number = nullptr);

}  // namespace orvo
