#include "ui/profilepanel.h"

#include "exchange/cashiersexchange.h"
#include "exchange/identityexchange.h"
#include "link/messenger.h"
#include "link/texttable.h"
#include "profile/profilefile.h"
#include "session/registersession.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/shownreads.h"
#include "ui/filechooser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace orvo {

namespace {
namespace t = text::profile;

// The areas a user may choose; identity and clock are recorded with every
// backup for reference and are never written back.
constexpr ProfileArea kChoosable[] = {ProfileArea::Merchant,   ProfileArea::Messages, ProfileArea::TaxRates,
                                      ProfileArea::Departments, ProfileArea::Articles, ProfileArea::Cashiers,
                                      ProfileArea::Currencies,  ProfileArea::Logo};

// The object name is the area's key with its first letter raised: a key "logo" would give
// "cbProfileLogo". The key must not be empty, as its first character is replaced in place.
QString boxName(ProfileArea area) {
  QString key = areaKey(area);
  key[0] = key[0].toUpper();
  return QStringLiteral("cbProfile") + key;
}
}  // namespace

ProfilePanel::ProfilePanel(QWidget* page, RegisterSession& session, Messenger& messenger, FileChooser& files,
                           ShownReads* shown, QObject* parent)
    : QObject(parent),
      runner_(session.runner()),
      identity_(session.identity()),
      cashiers_(session.cashiers()),
      state_(session.state()),
      shown_(shown),
      messenger_(messenger),
      files_(files) {
  int y = 6;
  for (ProfileArea a : kChoosable) {
    auto* box = makeControl<QCheckBox>(page, boxName(a), {8, y, 170, 18});
    // The articles take the longest read by far; the user asks for them.
    box->setChecked(a != ProfileArea::Articles);
    areaBoxes[a] = box;
    y += 20;
  }
  cbProfilePasswords = makeControl<QCheckBox>(page, QStringLiteral("cbProfilePasswords"), {8, y + 4, 170, 18});
  cbProfilePasswords->setChecked(false);
  cbProfileClockNow = makeControl<QCheckBox>(page, QStringLiteral("cbProfileClockNow"), {8, y + 24, 176, 18});
  cbProfileClockNow->setChecked(false);

  btnProfileBackup = makeButton(page, QStringLiteral("btnProfileBackup"), {8, 214, 172, 25});
  btnProfileCompare = makeButton(page, QStringLiteral("btnProfileCompare"), {8, 242, 172, 25});
  btnProfileRestore = makeButton(page, QStringLiteral("btnProfileRestore"), {8, 270, 172, 25});
  lblProfileProgress = makeLabel(page, QStringLiteral("lblProfileProgress"), {8, 298, 176, 16});

  tblProfile = makeControl<QTableWidget>(page, QStringLiteral("tblProfile"), {186, 6, 606, 304});
  tblProfile->setColumnCount(4);
  tblProfile->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblProfile->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblProfile->verticalHeader()->hide();
  tblProfile->verticalHeader()->setDefaultSectionSize(18);
  tblProfile->setColumnWidth(0, 150);
  tblProfile->setColumnWidth(1, 170);
  tblProfile->setColumnWidth(2, 130);
  tblProfile->horizontalHeader()->setStretchLastSection(true);
  // A line across the three right columns wraps in a row as tall as it
  // needs (the path of a backup with its warning); values stay on one line.
  tblProfile->setWordWrap(true);
  tblProfile->setAccessibleName(text::field::ProfileTable);

  connect(btnProfileBackup, &QPushButton::clicked, this, &ProfilePanel::btnProfileBackupClick);
  connect(btnProfileCompare, &QPushButton::clicked, this, &ProfilePanel::btnProfileCompareClick);
  connect(btnProfileRestore, &QPushButton::clicked, this, &ProfilePanel::btnProfileRestoreClick);
  connect(&runner_, &ProfileRunner::progress, this, &ProfilePanel::onProgress);
  connect(&runner_, &ProfileRunner::articleCounter, this, &ProfilePanel::onArticleCounter);
  connect(&runner_, &ProfileRunner::finished, this, &ProfilePanel::onFinished);
  updateButtons();
}

ProfilePanel::~ProfilePanel() = default;

void ProfilePanel::setCaptions() {
  for (auto [area, box] : areaBoxes) box->setText(areaTitle(area));
  cbProfilePasswords->setText(t::PagePasswords);
  cbProfileClockNow->setText(t::PageClockNow);
  btnProfileBackup->setText(t::PageBackup);
  btnProfileCompare->setText(t::PageCompare);
  btnProfileRestore->setText(t::PageRestore);
  tblProfile->setHorizontalHeaderLabels({t::ColumnArea, t::ColumnField, t::ColumnInFile, t::ColumnInRegister});
}

void ProfilePanel::followPasswordsShown(QCheckBox* box) {
  passwordsShown_ = box;
  connect(box, &QCheckBox::toggled, this, &ProfilePanel::render);
}

void ProfilePanel::setRunsAllowed(bool allowed) {
  allowed_ = allowed;
  updateButtons();
}

// Both conditions meet here. A permission given during a run is only remembered; the buttons come
// on when onFinished sets running_ back to None.
void ProfilePanel::updateButtons() {
  const bool on = allowed_ && running_ == Action::None;
  for (QPushButton* b : {btnProfileBackup, btnProfileCompare, btnProfileRestore}) b->setEnabled(on);
}

// Walks kChoosable and not the map, so the result has the array's order. at() relies on the
// constructor having made a box for each of these areas.
QList<ProfileArea> ProfilePanel::chosenAreas() const {
  QList<ProfileArea> out;
  for (ProfileArea a : kChoosable)
    if (areaBoxes.at(a)->isChecked()) out.append(a);
  return out;
}

void ProfilePanel::start(Action action) {
  running_ = action;
  if (shown_ && (action == Action::Backup || action == Action::Compare)) shown_->hold();
  updateButtons();
  clearTable();
  lblProfileProgress->clear();
  step_ = steps_ = 0;
}

void ProfilePanel::btnProfileBackupClick() {
  // The proposed name carries the serial number read last: "AB123" gives "PROFIL_AB123.json", and
  // an empty serial gives "PROFIL_.json".
  const QString proposed = QStringLiteral("PROFIL_") + identity_.lastRead().registerSerial + QStringLiteral(".json");
  const QString path = files_.profileFileName(proposed, true);
  // A cancelled choice returns before start(), so the table still shows the result of the previous
  // run.
  if (path.isEmpty()) return;
  path_ = path;
  QList<ProfileArea> areas = chosenAreas();
  // Identity goes first and the clock last, whatever is ticked. With Merchant and Logo ticked the
  // run gets Identity, Merchant, Logo, Clock; with nothing ticked it still gets Identity and
  // Clock.
  areas.prepend(ProfileArea::Identity);
  areas.append(ProfileArea::Clock);
  start(Action::Backup);
  runner_.backup(areas, cbProfilePasswords->isChecked());
}

std::optional<RegisterProfile> ProfilePanel::loadChosen() {
  const QString path = files_.profileFileName(QString(), false);
  if (path.isEmpty()) return std::nullopt;
  ProfileRead read = loadProfile(path);
  if (!read.ok()) {
    messenger_.show(text::TitleError, read.error);
    return std::nullopt;
  }
  path_ = path;
  file_ = read.profile;
  return std::move(read.profile);
}

void ProfilePanel::btnProfileCompareClick() {
  std::optional<RegisterProfile> profile = loadChosen();
  if (!profile) return;
  // The register's identity is the one read last, so a file of another
  // register shows beside the differences.
  start(Action::Compare);
  // Only the ticked areas are passed. Differences of identity come back in a list of their own,
  // which showCompare puts after the others.
  runner_.compare(*profile, chosenAreas());
}

void ProfilePanel::btnProfileRestoreClick() {
  std::optional<RegisterProfile> profile = loadChosen();
  if (!profile) return;
  // The clock's row tells whether it was set to this computer's time; the
  // file's clock is never written.
  QList<ProfileArea> areas = chosenAreas();
  areas.append(ProfileArea::Clock);
  start(Action::Restore);
  RestoreOptions options;
  options.setClockNow = cbProfileClockNow->isChecked();
  runner_.restore(*profile, areas, options);
}

// The step is kept because the article counter arrives as a bare number: onArticleCounter builds
// the whole label anew from these three fields and adds its value.
void ProfilePanel::onProgress(int k, int n, ProfileArea area) {
  step_ = k;
  steps_ = n;
  stepArea_ = area;
  lblProfileProgress->setText(t::Progress.arg(k).arg(n).arg(areaTitle(area)));
}

void ProfilePanel::onArticleCounter(int value) {
  lblProfileProgress->setText(t::ProgressArticles.arg(step_).arg(steps_).arg(areaTitle(stepArea_)).arg(value));
}

void ProfilePanel::onFinished(const ProfileRunResult& result) {
  const Action action = running_;
  running_ = Action::None;
  if (shown_ && (action == Action::Backup || action == Action::Compare)) shown_->release();
  updateButtons();
  switch (action) {
    case Action::Backup: showBackup(result); break;
    case Action::Compare: showCompare(result); break;
    case Action::Restore: showRestore(result); break;
    case Action::None: return;  // a run this page did not start
  }
  render();
}

// The file is saved only here, after the run has come back ok, so a failed run does not touch it.
// A failed run gives one line, with its area where that is known; a failed save is told in the
// table and through the messenger.
void ProfilePanel::showBackup(const ProfileRunResult& result) {
  if (!result.ok) {
    addLine(result.failedArea ? areaTitle(*result.failedArea) : QString(), t::NotSaved.arg(result.reason));
    return;
  }
  const QString error = saveProfile(path_, result.profile);
  if (!error.isEmpty()) {
    addLine(QString(), t::NotSaved.arg(error));
    messenger_.show(text::TitleError, error);
    return;
  }
  addLine(QString(), (result.profile.passwordsIncluded ? t::SavedWithPasswords : t::Saved).arg(path_));
}

void ProfilePanel::showCompare(const ProfileRunResult& result) {
  if (!result.ok) {
    addLine(result.failedArea ? areaTitle(*result.failedArea) : QString(), t::NotCompared.arg(result.reason));
    return;
  }
  const ProfileComparison& c = result.comparison;
  if (c.matches()) addLine(QString(), t::Matches);
  const CashierList* reg = result.profile.cashiers ? &*result.profile.cashiers : nullptr;
  for (const ProfileDifference& d : c.differences) addDifference(areaTitle(d.area), d, reg);
  for (const ProfileDifference& d : c.identity) addDifference(t::OtherIdentity, d, reg);
}

void ProfilePanel::showRestore(const ProfileRunResult& result) {
  if (result.areas.empty() || (!result.ok && !result.failedArea)) addLine(QString(), t::NotRestored.arg(result.reason));
  for (const AreaResult& a : result.areas) {
    const QString title = areaTitle(a.area);
    switch (a.status) {
      case AreaResult::Verified: addLine(title, t::Verified); break;
      case AreaResult::WrittenUnchecked: addLine(title, t::WrittenUnchecked); break;
      case AreaResult::NotWritten: addLine(title, t::NotWritten.arg(a.reason)); break;
      case AreaResult::AlreadySo: addLine(title, t::AlreadySo); break;
      case AreaResult::PartlyWritten: addLine(title, t::PartlyWritten.arg(a.reason)); break;
      case AreaResult::Differs:
        addLine(title, t::Differs);
        // The cashiers' read-back is the exchange's last read.
        for (const ProfileDifference& d : a.differences) addDifference(title, d, &cashiers_.lastRead());
        break;
    }
  }
}

void ProfilePanel::clearTable() {
  rows_.clear();
  render();
}

void ProfilePanel::addLine(const QString& area, const QString& line) {
  Shown row;
  row.area = area;
  row.inFile = line;
  row.line = true;
  rows_.push_back(row);
}

void ProfilePanel::addDifference(const QString& area, const ProfileDifference& d, const CashierList* reg) {
  Shown row;
  row.area = area;
  row.key = d.key;
  row.inFile = d.inFile;
  row.inRegister = d.inRegister;
  row.fileFractions = file_ ? file_->fractions() : true;
  // The register's prices came in the unit it reported with its rates.
  row.registerFractions = state_.fractionsSetting;
  if (isPasswordKey(d.key)) {
    if (file_ && file_->cashiers) row.clearFile = passwordAt(*file_->cashiers, d.key);
    if (reg) row.clearRegister = passwordAt(*reg, d.key);
  }
  rows_.push_back(row);
}

// Each field by the window's name and its values as the window shows them;
// the file's key in the row's tool tip, for whoever reads the file.
void ProfilePanel::render() {
  const bool clear = passwordsShown_ && passwordsShown_->isChecked();
  tblProfile->clearSpans();
  tblProfile->setRowCount(0);
  tblProfile->setRowCount(int(rows_.size()));
  for (int r = 0; r < int(rows_.size()); ++r) {
    const Shown& s = rows_[size_t(r)];
    QString cells[4] = {s.area, s.inFile, QString(), QString()};
    QString tips[4];
    if (!s.line) {
      const bool password = isPasswordKey(s.key);
      cells[1] = windowFieldName(s.key);
      cells[2] = password ? (clear ? s.clearFile : s.inFile) : windowFieldValue(s.key, s.inFile, s.fileFractions);
      cells[3] = password ? (clear ? s.clearRegister : s.inRegister)
                          : windowFieldValue(s.key, s.inRegister, s.registerFractions);
      tips[0] = s.area;
      tips[1] = s.key;
      // A logo row or a long message does not fit its column.
      tips[2] = cells[2];
      tips[3] = cells[3];
    } else {
      tips[1] = cells[1];
    }
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setToolTip(tips[c]);
      tblProfile->setItem(r, c, item);
    }
    if (s.line) {
      tblProfile->setSpan(r, 1, 1, 3);
      tblProfile->setRowHeight(r, lineHeight(cells[1]));
    }
  }
}

// The height a line needs at the width of its three columns, less a
// vertical scroll bar when the rows will need one: at least one ordinary row.
int ProfilePanel::lineHeight(const QString& line) const {
  const int rowHeight = tblProfile->verticalHeader()->defaultSectionSize();
  const int frame = 2 * tblProfile->frameWidth();
  const bool scrolls =
      int(rows_.size()) * rowHeight > tblProfile->height() - frame - tblProfile->horizontalHeader()->height();
  const int scroll = scrolls ? tblProfile->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tblProfile) : 0;
  const int width = tblProfile->width() - frame - tblProfile->columnWidth(0) - scroll - 8;
  const QRect need = tblProfile->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line);
  return std::max(tblProfile->verticalHeader()->defaultSectionSize(), need.height() + 4);
}

}  // namespace orvo
