#pragma once
#include "profile/profile.h"
#include "profile/profilerunner.h"

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvo {

class CashiersExchange;
class FileChooser;
class Messenger;
class RegisterSession;
class ShownReads;
struct ProfileRunResult;

// The profile page: a check box per area, the back-up, compare and restore
// buttons, the result table and the run's progress. It gathers the choices,
// hands them to the session's runner and shows what the runner reports; the
// file is saved and loaded here, around the runs.
class ProfilePanel : public QObject {
  Q_OBJECT
 public:
  // While a backup or a compare runs, `shown` is held: the window's panels
  // keep what they show.
  ProfilePanel(QWidget* page, RegisterSession& session, Messenger& messenger, FileChooser& files,
               ShownReads* shown = nullptr, QObject* parent = nullptr);
  ~ProfilePanel() override;

  void setCaptions();
  // The box that shows the cashiers' passwords: while it is ticked, the
  // table shows differing passwords in clear.
  void followPasswordsShown(QCheckBox* box);
  // Whether the register is ready for a run (service mode, identity read);
  // the buttons stay off while a run goes on.
  void setRunsAllowed(bool allowed);

  ProfileRunner& runner() { return runner_; }
  // The areas ticked, in the file's order; identity and clock are added by
  // each action as it needs them.
  QList<ProfileArea> chosenAreas() const;

  void btnProfileBackupClick();
  void btnProfileCompareClick();
  void btnProfileRestoreClick();

  std::map<ProfileArea, QCheckBox*> areaBoxes;
  QCheckBox* cbProfilePasswords = nullptr;
  // A restore sets the register's clock to this computer's time.
  QCheckBox* cbProfileClockNow = nullptr;
  QPushButton* btnProfileBackup = nullptr;
  QPushButton* btnProfileCompare = nullptr;
  QPushButton* btnProfileRestore = nullptr;
  QLabel* lblProfileProgress = nullptr;
  QTableWidget* tblProfile = nullptr;

 private:
  enum class Action { None, Backup, Compare, Restore };
  void start(Action action);
  void updateButtons();
  void onProgress(int k, int n, ProfileArea area);
  void onArticleCounter(int value);
  void onFinished(const ProfileRunResult& result);
  void showBackup(const ProfileRunResult& result);
  void showCompare(const ProfileRunResult& result);
  void showRestore(const ProfileRunResult& result);
  // A file picked and read; none when cancelled or refused (the refusal is
  // shown through the messenger).
  std::optional<RegisterProfile> loadChosen();

  // One row of the table as the run reported it: a line of text across the
  // three right columns, or a field by its file key with the file's values.
  struct Shown {
    QString area, key, inFile, inRegister;
    bool line = false;
    // Whether each side's prices count hundredths.
    bool fileFractions = true, registerFractions = true;
    // A differing password in clear, shown only while the passwords are.
    QString clearFile, clearRegister;
  };
  void clearTable();
  void addLine(const QString& area, const QString& line);
  void addDifference(const QString& area, const ProfileDifference& d, const CashierList* registerCashiers);
  void render();
  int lineHeight(const QString& line) const;

  ProfileRunner& runner_;
  IdentityExchange& identity_;
  CashiersExchange& cashiers_;
  const RegisterState& state_;
  ShownReads* shown_ = nullptr;
  QCheckBox* passwordsShown_ = nullptr;
  std::vector<Shown> rows_;
  // The file a compare or restore runs with.
  std::optional<RegisterProfile> file_;
  Messenger& messenger_;
  FileChooser& files_;
  bool allowed_ = false;
  Action running_ = Action::None;
  QString path_;
  int step_ = 0, steps_ = 0;
  ProfileArea stepArea_ = ProfileArea::Merchant;
};

}  // namespace orvo
