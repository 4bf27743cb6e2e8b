#pragma once
#include "params/articlerecord.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <array>
#include <memory>
#include <vector>

namespace orvo {

// kArticleCount (3000) comes with the article record.
inline constexpr int kArticleRows = kArticleCount + 1;  // row 0 is the header row
inline constexpr int kArticleColumns = 6;

// Columns of the article table.
enum ArticleColumn { ColNumber = 0, ColName = 1, ColBarcode = 2, ColDepartment = 3, ColPrice = 4, ColTax = 5 };

// The text a tax-letter cell holds after an in-place edit: a digit 0-8
// becomes that letter, small letters become capitals, the Cyrillic J becomes
// the Latin J, anything else empties the cell. Only the first character counts.
QString normaliseTaxCell(const QString& typed);

// One article line as six texts, columns 0 to 5.
using ArticleCells = std::array<QString, kArticleColumns>;

// The 3001 by 6 text cells of the article list. Row N is article N; row 0
// holds the column headers and column 0 the article numbers, neither of
// which can be edited in place. Cells are only text; nothing but the name
// and the tax letter is checked when typed.
class ArticleTable : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ArticleTable(QObject* parent = nullptr);

  QString cell(int column, int row) const;
  // Stores the text as given, without normalising.
  void setCell(int column, int row, const QString& text);
  // Article n (1 to 3000) as the register's record holds it, and back.
  ArticleRow row(int n) const;
  void setRow(int n, const ArticleRow& row);

  // Start-up values: numbers 1-3000, department "1", price 0<sep>00,
  // tax letter А, and the header texts of row 0.
  void fillStartup(QChar decimalSep);
  // Replaces rows first..first+rows.size()-1 in one change.
  void replaceRows(int first, const QVector<ArticleCells>& rows);

  // The in-place edit hook: stores the text and normalises the tax column.
  void sgArticlesSetEditText(int column, int row, const QString& text);
  // Edit mask of a cell; only the name column has one.
  static QString sgArticlesGetEditMask(int column, int row);

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The background of the number column, drawn like a fixed header column.
  // The window sets its palette's button brush; the table itself has none.
  void setNumberBackground(const QVariant& brush) { numberBackground_ = brush; }

 private:
  // The row's own cells, made when one of them is first stored; before that
  // the row holds the start values (or nothing before fillStartup).
  ArticleCells& ownRow(int row);
  QString startCell(int column, int row) const;

  // One entry per row; empty while the row keeps its start values, which
  // is every article row after start-up: 3000 rows of shared texts and a
  // number instead of 18,000 strings held.
  std::vector<std::unique_ptr<ArticleCells>> rows_;
  bool started_ = false;
  QString startPrice_, startTax_;
  QVariant numberBackground_;
};

}  // namespace orvo
