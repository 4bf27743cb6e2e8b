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
    case u'\u0436': case u'\u0438': case u'\u043A':                  // ж и к
      return QString(QChar(char16_t(c - 0x20)));
    case u'\u0452':  // ђ
      return taxLetter(3);
    default:
      return {};
  }
}

ArticleTable::ArticleTable(QObject* parent)
    : QAbstractTableModel(parent), cells_(kArticleRows * kArticleColumns) {}

QString ArticleTable::cell(int column, int row) const {
  if (row < 0 || row >= kArticleRows || column < 0 || column >= kArticleColumns) return {};
  return cells_[row * kArticleColumns + column];
}

void ArticleTable::setCell(int column, int row, const QString& text) {
  if (row < 0 || row >= kArticleRows || column < 0 || column >= kArticleColumns) return;
  cells_[row * kArticleColumns + column] = text;
  const QModelIndex i = index(row, column);
  emit dataChanged(i, i);
  if (row == 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

ArticleRow ArticleTable::row(int n) const {
  return ArticleRow{cell(ColName, n), cell(ColBarcode, n), cell(ColDepartment, n), cell(ColPrice, n),
                    cell(ColTax, n)};
}

void ArticleTable::setRow(int n, const ArticleRow& row) {
  setCell(ColName, n, row.name);
  setCell(ColDepartment, n, row.department);
  setCell(ColPrice, n, row.price);
  setCell(ColTax, n, row.taxLetter);
  setCell(ColBarcode, n, row.barcode);
}

void ArticleTable::fillStartup(QChar decimalSep) {
  // One shared string for each value every row starts with.
  const QString price = QStringLiteral("0") + decimalSep + QStringLiteral("00");
  const QString tax = taxLetter(0);
  for (int r = 1; r < kArticleRows; ++r) {
    QString* row = &cells_[r * kArticleColumns];
    row[ColNumber] = QString::number(r);
    row[ColName].clear();
    row[ColBarcode].clear();
    row[ColDepartment] = QStringLiteral("1");
    row[ColPrice] = price;
    row[ColTax] = tax;
  }
  cells_[ColNumber] = text::caption::NumberShort;
  cells_[ColName] = text::caption::ArticleName;
  cells_[ColBarcode] = text::caption::Barcode;
  cells_[ColDepartment] = text::caption::DepartmentShort;
  cells_[ColPrice] = text::caption::Price;
  cells_[ColTax].clear();
  emit dataChanged(index(0, 0), index(kArticleRows - 1, kArticleColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kArticleColumns - 1);
}

void ArticleTable::replaceRows(int first, const QVector<ArticleCells>& rows) {
  int last = first - 1;
  for (const ArticleCells& src : rows) {
    const int r = ++last;
    if (r < 1 || r >= kArticleRows) break;
    for (int c = 0; c < kArticleColumns; ++c) cells_[r * kArticleColumns + c] = src[c];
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
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  sgArticlesSetEditText(index.column(), index.row(), value.toString());
  return true;
}

QVariant ArticleTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return cell(section, 0);
  return cell(ColNumber, section);
}

Qt::ItemFlags ArticleTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() == 0 || index.column() == ColNumber) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace orvo
