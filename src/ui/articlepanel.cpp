/*
 * Runs the article group: an editor row above a grid over table_, with buttons for correction,
 * file, search and report. Moving to or clicking a grid cell copies its row into the editor; the
 * editor's text returns to the table only through the correction button. Saving, loading,
 * searching and reporting all work on table_, so uncorrected editor text is not part of them. The
 * constructor builds and connects the controls, after which startup() fills the tax letters and
 * the table, and setSearchCaptions() labels the search buttons.
 */
#include "ui/articlepanel.h"

#include "ui/controls.h"
#include "ui/fieldnames.h"

#include "ui/articledelegate.h"
#include "catalogue/articlefile.h"
#include "catalogue/articleprice.h"
#include "ui/fieldhints.h"
#include "ui/fieldmark.h"
#include "ui/filechooser.h"
#include "ui/izvestaj.h"
#include "ui/pretraga.h"
#include "ui/win1251validator.h"
#include "link/messenger.h"
#include "link/registerstate.h"
#include "link/texttable.h"
#include "params/encodings.h"
#include "params/taxletters.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QToolButton>

namespace orvo {

namespace {

// In the order of the table's columns. They add up to 379 of the grid's 398 pixels, which leaves
// 19 for the frame and the vertical scroll bar that is always shown.
constexpr int kColumnWidths[kArticleColumns] = {30, 128, 84, 33, 88, 16};


QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* l = makeLabel(parent, QLatin1String(name), geometry);
  l->setText(text);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* b = makeButton(parent, QLatin1String(name), geometry);
  b->setText(text);
  return b;
}

// A small printer: paper in the feed, the body, a sheet coming out.
QIcon printerIcon() {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // The half-pixel coordinates centre the one-pixel pen on whole pixels, so the straight edges
  // stay sharp under antialiasing.
  p.drawRect(QRectF(6.5, 2.5, 11, 7));
  p.setBrush(QColor(90, 90, 90));
  p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
  p.setBrush(QColor(0, 200, 0));
  p.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
  p.setBrush(Qt::white);
  // Drawn after the body, whose lower edge lies at 17.5: the sheet covers it from 14.5 down and so
  // seems to come out of it.
  p.drawRect(QRectF(6.5, 14.5, 11, 7));
  p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
  p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
  return QIcon(pm);
}

}  // namespace

// search and report may be null; their buttons then do nothing. The tax letter box stays empty
// until startup() runs.
ArticlePanel::ArticlePanel(QGroupBox* group, Messenger& messenger, FileChooser& files, const RegisterState& reg,
                           TfrmTrazi* search, TizvestajForm* report, std::function<QString()> serial,
                           QObject* parent)
    : QObject(parent),
      gbArticles(group),
      messenger_(messenger),
      files_(files),
      reg_(reg),
      search_(search),
      report_(report),
      serial_(std::move(serial)) {
  setObjectName(QStringLiteral("ArticlePanel"));
  gbArticles->setTitle(text::caption::Articles);
  QWidget* g = gbArticles;

  // Editor: captions in one row, fields below, each over its grid column.
  constexpr int ly = 19, fy = 33, fh = 21;
  Label39 = label(g, "Label39", text::caption::NumberShort, {10, ly, 26, 14});
  Label18 = label(g, "Label18", text::caption::ArticleName, {38, ly, 130, 14});
  LabelBarkod = label(g, "LabelBarkod", text::caption::Barcode, {170, ly, 86, 14});
  Label21 = label(g, "Label21", text::caption::DepartmentShort, {258, ly, 42, 14});
  Label16 = label(g, "Label16", text::caption::Price, {302, ly, 66, 14});
  Label6 = label(g, "Label6", text::caption::TaxRateShort, {412, ly, 50, 14});

  edtArticleName = makeControl<QLineEdit>(g, "edtArticleName", {38, fy, 130, fh});
  // 36 characters are the two runs of 18 that the grid's own name editor holds.
  limitTyping(edtArticleName, 36);
  edtBarkod = makeControl<QLineEdit>(g, "edtBarkod", {170, fy, 86, fh});
  limitTyping(edtBarkod, 13);
  cbAStand = makeControl<QComboBox>(g, "cbAStand", {258, fy, 42, fh});
  cbAStand->setEditable(true);
  // A typed department is kept as text only and does not join the list, which stays 0 to 9.
  cbAStand->setInsertPolicy(QComboBox::NoInsert);
  for (int i = 0; i <= 9; ++i) cbAStand->addItem(QString::number(i));
  // Must follow setEditable(true): the validator belongs to the box's line edit, and without one
  // the call has no effect.
  cbAStand->setValidator(new Win1251Validator(cbAStand));
  edtAPrice = makeControl<QLineEdit>(g, "edtAPrice", {302, fy, 66, fh});
  limitTyping(edtAPrice, 10);
  Label17 = label(g, "Label17", text::caption::Dinars, {371, fy + 3, 38, 14});
  cbATG = makeControl<QComboBox>(g, "cbATG", {412, fy, 50, fh});
  // The casts give the braced list a single element type, which the loop needs to compile.
  for (QWidget* w : {static_cast<QWidget*>(edtArticleName), static_cast<QWidget*>(edtBarkod),
                     static_cast<QWidget*>(cbAStand), static_cast<QWidget*>(edtAPrice),
                     static_cast<QWidget*>(cbATG)})
    styleInputField(w);

  // Grid: model row 0 is shown by the horizontal header, the number column
  // is an ordinary column that cannot be edited.
  // The headers are set up before the model comes: a shown vertical header
  // would otherwise measure its 3001 sections, and each size change would
  // walk them all again.
  sgArticles = makeControl<QTableView>(g, "sgArticles", {6, 59, 398, 248});
  sgArticles->verticalHeader()->hide();
  sgArticles->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sgArticles->verticalHeader()->setMinimumSectionSize(17);
  sgArticles->verticalHeader()->setDefaultSectionSize(17);
  // The columns start at their given widths; the user may drag them wider
  // to read a long name or bar code.
  sgArticles->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Low enough for the 16-pixel last column; a style's default minimum can be wider than that.
  sgArticles->horizontalHeader()->setMinimumSectionSize(8);
  sgArticles->horizontalHeader()->setFixedHeight(18);
  sgArticles->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  sgArticles->horizontalHeader()->setHighlightSections(false);
  table_.setNumberBackground(QApplication::palette().button());
  sgArticles->setModel(&table_);
  sgArticles->setItemDelegate(new ArticleDelegate(sgArticles));
  // The view has rows and columns only once the model is set, so hiding row 0 and setting the
  // widths must come after setModel().
  sgArticles->setRowHidden(0, true);
  for (int c = 0; c < kArticleColumns; ++c) sgArticles->setColumnWidth(c, kColumnWidths[c]);
  // At the given widths the columns fill the grid exactly; only columns
  // dragged wider bring a scroll bar, so none of them is pushed out of reach.
  sgArticles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sgArticles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sgArticles->setSelectionMode(QAbstractItemView::ContiguousSelection);
  sgArticles->setSelectionBehavior(QAbstractItemView::SelectItems);
  sgArticles->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  sgArticles->setWordWrap(false);
  {
    // Changed on a copy and set on the grid alone, so the rest of the window keeps its colours.
    QPalette p = sgArticles->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, Qt::blue);
    sgArticles->setPalette(p);
  }
  // setModel() creates this selection model, so the connection cannot be made earlier. It covers
  // moves by keyboard and by code as well as by mouse.
  connect(sgArticles->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &ArticlePanel::sgArticlesClick);
  // A click on the cell that is already current changes nothing in the selection model; this
  // connection still reloads the editor then.
  connect(sgArticles, &QTableView::clicked, this, &ArticlePanel::sgArticlesClick);

  // Buttons beside the grid.
  constexpr int bx = 410, bw = 108, bh = 25;
  btnACor = button(g, "btnACor", text::caption::Correction, {bx, 59, bw, bh});
  btnAFSave = button(g, "btnAFSave", text::caption::SaveToFile, {bx, 93, bw, bh});
  btnAFLoad = button(g, "btnAFLoad", text::caption::LoadFromFile, {bx, 121, bw, bh});
  btnARead_ = button(g, "btnARead", text::caption::ReadButton, {bx, 155, bw, bh});
  btnAWrite_ = button(g, "btnAWrite", text::caption::WriteButton, {bx, 183, bw, bh});
  BtnPretraga = button(g, "BtnPretraga", QString(), {bx, 217, bw, bh});
  BitBtn1 = makeControl<QToolButton>(g, "BitBtn1", {bx, 251, bw, 34});
  BitBtn1->setIcon(printerIcon());
  BitBtn1->setIconSize({24, 24});
  BitBtn1->setToolTip(text::caption::Report);
  BitBtn1->setAccessibleName(text::field::Print);
  // Each caption names the editor's field below it for a screen reader.
  Label18->setBuddy(edtArticleName);
  LabelBarkod->setBuddy(edtBarkod);
  Label21->setBuddy(cbAStand);
  Label16->setBuddy(edtAPrice);
  Label6->setBuddy(cbATG);
  sgArticles->setAccessibleName(text::field::ArticleGrid);
  nameButtonFor(btnARead_, text::profile::AreaArticles);
  nameButtonFor(btnAWrite_, text::profile::AreaArticles);

  connect(btnACor, &QPushButton::clicked, this, &ArticlePanel::btnACorClick);
  connect(btnAFSave, &QPushButton::clicked, this, &ArticlePanel::btnAFSaveClick);
  connect(btnAFLoad, &QPushButton::clicked, this, &ArticlePanel::btnAFLoadClick);
  connect(BtnPretraga, &QPushButton::clicked, this, &ArticlePanel::BtnPretragaClick);
  connect(BitBtn1, &QToolButton::clicked, this, &ArticlePanel::BitBtn1Click);

  // exec() returns only when the search window is closed.
  searchShower_ = [](TfrmTrazi& w) { w.exec(); };
  // The search gets the address of table_ and a callback into this panel, so it must not use
  // either after the panel is gone. A row passed to the callback becomes current, which also loads
  // it into the editor.
  if (search_) search_->setTarget(&table_, [this](int row) { setCurrentRow(row); });
}

// The letters are cleared first, so a repeated call does not double them, and they are in place
// before setCurrentCell(), which can load the editor and select one of them.
void ArticlePanel::startup() {
  cbATG->clear();
  for (char16_t letter : TaxGroupLetters) cbATG->addItem(QString(QChar(letter)));
  table_.fillStartup(decimalSeparator());
  setCurrentCell(1, ColName);
  // Put directly as well, because no change signal comes when this cell was already the current
  // one.
  putFieldText(edtArticleName, table_.cell(ColName, 1));
  putFieldText(edtAPrice, table_.cell(ColPrice, 1));
}

void ArticlePanel::selectEditorDefaults() {
  cbATG->setCurrentIndex(0);
  // Sets only the shown text; the box's current index stays where it was.
  cbAStand->setEditText(cbAStand->itemText(0));
}

void ArticlePanel::setSearchCaptions() {
  BtnPretraga->setText(text::Find);
  if (search_) search_->BtnTrazi->setText(text::Search);
}

// Replaces whatever was typed in the editor. Mind the argument order: cell() and setCell() take
// the column first, while index() and setCurrentCell() take the row first.
void ArticlePanel::LoadArticleEditor(int row) {
  putFieldText(edtArticleName, table_.cell(ColName, row));
  putFieldText(edtBarkod, table_.cell(ColBarcode, row));
  putFieldText(cbAStand, table_.cell(ColDepartment, row));
  putFieldText(edtAPrice, table_.cell(ColPrice, row));
  // The letter is chosen by position, so the box must hold the letters in the order
  // TaxLetterIndex() counts them, which is why startup() fills it from TaxGroupLetters.
  cbATG->setCurrentIndex(TaxLetterIndex(table_.cell(ColTax, row)));
}

int ArticlePanel::currentRow() const {
  const int r = sgArticles->currentIndex().row();
  // An invalid index has row -1 and row 0 is the hidden heading; both fall back to row 1, so
  // callers always get an article row.
  return r >= 1 ? r : 1;
}

void ArticlePanel::setCurrentCell(int row, int column) {
  const QModelIndex i = table_.index(row, column);
  // Reduces a selection of several cells to this one. If the current cell changes,
  // sgArticlesClick() runs from here.
  sgArticles->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  sgArticles->scrollTo(i);
}

void ArticlePanel::setCurrentRow(int row) {
  const QModelIndex cur = sgArticles->currentIndex();
  // On the row that is already current only the view scrolls, so the selection and any uncorrected
  // editor text survive.
  if (cur.isValid() && cur.row() == row) {
    sgArticles->scrollTo(cur);
    return;
  }
  setCurrentCell(row, cur.isValid() ? cur.column() : int(ColName));
}

void ArticlePanel::setBarcodeText(const QString& code) { putFieldText(edtBarkod, code); }

void ArticlePanel::sgArticlesClick() { LoadArticleEditor(currentRow()); }

// Copies the editor into the current row. The price is checked before the first cell is written,
// so a refused price leaves the whole row as it was.
void ArticlePanel::btnACorClick() {
  const int row = currentRow();
  // reg_ is a reference, so the fractions setting is the one in force at this click.
  const CorrectionPrice price =
      checkCorrectionPrice(edtAPrice->text(), decimalSeparator(), reg_.fractionsSetting);
  if (price.kind != CorrectionPrice::Ok) {
    messenger_.show(text::TitleError,
                    price.kind == CorrectionPrice::NotANumber ? price.message : text::DataError);
    // The price is the one value the correction checks: it says what it must hold.
    FieldMark::mark(edtAPrice, hint::correctionPrice(reg_.fractionsSetting));
    return;
  }
  // Removes the mark that an earlier refused price left on the field.
  if (FieldMark* refused = FieldMark::on(edtAPrice)) refused->clear();
  table_.setCell(ColName, row, edtArticleName->text());
  table_.setCell(ColBarcode, row, edtBarkod->text());
  table_.setCell(ColDepartment, row, cbAStand->currentText());
  // The checked form of the price is stored, not the text as typed.
  table_.setCell(ColPrice, row, price.stored);
  table_.setCell(ColTax, row, cbATG->currentText());
}

// Serial AB123456 gives ART_AB123456.CSV. Calling an empty std::function would throw, so without
// one the name is ART_.CSV.
QString ArticlePanel::proposedFileName() const {
  return QStringLiteral("ART_") + (serial_ ? serial_() : QString()) + QStringLiteral(".CSV");
}

void ArticlePanel::btnAFSaveClick() {
  const QString path = files_.saveFileName(proposedFileName());
  // An empty path means that no file was chosen; the save ends without a message.
  if (path.isEmpty()) return;
  // The whole table is turned into bytes before the file is touched, so a cell that cannot be
  // written leaves an existing file unchanged.
  const ArticleFileBytes file = serialiseArticles(table_, listSeparator());
  if (!file.ok()) {
    // A cell the file cannot carry (a character without a Windows-1251
    // byte, or a control character from a loaded file): show where it is.
    setCurrentCell(file.badRow, file.badColumn > 0 ? file.badColumn : int(ColName));
    messenger_.show(text::TitleError, text::DataError);
    return;
  }
  const QString error = writeArticleFile(path, file.bytes);
  if (!error.isEmpty()) {
    messenger_.show(text::TitleError, error);
    return;
  }
  messenger_.show(text::TitleInformation, text::WrittenOk);
}

void ArticlePanel::btnAFLoadClick() {
  const QString path = files_.openFileName(proposedFileName());
  if (!path.isEmpty()) {
    // All or nothing: the table changes only when the whole file has read.
    const ArticleFileRead file = readArticleFile(path);
    if (file.status == ArticleReadStatus::ReadError) {
      messenger_.show(text::TitleError, file.systemError);
      return;
    }
    if (file.status == ArticleReadStatus::NotArticleFile) {
      messenger_.show(text::TitleError, text::DataError);
      return;
    }
    // Split at the list separator in force now, the same setting that saving uses.
    const ParsedArticles parsed = parseArticles(file.bytes, listSeparator());
    if (!parsed.ok()) {
      messenger_.show(text::TitleError, parsed.error);
      return;
    }
    // The rows go in from row 1, which keeps the heading in row 0.
    table_.replaceRows(1, parsed.rows);
  }
  // Also reached when no file was chosen: the grid still returns to row 1. The failures above
  // return earlier and leave the current cell alone.
  setCurrentCell(1, ColName);
  // Needed although setCurrentCell() can load the editor: if row 1 was already current no signal
  // comes, and the editor would still show the article from before the load.
  LoadArticleEditor(1);
}

void ArticlePanel::BtnPretragaClick() {
  // The shower can be replaced through setSearchShower(), even by an empty function, which would
  // throw when called.
  if (search_ && searchShower_) searchShower_(*search_);
}

void ArticlePanel::BitBtn1Click() {
  if (!report_) return;
  // Collected anew at each click, so the report shows the table as it stands now.
  report_->setRows(reportRows(table_));
  report_->preview(gbArticles, files_, messenger_);
}

}  // namespace orvo
