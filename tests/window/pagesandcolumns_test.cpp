// Which page is in front, and reading the article table's clipped cells.

#include "catalogue/articletable.h"
#include "ui/articlepanel.h"
#include "windowfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

const char* const kPageButtons[] = {"btPage1", "btPage2", "btPage3", "btPage4"};
const char* const kPages[] = {"TabCompany", "tabTaxGroups", "tabOperators", "tabProfile"};

class FrontPage : public WindowTest {
 public:
  // The front page's button, and that no other one is shown pressed.
  void expectPressed(int front, const char* when) {
    EXPECT_EQ(get<QTabWidget>("Page")->currentWidget(), get(kPages[front])) << when;
    for (int i = 0; i < 4; ++i) {
      auto* b = get<QPushButton>(kPageButtons[i]);
      EXPECT_TRUE(b->isCheckable()) << kPageButtons[i];
      EXPECT_EQ(b->isChecked(), i == front) << when << ": " << kPageButtons[i];
    }
  }
};

TEST_F(FrontPage, ItsButtonIsShownPressed) {
  expectPressed(1, "start");  // departments and articles
  // Pressed by the mouse, in any order, the same button twice included.
  for (int i : {0, 2, 2, 3, 1, 0}) {
    QTest::mouseClick(get<QPushButton>(kPageButtons[i]), Qt::LeftButton);
    settle();
    expectPressed(i, kPageButtons[i]);
  }
  // The page brought forward by other means moves the pressed button too.
  get<QTabWidget>("Page")->setCurrentWidget(get("tabOperators"));
  expectPressed(2, "page set by the program");

  // It looks pressed: the same button is drawn otherwise when its page is
  // not in front.
  click("btPage1");
  settle();
  const QImage front = get("btPage1")->grab().toImage();
  if (const QByteArray dir = qgetenv("ORVO_SHOTS"); !dir.isEmpty())
    form->grab(QRect(0, 0, 801, 200)).save(QString::fromLocal8Bit(dir) + "/ux-page-pressed.png");
  click("btPage2");
  settle();
  EXPECT_NE(get("btPage1")->grab().toImage(), front);
}

class ArticleColumns : public WindowTest {
 public:
  QTableView* grid() { return form->articles().grid(); }
  ArticleTable& table() { return form->articles().table(); }
  // Drags the right edge of a column's header by dx pixels, as the mouse does.
  void dragColumnEdge(int column, int dx) {
    QHeaderView* header = grid()->horizontalHeader();
    QWidget* vp = header->viewport();
    const int edge = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const QPoint from(edge, header->height() / 2), to(edge + dx, header->height() / 2);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent e(type, at, vp->mapToGlobal(at), button, held, Qt::NoModifier);
      QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
      send(QEvent::MouseMove, from + QPoint(dx * step / 4, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    settle();
  }
  // The tool tip a resting mouse brings up over the cell, as the user
  // reads it; empty when none shows.
  QString toolTipOver(int row, int column) {
    QToolTip::hideText();
    waitFor([] { return !QToolTip::isVisible(); }, 2000);
    const QModelIndex index = table().index(row, column);
    grid()->scrollTo(index);
    const QPoint at = grid()->visualRect(index).center();
    QHelpEvent e(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid()->viewport(), &e);
    if (!QToolTip::isVisible()) return {};
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
  }
  std::vector<int> widths() {
    std::vector<int> out;
    for (int c = 0; c < kArticleColumns; ++c) out.push_back(grid()->columnWidth(c));
    return out;
  }
};

TEST_F(ArticleColumns, StartAtTheirWidthsAndWidenByDragging) {
  const std::vector<int> given = {30, 128, 84, 33, 88, 16};
  EXPECT_EQ(widths(), given);
  for (int c = 0; c < kArticleColumns; ++c)
    EXPECT_EQ(grid()->horizontalHeader()->sectionResizeMode(c), QHeaderView::Interactive) << c;
  // At the given widths every column is in view and no scroll bar shows.
  EXPECT_FALSE(grid()->horizontalScrollBar()->isVisible());
  EXPECT_EQ(grid()->horizontalScrollBar()->maximum(), 0);

  dragColumnEdge(ColName, 60);
  std::vector<int> wider = given;
  wider[ColName] += 60;
  EXPECT_EQ(widths(), wider);
  // The columns pushed past the grid's edge can still be scrolled to.
  EXPECT_TRUE(grid()->horizontalScrollBar()->isVisible());
  grid()->scrollTo(table().index(1, ColTax));
  settle();
  const QRect tax = grid()->visualRect(table().index(1, ColTax));
  EXPECT_LE(tax.right(), grid()->viewport()->width());
  EXPECT_GE(tax.left(), 0);

  dragColumnEdge(ColBarcode, 40);
  wider[ColBarcode] += 40;
  EXPECT_EQ(widths(), wider);
}

TEST_F(ArticleColumns, CutCellShowsItsWholeTextInItsToolTip) {
  const QString longName = QStringLiteral("ЧОКОЛАДА МЛЕЧНА СА ЛЕШНИКОМ 300 Г");  // 33 characters
  const QString markup = QStringLiteral("<b>ЈОГУРТ</b> 1.5% МАСТИ ТЕТРА ПАК");
  table().setCell(ColName, 5, longName);
  table().setCell(ColName, 6, QStringLiteral("ХЛЕБ"));
  table().setCell(ColName, 7, markup);
  table().setCell(ColBarcode, 5, QStringLiteral("8600000000017"));
  table().setCell(ColPrice, 5, QStringLiteral("1234567,89"));
  settle();
  struct Case {
    int row, column;
    bool cut;
  };
  const Case cases[] = {
      {5, ColName, true},   {6, ColName, false},   {7, ColName, true},   {5, ColBarcode, true},
      {6, ColBarcode, false}, {3000, ColNumber, true}, {9, ColNumber, false}, {6, ColPrice, false},
  };
  for (const Case& c : cases) {
    const QString text = table().cell(c.column, c.row);
    const QRect cell = grid()->visualRect(table().index(c.row, c.column));
    // The case is as stated: the text is wider than its cell, or not.
    ASSERT_EQ(grid()->fontMetrics().horizontalAdvance(text) > cell.width() - 6, c.cut)
        << c.row << "," << c.column << " " << text.toStdString();
    EXPECT_EQ(toolTipOver(c.row, c.column), c.cut ? text : QString()) << c.row << "," << c.column;
  }

  // Widened until the name shows whole, the cell has no tool tip any more.
  dragColumnEdge(ColName, 200);
  EXPECT_EQ(toolTipOver(5, ColName), QString());
}

}  // namespace
