/*
 * A small modal dialog that looks up an article by bar code or by name and passes its row to a
 * callback. The table and the callback come from setTarget(); without a table every search for a
 * non-empty text ends as not found. The outcome appears in the label under the choice, and the
 * dialog stays open after a hit.
 */
#include "ui/pretraga.h"

#include "catalogue/articletable.h"
#include "ui/win1251validator.h"
#include "link/texttable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orvo {

namespace {
constexpr Text kTitle = ORVO_TEXT("caption", "Pretraživanje");
constexpr Text kByBarcode = ORVO_TEXT("caption", "BarKod");
constexpr Text kByName = ORVO_TEXT("caption", "Naziv");
constexpr Text kEnterText = ORVO_TEXT("text", "Унесите податак за претраживање!!!");
constexpr Text kFound = ORVO_TEXT("text", "Пронађен артикал");
constexpr Text kNotFound = ORVO_TEXT("text", "Артикал није пронађен");
}  // namespace

TfrmTrazi::TfrmTrazi(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTrazi"));
  setWindowTitle(kTitle);
  setModal(true);
  setFixedSize(199, 95);
  // A window does not take its parent's font by itself; taking it before the
  // controls exist spares laying them out twice.
  if (parent) setFont(parent->font());

  EdtTrazi = new QLineEdit(this);
  EdtTrazi->setObjectName(QStringLiteral("EdtTrazi"));
  EdtTrazi->setGeometry(6, 6, 187, 21);
  EdtTrazi->setValidator(new Win1251Validator(EdtTrazi));
  styleInputField(EdtTrazi);

  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(6, 30, 118, 42);
  rbBarKod = new QRadioButton(kByBarcode, RadioGroup1);
  rbBarKod->setObjectName(QStringLiteral("rbBarKod"));
  rbBarKod->setGeometry(6, 4, 108, 17);
  rbNaziv = new QRadioButton(kByName, RadioGroup1);
  rbNaziv->setObjectName(QStringLiteral("rbNaziv"));
  rbNaziv->setGeometry(6, 21, 108, 17);
  choice_ = new QButtonGroup(this);
  choice_->addButton(rbBarKod, 0);
  choice_->addButton(rbNaziv, 1);
  // One button has to start checked; the exclusive group then keeps exactly one checked.
  rbBarKod->setChecked(true);

  BtnTrazi = new QPushButton(this);
  BtnTrazi->setObjectName(QStringLiteral("BtnTrazi"));
  BtnTrazi->setGeometry(130, 38, 63, 25);
  connect(BtnTrazi, &QPushButton::clicked, this, &TfrmTrazi::BtnTraziClick);

  LblTrazi = new QLabel(this);
  LblTrazi->setObjectName(QStringLiteral("LblTrazi"));
  LblTrazi->setGeometry(6, 75, 190, 16);
}

// The table is neither copied nor owned, so it must stay alive until another call replaces it.
// Either argument may be empty.
void TfrmTrazi::setTarget(const ArticleTable* table, std::function<void(int)> selectRow) {
  table_ = table;
  selectRow_ = std::move(selectRow);
}

// Also switches the choice, so that a code arriving while the name is selected is not looked up as
// a name. The search itself waits for the button.
void TfrmTrazi::setBarcode(const QString& code) {
  EdtTrazi->setText(code);
  setSearchBy(SearchBy::Barcode);
}

SearchBy TfrmTrazi::searchBy() const { return rbNaziv->isChecked() ? SearchBy::Name : SearchBy::Barcode; }

void TfrmTrazi::setSearchBy(SearchBy by) { (by == SearchBy::Name ? rbNaziv : rbBarKod)->setChecked(true); }

void TfrmTrazi::BtnTraziClick() {
  const QString t = EdtTrazi->text();
  if (t.isEmpty()) {
    LblTrazi->setText(kEnterText);
    return;
  }
  // Row 0 stands for no match, so a usable row is never 0: a result of 3 shows the found text and
  // calls selectRow_(3).
  const int row = table_ ? findArticle(*table_, t, searchBy()) : 0;
  if (row == 0) {
    LblTrazi->setText(kNotFound);
    return;
  }
  LblTrazi->setText(kFound);
  if (selectRow_) selectRow_(row);
}

}  // namespace orvo
