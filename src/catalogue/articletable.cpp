#include "catalogue/articletable.h"

#include "link/texttable.h"
#include "params/taxletters.h"


namespace orvo {

QString normaliseTaxCell(const QString& typed) {
  if (typed.isEmpty()) return {};
  const char16_t c = typed.front().unicode();
  if (c >= u'0' && c <= u'8') return taxLetter(c - u'0');
  for (char16_t letter : TaxGroupLetters)
    if (c == letter && letter != u'J') return QString(QChar(c));
  switch (c) {
    case u'\u0408':  // Ј
    case u'\u0458':  // ј
      return taxLetter(7);
    case u'\u0430': case u'\u0433': case u'\u0434': case u'\u0435':  // а г д е
    // Basic Cyrillic small letters lie 0x20 above their capitals, so г (U+0433) gives Г (U+0413).
    // The letter ђ is outside that range and needs its own case.
    case u'\u0436': case u'\u0438': case u'\u043A':                  // ж и к
      return QString(QChar(char16_t(c - 0x20)));
    case u'\u0452':  // ђ
      return taxLetter(3);
    default:
      return {};
  }
}

ArticleTable::ArticleTable(QObject* parent) : QAbstractTableModel(parent), rows_(kArticleRows) {}

// An article row's cell before anything was stored in that row.
QString ArticleTable::startCell(int column, int row) const {
  if (!started_ || row == 0) return {};
  switch (column) {
    case ColNumber:
      return QString::number(row);
    case ColDepartment:
      return QStringLiteral("1");
    case ColPrice:
      return startPrice_;
    case ColTax:
      return startTax_;
    default:
      return {};
  }
}

ArticleCells& ArticleTable::ownRow(int row) {
  std::unique_ptr<ArticleCells>& own = rows_[size_t(row)];
  if (!own) {
    own = std::make_unique<ArticleCells>();
    for (int c = 0; c < kArticleColumns; ++c) (*own)[c] = startCell(c, row);
  }
  return *own;
}

QString ArticleTable::cell(int column, int row) const {
  if (row < 0 || row >= kArticleRows || column < 0 || column >= kArticleColumns) return {};
  if (const ArticleCells* own = rows_[size_t(row)].get()) return (*own)[column];
  return startCell(column, row);
}

void ArticleTable::setCell(int column, int row, const QString& text) {
  if (row < 0 || row >= kArticleRows || column < 0 || column >= kArticleColumns) return;
  ownRow(row)[column] = text;
  const QModelIndex i = index(row, column);
  emit dataChanged(i, i);
  if (row == 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

ArticleRow ArticleTable::row(int n) const {
  return ArticleRow{cell(ColName, n), cell(ColBarcode, n), cell(ColDepartment, n), cell(ColPrice, n),
                    cell(ColTax, n)};
}

// Each setCell signals its own change, so a view refreshes five times for one row. The number
// column is left alone.
void ArticleTable::setRow(int n, const ArticleRow& row) {
  setCell(ColName, n, row.name);
  setCell(ColDepartment, n, row.department);
  setCell(ColPrice, n, row.price);
  setCell(ColTax, n, row.taxLetter);
  setCell(ColBarcode, n, row.barcode);
}

void ArticleTable::fillStartup(QChar decimalSep) {
  // Every article row goes back to the start values, held once.
  startPrice_ = QStringLiteral("0") + decimalSep + QStringLiteral("00");
  startTax_ = taxLetter(0);
  started_ = true;
  for (size_t r = 1; r < rows_.size(); ++r) rows_[r].reset();
  ArticleCells& header = ownRow(0);
  header[ColNumber] = text::caption::NumberShort;
  header[ColName] = text::caption::ArticleName;
  header[ColBarcode] = text::caption::Barcode;
  header[ColDepartment] = text::caption::DepartmentShort;
  header[ColPrice] = text::caption::Price;
  header[ColTax].clear();
  emit dataChanged(index(0, 0), index(kArticleRows - 1, kArticleColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kArticleColumns - 1);
}

void ArticleTable::replaceRows(int first, const QVector<ArticleCells>& rows) {
  int last = first - 1;
  for (const ArticleCells& src : rows) {
    const int r = ++last;
    if (r < 1 || r >= kArticleRows) break;
    ownRow(r) = src;
  }
  last = std::min(last, kArticleRows - 1);
  if (last >= first) emit dataChanged(index(first, 0), index(last, kArticleColumns - 1));
}

void ArticleTable::sgArticlesSetEditText(int column, int row, const QString& text) {
  setCell(column, row, column == ColTax ? normaliseTaxCell(text) : text);
}

QString ArticleTable::sgArticlesGetEditMask(int column, int /*row*/) {
  return column == ColName ? QStringLiteral("cccccccccccccccccc.cccccccccccccccccc;0") : QString();
}

int ArticleTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kArticleRows; }

int ArticleTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kArticleColumns;
}

QVariant ArticleTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return cell(index.column(), index.row());
    case Qt::BackgroundRole:
      if (index.column() == ColNumber) return numberBackground_;
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == ColNumber) return int(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

bool ArticleTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The header row and the number column are refused here only; setCell called from code can still
  // write them.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  sgArticlesSetEditText(index.column(), index.row(), value.toString());
  return true;
}

QVariant ArticleTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Both headers are read from the cells: captions from row 0, row labels from the number column.
  if (orientation == Qt::Horizontal) return cell(section, 0);
  return cell(ColNumber, section);
}

Qt::ItemFlags ArticleTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() == 0 || index.column() == ColNumber) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace orvo
